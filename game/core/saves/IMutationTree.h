#pragma once

#include "engine/assets/SettingsAsset.h"

#include "game/core/saves/MutationContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Saves
{

/// What the save document's migration and the interface need of the player's mutation tree. The tree asset
/// implements it, so the core and the interface read the tree without depending on the player code.
class IMutationTree : public engine::SettingsAsset
{
public:
    /// A sibling the spider can switch to.
    struct SwitchCandidate
    {
        /// The sibling's id; -1 when there is none.
        int32_t id = -1;
        /// Its saved level; -1 when there is none.
        int32_t level = -1;
        /// How far through its level it is, 0..1 for experience within the level.
        float progress = 0.0f;
    };

    /// A branch's shown name and icon.
    struct BranchDefaultData
    {
        /// The localised second name; empty when there is no such branch.
        std::string name;
        /// The icon; empty when there is no such branch.
        std::string icon;
    };

    /// The name asset references check against.
    static constexpr const char* TYPE_NAME = "IMutationTree";

    /// Whether the tree holds a branch with this id.
    virtual bool HasBranch(int32_t id) const = 0;
    /// Whether the branch with this id lists child branches (false when there is no such branch).
    virtual bool HasChildBranches(int32_t id) const = 0;
    /// The experience at which a level of the branch ends, the level clamped into the branch's levels
    /// (0 when there is no such branch or it has no levels).
    virtual int32_t GetLevelExperience(int32_t id, int32_t level) const = 0;
    /// The player's level (1 without a current branch).
    virtual int32_t Level() const = 0;
    /// The current branch's experience (0 without a current branch).
    virtual int32_t CurrentExperience() const = 0;
    /// The experience at which the current level starts (0 without a current branch).
    virtual int32_t MinLevelExperience() const = 0;
    /// The experience at which the current level ends (0 without a current branch).
    virtual int32_t MaxLevelExperience() const = 0;

    /// The current branch's id (-1 without one), its level, its localised name and description.
    virtual int32_t CurrentBranchId() const = 0;
    virtual int32_t CurrentBranchLevel() const = 0;
    virtual std::string CurrentBranchName() const = 0;
    virtual std::string CurrentBranchDescription() const = 0;
    /// The localised second name and the icon of a branch; both empty when there is none.
    virtual BranchDefaultData GetBranchDefaultData(int32_t id) const = 0;
    /// One context per saved branch record, in record order.
    virtual std::vector<Saves::MutationContext> GetAllSavedBranchesData() const = 0;
    /// The first saved sibling of the current branch, or {-1, -1, 0}.
    virtual SwitchCandidate GetAvailableBranchForSwitch() const = 0;
    /// Mutates into a child or switches to another branch; an id the tree does not hold does nothing.
    virtual void ChangeBranch(int32_t newBranchId, bool showLevelUpText) = 0;

    /// How far experience is between a level's start (min) and end (max), in single precision:
    /// (experience - min) / (max - min), and 0 when max <= min.
    static float LevelProgress(int32_t experience, int32_t min, int32_t max)
    {
        // A level whose end is not above its start has no inside to be partway through.
        if (max <= min) return 0.0f;
        const int64_t done = static_cast<int64_t>(experience) - min;
        const int64_t span = static_cast<int64_t>(max) - min;
        return static_cast<float>(done) / static_cast<float>(span);
    }
};

} // namespace Saves
