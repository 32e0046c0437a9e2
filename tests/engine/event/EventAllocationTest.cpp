#include "engine/event/Event.h"

#include "tests/engine/event/TestListener.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{

using silk::test::AllocationsDuring;
using silk::test::Listener;

TEST(EventAllocation, RaisingAnUnchangedEventAllocatesNothing)
{
    // The counter must see ordinary allocations, or the check below proves nothing.
    ASSERT_GT(AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    std::vector<std::string> calls;
    calls.reserve(64);
    Listener listener("L", calls);
    std::array<int, 16> bigCapture{};
    int sum = 0;
    engine::Event<const std::string&> event;
    event.Add([&sum](const std::string& text) { sum += static_cast<int>(text.size()); });
    event.Add(&listener, [&sum, bigCapture](const std::string&) { sum += bigCapture[0] + 1; });
    const std::string text = "a long enough line to live on the heap, not in the string";

    EXPECT_EQ(AllocationsDuring(
                  [&]
                  {
                      event.Raise(text);
                      event.Raise(text);
                  }),
              0);

    // A removal lands between raises; the raises themselves still allocate nothing.
    engine::Connection extra = event.Add([&sum](const std::string&) { ++sum; });
    extra.Disconnect();
    EXPECT_EQ(AllocationsDuring([&] { event.Raise(text); }), 0);
    EXPECT_EQ(sum, 3 * (static_cast<int>(text.size()) + 1));
}

TEST(EventAllocation, RemovingDuringARaiseAndSubscribingAgainAllocatesNothing)
{
    ASSERT_GT(AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    // One reference each, so the handlers themselves fit in place and only the event could allocate.
    struct Rig
    {
        int calls = 0;
        engine::Event<int> event;
        engine::Connection self;
        engine::Connection other;
    } rig;
    engine::Connection kept = rig.event.Add([&rig](int) { ++rig.calls; });
    auto subscribeBoth = [&rig]
    {
        // The first disconnects itself and the one after it, both while the raise runs.
        rig.self = rig.event.Add(
            [&rig](int)
            {
                ++rig.calls;
                rig.self.Disconnect();
                rig.other.Disconnect();
            });
        rig.other = rig.event.Add([&rig](int) { ++rig.calls; });
    };
    // One round first, so the event has made the room it needs.
    subscribeBoth();
    rig.event.Raise(0);

    rig.calls = 0;
    const long allocations = AllocationsDuring(
        [&]
        {
            for (int round = 0; round < 8; ++round)
            {
                subscribeBoth();
                rig.event.Raise(round);
                rig.event.Raise(round);
            }
        });
    EXPECT_EQ(allocations, 0);
    // Each round: the first raise calls all three (the removed ones still get it), the second the kept one.
    EXPECT_EQ(rig.calls, 8 * (3 + 1));
    EXPECT_EQ(rig.event.SubscriberCount(), 1u);
    EXPECT_TRUE(kept.Connected());
}

} // namespace
