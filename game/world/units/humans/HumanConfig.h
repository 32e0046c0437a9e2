#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/world/units/humans/HumanType.h"

#include <string>

#include <string>

namespace engine
{
class AnimatorController;
}

namespace Units
{

/// From which player level defender spawners use a kind, and its weight toward a camp's strength.
struct HumanBalanceSettings
{
    /// Player level from which defender spawners use it.
    int unlockLevel = 1;
    /// Weight toward a camp's strength.
    int strength = 1;

    template <class V> void Fields(V& v)
    {
        v("unlockLevel", unlockLevel);
        v("strength", strength);
    }
};

/// Walking and turning.
struct HumanMovementSettings
{
    /// Agent speed, units per second.
    float speed = 3.0f;
    /// Turning speed, degrees per second.
    float rotationSpeed = 360.0f;

    template <class V> void Fields(V& v)
    {
        v("speed", speed);
        v("rotationSpeed", rotationSpeed);
    }
};

/// Health; the two regeneration values are not used.
struct HumanHealthSettings
{
    /// Maximum health.
    int health = 20;
    /// Not used.
    int regeneration = 0;
    /// Not used.
    int regenInterval = 0;

    template <class V> void Fields(V& v)
    {
        v("health", health);
        v("regeneration", regeneration);
        v("regenInterval", regenInterval);
    }
};

/// Damage, pace, sight and reach.
struct HumanFightSettings
{
    /// Damage per hit.
    int attackPower = 2;
    /// Seconds between hits.
    float attackDelay = 1.5f;
    /// Sight.
    float detectionRadius = 6.0f;
    /// Reach.
    float attackRadius = 1.2f;

    template <class V> void Fields(V& v)
    {
        v("attackPower", attackPower);
        v("attackDelay", attackDelay);
        v("detectionRadius", detectionRadius);
        v("attackRadius", attackRadius);
    }
};

/// The animation controller and the hit's moment.
struct HumanAnimationSettings
{
    /// The animation controller (one per class).
    engine::AnimatorController* animatorController = nullptr;
    /// Seconds from the attack animation's start to the hit.
    float attackAnimationOffset = 0.25f;

    template <class V> void Fields(V& v)
    {
        v("animatorController", animatorController);
        v("attackAnimationOffset", attackAnimationOffset);
    }
};

/// One kind of human, as spawners configure the humans they take from the pool. Values that would stop
/// a human for good or make it divide by nothing are read in safe forms when the asset loads (see
/// OnLoaded), each with a console line.
class HumanConfig : public engine::SettingsAsset
{
    SILK_TYPE(HumanConfig)

    /// The kind.
    HumanType Type = HumanType::Civil;
    /// The number on the human's label.
    int StrengthIndicator = 1;
    /// Spawner use.
    HumanBalanceSettings BalanceSettings;
    /// Walking.
    HumanMovementSettings MovementSettings;
    /// Health.
    HumanHealthSettings HealthSettings;
    /// Fighting.
    HumanFightSettings FightSettings;
    /// Animation.
    HumanAnimationSettings AnimationSettings;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("StrengthIndicator", StrengthIndicator);
        v("BalanceSettings", BalanceSettings);
        v("MovementSettings", MovementSettings);
        v("HealthSettings", HealthSettings);
        v("FightSettings", FightSettings);
        v("AnimationSettings", AnimationSettings);
    }

    /// Puts unusable values in safe forms (see SafeForms).
    void OnLoaded() override;
    /// A speed, turning speed, health, attack delay, sight or reach of 0 or below takes the default of its
    /// record, and a negative hit moment reads as 0, each with a console line naming the configuration.
    /// Returns whether anything was changed.
    static bool SafeForms(const std::string& name, HumanMovementSettings& movement,
                          HumanHealthSettings& health, HumanFightSettings& fight,
                          HumanAnimationSettings& animation);
};

} // namespace Units
