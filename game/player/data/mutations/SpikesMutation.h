#pragma once

#include "game/player/data/mutations/BranchData.h"

#include <cstdint>

namespace Player::Data::Mutations
{

/// The branch of the spikes attack: the spider shoots a ring of spikes whose count grows with the
/// branch's level up to a cap.
class SpikesMutation : public BranchData
{
    SILK_TYPE(SpikesMutation)

    /// Spikes at the branch's level 0.
    int32_t baseSpikesCount = 8;
    /// More spikes per branch level.
    int32_t spikesPerLevel = 2;
    /// Branch level beyond which the count stops growing.
    int32_t maxSpikesLevel = 3;
    /// Damage power of each spike.
    int32_t SpikesAttackPower = 15;
    /// Distance at which the spikes aim.
    float SpikesRadius = 8.0f;

    template <class V> void Fields(V& v)
    {
        BranchData::Fields(v);
        v("baseSpikesCount", baseSpikesCount);
        v("spikesPerLevel", spikesPerLevel);
        v("maxSpikesLevel", maxSpikesLevel);
        v("SpikesAttackPower", SpikesAttackPower);
        v("SpikesRadius", SpikesRadius);
    }

    /// baseSpikesCount + (the branch's level clamped to 0..maxSpikesLevel) x spikesPerLevel, held to the
    /// int range (8 to 14 with the defaults).
    int32_t SpikesCount() const;
};

} // namespace Player::Data::Mutations
