#pragma once

#include "engine/assets/SettingsAsset.h"

#include <cstdint>

namespace Saves
{

/// What the save document's migration and the interface need of the player's mutation tree. The tree asset
/// implements it, so the core and the interface read the tree without depending on the player code.
class IMutationTree : public engine::SettingsAsset
{
public:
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
};

} // namespace Saves
