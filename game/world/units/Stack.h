#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

/// The cocoons a carrier holds: models on its back, of which the open slots can be filled; one cocoon per
/// slot. The player's stack builds on it.
class Stack : public engine::Component
{
    SILK_TYPE(Stack)

    /// The cocoon models on the back, in slot order.
    std::vector<engine::Handle<engine::GameObject>> cocoons;

    template <class V> void Fields(V& v)
    {
        v("cocoons", cocoons);
        v("cocoonsCount", cocoonsCount);
        v("isInUnloading", isInUnloading);
    }

    /// Cocoons carried.
    int CocoonsCount() const { return cocoonsCount; }
    /// Open slots.
    int Capacity() const { return static_cast<int>(availableCocoons.size()); }
    /// Whether every open slot holds a cocoon.
    bool IsFull() const { return cocoonsCount >= Capacity(); }
    /// Whether an unloading runs.
    bool IsInUnloading() const { return isInUnloading; }
    /// Puts a cocoon into the next free slot (nothing when full); returns whether it was taken.
    virtual bool Add(engine::Transform& origin);
    /// Takes the top cocoon off; false when there is none.
    bool UnloadOneCocoon();
    /// Drops every cocoon.
    void Clear();

    /// Hides the models until cocoons fill them.
    void Awake() override;

protected:
    void ShowCocoons();

    std::vector<engine::Handle<engine::GameObject>> availableCocoons;
    int cocoonsCount = 0;
    bool isInUnloading = false;
};
