#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine
{

/// A weak, checked reference to an object or component. It reads empty once its target is freed
/// (destroyed objects are freed at the end of the frame of the destroy request) and never points
/// at a newer instance that reuses the slot.
template <class T>
class Handle
{
public:
    Handle() = default;
    /// Takes a handle to a live instance (null gives an empty handle).
    Handle(T* target)
    {
        if (target)
        {
            const Object* object = target;
            index = object->SlotIndex();
            generation = object->SlotGeneration();
        }
    }
    /// Converts from a handle of a derived type.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get())
    {
    }

    /// The target, or null once it is gone.
    T* Get() const
    {
        if (index == 0)
            return nullptr;
        return static_cast<T*>(Object::Resolve(index, generation));
    }
    /// Member access; only call on a handle known to be live.
    T* operator->() const { return Get(); }
    /// The target by reference; only call on a handle known to be live.
    T& operator*() const { return *Get(); }
    /// Whether the target is still there.
    explicit operator bool() const { return Get() != nullptr; }
    /// Makes the handle empty.
    void Reset() { index = generation = 0; }
    /// Whether the handle was ever set (even if the target is gone now).
    bool WasSet() const { return index != 0; }

    /// Same slot and generation.
    bool operator==(const Handle& other) const { return index == other.index && generation == other.generation; }
    /// Different slot or generation.
    bool operator!=(const Handle& other) const { return !(*this == other); }

    /// Raw slot index (for hashing).
    uint32_t Index() const { return index; }
    /// Raw generation (for hashing).
    uint32_t Generation() const { return generation; }

private:
    uint32_t index = 0;
    uint32_t generation = 0;
};

} // namespace engine

template <class T>
struct std::hash<engine::Handle<T>>
{
    size_t operator()(const engine::Handle<T>& h) const noexcept
    {
        return (static_cast<size_t>(h.Index()) << 32) ^ h.Generation();
    }
};
