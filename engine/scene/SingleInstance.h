#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine
{

/// The one live instance of a component class, with the two policies the game's managers use:
/// first wins (a later instance destroys its own object at creation and never starts) and last wins
/// (each new instance takes over). The slot is a handle, so it reads empty once its instance is gone.
template <class T>
class SingleInstance
{
public:
    /// The instance, or null.
    static T* Get() { return slot.Get(); }
    /// First wins; call from Awake. When another live instance holds the slot, this one's object is
    /// destroyed and false is returned.
    static bool ClaimFirst(T& self)
    {
        T* current = slot.Get();
        if (current && current != &self && !current->IsDestroyRequested())
        {
            self.GetWorld().Destroy(&self.GetGameObject());
            return false;
        }
        slot = Handle<T>(&self);
        return true;
    }
    /// Last wins; call from Awake.
    static void ClaimLast(T& self) { slot = Handle<T>(&self); }
    /// Clears the slot when it holds this instance; call from OnDestroy.
    static void Release(T& self)
    {
        if (slot.Get() == &self)
            slot.Reset();
    }

private:
    static inline Handle<T> slot;
};

} // namespace engine
