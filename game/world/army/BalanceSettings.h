#pragma once

#include "engine/assets/SettingsAsset.h"

#include <vector>

namespace engine
{
class World;
}

/// The human spawners' pacing and the colony's power, which opens the nest's webs. Shared by everyone
/// through Instance, loaded once from its resource path.
class BalanceSettings : public engine::SettingsAsset
{
    SILK_TYPE(BalanceSettings)

    /// Where the asset is loaded from.
    static constexpr const char* RESOURCE_PATH = "Data/Settings/BalanceSettings";

    template <class V> void Fields(V& v)
    {
        v("iterationInterval", iterationInterval);
        v("maxUnitsCount", maxUnitsCount);
        v("humanWeights", humanWeights);
        v("_colonyPower", _colonyPower);
    }

    /// The world's shared asset, loaded from RESOURCE_PATH on first use (null when it cannot be loaded).
    static BalanceSettings* Instance(engine::World& world);

    /// Seconds of one wave iteration of the wave spawner.
    float IterationInterval() const { return iterationInterval; }
    /// The human side's limit for the civilian spawner.
    int MaxUnitsCount() const { return maxUnitsCount; }
    /// The colony's power: the sum of what the player has added.
    int ColonyPower() const { return _colonyPower; }
    /// Adds to the colony's power (held at the int limits).
    void ChangeColonyPower(int delta);
    /// Sets the colony's power back to its authored start (a new game).
    void ResetColonyPower() { _colonyPower = startColonyPower; }

    /// The highest human tier open at a player level: 3 below level 3, 4 at level 3, 5 above.
    static int AvailableHumanLevel(int playerLevel);
    /// The sum of the first `level` weights (0 for a level of 0 or below).
    int GetWeightSum(int level) const;

    /// Keeps the authored power as the start a new game resets to, and refuses an iteration interval of 0
    /// or below (the wave spawner divides by it).
    void OnLoaded() override;

private:
    float iterationInterval = 40.0f;
    int maxUnitsCount = 30;
    std::vector<int> humanWeights;
    int _colonyPower = 0;
    int startColonyPower = 0;
};
