#pragma once

#include <cstddef>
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

    /// The last generation a slot reaches; a slot freed at it is never handed out again.
    static constexpr uint32_t MAX_GENERATION = UINT32_MAX;

    /// The live instance in a slot, or null when the generation no longer matches.
    static Object* Resolve(uint32_t index, uint32_t generation);
    /// Sets the generation of a free slot (tests of the retirement; a slot in use is left alone).
    static void AgeSlot(uint32_t index, uint32_t generation);
    /// How many freed slots wait to be handed out again.
    static size_t FreeSlotCount();

private:
    uint32_t slotIndex = 0;
    uint32_t slotGeneration = 0;
};

} // namespace engine
