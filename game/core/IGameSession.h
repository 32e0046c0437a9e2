#pragma once

#include "engine/event/Event.h"

#include <cstdint>

class EventsManager;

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
    /// Meat.
    virtual int32_t Meat() const = 0;
    /// Mutagen.
    virtual int32_t Mutagen() const = 0;
    /// Changes meat (spending passes a negative delta); events, statistics and saves follow.
    virtual void ChangeMeat(int32_t delta) = 0;
    /// Changes mutagen (spending passes a negative delta).
    virtual void ChangeMutagen(int32_t delta) = 0;
    /// Pauses (true) or resumes (false) the game.
    virtual void PauseGame(bool pause) = 0;
    /// Whether the game is paused.
    virtual bool GamePaused() const = 0;
    /// The event hub, or null.
    virtual EventsManager* Events() const = 0;
    /// Raised after every meat change.
    virtual engine::Event<>& MeatCountChanged() = 0;
    /// Raised after every mutagen change.
    virtual engine::Event<>& MutagenCountChanged() = 0;
    /// Copies the game into the save document and stores it; forceSave also flushes to disk.
    virtual void Save(bool forceSave) = 0;
};
