#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine
{

/// Reports the dereference of a handle whose target is gone (or that was never set). In developer builds it
/// stops the program with the type and the call stack; in the player build it logs once per type (through
/// `logged`) and returns, and the caller's own guard decides.
void ReportDeadHandle(const char* typeName, bool wasSet, bool* logged);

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
    /// Member access; only call on a handle known to be live (a dead one is reported, see ReportDeadHandle).
    T* operator->() const { return Checked(); }
    /// The target by reference; only call on a handle known to be live.
    T& operator*() const { return *Checked(); }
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
    T* Checked() const
    {
        T* target = Get();
        if (!target) [[unlikely]]
        {
            static bool logged = false;
            if constexpr (requires { T::TYPE_NAME; })
                ReportDeadHandle(T::TYPE_NAME, WasSet(), &logged);
            else
                ReportDeadHandle(typeid(T).name(), WasSet(), &logged);
        }
        return target;
    }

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
