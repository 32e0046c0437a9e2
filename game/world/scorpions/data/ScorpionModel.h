#pragma once

#include "engine/assets/SettingsAsset.h"

namespace Scorpions::Data
{

/// A scorpion kind's walking, sight and strike.
class ScorpionModel : public engine::SettingsAsset
{
    SILK_TYPE(ScorpionModel)

    /// Distance at which a point counts as reached, metres.
    static constexpr float REACH_DISTANCE = 1.0f;
    /// Seconds before a dead scorpion's body sinks.
    static constexpr float REMOVE_DELAY = 50.0f;

    /// Walking speed, metres per second.
    float Speed = 4.0f;
    /// Turning speed, degrees per second.
    float RotationSpeed = 180.0f;
    /// Radius of its wander points, metres.
    float WalkingRadius = 13.0f;
    /// Its body radius for others' reach.
    float Width = 0.8f;
    /// Distance at which it sees enemies.
    float DetectingRadius = 8.0f;
    /// Distance from which it strikes (and steals).
    float AttackRadius = 1.8f;
    /// Seconds between strikes.
    float AttackCooldown = 1.4f;
    /// Damage of one strike.
    int AttackPower = 9;
    /// Seconds from the strike's start to its damage.
    float DamageOffset = 0.35f;

    template <class V> void Fields(V& v)
    {
        v("Speed", Speed);
        v("RotationSpeed", RotationSpeed);
        v("WalkingRadius", WalkingRadius);
        v("Width", Width);
        v("DetectingRadius", DetectingRadius);
        v("AttackRadius", AttackRadius);
        v("AttackCooldown", AttackCooldown);
        v("AttackPower", AttackPower);
        v("DamageOffset", DamageOffset);
    }
};

} // namespace Scorpions::Data
