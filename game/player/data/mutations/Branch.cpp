/*
 * Keeps the level and experience of one mutation branch and answers lookups on its thresholds,
 * icon, texts and modifiers. Threshold and icon reads pass the level through LevelIndex, because
 * the setters store what they are given without a range check. Saved records are handled as
 * values: FindBranch copies one out and UpdateBranchInSaves returns a changed list, so the save is
 * unchanged until the caller assigns the result.
 */
#include "game/player/data/mutations/Branch.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace Player::Data::Mutations
{

namespace
{
// A named object, since GetSpiderIcon returns a reference that must outlive the call.
const std::string EMPTY_ICON;

// The index of a level clamped into a non-empty list of levels.
size_t LevelIndex(const std::vector<Branch::LevelData>& levels, int32_t level)
{
    // An empty list would make size() - 1 wrap round, so callers test for that first. With four
    // levels, level 7 gives index 3 and level -1 gives index 0.
    const int32_t last = static_cast<int32_t>(std::min<size_t>(levels.size() - 1, INT32_MAX));
    return static_cast<size_t>(std::clamp(level, 0, last));
}
} // namespace

int32_t Branch::GetLevelExperience(int32_t level) const
{
    return PlayerLevels.empty() ? 0 : PlayerLevels[LevelIndex(PlayerLevels, level)].Experience;
}

int32_t Branch::MaxLevelExperience() const
{
    return GetLevelExperience(Level);
}

const std::string& Branch::GetSpiderIcon() const
{
    return PlayerLevels.empty() ? EMPTY_ICON : PlayerLevels[LevelIndex(PlayerLevels, Level)].SpiderIcon;
}

std::string Branch::LocalizationKey(const char* field) const
{
    return engine::Format("{0}_{1}_{2}", LOCALIZATION_FIELD_PREFIX, Id, field);
}

namespace
{
std::string Localized(const std::string& key)
{
    engine::World* world = engine::World::Current();
    // Without a world there is no table to read; the key is what a missing entry shows anyway.
    if (!world) return key;
    return world->Service<engine::Localization>().GetLocalizedString(Branch::LOCALIZATION_TABLE_NAME, key);
}
} // namespace

std::string Branch::LocalizedBranchName() const
{
    return Localized(LocalizationKey("BranchName"));
}

std::string Branch::LocalizedBranchName2() const
{
    return Localized(LocalizationKey("BranchName2"));
}

std::string Branch::LocalizedBranchDescription() const
{
    return Localized(LocalizationKey("Description"));
}

bool Branch::ContainChild(int32_t childId) const
{
    return std::find(ChildrenIds.begin(), ChildrenIds.end(), childId) != ChildrenIds.end();
}

int32_t Branch::GetModifier(Upgrades::PlayerUpgrade::Parameter parameter) const
{
    for (const PlayerParameter& modifier : ParameterModifiers)
        if (modifier.ParameterType == parameter) return modifier.Value;
    return 0;
}

void Branch::SetData(int32_t level, int32_t experience)
{
    Level = level;
    Experience = experience;
}

void Branch::LevelUp()
{
    // Not held to the number of levels: past the last one, threshold reads keep giving the last
    // level's value.
    Level = engine::Mathf::SaturatingAdd(Level, 1);
}

void Branch::UpdateExperience(int32_t value)
{
    Experience = value;
}

void Branch::AddExperience(int32_t value)
{
    // Level stays as it is even when a threshold is passed; raising it takes a separate LevelUp
    // call.
    Experience = engine::Mathf::SaturatingAdd(Experience, value);
}

std::optional<Saves::PlayerData::MutationBranch>
Branch::FindBranch(const std::vector<Saves::PlayerData::MutationBranch>& records) const
{
    for (const Saves::PlayerData::MutationBranch& record : records)
        if (record.id == Id) return record;
    return std::nullopt;
}

std::vector<Saves::PlayerData::MutationBranch>
Branch::UpdateBranchInSaves(std::vector<Saves::PlayerData::MutationBranch> records) const
{
    const Saves::PlayerData::MutationBranch mine{Id, Level, Experience};
    // Stops at the first match, the same record FindBranch would return, so duplicate ids cannot
    // make the two disagree.
    for (Saves::PlayerData::MutationBranch& record : records)
    {
        if (record.id == Id)
        {
            record = mine;
            return records;
        }
    }
    records.push_back(mine);
    return records;
}

} // namespace Player::Data::Mutations
