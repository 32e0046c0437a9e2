/*
 * Destroys the object carrying a DestroyScript and reads the stored game-menu count to see whether
 * the destroy was reported. With a NativeAdManger present the count rises by one; without one it
 * stays at 0 and no manager is created.
 */
#include "game/services/sdk/DestroyScript.h"

#include "engine/prefs/PrefsStore.h"
#include "game/services/ads/NativeAdManger.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace
{

class DestroyScriptTest : public silk::test::AdsFixture
{
protected:
    int MenuShowings() { return tw->Prefs().GetInt(NativeAdManger::SHOW_GAME_MENU_KEY, 0); }
};

TEST_F(DestroyScriptTest, DestroyingTheReporterShowsTheGameMenuOnce)
{
    NativeAdManger* ads = tw.Add<NativeAdManger>("AdManager");
    DestroyScript* reporter = tw.Add<DestroyScript>("Reporter");
    // The reporter lives through this frame, so a report made at its start would already show as
    // 1.
    Frame();
    EXPECT_EQ(MenuShowings(), 0) << "only the destroy reports";
    tw->Destroy(&reporter->GetGameObject());
    Frame();
    EXPECT_EQ(MenuShowings(), 1);
    EXPECT_GT(ads->showGameMenuTime, 0.0) << "the pacing starts";
    EXPECT_LE(ads->showGameMenuTime, tw->GetTime().UnscaledTime());
    // One more frame after the destroy shows that the report is not repeated.
    Frame();
    EXPECT_EQ(MenuShowings(), 1);
}

TEST_F(DestroyScriptTest, WithoutAnAdManagerNoneIsMadeForTheReport)
{
    DestroyScript* reporter = tw.Add<DestroyScript>("Reporter");
    tw->Destroy(&reporter->GetGameObject());
    Frame();
    EXPECT_FALSE(NativeAdManger::IsInstantiated());
    EXPECT_EQ(tw->FindObjectOfType<NativeAdManger>(), nullptr);
    EXPECT_EQ(MenuShowings(), 0);
}

} // namespace
