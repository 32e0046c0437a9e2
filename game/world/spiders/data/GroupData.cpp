#include "game/world/spiders/data/GroupData.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/World.h"

namespace Spiders::Data
{

std::string GroupData::LocalizedGroupName() const
{
    const std::string key = std::string(LOCALIZATION_FIELD_PREFIX) + "_" + GroupName;
    engine::World* world = engine::World::Current();
    // Without a world there is no table to read; the key is what a missing entry shows anyway.
    if (!world) return key;
    return world->Service<engine::Localization>().GetLocalizedString(LOCALIZATION_TABLE_NAME, key);
}

std::vector<SpiderModel*> GroupData::AllModels(std::span<const GroupData> groups)
{
    std::vector<SpiderModel*> models;
    for (const GroupData& group : groups)
        for (SpiderModel* model : group.SpiderModels)
            if (model) models.push_back(model);
    return models;
}

} // namespace Spiders::Data
