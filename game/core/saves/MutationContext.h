#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Saves
{

/// One unlocked level of a branch row on the evolution screen.
struct LevelContext
{
    /// The level's sprite.
    std::string Icon;
    /// The level's number within its branch.
    int32_t LevelNumber = 0;
};

/// What the evolution screen shows of one branch the player has reached.
struct MutationContext
{
    /// The branch id.
    int32_t Id = 0;
    /// The branch's level (live for the current branch, saved for the others).
    int32_t CurrentLevel = 0;
    /// Every level of the branch that has a sprite, in level order.
    std::vector<LevelContext> LevelContexts;
};

} // namespace Saves
