#pragma once

#include "game/world/spiders/data/SpiderModel.h"

namespace Spiders::Data
{

/// A breed that fights: the reach and rhythm its attack states read.
class SpiderFighterModel : public SpiderModel
{
    SILK_TYPE(SpiderFighterModel)

    /// Radius within which the unit notices a target.
    float DetectingRadius = 0.0f;
    /// Radius within which the unit can strike.
    float AttackRadius = 0.0f;
    /// Seconds between two attacks.
    float AttackCooldown = 0.0f;
    /// Seconds from the attack trigger to the damage.
    float DamageOffset = 0.0f;

    template <class V> void Fields(V& v)
    {
        SpiderModel::Fields(v);
        v("DetectingRadius", DetectingRadius);
        v("AttackRadius", AttackRadius);
        v("AttackCooldown", AttackCooldown);
        v("DamageOffset", DamageOffset);
    }
};

} // namespace Spiders::Data
