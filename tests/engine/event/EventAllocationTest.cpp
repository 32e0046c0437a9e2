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

} // namespace
