/*
 * Serves the shared balance asset and the small rules computed from it. OnLoaded prepares the
 * values the rest relies on: the starting power that ResetColonyPower restores and an interval
 * above 0.
 */
#include "game/world/army/BalanceSettings.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <string>

SILK_REGISTER_ASSET(BalanceSettings);

namespace
{
constexpr float DEFAULT_ITERATION_INTERVAL = 40.0f;
}

BalanceSettings* BalanceSettings::Instance(engine::World& world)
{
    return world.Assets().Load<BalanceSettings>(RESOURCE_PATH);
}

void BalanceSettings::ChangeColonyPower(int delta)
{
    _colonyPower = engine::Mathf::SaturatingAdd(_colonyPower, delta);
}

int BalanceSettings::AvailableHumanLevel(int playerLevel)
{
    if (playerLevel < 3) return 3;
    return playerLevel == 3 ? 4 : 5;
}

int BalanceSettings::GetWeightSum(int level) const
{
    int sum = 0;
    // Capped at the list's size: weights 5, 3, 2 give 8 for level 2 and 10 for level 9. A negative
    // level skips the loop.
    const int count = std::min(level, static_cast<int>(humanWeights.size()));
    for (int i = 0; i < count; ++i)
        sum = engine::Mathf::SaturatingAdd(sum, humanWeights[static_cast<size_t>(i)]);
    return sum;
}

void BalanceSettings::OnLoaded()
{
    // Must be taken before ChangeColonyPower runs, or a reset would restore an already changed
    // power.
    startColonyPower = _colonyPower;
    // Written as a negation so that NaN, which fails every comparison, is replaced too.
    if (!(iterationInterval > 0.0f))
    {
        engine::Log::Warning("[BalanceSettings] iterationInterval " + std::to_string(iterationInterval) +
                             " is not above 0; " + std::to_string(DEFAULT_ITERATION_INTERVAL) + " is used");
        iterationInterval = DEFAULT_ITERATION_INTERVAL;
    }
}
