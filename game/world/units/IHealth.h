#pragma once

class HealthHandler;

/// Anything in the world that can be targeted, hit and killed: humans, camp buildings, the player's
/// spider, the army's spiders, scorpions, and the nest's webs, towers and eggs. `playerAttack` is true only
/// for a blow the player's own spider dealt (it drives the kill interstitial).
class IHealth
{
public:
    virtual ~IHealth() = default;

    /// The owner's health handler (null while it has none).
    virtual ::HealthHandler* HealthHandler() const = 0;
    /// The owner's body radius, added to every search, detection and attack radius aimed at it.
    virtual float DamageRadiusModifier() const = 0;
    /// Takes a hit of `damage` points; each owner ends in its handler's ChangeHealth(-damage, ...).
    virtual void GetDamage(int damage, bool playerAttack) = 0;
    /// The owner's own death, subscribed to its handler's OnDeath.
    virtual void Death(bool playerAttack) = 0;
};
