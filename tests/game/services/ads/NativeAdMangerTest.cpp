/*
 * Exercises the ad manager and the channel settings it depends on against a scripted host. A test
 * asks for an ad, checks which host calls were made, feeds the result back with AnswerAd and runs
 * a Frame before it looks at the outcome. The fixture's adReady, levelGate, params and
 * configResult decide what the host says, and Wait moves time past the pacing limits. Several
 * interstitial tests begin 61 s in, just beyond the default 60 s kept free after the game menu.
 * The channel tests at the end need no manager, only a world whose run holds the settings.
 */
#include "game/services/ads/NativeAdManger.h"
#include "engine/scene/Scene.h"
#include "game/services/ads/ADManager.h"
#include "game/services/sdk/GlobalDate.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace
{

using silk::test::AdsFixture;

class NativeAdMangerTest : public AdsFixture
{
protected:
    NativeAdMangerTest() { ads = tw.Add<NativeAdManger>("AdManager"); }

    // Asks for an interstitial; returns how often its after-action ran by now.
    void Ask(const std::string& position = "active_plaqueC")
    {
        ads->OpenPlaqueAd(
            position, [this] { ++actions; }, true);
    }

    NativeAdManger* ads = nullptr;
    // A running total that is not reset between requests, so expectations add up: two requests
    // that both end give 2.
    int actions = 0;
};

TEST_F(NativeAdMangerTest, TheFirstInstanceIsKeptAndALaterOneDestroysItself)
{
    EXPECT_EQ(NativeAdManger::Instance(), ads);
    EXPECT_TRUE(ads->GetGameObject().GetScene()->IsKeptScene());
    NativeAdManger* second = tw.Add<NativeAdManger>("Second");
    EXPECT_TRUE(second->IsDestroyRequested());
    // Destruction is only requested at first; the frame carries it out, which shows that the
    // second manager's end leaves the registered instance alone.
    Frame();
    EXPECT_EQ(NativeAdManger::Instance(), ads);
}

TEST_F(NativeAdMangerTest, ShowLoadingTjSendsTheLoadingStatistic)
{
    ads->ShowLoadingTj();
    const auto* call = host->Last("TJCustomEvent");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 1u);
    EXPECT_EQ(call->args[0].AsText(), "app_loading_show");
}

struct ParameterCase
{
    const char* text;
    float expected;
};

class NativeAdMangerParameterTest : public NativeAdMangerTest,
                                    public ::testing::WithParamInterface<ParameterCase>
{
};

TEST_P(NativeAdMangerParameterTest, ReadsEachOnlineParameterAsAWholeNumber)
{
    const ParameterCase& c = GetParam();
    // These starting values differ from the fallbacks 60, 4 and 20, so a field that was left alone
    // can be told from one that was reset.
    ads->cp = 33;
    ads->zz = 5;
    ads->rl = 21;
    params = {{"cp", c.text}, {"zz", c.text}, {"rl", c.text}};
    ads->GetServerConfig();
    EXPECT_FALSE(ads->IsGameParamInfoGot) << "the answer comes in a later frame";
    Frame();
    EXPECT_TRUE(ads->IsGameParamInfoGot);
    EXPECT_TRUE(tw.Log().Contains("GetGameParamInfo,result: True"));
    // The two negative markers pick the expectation: "-5" is readable but negative, so the fields
    // become 60, 4 and 20, while "abc" cannot be read and leaves 33, 5 and 21.
    const bool keeps = c.expected < -1;
    const bool fallback = c.expected == -1;
    EXPECT_FLOAT_EQ(ads->cp, keeps ? 33 : fallback ? 60 : c.expected);
    EXPECT_FLOAT_EQ(ads->zz, keeps ? 5 : fallback ? 4 : c.expected);
    EXPECT_FLOAT_EQ(ads->rl, keeps ? 21 : fallback ? 20 : c.expected);
}

// expected: the value read; -1 means each field's default; -2 means each field is left as it was.
INSTANTIATE_TEST_SUITE_P(Texts, NativeAdMangerParameterTest,
                         ::testing::Values(ParameterCase{"90", 90}, ParameterCase{"0", 0},
                                           ParameterCase{"-5", -1}, ParameterCase{"abc", -2},
                                           ParameterCase{"7.5", -2}, ParameterCase{"", -2},
                                           ParameterCase{" 12 ", 12}));

TEST_F(NativeAdMangerTest, AFailedParameterAnswerKeepsTheDefaultsAndALaterCallAsksAgain)
{
    // A result of "1" is a failure even though a value of 90 comes with it, so cp staying at 60
    // shows that the values of a failed answer are not taken.
    configResult = "1";
    params["cp"] = "90";
    ads->GetServerConfig();
    Frame();
    EXPECT_FALSE(ads->IsGameParamInfoGot);
    EXPECT_TRUE(tw.Log().Contains("GetGameParamInfo,result: False"));
    EXPECT_FLOAT_EQ(ads->cp, 60);

    configResult = "0";
    ads->GetServerConfig();
    Frame();
    EXPECT_FLOAT_EQ(ads->cp, 90);
    // With the answer already in hand this call sends no request, so the count stays at 2 and no
    // frame is needed before checking it.
    ads->GetServerConfig();
    EXPECT_EQ(host->Count("initGameConfig"), 2)
        << "asked once more after the failure, never after the success";
}

TEST_F(NativeAdMangerTest, TheBannerOpensEveryTimeExceptOnHuaweiWhereItOpensOnce)
{
    ads->OpenBanner();
    ads->OpenBanner();
    EXPECT_EQ(host->Count("openAd"), 2);
    EXPECT_EQ(host->Last("openAd")->args[0].AsText(), "banner");
    EXPECT_EQ(host->Count("isAdReady"), 0) << "the banner opens without a readiness test";
    EXPECT_TRUE(tw.Log().Contains("OpenBanner"));

    GlobalDate::SetGameChannel("huawei");
    // With the flag cleared, Huawei has one opening left: the first call uses it and the second
    // opens nothing, so the total goes from 2 to 3, not 4.
    GlobalDate::Current().isOpenBanner = false;
    ads->OpenBanner();
    ads->OpenBanner();
    EXPECT_EQ(host->Count("openAd"), 3);
}

TEST_F(NativeAdMangerTest, AnInterstitialIsRefusedWithoutItsActionSoonAfterTheGameMenu)
{
    // 30 s lies inside the default cp of 60 s. This refusal drops the request altogether: the
    // after-action does not run, unlike in the cases that are answered at once.
    Wait(30);
    Ask();
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(host->Count("openAd"), 0);
    Ask(NativeAdManger::EXIT_GAME_POSITION);
    EXPECT_EQ(host->Count("openAd"), 1) << "the exit interstitial is never refused for the game menu";

    ads->cp = 0;
    // An opened interstitial keeps this flag set until the host answers, and the exit request
    // above is still unanswered. Without clearing it the next Ask would be cut short as a second
    // request and never reach the cp test.
    ads->showPlaqueAd = false;
    Ask();
    EXPECT_EQ(host->Count("openAd"), 2) << "a cp of 0 removes the refusal";
}

TEST_F(NativeAdMangerTest, AnOpenedInterstitialRunsItsActionWhenClosedAndPausesTheNextOnes)
{
    Wait(61);
    Ask();
    EXPECT_EQ(host->Count("openAd"), 1);
    EXPECT_EQ(host->Last("openAd")->args[0].AsText(), "active_plaqueC");
    EXPECT_EQ(host->Last("isAdBeOpenInLevel")->args[0].AsText(), "active_plaqueC");
    EXPECT_TRUE(ads->showPlaqueAd);
    EXPECT_EQ(actions, 0);

    // 0 is the host's answer for a closed ad. The after-action waits for it and runs in the
    // following frame, not when the ad opens.
    AnswerAd("active_plaqueC", 0);
    Frame();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(ads->showPlaqueAd);
    EXPECT_TRUE(tw.Log().Contains("关闭 插屏", engine::LogLevel::Error));

    // For ten seconds after a closed interstitial the next one is answered at once.
    Wait(9);
    // 9 s after the close is still inside the ten seconds, so the action runs straight away and
    // nothing opens.
    Ask();
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(host->Count("openAd"), 1);
    Wait(1.5);
    // 9 + 1.5 = 10.5 s since the close, so the pause is over and the request reaches the host
    // again.
    Ask();
    EXPECT_EQ(host->Count("openAd"), 2);
}

TEST_F(NativeAdMangerTest, AFailedInterstitialRunsItsActionWithoutThePause)
{
    Wait(61);
    Ask();
    // 1 reports a failure. The action still runs so the caller can go on, but the ten-second pause
    // does not begin, and the very next Ask opens an ad.
    AnswerAd("active_plaqueC", 1);
    Frame();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(tw.Log().Contains("关闭 插屏"));
    Ask();
    EXPECT_EQ(host->Count("openAd"), 2);
}

// The reasons for which a request is answered without an ad. In all of them the after-action still
// runs, so a caller waiting for it is not left hanging.
enum class Shortcut
{
    CommonChannel,
    LevelGateSaysNo,
    NotReady,
    AnotherRequestUnderWay,
};

class NativeAdMangerShortcutTest : public NativeAdMangerTest, public ::testing::WithParamInterface<Shortcut>
{
};

TEST_P(NativeAdMangerShortcutTest, AnswersAtOnceWithItsActionAndOpensNothing)
{
    // The game-menu refusal has to be out of the way first, because it would swallow the request
    // without running the action.
    Wait(61);
    switch (GetParam())
    {
    case Shortcut::CommonChannel:
        GlobalDate::SetGameChannel("common");
        break;
    case Shortcut::LevelGateSaysNo:
        levelGate = false;
        break;
    case Shortcut::NotReady:
        adReady = false;
        break;
    case Shortcut::AnotherRequestUnderWay:
        // Setting the flag by hand imitates a request under way without opening an ad for it.
        ads->showPlaqueAd = true;
        break;
    }
    const int opened = host->Count("openAd");
    Ask();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(host->Count("openAd"), opened);
    // This matters most for the request under way, where the flag was true before the call: the
    // second request clears it.
    EXPECT_FALSE(ads->showPlaqueAd);
}

INSTANTIATE_TEST_SUITE_P(Cases, NativeAdMangerShortcutTest,
                         ::testing::Values(Shortcut::CommonChannel, Shortcut::LevelGateSaysNo,
                                           Shortcut::NotReady, Shortcut::AnotherRequestUnderWay));

TEST_F(NativeAdMangerTest, ASecondRequestWhileOneIsUnderWayCancelsTheFlagAndTheFirstStillEnds)
{
    Wait(61);
    Ask();
    // The second request runs its own action at once and clears the flag, but the first one's
    // callback stays registered. When the host closes the first ad that action runs too, which
    // makes 1 + 1 = 2.
    Ask();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(ads->showPlaqueAd);
    AnswerAd("active_plaqueC", 0);
    Frame();
    EXPECT_EQ(actions, 2);
}

// ---- Rewarded ads that turn out not to be ready --------------------------------------------------------

// A caller that pauses the game while the ad runs and resumes it in either action, as the hole, the cages
// and the ad icons do.
class NativeAdMangerRewardTest : public NativeAdMangerTest
{
protected:
    void Offer()
    {
        // The pause must come before the call, because the outcome can arrive inside OpenAd;
        // pausing afterwards would undo the resume and leave the game stopped.
        tw->GetTime().SetTimeScale(0.0f);
        ads->OpenAd(
            "double_mfzs",
            [this]
            {
                ++rewards;
                tw->GetTime().SetTimeScale(1.0f);
            },
            [this]
            {
                ++failures;
                tw->GetTime().SetTimeScale(1.0f);
            });
    }

    int rewards = 0;
    int failures = 0;
};

TEST_F(NativeAdMangerRewardTest, AHostAnswerOtherThanWatchedOrInterruptedEndsTheOfferAsNotReady)
{
    // 0 means watched and 1 interrupted; these three values are neither, on both sides of that
    // pair.
    for (int answer : {7, -1, 2})
    {
        SCOPED_TRACE(answer);
        failures = 0;
        // Cleared in each round so that the tip from the round before cannot satisfy the check.
        // The reward count is not reset, since it must stay 0 throughout.
        ads->cur_tip.clear();
        Offer();
        EXPECT_EQ(failures, 0) << "the outcome waits for the host";
        AnswerAd("double_mfzs", answer);
        Frame();
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(ads->cur_tip, NativeAdManger::TIP_NOT_READY);
        EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f) << "the game is not left paused";
    }
}

TEST_F(NativeAdMangerRewardTest, AnAdTheLayerFindsNotReadyInsideTheCallEndsTheOfferAtOnce)
{
    // Ready when the manager asks, gone when the ad layer checks again just before opening.
    int asked = 0;
    // Replaces the host's reply with one that is true for the first question and false from the
    // second on, so the ad vanishes between the two checks.
    host->On("isAdReady", [&](const engine::HostArgs&) { return engine::HostValue(++asked == 1); });
    Offer();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(host->Count("openAd"), 0);
    EXPECT_EQ(rewards, 0);
    // The failure action has already run although no frame has passed and the host has given no
    // answer.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ads->cur_tip, NativeAdManger::TIP_NOT_READY);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
}

TEST_F(NativeAdMangerRewardTest, WatchedAndInterruptedAnswersKeepTheirOwnEndings)
{
    Offer();
    AnswerAd("double_mfzs", 0);
    Frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);

    Offer();
    // The counters carry over from the watched offer: rewards must stay at 1 while failures rises
    // from 0 to 1, and the tip differs from the not-ready one.
    AnswerAd("double_mfzs", 1);
    Frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ads->cur_tip, NativeAdManger::TIP_NOT_WATCHED);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
}

// ---- Pacing clock --------------------------------------------------------------------------------------

TEST_F(NativeAdMangerTest, SettingTheDeviceClockBackChangesNoPacing)
{
    ads->ShowgameMenu();
    Wait(61);
    // By the date the menu would now lie about 3539 s in the future. Pacing measured by the date
    // would refuse this request, while elapsed time gives 61 s and lets it through.
    tw.Dates().Set(tw.Dates().UtcNow().AddSeconds(-3600));
    Ask();
    EXPECT_EQ(host->Count("openAd"), 1) << "the game menu was shown 61 s ago, whatever the date says";
    AnswerAd("active_plaqueC", 0);
    Frame();
    EXPECT_EQ(actions, 1);

    // The same step back, this time between a closed ad and the next request, checks the
    // ten-second pause in the same way.
    tw.Dates().Set(tw.Dates().UtcNow().AddSeconds(-3600));
    Wait(10.5);
    Ask();
    EXPECT_EQ(host->Count("openAd"), 2) << "the ten seconds after the last ad have passed";
    AnswerAd("active_plaqueC", 0);
    Frame();
    EXPECT_EQ(actions, 2) << "the periodic chain goes on";
}

TEST(GlobalDateChannel, MapsTheHostsChannelIdToAChannelKind)
{
    silk::test::TestWorld tw;
    struct Case
    {
        const char* id;
        GlobalDate::Channel channel;
    };
    // "vivo" and "oppo" are found anywhere in the id, vivo first, so "vivooppo" is VIVO. Matching
    // respects case: "Common" and "Huawei" end as CSJ, as do the empty id and unknown ones.
    const Case cases[] = {
        {"vivo", GlobalDate::Channel::VIVO},
        {"store_vivo_2", GlobalDate::Channel::VIVO},
        {"oppo", GlobalDate::Channel::OPPO},
        {"xoppox", GlobalDate::Channel::OPPO},
        {"vivooppo", GlobalDate::Channel::VIVO},
        {"googleplay", GlobalDate::Channel::OverSea},
        {"ad4399", GlobalDate::Channel::Ad4399},
        {"huawei", GlobalDate::Channel::HuaWei},
        {"huaweiqv", GlobalDate::Channel::HuaWei},
        {"xingtu", GlobalDate::Channel::XINGTU},
        {"xiaomi", GlobalDate::Channel::XiaoMi},
        {"xiaomiqx", GlobalDate::Channel::XiaoMi},
        {"xiaomijq", GlobalDate::Channel::XiaoMi},
        {"meizu", GlobalDate::Channel::MeiZu},
        {"Common", GlobalDate::Channel::CSJ},
        {"Huawei", GlobalDate::Channel::CSJ},
        {"", GlobalDate::Channel::CSJ},
        {"desktop", GlobalDate::Channel::CSJ},
    };
    for (const Case& c : cases)
    {
        GlobalDate::SetGameChannel(c.id);
        EXPECT_EQ(GlobalDate::Current().gameChannel, c.channel) << c.id;
    }
    // The loop included "Common" with a capital letter, which must not switch on the bypass that
    // "common" does.
    EXPECT_FALSE(GlobalDate::Current().isCommon);
    EXPECT_TRUE(tw.Log().Contains("渠道标识 包含vivo", engine::LogLevel::Error));
    EXPECT_TRUE(tw.Log().Contains("渠道标识 包含oppo", engine::LogLevel::Error));

    GlobalDate::SetGameChannel("common");
    EXPECT_EQ(GlobalDate::Current().gameChannel, GlobalDate::Channel::Common);
    EXPECT_TRUE(GlobalDate::Current().isCommon);
    GlobalDate::SetGameChannel("vivo");
    EXPECT_TRUE(GlobalDate::Current().isCommon) << "the bypass is never cleared again in a run";
}

TEST(GlobalDateChannel, EachRunStartsFromTheTemplatesDefaults)
{
    {
        // The inner block ends this run before the next world is made, so the changed channel and
        // flags have a chance to leak and must not.
        silk::test::TestWorld tw;
        GlobalDate::SetGameChannel("common");
        GlobalDate::Current().isOpenBanner = true;
    }
    silk::test::TestWorld tw;
    EXPECT_EQ(GlobalDate::Current().gameChannel, GlobalDate::Channel::CSJ);
    EXPECT_FALSE(GlobalDate::Current().isCommon);
    EXPECT_FALSE(GlobalDate::Current().isOpenBanner);
}

} // namespace
