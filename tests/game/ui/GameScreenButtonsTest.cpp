// The game screen's army counter (its counts, the red flash, the houses that fly to it), its egg-laying
// button (shown once the ovipositor is bought, following the planting) and the collection button's badge.

#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/ovipositor/IOvipositorScreen.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/core/pooling/PoolController.h"
#include "game/player/data/PlayerModel.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/OvipositorButton.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/game/ui/UiTestFixture.h"
#include "tests/game/ui/screens/TestPanels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using PlayerUpgrade = Player::Data::Upgrades::PlayerUpgrade;

/// The egg-laying screen as the game screen opens it: another screen made current.
class FakeEggScreen : public engine::Component, public Nest::Ovipositor::IOvipositorScreen
{
    SILK_TYPE(FakeEggScreen)
public:
    UI::Screens::ScreenManager* screens = nullptr;
    int opens = 0;
    // Registers itself under the interface, so code that asks the world for the egg-laying screen
    // gets this fake.
    void Awake() override { engine::SingleInstances::Of(GetWorld()).Provide<Nest::Ovipositor::IOvipositorScreen>(*this); }
    void Open() override
    {
        ++opens;
        // Without a manager an opening is only counted. The fixture sets the manager after the
        // component is added, which is early enough because Awake does not use it.
        if (screens) screens->ChangeScreen<silk::test::OtherScreen>();
    }
};

/// A current game screen with the top army counter (houses from a pool of three), the egg-laying button and
/// the collection button; an army of 2 places whose knight the player's level 1 reaches but has not
/// unlocked.
class GameScreenButtonsTest : public silk::test::UiTestFixture
{
protected:
    // Builds the data first, then the screen and its parts, and loads the army last, when the
    // counter and the listener are in place to hear it.
    GameScreenButtonsTest()
    {
        session = tw.Add<silk::test::FakeSession>("Session");
        // The starting capacity of 2 is the base for the numbers in the tests: 0/2 at first, then
        // 3, 4 and 5 as places arrive.
        player.starterParameters = {{PlayerUpgrade::Parameter::ArmySize, 2}};
        knight.Type = Spiders::Data::SpiderType::Knight;
        // The player's level already reaches this kind, so the badge depends only on whether the
        // knight is still locked.
        knight.UnlockLevel = 1;
        Spiders::Data::GroupData group;
        group.SpiderModels = {&knight};
        army.playerModel = &player;
        army.GroupsData = {group};
        // The asset store takes ownership through the unique_ptr; the fixture keeps only a raw
        // pointer, good as long as the store holds the asset.
        pools = static_cast<PoolingSystem::PoolController*>(
            tw->Assets().Add("Data/Pools/Houses", std::make_unique<PoolingSystem::PoolController>()));
        auto* house = tw->Prefabs().CreateTemplate("HouseIcon")->AddComponent<UI::Counters::HouseIcon>();
        house->GetGameObject().AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
        pools->Pools().emplace_back();
        pools->Pools().back().SetTemplate(house);
        pools->Pools().back().SetPoolSize(3);
        // Template and size are set before Init. The three houses are exactly enough for the three
        // places of the flight test, all in use at once.
        pools->Init(tw.World());

        engine::GameObject& object = Element("GameScreen", nullptr, {1080, 1920})->GetGameObject();
        screen = object.AddComponent<UI::Screens::GameScreen>();
        screen->canvasGroup = object.AddComponent<engine::CanvasGroup>();
        screen->screenManager = &screens;
        screen->armyController = &army;
        screen->ovipositorModel = &ovipositor;

        engine::GameObject& counterObject = Element("TopArmySizeCounter", &object, {300, 80}, {300, 800})->GetGameObject();
        // Switched off while it is wired and on again below, so the counter first becomes active
        // with its text, icon, army and pool already set.
        counterObject.SetActive(false);
        counter = counterObject.AddComponent<UI::Counters::TopArmySizeCounter>();
        counter->Type = UI::Counters::CounterType::ArmySize;
        counter->text = Element("Text", &counterObject, {200, 80})->GetGameObject().AddComponent<engine::Text>();
        counter->houseIcon = Element("Icon", &counterObject, {60, 60});
        counter->armyController = &army;
        counter->poolController = pools;
        counterObject.SetActive(true);

        engine::Button* eggs = ButtonElement("OvipositorButton", &object, {180, 180}, {400, -100});
        // Unlike the counter, this button is not switched back on here: showing it is the
        // ovipositor model's decision, which the tests check.
        eggs->GetGameObject().SetActive(false);
        eggButton = eggs->GetGameObject().AddComponent<UI::Components::HUD::OvipositorButton>();
        eggButton->ovipositorModel = &ovipositor;
        eggButton->button = eggs;
        eggButton->sleepingPart = &Element("Sleeping", &eggs->GetGameObject(), {10, 10})->GetGameObject();
        eggButton->arrowObject = &Element("Arrow", &eggs->GetGameObject(), {10, 10})->GetGameObject();
        eggButton->plantingPart = &Element("Planting", &eggs->GetGameObject(), {10, 10})->GetGameObject();
        eggButton->planingProgress = ImageElement("Progress", eggButton->plantingPart.Get(), {10, 10});
        screen->ovipositorButton = eggButton;

        engine::Button* spiders = ButtonElement("MutagenButtonHandler", &object, {180, 180}, {-400, -100});
        collection = spiders->GetGameObject().AddComponent<UI::Components::HUD::ArachnariumButton>();
        collection->button = spiders;
        collection->arrow = Element("Arrow", &spiders->GetGameObject(), {60, 60});
        // Arrow and badge start hidden, so either one seen later was put there by the button's own
        // logic.
        collection->arrow->GetGameObject().SetActive(false);
        collection->newObject = &Element("New", &spiders->GetGameObject(), {60, 60})->GetGameObject();
        collection->newObject->SetActive(false);
        collection->playerModel = &player;
        collection->armyController = &army;
        screen->mutagenButtonHandler = collection;

        // A second screen for the same manager, with a canvas group of its own, gives the fake
        // egg-laying screen something to change to.
        other = Element("Other", nullptr, {1080, 1920})->GetGameObject().AddComponent<silk::test::OtherScreen>();
        other->canvasGroup = other->GetGameObject().AddComponent<engine::CanvasGroup>();
        other->screenManager = &screens;
        eggScreen = tw.Add<FakeEggScreen>("EggScreen");
        eggScreen->screens = &screens;
        // Counts the army's size announcements and ignores their text. Loading may announce too,
        // so tests compare with a count taken beforehand, not with zero.
        changes = army.OnArmySizeChange.Add([this](std::string) { ++announcements; });
        tw.Frame();
        // The frame above comes first, so the components have been through an update when the army
        // loads. The 0.2 s of real time then lets the counter's text settle at 0/2.
        army.Load();
        tw.AdvanceReal(0.2);
    }

    silk::test::FakeSession* session = nullptr;
    Player::Data::PlayerModel player;
    Spiders::Data::SpiderModel knight;
    ArmyController army;
    Nest::Ovipositor::OvipositorModel ovipositor;
    PoolingSystem::PoolController* pools = nullptr;
    UI::Screens::ScreenManager screens;
    UI::Screens::GameScreen* screen = nullptr;
    UI::Counters::TopArmySizeCounter* counter = nullptr;
    UI::Components::HUD::OvipositorButton* eggButton = nullptr;
    UI::Components::HUD::ArachnariumButton* collection = nullptr;
    silk::test::OtherScreen* other = nullptr;
    FakeEggScreen* eggScreen = nullptr;
    // Declared after the army and so destroyed before it, which ends the connection while the
    // event still exists. The listener captures the fixture, so it must not outlive it.
    engine::ScopedConnection changes;
    int announcements = 0;
};

TEST_F(GameScreenButtonsTest, TheArmyCounterShowsBookedOverMaximumAndFlashesRedWhenFull)
{
    EXPECT_EQ(counter->Shown(), "0/2");
    // Books both places without changing the maximum: the first number moves from 0 to 2, the
    // second stays.
    army.ChangeSlots(2);
    tw.AdvanceReal(0.2);
    EXPECT_EQ(counter->Shown(), "2/2");
    army.ArmyLimitAchieved();
    // Green is the channel to watch: white has it at 1 and red at 0. The flash is red at 0.07 s
    // and over by 0.37 s.
    tw.AdvanceReal(0.07);
    EXPECT_FLOAT_EQ(counter->text->GetColor().g, 0.0f) << "red";
    tw.AdvanceReal(0.3);
    EXPECT_FLOAT_EQ(counter->text->GetColor().g, 1.0f) << "back to white";
    EXPECT_GE(counter->SequenceID(), 1002006);
    // Ids such as 1002006, 1002008 or 1002010 pass. The exact one is left open; only the start and
    // the step of two are fixed, so that two counters do not share tween ids.
    EXPECT_EQ((counter->SequenceID() - 1002006) % 2, 0) << "army counters take their tween ids two by two";
}

TEST_F(GameScreenButtonsTest, EachPlaceWonFliesAHouseAndCountsWhenItArrivesOneSecondApart)
{
    // Three houses leave one second apart, and each takes 0.3 + 1 + 0.5 = 1.8 s, so they land at
    // about 1.8, 2.8 and 3.8 s. The checks at 1.7, 1.9, 2.9 and 3.9 s fall on either side of the
    // landings.
    army.ArmySizeIncrease(engine::Vector3(), 3, false, true);
    EXPECT_EQ(army.MaxArmySize(), 2);
    tw.AdvanceReal(1.7);
    EXPECT_EQ(army.MaxArmySize(), 2) << "grow 0.3 s, wait 1 s, fly 0.5 s";
    tw.AdvanceReal(0.2);
    EXPECT_EQ(army.MaxArmySize(), 3);
    tw.AdvanceReal(1.0);
    EXPECT_EQ(army.MaxArmySize(), 4);
    // Two of three have landed, so one is still pending; the number falls on arrival, not on
    // departure.
    EXPECT_EQ(counter->PendingHouses(), 1);
    tw.AdvanceReal(1.0);
    EXPECT_EQ(army.MaxArmySize(), 5);
    // Gives the counter's text time to catch up with the last landing before it is read.
    tw.AdvanceReal(0.5);
    EXPECT_EQ(counter->PendingHouses(), 0);
    EXPECT_EQ(counter->Shown(), "0/5");
    EXPECT_EQ(pools->Pools()[0].IdleCount(), 3u) << "the houses went back to their pool";

    const int before = announcements;
    // The last argument is now false: the houses still fly, but a landing leaves the maximum at 5
    // and only announces it. 4 s covers the second landing at about 2.8 s.
    army.ArmySizeIncrease(engine::Vector3(), 2, false, false);
    tw.AdvanceReal(4.0);
    EXPECT_EQ(army.MaxArmySize(), 5) << "the places were counted elsewhere";
    EXPECT_EQ(announcements - before, 2) << "each arrival announces the capacity again";
}

TEST_F(GameScreenButtonsTest, HousesStillLandWhileTheGameScreenIsSwitchedOffOrTheirPoolIsEmpty)
{
    army.ArmySizeIncrease(engine::Vector3(), 2, false, true);
    // Switched off right after the houses were ordered. The places must not be lost with the view,
    // so the maximum still goes from 2 to 4.
    screen->GetGameObject().SetActive(false);
    tw.AdvanceReal(4.0);
    EXPECT_EQ(army.MaxArmySize(), 4);
    screen->GetGameObject().SetActive(true);
    // An emptied pool has no house to lend. The place is then added within the call itself, from 4
    // to 5, with no time advanced before the check.
    pools->ClearPools();
    army.ArmySizeIncrease(engine::Vector3(), 1, false, true);
    EXPECT_EQ(army.MaxArmySize(), 5) << "with no house to fly the place counts at once";
}

TEST_F(GameScreenButtonsTest, TheEggLayingButtonShowsOnceTheOvipositorIsBoughtAndFollowsThePlanting)
{
    EXPECT_FALSE(eggButton->GetGameObject().ActiveSelf()) << "waits for the queue's set-up";
    // The model is now set up but has no ovipositor, a different state from the one before Init;
    // the button stays hidden in both.
    ovipositor.Init(false);
    tw.Frame();
    EXPECT_FALSE(eggButton->GetGameObject().ActiveSelf()) << "no ovipositor, no button";

    // Buying it during play scales the button in from 0, and 0.4 s is enough to reach full size.
    ovipositor.ShowButton();
    ASSERT_TRUE(eggButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(eggButton->GetTransform().LocalScale().x, 0.0f);
    tw.AdvanceScaled(0.4);
    EXPECT_FLOAT_EQ(eggButton->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(eggButton->sleepingPart->ActiveSelf());
    EXPECT_FALSE(eggButton->plantingPart->ActiveSelf());

    // The button follows the model from frame to frame: a progress above 0 swaps the sleeping part
    // for the planting part and becomes the bar's fill, here 0.4.
    ovipositor.PlantingProgress = 0.4f;
    tw.Frame();
    EXPECT_TRUE(eggButton->plantingPart->ActiveSelf());
    EXPECT_FALSE(eggButton->sleepingPart->ActiveSelf());
    EXPECT_FLOAT_EQ(eggButton->planingProgress->FillAmount(), 0.4f);
    // Exactly 0 means that nothing is being planted, so the two parts swap back; only one of them
    // is on at a time.
    ovipositor.PlantingProgress = 0.0f;
    tw.Frame();
    EXPECT_TRUE(eggButton->sleepingPart->ActiveSelf());
    EXPECT_FALSE(eggButton->plantingPart->ActiveSelf());

    // The click goes through the registered interface to the fake, which makes the other screen
    // current; leaving the game screen in this way also pauses the session.
    eggButton->button->Click();
    EXPECT_EQ(eggScreen->opens, 1);
    EXPECT_EQ(screens.CurrentScreen(), other);
    EXPECT_TRUE(session->paused) << "the game pauses behind the egg-laying screen";
}

TEST_F(GameScreenButtonsTest, ARestoredOvipositorShowsTheButtonAtOnce)
{
    // A saved ovipositor is not news to the player, so the button stands at full size after one
    // frame, with no animation time passed.
    ovipositor.Init(true);
    tw.Frame();
    EXPECT_TRUE(eggButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(eggButton->GetTransform().LocalScale().x, 1.0f) << "no scale-in";
}

TEST_F(GameScreenButtonsTest, TheCollectionBadgeComesWithAReachableLockedKindAndGoesAtTheFirstTap)
{
    EXPECT_FALSE(collection->BadgeShown());
    // The knight qualified from the start, yet the badge was off until now: it takes the level-up
    // event to make the button look again.
    player.RaiseLevelUp();
    EXPECT_TRUE(collection->BadgeShown()) << "the knight is reached and still locked";
    collection->button->Click();
    EXPECT_FALSE(collection->BadgeShown());
    // Once the knight's level is raised it is no longer locked, so showing the button again must
    // not bring the badge back.
    knight.IncreaseLevel();
    collection->ToggleVisibility(true, false);
    EXPECT_FALSE(collection->BadgeShown()) << "nothing left to unlock";
}

TEST_F(GameScreenButtonsTest, TheCollectionArrowBouncesWhileSomeKindIsAffordable)
{
    Spiders::Prices::SpidersPrices prices;
    // One kind with one price of 5 mutagen, so 5 is just enough and 4 is not.
    prices.pricesFile = Spiders::Prices::PricesModel(
        {Spiders::Prices::SpiderPrice(Spiders::Data::SpiderType::Knight,
                                      {Spiders::Prices::LevelPrice(0, {{5, Currency::Currency::Mutagen}})})});
    army.spidersPrices = &prices;
    // Setting the fake's field tells nobody; the event has to be raised by hand after it, or the
    // button would go on with the old amount.
    session->mutagen = 5;
    session->mutagenChanged.Raise();
    EXPECT_TRUE(collection->IsBouncing());
    session->mutagen = 4;
    session->mutagenChanged.Raise();
    EXPECT_TRUE(collection->BounceChecker) << "stops after its cycle";
    // The prices are local to this test while the army belongs to the fixture, so the pointer is
    // cleared before they go out of scope.
    army.spidersPrices = nullptr;
}

} // namespace
