/*
 * Sends the player's spider to work, paying for an area, planting an egg, wrapping a corpse and
 * weaving a web, and checks what is left behind when the work ends or is broken off. Small test
 * components implement the interfaces the states work through and note what is done to them. The
 * dialogs and the army's room announce themselves to the world in Awake, so they are added before
 * the request that needs them, while areas and egg places travel with the request. Corpses are
 * handed to the units registry, and the idle spider finds them there by itself. The fixture's
 * tests boot to idle first and then step frames, reading the state's name, the currencies and the
 * noted calls.
 */
#include "engine/assets/AssetStore.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/IArmyCapacity.h"
#include "game/nest/FillingZone.h"
#include "game/nest/cocoons/Cocoon.h"
#include "game/nest/eggs/IEggHaven.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/player/states/CocoonCreationState.h"
#include "game/ui/dialogs/IPlantingDialogs.h"
#include "game/player/states/PurchasingState.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/IWrappable.h"
#include "game/world/units/UnitsController.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

namespace silk::test
{

namespace
{

using ::Player::StateMachine::States::CocoonCreationState;
using ::Player::StateMachine::States::PurchasingState;

/// A purchasing area with its prices.
class TestArea : public engine::Component, public Nest::Purchaseable::IPurchasingArea
{
    SILK_TYPE(TestArea)
public:
    int32_t meat = 0;
    int32_t mutagen = 0;
    // Counts the calls and not the amount, so a test can tell many small payments from a single
    // large one.
    int32_t meatPayments = 0;
    int32_t MeatRemainder() const override { return meat; }
    int32_t MutagenRemainder() const override { return mutagen; }
    // Asks the price and not the remainder, so an area sold for mutagen still counts as such once
    // its mutagen is paid.
    bool WithMutagen() const override { return mutagenPrice > 0; }
    bool IsPurchased() const override { return meat == 0 && mutagen == 0; }
    void PayMeat(int32_t amount) override
    {
        // Not held at zero on purpose: an overpayment leaves a negative remainder, and
        // IsPurchased() then stays false.
        meat -= amount;
        ++meatPayments;
    }
    void PayMutagen(int32_t amount) override { mutagen -= amount; }
    engine::Vector3 PayPosition() const override { return GetTransform().Position(); }
    void Purchase(bool) override {}
    void SetAreaActive(bool) override {}
    int32_t mutagenPrice = 0;
};

/// A human's corpse whose cocoon fills as a spider wraps it.
class TestCorpse : public engine::Component,
                   public IHealth,
                   public Units::IHumanUnit,
                   public Units::IWrappable
{
    SILK_TYPE(TestCorpse)
public:
    engine::Event<> created;
    // Must be set before the spider can find the corpse, because IsCocoonFilled() and
    // RotateToSpider() use it unchecked.
    Nest::Cocoons::Cocoon* cocoon = nullptr;
    float lastCreationTime = 0.0f;
    int starts = 0;
    bool onGround = true;

    ::HealthHandler* HealthHandler() const override { return nullptr; }
    float DamageRadiusModifier() const override { return 0.0f; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
    bool IsPreset() const override { return false; }
    void Kill() override {}
    void ReturnToPool() override { GetGameObject().SetActive(false); }
    engine::Event<>& OnCocoonCreated() override { return created; }
    bool IsCocoonFilled() const override { return cocoon->IsFilled(); }
    // One call is one step of the wrapping and ends in one of three ways. An unfilled cocoon is
    // filled a little further; a filled one stays where it is if the stack is full; otherwise it
    // goes onto the stack and the corpse leaves the world. The step that fills the cocoon does not
    // collect it, so that takes one more call.
    void RotateToSpider(engine::Transform&, const engine::Vector3&, Stack& stack, float creationTime,
                        const std::function<void()>& start) override
    {
        onGround = false;
        lastCreationTime = creationTime;
        ++starts;
        // Called at once, before the cocoon is looked at, so the caller's start runs on each call,
        // even when the stack turns out to be full.
        start();
        if (!cocoon->IsFilled())
        {
            cocoon->FillCocoon(creationTime);
            return;
        }
        if (stack.IsFull()) return;
        created.Raise();
        stack.Add(GetTransform());
        // Taken off the list of the dead before it is hidden, so that the spider does not find the
        // same corpse again.
        if (UnitsManager* units = UnitsManager::Of(GetWorld()))
            if (HumansController* humans = units->humansController.Get()) humans->DeadHumans().Remove(this);
        ReturnToPool();
    }
    void BackOnGround() override { onGround = true; }
};

/// An egg place.
class TestHaven : public engine::Component, public Nest::Eggs::Havens::IEggHaven
{
    SILK_TYPE(TestHaven)
public:
    Spiders::Data::SpiderModel* target = nullptr;
    int eggs = 0;
    engine::Transform& HavenTransform() override { return GetTransform(); }
    // Only notes the kind, so a test can tell a place that was given one from a place that was
    // never reached, where target stays null.
    void SetTargetSpider(Spiders::Data::SpiderModel* model) override { target = model; }
    void SpawnEgg(bool) override { ++eggs; }
};

/// The spider choice and the army-room offer.
class TestDialogs : public engine::Component, public ::Player::StateMachine::IPlantingDialogs
{
    SILK_TYPE(TestDialogs)
public:
    engine::Event<Spiders::Data::SpiderModel*> select;
    bool open = false;
    int opens = 0;
    int armyOffers = 0;
    void Awake() override
    {
        // Makes the component reachable through its interface, with no request having to carry it.
        engine::SingleInstances::Of(GetWorld()).Provide<::Player::StateMachine::IPlantingDialogs>(*this);
    }
    void OpenSpiderChoice(engine::Transform&) override
    {
        open = true;
        ++opens;
    }
    bool IsSpiderChoiceOpen() const override { return open; }
    void CloseSpiderChoice() override { open = false; }
    engine::Event<Spiders::Data::SpiderModel*>& OnSpiderSelect() override { return select; }
    void OpenBuyArmyPlace() override { ++armyOffers; }
    /// A card pick: the choice hides itself.
    void Pick(Spiders::Data::SpiderModel* model)
    {
        // The listeners run while the choice still counts as open; it closes only after they
        // return.
        select.Raise(model);
        open = false;
    }
};

/// The upgrades dialog as the paying spider meets it: it closes through its own buttons.
class UpgradesDialog : public UI::Dialogs::BaseDialog
{
    SILK_TYPE(UpgradesDialog)
public:
    void Init() override {}
};

/// The army's room.
class TestArmy : public engine::Component, public IArmyCapacity
{
    SILK_TYPE(TestArmy)
public:
    // Slots still free. The default leaves room for a kind that needs up to five, and a test
    // lowers it to force a refusal.
    int32_t room = 5;
    int limits = 0;
    void Awake() override { engine::SingleInstances::Of(GetWorld()).Provide<IArmyCapacity>(*this); }
    int32_t RemainedCapacity() const override { return room; }
    void ArmyLimitAchieved() override { ++limits; }
};

class WorkStates : public PlayerFixture
{
protected:
    GameManager& Game() { return *GameManager::Instance(); }
    TestArea* MakeArea(int32_t meat, int32_t mutagen)
    {
        auto* area = tw.Add<TestArea>("Area");
        area->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(2, 0, 0));
        area->meat = meat;
        area->mutagen = mutagen;
        // Keeps the price apart from the remainder, which falls to zero as the area is paid.
        area->mutagenPrice = mutagen;
        return area;
    }
    void Pay(TestArea* area)
    {
        Machine().ToPurchasingState(static_cast<Nest::Purchaseable::IPurchasingArea*>(area));
        Frame();
        EXPECT_EQ(StateName(), "PurchasingState");
    }
};

TEST(PurchasingChunks, OneCurrencysRemainderIsPaidWithinAboutThreeSeconds)
{
    const struct
    {
        // The rows agree with a whole-number division by 30 that never goes below 1: 25 gives 0
        // and is raised to 1, 61 gives 2, and 500 gives 16, the fraction being dropped.
        int32_t remainder;
        int32_t chunk;
    } cases[] = {{25, 1}, {30, 1}, {31, 1}, {40, 1}, {500, 16}, {61, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(PurchasingState::Chunk(c.remainder), c.chunk) << c.remainder;
}

TEST_F(WorkStates, APurchasePaysInChunksAndEndsWithTheRemainderInOneGo)
{
    BootToIdle();
    // ChangeMeat() takes a difference, so the current amount is subtracted to land on exactly 500,
    // whatever the boot left.
    Game().ChangeMeat(500 - Game().Meat());
    TestArea* area = MakeArea(500, 0);
    Pay(area);
    tw.AdvanceScaled(1.0);
    EXPECT_GT(area->meat, 0);
    // The chunk is fixed when the purchase starts. Worked out anew from what is left, it would
    // shrink to 15 at 468, and the sum paid would stop being a multiple of 16.
    EXPECT_EQ((500 - area->meat) % 16, 0) << "chunks of 16";
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "IdleState"; }, 600));
    EXPECT_EQ(area->meat, 0);
    // 31 * 16 is 496, which leaves 4 of the 500 for the last payment.
    EXPECT_EQ(area->meatPayments, 32) << "31 chunks of 16, then the last 4";
    EXPECT_EQ(Game().Meat(), 0);
}

TEST_F(WorkStates, BothCurrenciesTakeTurns)
{
    BootToIdle();
    // The spider holds exactly the price in both currencies, so a unit too many or too few of
    // either shows in the checks at the end.
    Game().ChangeMeat(40 - Game().Meat());
    Game().ChangeMutagen(4 - Game().Mutagen());
    TestArea* area = MakeArea(40, 4);
    Pay(area);
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "IdleState"; }, 1200));
    EXPECT_TRUE(area->IsPurchased());
    EXPECT_EQ(Game().Meat(), 0);
    EXPECT_EQ(Game().Mutagen(), 0);
}

TEST_F(WorkStates, MeatSpentElsewhereDuringAPurchaseEndsItWithoutGoingBelowZero)
{
    BootToIdle();
    Game().ChangeMeat(500 - Game().Meat());
    TestArea* area = MakeArea(500, 0);
    Pay(area);
    tw.AdvanceScaled(1.0);
    // The egg-laying screen spends most of the meat while the chunks fly.
    Game().ChangeMeat(-(Game().Meat() - 5));
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "IdleState"; }, 600));
    // The 5 that are left do not cover a chunk of 16; paying it all the same would leave -11.
    EXPECT_GE(Game().Meat(), 0) << "no payment may leave the meat below zero";
    EXPECT_GT(area->meat, 0) << "what was paid stays paid, the rest stays owed";
}

TEST_F(WorkStates, TheRemainderBelowAChunkIsPaidWhenCovered)
{
    BootToIdle();
    // The meat equals the price exactly, so the last payment has to be allowed even though it
    // takes the meat down to zero.
    Game().ChangeMeat(3 - Game().Meat());
    TestArea* area = MakeArea(3, 0);
    Pay(area);
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "IdleState"; }, 300));
    EXPECT_EQ(area->meat, 0);
    EXPECT_EQ(Game().Meat(), 0);
}

TEST_F(WorkStates, TheStickDuringAPurchasePaysThatStepsChunkThenMoves)
{
    BootToIdle();
    Game().ChangeMeat(100 - Game().Meat());
    TestArea* area = MakeArea(100, 0);
    Pay(area);
    // Long enough for some chunks to be paid and far too short for the whole price.
    tw.AdvanceScaled(0.35);
    Stick(1, 0);
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "MovementState"; }, 30));
    const int32_t left = area->meat;
    EXPECT_LT(left, 100);
    // Meat and price both started at 100, so they stay equal only if what left the one arrived at
    // the other. Four chunks of 3, for example, leave 88 on both sides; a chunk taken but not paid
    // in would leave the meat lower.
    EXPECT_EQ(Game().Meat(), left) << "every chunk spent was paid";
    Stick(0, 0);
    // With the stick released the spider may rest again, so this also shows that the broken-off
    // purchase is not taken up from idle.
    tw.AdvanceScaled(0.5);
    EXPECT_EQ(area->meat, left) << "the purchase does not go on";
}

TEST_F(WorkStates, ClosingTheUpgradesDialogEndsThePurchase)
{
    BootToIdle();
    engine::GameObject* panel = tw.Create("UpgradesDialog");
    auto* dialog = panel->AddComponent<UpgradesDialog>();
    // The dialog gets the spider's own manager before its first frame, so that the manager the
    // purchase works with is the one that can open it.
    dialog->dialogsManager = Spider()->dialogsManager;
    Frame();
    Game().ChangeMeat(100 - Game().Meat());
    TestArea* area = MakeArea(100, 0);
    Pay(area);
    tw.AdvanceScaled(0.3);
    ASSERT_NE(Spider()->dialogsManager->OpenDialog<UpgradesDialog>(), nullptr);
    Frames(3);
    dialog->HideDialog();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 60));
    // There was meat enough for the whole price, so a remainder shows that the closing, and not a
    // lack of meat, ended the purchase.
    EXPECT_GT(area->meat, 0) << "the purchase ended before it was paid";
    const int32_t left = area->meat;
    tw.AdvanceScaled(0.5);
    EXPECT_EQ(area->meat, left);
}

TEST_F(WorkStates, AWrapHalvedInTheTutorialPutsTheCocoonOnTheStack)
{
    BootToIdle();
    // The pair is the quest block and the quest within it. A parameter of 30 means 3 seconds,
    // halved up to quest 1 of block 0. The block is compared first, so {-1, 5} is still early
    // although its quest number is high.
    EXPECT_FLOAT_EQ(CocoonCreationState::CreationTime(30, {0, 1}), 1.5f);
    EXPECT_FLOAT_EQ(CocoonCreationState::CreationTime(30, {0, 2}), 3.0f);
    EXPECT_FLOAT_EQ(CocoonCreationState::CreationTime(30, {-1, 5}), 1.5f);

    engine::GameObject* body = tw.Create("Corpse");
    body->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(1, 0, 0));
    auto* corpse = body->AddComponent<TestCorpse>();
    corpse->cocoon = tw.Add<Nest::Cocoons::Cocoon>("Cocoon", body);
    // Adding the human and removing it again is what puts it among the dead, where the spider
    // looks for corpses.
    Units().AddHuman(corpse);
    Units().RemoveHuman(corpse);
    // No request is made here: the idle spider starts the wrapping by itself.
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "CocoonCreationState"; }, 10));
    const int carried = Spider()->stack->CocoonsCount();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 1200));
    EXPECT_EQ(Spider()->stack->CocoonsCount(), carried + 1);
    // RotateToSpider() clears this flag on each call, so it can be true here only if the corpse
    // was set down after the last one.
    EXPECT_TRUE(corpse->onGround);
    // The boot starts at the very first quest, so the halved time applies.
    EXPECT_FLOAT_EQ(corpse->lastCreationTime,
                    CocoonCreationState::CreationTime(
                        Spider()->Model()->GetParameterValue(
                            ::Player::Data::Upgrades::PlayerUpgrade::Parameter::Cocooning_time),
                        {0, 0}));
}

TEST_F(WorkStates, WithTheBackFullAFinishedCocoonIsLeftLyingAndTheSpiderRestsBesideIt)
{
    BootToIdle();
    ::Player::Components::PlayerStack& stack = *Spider()->stack.Get();
    // The loop ends when the stack says it is full; the assertion stops the test if an item is
    // refused before that, which would otherwise loop forever.
    while (!stack.IsFull())
        ASSERT_TRUE(stack.Add(tw.Create("Carried")->GetTransform()));
    auto lay = [&](const char* name, bool finished, float distance)
    {
        engine::GameObject* body = tw.Create(name);
        body->GetTransform().SetPosition(Spider()->GetTransform().Position() +
                                         engine::Vector3(distance, 0, 0));
        auto* corpse = body->AddComponent<TestCorpse>();
        corpse->cocoon = tw.Add<Nest::Cocoons::Cocoon>("Cocoon", body);
        // Filled in small amounts until the cocoon says it is done, so the test needs no knowledge
        // of how much it takes. A corpse laid as unfinished skips the loop.
        while (finished && !corpse->cocoon->IsFilled())
            corpse->cocoon->FillCocoon(0.01f);
        Units().AddHuman(corpse);
        Units().RemoveHuman(corpse);
        return corpse;
    };
    TestCorpse* finished = lay("Finished", true, 1.0f);
    Frames(10);
    EXPECT_EQ(StateName(), "IdleState") << "nothing is left to wrap and no room to take it";
    // Zero starts means that the spider never even tried, as opposed to trying and being turned
    // away by the full stack.
    EXPECT_EQ(finished->starts, 0);

    // At rest, the egg place beside it plants.
    tw.Add<TestDialogs>("Dialogs");
    auto* haven = tw.Add<TestHaven>("Haven");
    Machine().ToPlantingState(static_cast<Nest::Eggs::Havens::IEggHaven*>(haven));
    Frame();
    EXPECT_EQ(StateName(), "PlantingState");
    // Nothing has been picked yet, so the stick can still break the planting off.
    Stick(1, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "MovementState"; }, 30));
    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 30));

    // A corpse still to be wrapped, nearer, is wrapped with the back full (the back shows it full); with
    // room made, it goes onto the back, and the one left lying after it.
    TestCorpse* fresh = lay("Fresh", false, 0.5f);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "CocoonCreationState"; }, 10));
    EXPECT_TRUE(FramesUntil([&] { return fresh->cocoon->IsFilled(); }, 1200));
    // The stick takes the spider out of the wrapping state, so that the stack is emptied while the
    // spider is moving and not in the middle of a wrap.
    Stick(1, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "MovementState"; }, 30));
    stack.Clear();
    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "CocoonCreationState"; }, 30));
    // The stack was cleared, so a count of 2 means that both corpses, the fresh one and the one
    // passed over earlier, are now on it.
    EXPECT_TRUE(FramesUntil([&] { return stack.CocoonsCount() == 2; }, 2400));
    EXPECT_GT(finished->starts, 0);
}

TEST_F(WorkStates, WeavingFillsAnOpenZoneAndLeavingThrowsTheProgressAway)
{
    // Stored before the boot, which reads it; the test needs a point in the quests where the zone
    // is already unlocked.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 1, "questID": 0, "progress": 0}})");
    BootToIdle();
    Nest::FillingZone* zone = tw->FindObjectOfType<Nest::FillingZone>();
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(zone->Unlocked());
    Machine().ToBuildingWebState(zone);
    tw.AdvanceScaled(0.2);
    ASSERT_EQ(StateName(), "BuildingWebState");
    // There must be some progress before the spider leaves, or the zero checked after it would
    // prove nothing.
    EXPECT_GT(zone->ProgressValue(), 0.0f);
    Stick(1, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "MovementState"; }, 30));
    EXPECT_EQ(zone->ProgressValue(), 0.0f);
    EXPECT_FALSE(zone->IsFilled());
    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 30));
    int filled = 0;
    // The connection is declared after the counter it writes to, so it is cut first when the test
    // ends and the handler cannot outlive the counter.
    engine::ScopedConnection done = zone->OnFilled.Add([&] { ++filled; });
    Machine().ToBuildingWebState(zone);
    Frame();
    ASSERT_EQ(StateName(), "BuildingWebState");
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 3000));
    EXPECT_EQ(filled, 1) << "the web is woven once; its web takes over from there";
}

TEST_F(WorkStates, AChoiceLeftByALevelUpIsClosedAndALaterPickDoesNotReachTheNextPlanting)
{
    BootToIdle();
    auto* dialogs = tw.Add<TestDialogs>("Dialogs");
    auto* first = tw.Add<TestHaven>("HavenA");
    auto* second = tw.Add<TestHaven>("HavenB");
    Machine().ToPlantingState(static_cast<Nest::Eggs::Havens::IEggHaven*>(first));
    Frame();
    ASSERT_TRUE(dialogs->open);
    // Unlike the stick, this leaves the planting through a request, so the closing of the choice
    // is tested on a second way out.
    Machine().ToLevelUpState();
    Frames(3);
    EXPECT_FALSE(dialogs->open) << "the choice closes with the planting";
    auto* warrior = tw->Assets().Load<Spiders::Data::SpiderModel>("Data/Settings/Spiders/Warrior");
    ASSERT_NE(warrior, nullptr);
    // The pick arrives when no planting is under way. The event is still raised, so a handler left
    // over from the first place would take it here.
    dialogs->Pick(warrior);
    // The level-up's show takes 3.3 s.
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 400));
    Machine().ToPlantingState(static_cast<Nest::Eggs::Havens::IEggHaven*>(second));
    Frames(3);
    // Still planting with the choice open after three frames: a pick remembered from before would
    // have closed the choice and moved on to the egg.
    EXPECT_EQ(StateName(), "PlantingState");
    EXPECT_TRUE(dialogs->open) << "the choice opens again";
    EXPECT_EQ(dialogs->opens, 2);
    EXPECT_EQ(second->eggs, 0);
}

TEST_F(WorkStates, APickedKindIsPlantedAfterTheSpiderTurnsItsBack)
{
    BootToIdle();
    auto* dialogs = tw.Add<TestDialogs>("Dialogs");
    // Without changes it offers five free slots, which has to be enough for the kind picked below.
    tw.Add<TestArmy>("Army");
    auto* haven = tw.Add<TestHaven>("Haven");
    // Placed 3 units away, so the spider has to change its distance to end at the 2 units checked
    // last.
    haven->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(0, 0, 3));
    auto* warrior = tw->Assets().Load<Spiders::Data::SpiderModel>("Data/Settings/Spiders/Warrior");
    Machine().ToPlantingState(static_cast<Nest::Eggs::Havens::IEggHaven*>(haven));
    Frames(2);
    ASSERT_TRUE(dialogs->open);
    dialogs->Pick(warrior);
    Frame();
    // The place learns the kind as soon as it is picked; the egg itself comes only after the turn,
    // as the zero a second later shows.
    EXPECT_EQ(haven->target, warrior);
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(haven->eggs, 0);
    Stick(1, 0);
    // The stick is held for half a second during the turn. Before a pick this would end the
    // planting, as another test here shows.
    tw.AdvanceScaled(0.5);
    EXPECT_EQ(StateName(), "PlantingState") << "from the pick on the stick does not interrupt";
    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 300));
    EXPECT_EQ(haven->eggs, 1);
    const engine::Vector3 away = Spider()->GetTransform().Position() - haven->GetTransform().Position();
    EXPECT_NEAR(away.Magnitude(), 2.0f, 0.05f) << "the spider stands 2 units off the place";
}

TEST_F(WorkStates, AKindThatDoesNotFitTheArmyPlantsNothing)
{
    BootToIdle();
    auto* dialogs = tw.Add<TestDialogs>("Dialogs");
    auto* army = tw.Add<TestArmy>("Army");
    auto* haven = tw.Add<TestHaven>("Haven");
    auto* warrior = tw->Assets().Load<Spiders::Data::SpiderModel>("Data/Settings/Spiders/Warrior");
    // One slot short of what the kind needs, the closest case that still has to be refused.
    army->room = warrior->RequiredSlots - 1;
    Machine().ToPlantingState(static_cast<Nest::Eggs::Havens::IEggHaven*>(haven));
    Frames(2);
    dialogs->Pick(warrior);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 30));
    EXPECT_EQ(haven->eggs, 0);
    // The room is checked before the place is told the kind, so a refusal leaves the place
    // untouched.
    EXPECT_EQ(haven->target, nullptr);
    EXPECT_EQ(army->limits, 1);
    EXPECT_EQ(dialogs->armyOffers, 1) << "the army-size upgrade can still be bought";
}

} // namespace

} // namespace silk::test
