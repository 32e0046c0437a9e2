// The upgrades asset: what the dialogs are shown and charged, the hint, the bought level's event and
// milestone, and the restore from and copy into the save document's records.

#include "game/player/data/upgrades/PlayerUpgrades.h"

#include "game/services/analytics/AnalyticsWrapper.h"
#include "tests/game/player/data/upgrades/UpgradeBuilders.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using Currency::Currency;
using CurrencyPrice = ::Currency::CurrencyPrice;
using Player::Data::Upgrades::PlayerUpgrade;
using Player::Data::Upgrades::PlayerUpgrades;
using P = PlayerUpgrade::Parameter;
using Band = PlayerUpgrade::Price;
using Record = Saves::PlayerData::ParameterUpgrade;
using silk::test::MakeBand;

// The icon is built from the parameter's name, so a test can tell from the icon which upgrade a
// context was made from. A hidden upgrade (shown = false) can still be looked up and bought; it is
// only kept out of the dialog list and the hint.
PlayerUpgrade MakeUpgrade(P type, int availableFrom, int maxLevel, int increase, std::vector<Band> bands,
                          bool shown = true)
{
    PlayerUpgrade upgrade;
    upgrade.Type = type;
    upgrade.AvailableFromLevel = availableFrom;
    upgrade.MaxLevel = maxLevel;
    upgrade.IncreaseValue = increase;
    upgrade.ShowInUpgradeDialog = shown;
    upgrade.Icon = "icon_" + PlayerUpgrade::ParameterName(type);
    upgrade.UpgradePrice = std::move(bands);
    return upgrade;
}

// Five upgrades cover the cases the tests need: two currencies, a hidden upgrade, one without
// bands and a parameter that occurs twice. Tests refer to them by position, with index 4 as the
// second damage entry, so their order has to stay as it is.
class PlayerUpgradesTest : public ::testing::Test
{
protected:
    PlayerUpgradesTest()
    {
        analytics.debug = true;
        // The wrapper is a member declared before the upgrades, so it is destroyed after them and
        // this pointer stays valid for their whole life.
        upgrades.analyticsWrapper = &analytics;
        upgrades.upgrades = {
            // Meat for levels 0-4, then mutagen as well from level 3.
            MakeUpgrade(P::Health, 1, 6, 20,
                        {MakeBand(Currency::Meat, 0, 6, 100), MakeBand(Currency::Mutagen, 3, 6, 10)}),
            MakeUpgrade(P::Damage, 2, 5, 3, {MakeBand(Currency::Meat, 0, 5, 50)}),
            MakeUpgrade(P::ArmySize, 1, 10, 1, {MakeBand(Currency::Meat, 0, 10, 30)}, false),
            MakeUpgrade(P::Speed, 4, 3, 5, {}),
            // A second damage entry: searches take the first.
            MakeUpgrade(P::Damage, 1, 9, 100, {MakeBand(Currency::Meat, 0, 9, 1)}),
        };
        // A restore without records starts every upgrade at level 0 with its base prices.
        upgrades.Init({});
    }

    // Reads the milestones back from the log. Searching backwards from position 0 can only match
    // at the start of the line, which makes it a prefix test, and 19 is the length of that prefix
    // with its trailing space.
    std::vector<std::string> AnalyticsLines()
    {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : tw.Log().Lines())
            if (line.text.rfind("[AnalyticsWrapper] ", 0) == 0) lines.push_back(line.text.substr(19));
        return lines;
    }

    silk::test::TestWorld tw;
    Analytics::AnalyticsWrapper analytics;
    PlayerUpgrades upgrades;
};

// Reduces contexts to their parameters, so that which upgrades are offered, and in what order, can
// be compared in one step.
std::vector<P> Types(const std::vector<PlayerUpgrades::UpgradeContext>& contexts)
{
    std::vector<P> types;
    for (const auto& context : contexts)
        types.push_back(context.ParameterType);
    return types;
}

// ---- Contexts ------------------------------------------------------------------------------------------

struct ChargeCase
{
    int level;
    std::vector<CurrencyPrice> prices;
    bool isMax;
};

// Needs both the fixture's upgrades and a parameter, hence the second base WithParamInterface
// beside the fixture.
class PlayerUpgradesChargeTest : public PlayerUpgradesTest, public ::testing::WithParamInterface<ChargeCase>
{
};

TEST_P(PlayerUpgradesChargeTest, TheNextLevelIsChargedByTheBandsThatCoverIt)
{
    const ChargeCase& c = GetParam();
    // The first field of a record is the parameter's number; 0 is Health.
    upgrades.Init({Record{0, c.level}});
    const auto context = upgrades.GetUpgrade(P::Health);
    ASSERT_TRUE(context.has_value());
    EXPECT_EQ(context->ParameterType, P::Health);
    EXPECT_EQ(context->IconSprite, "icon_Health");
    EXPECT_EQ(context->IncreaseValue, 20);
    EXPECT_EQ(context->Prices, c.prices);
    EXPECT_EQ(context->IsMax, c.isMax);
}

// The meat price doubles with each level from 100, so level 3 costs 800. The mutagen band joins at
// level 3 with 10; at level 5 the paid levels 3 and 4 have doubled it twice, to 40. At the maximum
// there is nothing left to charge, so the price list is empty.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayerUpgradesChargeTest,
    ::testing::Values(
        ChargeCase{0, {CurrencyPrice{100, Currency::Meat}}, false},
        ChargeCase{2, {CurrencyPrice{400, Currency::Meat}}, false},
        // The mutagen band starts at its base price.
        ChargeCase{3, {CurrencyPrice{800, Currency::Meat}, CurrencyPrice{10, Currency::Mutagen}}, false},
        ChargeCase{5, {CurrencyPrice{3200, Currency::Meat}, CurrencyPrice{40, Currency::Mutagen}}, false},
        ChargeCase{6, {}, true}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(PlayerUpgradesTest, AContextIsACopyThatOutlivesChangesToTheAsset)
{
    auto context = upgrades.GetUpgrade(P::Damage);
    ASSERT_TRUE(context.has_value());
    EXPECT_EQ(context->IncreaseValue, 3) << "the first damage entry";
    // Destroys the upgrades the context was made from. A context that held references instead of
    // its own icon text and prices would now dangle.
    upgrades.upgrades.clear();
    EXPECT_EQ(context->IconSprite, "icon_Damage");
    EXPECT_EQ(context->Prices, (std::vector<CurrencyPrice>{{50, Currency::Meat}}));
    EXPECT_FALSE(upgrades.GetUpgrade(P::Damage).has_value());
}

TEST_F(PlayerUpgradesTest, NoUpgradeOfAParameterGivesNoContextAndNoValue)
{
    // An unlisted parameter gives an empty optional, which a caller has to check before reading
    // it, whereas GetUpgradeValue gives a plain 0 that can be added without a check.
    EXPECT_FALSE(upgrades.GetUpgrade(P::Weaving_time).has_value());
    EXPECT_FALSE(upgrades.GetUpgrade(P::None).has_value());
    EXPECT_EQ(upgrades.GetUpgradeValue(P::Weaving_time), 0);
}

struct OfferCase
{
    int playerLevel;
    std::vector<P> offered;
};

class PlayerUpgradesOfferTest : public PlayerUpgradesTest, public ::testing::WithParamInterface<OfferCase>
{
};

TEST_P(PlayerUpgradesOfferTest, TheDialogListsShownUpgradesFromTheirLevelInAuthoringOrder)
{
    EXPECT_EQ(Types(upgrades.GetAvailableUpgrades(GetParam().playerLevel)), GetParam().offered);
}

// ArmySize is available from level 1 but hidden, so it is missing in every case. At player level 1
// the damage entry offered is the second one, since the first starts at 2. From level 2 both are
// offered, because the list does not merge entries of the same parameter.
INSTANTIATE_TEST_SUITE_P(PlayerLevels, PlayerUpgradesOfferTest,
                         ::testing::Values(OfferCase{0, {}}, OfferCase{1, {P::Health, P::Damage}},
                                           OfferCase{2, {P::Health, P::Damage, P::Damage}},
                                           OfferCase{4, {P::Health, P::Damage, P::Speed, P::Damage}}),
                         [](const auto& info)
                         { return "PlayerLevel" + std::to_string(info.param.playerLevel); });

TEST_F(PlayerUpgradesTest, TheDialogListCarriesEveryBandsPrice)
{
    upgrades.Init({Record{0, 1}});
    const auto offered = upgrades.GetAvailableUpgrades(1);
    ASSERT_FALSE(offered.empty());
    // At level 1 the mutagen band does not cover the next level yet, but the dialog list names its
    // price of 10 all the same. GetUpgrade differs: it lists only the bands that charge for the
    // next level. Meat has doubled once, to 200.
    EXPECT_EQ(offered[0].Prices,
              (std::vector<CurrencyPrice>{{200, Currency::Meat}, {10, Currency::Mutagen}}));
    EXPECT_FALSE(offered[0].IsMax);
}

// ---- The hint ------------------------------------------------------------------------------------------

struct HintCase
{
    const char* name;
    int healthLevel;
    int playerLevel;
    int meat;
    int mutagen;
    bool any;
};

// Builds its own two upgrades instead of using the fixture, since the fixture's band-free Speed
// would be affordable with no money from player level 4 and hide the result for Health.
class PlayerUpgradesHintTest : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(PlayerUpgradesHintTest, AnUpgradeIsHintedWhenEveryBandsPriceIsCovered)
{
    const HintCase& c = GetParam();
    PlayerUpgrades upgrades;
    upgrades.upgrades = {
        MakeUpgrade(P::Health, 2, 6, 20,
                    {MakeBand(Currency::Meat, 0, 6, 100), MakeBand(Currency::Mutagen, 3, 6, 200)}),
        // Never hinted: not shown in the upgrades dialog, and free.
        MakeUpgrade(P::ArmySize, 1, 10, 1, {}, false),
    };
    upgrades.Init({Record{0, c.healthLevel}});
    EXPECT_EQ(upgrades.IsAnyAvailableUpgrade(c.playerLevel, c.meat, c.mutagen), c.any);
}

// At level 0 the prices to cover are 100 meat and 200 mutagen, and having exactly that much is
// enough. At level 3 they are 800 and 200, so 1000 meat with 150 mutagen fails on the mutagen
// alone. At the maximum no amount of money brings the hint.
INSTANTIATE_TEST_SUITE_P(
    Money, PlayerUpgradesHintTest,
    ::testing::Values(HintCase{"EveryBandCovered", 0, 2, 100, 200, true},
                      HintCase{"MeatShort", 0, 2, 99, 200, false},
                      HintCase{"BelowItsLevel", 0, 1, 1000, 1000, false},
                      // The mutagen band charges only from level 3, yet it must be covered too.
                      HintCase{"LaterBandCounts", 0, 2, 150, 150, false},
                      HintCase{"BothBandsShort", 3, 2, 1000, 150, false},
                      HintCase{"BothBandsCovered", 3, 2, 800, 200, true},
                      HintCase{"AtTheMaximum", 6, 9, 1'000'000, 1'000'000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerUpgradesHint, AnUpgradeWithoutBandsIsFreeBelowItsMaximum)
{
    PlayerUpgrades upgrades;
    upgrades.upgrades = {MakeUpgrade(P::Speed, 1, 2, 5, {})};
    // The player level 1 asked for below is exactly where Speed becomes available. With no price
    // to cover, only its maximum of 2 can end the hint.
    upgrades.Init({});
    EXPECT_TRUE(upgrades.IsAnyAvailableUpgrade(1, 0, 0));
    upgrades.UpgradeLevelUp(P::Speed);
    upgrades.UpgradeLevelUp(P::Speed);
    EXPECT_FALSE(upgrades.IsAnyAvailableUpgrade(1, 0, 0));
}

// ---- Buying a level ------------------------------------------------------------------------------------

TEST_F(PlayerUpgradesTest, ABoughtLevelIsAnnouncedWithItsGainThenRecorded)
{
    // Notes every announcement together with the level a listener finds in the asset at that
    // moment, to pin down the order: level raised first, then the event, then the milestone.
    std::vector<std::pair<P, int>> raised;
    std::vector<int> levelSeenByListener;
    engine::Connection c = upgrades.OnUpgradeLevelUp.Add(
        [&](P p, int32_t increase)
        {
            raised.emplace_back(p, increase);
            levelSeenByListener.push_back(upgrades.Find(p)->UpgradeLevel);
            // The current announcement has just been added to raised, so at the n-th one at most n
            // - 1 milestones may be in the log.
            EXPECT_TRUE(AnalyticsLines().size() < raised.size()) << "recorded before the listeners ran";
        });

    EXPECT_TRUE(upgrades.UpgradeLevelUp(P::Health));
    EXPECT_TRUE(upgrades.UpgradeLevelUp(P::Damage));
    EXPECT_TRUE(upgrades.UpgradeLevelUp(P::Health));
    // The event carries the increase of one level, not the total: Health reports 20 both times,
    // although its value afterwards is 40.
    EXPECT_EQ(raised, (std::vector<std::pair<P, int>>{{P::Health, 20}, {P::Damage, 3}, {P::Health, 20}}));
    EXPECT_EQ(levelSeenByListener, (std::vector<int>{1, 1, 2}));
    // The milestones name the level reached, so the second purchase of Health reads 2.
    EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{"ItemUpgraded Health with 1 level",
                                                          "ItemUpgraded Damage with 1 level",
                                                          "ItemUpgraded Health with 2 level"}));
    EXPECT_EQ(upgrades.GetUpgradeValue(P::Health), 40);
    EXPECT_EQ(upgrades.GetUpgradeValue(P::Damage), 3) << "the first damage entry was bought";
    // The purchase went to the first damage entry, and the one at index 4 is left as it was.
    EXPECT_EQ(upgrades.upgrades[4].UpgradeLevel, 0);
    EXPECT_EQ(upgrades.GetUpgrade(P::Health)->Prices, (std::vector<CurrencyPrice>{{400, Currency::Meat}}));
}

TEST_F(PlayerUpgradesTest, ARequestAtTheMaximumBuysNothingButIsStillAnnouncedAndRecorded)
{
    std::vector<std::pair<P, int>> raised;
    engine::Connection c = upgrades.OnUpgradeLevelUp.Add([&](P p, int32_t increase) { raised.emplace_back(p, increase); });
    // Record type 1 is Damage, and 5 is the maximum of its first entry. The listener is already
    // attached, and the single announcement expected below shows that a restore raises no event.
    upgrades.Init({Record{1, 5}});
    const auto before = upgrades.GetUpgrade(P::Damage);

    // The return value is the only sign that nothing was bought: the event still carries 3 and the
    // milestone repeats level 5. A caller that charges for the level has to go by this result.
    EXPECT_FALSE(upgrades.UpgradeLevelUp(P::Damage)) << "at the maximum nothing is bought";
    EXPECT_EQ(raised, (std::vector<std::pair<P, int>>{{P::Damage, 3}}));
    EXPECT_EQ(AnalyticsLines(), (std::vector<std::string>{"ItemUpgraded Damage with 5 level"}));
    EXPECT_EQ(upgrades.Find(P::Damage)->UpgradeLevel, 5);
    EXPECT_EQ(upgrades.GetUpgrade(P::Damage)->Prices, before->Prices);
    EXPECT_TRUE(upgrades.GetUpgrade(P::Damage)->IsMax);
    // Five levels of 3, the same as before the refused request.
    EXPECT_EQ(upgrades.GetUpgradeValue(P::Damage), 15);
}

TEST_F(PlayerUpgradesTest, NothingHappensForAParameterWithoutAnUpgrade)
{
    int raised = 0;
    engine::Connection c = upgrades.OnUpgradeLevelUp.Add([&](P, int32_t) { ++raised; });
    // Without an upgrade there is no increase to announce and no level to record, so unlike a
    // request at the maximum this one passes in silence.
    EXPECT_FALSE(upgrades.UpgradeLevelUp(P::Weaving_time));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(PlayerUpgradesTest, WithoutARecorderALevelIsStillBoughtAndAnnounced)
{
    // The recorder is optional. The purchase must not depend on it, nor follow the null pointer
    // once the listeners have run.
    upgrades.analyticsWrapper = nullptr;
    int raised = 0;
    engine::Connection c = upgrades.OnUpgradeLevelUp.Add([&](P, int32_t) { ++raised; });
    EXPECT_TRUE(upgrades.UpgradeLevelUp(P::ArmySize));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(upgrades.GetUpgradeValue(P::ArmySize), 1);
}

// ---- Restore and save records --------------------------------------------------------------------------

TEST_F(PlayerUpgradesTest, RecordsRestoreTheirUpgradesAndTheRestStartAtLevelZero)
{
    // Raises every level once, so that the zeros found after Clear are its doing and not left from
    // the fixture.
    for (PlayerUpgrade& upgrade : upgrades.upgrades)
        upgrade.LevelUp();
    upgrades.Clear();
    for (const PlayerUpgrade& upgrade : upgrades.upgrades)
    {
        EXPECT_FALSE(upgrade.Initialized);
        EXPECT_EQ(upgrade.UpgradeLevel, 0);
    }

    // Types 1 and 5, one unknown type, and a later record of type 0 that wins over the earlier one.
    upgrades.Init({Record{0, 1}, Record{1, 4}, Record{42, 3}, Record{5, 2}, Record{0, 3}});
    // Collected in authoring order to compare all five at once. The record of type 42 matches no
    // upgrade and is skipped without disturbing those after it.
    std::vector<int> levels;
    for (const PlayerUpgrade& upgrade : upgrades.upgrades)
    {
        EXPECT_TRUE(upgrade.Initialized);
        levels.push_back(upgrade.UpgradeLevel);
    }
    // Health takes 3 from its later record, the first damage entry 4 and ArmySize 2. Speed has no
    // record, and the second damage entry gets none either, since a record goes to the first
    // upgrade of its type.
    EXPECT_EQ(levels, (std::vector<int>{3, 4, 2, 0, 0}));
    // Three doublings from 100, not four: the earlier record of level 1 leaves no extra step
    // behind when the later one restores level 3.
    EXPECT_EQ(upgrades.GetUpgrade(P::Health)->Prices,
              (std::vector<CurrencyPrice>{{800, Currency::Meat}, {10, Currency::Mutagen}}));
    EXPECT_EQ(upgrades.GetUpgrade(P::Speed)->Prices, (std::vector<CurrencyPrice>{}));
    EXPECT_EQ(upgrades.upgrades[4].UpgradePrice[0].Value, 1)
        << "the second damage entry keeps its base price";
}

TEST_F(PlayerUpgradesTest, TheSaveRecordsAreOnePerUpgradeInAuthoringOrder)
{
    upgrades.Init({Record{0, 2}, Record{5, 7}});
    upgrades.UpgradeLevelUp(P::Damage);
    const std::vector<Record> records = upgrades.CastParameterUpgrades();
    ASSERT_EQ(records.size(), 5u);
    // The pairs are type and level. Type 5 stands before type 2 because the records follow the
    // asset's order, not the numbers, and both damage entries write a record of type 1.
    const std::vector<std::pair<int, int>> expected{{0, 2}, {1, 1}, {5, 7}, {2, 0}, {1, 0}};
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].parameterType, expected[i].first) << i;
        EXPECT_EQ(records[i].parameterLevel, expected[i].second) << i;
    }

    // What is written comes back as it was (with one entry per type, as the game authors them).
    upgrades.upgrades.pop_back();
    PlayerUpgrades restored;
    restored.upgrades = upgrades.upgrades;
    // The copy above brought the bought levels along. Clearing them makes sure that only the
    // records can bring them back.
    restored.Clear();
    restored.Init(upgrades.CastParameterUpgrades());
    for (size_t i = 0; i < upgrades.upgrades.size(); ++i)
        EXPECT_EQ(restored.upgrades[i].UpgradeLevel, upgrades.upgrades[i].UpgradeLevel) << i;
    // Prices are not part of the records, so they have to be worked out again from the level; for
    // Health both sides are at level 2 and a price of 400.
    EXPECT_EQ(restored.GetUpgrade(P::Health)->Prices, upgrades.GetUpgrade(P::Health)->Prices);
}

} // namespace
