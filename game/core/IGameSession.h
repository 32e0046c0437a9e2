#pragma once

#include <cstdint>

/// What the game's subsystems read of and ask from the running game without depending on its
/// composition: whoever owns the game's counts and the restore (the game manager) provides it in the
/// world's single instances.
class IGameSession
{
public:
    virtual ~IGameSession() = default;
    /// Whether the restore from the save document has completed.
    virtual bool Initialized() const = 0;
    /// Changes the heal potions (spending passes a negative delta).
    virtual void ChangeHealPotionsCount(int32_t delta) = 0;
};
