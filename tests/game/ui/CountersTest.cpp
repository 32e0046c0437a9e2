/*
 * Checks that the counters are found by type, show their text, hide and show with a scale-in, and
 * that meat changes drive the upgrades button's arrow. The fixture wires a game screen to
 * stack-built models and a session, then adds counters that point back to that screen. Meat
 * changes go in through the session, and their effect is read on the button; the counters are
 * called directly. Tweens need time to pass, so the tests advance either real or scaled time
 * before they read a result, and which of the two they use is part of what is checked.
 */
#include "game/ui/hud/Counters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/quests/QuestFixture.h"

#include <gtest/gtest.h>

namespace
{

using UI::Counters::CounterType;
using P = Player::Data::Upgrades::PlayerUpgrade::Parameter;

/// A game screen (current) with its upgrades button and the meat, mutagen and army counters; one upgrade
/// for 10 meat; a session whose counts the test sets.
class CountersTest : public silk::test::UiFixture
{
protected:
    // Order matters: the upgrades and the session are ready before the screen's components are
    // added, and the screen exists before the counters, which store a pointer to it.
    CountersTest()
    {
        Player::Data::Upgrades::PlayerUpgrade damage;
        damage.Type = P::Damage;
        damage.MaxLevel = 3;
        Player::Data::Upgrades::PlayerUpgrade::Price band;
        // One price band reaches up to the maximum level 3 and starts at 10 meat, the threshold
        // the bounce test crosses.
        band.ToLevel = 3;
        band.basePrice = 10;
        damage.UpgradePrice = {band};
        upgrades.upgrades = {damage};
        upgrades.Init({});
        session = tw.Add<silk::test::QuestSession>("Session");
        engine::SingleInstances::Of(tw.World()).Provide<IGameSession>(*session);

        engine::GameObject& screenObject = Element("GameScreen", nullptr, {1080, 1920})->GetGameObject();
        engine::Button* button = ButtonElement("MeatUpgradesButton", &screenObject, {180, 180});
        meatButton = button->GetGameObject().AddComponent<UI::Components::HUD::UpgradeButton>();
        meatButton->button = button;
        meatButton->arrow = Element("Arrow", &button->GetGameObject(), {60, 60});
        // The arrow starts switched off, so an arrow seen active later was switched on by the
        // bounce.
        meatButton->arrow->GetGameObject().SetActive(false);
        screen = screenObject.AddComponent<UI::Screens::GameScreen>();
        screen->screenManager = &screens;
        screen->dialogsManager = &dialogs;
        screen->playerModel = &model;
        screen->playerUpgrades = &upgrades;
        screen->meatUpgradesButton = meatButton;

        engine::GameObject& all = Element("Counters", &screenObject, {1080, 1920})->GetGameObject();
        counters = all.AddComponent<UI::Counters::Counters>();
        meat = MakeCounter<UI::Counters::MeatCounter>("MeatCounter", all, CounterType::Meat);
        army = MakeCounter<UI::Counters::ArmySizeCounter>("Army", all, CounterType::ArmySize);
        tw.Frame();
    }

    // Reads the fixture's screen and counters, so both must be set before the call. The new
    // counter also joins the group's list, the source for the lookup by type.
    template <class T> T* MakeCounter(const std::string& name, engine::GameObject& parent, CounterType type)
    {
        engine::GameObject& object = Element(name, &parent, {300, 84})->GetGameObject();
        T* counter = object.AddComponent<T>();
        counter->Type = type;
        counter->gameScreen = screen;
        counter->text = Element("Text", &object, {200, 80})->GetGameObject().AddComponent<engine::Text>();
        counters->counters.push_back(engine::Handle<UI::Counters::Counter>(counter));
        return counter;
    }

    silk::test::QuestSession* session = nullptr;
    Player::Data::PlayerModel model;
    Player::Data::Upgrades::PlayerUpgrades upgrades;
    UI::Screens::ScreenManager screens;
    UI::Dialogs::DialogsManager dialogs;
    UI::Screens::GameScreen* screen = nullptr;
    UI::Components::HUD::UpgradeButton* meatButton = nullptr;
    UI::Counters::Counters* counters = nullptr;
    UI::Counters::MeatCounter* meat = nullptr;
    UI::Counters::ArmySizeCounter* army = nullptr;
};

TEST_F(CountersTest, TheCountersAreFoundByWhatTheyCount)
{
    EXPECT_EQ((*counters)[CounterType::Meat], meat);
    EXPECT_EQ((*counters)[CounterType::ArmySize], army);
    // No mutagen counter was put in the list, so the lookup yields null; a caller has to expect
    // that.
    EXPECT_EQ((*counters)[CounterType::Mutagen], nullptr);
}

TEST_F(CountersTest, ACountPopsInItsShortNumberFormEvenWhilePaused)
{
    // Scaled time stands still from here and only real time moves. A text that is complete after
    // 0.2 s therefore cannot depend on the game's time scale.
    tw->GetTime().SetTimeScale(0);
    meat->UpdateCounter(1500);
    tw.AdvanceReal(0.2);
    EXPECT_EQ(meat->Shown(), UIManager::ConvertFloat(1500));
    EXPECT_NE(meat->Shown(), "1500") << "the short form";
    army->SetCounter("3/8");
    tw.AdvanceReal(0.2);
    EXPECT_EQ(army->Shown(), "3/8");
}

TEST_F(CountersTest, AHiddenMeatCounterTakesTheUpgradesButtonWithItAndBringsItBack)
{
    // Hiding switches the counter's own object off and the button with it; the upgrades button is
    // a sibling under the screen, so it would not vanish by hierarchy alone.
    meat->Hide();
    EXPECT_FALSE(meat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(meatButton->IsActive());
    meat->Show(true);
    EXPECT_TRUE(meat->IsVisible());
    EXPECT_TRUE(meatButton->IsActive());
    EXPECT_FLOAT_EQ(meat->GetTransform().LocalScale().x, 0.0f) << "a counter that was hidden scales in";
    tw.AdvanceScaled(0.5);
    EXPECT_FLOAT_EQ(meat->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(CountersTest, ACounterNeverHiddenPlaysNoScaleInWhenShown)
{
    meat->Show(false);
    EXPECT_FLOAT_EQ(meat->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(CountersTest, TheUpgradesArrowBouncesWhileSomethingCanBeBoughtAndStopsAfterItsCycle)
{
    // 5 meat is below the price of 10, so nothing moves; the second 5 reaches it exactly, which is
    // already enough.
    session->ChangeMeat(5);
    EXPECT_FALSE(meatButton->IsBouncing());
    session->ChangeMeat(5);
    EXPECT_TRUE(meatButton->IsBouncing());
    tw.AdvanceScaled(0.5);
    EXPECT_TRUE(meatButton->arrow->GetGameObject().ActiveSelf());
    // Spending the meat makes the upgrade too dear again, yet the bounce is not cut short: it runs
    // to the end of its cycle, and the arrow is hidden by half a second after that.
    session->ChangeMeat(-10);
    EXPECT_TRUE(meatButton->BounceChecker);
    tw.AdvanceScaled(2);
    EXPECT_FALSE(meatButton->IsBouncing());
    tw.AdvanceScaled(0.5);
    EXPECT_FALSE(meatButton->arrow->GetGameObject().ActiveSelf());
}

TEST_F(CountersTest, TheArrowIsLeftAloneWhileAnotherScreenIsCurrent)
{
    UI::Screens::ScreenManager none;
    screen->screenManager = &none;
    // 10 meat would start the bounce if the game screen were current. The empty manager has no
    // such current screen, so the change is ignored.
    session->ChangeMeat(10);
    EXPECT_FALSE(meatButton->IsBouncing());
}

} // namespace
