/*
 * Follows the loading road through the game's real content: the timed wait, the activation of
 * Main, the later unload of Loading, the host calls made on the way and the restart through
 * Reload. Moments are taken from the world's frame clock and compared with a margin of a few
 * frames, since the test looks at the scenes only between frames. The reload test runs on the same
 * fixture with a time scale as its parameter, so a restart from a paused game passes the same
 * checks as one from play.
 */
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "game/services/sdk/GlobalDate.h"
#include "tests/game/flow/GlobalManagerFixture.h"

namespace
{

using silk::test::StartupFixture;

class LoadingScreenTest : public StartupFixture
{
protected:
    // Searched anew on each call, because a reload brings another screen; callers test for null
    // while there is none.
    Loading::LoadingScreen* Screen() { return tw->FindObjectOfType<Loading::LoadingScreen>(); }

    // Plays until "Main" is loaded; returns the scaled seconds the loading screen had counted by then.
    float PlayUntilMainLoads()
    {
        float elapsed = -1;
        EXPECT_TRUE(FramesUntil(
            [&]
            {
                // The count is read before the scene check, so the value returned belongs to the
                // very pass in which Main is first seen.
                if (Loading::LoadingScreen* screen = Screen()) elapsed = screen->Elapsed();
                return SceneLoaded("Main");
            }));
        return elapsed;
    }
};

TEST_F(LoadingScreenTest, MainActivatesAfterThreeSecondsOfPlayAndLoadingUnloadsOneSecondLater)
{
    Boot();
    // The game scene's file is read long before the three seconds are up; it waits for them all the same.
    ASSERT_TRUE(FramesUntil([&] { return Screen() && Screen()->Elapsed() > 0; }));
    // Taken once the screen has begun to count, which keeps the frames before that out of the
    // measured three seconds.
    const double loadStart = tw->GetTime().FrameTime();
    Seconds(1.0);
    EXPECT_FALSE(SceneLoaded("Main"));
    // Progress is the counted time over three seconds, so about a third after the one second
    // played.
    EXPECT_NEAR(Screen()->Progress(), Screen()->Elapsed() / 3.0f, 1e-6);
    EXPECT_LT(Screen()->Progress(), 1.0f);

    const float counted = PlayUntilMainLoads();
    const double activatedAt = tw->GetTime().FrameTime();
    EXPECT_GE(counted, Loading::LoadingScreen::LOADING_TIME);
    EXPECT_GE(activatedAt - loadStart, 3.0 - 1e-6);
    // Four frames are about 0.067 s: the activation may come that much late but not early.
    EXPECT_LT(activatedAt - loadStart, 3.0 + 4 * silk::test::TestWorld::FRAME);
    EXPECT_FLOAT_EQ(Screen()->Progress(), 1.0f);
    ASSERT_NE(Screen()->loadingProgressBar.Get(), nullptr);
    EXPECT_FLOAT_EQ(Screen()->loadingProgressBar->Value(), 1.0f);

    GlobalManager* global = GlobalManager::Instance();
    ASSERT_NE(global, nullptr);
    EXPECT_FALSE(global->IsGameLoaded());
    ASSERT_TRUE(FramesUntil([&] { return !SceneLoaded("Loading"); }));
    const double unloadedAt = tw->GetTime().FrameTime();
    EXPECT_NEAR(unloadedAt - activatedAt, 1.0, 3 * silk::test::TestWorld::FRAME);
    EXPECT_TRUE(global->IsGameLoaded());
    EXPECT_EQ(GlobalManager::Instance(), global) << "the global manager is kept across the unload";
}

TEST_F(LoadingScreenTest, ReportsTheLoadingStatisticTwiceAndTheHomeStatisticOnce)
{
    BootToGame();
    EXPECT_EQ(HostCalls("TJCustomEvent", "app_loading_show"), 2);
    EXPECT_EQ(HostCalls("TJCustomEvent", "app_home_show"), 1);
    EXPECT_EQ(engine::HostService::Of(tw.World()).CallCount("initGameConfig"), 1);
    EXPECT_EQ(HostCalls("openAd", "banner"), 1);
}

TEST_F(LoadingScreenTest, SetsTheSalesChannelFromTheHost)
{
    Oru::DesktopHostConfig config;
    config.channel = "common";
    // The host is replaced before Boot, since one frame after it the channel must already be set.
    UseHost(config);
    Boot();
    Frame();
    EXPECT_TRUE(tw.Log().Contains("渠道：common"));
    EXPECT_EQ(GlobalDate::Current().gameChannel, GlobalDate::Channel::Common);
    EXPECT_TRUE(GlobalDate::Current().isCommon);
}

// A reload asked for while the game stands paused, and one asked for in play, both restart normally.
class LoadingScreenReloadTest : public LoadingScreenTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(LoadingScreenReloadTest, RestartsTheLoadingRoadAtNormalSpeedWithTheFlagClearUntilItEnds)
{
    BootToGame();
    GlobalManager* global = GlobalManager::Instance();
    ASSERT_TRUE(global->IsGameLoaded());
    float tweened = 0;
    engine::TweenManager& tweens = engine::TweenManager::Of(tw.World());
    // At 50 seconds the tween is still running when Reload is called, so a count of zero
    // afterwards means it was stopped and did not simply finish.
    tweens.To<float>([&] { return tweened; }, [&](const float& v) { tweened = v; }, 1.0f, 50.0f);
    ASSERT_GT(tweens.ActiveCount(), 0);

    // A scale of 0 is a paused game. The loading screen counts scaled seconds, so it would never
    // reach three unless Reload set the scale back to 1.
    tw->GetTime().SetTimeScale(GetParam());
    global->Reload();
    EXPECT_FALSE(global->IsGameLoaded());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);

    Frame();
    EXPECT_TRUE(SceneLoaded("ResetScene"));
    ASSERT_TRUE(FramesUntil([&] { return SceneLoaded("Loading"); }, 10));
    EXPECT_FALSE(SceneLoaded("Main"));
    // Fetched again, because the reset clears kept objects and the loading scene brings its own
    // manager; the pointer in global must not be used from here on.
    GlobalManager* fresh = GlobalManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsGameLoaded());

    ASSERT_TRUE(FramesUntil([&] { return Screen() && Screen()->Elapsed() > 0; }, 10));
    const double loadStart = tw->GetTime().FrameTime();
    // 400 frames are about 6.7 s, roughly twice the wait, so a road that hangs fails here long
    // before the default limit.
    ASSERT_TRUE(FramesUntil([&] { return SceneLoaded("Main"); }, 400));
    EXPECT_GE(tw->GetTime().FrameTime() - loadStart, 3.0 - 1e-6);
    EXPECT_FALSE(fresh->IsGameLoaded());
    ASSERT_TRUE(FramesUntil([&] { return !SceneLoaded("Loading"); }, 100));
    EXPECT_TRUE(fresh->IsGameLoaded());
    EXPECT_TRUE(
        FramesUntil([] { return GameManager::Instance() && GameManager::Instance()->Initialized(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, LoadingScreenReloadTest, ::testing::Values(0.0f, 1.0f));

} // namespace
