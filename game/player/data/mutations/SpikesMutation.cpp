#include "game/player/data/mutations/SpikesMutation.h"
#include "engine/assets/AssetRegistry.h"

#include <algorithm>

namespace Player::Data::Mutations
{

SILK_REGISTER_ASSET(SpikesMutation);

int32_t SpikesMutation::SpikesCount() const
{
    // A negative cap would make the clamp range empty (undefined); such a cap grows nothing.
    const int32_t level = std::clamp(Branch.Level, 0, std::max(maxSpikesLevel, 0));
    const int64_t count =
        static_cast<int64_t>(baseSpikesCount) + static_cast<int64_t>(level) * spikesPerLevel;
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

} // namespace Player::Data::Mutations
