#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Units
{
class IBarn;
}

/// The cocoons a carrier holds: models on its back, of which the open slots can be filled; one cocoon per
/// slot. It fills from the bottom and empties from the top, and unloads into the nest's barn. The player's
/// stack builds on it; workers and raiders carry one too.
class Stack : public engine::Component
{
    SILK_TYPE(Stack)

    /// The cocoon models on the back, in slot order.
    std::vector<engine::Handle<engine::GameObject>> _cocoons;

    template <class V> void Fields(V& v)
    {
        v("_cocoons", _cocoons);
        v("cocoonsCount", cocoonsCount);
        v("_isInUnloading", _isInUnloading);
        v("barn", barn);
    }

    /// Cocoons carried.
    int CocoonsCount() const { return cocoonsCount; }
    /// Open slots.
    int Capacity() const { return static_cast<int>(availableCocoons.size()); }
    /// Whether every open slot holds a cocoon.
    bool IsFull() const { return cocoonsCount >= Capacity(); }
    /// Whether an unloading runs.
    bool IsInUnloading() const { return _isInUnloading; }
    /// Puts a cocoon into the next free slot (nothing when full); returns whether it was taken.
    virtual bool Add(engine::Transform& origin);
    /// Takes the top cocoon off and returns its model; null when there is none (or the slot has no model).
    engine::GameObject* UnloadOneCocoon();
    /// Starts unloading into the barn, one cocoon every three frames while the barn has free places;
    /// nothing while an unloading runs.
    virtual void UnloadToBarn();
    /// The barn this stack unloads into (the world's barn when it started), or null.
    Units::IBarn* Barn() const;
    /// Drops every cocoon.
    void Clear();

    /// Hides the models until cocoons fill them.
    void Awake() override;
    /// Runs Init.
    void Start() override;

protected:
    void ShowCocoons();
    /// Takes the world's barn.
    virtual void Init();
    /// Moves cocoons into the barn's free places, three frames apart, then clears the unloading mark.
    engine::Routine BarnRoutine();

    std::vector<engine::Handle<engine::GameObject>> availableCocoons;
    int cocoonsCount = 0;
    bool _isInUnloading = false;
    engine::Handle<engine::Component> barn;
};
