#pragma once

class HealthHandler;

namespace UI::Potions
{

/// What the heal potion needs of the player's spider.
class IHealPotionUser
{
public:
    virtual ~IHealPotionUser() = default;
    /// The spider's health (null until it has one).
    virtual ::HealthHandler* PotionHealth() const = 0;
    /// Whether the spider is dead or coming back (no potion then).
    virtual bool IsDeadOrResurrecting() const = 0;
    /// Drinks: heals the spider and the army around it; spends one potion.
    virtual void DrinkHealPotion() = 0;
};

} // namespace UI::Potions
