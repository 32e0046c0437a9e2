// The nest's purchasing areas and their rows: prices paid piece by piece, level locks, the order in which
// the egg places and the tower places show, a start area bought once whatever the order of start and
// restore, and what the rows save and restore (partly paid places included).
#include "engine/scene/GameObject.h"
#include "game/core/EventsManager.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "game/nest/purchaseable/TowersPurchasingControllers.h"
#include "game/nest/towers/Tower.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/game/nest/eggs/EggWorld.h"
#include "tests/game/nest/purchaseable/PurchaseWorld.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Nest::Eggs::Havens::PurchaseableEggsHaven;
using Nest::Purchaseable::EggsPurchasingController;
using Nest::Purchaseable::PurchaseableObject;
using Nest::Purchaseable::PurchasingArea;
using Nest::Purchaseable::TowersPurchasingControllers;
using Nest::Towers::Tower;
using silk::test::AreaTerms;

/// The player's level as the areas read it, raised by the test.
class FakeLevel : public PlayerProgress::IPlayerParameters
{
    SILK_TYPE(FakeLevel)
public:
    // Assigning this directly changes the level silently; LevelUp also tells the listeners. Tests
    // use the first to set a starting level and the second to make areas react.
    int32_t level = 1;
    int32_t Level() const override { return level; }
    int32_t GetStarterParameter(PlayerProgress::UpgradeParameter) const override { return 0; }
    int32_t GetParameterValue(PlayerProgress::UpgradeParameter) const override { return 0; }
    float DetectionRadius() const override { return 0.0f; }
    int32_t ArmySizeParameter() const override { return 0; }
    void LevelUp(int32_t to)
    {
        // The level is stored before the event is raised, because listeners read it back through
        // Level(). A lower or equal value is accepted too, which the tower test uses to apply the
        // level rule again.
        level = to;
        OnLevelUp.Raise();
    }
};

/// The running game with a real event hub, so a purchase's event can be heard.
class EventsSession : public silk::test::FakeSession
{
    SILK_TYPE(EventsSession)
public:
    EventsManager* Events() const override { return events; }
    // Null until the fixture sets it. The hub belongs to the fixture, not to the session.
    EventsManager* events = nullptr;
};

/// A thing sold on an area that only records what happens to it.
class Sold : public PurchaseableObject
{
    SILK_TYPE(Sold)
public:
    int purchases = 0;
    int animated = 0;
    int disables = 0;
    void Disable() override { ++disables; }
    void Purchase(Nest::Purchaseable::PurchasingArea* area, bool withAnimation) override
    {
        // The base call does the real unlocking, so IsLocked can be checked on this object as
        // well. The counters are not limited to one, which lets a repeated purchase show.
        PurchaseableObject::Purchase(area, withAnimation);
        ++purchases;
        animated += withAnimation ? 1 : 0;
    }
};

/// One row of egg places on their areas, over the army of an egg world.
struct EggRow
{
    // groupOf[k] names the group of the area described by terms[k], so it needs at least as many
    // entries as terms. With {0, 1, 1} the first area stands alone and the other two share a
    // group.
    explicit EggRow(silk::test::TestWorld& tw, silk::test::EggWorld& nest, FakeLevel& level,
                    std::vector<AreaTerms> terms, std::vector<int> groupOf)
    {
        engine::GameObject* row = tw.Create("EggAreas");
        // The row is inactive while it is filled and comes on after the last area is listed, so
        // the controller is not active with half a row.
        row->SetActive(false);
        controller = row->AddComponent<EggsPurchasingController>();
        std::vector<engine::GameObject*> groups;
        for (size_t k = 0; k < terms.size(); ++k)
        {
            // Creates groups up to the requested number, so a group is made the first time it is
            // named and reused after that.
            while (static_cast<int>(groups.size()) <= groupOf[k])
                groups.push_back(tw.Create("Group", row));
            auto* wrapper = nest.Place({static_cast<float>(k) * 4, 0, 7});
            auto* place = wrapper->GetGameObject().AddComponent<PurchaseableEggsHaven>();
            place->armyController = &nest.army;
            places.push_back(place);
            // The order of this list matters: a place's ID is its index here, and saved records
            // refer to places by that ID.
            controller->areas.emplace_back(
                silk::test::SellOn(tw, *groups[groupOf[k]], *place, terms[k], &level));
        }
        row->SetActive(true);
    }
    PurchasingArea* Area(int k) const { return controller->Area(k); }
    // Looks at the whole parent chain, because a place is also hidden when its group is switched
    // off.
    bool Shown(int k) const { return Area(k)->GetGameObject().ActiveInHierarchy(); }

    EggsPurchasingController* controller = nullptr;
    std::vector<PurchaseableEggsHaven*> places;
};

/// One row of towers on their areas, each area and tower in its own group.
struct TowerRow
{
    TowerRow(silk::test::TestWorld& tw, FakeLevel& level, std::vector<AreaTerms> terms)
    {
        engine::GameObject* row = tw.Create("TowerAreas");
        row->SetActive(false);
        controller = row->AddComponent<TowersPurchasingControllers>();
        // The tower controller needs the level itself, apart from the areas, since it decides
        // which places show from the level as well as from payment.
        controller->playerModel = &level;
        for (size_t k = 0; k < terms.size(); ++k)
        {
            engine::GameObject* group = tw.Create("T", row);
            group->GetTransform().SetPosition({12.0f * static_cast<float>(k), 0, 12});
            engine::GameObject* object = tw.Create("Tower", group);
            auto* health = object->AddComponent<HealthHandler>();
            health->SetMaxHealth(250);
            engine::GameObject* standing = tw.Create("Active", object);
            engine::GameObject* crashed = tw.Create("Crashed", object);
            // The tower starts with the crashed look off and the standing look on; the restore
            // test checks that they swap.
            crashed->SetActive(false);
            auto* tower = object->AddComponent<Tower>();
            tower->healthHandler = engine::Handle<HealthHandler>(health);
            tower->activeState = engine::Handle<engine::Transform>(&standing->GetTransform());
            tower->crashedState = engine::Handle<engine::Transform>(&crashed->GetTransform());
            towers.push_back(tower);
            controller->areas.emplace_back(silk::test::SellOn(tw, *group, *tower, terms[k], &level));
        }
        row->SetActive(true);
    }
    PurchasingArea* Area(int k) const { return controller->Area(k); }
    bool Shown(int k) const { return Area(k)->GetGameObject().ActiveInHierarchy(); }

    TowersPurchasingControllers* controller = nullptr;
    std::vector<Tower*> towers;
};

class PurchasingTest : public ::testing::Test
{
protected:
    PurchasingTest()
    {
        session = tw.Add<EventsSession>("Game");
        session->events = &events;
        // The quest position as a block and a quest in it. Tests that build their own world set
        // the position on that world's session instead.
        session->position = {1, 0};
        level.level = 1;
    }

    silk::test::TestWorld tw;
    silk::test::EggWorld nest{tw};
    EventsManager events;
    EventsSession* session = nullptr;
    FakeLevel level;
};

TEST_F(PurchasingTest, AnAreaIsPaidPieceByPieceAndBoughtOnceWithItsEvent)
{
    engine::GameObject* group = tw.Create("Group");
    auto* sold = tw.Create("Sold", group)->AddComponent<Sold>();
    PurchasingArea* area = silk::test::SellOn(tw, *group, *sold, {50, 5, 0, false}, &level);
    std::vector<engine::Object*> carried;
    events.OnActionWithParam.Add([&](engine::Object* object) { carried.push_back(object); });
    // Lets the new area start, which is what hides the unsold object.
    tw.Frames(2);
    EXPECT_FALSE(sold->GetGameObject().ActiveSelf()) << "the object hides until bought";
    EXPECT_TRUE(area->IsUnlocked());

    struct Step
    {
        bool meat;
        int32_t sum;
        int32_t meatLeft, mutagenLeft;
    };
    // Traced from 50 meat and 5 mutagen: 20 leaves 30, and -7 changes nothing. 2 mutagen leaves 3,
    // the offered 100 meat takes just the 30 still due, and 2 more mutagen leaves 1.
    const Step steps[] = {
        {true, 20, 30, 5}, {true, -7, 30, 5}, // a negative payment pays nothing
        {false, 2, 30, 3}, {true, 100, 0, 3}, // never past the price
        {false, 2, 0, 1},
    };
    for (const Step& step : steps)
    {
        step.meat ? area->PayMeat(step.sum) : area->PayMutagen(step.sum);
        EXPECT_EQ(area->MeatRemainder(), step.meatLeft) << step.sum;
        EXPECT_EQ(area->MutagenRemainder(), step.mutagenLeft) << step.sum;
        // Must hold after every step, including those where the meat is down to 0: one currency
        // paid in full does not buy the object while the other is still owed.
        EXPECT_FALSE(area->IsPurchased());
        EXPECT_EQ(sold->purchases, 0);
    }
    // The last missing piece completes the purchase inside the payment call, with animation; no
    // frame passes before the checks.
    area->PayMutagen(1);
    EXPECT_TRUE(area->IsPurchased());
    EXPECT_EQ(sold->purchases, 1);
    EXPECT_EQ(sold->animated, 1);
    EXPECT_FALSE(sold->IsLocked);
    EXPECT_TRUE(sold->GetGameObject().ActiveSelf());
    EXPECT_FALSE(area->trigger->IsEnabled()) << "no payment starts on a bought area";
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0], sold) << "the event carries the bought object";

    // Repeats the purchase with and without animation, since neither way may buy again or raise
    // the event a second time.
    area->Purchase(true);
    area->Purchase(false);
    EXPECT_EQ(sold->purchases, 1) << "bought once only";
    EXPECT_EQ(carried.size(), 1u);
    tw.AdvanceScaled(0.5);
    EXPECT_FALSE(area->body->GetGameObject().ActiveSelf()) << "the area shrank away";
}

TEST_F(PurchasingTest, AnAreaOpensAtItsLevelAndShowsItsLock)
{
    struct Case
    {
        int unlockLevel;
        int playerLevel;
        bool unlocked;
    };
    // Unlock level 0 means no lock at all. Otherwise the area opens when the player's level
    // reaches the unlock level, so 3 against 3 is open and 3 against 2 is closed.
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {3, 2, false}, {3, 3, true}};
    for (const Case& c : cases)
    {
        // Set directly, without the event, so that the new area finds this level when it starts.
        level.level = c.playerLevel;
        engine::GameObject* group = tw.Create("Group");
        auto* sold = tw.Create("Sold", group)->AddComponent<Sold>();
        PurchasingArea* area = silk::test::SellOn(tw, *group, *sold, {10, 0, c.unlockLevel, false}, &level);
        tw.Frames(2);
        EXPECT_EQ(area->IsUnlocked(), c.unlocked) << c.unlockLevel << " at " << c.playerLevel;
        if (c.unlockLevel == 0)
        {
            EXPECT_FALSE(area->lockedState->GetGameObject().ActiveSelf()) << "hidden at once, no animation";
        }
        if (!c.unlocked)
        {
            EXPECT_TRUE(area->lockedState->GetGameObject().ActiveSelf());
            level.LevelUp(c.unlockLevel);
            EXPECT_TRUE(area->IsUnlocked()) << "the level-up opens it";
            // The area counts as unlocked at once, while its lock takes a moment to disappear;
            // hence the wait before the look is checked.
            tw.AdvanceScaled(0.4);
            EXPECT_FALSE(area->lockedState->GetGameObject().ActiveSelf());
        }
    }
}

TEST_F(PurchasingTest, TheEggPlacesShowGroupByGroupOnlyFromTheFirstPlaceOrTheTutorial)
{
    struct Case
    {
        IQuestGate::IDPairValue at;
        bool tutorial;
        bool secondGroupShown;
    };
    // The first two cases pay for place 0 on either side of the quest limit: at {1, 4} the next
    // group stays hidden, at {1, 5} it shows. The third is well before the limit and pays nothing,
    // so it shows that the tutorial call alone reveals the group.
    const Case cases[] = {
        {{1, 4}, false, false}, // not yet past the nest quest
        {{1, 5}, false, true},
        {{0, 3}, true, true},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own world and row, because a revealed group or a paid place would
        // carry over into the next case.
        silk::test::TestWorld world;
        silk::test::EggWorld eggs{world};
        eggs.session->position = c.at;
        EggRow row(world, eggs, level, {{10, 0, 0, false}, {10, 0, 0, false}, {10, 0, 0, false}}, {0, 1, 2});
        world.Frames(2);
        EXPECT_TRUE(row.Shown(0));
        EXPECT_FALSE(row.Shown(1));
        EXPECT_FALSE(row.Shown(2));
        EXPECT_EQ(row.places[0]->ID, 0);
        EXPECT_EQ(row.places[2]->ID, 2);
        if (c.tutorial)
            row.controller->TutorialUnlock();
        else
            row.Area(0)->PayMeat(10);
        EXPECT_EQ(row.Shown(1), c.secondGroupShown) << c.at.block << "," << c.at.quest;
        if (!c.secondGroupShown) continue;
        // Moves far past the quest limit, so that the quest position cannot be what keeps the
        // third place hidden after the second is paid.
        eggs.session->position = {2, 0};
        world.Frames(2);
        row.Area(1)->PayMeat(10);
        EXPECT_FALSE(row.places[1]->IsLocked);
        EXPECT_FALSE(row.Shown(2)) << "a later egg place reveals nothing";
    }
}

TEST_F(PurchasingTest, TheTowerPlacesShowAfterThePreviousOneIsPaidAndNearTheirLevel)
{
    TowerRow row(tw, level, {{80, 0, 3, false}, {150, 3, 5, false}, {250, 6, 7, false}});
    row.controller->Load({}); // a new game: the rows start from the save's empty lists
    struct Case
    {
        int playerLevel;
        bool shown0, shown1, shown2;
    };
    // A place shows from one level below its unlock level, so the first one needs level 2.
    EXPECT_FALSE(row.Shown(0)) << "level 1 is more than one below the first place's 3";
    // Level 4 is one below the second place's 5, yet that place stays hidden because the first
    // tower is not paid for.
    const Case levels[] = {{2, true, false, false}, {4, true, false, false}};
    for (const Case& c : levels)
    {
        level.LevelUp(c.playerLevel);
        EXPECT_EQ(row.Shown(0), c.shown0) << c.playerLevel;
        EXPECT_EQ(row.Shown(1), c.shown1) << c.playerLevel;
        EXPECT_EQ(row.Shown(2), c.shown2) << c.playerLevel;
    }
    tw.Frames(2);
    // Goes back to level 3, where the first place can still be paid but the second is out of reach
    // by level (3 < 5 - 1). If it shows now, the purchase did it.
    level.LevelUp(3);
    row.Area(0)->PayMeat(80);
    EXPECT_FALSE(row.towers[0]->IsLocked);
    EXPECT_TRUE(row.Shown(1)) << "buying a tower shows the next place at once, whatever the level";
    // Raises the event again at the same level. That applies the level rule afresh and hides the
    // second place until level 4.
    level.LevelUp(3);
    EXPECT_FALSE(row.Shown(1)) << "the level rule holds again at the next level-up";
    EXPECT_TRUE(row.Shown(0)) << "a bought place stays";
    level.LevelUp(4);
    EXPECT_TRUE(row.Shown(1));
    EXPECT_FALSE(row.Shown(2)) << "the place before it is not paid";
}

TEST_F(PurchasingTest, AStartAreaIsBoughtOnceWhetherItStartsBeforeOrAfterTheRestore)
{
    // Both orders must end the same. Starting first, the start area has already bought its object
    // when the restore arrives; restoring first, it starts on an object that the save has already
    // unlocked.
    for (const bool startFirst : {true, false})
    {
        silk::test::TestWorld world;
        silk::test::EggWorld eggs{world};
        FakeLevel player;
        player.level = 3;
        EggRow places(world, eggs, player, {{0, 0, 0, true}, {30, 0, 1, false}}, {0, 1});
        TowerRow towers(world, player, {{0, 0, 0, true}, {80, 0, 3, false}});
        Saves::NestData saved;
        // Unlocked and without an egg, so the army place is the one thing this record may add, and
        // it must not be added on top of the start area's own.
        saved.eggs.push_back({0, 0, false, false, 0.0f, Spiders::Data::SpiderType::Child});
        saved.towers.push_back({0, false, false, 0, 0}); // the start tower lies crashed

        if (startFirst)
        {
            // The start areas buy during these frames. In the other order no frame runs before the
            // restore, so they start in the frames after it.
            towers.controller->ShowAreas();
            world.Frames(2);
            EXPECT_TRUE(towers.towers[0]->IsActive) << "the start area bought its tower";
        }
        places.controller->Load(saved);
        towers.controller->Load(saved);
        world.Frames(2);

        // One army place in total: 2 would mean that the start area and the restore each gave it.
        EXPECT_EQ(eggs.army.AdditionalArmySize(), 1)
            << (startFirst ? "start, then restore" : "restore, then start");
        EXPECT_FALSE(places.places[0]->IsLocked);
        EXPECT_FALSE(towers.towers[0]->IsLocked);
        // The save's crashed state has to win in both orders, over a tower the start area already
        // stood up and over one it has yet to start.
        EXPECT_FALSE(towers.towers[0]->IsActive) << "stood up again by the start area";
        // Gives the tower time to change its look before the two states are compared.
        world.AdvanceScaled(1.0);
        EXPECT_TRUE(towers.towers[0]->crashedState->GetGameObject().ActiveSelf());
        EXPECT_FALSE(towers.towers[0]->activeState->GetGameObject().ActiveSelf());
    }
}

/// A nest late in the game: a start egg place, two egg places for sale, two tower places, at level 9.
struct LateNest
{
    // Runs after the member rows are built but before the first frame, so the areas start with
    // this position and level. Being past the quest limit lets the second egg group show.
    LateNest()
    {
        eggs.session->position = {2, 0};
        player.level = 9;
    }
    // The order of the members counts: the rows below are built from the world, the eggs and the
    // player, so these must come first.
    silk::test::TestWorld world;
    silk::test::EggWorld eggs{world};
    FakeLevel player;
    EggRow places{world, eggs, player, {{0, 0, 0, true}, {30, 4, 0, false}, {80, 0, 0, false}}, {0, 1, 1}};
    TowerRow towers{world, player, {{80, 0, 0, false}, {150, 3, 0, false}}};
};

TEST_F(PurchasingTest, PartlyPaidPlacesAreSavedAndComeBackWithTheirRemainders)
{
    // Outlives the first nest, which is destroyed at the end of the inner block. What the second
    // nest shows can therefore come from the saved data alone.
    Saves::NestData saved;
    {
        LateNest nest;
        nest.towers.controller->Load({});
        nest.world.Frames(2);
        // Leaves 30 - 12 = 18 meat and 4 - 1 = 3 mutagen on the egg place. Below, the first tower
        // is paid in full and the second keeps 150 - 40 = 110 meat and 3 - 2 = 1 mutagen.
        nest.places.Area(1)->PayMeat(12);
        nest.places.Area(1)->PayMutagen(1);
        nest.towers.Area(0)->PayMeat(80);
        nest.towers.Area(1)->PayMeat(40);
        nest.towers.Area(1)->PayMutagen(2);
        nest.places.controller->Save(saved);
        nest.towers.controller->Save(saved);
    }
    ASSERT_EQ(saved.eggs.size(), 2u)
        << "the bought place and the partly paid one; the untouched one is left out";
    EXPECT_EQ(saved.eggs[1].id, 1);
    EXPECT_TRUE(saved.eggs[1].locked);
    // An egg record stores one remainder, the meat. The 3 mutagen still due are not in it, which
    // is why the restored place reads 0 mutagen.
    EXPECT_EQ(saved.eggs[1].remainedPrice, 18);
    ASSERT_EQ(saved.towers.size(), 2u);
    EXPECT_TRUE(saved.towers[0].active);
    EXPECT_EQ(saved.towers[1].remainedMeatPrice, 110);
    EXPECT_EQ(saved.towers[1].remainedMutagenPrice, 1);

    LateNest restored;
    // The start place is bought in these frames, before the restore brings its record, so the army
    // count at the end also covers a double purchase.
    restored.world.Frames(2);
    restored.places.controller->Load(saved);
    restored.towers.controller->Load(saved);
    EXPECT_EQ(restored.places.Area(1)->MeatRemainder(), 18);
    EXPECT_EQ(restored.places.Area(1)->MutagenRemainder(), 0) << "an egg place's mutagen counts as paid";
    // Nothing left in mutagen does not unlock the place: 18 meat are still due.
    EXPECT_TRUE(restored.places.places[1]->IsLocked);
    // The untouched place has no record and keeps its full price.
    EXPECT_EQ(restored.places.Area(2)->MeatRemainder(), 80);
    EXPECT_TRUE(restored.towers.towers[0]->IsActive);
    EXPECT_TRUE(restored.towers.Shown(1));
    EXPECT_EQ(restored.towers.Area(1)->MeatRemainder(), 110);
    EXPECT_EQ(restored.towers.Area(1)->MutagenRemainder(), 1) << "a tower keeps both remainders";
    EXPECT_EQ(restored.eggs.army.AdditionalArmySize(), 1);
}

TEST_F(PurchasingTest, BadPricesAndStoredIdsTakeTheirSafeForms)
{
    engine::GameObject* group = tw.Create("Group");
    auto* negative = tw.Create("Sold", group)->AddComponent<Sold>();
    // Negative prices are read as 0, so this area owes nothing and, having no level lock, is given
    // away during the first frames.
    PurchasingArea* area = silk::test::SellOn(tw, *group, *negative, {-20, -3, 0, false}, &level);
    auto* free = tw.Create("Sold", group)->AddComponent<Sold>();
    silk::test::SellOn(tw, *group, *free, {0, 0, 2, false}, &level);
    tw.Frames(2);
    EXPECT_EQ(area->MeatRemainder(), 0);
    EXPECT_EQ(area->MutagenRemainder(), 0);
    EXPECT_FALSE(area->WithMutagen());
    EXPECT_TRUE(tw.Log().Contains("negative price"));
    EXPECT_EQ(negative->purchases, 1) << "nothing to pay: given once it opens";
    EXPECT_EQ(free->purchases, 0) << "still below its level";
    // The free object waits for its level: the level-up that opens the area also hands it over,
    // without a payment.
    level.LevelUp(2);
    EXPECT_EQ(free->purchases, 1);
    EXPECT_TRUE(tw.Log().Contains("has no price"));

    TowerRow towers(tw, level, {{80, 0, 0, false}});
    Saves::NestData saved;
    // The row has one tower, id 0, so this record is logged and skipped, and the record after it
    // must still be applied.
    saved.towers.push_back({7, false, true, 0, 0});
    // The stored -5 becomes 0 and the 900 mutagen is cut to the price, also 0. Nothing is left to
    // pay, so the tower is bought although its record says locked.
    saved.towers.push_back({0, true, false, -5, 900}); // damaged remainders stay within the price
    towers.controller->Load(saved);
    EXPECT_TRUE(tw.Log().Contains("A stored tower 7 is not in the nest"));
    EXPECT_EQ(towers.Area(0)->MeatRemainder(), 0) << "a negative meat remainder reads as all paid";
    EXPECT_FALSE(towers.towers[0]->IsLocked) << "which completes the price";

    TowerRow unbought(tw, level, {{80, 0, 0, false}});
    // Enabling a tower that was never bought must change nothing but the log: it stays locked and
    // inactive.
    unbought.towers[0]->Enable();
    EXPECT_TRUE(unbought.towers[0]->IsLocked);
    EXPECT_FALSE(unbought.towers[0]->IsActive);
    EXPECT_TRUE(tw.Log().Contains("was never bought; there is nothing to repair"));
}

} // namespace
