#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/quests/QuestType.h"

#include <cstdint>
#include <string>

namespace engine
{
class Localization;
}

namespace QuestSystem::Data
{

/// One quest of the line, as authored: its kind, its target and the level it waits for.
class QuestData : public engine::SettingsAsset
{
    SILK_TYPE(QuestData)

    /// The table of the quests' titles.
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    /// The titles' key prefix; the key is the prefix and the asset's own name.
    static constexpr const char* LOCALIZATION_FIELD_PREFIX = "Quest_";

    /// The quest's identifier.
    std::string UniqueID;
    /// The player level the quest waits for before it becomes active.
    int32_t LevelRequirement = 1;
    /// The quest kind.
    QuestType Type = QuestType::UpgradeYourself;
    /// Internal title, sent to the analytics as the checkpoint name.
    std::string Title;
    /// Counted events that complete the quest.
    int32_t TargetCount = 1;
    /// The icon the quest banner shows.
    std::string Icon;

    template <class V> void Fields(V& v)
    {
        v("UniqueID", UniqueID);
        v("LevelRequirement", LevelRequirement);
        v("Type", Type);
        v("Title", Title);
        v("TargetCount", TargetCount);
        v("Icon", Icon);
    }

    /// The title in the player's language ("Quest_" and the asset's name, in the title table).
    std::string LocalizedTitle(engine::Localization& localization) const;
};

/// A quest that counts only the kills of one human type.
class KillHumanQuestData : public QuestData
{
    SILK_TYPE(KillHumanQuestData)

    /// The human type's value.
    int32_t HumanType = 0;

    template <class V> void Fields(V& v)
    {
        QuestData::Fields(v);
        v("HumanType", HumanType);
    }
};

} // namespace QuestSystem::Data
