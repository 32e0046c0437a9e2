// One upgrade: price bands stepping per level, the restore agreeing with play, levels held to the
// authored range, and prices that stop at the int limit instead of wrapping.

#include "game/player/data/upgrades/PlayerUpgrade.h"

#include "tests/game/player/data/upgrades/UpgradeBuilders.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using Player::Data::Upgrades::PlayerUpgrade;
using Band = PlayerUpgrade::Price;
using Currency::Currency;
using silk::test::MakeBand;

// The default increase of 3 for each level is what the GetValue checks below count with: level 1
// gives 3.
PlayerUpgrade MakeUpgrade(int maxLevel, std::vector<Band> bands, int increase = 3)
{
    PlayerUpgrade upgrade;
    upgrade.Type = PlayerUpgrade::Parameter::Damage;
    upgrade.MaxLevel = maxLevel;
    upgrade.IncreaseValue = increase;
    upgrade.UpgradePrice = std::move(bands);
    return upgrade;
}

// ---- Price steps ---------------------------------------------------------------------------------------

struct StepCase
{
    const char* name;
    int value;
    float modifier;
    float additive;
    int expected;
};

class PriceStepTest : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(PriceStepTest, OneStepIsTruncatedTowardZeroAndHeldToTheIntRange)
{
    const StepCase& c = GetParam();
    // The base price is 0 and plays no part here: Value is set directly, and a single step is
    // taken from it.
    Band band = MakeBand(Currency::Meat, 0, 5, 0, c.modifier, c.additive);
    band.Value = c.value;
    band.UpdatePrice();
    EXPECT_EQ(band.Value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PriceStepTest,
    ::testing::Values(StepCase{"Geometric", 100, 1.5f, 10, 160}, StepCase{"Truncated", 7, 1.5f, 0, 10},
                      StepCase{"AdditiveOnly", 5, 1.0f, 2.9f, 7},
                      StepCase{"PastTheIntRange", 2'000'000'000, 2.0f, 0, INT_MAX},
                      StepCase{"InfiniteModifier", 10, std::numeric_limits<float>::infinity(), 0, INT_MAX},
                      StepCase{"NaNModifier", 10, std::numeric_limits<float>::quiet_NaN(), 0, 0},
                      StepCase{"NeverBelowZero", 10, -3.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerUpgradePrices, AGeometricBandStopsAtTheIntLimitAndStaysThere)
{
    // 1000 tripled 13 times is 1,594,323,000, and the 14th step would pass INT_MAX. The remaining
    // purchases, up to 200, check that a price at the limit stays there instead of growing or
    // wrapping.
    PlayerUpgrade upgrade = MakeUpgrade(200, {MakeBand(Currency::Meat, 0, 200, 1000, 3.0f, 0)});
    upgrade.Init(0);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(upgrade.LevelUp());
    EXPECT_EQ(upgrade.UpgradePrice[0].Value, INT_MAX);

    // A restore repeats the steps in its own way, so the limit is checked for it separately.
    PlayerUpgrade restored = MakeUpgrade(200, {MakeBand(Currency::Meat, 0, 200, 1000, 3.0f, 0)});
    restored.Init(200);
    EXPECT_EQ(restored.UpgradePrice[0].Value, INT_MAX);
}

// ---- Prices in play and after a restore ----------------------------------------------------------------

struct BandCase
{
    const char* name;
    Band band;
    std::vector<int> played;   // the band's Value at levels 0, 1, 2, ... reached by purchases
    std::vector<int> restored; // the band's Value after a restore at levels 0, 1, 2, ...
};

class BandPlayAndRestoreTest : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(BandPlayAndRestoreTest, PurchasesStepOnTheNewLevelARestoreOnTheLevelsPaidFor)
{
    // A purchase steps the band if the level just reached lies inside it; a restore takes one step
    // for each level below the restored one that lies inside it. For a band of 3 to 6 at level 3,
    // play has stepped once, on reaching 3, while the restore has not stepped, as levels 0 to 2
    // are outside.
    const BandCase& c = GetParam();
    ASSERT_EQ(c.played.size(), c.restored.size());
    // The lists start at level 0, so four values mean a maximum level of 3.
    const int maxLevel = static_cast<int>(c.played.size()) - 1;
    PlayerUpgrade played = MakeUpgrade(maxLevel, {c.band});
    played.Init(0);
    for (int level = 0; level <= maxLevel; ++level)
    {
        SCOPED_TRACE(level);
        // A fresh upgrade for each level, so every restore starts from the base price, while the
        // played one carries its price through the whole loop.
        PlayerUpgrade restored = MakeUpgrade(maxLevel, {c.band});
        restored.Init(level);
        EXPECT_EQ(played.UpgradeLevel, level);
        EXPECT_EQ(played.UpgradePrice[0].Value, c.played[static_cast<size_t>(level)]);
        EXPECT_EQ(restored.UpgradePrice[0].Value, c.restored[static_cast<size_t>(level)]);
        // At the last level LevelUp would refuse and return false, which would fail the assertion.
        if (level < maxLevel)
        {
            ASSERT_TRUE(played.LevelUp());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandPlayAndRestoreTest,
    ::testing::Values(
        // From level 0 both agree: prices charged at levels 0, 1, 2 are 100, 160, 250.
        BandCase{"FromZero", MakeBand(Currency::Meat, 0, 5, 100, 1.5f, 10), {100, 160, 250, 385}, {100, 160, 250, 385}},
        // A band of levels 3..6 charges 200 at level 3 in a running game, 100 after a restore at 3, and keeps
        // the one-step difference.
        BandCase{"FromThree",
                 MakeBand(Currency::Meat, 3, 6, 100, 2.0f, 0),
                 {100, 100, 100, 200, 400, 800, 1600},
                 {100, 100, 100, 100, 200, 400, 800}},
        // Past its last level a band stops stepping in play; it no longer charges there.
        BandCase{"EndsAtTwo",
                 MakeBand(Currency::Meat, 0, 2, 10, 2.0f, 0),
                 {10, 20, 40, 40, 40, 40},
                 {10, 20, 40, 80, 80, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerUpgradeLevels, ARestoreSetsTheLevelRestartsPricesAndMarksItInitialised)
{
    PlayerUpgrade upgrade = MakeUpgrade(
        5, {MakeBand(Currency::Meat, 0, 5, 100, 1.5f, 10), MakeBand(Currency::Mutagen, 0, 5, 5, 2.0f, 0)});
    // Leaves the prices several steps up, so that the next Init has something to undo. If it
    // stepped on from there, the first band would not come out at 100 x 1.5 + 10 = 160.
    upgrade.Init(2);
    upgrade.LevelUp();
    upgrade.Init(1); // a second restore starts again from the base prices
    EXPECT_TRUE(upgrade.Initialized);
    EXPECT_EQ(upgrade.UpgradeLevel, 1);
    EXPECT_EQ(upgrade.UpgradePrice[0].Value, 160);
    EXPECT_EQ(upgrade.UpgradePrice[1].Value, 10);
    EXPECT_EQ(upgrade.GetValue(), 3);

    // Clear also takes away the initialised mark, unlike Init(0), which would leave an upgrade at
    // level 0 that counts as restored.
    upgrade.Clear();
    EXPECT_FALSE(upgrade.Initialized);
    EXPECT_EQ(upgrade.UpgradeLevel, 0);
    EXPECT_EQ(upgrade.GetValue(), 0);
}

TEST(PlayerUpgradeLevels, TheMaximumStopsPurchasesAndPricesStayAsTheyWere)
{
    // The band runs to level 5 but the upgrade ends at 2, so it is the maximum and not the band
    // that stops the third purchase. The price stays at its second step: 100, 160, 250.
    PlayerUpgrade upgrade = MakeUpgrade(2, {MakeBand(Currency::Meat, 0, 5, 100, 1.5f, 10)});
    upgrade.Init(0);
    EXPECT_FALSE(upgrade.IsMax());
    EXPECT_TRUE(upgrade.LevelUp());
    EXPECT_TRUE(upgrade.LevelUp());
    EXPECT_TRUE(upgrade.IsMax());
    EXPECT_FALSE(upgrade.LevelUp());
    EXPECT_EQ(upgrade.UpgradeLevel, 2);
    EXPECT_EQ(upgrade.UpgradePrice[0].Value, 250);
}

struct StoredLevelCase
{
    int stored;
    int maxLevel;
    int restored;
};

class StoredLevelTest : public ::testing::TestWithParam<StoredLevelCase>
{
};

TEST_P(StoredLevelTest, AStoredLevelIsHeldToTheAuthoredRange)
{
    const StoredLevelCase& c = GetParam();
    // With modifier 1 and additive 1 the price is 10 plus the number of steps taken, so it shows
    // that the restore stepped for the held level and not for the stored one.
    PlayerUpgrade upgrade = MakeUpgrade(c.maxLevel, {MakeBand(Currency::Meat, 0, 1000, 10, 1.0f, 1)});
    upgrade.Init(c.stored);
    EXPECT_EQ(upgrade.UpgradeLevel, c.restored);
    EXPECT_EQ(upgrade.UpgradePrice[0].Value, 10 + c.restored);
}

// Stored values above the maximum come back as the maximum and negative ones as 0. With INT_MAX
// stored, the price of 20 also shows that only 10 steps were taken. A maximum of -1 leaves no
// valid level above 0, so the result is 0.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelTest,
                         ::testing::Values(StoredLevelCase{3, 10, 3}, StoredLevelCase{10, 10, 10},
                                           StoredLevelCase{11, 10, 10}, StoredLevelCase{INT_MAX, 10, 10},
                                           StoredLevelCase{-4, 10, 0}, StoredLevelCase{INT_MIN, 10, 0},
                                           StoredLevelCase{5, -1, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PlayerUpgradeLevels, TheGainIsHeldToTheIntRange)
{
    // The gain is level x increase. Ten times half the int range passes either limit, so a plain
    // int product would overflow; small values such as 10 x -2 = -20 come through unchanged.
    PlayerUpgrade upgrade = MakeUpgrade(10, {}, INT_MAX / 2);
    upgrade.Init(10);
    EXPECT_EQ(upgrade.GetValue(), INT_MAX);
    upgrade.IncreaseValue = INT_MIN / 2;
    EXPECT_EQ(upgrade.GetValue(), INT_MIN);
    upgrade.IncreaseValue = -2;
    EXPECT_EQ(upgrade.GetValue(), -20);
}

TEST(PlayerUpgradeNames, EveryParameterHasItsEnumerationName)
{
    using P = PlayerUpgrade::Parameter;
    EXPECT_EQ(PlayerUpgrade::ParameterName(P::Health), "Health");
    EXPECT_EQ(PlayerUpgrade::ParameterName(P::Cocooning_time), "Cocooning_time");
    EXPECT_EQ(PlayerUpgrade::ParameterName(P::Weaving_time), "Weaving_time");
    EXPECT_EQ(PlayerUpgrade::ParameterName(P::None), "None");
    // A value outside the enumeration is shown as its number, so a name can be formed for whatever
    // is stored.
    EXPECT_EQ(PlayerUpgrade::ParameterName(static_cast<P>(42)), "42");
}

} // namespace
