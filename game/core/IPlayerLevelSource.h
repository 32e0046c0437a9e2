#pragma once

#include <cstdint>

/// What the services read of the player's progress without depending on the game's composition: whoever
/// owns the player's model (the game manager) implements this on its component.
class IPlayerLevelSource
{
public:
    virtual ~IPlayerLevelSource() = default;
    /// The player's level; 0 while there is no player model.
    virtual int32_t PlayerLevel() const = 0;
};
