#include "engine/object/Object.h"

#include "engine/object/TypeId.h"

#include <atomic>
#include <vector>

namespace engine
{
namespace
{
struct Slot
{
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable
{
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 is never handed out
    std::vector<uint32_t> freeList;
};

SlotTable& Table()
{
    static SlotTable table;
    return table;
}
} // namespace

Object::Object()
{
    SlotTable& table = Table();
    if (!table.freeList.empty())
    {
        slotIndex = table.freeList.back();
        table.freeList.pop_back();
    }
    else
    {
        slotIndex = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[slotIndex];
    slot.object = this;
    slotGeneration = slot.generation;
}

Object::~Object()
{
    SlotTable& table = Table();
    Slot& slot = table.slots[slotIndex];
    slot.object = nullptr;
    // A slot whose generation would wrap is retired: reissued, it would let a handle taken four billion
    // instances ago alias a new one. Its last generation matches no live instance from now on.
    if (slot.generation == MAX_GENERATION)
        return;
    ++slot.generation;
    table.freeList.push_back(slotIndex);
}

void Object::AgeSlot(uint32_t index, uint32_t generation)
{
    SlotTable& table = Table();
    if (index == 0 || index >= table.slots.size() || table.slots[index].object)
        return;
    table.slots[index].generation = generation;
}

size_t Object::FreeSlotCount()
{
    return Table().freeList.size();
}

uint32_t NextTypeId()
{
    // Ids are handed out once per type; atomic so that a type first met on a worker thread is safe too.
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Object* Object::Resolve(uint32_t index, uint32_t generation)
{
    SlotTable& table = Table();
    if (index == 0 || index >= table.slots.size())
        return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

} // namespace engine
