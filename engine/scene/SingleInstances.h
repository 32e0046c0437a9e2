#pragma once

#include "engine/object/Handle.h"
#include "engine/object/TypeId.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{

/// The single instances of one world, the one mechanism behind every Instance() the game needs. Per class
/// it keeps the live component that answers for the class (first wins: a later instance destroys its own
/// object; or last wins), as a handle, so the slot reads empty once its instance is gone. It also keeps the
/// per-world state of static entry points that have no object at hand (made on first use). Components reach
/// it through their world; only code with no object at hand goes through Current(). The game runs on one
/// thread, so nothing here locks.
class SingleInstances
{
public:
    /// The world service constructor.
    explicit SingleInstances(World&) {}
    /// A set of its own (the one Current() gives when there is no world).
    SingleInstances() = default;
    SingleInstances(const SingleInstances&) = delete;
    SingleInstances& operator=(const SingleInstances&) = delete;

    /// The set of a world.
    static SingleInstances& Of(World& world);
    /// The set of the current world; with no world at all, one process-wide set.
    static SingleInstances& Current();

    /// The instance of T (a component class, or an interface provided with Provide), or null once it is gone.
    template <class T> T* Get() const
    {
        const Slot* slot = Find(TypeIdOf<T>());
        return slot && slot->instance.Get() ? static_cast<T*>(slot->typed) : nullptr;
    }
    /// First wins; call from Awake. When another live instance holds the slot, this one's object is
    /// destroyed and false is returned.
    template <class T> bool ClaimFirst(T& self)
    {
        Slot& slot = At(TypeIdOf<T>());
        Component* current = slot.instance.Get();
        if (current && current != &self && !current->IsDestroyRequested())
        {
            DestroyDuplicate(self);
            return false;
        }
        Store<T>(slot, self);
        return true;
    }
    /// Last wins; call from Awake. Also stores an instance found by other means.
    template <class T> void ClaimLast(T& self) { Store<T>(At(TypeIdOf<T>()), self); }
    /// Makes this component answer for the interface I (last wins), so that code that must not depend on
    /// the component's class reads it through I.
    template <class I, class T> void Provide(T& self) { Store<I>(At(TypeIdOf<I>()), self); }
    /// Clears the slot of T (a class or a provided interface) when it holds this instance or nothing live;
    /// call from OnDestroy.
    template <class T, class Self> void Release(Self& self)
    {
        if (Slot* slot = Find(TypeIdOf<T>()); slot && (!slot->instance.Get() || slot->instance.Get() == &self))
            slot->instance.Reset();
    }
    /// Release for the instance's own class.
    template <class T> void Release(T& self) { Release<T, T>(self); }
    /// Clears the slot of T whatever it holds.
    template <class T> void Clear()
    {
        if (Slot* slot = Find(TypeIdOf<T>())) slot->instance.Reset();
    }

    /// The per-world state of type S, value-initialised on first use and kept until the world goes.
    template <class S> S& State()
    {
        Slot& slot = At(TypeIdOf<S>());
        if (!slot.state) slot.state = std::make_shared<S>();
        return *static_cast<S*>(slot.state.get());
    }
    /// The state of type S if it was made, else null.
    template <class S> S* FindState() const
    {
        const Slot* slot = Find(TypeIdOf<S>());
        return slot && slot->state ? static_cast<S*>(slot->state.get()) : nullptr;
    }

private:
    struct Slot
    {
        Handle<Component> instance;
        // The instance as the slot's type (a provided interface may sit at another address).
        void* typed = nullptr;
        std::shared_ptr<void> state;
    };

    template <class As, class T> static void Store(Slot& slot, T& self)
    {
        slot.instance = Handle<Component>(&self);
        slot.typed = static_cast<As*>(&self);
    }

    const Slot* Find(uint32_t id) const { return id < slots.size() ? &slots[id] : nullptr; }
    Slot* Find(uint32_t id) { return id < slots.size() ? &slots[id] : nullptr; }
    Slot& At(uint32_t id)
    {
        if (id >= slots.size()) slots.resize(id + 1);
        return slots[id];
    }
    static void DestroyDuplicate(Component& duplicate);

    std::vector<Slot> slots;
};

} // namespace engine
