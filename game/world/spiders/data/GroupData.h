#pragma once

#include "engine/math/Color.h"
#include "engine/scene/ReferenceFields.h"
#include "game/world/spiders/data/SpiderModel.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Spiders::Data
{

/// One group of breeds as the interface shows them: its pictures and colours, its breeds in display order
/// and the unlock levels of the placeholder cards after them. Kept inside the army's settings.
struct GroupData
{
    /// The table the group names are read from.
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    /// The key prefix of the group names.
    static constexpr const char* LOCALIZATION_FIELD_PREFIX = "GroupData";

    /// The groups, stored as their numbers.
    enum class GroupType : int32_t
    {
        Warriors = 0,
        Defenders = 1,
        Workers = 2,
        Recruits = 3,
    };

    /// The group.
    GroupType Type = GroupType::Warriors;
    /// Key part of the group's name.
    std::string GroupName;
    /// Group background picture.
    std::string BackgroundSprite;
    /// Separator line picture.
    std::string LineSprite;
    /// Title background picture.
    std::string TitleBackgroundSprite;
    /// Card background picture.
    std::string UnitBackgroundSprite;
    /// Square icon background picture.
    std::string IconSquareBackground;
    /// Round icon background picture.
    std::string IconCircleBackground;
    /// Parameters panel background picture.
    std::string ParametersBackgroundSprite;
    /// Colour of the group title.
    engine::Color TitleColor = engine::Color::White;
    /// Colour of the card titles.
    engine::Color UnitTitleColor = engine::Color::White;
    /// Highlight colour of a card.
    engine::Color BlinkColor = engine::Color::White;
    /// Unlock levels of the placeholder cards shown after the group's breeds.
    std::vector<int32_t> PlaceholdersLevels;
    /// The group's breeds, in display order.
    std::vector<SpiderModel*> SpiderModels;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("GroupName", GroupName);
        v("BackgroundSprite", BackgroundSprite);
        v("LineSprite", LineSprite);
        v("TitleBackgroundSprite", TitleBackgroundSprite);
        v("UnitBackgroundSprite", UnitBackgroundSprite);
        v("IconSquareBackground", IconSquareBackground);
        v("IconCircleBackground", IconCircleBackground);
        v("ParametersBackgroundSprite", ParametersBackgroundSprite);
        v("TitleColor", TitleColor);
        v("UnitTitleColor", UnitTitleColor);
        v("BlinkColor", BlinkColor);
        v("PlaceholdersLevels", PlaceholdersLevels);
        v("SpiderModels", SpiderModels);
    }

    /// The localised group name: the entry "GroupData_<GroupName>".
    std::string LocalizedGroupName() const;

    /// Every group's breeds, in group order and display order within a group; empty entries are left out
    /// so that no reader of the list meets a missing breed.
    static std::vector<SpiderModel*> AllModels(std::span<const GroupData> groups);
};

} // namespace Spiders::Data
