#include "engine/event/Event.h"

#include "tests/engine/event/TestListener.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>
#include <string>

// g++ pairs the replaced operator delete's free() with the replaced operator new's malloc() wrongly.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts heap allocations made while `counting` is on, to check that raising an unchanged
// event is allocation-free (events fire every frame).
namespace
{
bool counting = false;
long allocations = 0;
// The self-check's allocation escapes through here, so an optimiser cannot drop the new/delete pair.
int* volatile escaped = nullptr;
} // namespace

void* operator new(std::size_t size)
{
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{

using silk::test::Listener;

long AllocationsDuring(const std::function<void()>& work)
{
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

TEST(EventAllocation, RaisingAnUnchangedEventAllocatesNothing)
{
    // The counter must see ordinary allocations, or the check below proves nothing.
    ASSERT_GT(AllocationsDuring(
                  []
                  {
                      escaped = new int(1);
                      delete escaped;
                      escaped = nullptr;
                  }),
              0);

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
