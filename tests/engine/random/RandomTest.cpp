/*
 * Checks the random number layer from both ends: what a draw turns into, and where the draw comes
 * from. Most tests queue exact values in a scripted source, let Random map them to floats,
 * integers, angles, picks or sphere points, and compare the result with one worked out by hand.
 * Draws are consumed in call order, so the order of the expectations matters as much as the queued
 * numbers. The remaining tests cover the seeded 64-bit generator, the default mapping from raw
 * words to integers, and the shared static generator, whose override has to be undone after use.
 */
#include "engine/random/Random.h"
#include "engine/random/Mt64Source.h"
#include "engine/random/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

using engine::Mt64Source;
using engine::Random;
using engine::RandomPoint3;
using engine::ScriptedRandomSource;

namespace
{

constexpr int INT_LO = std::numeric_limits<int>::min();
constexpr int INT_HI = std::numeric_limits<int>::max();

// Widens to double before multiplying, so float rounding in the squares does not use up the 1e-6
// tolerance of the callers.
double Length(RandomPoint3 p)
{
    return std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y +
                     static_cast<double>(p.z) * p.z);
}

/// A Random over a scripted source, for forcing exact draws.
class ScriptedRandom : public ::testing::Test
{
protected:
    // Declared before random, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the source outlives its user.
    ScriptedRandomSource source;
    Random random{&source};
};

TEST_F(ScriptedRandom, FloatRangeReachesBothEnds)
{
    // The draw is the position from the first argument to the second: 0.5 over 2 to 5 gives 3.5.
    // Reversed float ends are not swapped, so draw 0 over (5, 2) gives 5. The last draw goes to
    // Value.
    source.QueueUnits({0.0, 1.0, 0.5, 0.0, 1.0});
    EXPECT_EQ(random.Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(random.Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(random.Range(2.0f, 5.0f), 3.5f);
    EXPECT_EQ(random.Range(5.0f, 2.0f), 5.0f);
    EXPECT_EQ(random.Value(), 1.0f);
}

TEST_F(ScriptedRandom, FloatRangeStaysInsideExtremeEnds)
{
    // The width from -max to max is infinite in float, so a result computed through a float width
    // would fail here.
    const float big = std::numeric_limits<float>::max();
    source.QueueUnits({0.0, 1.0, 0.5});
    EXPECT_EQ(random.Range(-big, big), -big);
    EXPECT_EQ(random.Range(-big, big), big);
    EXPECT_EQ(random.Range(-big, big), 0.0f);
}

TEST_F(ScriptedRandom, IntRangeIsInclusiveAtBothEnds)
{
    // Six values share the unit interval, so 0.5 gives offset 0.5 * 6 = 3. Reversed ends are put
    // in order first, hence 1 + 3 = 4 and not 6 - 3 = 3. A draw of exactly 1 must land on 6, not
    // one past it.
    source.QueueUnits({0.0, 1.0, std::nextafter(1.0, 0.0), 0.5});
    EXPECT_EQ(random.Range(1, 6), 1);
    EXPECT_EQ(random.Range(1, 6), 6);
    EXPECT_EQ(random.Range(1, 6), 6);
    EXPECT_EQ(random.Range(6, 1), 4) << "reversed ends swap";
}

TEST_F(ScriptedRandom, ExtremeIntRangeHasNoOverflow)
{
    // The full range holds 2^32 values, a count that does not fit in an int. Reversed ends are
    // sorted here too, so draw 0 still gives INT_LO.
    source.QueueUnits({0.0, 1.0, 0.0, 1.0});
    EXPECT_EQ(random.Range(INT_LO, INT_HI), INT_LO);
    EXPECT_EQ(random.Range(INT_LO, INT_HI), INT_HI);
    EXPECT_EQ(random.Range(INT_HI, INT_LO), INT_LO);
    EXPECT_EQ(random.Range(INT_HI, INT_LO), INT_HI);
}

TEST_F(ScriptedRandom, QueuedIntegersDriveRangesIndexesAndPicks)
{
    // Queued integers are taken as results, not as fractions: 9 clamps to 6 and -3 to 1. Pick uses
    // the same queue for its index, so 2 selects "c".
    source.QueueInts({6, 9, -3, 2});
    EXPECT_EQ(random.Range(1, 6), 6);
    EXPECT_EQ(random.Range(1, 6), 6) << "clamped into the range";
    EXPECT_EQ(random.Range(1, 6), 1);
    const std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(random.Pick(names), "c");
    EXPECT_EQ(source.PendingInts(), 0u);
    EXPECT_EQ(random.Index(10), 2u) << "the last integer repeats once the queue is dry";
}

TEST_F(ScriptedRandom, ExhaustedUnitsRepeatTheLastValue)
{
    EXPECT_EQ(random.Value(), 0.0f) << "nothing queued yet";
    source.QueueUnits({0.25});
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Value(), 0.25f);
    // An out-of-range unit is accepted by the queue and shows up clamped when drawn.
    source.QueueUnit(7.0);
    EXPECT_EQ(random.Value(), 1.0f) << "clamped into [0, 1]";
}

TEST_F(ScriptedRandom, AngleNeverReaches360)
{
    // The draw just below 1 times 360 is about 360 - 4e-14, which rounds to 360.0f as a float. The
    // upper bound therefore has to be enforced after the conversion, not just by the draw.
    source.QueueUnits({0.0, std::nextafter(1.0, 0.0), 1.0});
    EXPECT_EQ(random.Angle(), 0.0f);
    EXPECT_LT(random.Angle(), 360.0f);
    EXPECT_LT(random.Angle(), 360.0f);
}

TEST_F(ScriptedRandom, SpherePointsAtBoundaryDraws)
{
    // A surface point takes two draws and an inside point three, so the ten values split 2, 2, 3,
    // 3. The first of a group sets the height: 0 gives z = -1, 0.5 the equator, 1 gives z = 1. The
    // third sets the radius. Another draw order in Random would shift the later groups.
    source.QueueUnits({0.0, 0.0, 1.0, 0.0, 0.5, 0.0, 1.0, 0.5, 0.0, 0.0});
    RandomPoint3 south = random.OnUnitSphere();
    EXPECT_FLOAT_EQ(south.z, -1.0f);
    RandomPoint3 north = random.OnUnitSphere();
    EXPECT_FLOAT_EQ(north.z, 1.0f);
    RandomPoint3 edge = random.InsideUnitSphere(); // equator, radius from the draw 1
    EXPECT_NEAR(Length(edge), 1.0, 1e-6);
    RandomPoint3 centre = random.InsideUnitSphere();
    EXPECT_EQ(Length(centre), 0.0);
}

TEST_F(ScriptedRandom, EmptyPicksThrow)
{
    // An empty list has no element to return a reference or copy of, so the call has to throw
    // instead of yielding an index.
    const std::vector<int> none;
    EXPECT_THROW(random.Pick(none), std::out_of_range);
    EXPECT_THROW(random.Index(0), std::out_of_range);
}

TEST(Random, NullSourcesAreRejected)
{
    // A source can be lent by raw pointer or handed over in a unique_ptr. Both ways refuse null at
    // construction, before a draw could use it.
    EXPECT_THROW(Random(static_cast<engine::IRandomSource*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Random(std::unique_ptr<engine::IRandomSource>()), std::invalid_argument);
}

TEST(Mt64Source, SameSeedSameSequence)
{
    // Seeding directly and passing in a generator with the same seed must be interchangeable.
    Random a(42);
    Random b(std::make_unique<Mt64Source>(42));
    Random c(43);
    // Collected over the whole loop, since two seeds may agree on a single draw by chance.
    bool differs = false;
    for (int i = 0; i < 200; ++i)
    {
        int x = a.Range(0, 1000000);
        EXPECT_EQ(x, b.Range(0, 1000000));
        differs = differs || x != c.Range(0, 1000000);
        EXPECT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));
    }
    EXPECT_TRUE(differs);
}

TEST(Mt64Source, MatchesTheStandardGeneratorOutput)
{
    // The 10000th output for the default seed is fixed by the standard, so sequences are the same
    // on every platform.
    Mt64Source source(5489u);
    uint64_t value = 0;
    // Reads raw words from the source, so no range mapping in Random can affect the result; the
    // last word is the one compared.
    for (int i = 0; i < 10000; ++i)
        value = source.NextU64();
    EXPECT_EQ(value, 9981545732273789042ull);
}

TEST(Mt64Source, DrawsStayInTheirRanges)
{
    Random random(7);
    // Gathers the faces seen. With a fixed seed and 5000 rolls, a missing face points to the
    // mapping and not to bad luck.
    std::set<int> dice;
    for (int i = 0; i < 5000; ++i)
    {
        float angle = random.Angle();
        ASSERT_GE(angle, 0.0f);
        ASSERT_LT(angle, 360.0f);
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Any int is a valid result, so there is nothing to assert; the call just runs the
        // full-range path with real draws.
        int wide = random.Range(INT_LO, INT_HI);
        (void)wide;
        int die = random.Range(1, 6);
        ASSERT_GE(die, 1);
        ASSERT_LE(die, 6);
        dice.insert(die);
        ASSERT_NEAR(Length(random.OnUnitSphere()), 1.0, 1e-6);
        ASSERT_LE(Length(random.InsideUnitSphere()), 1.0 + 1e-6);
    }
    EXPECT_EQ(dice.size(), 6u);
}

/// Replays chosen raw 64-bit words to check the default integer mapping.
class WordSource : public engine::IRandomSource
{
public:
    // The parameter hides the member of the same name: the outer words is the member, the inner
    // one the argument.
    explicit WordSource(std::initializer_list<uint64_t> words) : words(words) {}
    double NextUnit() override { return 0.0; }
    double NextUnitClosed() override { return 0.0; }
    uint64_t NextU64() override
    {
        // front() on an empty deque is undefined, so a test must supply at least as many words as
        // the mapping will draw.
        uint64_t w = words.front();
        words.pop_front();
        return w;
    }
    // Lets a test prove that a rejected word was consumed.
    size_t Left() const { return words.size(); }

private:
    std::deque<uint64_t> words;
};

TEST(IRandomSource, DefaultIntegerMappingRejectsBiasedWords)
{
    // For 3 values 2^64 mod 3 = 1, so the word 0 would favour one result and is drawn again.
    WordSource source({0, 5});
    // Word 0 is rejected and 5 is used: 5 mod 3 = 2, and 10 + 2 = 12. Nothing left over shows that
    // both words were read.
    EXPECT_EQ(source.NextInRange(10, 12), 12);
    EXPECT_EQ(source.Left(), 0u);

    // The full range has 2^64 values, a count that wraps to 0 in 64 bits, so it needs a path
    // without modulo. Here word 0 is accepted and gives MIN, and the largest word gives MAX.
    WordSource full({0, std::numeric_limits<uint64_t>::max()});
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(full.NextInRange(MIN, MAX), MIN);
    EXPECT_EQ(full.NextInRange(MIN, MAX), MAX);
}

/// Leaves the shared generator as it found it.
class SharedRandom : public ::testing::Test
{
protected:
    // The shared source is static state, and the scripted one is a local of the test. Without this
    // reset a later test would draw through a dangling pointer.
    void TearDown() override { Random::SetSharedSource(nullptr); }
};

TEST_F(SharedRandom, TestSourceOverridesAndNullRestores)
{
    Random::SeedShared(99);
    ScriptedRandomSource scripted({1.0});
    Random::SetSharedSource(&scripted);
    EXPECT_EQ(Random::Shared().Range(0, 10), 10);
    EXPECT_EQ(&Random::Shared().Source(), &scripted);

    Random::SetSharedSource(nullptr);
    // Seeded again after the override is lifted, so the sequence starts at its beginning and can
    // be compared with a fresh Random of the same seed.
    Random::SeedShared(99);
    Random expected(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Shared().Range(0, 1000), expected.Range(0, 1000));
}

} // namespace
