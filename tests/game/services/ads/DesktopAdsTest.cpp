/*
 * Runs the ad component and the ad layer beneath it against the desktop host, which answers ads
 * itself after a set delay. Each test sets the host's readiness, results or network, makes a
 * request, lets time pass, then checks callbacks, game state and the calls the host received. Two
 * kinds of time matter: Play moves the device clock along with normal frames so that answers
 * arrive, while Wait runs the unscaled clock that the interstitial pacing reads. A test that needs
 * other host settings installs a second host, because the settings are handed over when a host is
 * built.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/host/HostService.h"
#include "engine/input/KeyCode.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/services/sdk/GlobalDate.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using silk::test::TestWorld;

// The ad manager on the desktop host: every ad answers after one real second, as the settings say.
class DesktopAdsTest : public ::testing::Test
{
protected:
    // The config is taken by value, so a derived fixture can switch on other settings while the
    // one-second delay set here still applies to it.
    explicit DesktopAdsTest(Oru::DesktopHostConfig config = Oru::DesktopHostConfig())
    {
        config.ads.delaySeconds = 1.0;
        config.ads.delayFrames = 0;
        auto owned = std::make_unique<Oru::DesktopHost>(config);
        // The raw pointer is taken before ownership moves to the service. It keeps naming this
        // host, so a test that installs another one must fetch the pointer again before using it.
        desktop = owned.get();
        Service().Install(std::move(owned));
        // This size makes one canvas unit equal one pixel, which lets the rectangle tests compare
        // plain numbers.
        engine::Screen::Of(tw.World()).SetSize(1080, 1920);
        ads = tw.Add<NativeAdManger>("AdManager");
    }

    engine::HostService& Service() { return engine::HostService::Of(tw.World()); }
    int64_t Calls(const char* method) { return Service().CallCount(method); }
    const engine::HostCallRecord* Last(const char* method) { return Service().LastCall(method); }

    // Plays frames for this many real seconds, the device clock moving along.
    void Play(double seconds)
    {
        // Rounds up so that at least the asked time is played. The small subtraction keeps
        // floating-point error from adding a frame when the time is a whole number of frames.
        const int frames = static_cast<int>(std::ceil(seconds / TestWorld::FRAME - 1e-6));
        for (int i = 0; i < frames; ++i)
        {
            tw.Dates().Advance(TestWorld::FRAME);
            tw.Frame();
        }
    }
    // Lets the game's unscaled clock run on, which the pacing counts, in long frames.
    void Wait(double seconds) { tw.AdvanceReal(seconds, LONG_FRAME); }
    static constexpr double LONG_FRAME = 0.25;

    // A frame of 200 x 100 units centred 300 units from the canvas's left edge and 420 from its top.
    engine::RectTransform* MakeFrame(const std::string& name)
    {
        // Created on first use and then shared, so the frames of one test sit on the same canvas.
        if (!canvas) canvas = tw.Add<engine::Canvas>("Canvas");
        auto* rect = tw.Create(name, &canvas->GetGameObject())->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        // Offsets run from the canvas centre with y upwards: 540 - 240 = 300 from the left edge
        // and 960 - 540 = 420 from the top.
        rect->SetAnchoredPosition({-240, 540});
        return rect;
    }

    std::vector<std::string> OpenedAds() const { return desktop->OpenedAds().ToVector(); }
    std::vector<std::string> ClosedAds() const { return desktop->ClosedAds().ToVector(); }
    // Counts only events whose single attribute is the position, so a report carrying anything
    // extra does not count.
    int ReadyEvents(const std::string& position) const
    {
        int n = 0;
        for (const auto& e : desktop->Events())
            if (e.id == "ad_video_ready" && e.attributes.size() == 1 && e.attributes.count("ad_pos") &&
                e.attributes.at("ad_pos") == position)
                ++n;
        return n;
    }
    // Compares the whole line and ignores the tag, unlike the log checks elsewhere, which use
    // Contains.
    bool HostDebugLine(const std::string& text) const
    {
        for (const auto& [tag, line] : desktop->DebugLines())
            if (line == text) return true;
        return false;
    }

    TestWorld tw;
    Oru::DesktopHost* desktop = nullptr;
    NativeAdManger* ads = nullptr;
    engine::Canvas* canvas = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Rewarded ads

struct RewardCase
{
    const char* name;
    int hostResult;   // the host's adResult for the placement
    bool ready;       // the host's readiness
    bool network;     // the device's network
    bool noAd;        // the authoring tool's switch
    const char* channel;
    int rewards;      // expected: the reward ran
    int failures;     // expected: the failure action ran
    const char* tip;  // expected: the last tip shown ("" none)
    int opened;       // expected: "openAd" calls to the host
};

class RewardedAdTest : public DesktopAdsTest, public ::testing::WithParamInterface<RewardCase>
{
};

TEST_P(RewardedAdTest, EndsInTheRewardOrTheFailureActionAsTheHostAnswers)
{
    const RewardCase& c = GetParam();
    // The host, the switch and the channel are all set before OpenAd, since some rows end inside
    // that call and never look at them again.
    desktop->SetAdReady("dj_mfzs", c.ready);
    desktop->SetAdResult("dj_mfzs", c.hostResult);
    desktop->SetNetworkReachable(c.network);
    ads->noAd = c.noAd;
    GlobalDate::SetGameChannel(c.channel);

    int rewards = 0, failures = 0;
    ads->OpenAd(
        "dj_mfzs", [&] { ++rewards; }, [&] { ++failures; });
    // A little more than the one-second delay, so the host's answer has arrived in the rows that
    // opened an ad.
    Play(1.1);

    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(ads->cur_tip, c.tip);
    EXPECT_EQ(Calls("openAd"), c.opened);
    EXPECT_FALSE(tw->Service<engine::AudioSystem>().IsPaused()) << "the audio comes back after the ad";
}

const char* const NOT_READY = NativeAdManger::TIP_NOT_READY;
const char* const NOT_WATCHED = NativeAdManger::TIP_NOT_WATCHED;

// Each row runs as a test of its own, named by the lambda at the end, so names must be unique and
// contain only letters and digits. The first three rows reach the host and differ by its answer;
// the next three fail before "openAd" is sent. CommonChannel sets every other input against the
// reward and still expects it, which shows that the channel is decided first.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedAdTest,
    ::testing::Values(RewardCase{"Watched", 0, true, true, false, "desktop", 1, 0, "", 1},
                      RewardCase{"Interrupted", 1, true, true, false, "desktop", 0, 1, NOT_WATCHED, 1},
                      // Any other answer means the ad was not ready after all: the offer ends as a miss.
                      RewardCase{"HostSaysNotReady", 7, true, true, false, "desktop", 0, 1, NOT_READY, 1},
                      RewardCase{"NotLoaded", 0, false, true, false, "desktop", 0, 1, NOT_READY, 0},
                      RewardCase{"NoNetwork", 0, true, false, false, "desktop", 0, 1, NOT_READY, 0},
                      RewardCase{"NoAdSwitch", 0, true, true, true, "desktop", 0, 1, NOT_READY, 0},
                      RewardCase{"CommonChannel", 1, false, false, true, "common", 1, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopAdsTest, TheCommonChannelRewardsInsideTheCallAndSaysSo)
{
    GlobalDate::SetGameChannel("common");
    int rewards = 0;
    ads->OpenAd(
        "box_mfzs", [&] { ++rewards; }, nullptr);
    // No frame has been played, so the reward ran inside OpenAd. The string in the log check holds
    // an ideographic space (U+3000), and an ordinary space there would not match.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(tw.Log().Contains("Open\u3000AD  box_mfzs", engine::LogLevel::Error));
    EXPECT_TRUE(ads->IsAdReady("box_mfzs", true));
    // Covers both OpenAd and IsAdReady above: on this channel neither asks the host.
    EXPECT_EQ(Calls("isAdReady"), 0);
}

TEST_F(DesktopAdsTest, AWatchedAdAskingToPlayAgainShowsTheAgainPanelAndStillRewards)
{
    Oru::DesktopHostConfig config;
    // Here 0 means yes: a record whose isPlayAgain is 0 reads as a request to play again, as the
    // ADParam test at the end shows.
    config.ads.playAgain["double_mfzs"] = 0;
    config.ads.delaySeconds = 1.0;
    // From here the ads are answered by this host and `desktop` still names the earlier one, so
    // the test does not use that pointer.
    Service().Install(std::make_unique<Oru::DesktopHost>(config));
    engine::GameObject* panel = tw.Create("AgainPanel");
    // Starts hidden so that finding it active later can only be the work of the answer.
    panel->SetActive(false);
    ads->agaginPanel = panel;

    int rewards = 0;
    ads->OpenAd(
        "double_mfzs", [&] { ++rewards; }, nullptr);
    EXPECT_EQ(rewards, 0) << "the reward waits for the host's answer";
    Play(1.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(panel->ActiveSelf());
    ads->CloseAgainPanel();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DesktopAdsTest, ReadinessIsReportedOncePerPlacementWithinTwoSeconds)
{
    EXPECT_TRUE(ads->IsAdReady("dj_mfzs", true));
    EXPECT_TRUE(ads->IsAdReady("dj_mfzs", true));
    EXPECT_EQ(ReadyEvents("dj_mfzs"), 1);
    // Exactly two seconds is already enough for a new report.
    Wait(2.0);
    EXPECT_TRUE(ads->IsAdReady("dj_mfzs", true));
    EXPECT_EQ(ReadyEvents("dj_mfzs"), 2);

    // Only the last reported placement is remembered.
    ads->IsAdReady("buff_mfzs", true);
    // No time passes between these three calls, yet each is reported, because each names a
    // different placement from the one before. That takes dj_mfzs from 2 to 3 and buff_mfzs from 0
    // to 2.
    ads->IsAdReady("dj_mfzs", true);
    ads->IsAdReady("buff_mfzs", true);
    EXPECT_EQ(ReadyEvents("dj_mfzs"), 3);
    EXPECT_EQ(ReadyEvents("buff_mfzs"), 2);

    // Without the statistic, and when not ready, nothing is reported.
    ads->IsAdReady("fast_mfzs", false);
    desktop->SetAdReady("level_fail_mfzs", false);
    EXPECT_FALSE(ads->IsAdReady("level_fail_mfzs", true));
    EXPECT_EQ(ReadyEvents("fast_mfzs"), 0);
    EXPECT_EQ(ReadyEvents("level_fail_mfzs"), 0);

    // The placement itself is still ready on the host, so the refusal comes from the network
    // alone.
    desktop->SetNetworkReachable(false);
    EXPECT_FALSE(ads->IsAdReady("dj_mfzs", true));
    EXPECT_TRUE(tw.Log().Contains("网络不可用!", engine::LogLevel::Error));
}

// ---------------------------------------------------------------------------------------------------------
// Interstitial pacing on the game's unscaled clock

TEST_F(DesktopAdsTest, TheKillInterstitialWaitsCpSecondsAfterTheGameMenuThenTenAfterEachAd)
{
    Oru::DesktopHostConfig config;
    config.params["cp"] = "90";
    config.ads.delaySeconds = 1.0;
    Service().Install(std::make_unique<Oru::DesktopHost>(config));
    ads->GetServerConfig();
    // The configuration does not come back inside GetServerConfig; these frames let it arrive
    // before cp is read.
    Play(0.1);
    ASSERT_FLOAT_EQ(ads->cp, 90);

    // Showing the menu starts the cp wait, so the 90 seconds count from here.
    ads->ShowgameMenu();
    int resets = 0;
    // Stands in for the game's kill handling: it counts, asks for an interstitial once the count
    // reaches rl, and leaves the reset to the closing callback.
    auto kill = [&]
    {
        ++ads->killCount;
        if (ads->killCount >= ads->rl)
            ads->OpenPlaqueAd(
                "active_plaqueC",
                [&]
                {
                    ads->killCount = 0;
                    ++resets;
                },
                true);
    };
    // One short of 20, a count that reaches rl here, so the next kill already asks for the ad.
    ads->killCount = 19;
    Wait(30);
    kill();
    kill();
    EXPECT_EQ(ads->killCount, 21) << "refused without the reset: the counter keeps growing";
    EXPECT_EQ(Calls("openAd"), 0);

    // 30 + 61 = 91 seconds since the menu, just past cp. The next kill brings the count to 22 and
    // the ad opens.
    Wait(61);
    kill();
    EXPECT_EQ(Calls("openAd"), 1);
    EXPECT_EQ(Last("openAd")->args[0].AsText(), "active_plaqueC");
    EXPECT_EQ(resets, 0) << "the reset runs when the interstitial closes";
    Play(1.1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ads->killCount, 0);

    // Within ten seconds of the closed interstitial the request is answered at once.
    ads->killCount = 19;
    // A refusal by the ten-second rule differs from one by cp: the callback runs although no ad
    // opens, so the count is reset. During the cp wait the callback did not run and the count grew
    // to 21.
    kill();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(Calls("openAd"), 1);
    Wait(10);
    ads->killCount = 19;
    kill();
    EXPECT_EQ(Calls("openAd"), 2);
}

TEST_F(DesktopAdsTest, AWatchedRewardedAdHoldsTheInterstitialsBackForTenSeconds)
{
    // Gets the longer initial wait out of the way, so that only the ten seconds after the rewarded
    // ad can hold the interstitial back.
    Wait(61);
    ads->OpenAd(
        "upgrade_dj_mfzs", [] {}, nullptr);
    Play(1.1);
    int after = 0;
    ads->OpenPlaqueAd(
        "active_plaqueB", [&] { ++after; }, true);
    // The caller's action runs at once even though no interstitial is shown, so a game flow
    // waiting on it goes on.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Calls("openAd"), 1) << "only the rewarded ad was opened";
    Wait(10);
    ads->OpenPlaqueAd(
        "active_plaqueB", [&] { ++after; }, true);
    EXPECT_EQ(Calls("openAd"), 2);
    EXPECT_EQ(Last("isAdBeOpenInLevel")->args[1].AsInt32(), 0) << "no player in this world: level 0";
}

TEST_F(DesktopAdsTest, ShowingTheGameMenuIsCountedStoredAndReported)
{
    tw->Prefs().SetInt("ShowgameMenu", 4);
    // Only growth is checked later, because the point is that the count is written to storage, not
    // how many writes that takes.
    const int flushes = tw.PrefsBackend().SaveCount();
    ads->ShowgameMenu();
    EXPECT_EQ(tw->Prefs().GetInt("ShowgameMenu"), 5);
    EXPECT_GT(tw.PrefsBackend().SaveCount(), flushes);
    ASSERT_FALSE(desktop->Events().empty());
    EXPECT_EQ(desktop->Events().back().id, "app_home_show");
    EXPECT_TRUE(tw.Log().Contains("ShowgameMenu", engine::LogLevel::Error));
    // The two times can be equal because no frame has moved the device clock since the call.
    EXPECT_EQ(GlobalDate::Current().OpenLikePanelTime, tw->DateClock().LocalNow());

    // The largest int: adding one would overflow, so the stored count must stay where it is.
    tw->Prefs().SetInt("ShowgameMenu", 2147483647);
    ads->ShowgameMenu();
    EXPECT_EQ(tw->Prefs().GetInt("ShowgameMenu"), 2147483647) << "the count stops at its largest value";
}

// ---------------------------------------------------------------------------------------------------------
// Banner, native ad and push view

TEST_F(DesktopAdsTest, TheNativeAdOpensInItsFrameInPixelsAndSwapsWithTheBanner)
{
    ads->ysPlane = MakeFrame("ysPlane");
    tw.Frame();
    ads->OpenNativeAd(0);
    EXPECT_EQ(Calls("openYsAd"), 0) << "it waits for the end of the frame";
    // The opening is deferred, so this frame has to be played before the host's call can be
    // examined.
    tw.Frame();
    const engine::HostCallRecord* open = Last("openYsAd");
    ASSERT_NE(open, nullptr);
    // The arguments are name, width, height, left and top. Left is 300 - 200 / 2 = 200 and top is
    // 420 - 100 / 2 = 370.
    ASSERT_EQ(open->args.size(), 5u);
    EXPECT_EQ(open->args[0].AsText(), "load_msg");
    // The frame's top-left corner: 200 units from the left edge, 370 from the top, on a canvas the size of
    // the screen.
    EXPECT_EQ(open->args[1].AsInt32(), 200);
    EXPECT_EQ(open->args[2].AsInt32(), 100);
    EXPECT_EQ(open->args[3].AsInt32(), 200);
    EXPECT_EQ(open->args[4].AsInt32(), 370);
    EXPECT_TRUE(ads->isOpenYs);
    // The close is sent even though this test never opened a banner.
    EXPECT_EQ(ClosedAds(), std::vector<std::string>{"banner"});

    ads->CloseNativeAd();
    EXPECT_FALSE(ads->isOpenYs);
    EXPECT_EQ(ClosedAds(), (std::vector<std::string>{"banner", "load_msg"}));
    EXPECT_EQ(OpenedAds(), (std::vector<std::string>{"load_msg", "banner"})) << "the banner opens again";
}

// Elsewhere the native ad closes the banner and opens it again afterwards. On this channel neither
// happens: the closed list holds only "load_msg", and the second OpenBanner adds nothing.
TEST_F(DesktopAdsTest, OnHuaweiTheBannerOpensOnceAndTheNativeAdLeavesItAlone)
{
    GlobalDate::SetGameChannel("huawei");
    ads->ysPlane = MakeFrame("ysPlane");
    ads->OpenBanner();
    ads->OpenBanner();
    ads->OpenNativeAd(0);
    tw.Frame();
    ads->CloseNativeAd();
    EXPECT_EQ(OpenedAds(), (std::vector<std::string>{"banner", "load_msg"})) << "one banner, one native ad";
    EXPECT_EQ(ClosedAds(), std::vector<std::string>{"load_msg"});
}

TEST_F(DesktopAdsTest, ANativeAdThatIsNotReadyOpensNothing)
{
    desktop->SetAdReady("load_msg", false);
    ads->ysPlane = MakeFrame("ysPlane");
    ads->OpenNativeAd(0);
    // Opening waits for the end of the frame, so without this step the zero below would hold for a
    // ready ad too.
    tw.Frame();
    EXPECT_EQ(Calls("openYsAd"), 0);
    EXPECT_FALSE(ads->isOpenYs);
    EXPECT_TRUE(ClosedAds().empty());
}

TEST_F(DesktopAdsTest, PushViewClosesNestAndOnlyTheLastOpenReopensIt)
{
    ads->m_push = MakeFrame("push");
    // The counter goes 1, 2 with the two closes, then 1, 0 with the first two opens. The host is
    // asked only when it leaves 0 and when it returns there; the third open keeps it at 0.
    ads->ClosePushView();
    ads->ClosePushView();
    EXPECT_EQ(ClosedAds(), std::vector<std::string>{"mini_video"}) << "the inner close asks nothing";
    ads->OpenPushView();
    EXPECT_EQ(Calls("openYsAd"), 0);
    ads->OpenPushView();
    // Unlike OpenNativeAd, the call goes out at once, with no frame in between.
    EXPECT_EQ(Calls("openYsAd"), 1);
    EXPECT_EQ(Last("openYsAd")->args[0].AsText(), "mini_video");
    ads->OpenPushView();
    EXPECT_EQ(ads->closePushPanel, 0) << "an extra open never counts below 0";
}

// ---------------------------------------------------------------------------------------------------------
// Exit panel

TEST_F(DesktopAdsTest, TheBackKeyOpensTheExitPanelOnceAndClosingGivesTheTimeScaleBack)
{
    engine::GameObject* panel = tw.Create("ExitPanel");
    panel->SetActive(false);
    ads->exitPanel = panel;
    // A value other than 1 shows that closing restores the saved scale instead of simply setting
    // normal speed.
    tw->GetTime().SetTimeScale(0.5f);

    tw.Input().TapKey(engine::KeyCode::Escape, tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(ads->m_timeScale, 0.5f);
    EXPECT_TRUE(tw.Log().Contains("---Not SupportExit"));
    EXPECT_EQ(Calls("isSupportExit"), 1);

    tw.Frames(2);
    tw.Input().TapKey(engine::KeyCode::Escape, tw->GetTime().UnscaledTime());
    tw.Frames(2);
    // If the second press saved the scale again, it would store the paused 0, and closing the
    // panel would leave the game frozen.
    EXPECT_FLOAT_EQ(ads->m_timeScale, 0.5f) << "a second press while the panel is open does nothing";

    ads->OnCloseExit();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 0.5f);
    // -1 marks that no scale is being kept.
    EXPECT_FLOAT_EQ(ads->m_timeScale, -1.0f);

    ads->OnCloseGame();
    // The desktop host records the wish to exit, which lets the test go on and read it.
    EXPECT_TRUE(desktop->ExitRequested());
}

TEST_F(DesktopAdsTest, WithoutAnExitPanelTheBackKeyLeavesTheGameRunning)
{
    tw.Input().TapKey(engine::KeyCode::Escape, tw->GetTime().UnscaledTime());
    tw.Frame();
    // Pausing here would stop the game with no panel whose closing could start it again.
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
}

class HostExitDialogTest : public DesktopAdsTest
{
protected:
    // Static because it runs to build the base class's argument, before any part of this object
    // exists.
    static Oru::DesktopHostConfig Config()
    {
        Oru::DesktopHostConfig config;
        config.supportExit = true;
        return config;
    }
    HostExitDialogTest() : DesktopAdsTest(Config()) {}
};

TEST_F(HostExitDialogTest, TheBackKeyOpensTheHostsExitDialogAndNeverThePanel)
{
    engine::GameObject* panel = tw.Create("ExitPanel");
    panel->SetActive(false);
    // A panel is assigned on purpose: with the host's own dialog supported, it must stay hidden
    // and the time scale must stay untouched.
    ads->exitPanel = panel;
    tw.Input().TapKey(engine::KeyCode::Escape, tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_EQ(Calls("openExitGame"), 1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(tw.Log().Contains("---IsSupportExit"));
}

// ---------------------------------------------------------------------------------------------------------
// Tips

TEST_F(DesktopAdsTest, TipsRiseAsSeparateClonesOnRealTimeAndARepeatIsDropped)
{
    auto* canvasObject = tw.Add<engine::Canvas>("TipCanvas");
    engine::GameObject* tip = tw.Create("Tip", &canvasObject->GetGameObject());
    tip->AddComponent<engine::RectTransform>();
    tip->AddComponent<engine::Image>();
    auto* text = tw.Create("Text", tip)->AddComponent<engine::Text>();
    // The template stays inactive and is only copied; each clone is switched on by itself.
    tip->SetActive(false);
    ads->p_tip = tip;
    ads->tip_txt = text;
    // The template is already a child of the canvas, so this is 1, and the first clone will sit at
    // exactly this index.
    const int before = canvasObject->GetTransform().ChildCount();
    tw->GetTime().SetTimeScale(0.0f); // tips run on while the game is paused

    ads->PopTip("Insufficient conditions");
    EXPECT_EQ(canvasObject->GetTransform().ChildCount(), before + 1);
    // The text is written to the template's own label, not just to the clone.
    EXPECT_EQ(text->GetText(), "Insufficient conditions");
    ads->PopTip("Insufficient conditions");
    EXPECT_EQ(canvasObject->GetTransform().ChildCount(), before + 1) << "the same text at once is dropped";
    ads->PopTip("Another");
    EXPECT_EQ(canvasObject->GetTransform().ChildCount(), before + 2) << "another text stacks";

    tw.AdvanceReal(0.25);
    auto* clone = canvasObject->GetTransform().GetChild(before)->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_TRUE(clone->GetGameObject().ActiveSelf());
    EXPECT_GT(clone->AnchoredPosition().y, 0.0f);
    // 0.25 + 1.5 = 1.75 seconds of real time is enough for both clones to finish, though the time
    // scale is still 0.
    tw.AdvanceReal(1.5);
    EXPECT_EQ(canvasObject->GetTransform().ChildCount(), before) << "each clone goes after its rise";
}

// ---------------------------------------------------------------------------------------------------------
// The ad layer on the desktop host

class DesktopAdLayerTest : public DesktopAdsTest
{
protected:
    Oru::ADManager& Layer() { return *Oru::ADManager::Instance(); }
};

TEST_F(DesktopAdLayerTest, AWaitingPositionOpensOnceReadyAndCloseStopsTheWait)
{
    engine::RectTransform* frame = MakeFrame("frame");
    tw.Frame();
    desktop->SetAdReady("load_msg", false);
    Layer().OpenYsAdWhenReady(*frame, "load_msg");
    // The repeat is refused with a debug line and adds no second wait, which is why a single
    // "openYsAd" follows later.
    Layer().OpenYsAdWhenReady(*frame, "load_msg");
    EXPECT_TRUE(HostDebugLine("Don't open same positionName repeated!"));
    tw.AdvanceScaled(2.0);
    EXPECT_EQ(Calls("openYsAd"), 0);
    EXPECT_TRUE(Layer().IsWaitingToOpen("load_msg"));

    desktop->SetAdReady("load_msg", true);
    // Readiness is not noticed at once: the wait has to find it within 1.05 seconds of scaled
    // time, so a paused game would not move this on.
    tw.AdvanceScaled(1.05);
    EXPECT_EQ(Calls("openYsAd"), 1);
    EXPECT_FALSE(Layer().IsWaitingToOpen("load_msg"));
    EXPECT_TRUE(HostDebugLine("ExecuteWhenAdReady callback"));

    // A wait that is closed, or whose frame goes, opens nothing.
    desktop->SetAdReady("mini_video", false);
    Layer().OpenYsAdWhenReady(*frame, "mini_video");
    Layer().CloseAd("mini_video");
    EXPECT_FALSE(Layer().IsWaitingToOpen("mini_video"));
    engine::RectTransform* doomed = MakeFrame("doomed");
    // Reuses the position just closed, which works only if the close really released it.
    Layer().OpenYsAdWhenReady(*doomed, "mini_video");
    tw->Destroy(&doomed->GetGameObject());
    // Made ready only after the close and the destruction, so a wait left over from either would
    // open now and raise the count to 2. The frame is passed by reference, so the wait must not
    // touch it once it is gone.
    desktop->SetAdReady("mini_video", true);
    tw.AdvanceScaled(1.5);
    EXPECT_EQ(Calls("openYsAd"), 1);
    EXPECT_FALSE(Layer().IsWaitingToOpen("mini_video"));
}

TEST_F(DesktopAdLayerTest, AFrameWithoutACanvasIsNotSentToTheHost)
{
    auto* loose = tw.Create("Loose")->AddComponent<engine::RectTransform>();
    Layer().OpenYsAd(*loose, "load_msg");
    // The last two numbers are the canvas size. A width of 0, like the NAN below, gives no usable
    // scale to pixels, so nothing is sent.
    Layer().OpenYsAd("load_msg", 100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 1920.0f);
    Layer().OpenAd("load_msg", 100.0f, 100.0f, 0.0f, 0.0f, NAN, 1920.0f);
    EXPECT_EQ(Calls("openYsAd"), 0);
    // The canvas matches the screen, so the scale is 1 and the width stays 3,000,000,000, more
    // than an int can hold. Converting it unchecked would be undefined behaviour.
    Layer().OpenAd("load_msg", 3.0e9f, 1.0f, 0.0f, 0.0f, 1080.0f, 1920.0f);
    ASSERT_EQ(Calls("openYsAd"), 1);
    EXPECT_EQ(Last("openYsAd")->args[1].AsInt32(), 2147483647) << "pixels beyond the int range are held to it";
}

TEST_F(DesktopAdLayerTest, MessageAdsSendTheirRectanglesAndAnswerTheirOwnCallback)
{
    engine::RectTransform* show = MakeFrame("show");
    engine::RectTransform* click = MakeFrame("click");
    tw.Frame();
    std::vector<Oru::ADResult> messages, outcomes;
    Layer().ShowMsgAD(
        "load_msg", show, {click, click},
        [&](Oru::ADResult r, const Oru::ADParam*) { messages.push_back(r); },
        [&](Oru::ADResult r, const Oru::ADParam*) { outcomes.push_back(r); });
    ASSERT_EQ(desktop->MessageAds().size(), 1u);
    // Both frames come from MakeFrame and share one place, so one text serves for all three
    // rectangles. The comparison is exact, which also fixes the key order w, h, x, y.
    const std::string rect = R"({"w":200,"h":100,"x":200,"y":370})";
    EXPECT_EQ(desktop->MessageAds()[0].second,
              R"({"showRect":)" + rect + R"(,"clickRect":[)" + rect + "," + rect + "]}");
    EXPECT_TRUE(engine::Json::accept(desktop->MessageAds()[0].second));
    Play(1.1);
    EXPECT_EQ(messages, std::vector<Oru::ADResult>{Oru::ADResult::Success});
    EXPECT_TRUE(outcomes.empty()) << "the outcome callback waits for a video answer";
    // The message answer used up only its own callback; the other stays registered for the
    // position.
    EXPECT_EQ(Layer().PendingCallbacks("load_msg"), 1u);
    Layer().CloseMSGAD("load_msg");
    EXPECT_EQ(ClosedAds(), std::vector<std::string>{"load_msg"});
}

TEST_F(DesktopAdLayerTest, SplashAnswersMapTheirStatusWords)
{
    std::vector<std::pair<Oru::CoolSplash, std::string>> seen;
    // With no listener set, the call just has to return.
    Layer().CoolSplashCallBack("Show#before any listener");
    Layer().SetCoolSplashCallBack([&](Oru::CoolSplash s, const std::string& info) { seen.emplace_back(s, info); });
    struct Case
    {
        const char* text;
        bool called;
        Oru::CoolSplash status;
        const char* info;
    };
    // The text is cut at the first '#', so "1#c#d" gives Error with "c#d", and "2" without one
    // gives Close with empty info. The digits 0 to 2 stand beside their words; 3, a lower-case
    // word and blanks call nobody. In rows that are not called, the status and info columns are
    // never read.
    const Case cases[] = {
        {"Show#a", true, Oru::CoolSplash::Show, "a"},       {"0#b", true, Oru::CoolSplash::Show, "b"},
        {"1#c#d", true, Oru::CoolSplash::Error, "c#d"},     {"2", true, Oru::CoolSplash::Close, ""},
        {"Loading#e", true, Oru::CoolSplash::Loading, "e"}, {"OpenSuccess#", true, Oru::CoolSplash::OpenSuccess, ""},
        {"OpenFail#f", true, Oru::CoolSplash::OpenFail, "f"}, {"3#g", false, Oru::CoolSplash::Show, ""},
        {"show#h", false, Oru::CoolSplash::Show, ""},       {"  ", false, Oru::CoolSplash::Show, ""},
    };
    for (const Case& c : cases)
    {
        seen.clear();
        Layer().CoolSplashCallBack(c.text);
        // Leaves the test on a mismatch, so seen[0] below is never read from an empty vector.
        ASSERT_EQ(seen.size(), c.called ? 1u : 0u) << c.text;
        if (!c.called) continue;
        EXPECT_EQ(seen[0].first, c.status) << c.text;
        EXPECT_EQ(seen[0].second, c.info) << c.text;
    }
}

TEST_F(DesktopAdLayerTest, PassThroughsReachTheHostByName)
{
    Oru::DesktopHostConfig config;
    config.ads.nativeData["load_msg"] = R"({"title":"t"})";
    config.ads.bannerHeight = 150;
    Service().Install(std::make_unique<Oru::DesktopHost>(config));
    // Fetched again so that the readiness change below reaches the host now in use.
    desktop = Service().HostAs<Oru::DesktopHost>();

    EXPECT_EQ(Layer().GetNativeData("load_msg"), R"({"title":"t"})");
    desktop->SetAdReady("load_msg", false);
    EXPECT_EQ(Layer().GetNativeData("load_msg"), "") << "no data while the position is not ready";
    EXPECT_EQ(Layer().GetBannerHeight(), 150);
    // The caller names no position; the layer fills in "banner" itself.
    EXPECT_EQ(Last("getBannerHeight")->args[0].AsText(), "banner");
    EXPECT_TRUE(Layer().IsAdTypeExist("video"));
    EXPECT_FALSE(Layer().GetWakeAdFlag());
    Layer().SetWakeAdFlag(true);
    EXPECT_TRUE(Layer().GetWakeAdFlag());
    Layer().OpenAutoPos("auto");
    Layer().CloseAutoPos("auto");
    EXPECT_EQ(Calls("openAutoPos"), 1);
    EXPECT_EQ(Calls("closeAutoPos"), 1);
    EXPECT_EQ(Layer().GetVideoLimitOpenNum(), 0);

    std::vector<std::string> clicks;
    // Clicks before registering and after unregistering are dropped and not kept for later, so
    // only the middle one is recorded.
    Layer().AdClicked("before");
    Layer().RegisterAdClickedCallFun([&](const std::string& p) { clicks.push_back(p); });
    Layer().AdClicked("banner");
    Layer().UnRegisterAdClickedCallFun();
    Layer().AdClicked("after");
    EXPECT_EQ(clicks, std::vector<std::string>{"banner"});
}

// Needs no world or host: the records are plain values read on their own.
TEST(ADParamReaders, ReadTheHostsRecord)
{
    struct Case
    {
        int rewardStatus;
        Oru::ADRewardStatus expected;
    };
    // 5 and -1 lie outside the known stages and fall back to NoReward instead of becoming an
    // invalid enum value.
    for (const Case c : {Case{0, Oru::ADRewardStatus::NoReward}, Case{1, Oru::ADRewardStatus::Plaque},
                         Case{4, Oru::ADRewardStatus::Stage3}, Case{5, Oru::ADRewardStatus::NoReward},
                         Case{-1, Oru::ADRewardStatus::NoReward}})
    {
        Oru::ADParam param;
        param.rewardStatus = c.rewardStatus;
        EXPECT_EQ(param.GetRewardStatus(), c.expected) << c.rewardStatus;
    }
    Oru::Error error;
    error.errCode = "7";
    EXPECT_EQ(error.GetErrCode(), "7");
    // Both spellings of the field are now set, and err_code wins over errCode.
    error.err_code = "8";
    EXPECT_EQ(error.GetErrCode(), "8");
    Oru::ADParam param;
    param.adName = "dj_mfzs";
    EXPECT_NE(param.ToString().find(R"("adName":"dj_mfzs")"), std::string::npos);
    EXPECT_FALSE(param.GetIsPlayAgain());
    // 0 is the yes value. A fresh record reads as no, so a host that leaves the field out does not
    // ask for another play.
    param.isPlayAgain = 0;
    EXPECT_TRUE(param.GetIsPlayAgain());
}

} // namespace
