#pragma once

#include "engine/event/Connection.h"
#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine
{

/// A synchronous multicast event: Raise calls every subscriber, in the order they subscribed.
///
/// Each raise walks a snapshot of the subscriber list taken when it begins, so handlers may
/// subscribe, unsubscribe, raise the same event again or even destroy the event while it runs:
/// a handler added during a raise waits for the next one, a handler removed during a raise still
/// gets this one. Handlers bound to an engine::Object (a method of one, or a lambda with an owner)
/// are checked through a handle before each call and skipped once the object is gone; such dead
/// entries are dropped from the list lazily. The list is copy-on-write, so a raise that changes
/// nothing allocates nothing.
///
/// A handler that throws ends the raise: the exception leaves Raise and the handlers after it are
/// not called for that raise. The event itself is left as it was and can be raised again.
///
/// Main-thread only, like the rest of the game loop. Events are members of the things that send
/// them, so they can be moved but not copied; connections follow a moved event.
template <class... Args> class Event
{
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "every handler gets the same arguments, so they can't be moved into one");

public:
    /// A free-standing handler.
    using Handler = std::function<void(Args...)>;

    /// An event with no subscribers (allocates nothing until the first Add).
    Event() = default;
    /// Ends every subscription; a raise still running finishes its snapshot safely.
    ~Event() { Close(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    /// Takes the other's subscribers (and their connections); the other is left empty.
    Event(Event&& other) noexcept : state(std::move(other.state)) {}
    /// Ends the current subscriptions, then takes the other's.
    Event& operator=(Event&& other) noexcept
    {
        if (this != &other)
        {
            Close();
            state = std::move(other.state);
        }
        return *this;
    }

    /// Subscribes a method of an object. When the object is an engine::Object, it is skipped once
    /// freed; otherwise it must be removed before the object dies. Removable with Remove(object, method).
    template <class T, class C>
    requires std::is_base_of_v<C, T> Connection Add(T* object, void (C::*method)(Args...))
    {
        return AddMethod<T, C>(object, method);
    }
    /// Subscribes a const method of an object (same rules as the non-const form).
    template <class T, class C>
    requires std::is_base_of_v<C, T> Connection Add(const T* object, void (C::*method)(Args...) const)
    {
        return AddMethod<const T, const C>(object, method);
    }
    /// Subscribes a free-standing handler; it stays until its connection disconnects or Clear.
    Connection Add(Handler handler)
    {
        if (!handler)
        {
            Log::Warning("Event: ignored an empty handler");
            return {};
        }
        Subscriber subscriber;
        subscriber.call = std::move(handler);
        subscriber.invoke = &InvokeHandler;
        return Push(std::move(subscriber));
    }
    /// Subscribes a handler that lives as long as its owner: once the owner is freed it is skipped.
    /// A null owner subscribes nothing.
    Connection Add(const Object* owner, Handler handler)
    {
        if (!owner)
        {
            Log::Warning("Event: ignored a handler with a null owner");
            return {};
        }
        if (!handler)
        {
            Log::Warning("Event: ignored an empty handler");
            return {};
        }
        Subscriber subscriber;
        subscriber.owner = Handle<const Object>(owner);
        subscriber.call = std::move(handler);
        subscriber.invoke = &InvokeHandler;
        return Push(std::move(subscriber));
    }

    /// Unsubscribes the latest-added occurrence of this object's method; true when one was removed.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    bool Remove(T* object, void (C::*method)(Args...))
    {
        return RemoveMethod<C>(static_cast<const C*>(object), method);
    }
    /// Unsubscribes the latest-added occurrence of this object's const method; true when one was removed.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    bool Remove(const T* object, void (C::*method)(Args...) const)
    {
        return RemoveMethod<C>(static_cast<const C*>(object), method);
    }

    /// Calls every live subscriber of the list as it is now, in subscription order.
    /// An exception from a handler ends the raise and propagates to the caller.
    void Raise(Args... args) { Dispatch(args...); }
    /// Same as Raise.
    void operator()(Args... args) { Dispatch(args...); }

    /// How many subscribers would be called (those whose object is gone don't count).
    size_t SubscriberCount() const
    {
        if (!state || !state->list) return 0;
        size_t count = 0;
        for (const Subscriber& subscriber : *state->list)
        {
            if (subscriber.Alive()) ++count;
        }
        return count;
    }
    /// Whether a raise would call nobody.
    bool Empty() const { return SubscriberCount() == 0; }
    /// Unsubscribes everyone; a raise in progress still finishes its snapshot.
    void Clear()
    {
        if (state) state->ClearAll();
    }

private:
    struct Subscriber;
    using List = std::vector<Subscriber>;
    using Invoker = void (*)(const Subscriber&, Args&...);

    /// Room for any member-function pointer this compiler makes (two words under the ABIs we use).
    static constexpr size_t METHOD_BYTES = 2 * sizeof(void*);

    /// A distinct address per member-function-pointer type, so two methods of different
    /// classes never compare equal by their bytes alone.
    template <class M> struct MethodKind
    {
        static constexpr char TAG = 0;
    };

    struct Subscriber
    {
        uint64_t id = 0;
        /// Set for handlers tied to an engine::Object; never set means always alive.
        Handle<const Object> owner;
        /// Calls the handler with the raise's arguments.
        Invoker invoke = nullptr;
        /// The handler for lambdas; empty for methods.
        Handler call;
        /// For methods: the object (as the method's class) and the method's bytes and kind.
        const void* object = nullptr;
        const char* methodKind = nullptr;
        std::array<unsigned char, METHOD_BYTES> method{};

        bool Alive() const { return !owner.WasSet() || owner.Get() != nullptr; }
    };

    class State final : public detail::EventStateBase
    {
    public:
        /// Current subscribers; raises hold their own reference, which is what makes a list shared.
        std::shared_ptr<List> list;
        uint64_t nextId = 1;
        /// Set once the event is destroyed while a raise still holds this state.
        bool closed = false;

        void DisconnectId(uint64_t id) override
        {
            if (closed || !list) return;
            for (size_t i = 0; i < list->size(); ++i)
            {
                if ((*list)[i].id == id)
                {
                    Rebuild(i);
                    return;
                }
            }
        }

        bool IsConnected(uint64_t id) const override
        {
            if (closed || !list) return false;
            for (const Subscriber& subscriber : *list)
            {
                if (subscriber.id == id) return subscriber.Alive();
            }
            return false;
        }

        /// The list to append to: in place when no raise holds it, else a fresh copy of the live ones.
        List& Writable()
        {
            if (!list)
                list = std::make_shared<List>();
            else if (list.use_count() > 1)
                list = CopyLive(SIZE_MAX);
            return *list;
        }

        /// Replaces the list by a copy without entry `skip` and without dead entries. The old
        /// list dies only after the new one is in place, so handlers whose captures unsubscribe
        /// on destruction find the event consistent.
        void Rebuild(size_t skip)
        {
            std::shared_ptr<List> fresh = CopyLive(skip);
            std::shared_ptr<List> old = std::exchange(list, std::move(fresh));
        }

        /// Drops subscribers whose objects are gone, if there are any.
        void PruneDead()
        {
            if (closed || !list) return;
            for (const Subscriber& subscriber : *list)
            {
                if (!subscriber.Alive())
                {
                    Rebuild(SIZE_MAX);
                    return;
                }
            }
        }

        void ClearAll()
        {
            // Moved out first: the handlers' captures are destroyed with an empty list in place.
            std::shared_ptr<List> old = std::move(list);
        }

    private:
        std::shared_ptr<List> CopyLive(size_t skip) const
        {
            auto fresh = std::make_shared<List>();
            fresh->reserve(list->size());
            for (size_t i = 0; i < list->size(); ++i)
            {
                if (i != skip && (*list)[i].Alive()) fresh->push_back((*list)[i]);
            }
            return fresh;
        }
    };

    static void InvokeHandler(const Subscriber& subscriber, Args&... args) { subscriber.call(args...); }

    template <class C, class M> static void InvokeMethod(const Subscriber& subscriber, Args&... args)
    {
        M method{};
        std::memcpy(&method, subscriber.method.data(), sizeof(M));
        // Stored through const void*; the const-ness of the object is carried by C.
        C* object = static_cast<C*>(const_cast<void*>(subscriber.object));
        (object->*method)(args...);
    }

    template <class T, class C, class M> Connection AddMethod(T* object, M method)
    {
        static_assert(sizeof(M) <= METHOD_BYTES, "member-function pointer larger than expected");
        if (!object || !method)
        {
            Log::Warning("Event: ignored a null object or method");
            return {};
        }
        Subscriber subscriber;
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<T>>)
            subscriber.owner = Handle<const Object>(object);
        C* asClass = object;
        subscriber.object = static_cast<const void*>(asClass);
        subscriber.methodKind = &MethodKind<M>::TAG;
        std::memcpy(subscriber.method.data(), &method, sizeof(M));
        subscriber.invoke = &InvokeMethod<C, M>;
        return Push(std::move(subscriber));
    }

    template <class C, class M> bool RemoveMethod(const C* object, M method)
    {
        if (!state || !state->list || !object) return false;
        const List& list = *state->list;
        for (size_t i = list.size(); i-- > 0;)
        {
            const Subscriber& subscriber = list[i];
            // A dead entry may share the address of a newer object; it must not be taken for it.
            if (subscriber.methodKind != &MethodKind<M>::TAG || subscriber.object != object ||
                !subscriber.Alive())
                continue;
            M stored{};
            std::memcpy(&stored, subscriber.method.data(), sizeof(M));
            if (stored == method)
            {
                state->Rebuild(i);
                return true;
            }
        }
        return false;
    }

    Connection Push(Subscriber subscriber)
    {
        if (!state) state = std::make_shared<State>();
        const uint64_t id = state->nextId;
        // Ids are never reused while the event lives; 0 stays the empty connection.
        state->nextId = id == UINT64_MAX ? 1 : id + 1;
        subscriber.id = id;
        state->Writable().push_back(std::move(subscriber));
        return Connection(id, state);
    }

    void Dispatch(Args&... args)
    {
        if (!state || !state->list) return;
        // Both references keep the storage alive should a handler destroy this event.
        std::shared_ptr<State> keep = state;
        std::shared_ptr<const List> snapshot = keep->list;
        bool sawDead = false;
        for (const Subscriber& subscriber : *snapshot)
        {
            if (!subscriber.Alive())
            {
                sawDead = true;
                continue;
            }
            subscriber.invoke(subscriber, args...);
        }
        if (sawDead) keep->PruneDead();
    }

    void Close() noexcept
    {
        if (!state) return;
        std::shared_ptr<State> closing = std::move(state);
        closing->closed = true;
        closing->ClearAll();
    }

    std::shared_ptr<State> state;
};

} // namespace engine
