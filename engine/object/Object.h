#pragma once

#include <cstdint>

namespace engine
{

/// Base of everything a handle can point at (objects and components).
/// Each instance owns a slot in a process-wide table; the slot's generation moves on when the
/// instance is freed, so a handle taken earlier reads empty instead of aliasing a newer instance.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Slot index in the handle table (never 0 for a live instance).
    uint32_t SlotIndex() const { return slotIndex; }
    /// Generation of the slot while this instance holds it.
    uint32_t SlotGeneration() const { return slotGeneration; }

    /// The live instance in a slot, or null when the generation no longer matches.
    static Object* Resolve(uint32_t index, uint32_t generation);

private:
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
};

} // namespace engine
