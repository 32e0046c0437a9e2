/*
 * Finds children entries by kind with a linear scan and builds the upgrade list a new player
 * starts with.
 */
#include "game/core/saves/SaveData.h"

namespace Saves
{

SpiderData::Children* SpiderData::operator[](Spiders::Data::SpiderType kind)
{
    // The returned pointer aims into the children vector, so adding or removing entries can
    // invalidate it.
    for (Children& entry : children)
        if (entry.type == kind) return &entry;
    return nullptr;
}

const SpiderData::Children* SpiderData::operator[](Spiders::Data::SpiderType kind) const
{
    for (const Children& entry : children)
        if (entry.type == kind) return &entry;
    return nullptr;
}

std::vector<PlayerData::ParameterUpgrade> PlayerData::DefaultParameterUpgrades()
{
    std::vector<ParameterUpgrade> upgrades;
    upgrades.reserve(UPGRADABLE_PARAMETER_COUNT);
    for (int32_t type = 0; type < UPGRADABLE_PARAMETER_COUNT; ++type)
        upgrades.push_back(ParameterUpgrade{type, 0});
    return upgrades;
}

} // namespace Saves
