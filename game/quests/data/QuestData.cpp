/*
 * Registers the two quest asset types and looks up a quest's title by its asset name: an asset
 * named Example reads the key Quest_Example.
 */
#include "game/quests/data/QuestData.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/l10n/Localization.h"

namespace QuestSystem::Data
{

SILK_REGISTER_ASSET(QuestData);
SILK_REGISTER_ASSET(KillHumanQuestData);

std::string QuestData::LocalizedTitle(engine::Localization& localization) const
{
    return localization.GetLocalizedString(LOCALIZATION_TABLE_NAME,
                                           std::string(LOCALIZATION_FIELD_PREFIX) + Name());
}

} // namespace QuestSystem::Data
