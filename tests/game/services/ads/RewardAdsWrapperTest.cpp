// The rewarded-ad settings: the reward tables, the game's own asset, the hole's ad settings record and its
// loader, and the ticket path.

#include "game/services/ads/RewardAdsWrapper.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/SingleInstances.h"
#include "game/nest/hole/NTestingController.h"
#include "game/services/sdk/AdImpressionSdk.h"
#include "tests/game/services/ads/FakeTickets.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Ads::RewardAd::HoleAdData;
using Ads::RewardAd::RewardAdData;
using Ads::RewardAd::RewardAdsWrapper;
using Ads::RewardAd::RewardAdType;

TEST(RewardAdDataTest, TheRewardIsTheEntryForExactlyTheLevelElseTheDefault)
{
    RewardAdData data;
    data.defaultReward = 7;
    // A single entry at level 5 makes its neighbours telling: 4 and 6 both give the default 7, so
    // no nearest or lower entry is used.
    data.rewards = {{5, 50}};
    struct Case
    {
        int level;
        int reward;
    };
    for (const Case& c : {Case{4, 7}, Case{5, 50}, Case{6, 7}, Case{0, 7}, Case{-1, 7}})
        EXPECT_EQ(data.GetReward(c.level), c.reward) << c.level;
    data.rewards.push_back({5, 99});
    EXPECT_EQ(data.GetReward(5), 50) << "the first entry of a level serves";
}

TEST(RewardAdsWrapperTest, TheGamesSettingsOfferTheTablesByLevel)
{
    // Loads the game's real content, so changing a value in the settings asset means changing the
    // expectations here as well.
    silk::test::TestWorld tw(silk::test::TestWorldOptions{SILK_CONTENT_DIR});
    const RewardAdsWrapper* wrapper = RewardAdsWrapper::Instance(tw.World());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->rewardAdKey, "analytics-rewardAd");
    EXPECT_EQ(wrapper->UpgradesCountPerAd, 3);
    EXPECT_EQ(wrapper->LooseDelay, 2);
    EXPECT_EQ(wrapper->MutagenAdShop, 3);
    EXPECT_EQ(wrapper->AdsInterval, 60);
    EXPECT_EQ(wrapper->AdClickDuration, 10);
    EXPECT_EQ(wrapper->AdWaiterDelay, 30);
    EXPECT_EQ(wrapper->CageInterval, 360);
    EXPECT_EQ(wrapper->CageDuration, 300);
    EXPECT_EQ(wrapper->CageWaiterDelay, 30);
    EXPECT_EQ(wrapper->SaveHoleAdDataKey, "holeAdData-saves");
    // The asset's default record must match a default-constructed one, whose six values the
    // HoleAdData test below spells out.
    EXPECT_TRUE(wrapper->DefaultHoleAdData.Equals(HoleAdData{}));
    EXPECT_EQ(wrapper->RvVideoIconSprite, "ui/rv_video");
    EXPECT_EQ(wrapper->RVTicketsHopletsIconSprite, "ui/rv_ticket");

    struct Row
    {
        RewardAdType type;
        // Counted from zero, so level n is at index n - 1.
        std::vector<int> byLevel; // levels 1 to 11
        int beyond;               // level 12
    };
    for (const Row& row :
         {Row{RewardAdType::MeatIcon, {20, 25, 30, 40, 50, 60, 75, 90, 110, 130, 150}, 30},
          Row{RewardAdType::MutagenIcon, {2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7}, 3},
          Row{RewardAdType::ExperienceIcon, {50, 50, 25, 40, 55, 60, 75, 90, 100, 110, 120}, 50},
          Row{RewardAdType::HealPotionIcon, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1}})
    {
        const RewardAdData* data = wrapper->GetAdData(row.type);
        ASSERT_NE(data, nullptr) << Ads::RewardAd::RewardAdTypeName(row.type);
        EXPECT_FALSE(data->IconSprite.empty());
        for (int level = 1; level <= 11; ++level)
            EXPECT_EQ(data->GetReward(level), row.byLevel[static_cast<size_t>(level - 1)])
                << Ads::RewardAd::RewardAdTypeName(row.type) << " at level " << level;
        // Level 12 has no entry, so the reward drops back to the default instead of keeping the
        // last one: meat goes from 150 at level 11 to 30.
        EXPECT_EQ(data->GetReward(12), row.beyond);
    }
    EXPECT_FLOAT_EQ(wrapper->GetAdData(RewardAdType::HealPotionIcon)->ShowChance, 30.0f);
    EXPECT_EQ(wrapper->GetAdData(RewardAdType::Cage), nullptr) << "kinds the icon never offers have no table";
}

TEST(HoleAdDataTest, ComparesAllSixValuesAndWritesThem)
{
    // Spells out the defaults in field order; the next check ties them to HoleAdData{}.
    const HoleAdData a{true, 180, 180, 30, 2, 180};
    EXPECT_TRUE(a.Equals(HoleAdData{}));
    EXPECT_FALSE(a.Equals(static_cast<const HoleAdData*>(nullptr))) << "an absent record";
    HoleAdData b = a;
    b.MeatBonusDuration = 181;
    EXPECT_FALSE(a.Equals(b));
    b = a;
    b.Enabled = false;
    // Covers the pointer overload with a real record; the null case above shows that it compares
    // as unequal.
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_EQ(a.ToString(), "Ads.RewardAd.HoleAdDataEnabled: True, HoleInterval: 180, HoleDuration: 180, "
                            "HoleWaiterDelay: 30, MeatBonus: 2, MeatBonusDuration: 180");
}

TEST(RewardAdsWrapperTest, ARewardOfAnUnknownKindIsIgnored)
{
    silk::test::TestWorld tw;
    RewardAdsWrapper wrapper;
    std::vector<std::pair<RewardAdType, int>> paid;
    wrapper.OnGenerateReward.Add([&](RewardAdType type, int32_t count) { paid.emplace_back(type, count); });
    // 1 is the number of MutagenIcon and the one call that reaches the listener. 12 and -1 match
    // no kind, so they are logged or dropped before anything is raised, and paid keeps a single
    // entry.
    wrapper.RaiseGenerateReward(1, 3);
    wrapper.RaiseGenerateReward(12, 3);
    wrapper.RaiseGenerateReward(-1, 3);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first, RewardAdType::MutagenIcon);
    EXPECT_TRUE(tw.Log().Contains("RewardAdsWrapper: a reward of unknown kind 12 is ignored"));
}

TEST(RewardAdsWrapperTest, TheTicketPathSpendsATicketOrCountsAStartedAd)
{
    silk::test::TestWorld tw;
    // Provides the ticket count that the wrapper looks up in the world; it starts at 0.
    auto* tickets = tw.Add<silk::test::FakeTickets>("Tickets");
    RewardAdsWrapper wrapper;
    wrapper.placementNames = {{"MeatIcon", "box_mfzs"}};
    int rewarded = 0;
    wrapper.OnRewarded.Add([&] { ++rewarded; });

    // There are no tickets yet and this kind has no placement name. ViewCount is still 0 further
    // down, so this call counts no started ad.
    wrapper.ShowRewardedVideoAd(RewardAdType::MutagenIcon);
    EXPECT_TRUE(tw.Log().Contains("ShowRewardedVideoAd: Provide rewards Ads type"));

    tickets->count = 2;
    wrapper.ShowRewardedVideoAd(RewardAdType::MeatIcon);
    // The ticket is spent before the log line is written, so 2 becomes 1 and the line reports 1.
    // The reward comes within the call, with no ad in between.
    EXPECT_EQ(tickets->count, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(tw.Log().Contains("Skipping RV with HopLets, current amount 1"));
    ASSERT_FALSE(Oru::AdImpressionSdk::Of(tw.World()).Events().empty());
    // Skipping the ad still records an impression, under the placement name mapped from the kind's
    // name.
    EXPECT_EQ(Oru::AdImpressionSdk::Of(tw.World()).Events().back().placement, "box_mfzs");

    tickets->count = 0;
    EXPECT_EQ(wrapper.ViewCount(), 0);
    // Without a ticket the call counts a started ad instead, and the wrapper reports itself
    // unavailable from then on.
    wrapper.ShowRewardedVideoAd(RewardAdType::MeatIcon);
    EXPECT_EQ(wrapper.ViewCount(), 1);
    EXPECT_FALSE(wrapper.IsRewardedVideoAdAvailable());
    wrapper.ShowRewardedVideoAd(RewardAdType::MeatIcon);
    EXPECT_EQ(wrapper.ViewCount(), 1) << "no second count while one is under way";
    // Init ends the ad under way, which makes the wrapper available again.
    wrapper.Init();
    EXPECT_TRUE(wrapper.IsRewardedVideoAdAvailable());
    int succeeded = 0;
    // The success action runs inside the call, and an empty failure action is accepted.
    wrapper.OpenAD(
        "box_mfzs", [&] { ++succeeded; }, nullptr);
    EXPECT_EQ(succeeded, 1);
}

TEST(HoleAdSettingsLoaderTest, TheStoredRecordOrTheSettingsDefaultBecomesTheSettingsInForce)
{
    // The first pass finds no stored record and must use the wrapper's default; the second finds
    // one and must prefer it.
    for (bool stored : {false, true})
    {
        SCOPED_TRACE(stored);
        silk::test::TestWorld tw;
        RewardAdsWrapper wrapper;
        wrapper.SaveHoleAdDataKey = "hole-test";
        // Differs from HoleAdData{} in most fields, so a loader that ignored the settings would be
        // noticed.
        wrapper.DefaultHoleAdData = HoleAdData{true, 90, 60, 15, 3, 45};
        if (stored)
            tw->Prefs().SetString("hole-test", R"({"Enabled": false, "HoleInterval": 1, "HoleDuration": 2,
                "HoleWaiterDelay": 3, "MeatBonus": 4, "MeatBonusDuration": 5})");
        auto* loader = tw.Add<NTesting::NTestingController>("NTesting");
        // Has to be set before the first frame, in which the loader reads the record and puts it
        // in force.
        loader->rewardAdsWrapper = &wrapper;
        tw.Frame();
        const HoleAdData expected = stored ? HoleAdData{false, 1, 2, 3, 4, 5} : wrapper.DefaultHoleAdData;
        EXPECT_TRUE(wrapper.HoleAdData().Equals(expected)) << wrapper.HoleAdData().ToString();
        EXPECT_TRUE(loader->HoleAdData().Equals(expected));
        // Holds in the first pass too, where the test stored nothing: the loader writes the
        // default under the key itself.
        EXPECT_TRUE(tw->Prefs().HasKey("hole-test"));
        EXPECT_FALSE(loader->Initialized());
        // The settings are in force after one frame, but the loader reports itself initialized
        // later: not yet after that frame, and by 3.1 s of scaled time.
        tw.AdvanceScaled(3.1);
        EXPECT_TRUE(loader->Initialized());
        EXPECT_EQ(engine::SingleInstances::Of(tw.World()).Get<IHoleAdSettingsSource>(), loader);
    }
}

} // namespace
