// Routines keep their storage for the next ones: a unit that changes state stops its routines and starts
// others many times in its life, and once each kind of routine has run, that allocates nothing.

#include "engine/routine/FramePool.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;
using silk::test::TestWorld;

namespace
{

class Host : public Component
{
    SILK_TYPE(Host)
};

Routine Patrol(int* steps)
{
    for (;;)
    {
        ++*steps;
        co_yield WaitSeconds{0.05};
    }
}

Routine Pause(int* steps)
{
    co_yield nullptr;
    ++*steps;
    co_yield WaitFixedStep{};
    ++*steps;
}

// Runs a nested routine through, then waits for the end of the frame.
Routine Attack(int* steps)
{
    co_yield Pause(steps);
    co_yield WaitEndOfFrame{};
    ++*steps;
}

TEST(RoutineStorage, StateChangesThatStopAndStartRoutinesAllocateNothingOnceEachKindHasRun)
{
    TestWorld tw;
    auto* unit = tw.Add<Host>("unit");
    tw.Frame(0.1);
    int steps = 0;
    // One state's routines run for a few frames, then the next state stops them all and starts its own.
    auto lifeOfStates = [&]
    {
        for (int state = 0; state < 3; ++state)
        {
            unit->StopAllRoutines();
            unit->StartRoutine(Patrol(&steps));
            unit->StartRoutine(state % 2 == 0 ? Attack(&steps) : Pause(&steps));
            for (int frame = 0; frame < 3; ++frame)
                tw.Frame(0.1);
        }
        unit->StopAllRoutines();
        tw.Frame(0.1);
    };
    lifeOfStates();
    const int warmSteps = steps;
    EXPECT_EQ(silk::test::AllocationsDuring(lifeOfStates), 0);
    // The routines ran just as in the first life.
    EXPECT_EQ(steps, warmSteps * 2);
    EXPECT_EQ(tw->Routines().Count(), 0u);
}

TEST(RoutineStorage, BlocksAreReusedBySizeClassAndLargeOnesGoBackToTheHeap)
{
    struct Case
    {
        size_t first;
        size_t second;
        bool reused;
    };
    const Case cases[] = {
        {1, 64, true},      // one class
        {64, 65, false},    // neighbouring classes
        {100, 128, true},   // rounded up alike
        {4096, 4096, true}, // the largest pooled size
    };
    for (const Case& c : cases)
    {
        void* a = FramePool::Allocate(c.first);
        FramePool::Free(a, c.first);
        void* b = FramePool::Allocate(c.second);
        EXPECT_EQ(a == b, c.reused) << c.first << " then " << c.second;
        FramePool::Free(b, c.second);
    }
    // A larger block goes back to the heap: the pool keeps nothing of it (the heap itself may well hand
    // the same address out again).
    void* large = FramePool::Allocate(4097);
    const size_t kept = FramePool::FreeBlocks();
    FramePool::Free(large, 4097);
    EXPECT_EQ(FramePool::FreeBlocks(), kept);
}

TEST(RoutineStorage, ABlockFreedOnAnotherThreadIsFineOnBoth)
{
    void* block = FramePool::Allocate(200);
    const size_t before = FramePool::FreeBlocks();
    std::thread other(
        [block]
        {
            FramePool::Free(block, 200);
            EXPECT_EQ(FramePool::Allocate(200), block); // reused on the thread that freed it
            FramePool::Free(block, 200);
        });
    other.join();
    EXPECT_EQ(FramePool::FreeBlocks(), before);
}

} // namespace
