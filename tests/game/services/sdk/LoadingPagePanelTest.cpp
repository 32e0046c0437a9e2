/*
 * Runs the loading page in a "Boot" scene until "Home" replaces it. Start() reports the event,
 * sets the channel and begins the load; the bar then follows the time factor and the curve while
 * the loaded scene is held back. When the loading clock has run out, the scene is let in and the
 * panel goes with "Boot", reporting the game menu on its way. The panel and bar pointers must not
 * be used after that.
 */
#include "game/services/sdk/LoadingPagePanel.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/GlobalDate.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

namespace
{

using engine::HostArgs;
using engine::HostValue;

class LoadingPagePanelTest : public silk::test::SdkFixture
{
protected:
    LoadingPagePanelTest()
    {
        host->On("getChannel", [](const HostArgs&) { return HostValue("common"); });
        // The position in this list is the build id: "Boot" is 0 and "Home" is 1.
        tw->Scenes().SetBuildList({"Boot", "Home"});
        // The slider sits on the panel's own object, so loadingBar refers to "/Loading" itself.
        tw->Scenes().RegisterSceneText("Boot", R"({"objects": [{"name": "Loading", "components": [
            {"type": "RectTransform"}, {"type": "Slider"},
            {"type": "LoadingPagePanel", "fields": {"loadingBar": "/Loading"}}]}]})");
        tw->Scenes().RegisterSceneText("Home", R"({"objects": [{"name": "Menu"}]})");
        // Loads at once, so the panel can be found here, yet its Start() waits for the first
        // frame. That gives each test time to change fields before loading begins.
        tw->Scenes().LoadSceneNow("Boot");
        panel = tw->FindObjectOfType<LoadingPagePanel>();
    }

    bool Loaded(const char* name) { return tw->Scenes().GetSceneByName(name) != nullptr; }
    int MenuShowings() { return tw->Prefs().GetInt(NativeAdManger::SHOW_GAME_MENU_KEY, 0); }

    // Plays until "Home" is there; returns the scaled seconds it took, or -1.
    double PlayUntilHome()
    {
        const double start = tw->GetTime().FrameTime();
        // The limit keeps a scene that never arrives from hanging the test; the -1 then fails the
        // callers' lower bounds.
        for (int i = 0; i < 2000; ++i)
        {
            if (Loaded("Home")) return tw->GetTime().FrameTime() - start;
            tw.Frame();
        }
        return -1;
    }

    LoadingPagePanel* panel = nullptr;
};

TEST_F(LoadingPagePanelTest, StartReportsSetsTheChannelAndHoldsTheSceneUntilTheBarIsFull)
{
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->loadingBar.Get(), nullptr);
    engine::Slider* bar = panel->loadingBar.Get();
    // At 0.5 per second the bar needs two seconds: about half full after the one second below,
    // with roughly one more to go, hence the bounds 0.9 and 1.2.
    panel->m_LoadingTimeFactor = 0.5f;
    tw.Frame();
    EXPECT_EQ(LastArgs("TJCustomEvent"), (HostArgs{HostValue("app_loading_show")}));
    EXPECT_EQ(GlobalDate::Current().gameChannel, GlobalDate::Channel::Common);
    EXPECT_TRUE(GlobalDate::Current().isCommon);
    EXPECT_TRUE(tw.Log().Contains("渠道：common"));
    ASSERT_NE(panel->Operation(), nullptr);

    tw.AdvanceScaled(1.0);
    EXPECT_FALSE(Loaded("Home"));
    EXPECT_NEAR(bar->Value(), 0.5f, 0.05f);
    // The bar's target may not run ahead of the real load, whose progress is scaled so that
    // READY_PROGRESS counts as full. The small term absorbs float rounding.
    EXPECT_LE(panel->endLoad, panel->Operation()->Progress() / LoadingPagePanel::READY_PROGRESS + 1e-6f);
    EXPECT_EQ(MenuShowings(), 0);

    const double more = PlayUntilHome();
    EXPECT_GE(more, 0.9);
    EXPECT_LT(more, 1.2);
    EXPECT_FALSE(Loaded("Boot")) << "the single load replaced the loading scene";
    EXPECT_EQ(MenuShowings(), 1) << "the panel reported the game menu as it went";
}

TEST_F(LoadingPagePanelTest, TheBarFollowsTheCurveClampedAndACurveEndingLowStillLetsTheSceneIn)
{
    panel->m_LoadingTimeFactor = 2.0f;
    // The curve starts at -0.5, which has to show as 0, and ends at 0.6, so waiting for a full bar
    // would never end. With a factor of 2 the clock runs out after half a second, inside the
    // one-second bound.
    panel->m_LoadingCurve = engine::AnimationCurve::Linear(0, -0.5f, 1, 0.6f);
    tw.Frame();
    EXPECT_FLOAT_EQ(panel->Shown(), 0.0f) << "below zero is shown as empty";
    const double took = PlayUntilHome();
    EXPECT_GE(took, 0.0) << "the loading clock ran out, so the scene came in";
    EXPECT_LT(took, 1.0);
}

TEST_F(LoadingPagePanelTest, AMissingBuildSceneIsLoggedAndNothingLoads)
{
    // The build list holds only ids 0 and 1, so there is no scene to start loading and Operation()
    // stays null.
    panel->sceneIDToLoad = 7;
    engine::Log::SetEnabled(false);
    tw.Frames(30);
    EXPECT_TRUE(engine::Log::Enabled()) << "the panel turns console logging on before it loads";
    EXPECT_EQ(panel->Operation(), nullptr);
    EXPECT_TRUE(tw.Log().Contains("No build scene 7 to load", engine::LogLevel::Error));
    EXPECT_TRUE(Loaded("Boot"));
    EXPECT_FALSE(Loaded("Home"));
}

} // namespace
