#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{

using silk::test::AllocationsDuring;
using silk::test::TweenTest;

// The potion settles its scale after every heal: tweens made once the earlier ones are gone take the storage
// those left, so the frames that start them allocate nothing. (A shake or a sequence still makes its own list
// of points or entries.)
TEST_F(TweenTest, TweensMadeAfterEarlierOnesDiedAllocateNothing)
{
    // The counter must see ordinary allocations, or the check below proves nothing.
    ASSERT_GT(AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    engine::Transform& potion = Make("potion");
    int calls = 0;
    auto wave = [&]
    {
        tweens.Scale(potion, {1.2f, 1.2f, 1.2f}, 0.25f); // runs to its end
        tweens.Move(potion, {1, 0, 0}, 1.0f).Kill();     // killed at once
        tweens.Rotate(potion, {0, 90, 0}, 0.25f);
        tweens.DelayedCall(0.125f, [&calls] { ++calls; });
        Seconds(0.5);
    };
    // The first tweens of each kind make their storage, and the manager's lists grow to what a wave needs.
    wave();
    wave();
    EXPECT_EQ(AllocationsDuring(wave), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(potion.LocalScale(), engine::Vector3(1.2f, 1.2f, 1.2f));
}

} // namespace
