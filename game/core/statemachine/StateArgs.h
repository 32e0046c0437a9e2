#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace StateMachine
{

/// One argument of a switch request: a value of any copyable type small enough for its room, kept in
/// place, so a request with arguments allocates nothing of its own.
class StateArg
{
public:
    /// The room a value has.
    static constexpr size_t CAPACITY = 32;

    /// No value.
    StateArg() = default;
    /// Holds a copy of the value.
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, StateArg>) explicit StateArg(T&& value)
    {
        Emplace(std::forward<T>(value));
    }
    StateArg(const StateArg& other) { *this = other; }
    StateArg(StateArg&& other) noexcept { *this = std::move(other); }
    StateArg& operator=(const StateArg& other)
    {
        if (this != &other)
        {
            Reset();
            if (other.kind) other.kind->copy(room.data(), other.room.data());
            kind = other.kind;
        }
        return *this;
    }
    StateArg& operator=(StateArg&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            if (other.kind) other.kind->move(room.data(), other.room.data());
            kind = other.kind;
        }
        return *this;
    }
    ~StateArg() { Reset(); }

    /// Replaces the value by a copy of `value`.
    template <class T> void Emplace(T&& value)
    {
        using V = std::decay_t<T>;
        static_assert(sizeof(V) <= CAPACITY && alignof(V) <= alignof(std::max_align_t),
                      "a state argument must fit its room; pass a pointer to larger things");
        static_assert(std::is_copy_constructible_v<V> && std::is_nothrow_move_constructible_v<V>,
                      "state arguments are copied and moved with their request");
        Reset();
        new (room.data()) V(std::forward<T>(value));
        kind = &KindOf<V>::KIND;
    }

    /// The value as T when it holds a T, else null (the type must match exactly, as std::any_cast's).
    template <class T> const T* Get() const
    {
        return kind == &KindOf<T>::KIND ? std::launder(reinterpret_cast<const T*>(room.data())) : nullptr;
    }
    /// Whether it holds a T.
    template <class T> bool Is() const { return kind == &KindOf<T>::KIND; }
    /// Whether it holds a value.
    bool HasValue() const { return kind != nullptr; }

private:
    struct Kind
    {
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;
        void (*destroy)(void* value) noexcept;
    };
    template <class V> struct KindOf
    {
        static void Copy(void* to, const void* from) { new (to) V(*static_cast<const V*>(from)); }
        static void Move(void* to, void* from) noexcept { new (to) V(std::move(*static_cast<V*>(from))); }
        static void Destroy(void* value) noexcept { static_cast<V*>(value)->~V(); }
        static constexpr Kind KIND{&Copy, &Move, &Destroy};
    };

    void Reset()
    {
        if (kind) kind->destroy(room.data());
        kind = nullptr;
    }

    alignas(std::max_align_t) std::array<std::byte, CAPACITY> room{};
    const Kind* kind = nullptr;
};

/// The arguments of a switch request: up to CAPACITY values, kept in place.
class StateArgs
{
public:
    /// The most arguments a request carries.
    static constexpr size_t CAPACITY = 3;

    /// No arguments.
    StateArgs() = default;
    /// The given arguments, in order.
    template <class... A>
    requires(sizeof...(A) > 0 && (!std::is_same_v<std::decay_t<A>, StateArgs> && ...)) explicit StateArgs(
        A&&... values)
        : count(sizeof...(A))
    {
        static_assert(sizeof...(A) <= CAPACITY, "a switch request carries at most CAPACITY arguments");
        size_t i = 0;
        (args[i++].Emplace(std::forward<A>(values)), ...);
    }

    /// How many arguments there are.
    size_t size() const { return count; }
    /// Whether there are none.
    bool empty() const { return count == 0; }
    /// Argument i (i below size()).
    const StateArg& operator[](size_t i) const { return args[i]; }
    /// The first argument (there must be one).
    const StateArg& front() const { return args[0]; }
    /// The arguments in order.
    const StateArg* begin() const { return args.data(); }
    const StateArg* end() const { return args.data() + count; }

private:
    std::array<StateArg, CAPACITY> args{};
    size_t count = 0;
};

} // namespace StateMachine
