// The red-envelope feature switched on in the test: the switch check, the new user's envelope and the
// cash-out window from the content's templates, the HUD button, the floating tip, the help page's address
// and the pointing finger; and the game's own scenes, which never switch it on.

#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/redenvelope/ButtonTixian.h"
#include "game/services/redenvelope/FingerClick.h"
#include "game/services/redenvelope/HongbaoCtrl.h"
#include "game/services/redenvelope/HongbaoData.h"
#include "game/services/redenvelope/HongbaoFloatTips.h"
#include "game/services/redenvelope/HongbaoUIs.h"
#include "game/services/redenvelope/HongbaoWin.h"
#include "game/services/redenvelope/PlatformUtil.h"
#include "game/services/redenvelope/TixianWin.h"
#include "game/services/sdk/DesktopHost.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace HongbaoStarter;
using silk::test::TestWorld;

/// The content's templates, the game's ad manager and the desktop host with the switch parameter and the
/// answer the test chooses.
class RedEnvelopeTest : public ::testing::Test
{
protected:
    // Must run before the feature asks the host for anything. An answer of "0" lets the parameters
    // through and "-1" makes the request fail. Calling it again installs a new host, while the ad
    // manager is added only if there is none yet.
    void Host(const std::string& hbsh, const std::string& answer = "0", const std::string& buyUserId = "desktop-user",
              const std::string& appId = "silkhold-desktop")
    {
        Oru::DesktopHostConfig config;
        config.params["hbsh"] = hbsh;
        config.gameConfig.result = answer;
        config.gameConfig.delayFrames = 1;
        config.buyUserId = buyUserId;
        config.appId = appId;
        engine::HostService::Of(tw.World()).Install(std::make_unique<Oru::DesktopHost>(config));
        if (!NativeAdManger::Instance()) tw.Add<NativeAdManger>("AdManager");
    }

    /// Runs the check and lets the host answer.
    void Check()
    {
        // The host answers one frame after the request, so three frames leave room for the answer
        // and for what follows from it. Each run of the back handler adds one to backs.
        HongbaoCtrl::CheckShowHongbao(tw.World(), [this] { ++backs; });
        tw.Frames(3);
    }

    // Null until something has made the windows' canvas, which the tests also use to prove that no
    // window was opened.
    HongbaoUIs* UIs() { return engine::SingleInstances::Of(tw.World()).Get<HongbaoUIs>(); }
    // Finds a window by its dynamic type and gives null when there is no canvas or no such window.
    // It does not tell whether the window is showing, so tests ask isShowing for that.
    template <class T> T* Window()
    {
        HongbaoUIs* uis = UIs();
        if (!uis) return nullptr;
        for (const auto& ui : uis->uis)
            if (T* w = dynamic_cast<T*>(ui.Get())) return w;
        return nullptr;
    }
    // Searches the world afresh on each call, so the count follows tips as they appear and go.
    std::vector<HongbaoFloatTips*> Tips() { return tw->FindObjectsOfType<HongbaoFloatTips>(); }

    TestWorld tw{{SILK_CONTENT_DIR}};
    int backs = 0;
};

// Follows the whole path: the check shows the envelope, the claim stores the amount and swaps the
// envelope for the cash-out window, and closing that window runs the back handler. A second check
// then finds the claim and shows nothing.
TEST_F(RedEnvelopeTest, TheNewUsersEnvelopeIsClaimedOnceAndOpensTheCashOutWindow)
{
    Host("1");
    Check();
    ASSERT_TRUE(HongbaoCtrl::isEnable(tw.World()));
    ASSERT_NE(UIs(), nullptr) << "the windows' canvas comes from its template";
    auto* envelope = Window<HongbaoWin>();
    ASSERT_NE(envelope, nullptr);
    EXPECT_TRUE(UIs()->isShowing<HongbaoWin>());
    EXPECT_EQ(envelope->txtAmount->GetText(), "8.88元");
    // The handler waits while a window is open; a run at this point would mean the check took the
    // feature for switched off.
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(tw.Log().Contains("@@@@@@@@@ hbsh = 1"));
    EXPECT_TRUE(tw.Log().Contains("@@@@@@@@@ HongbaoCtrl.isEnable = True"));
    EXPECT_GE(UIs()->canvas->SortingOrder(), HongbaoUIs::MIN_SORTING_ORDER);

    // The click does all its work at once: the record, the store and the change of windows are
    // checked below without a frame in between.
    envelope->buttonClaim->Click();
    const HongbaoData& data = HongbaoData::inst(tw.World());
    EXPECT_FLOAT_EQ(data.hongbaoAmount, 8.88f);
    EXPECT_TRUE(data.gotNewUserHongbao);
    engine::Json stored;
    ASSERT_TRUE(engine::ParseJson(tw->Prefs().GetString(HongbaoData::SAVE_KEY), stored, nullptr));
    EXPECT_TRUE(stored["gotNewUserHongbao"].get<bool>());
    // The amount is a float in memory and is read back as a double, so 8.88 is not met exactly and
    // a small tolerance is needed.
    EXPECT_NEAR(stored["hongbaoAmount"].get<double>(), 8.88, 1e-5);
    EXPECT_EQ(backs, 0) << "the envelope hides without its back handler";
    EXPECT_FALSE(UIs()->isShowing<HongbaoWin>());

    auto* cashOut = Window<TixianWin>();
    ASSERT_TRUE(UIs()->isShowing<TixianWin>());
    EXPECT_EQ(cashOut->txtAmount->GetText(), "8.88元");
    // The shown id is not the buy user id that Host sets, which is "desktop-user" here.
    EXPECT_EQ(cashOut->txtUserId->GetText(), "用户ID：desktop-lsn");
    EXPECT_EQ(cashOut->txtTixianJine->GetText(), "30元");
    EXPECT_EQ(cashOut->txtDesc->GetText(), "余额满30元即可提现");
    EXPECT_TRUE(cashOut->btnJine->IsOn());

    cashOut->buttonClose->Click();
    // The handler given to the check has passed from the envelope to this window, so it runs once
    // for the whole flow, when the player is done.
    EXPECT_EQ(backs, 1) << "the cash-out window calls the envelope's back handler";
    EXPECT_FALSE(UIs()->isShowingAny());

    // Nothing is left to show, so the check runs the handler straight away and the count goes from
    // 1 to 2.
    Check();
    EXPECT_EQ(backs, 2) << "a claimed envelope is never shown again";
    EXPECT_FALSE(UIs()->isShowingAny());
}

TEST_F(RedEnvelopeTest, AClaimSurvivesARestartThroughTheStore)
{
    // The record has to be in the store before the first call of inst for this world, since that
    // is when it is loaded.
    tw->Prefs().SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":12.5,"gotNewUserHongbao":true})");
    EXPECT_FLOAT_EQ(HongbaoData::inst(tw.World()).hongbaoAmount, 12.5f);
    // A separate object is loaded by hand, because the world's own one already holds 12.5 from the
    // good record.
    HongbaoData broken;
    tw->Prefs().SetString(HongbaoData::SAVE_KEY, "{not json");
    broken.Load(tw.World());
    EXPECT_FLOAT_EQ(broken.hongbaoAmount, 0.0f) << "an unreadable record loads fresh";
    EXPECT_FALSE(broken.gotNewUserHongbao);
}

// One row of the switch table: the parameter's text, the host's answer code, the buy user id and
// whether the feature must end up on.
struct SwitchCase
{
    const char* name;
    const char* hbsh;
    const char* answer;
    const char* buyUserId;
    bool enabled;
};

class RedEnvelopeSwitchTest : public RedEnvelopeTest, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(RedEnvelopeSwitchTest, TheSwitchIsTheTrimmedParameterOrTheBuyUserIdWhenTheParametersFail)
{
    const SwitchCase& c = GetParam();
    Host(c.hbsh, c.answer, c.buyUserId);
    Check();
    EXPECT_EQ(HongbaoCtrl::isEnable(tw.World()), c.enabled);
    // With the switch on, the envelope is open and its handler still waits, so the count is 0.
    // With it off there is nothing to wait for and the count is 1.
    EXPECT_EQ(backs, c.enabled ? 0 : 1) << "with the switch off the back handler runs at once";
    EXPECT_TRUE(PlatformUtil::Of(tw.World()).IsGameParamsGot) << "set whatever the outcome";
}

// Only "1" switches the feature on, after trimming, so "1 " passes and "true" does not. In the two
// failed rows the parameter is "1" as well but plays no part: the user "default" gets the feature
// and "desktop-user" does not. The row names become test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Switches, RedEnvelopeSwitchTest,
                         ::testing::Values(SwitchCase{"One", "1", "0", "x", true},
                                           SwitchCase{"OneWithASpace", "1 ", "0", "x", true},
                                           SwitchCase{"True", "true", "0", "x", false},
                                           SwitchCase{"Zero", "0", "0", "x", false},
                                           SwitchCase{"Blank", "  ", "0", "x", false},
                                           SwitchCase{"FailedDefaultUser", "1", "-1", "default", true},
                                           SwitchCase{"FailedOtherUser", "1", "-1", "desktop-user", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A default handed out before the answer must not be kept, or the later read could not give "1".
// After the answer, a default used for a missing parameter is kept.
TEST_F(RedEnvelopeTest, AParameterIsTheDefaultBeforeTheAnswerAndCachedAfterIt)
{
    Host("1");
    EXPECT_EQ(PlatformUtil::GetGameParamValue(tw.World(), "hbsh", "0"), "0") << "no answer yet";
    // Starts the request without a callback; the frames that follow let the answer arrive.
    PlatformUtil::GetGameConfigs(tw.World(), nullptr, 2);
    tw.Frames(3);
    EXPECT_EQ(PlatformUtil::GetGameParamValue(tw.World(), "hbsh", "0"), "1");
    EXPECT_EQ(PlatformUtil::GetGameParamValue(tw.World(), "missing", "7"), "7") << "blank: the default";
    // The default passed in the call above, "7", now stands in the table as if the host had sent
    // it.
    EXPECT_EQ(PlatformUtil::Of(tw.World()).GameConfigs.at("missing"), "7");
    EXPECT_EQ(PlatformUtil::GetGameParamValue(tw.World(), "hbsh", "0"), "1");
    EXPECT_TRUE(tw.Log().Contains("@@@@@@@@@@@@@@@@@@ GetGameParamValue(hbsh): value=1 "));
}

TEST_F(RedEnvelopeTest, TheWithdrawButtonOnlyTipsAndTheTipRisesFadesAndGoes)
{
    Host("1");
    // Switches the feature on directly, so no check runs and no envelope stands in the way of the
    // cash-out window.
    HongbaoCtrl::SetEnable(tw.World(), true);
    // A full balance lets the check after the click show that nothing was taken from it.
    HongbaoData::inst(tw.World()).hongbaoAmount = 100.0f;
    HongbaoCtrl::ShowTixianWin(tw.World(), [this] { ++backs; });
    auto* cashOut = Window<TixianWin>();
    ASSERT_NE(cashOut, nullptr);
    EXPECT_EQ(cashOut->txtAmount->GetText(), "100.00元");

    cashOut->buttonTixian->Click();
    EXPECT_FLOAT_EQ(HongbaoData::inst(tw.World()).hongbaoAmount, 100.0f) << "nothing is withdrawn";
    ASSERT_EQ(Tips().size(), 1u);
    // Taken while there is only one tip, so it is surely the first. The pointer may be used only
    // as long as that tip lives, which is why the last check counts tips and does not touch it.
    HongbaoFloatTips* tip = Tips()[0];
    EXPECT_EQ(tip->txtMsg->GetText(), "余额不足30元") << "the feature ships as it is, off in the game";
    // The text draws above its own mask, and the mask in turn at or above the lowest order used
    // for these windows.
    EXPECT_GT(tip->canvas->SortingOrder(), tip->mask->SortingOrder());
    EXPECT_GE(tip->mask->SortingOrder(), HongbaoUIs::MIN_SORTING_ORDER);
    const float startY = tip->txtMsg->GetRectTransform()->AnchoredPosition().y;

    cashOut->buttonTixian->Click();
    EXPECT_EQ(Tips().size(), 2u) << "tips are independent";
    // At 2.25 seconds both tips still exist, and the first is already fading and has moved up.
    // Another 0.4 seconds, 2.65 in all, is past the end for both.
    tw.AdvanceReal(2.25);
    ASSERT_EQ(Tips().size(), 2u);
    EXPECT_LT(tip->canvasGroup->Alpha(), 1.0f);
    EXPECT_GT(tip->txtMsg->GetRectTransform()->AnchoredPosition().y, startY);
    tw.AdvanceReal(0.4);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(RedEnvelopeTest, TheHelpPageCarriesTheAppIdEncoded)
{
    // The app id mixes characters that would break a query string with one outside ASCII. The é is
    // two bytes in UTF-8 and so becomes %C3%A9, while the space becomes %20 and not a plus.
    Host("1", "0", "x", "a b&c=d/é");
    HongbaoCtrl::SetEnable(tw.World(), true);
    HongbaoCtrl::ShowTixianWin(tw.World(), nullptr);
    auto* cashOut = Window<TixianWin>();
    ASSERT_NE(cashOut, nullptr);
    cashOut->buttonDesc->Click();
    // The desktop host records its calls, so the page's address and title can be read back from
    // the arguments, in that order.
    const engine::HostCallRecord* call = engine::HostService::Of(tw.World()).LastCall("openActivityWeb");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 2u);
    EXPECT_EQ(call->args[0].AsText(),
              "https://help.silkhold.example/tx/txsm.html?appid=a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(call->args[1].AsText(), "提现说明");

    // The window stays open while the host is replaced. Its address must follow the new app id, so
    // it cannot be kept from the first click.
    Host("1", "0", "x", "app42");
    EXPECT_EQ(cashOut->HelpAddress(), "https://help.silkhold.example/tx/txsm.html?appid=app42")
        << "letters and digits stay as they are";
}

TEST_F(RedEnvelopeTest, TheHudButtonHidesAndIgnoresTapsWhileTheFeatureIsOff)
{
    Host("0");
    // The rect transform and the button are added before the component under test, which reacts to
    // clicks on the button beside it.
    auto* object = tw.Create("ButtonTixian");
    object->AddComponent<engine::RectTransform>();
    auto* button = object->AddComponent<engine::Button>();
    auto* hud = object->AddComponent<ButtonTixian>();
    int shown = 0, back = 0;
    hud->onShowTixianWin.Add([&] { ++shown; });
    hud->onBackFromTixianWin.Add([&] { ++back; });
    // The scale is set during a frame, so a frame is needed here and again after the switch
    // changes.
    tw.Frame();
    // The button is hidden by a zero scale and its object stays active. It can therefore bring
    // itself back later, but a click still reaches it and has to be turned away by the switch.
    EXPECT_EQ(object->GetTransform().LocalScale(), engine::Vector3(0, 0, 0));
    button->Click();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(UIs(), nullptr) << "no window is made";

    HongbaoCtrl::SetEnable(tw.World(), true);
    tw.Frame();
    EXPECT_EQ(object->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    button->Click();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(UIs()->isShowing<TixianWin>());
    // Closes the window through its handler method; the button hears of it through the back event.
    Window<TixianWin>()->OnClick_ButtonClose();
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(tw.Log().Contains("@@@@@@@@@ ShowTixianWin Back"));
}

TEST_F(RedEnvelopeTest, TheWindowsCanvasIsOneAndDrawsAboveTheOthers)
{
    Host("1");
    // A foreign canvas at 5000 forces the windows' canvas to 5001, one above the highest other,
    // after one frame.
    tw.Add<engine::Canvas>("Busy")->SetSortingOrder(5000);
    HongbaoUIs* uis = HongbaoUIs::inst(tw.World());
    ASSERT_NE(uis, nullptr);
    EXPECT_EQ(HongbaoUIs::inst(tw.World()), uis) << "made once";
    tw.Frame();
    EXPECT_EQ(uis->canvas->SortingOrder(), 5001);
    // One above 40000 would pass the upper limit, so the limit itself is returned.
    tw.Add<engine::Canvas>("Top")->SetSortingOrder(40000);
    EXPECT_EQ(HongbaoUIs::SortingOrderAbove(tw.World(), HongbaoUIs::MIN_SORTING_ORDER, nullptr),
              HongbaoUIs::MAX_SORTING_ORDER);
}

// One leg between the points takes clickSpeed seconds, half a second here, and the scale moves
// along with the position.
TEST(RedEnvelopeFinger, TheFingerTapsBetweenItsPointsOnRealTime)
{
    TestWorld tw;
    auto* finger = tw.Add<engine::RectTransform>("Finger");
    auto* click = tw.Add<FingerClick>("Click");
    click->fingerPoint = finger;
    click->point0 = {0, 0};
    click->point1 = {100, 0};
    click->scale0 = {1, 1};
    click->scale1 = {0.8f, 0.8f};
    click->clickSpeed = 0.5f;
    tw.Frame();
    // With the game's time stopped, any movement that follows must come from real time.
    tw->GetTime().SetTimeScale(0.0f);
    // Half of a 0.5 second leg: x is halfway from 0 to 100 and the scale halfway from 1 to 0.8.
    // The tolerances allow for the size of a frame.
    tw.AdvanceReal(0.25);
    EXPECT_NEAR(finger->AnchoredPosition().x, 50.0f, 5.0f);
    EXPECT_NEAR(finger->LocalScale().x, 0.9f, 0.02f);
    // Now 0.55 seconds in, past the end of the first leg, so the finger heads back and must not
    // have run beyond 100.
    tw.AdvanceReal(0.3);
    EXPECT_FALSE(click->HeadsForPoint1()) << "it turned round at the end";
    EXPECT_LE(finger->AnchoredPosition().x, 100.0f);
    // At 1.15 seconds the second leg is over too. The third is about 0.15 seconds old, which puts
    // x near 30, well under the 50 checked below.
    tw.AdvanceReal(0.6);
    EXPECT_TRUE(click->HeadsForPoint1()) << "and again at the start";
    EXPECT_GE(finger->AnchoredPosition().x, 0.0f);
    EXPECT_LT(finger->AnchoredPosition().x, 50.0f) << "a leg takes half a second";
}

TEST(RedEnvelopeContent, NoSceneOfTheGameCarriesTheDemoComponentThatSwitchesTheFeatureOn)
{
    // Each entry of the scenes folder has to parse as JSON; one that does not ends the test with a
    // failure.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(SILK_CONTENT_DIR) / "scenes"))
    {
        engine::Json scene;
        ASSERT_TRUE(engine::ReadJsonFile(file.path(), scene, nullptr));
        // A stack of nodes still to visit replaces recursion. It holds pointers into the scene,
        // which stay valid because the scene is not changed during the walk.
        std::vector<const engine::Json*> open{&scene};
        while (!open.empty())
        {
            const engine::Json* node = open.back();
            open.pop_back();
            if (node->is_object() && node->contains("type"))
            {
                EXPECT_NE((*node)["type"], "Test") << file.path();
            }
            // Only objects and arrays have children. Iterating an object gives its values, so
            // components are found at any depth.
            if (node->is_structured())
                for (const auto& child : *node)
                    open.push_back(&child);
        }
    }
}

} // namespace
