/*
 * Plays the hole's rewarded-ad offer through its states: hidden, visible, clicked, bonus and
 * hidden again. ScriptedHole replaces the two ad calls, so a test decides whether an ad is ready
 * and when it succeeds or fails, while the fakes record pauses and button changes. Each test calls
 * Open to get past the settings load, then advances scaled time slightly beyond a configured
 * duration to force the next step. The stored answers are filled by a click that opens the ad, so
 * the click has to come before success or failure is called.
 */
#include "game/nest/hole/Hole.h"
#include "engine/ui/CanvasGroup.h"
#include "game/nest/hole/NTestingController.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/pickups/Provider.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Nest::Hole::Hole;
using State = Nest::Hole::Hole::ButtonState;

/// A hole whose rewarded ad is answered by the test.
class ScriptedHole : public Hole
{
    SILK_TYPE(ScriptedHole)
public:
    bool ready = true;
    // Answers before OpenRewardedAd has returned, instead of keeping the callbacks for the test to
    // call.
    bool grantInside = false;
    std::function<void()> success;
    std::function<void()> failure;

protected:
    bool AdReady() const override { return ready; }
    void OpenRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure) override
    {
        if (grantInside)
        {
            onSuccess();
            return;
        }
        success = std::move(onSuccess);
        failure = std::move(onFailure);
    }
};

/// The hole with its settings (offer 4 s, interval 5 s, retry 2 s, bonus ×2 for 3 s), the game screen
/// current and the start gates open.
class HoleTest : public ::testing::Test
{
protected:
    silk::test::TestWorld tw;
    UI::Screens::ScreenManager screens;
    silk::test::FakeSession* session = nullptr;
    silk::test::FakeHoleButton* button = nullptr;
    ScriptedHole* hole = nullptr;
    PickupObjects::Providers::MeatProvider* meat = nullptr;

    void SetUp() override
    {
        // Written before the settings component is added, so the values are in place whenever it
        // reads them.
        tw->Prefs().SetString(NTesting::NTestingController::SAVE_HOLE_AD_DATA_KEY,
                              R"({"Enabled": true, "HoleInterval": 5, "HoleDuration": 4, "HoleWaiterDelay": 2,
                                  "MeatBonus": 2, "MeatBonusDuration": 3})");
        session = tw.Add<silk::test::FakeSession>("Session");
        session->level = 3;
        session->global = 10;
        button = tw.Add<silk::test::FakeHoleButton>("Button");
        engine::GameObject* screenObject = tw.Create("GameScreen");
        auto* screen = screenObject->AddComponent<UI::Screens::GameScreen>();
        screen->canvasGroup = screenObject->AddComponent<engine::CanvasGroup>();
        screen->screenManager = &screens;
        auto* settings = tw.Add<NTesting::NTestingController>("NTesting");
        engine::GameObject* holeObject = tw.Create("Hole");
        holeObject->SetActive(false);
        hole = holeObject->AddComponent<ScriptedHole>();
        meat = tw.Add<PickupObjects::Providers::MeatProvider>("Meat", holeObject);
        hole->meatProvider = meat;
        hole->nTestingController = settings;
        hole->screenManager = &screens;
        holeObject->SetActive(true);
    }
    /// Plays until the settings have loaded (over 3 s) and the gates have passed.
    void Open() { tw.AdvanceScaled(3.2); }
    // Measures by difference, because meat from earlier cocoons may still be queued in the
    // provider.
    int CocoonMeat()
    {
        const int before = meat->ItemsToAdd();
        hole->AddCocoon();
        return meat->ItemsToAdd() - before;
    }
};

TEST_F(HoleTest, TheOfferWaitsForTheQuestAndTheLevelButCocoonsAlwaysGiveMeat)
{
    session->level = 2;
    session->global = 9;
    Open();
    tw.AdvanceScaled(5.0);
    EXPECT_FALSE(hole->IsActive());
    EXPECT_EQ(CocoonMeat(), 5);
    session->level = 3;
    tw.AdvanceScaled(1.0);
    EXPECT_FALSE(hole->IsActive()) << "before global quest 10";
    session->global = 10;
    // Level 3 was not enough alone; with quest 10 reached as well, the offer opens within two
    // frames. It starts hidden with the 2 s retry delay on its timer, not the 5 s interval.
    tw.Frames(2);
    EXPECT_TRUE(hole->IsActive());
    EXPECT_EQ(hole->State(), State::Hidden);
    EXPECT_NEAR(hole->Timer(), 2.0f, 0.05f);
}

TEST_F(HoleTest, AWatchedAdRunsTheBonusAndThenTheOfferRestsForTheInterval)
{
    Open();
    ASSERT_TRUE(hole->IsActive());
    // The first wait is 2 s, so 2.05 s lands early in the 4 s offer.
    tw.AdvanceScaled(2.05);
    ASSERT_EQ(hole->State(), State::Visible);
    EXPECT_TRUE(button->lastWasButtonTimer);

    button->click.Raise();
    EXPECT_EQ(hole->State(), State::AdClicked);
    EXPECT_TRUE(session->paused) << "the game waits for the ad";
    tw.AdvanceScaled(1.0);
    // Raised by hand although the offer was already clicked; if it were heard again, a second
    // pause would be counted.
    button->click.Raise();
    EXPECT_EQ(session->pauses, 1) << "the click is heard once per offer";

    hole->success();
    EXPECT_EQ(hole->State(), State::Bonus);
    EXPECT_FALSE(session->paused);
    EXPECT_TRUE(button->bonusTimer);
    EXPECT_FALSE(button->active);
    EXPECT_EQ(CocoonMeat(), 10) << "5 a cocoon, doubled";

    // Just past the 3 s bonus, so the timer holds the 5 s interval less the few frames since.
    tw.AdvanceScaled(3.05);
    EXPECT_EQ(hole->State(), State::Hidden);
    EXPECT_FALSE(button->bonusTimer);
    EXPECT_NEAR(hole->Timer(), 5.0f, 0.1f);
    EXPECT_EQ(CocoonMeat(), 5) << "after the bonus the plain amount";
}

TEST_F(HoleTest, AFailedAdResumesAndHidesTheOfferForTheInterval)
{
    Open();
    tw.AdvanceScaled(2.05);
    button->click.Raise();
    hole->failure();
    EXPECT_EQ(hole->State(), State::Hidden);
    EXPECT_FALSE(session->paused);
    EXPECT_NEAR(hole->Timer(), 5.0f, 0.05f);
}

TEST_F(HoleTest, AnAdGrantedInsideTheCallStillEndsResumedInTheBonus)
{
    hole->grantInside = true;
    Open();
    tw.AdvanceScaled(2.05);
    // The pause has to come before the ad is opened. In the other order the grant would resume
    // first and the pause would then stick.
    button->click.Raise();
    EXPECT_EQ(hole->State(), State::Bonus);
    EXPECT_FALSE(session->paused);
}

TEST_F(HoleTest, AnAdNotReadyKeepsTheOfferHiddenAndRetries)
{
    hole->ready = false;
    Open();
    tw.AdvanceScaled(2.05);
    EXPECT_EQ(hole->State(), State::Hidden);
    EXPECT_NEAR(hole->Timer(), 2.0f, 0.2f) << "tried again after the retry delay";
    hole->ready = true;
    tw.AdvanceScaled(2.05);
    EXPECT_EQ(hole->State(), State::Visible);
}

TEST_F(HoleTest, AWaitingAnswerRetriesItsTimerInTheClickedState)
{
    Open();
    tw.AdvanceScaled(2.05);
    button->click.Raise();
    // Longer than the 4 s offer, so an offer timer that still applied after the click would have
    // hidden it by now.
    tw.AdvanceScaled(4.5);
    EXPECT_EQ(hole->State(), State::AdClicked) << "only the ad's answer leaves it";
}

TEST_F(HoleTest, AButtonLeftUpByAnUnfinishedShowIsHiddenOnceTheOfferHasEnded)
{
    Open();
    tw.AdvanceScaled(2.05);
    ASSERT_EQ(hole->State(), State::Visible);
    // The button began to show just before the offer's end; its animation refuses a few hides.
    button->active = true;
    // Five hides are refused but counted, so the button goes down on the sixth at the earliest. A
    // hole that asked just once at the offer's end would leave it up.
    button->refuseHides = 5;
    tw.AdvanceScaled(4.0);
    ASSERT_EQ(hole->State(), State::Hidden);
    EXPECT_FALSE(button->active) << "no button stays up without an offer behind it";
    EXPECT_GE(button->hideCalls, 6);
}

TEST_F(HoleTest, DisabledSettingsSwitchTheOfferOff)
{
    // Replaces what SetUp stored; this works because the settings are read later, while Open lets
    // time run.
    tw->Prefs().SetString(NTesting::NTestingController::SAVE_HOLE_AD_DATA_KEY,
                          R"({"Enabled": false, "HoleInterval": 5, "HoleDuration": 4, "HoleWaiterDelay": 2,
                              "MeatBonus": 2, "MeatBonusDuration": 3})");
    Open();
    tw.AdvanceScaled(5.0);
    EXPECT_FALSE(hole->IsActive());
    EXPECT_EQ(CocoonMeat(), 5);
}

} // namespace
