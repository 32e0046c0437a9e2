// The reward-ad widgets: the game screen's timed ad icon, the cage button and the hole button, each
// showing, counting down and reporting taps, on the ad manager's readiness from the host.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/components/ads/AdIcon.h"
#include "game/ui/components/ads/AdTimerText.h"
#include "game/ui/components/ads/CageButton.h"
#include "game/ui/components/ads/HoleAdButton.h"
#include "game/ui/components/ads/RVToRVTicketsIconSwitcher.h"
#include "tests/game/services/ads/FakeTickets.h"
#include "tests/game/ui/ads/AdWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using AdButtonsTest = silk::test::AdWorld;

using UI::Components::AdComponents::AdIcon;
using UI::Components::AdComponents::CageButton;
using UI::Components::AdComponents::HoleAdButton;

// Counts matching lines, where Contains tells only whether there is one, so a test can prove that
// a message was not repeated. A line holding the text twice counts once.
int LinesWith(const silk::test::QuietLog& log, std::string_view text)
{
    int count = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

// Seconds are cut, not rounded, so 9.99 gives 00:09, and whole hours fall away: 3725 s is 1 h 2
// min 5 s and gives 02:05. The float nearest to 1e12 is 999999995904, too large for a 32-bit
// integer; it leaves 2304 s after whole hours, hence 38:24. Negative and NaN input both give
// 00:00.
TEST(AdTimerTextTest, MinutesAndSecondsWithTheHoursDropped)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{0.0f, "00:00"}, Case{9.99f, "00:09"}, Case{75.4f, "01:15"},
                          Case{3599.0f, "59:59"}, Case{3725.0f, "02:05"}, Case{1e12f, "38:24"},
                          Case{-4.0f, "00:00"}, Case{std::numeric_limits<float>::quiet_NaN(), "00:00"}})
        EXPECT_EQ(UI::Components::AdComponents::MinutesSecondsText(c.seconds), c.text) << c.seconds;
}

// The icon scales in (IsAnimationActive), counts down (IsActive), scales out and is hidden. Each
// scaling ends within 0.35 s, which is why that step recurs in these tests.
TEST_F(AdButtonsTest, TheAdIconCountsDownOnGameTimeAndReportsItsEndOnceHidden)
{
    AdIcon* icon = MakeIcon();
    EXPECT_FALSE(icon->IsActive());
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 0.0f) << "hidden at start";

    icon->Show("UI/Ads/Meat", "UI/Ads/MeatGlow", 25, 4, 0);
    EXPECT_TRUE(icon->IsAnimationActive());
    EXPECT_EQ(icon->counter.Get()->GetText(), "25");
    EXPECT_EQ(icon->counterShadow.Get()->GetText(), "25");
    EXPECT_EQ(icon->timerText.Get()->GetText(), "4s");
    EXPECT_EQ(icon->icon.Get()->Sprite(), "UI/Ads/Meat");
    EXPECT_EQ(icon->glow.Get()->Sprite(), "UI/Ads/MeatGlow");
    icon->Show("UI/Ads/Mutagen", "", 3, 10, 0);
    EXPECT_EQ(icon->counter.Get()->GetText(), "25") << "a second show during the scale-in is ignored";

    tw.AdvanceScaled(0.35);
    ASSERT_TRUE(icon->IsActive());
    // The countdown starts as the scale-in ends, a little before the 0.35 s step does, so just
    // under 3 s are left: the text is cut to 2s and the bar stands near 3 / 4 = 0.75.
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(icon->timerText.Get()->GetText(), "2s") << "4 s less the second counted, cut to a whole";
    EXPECT_NEAR(icon->progressBar.Get()->FillAmount(), 0.75f, 0.02f);

    // Paused, nothing moves.
    tw->GetTime().SetTimeScale(0.0f);
    // On real time these 2 s would take the bar from 0.75 down to about 0.25.
    tw.AdvanceReal(2.0);
    EXPECT_NEAR(icon->progressBar.Get()->FillAmount(), 0.75f, 0.02f);
    tw->GetTime().SetTimeScale(1.0f);

    // Brings the counted time to just over 4 s. IsActive turns false as the hide begins, while
    // OnTimeExpire waits for the hide to finish.
    tw.AdvanceScaled(3.05);
    EXPECT_FALSE(icon->IsActive());
    EXPECT_EQ(expiries, 0) << "raised only once the hide has finished";
    tw.AdvanceScaled(0.35);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 0.0f, 1e-3f);
}

// A tapped offer raises OnClick alone. Were the countdown left running, OnTimeExpire would follow
// and one offer would be reported as ended twice.
TEST_F(AdButtonsTest, AnAdIconTapStopsTheCountdownAndHidesWithoutTheEnd)
{
    AdIcon* icon = MakeIcon();
    icon->Show("UI/Ads/Meat", "", 20, 10, 0);
    tw.AdvanceScaled(0.35);
    ASSERT_TRUE(icon->IsActive());
    ASSERT_TRUE(icon->button.Get()->Click());
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(icon->IsActive());
    icon->button.Get()->Click();
    EXPECT_EQ(taps, 1) << "the tap is unwired while it hides";
    // Longer than the whole 10 s countdown, so one still running would have raised its end by now.
    tw.AdvanceScaled(11.0);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(expiries, 0);
}

// The refused call leaves the icon able to take the next Show. A length of 0 is valid: the icon
// scales in, ends at once and hides, raising OnTimeExpire once.
TEST_F(AdButtonsTest, AZeroCountdownEmptiesTheBarAndANegativeOneIsRefused)
{
    AdIcon* icon = MakeIcon();
    icon->Show("UI/Ads/Meat", "", 20, -5, 0);
    EXPECT_FALSE(icon->IsAnimationActive());
    EXPECT_TRUE(tw.Log().Contains("AdIcon: a countdown of -5 seconds is ignored"));

    icon->Show("UI/Ads/Meat", "", 20, 0, 0);
    tw.AdvanceScaled(0.34);
    // Time left over length would be 0 / 0, a NaN, and this comparison fails for NaN.
    EXPECT_FLOAT_EQ(icon->progressBar.Get()->FillAmount(), 0.0f) << "no division by a zero length";
    tw.AdvanceScaled(0.5);
    EXPECT_EQ(expiries, 1);
}

TEST_F(AdButtonsTest, AnAdIconWithoutItsPlayerIconRunsWithoutTheSwitcher)
{
    engine::RectTransform* root = Element("Bare", nullptr, {200, 200});
    auto* icon = root->GetGameObject().AddComponent<AdIcon>();
    tw.Frame();
    EXPECT_TRUE(tw.Log().Contains("Cannot add RVToRVTicketsIconSwitcher on start"));
    icon->Show("", "", 1, 1, 0);
    // Covers the scale-in, the 1 s countdown and the scale-out, all with the icon's parts unset.
    // The count below shows that the complaint from the start is not repeated by Show or later
    // frames.
    tw.AdvanceScaled(1.8);
    EXPECT_EQ(LinesWith(tw.Log(), "Cannot add"), 1);
}

// The tap target and the timer panel are separate children, since each is shown and hidden on its
// own. The fields are assigned before tw.Frame(), so the component has its parts when its first
// frame runs.
class CageButtonTest : public AdButtonsTest
{
protected:
    CageButtonTest()
    {
        engine::RectTransform* root = Element("CageButton", nullptr, {200, 200});
        button = root->GetGameObject().AddComponent<CageButton>();
        button->rewardButton = ButtonElement("Button", &root->GetGameObject(), {180, 180});
        button->timerRect = Element("Timer", &root->GetGameObject(), {200, 60});
        button->timeText = button->timerRect.Get()->GetGameObject().AddComponent<engine::Text>();
        button->followOffset = {0, 100};
        tw.Frame();
        button->OnButtonPressed.Add([this] { ++presses; });
    }
    CageButton* button = nullptr;
    int presses = 0;
};

// The two conditions are dropped one at a time. The case where both hold comes first and hides the
// button again, so the later ones start hidden and presses stays at 1.
TEST_F(CageButtonTest, ShowsOnlyWithARunningTimerAndAReadyAdAndReportsPresses)
{
    struct Case
    {
        bool running;
        bool ready;
        bool shown;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}})
    {
        adReady = c.ready;
        tw.AdvanceReal(2.1); // past the ad manager's 2 s memory of the last ready answer
        button->ShowButton(c.running);
        tw.AdvanceScaled(0.35);
        EXPECT_EQ(button->ButtonShown(), c.shown) << c.running << c.ready;
        if (c.shown)
        {
            EXPECT_NEAR(button->rewardButton.Get()->GetTransform().LocalScale().x, 0.75f, 0.01f);
            ASSERT_TRUE(button->rewardButton.Get()->Click());
            EXPECT_EQ(presses, 1);
            button->HideButton();
            tw.AdvanceScaled(0.35);
            EXPECT_FALSE(button->ButtonShown());
        }
    }
    // adReady is still false from the last case, so the panel appearing here proves that
    // ToggleTimer does not depend on an ad.
    button->ToggleTimer(true);
    tw.AdvanceScaled(0.35);
    EXPECT_TRUE(button->TimerShown()) << "the panel shows whatever the ad's readiness";
    button->ToggleTimer(false);
    tw.AdvanceScaled(0.35);
    EXPECT_FALSE(button->TimerShown());
}

TEST_F(CageButtonTest, WritesTheTimeLeftFollowsItsTargetAndRefusesANegativeTime)
{
    button->UpdateTime(75.4f);
    EXPECT_EQ(button->timeText.Get()->GetText(), "01:15");
    button->UpdateTime(-3.0f);
    button->UpdateTime(-2.0f);
    EXPECT_EQ(button->timeText.Get()->GetText(), "01:15");
    EXPECT_FLOAT_EQ(button->Time(), 75.4f);
    // The searched text stops before the number, so it would match a line for -3 as well as one
    // for -2.
    EXPECT_EQ(LinesWith(tw.Log(), "CageButton: a countdown of"), 1) << "one line until a valid time comes";

    engine::GameObject* target = tw.Create("Cage");
    target->GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    button->SetPosition(target->GetTransform());
    // The expected place is the target's world position projected to the canvas, raised by the 100
    // of followOffset.
    const engine::Vector2 at = ui->WorldToCanvasPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    const engine::Vector2 placed =
        button->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(placed.x, at.x, 1e-3f);
    EXPECT_NEAR(placed.y, at.y + 100.0f, 1e-3f);
}

// The button object and the bonus panel are each held twice, once as the object to switch on and
// off and once as the component that takes taps or text. The button's timer sits below the button
// and goes with it, while the bonus panel is a sibling with its own visibility.
class HoleAdButtonTest : public AdButtonsTest
{
protected:
    HoleAdButtonTest()
    {
        engine::RectTransform* root = Element("HoleAdButton", nullptr, {200, 200});
        button = root->GetGameObject().AddComponent<HoleAdButton>();
        engine::Button* tap = ButtonElement("Button", &root->GetGameObject(), {180, 180});
        button->buttonObject = &tap->GetGameObject();
        button->button = tap;
        button->buttonTimer = Element("ButtonTimer", &tap->GetGameObject(), {180, 40})
                                  ->GetGameObject()
                                  .AddComponent<engine::Text>();
        engine::RectTransform* panel = Element("Bonus", &root->GetGameObject(), {200, 60});
        button->bonusTimerObject = &panel->GetGameObject();
        button->adTimer = panel->GetGameObject().AddComponent<engine::Text>();
        button->followOffset = {0, 150};
        tw.Frame();
        button->OnButtonClick().Add([this] { ++taps; });
    }
    HoleAdButton* button = nullptr;
};

TEST_F(HoleAdButtonTest, ShowsWhenReadyAnimatesBeforeTappableAndSharesOneAnimationFlag)
{
    EXPECT_EQ(engine::SingleInstances::Of(tw.World()).Get<Nest::Hole::IHoleAdButton>(), button)
        << "the hole finds the game screen's button";
    EXPECT_FALSE(button->buttonObject.Get()->ActiveSelf());
    EXPECT_FALSE(button->bonusTimerObject.Get()->ActiveSelf());

    adReady = false;
    button->ShowButton();
    EXPECT_FALSE(button->buttonObject.Get()->ActiveSelf()) << "refused while its ad is not ready";

    adReady = true;
    tw.AdvanceReal(2.1);
    button->ShowButton();
    EXPECT_TRUE(button->IsAnimationActive());
    // The refused hide is dropped, not queued: the button is still up once the show animation has
    // ended.
    button->HideButton();
    button->ShowBonusTimer();
    tw.AdvanceScaled(0.35);
    EXPECT_TRUE(button->IsActive()) << "a hide during the show animation is refused";
    ASSERT_TRUE(button->button.Get()->Click());
    EXPECT_EQ(taps, 1);

    // IsActive drops at once; the object itself is checked only after the hide animation has had
    // time to end.
    button->HideButton();
    EXPECT_FALSE(button->IsActive());
    tw.AdvanceScaled(0.35);
    EXPECT_FALSE(button->buttonObject.Get()->ActiveSelf());
    button->button.Get()->Click();
    EXPECT_EQ(taps, 1) << "the tap is unwired once hidden";
}

// The flag picks the text: true writes the button's own timer, false the bonus panel's. A refused
// time leaves the last valid text standing.
TEST_F(HoleAdButtonTest, WritesEachTimerAndTakesACanvasPosition)
{
    button->UpdateTimer(75.4f, true);
    button->UpdateTimer(3725.0f, false);
    EXPECT_EQ(button->buttonTimer.Get()->GetText(), "01:15");
    EXPECT_EQ(button->adTimer.Get()->GetText(), "02:05");
    button->UpdateTimer(-1.0f, true);
    EXPECT_EQ(button->buttonTimer.Get()->GetText(), "01:15");
    EXPECT_TRUE(tw.Log().Contains("HoleAdButton: a countdown of -1 seconds is ignored"));

    // These are canvas coordinates, not a world target as for the cage button, and only
    // followOffset is added: -40 + 150 = 110.
    button->SetPosition(12.0f, -40.0f);
    const engine::Vector2 placed =
        button->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    EXPECT_FLOAT_EQ(placed.x, 12.0f);
    EXPECT_FLOAT_EQ(placed.y, 110.0f);
}

// The image starts at x 5. Going from 0 to 1 ticket swaps the sprite and moves it to the override
// at 30; going back to 0 restores both. No frame runs between a change and its checks, so the
// switcher has to react within ChangeHopletsRVTickets and not on a later update.
TEST_F(AdButtonsTest, TheSwitcherShowsTheTicketWhileTicketsAreHeld)
{
    auto* tickets = tw.Add<silk::test::FakeTickets>("Tickets");
    Ads::RewardAd::RewardAdsWrapper wrapper;
    wrapper.RvVideoIconSprite = "ui/rv_video";
    wrapper.RVTicketsHopletsIconSprite = "ui/rv_ticket";
    engine::Image* image = ImageElement("Video", nullptr, {60, 60}, {5, 5});
    auto* switcher = image->GetGameObject().AddComponent<UI::RV_Tickets_Hoplets::RVToRVTicketsIconSwitcher>();
    switcher->hasPositionOverrideOnTicket = true;
    switcher->ticketOverridePosition = {30, 40};
    switcher->Init(&wrapper, image);
    tw.Frame();
    EXPECT_EQ(image->Sprite(), "ui/rv_video");
    tickets->ChangeHopletsRVTickets(1);
    EXPECT_EQ(image->Sprite(), "ui/rv_ticket");
    EXPECT_FLOAT_EQ(image->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                    30.0f);
    tickets->ChangeHopletsRVTickets(-1);
    EXPECT_EQ(image->Sprite(), "ui/rv_video");
    EXPECT_FLOAT_EQ(image->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x, 5.0f);
}

} // namespace
