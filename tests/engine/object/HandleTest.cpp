/*
 * Checks handles to engine objects through the life of the slots behind them. Each test makes a
 * Thing, keeps a handle or its slot index, destroys the object and then looks at what the handle
 * answers and where the slot goes. Slots are shared by all objects of the process, so a test holds
 * on to the objects whose slots must stay taken.
 */
#include "engine/object/Handle.h"
#include "engine/object/TypeId.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using engine::Handle;
using engine::Object;

struct Thing : Object
{
    static constexpr const char* TYPE_NAME = "Thing";
    int value = 7;
};

TEST(Handles, ReadEmptyAfterTheTargetGoesAndNeverAliasTheSlotsNextTenant)
{
    auto first = std::make_unique<Thing>();
    const Handle<Thing> old(first.get());
    // Read while the object lives, since the slot can no longer be asked for after the reset.
    const uint32_t slot = first->SlotIndex();
    first.reset();
    EXPECT_EQ(old.Get(), nullptr);
    // A handle whose target died still differs from one that was never set, though both give null.
    EXPECT_TRUE(old.WasSet());
    auto next = std::make_unique<Thing>();
    EXPECT_EQ(next->SlotIndex(), slot) << "a freed slot is handed out again";
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Handle<Thing>(next.get())->value, 7);
}

TEST(Handles, ASlotWhoseGenerationWouldWrapIsRetired)
{
    auto doomed = std::make_unique<Thing>();
    const uint32_t slot = doomed->SlotIndex();
    doomed.reset();
    // The slot reaches its last generation: its next tenant holds it at that generation...
    Object::AgeSlot(slot, Object::MAX_GENERATION);
    std::unique_ptr<Thing> last;
    // Keeping the misses alive keeps their slots taken, so each pass gets a different slot and the
    // loop reaches the aged one.
    std::vector<std::unique_ptr<Thing>> others;
    while (!last)
    {
        auto made = std::make_unique<Thing>();
        if (made->SlotIndex() == slot)
            last = std::move(made);
        else
            others.push_back(std::move(made));
    }
    EXPECT_EQ(last->SlotGeneration(), Object::MAX_GENERATION);
    const Handle<Thing> lastHandle(last.get());
    // Counted while the last tenant still holds the slot: a slot given back would make the count
    // one higher.
    const size_t freeBefore = Object::FreeSlotCount();
    last.reset();
    // ...and once freed it is never handed out again, so no later object can answer that handle.
    EXPECT_EQ(Object::FreeSlotCount(), freeBefore);
    EXPECT_EQ(lastHandle.Get(), nullptr);
    for (int i = 0; i < 64; ++i)
    {
        auto made = std::make_unique<Thing>();
        EXPECT_NE(made->SlotIndex(), slot);
        others.push_back(std::move(made));
    }
}

TEST(Handles, TypeIdsAreSmallStableAndDistinct)
{
    const uint32_t thing = engine::TypeIdOf<Thing>();
    EXPECT_EQ(engine::TypeIdOf<Thing>(), thing);
    EXPECT_NE(engine::TypeIdOf<int>(), thing);
    EXPECT_LT(thing, 100000u);
}

#if defined(SILK_DEVELOPER_BUILD)
TEST(HandlesDeathTest, DereferencingADeadHandleStopsWithTheTypeInDeveloperBuilds)
{
    // This style starts the test program afresh for each death check instead of going on from a
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto thing = std::make_unique<Thing>();
    const Handle<Thing> handle(thing.get());
    thing.reset();
    EXPECT_DEATH((void)handle->value, "dereferenced a dead handle to Thing");
    const Handle<Thing> empty;
    EXPECT_DEATH((void)(*empty).value, "dereferenced an empty handle to Thing");
}
#endif

} // namespace
