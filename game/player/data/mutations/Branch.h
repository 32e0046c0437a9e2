#pragma once

#include "game/core/saves/SaveData.h"
#include "game/player/data/PlayerParameter.h"
#include "game/player/data/upgrades/PlayerUpgrade.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Player::Data::Mutations
{

/// One branch of the mutation tree: a run of levels with experience thresholds, its parameter gains per
/// level and its look, plus the run-time level and experience of the spider on it.
///
/// Indexing operations clamp the level into the branch's levels, so a level that drifted out of range
/// (an old save, a hand-edited tree) reads the nearest threshold instead of memory past the list.
class Branch
{
public:
    /// The string table the shown texts come from.
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    /// The first part of every entry key of a branch ("Mutation_2_BranchName").
    static constexpr const char* LOCALIZATION_FIELD_PREFIX = "Mutation";

    /// One level of a branch.
    struct LevelData
    {
        /// Sprite shown for the level on the evolution screen (may be empty).
        std::string SpiderIcon;
        /// The experience at which the level ends.
        int32_t Experience = 0;

        template <class V> void Fields(V& v)
        {
            v("SpiderIcon", SpiderIcon);
            v("Experience", Experience);
        }
    };

    /// Branch id (0, 1 and 2 choose the player's attack).
    int32_t Id = 0;
    /// The parent's id; -1 for the root.
    int32_t ParentId = -1;
    /// Plain name, passed to the level analytics.
    std::string BranchName;
    /// Authoring name (the shown one comes from the string table).
    std::string BranchName2;
    /// Authoring description (the shown one comes from the string table).
    std::string Description;
    /// Icon on the evolution screen.
    std::string Icon;
    /// Leg spread of this branch's body.
    float IKMultiplier = 0.1f;
    /// Child branch ids (two for a branch that mutates).
    std::vector<int32_t> ChildrenIds;
    /// The levels, in order.
    std::vector<LevelData> PlayerLevels;
    /// Parameter gains per level.
    std::vector<PlayerParameter> ParameterModifiers;
    /// Current level within the branch.
    int32_t Level = 0;
    /// Current experience (cumulative over the tree).
    int32_t Experience = 0;

    template <class V> void Fields(V& v)
    {
        v("Id", Id);
        v("ParentId", ParentId);
        v("BranchName", BranchName);
        v("BranchName2", BranchName2);
        v("Description", Description);
        v("Icon", Icon);
        v("IKMultiplier", IKMultiplier);
        v("ChildrenIds", ChildrenIds);
        v("PlayerLevels", PlayerLevels);
        v("ParameterModifiers", ParameterModifiers);
        v("Level", Level);
        v("Experience", Experience);
    }

    /// The experience at which the current level ends (0 for a branch without levels).
    int32_t MaxLevelExperience() const;
    /// The experience at which a level ends, the level clamped into the branch's levels (0 without levels).
    int32_t GetLevelExperience(int32_t level) const;
    /// The current level's sprite (empty when the branch has no levels).
    const std::string& GetSpiderIcon() const;

    /// The shown name: "LocalizationTable" entry "Mutation_<Id>_BranchName" of the current world.
    std::string LocalizedBranchName() const;
    /// The shown second name: entry "Mutation_<Id>_BranchName2".
    std::string LocalizedBranchName2() const;
    /// The shown description: entry "Mutation_<Id>_Description".
    std::string LocalizedBranchDescription() const;
    /// The entry key of one of the branch's texts ("BranchName", "BranchName2", "Description").
    std::string LocalizationKey(const char* field) const;

    /// Whether childId is one of this branch's children.
    bool ContainChild(int32_t childId) const;
    /// The value of the first modifier of that parameter, 0 when there is none.
    int32_t GetModifier(Upgrades::PlayerUpgrade::Parameter parameter) const;

    /// Sets the level and the experience.
    void SetData(int32_t level, int32_t experience);
    /// One level more (held at the int limit).
    void LevelUp();
    /// Sets the experience.
    void UpdateExperience(int32_t value);
    /// Adds experience (held at the int limits).
    void AddExperience(int32_t value);

    /// A copy of the first saved record with this branch's id, or none.
    std::optional<Saves::PlayerData::MutationBranch>
    FindBranch(const std::vector<Saves::PlayerData::MutationBranch>& records) const;
    /// The records with this branch's {Id, Level, Experience} in place of the first record of its id, or
    /// appended at the end when there is none. The caller assigns the result back to its list.
    std::vector<Saves::PlayerData::MutationBranch>
    UpdateBranchInSaves(std::vector<Saves::PlayerData::MutationBranch> records) const;
};

} // namespace Player::Data::Mutations
