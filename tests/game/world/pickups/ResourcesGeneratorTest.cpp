// The ad rewards paid out: each kind on its own provider, the rest ignored.

#include "game/world/pickups/ResourcesGenerator.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/world/pickups/Provider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Ads::RewardAd::RewardAdType;

TEST(ResourcesGeneratorTest, EachRewardGoesToTheProviderOfItsKind)
{
    silk::test::TestWorld tw;
    Ads::RewardAd::RewardAdsWrapper wrapper;
    auto* meat = tw.Add<PickupObjects::Providers::MeatProvider>("Meat");
    auto* potions = tw.Add<PickupObjects::Providers::PotionsProvider>("Potions");
    auto* generator = tw.Add<PickupObjects::ResourcesGenerator>("Generator");
    // The wrapper and the provider table are set before the first frame, so the generator has both
    // when it starts.
    generator->rewardAdsWrapper = &wrapper;
    generator->providers = {{RewardAdType::MeatIcon, meat}, {RewardAdType::HealPotionIcon, potions}};
    tw.Frame();

    wrapper.RaiseGenerateReward(static_cast<int>(RewardAdType::MeatIcon), 25);
    wrapper.RaiseGenerateReward(static_cast<int>(RewardAdType::HealPotionIcon), 1);
    // Has no entry in the table, so it must be dropped without reaching either of the other two;
    // the counts below would show it.
    wrapper.RaiseGenerateReward(static_cast<int>(RewardAdType::MutagenIcon), 3); // no provider
    EXPECT_EQ(meat->ItemsToAdd(), 25);
    EXPECT_EQ(potions->ItemsToAdd(), 1);

    generator->GetGameObject().SetActive(false);
    tw->Destroy(&generator->GetGameObject());
    // The frame lets the destruction take effect while the wrapper lives on and can still raise
    // rewards. At 1/60 s it is shorter than the 0.02 s between pieces, so the meat queue still
    // holds its 25 and a stray reward would show as 30.
    tw.Frame();
    wrapper.RaiseGenerateReward(static_cast<int>(RewardAdType::MeatIcon), 5);
    EXPECT_EQ(meat->ItemsToAdd(), 25) << "a destroyed generator pays nothing";
}

} // namespace
