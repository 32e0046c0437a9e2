// The list helpers: set-like adds and removes, the two different pops, shift, the seeded shuffle and the
// next-or-last index.

#include "game/core/util/ListExtensions.h"
#include "engine/random/Random.h"
#include "game/core/util/ListExtension.h"
#include "tests/game/core/util/ScriptedSharedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{

using Ints = std::vector<int>;

// Checks the list helpers on small vectors, comparing both the returned value and what is left in
// the list, since the helpers change their argument in place. Two similarly named helper classes
// are covered, and their pops differ once a value occurs twice. The shuffle is tested first with
// scripted draws, which fix every swap, and then with a seed, which shows repeatability.
TEST(ListExtensions, SafeAddAndRemoveKeepEachItemOnce)
{
    Ints list = {1, 2};
    EXPECT_FALSE(ListExtensions::SafeAdd(list, 2));
    EXPECT_TRUE(ListExtensions::SafeAdd(list, 3));
    EXPECT_EQ(list, (Ints{1, 2, 3}));
    EXPECT_FALSE(ListExtensions::SafeRemove(list, 9));
    EXPECT_TRUE(ListExtensions::SafeRemove(list, 2));
    EXPECT_EQ(list, (Ints{1, 3}));

    Ints twice = {4, 5, 4};
    EXPECT_TRUE(ListExtensions::SafeRemove(twice, 4)); // the first one goes
    EXPECT_EQ(twice, (Ints{5, 4}));
}

struct PopCase
{
    const char* name;
    Ints list;
    int expected;
    Ints extensionsLeaves; // ListExtensions::Pop: removes the first item equal to the last
    Ints extensionLeaves;  // ListExtension::Pop: removes the last item
};

TEST(ListExtensions, TheTwoPopsReturnTheLastItemButRemoveDifferentOnes)
{
    // Only a repeated value tells the pops apart. For {3, 1, 3} both return 3, but removing by
    // value takes index 0 and leaves {1, 3}, while removing by position takes index 2 and leaves
    // {3, 1}.
    const PopCase cases[] = {
        {"one item", {7}, 7, {}, {}},
        {"distinct items", {1, 2, 3}, 3, {1, 2}, {1, 2}},
        {"the last item also stands earlier", {3, 1, 3}, 3, {1, 3}, {3, 1}},
    };
    for (const PopCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each pop works on its own copy because it shortens the list it is given.
        Ints a = c.list;
        EXPECT_EQ(ListExtensions::Pop(a), c.expected);
        EXPECT_EQ(a, c.extensionsLeaves);
        Ints b = c.list;
        EXPECT_EQ(ListExtension::Pop(b), c.expected);
        EXPECT_EQ(b, c.extensionLeaves);
    }
    Ints empty;
    // An empty list gives an empty optional, so callers must check before using the value.
    EXPECT_FALSE(ListExtensions::Pop(empty).has_value());
    EXPECT_FALSE(ListExtension::Pop(empty).has_value());
    EXPECT_FALSE(ListExtension::Shift(empty).has_value());
}

TEST(ListExtension, ShiftTakesTheFirstItem)
{
    std::vector<std::string> queue = {"a", "b", "c"};
    EXPECT_EQ(ListExtension::Shift(queue), "a");
    EXPECT_EQ(queue, (std::vector<std::string>{"b", "c"}));
}

struct ShuffleCase
{
    const char* name;
    std::initializer_list<int64_t> draws; // clamped by the source into the range each step asks for
    Ints expected;
};

TEST(ListExtension, RandomizeSwapsEachIndexWithOneFromItToTheLast)
{
    // With draws 2, 3, 2, 3 the list 1 2 3 4 becomes 3 2 1 4, then 3 4 1 2, and the last two steps
    // swap an item with itself. With every draw held to index 3 it goes 4 2 3 1, 4 1 3 2, 4 1 2 3.
    const ShuffleCase cases[] = {
        {"chosen indices", {2, 3, 2, 3}, {3, 4, 1, 2}},
        {"draws below the step's index stay at it", {0, 0, 0, 0}, {1, 2, 3, 4}},
        {"draws past the end stay at the last", {9, 9, 9, 9}, {4, 1, 2, 3}},
    };
    for (const ShuffleCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no draws are left over and the shared source is put back
        // when the case ends.
        silk::test::ScriptedSharedRandom random;
        random.Source().QueueInts(c.draws);
        Ints list = {1, 2, 3, 4};
        Ints& result = ListExtension::Randomize(list);
        EXPECT_EQ(&result, &list);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(ListExtension, RandomizeWithASeedIsARepeatablePermutation)
{
    Ints first(20);
    for (int i = 0; i < 20; ++i)
        first[static_cast<size_t>(i)] = i;
    // Copied before the first shuffle, so both runs start from the same order and only the seed
    // decides the result.
    Ints second = first;
    engine::Random::SeedShared(99);
    ListExtension::Randomize(first);
    engine::Random::SeedShared(99);
    ListExtension::Randomize(second);
    EXPECT_EQ(first, second);
    // Sorting must give back 0 to 19, which shows that no item was lost or doubled.
    Ints sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    Ints empty;
    EXPECT_TRUE(ListExtension::Randomize(empty).empty());
}

TEST(ListExtension, NextOrLastIndexStaysInsideTheList)
{
    const struct
    {
        int index;
        int expected;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}, {7, 2}, {-1, 0}, {-9, 0}, {INT_MAX, 2}, {INT_MIN, 0}};
    // The result is index + 1 held to 0..2: 7 falls back to 2 and -9 rises to 0. INT_MAX is listed
    // because adding one to it would overflow an int.
    const Ints three = {5, 6, 7};
    for (const auto& c : cases)
        EXPECT_EQ(ListExtension::GetNextOrLastIndex(three, c.index), c.expected) << "index " << c.index;
    // An empty list has no valid index, so callers have to handle -1.
    EXPECT_EQ(ListExtension::GetNextOrLastIndex(Ints{}, 0), -1);
    EXPECT_EQ(ListExtension::GetNextOrLastIndex(Ints{5}, 0), 0);
}

} // namespace
