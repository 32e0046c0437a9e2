#pragma once

#include "engine/event/Connection.h"
#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <array>
#include <bit>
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
/// Each raise calls the subscribers there were when it began, so handlers may subscribe, unsubscribe,
/// raise the same event again or even destroy the event while it runs: a handler added during a raise
/// waits for the next one, a handler removed during a raise still gets this one. Handlers bound to an
/// engine::Object (a method of one, or a lambda with an owner) are checked through a handle before each
/// call and skipped once the object is gone. Subscribers live in blocks that never move, so a raise walks
/// them in place: a removal during a raise only marks its subscriber, and the marked and dead ones are
/// dropped once the outermost raise ends. The blocks are kept, so raising, removing and adding again
/// within the room the event already had allocates nothing.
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
        if (!state) return 0;
        size_t count = 0;
        for (size_t i = 0; i < state->slots.Size(); ++i)
        {
            const Subscriber& subscriber = state->slots[i];
            if (subscriber.Listed() && subscriber.Alive()) ++count;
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
    using Invoker = void (*)(const Subscriber&, Args&...);

    /// Room for any member-function pointer this compiler makes (two words under the ABIs we use).
    static constexpr size_t METHOD_BYTES = 2 * sizeof(void*);
    /// The removal mark of a subscriber still in the list.
    static constexpr uint64_t LISTED = UINT64_MAX;

    /// A distinct address per member-function-pointer type, so two methods of different
    /// classes never compare equal by their bytes alone.
    template <class M> struct MethodKind
    {
        static constexpr char TAG = 0;
    };

    struct Subscriber
    {
        /// 0 marks a free slot.
        uint64_t id = 0;
        /// LISTED, or the number of raises begun when it was removed: those raises still call it.
        uint64_t removedAt = LISTED;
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
        /// Subscribed and not removed (its owner may be gone).
        bool Listed() const { return id != 0 && removedAt == LISTED; }
    };

    /// The subscribers in blocks that never move once made (block k holds FIRST << k of them), so a
    /// subscriber being called keeps its address while others are added behind it.
    class Slots
    {
    public:
        Subscriber& operator[](size_t i)
        {
            const size_t block = Block(i);
            return blocks[block][i - Start(block)];
        }
        const Subscriber& operator[](size_t i) const
        {
            const size_t block = Block(i);
            return blocks[block][i - Start(block)];
        }
        /// Slots in use, free ones among them.
        size_t Size() const { return count; }
        /// Takes the slot after the last one in use, making a block when the room is used up.
        void Push(Subscriber&& subscriber)
        {
            if (count == Start(blocks.size())) blocks.push_back(std::make_unique<Subscriber[]>(FIRST << blocks.size()));
            (*this)[count] = std::move(subscriber);
            ++count;
        }
        /// Keeps the first `size` slots in use; those after must already be free.
        void Truncate(size_t size) { count = size; }

    private:
        static constexpr size_t FIRST = 4;
        static size_t Start(size_t block) { return FIRST * ((size_t(1) << block) - 1); }
        static size_t Block(size_t i) { return static_cast<size_t>(std::bit_width(i / FIRST + 1)) - 1; }

        std::vector<std::unique_ptr<Subscriber[]>> blocks;
        size_t count = 0;
    };

    class State final : public detail::EventStateBase
    {
    public:
        Slots slots;
        uint64_t nextId = 1;
        /// Raises begun so far, and raises running now.
        uint64_t raisesBegun = 0;
        int raising = 0;
        /// Set when a slot holds a removed or dead subscriber.
        bool needsCompact = false;
        bool compacting = false;
        /// Set once the event is destroyed while a raise still holds this state.
        bool closed = false;

        void DisconnectId(uint64_t id) override
        {
            if (closed) return;
            for (size_t i = 0; i < slots.Size(); ++i)
            {
                if (slots[i].id == id && slots[i].Listed())
                {
                    Remove(i);
                    return;
                }
            }
        }

        bool IsConnected(uint64_t id) const override
        {
            if (closed) return false;
            for (size_t i = 0; i < slots.Size(); ++i)
            {
                if (slots[i].id == id) return slots[i].Listed() && slots[i].Alive();
            }
            return false;
        }

        /// Takes subscriber `i` out of the list: raises running now still call it.
        void Remove(size_t i)
        {
            slots[i].removedAt = raisesBegun;
            needsCompact = true;
            Compact();
        }

        void ClearAll()
        {
            for (size_t i = 0; i < slots.Size(); ++i)
            {
                if (slots[i].Listed()) slots[i].removedAt = raisesBegun;
            }
            needsCompact = true;
            Compact();
        }

        /// Drops removed and dead subscribers once no raise runs. Each one's handler is destroyed with the
        /// list consistent (its slot already free), so captures that unsubscribe, subscribe or raise on
        /// destruction find the event in order; what they change is dropped in the same pass.
        void Compact()
        {
            if (raising > 0 || compacting || !needsCompact) return;
            compacting = true;
            while (needsCompact)
            {
                needsCompact = false;
                for (size_t i = 0; i < slots.Size(); ++i)
                {
                    Subscriber& slot = slots[i];
                    if (slot.id == 0 || (slot.Listed() && slot.Alive())) continue;
                    Subscriber dying = std::exchange(slot, Subscriber{});
                }
            }
            size_t kept = 0;
            for (size_t i = 0; i < slots.Size(); ++i)
            {
                if (slots[i].id == 0) continue;
                if (kept != i) slots[kept] = std::exchange(slots[i], Subscriber{});
                ++kept;
            }
            slots.Truncate(kept);
            compacting = false;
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
        if (!state || !object) return false;
        for (size_t i = state->slots.Size(); i-- > 0;)
        {
            const Subscriber& subscriber = state->slots[i];
            // A dead entry may share the address of a newer object; it must not be taken for it.
            if (subscriber.methodKind != &MethodKind<M>::TAG || subscriber.object != object ||
                !subscriber.Listed() || !subscriber.Alive())
                continue;
            M stored{};
            std::memcpy(&stored, subscriber.method.data(), sizeof(M));
            if (stored == method)
            {
                state->Remove(i);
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
        state->slots.Push(std::move(subscriber));
        return Connection(id, state);
    }

    void Dispatch(Args&... args)
    {
        if (!state || state->slots.Size() == 0) return;
        // Keeps the storage alive should a handler destroy this event.
        std::shared_ptr<State> keep = state;
        State& raised = *keep;
        const size_t end = raised.slots.Size();
        const uint64_t raise = ++raised.raisesBegun;
        ++raised.raising;
        struct EndOfRaise
        {
            State& state;
            ~EndOfRaise()
            {
                --state.raising;
                state.Compact();
            }
        } endOfRaise{raised};
        for (size_t i = 0; i < end; ++i)
        {
            const Subscriber& subscriber = raised.slots[i];
            if (subscriber.id == 0 || raise > subscriber.removedAt) continue;
            if (!subscriber.Alive())
            {
                raised.needsCompact = true;
                continue;
            }
            subscriber.invoke(subscriber, args...);
        }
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
