// The army's spiders in a small world: their lives through the pool and the capacity book, their machines,
// the fight, the fire, the worker's round and the baby's growth.

#include "engine/nav/NavMeshAgent.h"
#include "game/core/statemachine/StateBeginExitEventArgs.h"
#include "game/world/spiders/statemachines/states/AttackStates.h"
#include "game/world/spiders/statemachines/states/CocoonCreationState.h"
#include "game/world/spiders/statemachines/states/DeathStates.h"
#include "game/world/spiders/statemachines/states/IdleStates.h"
#include "game/world/spiders/statemachines/states/InitState.h"
#include "game/world/spiders/statemachines/states/MovementStates.h"
#include "game/world/spiders/statemachines/states/TransformationState.h"
#include "game/world/spiders/data/SpiderFighterModel.h"
#include "game/world/units/humans/MeleeHuman.h"
#include "tests/game/world/spiders/SpiderWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

using Spiders::Data::SpiderType;
using engine::Vector3;
namespace S = Spiders::StateMachines::States;

// Runs spiders from the game's content through whole lives in a SpiderWorld and checks what each
// step leaves behind: capacity, registry, state, pool and barn. A request such as Kill or Attack
// takes effect in the state machine only when frames pass, so the tests step the world before they
// look at a state, while capacity changes at the call itself. Capacity is compared with a count
// taken at the start of a test, not with fixed numbers. The later fixtures add the baby, which
// claims a cocoon in the barn, feeds and is replaced by its adult.
class SpiderUnitTest : public ::testing::Test
{
protected:
    silk::test::SpiderWorld w;

    // The damage is far above a spider's health, so one call is enough. It goes through GetDamage
    // like a blow in a fight; the slots come back during the call, but DeathState is entered only
    // in a later frame.
    void Kill(Spiders::Spider& spider) { spider.GetDamage(1000000, false); }
    int Booked() const { return w.army->BookedCapacity(); }
    int Slots(const char* model) { return w.Model(model)->RequiredSlots; }
    bool InSpiderSide(IHealth* unit) const { return w.manager->spidersController->Contains(unit); }
    /// Takes spiders of a kind from the pool until the given copy comes out again (the others stay out).
    template <class T> T* Again(SpiderType type, T* copy, int& others)
    {
        // Counts only the spiders taken before the wanted copy. Each of them books its own slots,
        // so the caller needs the number to work out the expected capacity.
        others = 0;
        // The bound ends the search if the copy never comes out. A null from the pool ends it
        // earlier.
        for (int i = 0; i < 64; ++i)
        {
            Spiders::Spider* taken = w.Spawn(type, {10, 0, 12});
            if (taken == copy) return copy;
            if (!taken) return nullptr;
            ++others;
        }
        return nullptr;
    }
    /// Sends a unit into its attack state against a target, as its idle state does.
    void Attack(Spiders::Spider& spider, IHealth* target)
    {
        // The target travels in the event's arguments. This only files the request, so callers run
        // a frame before they expect AttackState.
        spider.Machine()->HandleStateBeginExit(nullptr, ::StateMachine::StateBeginExitEventArgs::To<S::AttackState>(target));
    }
};

TEST_F(SpiderUnitTest, ASpawnBooksItsSlotsDeathGivesThemBackAndThePoolTakesTheBodyLater)
{
    const int before = Booked();
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(Booked(), before + Slots("Warrior"));
    EXPECT_TRUE(InSpiderSide(warrior));
    EXPECT_EQ(w.StateName(*warrior), "InitState");
    // One frame is not enough to rely on: the machine has to pass through init and idle before the
    // fighter starts to wander.
    w.tw.Frames(2);
    EXPECT_EQ(w.StateName(*warrior), "FighterMovementState") << "init, then idle sends it wandering";
    EXPECT_EQ(warrior->HealthHandler()->Health(), w.Model("Warrior")->GetHealth());

    Kill(*warrior);
    // Checked before a frame runs, because the slots return at the killing blow and not when the
    // body is cleared.
    EXPECT_EQ(Booked(), before);
    w.tw.Frames(2);
    EXPECT_EQ(w.StateName(*warrior), "DeathState");
    EXPECT_FALSE(InSpiderSide(warrior)) << "no search finds a dead spider";
    EXPECT_FALSE(warrior->IsInPool());
    w.Seconds(50.0);
    EXPECT_FALSE(warrior->IsInPool()) << "the body lies 50.4 s";
    // Together with the 50 s before, this makes 50.6 s, just past the 50.4 s the body lies.
    w.Seconds(0.6);
    EXPECT_TRUE(warrior->IsInPool());
    EXPECT_EQ(Booked(), before) << "the pool's return changes no capacity";
}

TEST_F(SpiderUnitTest, ADeathStandsAgainstTheDyingSpidersOwnLastRequest)
{
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    w.tw.Frames(2);
    Kill(*warrior);
    // Its state steps once more before the switch and asks to go on, as a fight does that lost its target.
    warrior->Machine()->ToIdleState();
    w.tw.Frames(2);
    // Two requests are waiting here, the death first and idle second. If the later one won, the
    // spider would walk on as a living unit although its slots are already given back.
    EXPECT_EQ(w.StateName(*warrior), "DeathState");
    EXPECT_FALSE(InSpiderSide(warrior)) << "no search finds a dead spider";
    w.Seconds(51.0);
    EXPECT_TRUE(warrior->IsInPool());
}

TEST_F(SpiderUnitTest, ACageSpiderGivesItsSlotsBackAtOnceAndNoneAtDeath)
{
    const int before = Booked();
    auto* knight = w.Spawn(SpiderType::Knight, {10, 0, 12});
    ASSERT_NE(knight, nullptr);
    // The spawn has booked the slots like any other, and this call releases them.
    knight->SetCageSpider();
    EXPECT_EQ(Booked(), before);
    EXPECT_TRUE(knight->IsFromCage());
    w.tw.Frames(2);
    Kill(*knight);
    // A second release would push the count below the starting value by the knight's slots,
    // leaving room for units the army should not have.
    EXPECT_EQ(Booked(), before) << "a cage spider's death releases nothing";
    EXPECT_FALSE(knight->IsFromCage()) << "its next life books like any other";
}

TEST_F(SpiderUnitTest, EachKindsMachineStoresItsOwnStatesUnderTheSharedKeys)
{
    struct Row
    {
        SpiderType kind;
        std::map<std::string, std::string> states;
    };
    // An empty name means that the machine stores no state under that key. A child has no attack,
    // for example, and only a child has a transformation.
    const std::vector<Row> table = {
        {SpiderType::Child,
         {{"Idle", "ChildIdleState"}, {"Movement", "MovementState"}, {"Attack", ""}, {"Death", "DeathState"},
          {"Transformation", "TransformationState"}, {"CocoonCreation", ""}}},
        {SpiderType::Warrior,
         {{"Idle", "FighterIdleState"}, {"Movement", "FighterMovementState"}, {"Attack", "AttackState"},
          {"Death", "DeathState"}, {"Transformation", ""}, {"CocoonCreation", ""}}},
        {SpiderType::Knight,
         {{"Idle", "FighterIdleState"}, {"Movement", "FighterMovementState"}, {"Attack", "AttackState"},
          {"Death", "KnightDeathState"}, {"Transformation", ""}, {"CocoonCreation", ""}}},
        {SpiderType::Warlord,
         {{"Idle", "FighterIdleState"}, {"Movement", "FighterMovementState"}, {"Attack", "AttackState"},
          {"Death", "KnightDeathState"}, {"Transformation", ""}, {"CocoonCreation", ""}}},
        {SpiderType::Shooter,
         {{"Idle", "FighterIdleState"}, {"Movement", "FighterMovementState"}, {"Attack", "ShooterAttackState"},
          {"Death", "KnightDeathState"}, {"Transformation", ""}, {"CocoonCreation", ""}}},
        {SpiderType::Worker,
         {{"Idle", "WorkerIdleState"}, {"Movement", "WorkerMovementState"}, {"Attack", "AttackState"},
          {"Death", "KnightDeathState"}, {"Transformation", ""}, {"CocoonCreation", "CocoonCreationState"}}},
        {SpiderType::ScorpionRecruit,
         {{"Idle", "FighterIdleState"}, {"Movement", "FighterMovementState"}, {"Attack", "AttackState"},
          {"Death", "DeathState"}, {"Transformation", ""}, {"CocoonCreation", ""}}},
    };
    // Turns a null state into an empty string, so that a missing state can be compared with the
    // table like a stored one.
    auto name = [](const ::StateMachine::IState* state) { return std::string(state ? state->TypeName() : ""); };
    for (const Row& row : table)
    {
        SCOPED_TRACE(Spiders::Data::SpiderTypeName(row.kind));
        Spiders::Spider* spider = w.Spawn(row.kind, {10, 0, 12});
        ASSERT_NE(spider, nullptr);
        auto* machine = spider->Machine();
        EXPECT_EQ(name(machine->GetState<S::InitState>()), "InitState");
        // The lookup uses the shared base class as the key, and the name shows which class the
        // kind stored there. A knight asked for IdleState answers with FighterIdleState.
        EXPECT_EQ(name(machine->GetState<S::IdleState>()), row.states.at("Idle"));
        EXPECT_EQ(name(machine->GetState<S::MovementState>()), row.states.at("Movement"));
        EXPECT_EQ(name(machine->GetState<S::AttackState>()), row.states.at("Attack"));
        EXPECT_EQ(name(machine->GetState<S::DeathState>()), row.states.at("Death"));
        EXPECT_EQ(name(machine->GetState<S::TransformationState>()), row.states.at("Transformation"));
        EXPECT_EQ(name(machine->GetState<S::CocoonCreationState>()), row.states.at("CocoonCreation"));
    }
    // The recruit's own attack and death are classes of their own under the shared keys.
    Spiders::Spider* recruit = w.Spawn(SpiderType::ScorpionRecruit, {10, 0, 12});
    ASSERT_NE(recruit, nullptr);
    namespace R = Spiders::Recruits::StateMachines::States;
    auto* machine = recruit->Machine();
    // The first type is the key and the second the class expected under it. The table above cannot
    // tell these apart, because the recruit's classes report the same names as the common ones.
    // The extra parentheses keep the macro from splitting the arguments at the comma.
    EXPECT_NE((machine->GetState<S::AttackState, R::AttackState>()), nullptr);
    EXPECT_NE((machine->GetState<S::DeathState, R::DeathState>()), nullptr);
}

TEST_F(SpiderUnitTest, AFighterAttacksAHumanInSightAndKillsItThenGoesBackToWandering)
{
    w.Model("Warrior")->IncreaseLevel();
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    Units::Human* human = w.Human("HC_Peasant", {13, 0, 12});
    ASSERT_NE(warrior, nullptr);
    ASSERT_NE(human, nullptr);
    std::vector<std::string> entered;
    // The states are recorded as they are entered, because the warrior may already have left
    // AttackState when the human's death is noticed.
    warrior->Machine()->OnStateChanged.Add([&](::StateMachine::IState& s) { entered.push_back(s.TypeName()); });
    ASSERT_TRUE(w.Until([&] { return human->IsHealthDead(); }, 30.0)) << "the warrior kills the human";
    EXPECT_NE(std::find(entered.begin(), entered.end(), "AttackState"), entered.end());
    // Leaving the attack is a separate step that can come after the kill, so it gets up to a
    // second of its own.
    ASSERT_TRUE(w.Until([&] { return w.StateName(*warrior) != "AttackState"; }, 1.0));
    EXPECT_FALSE(warrior->IsDead());
}

TEST_F(SpiderUnitTest, AnAttackOnAUnitThatWentBackToThePoolAliveEndsInIdle)
{
    Units::Human* human = w.Human("HC_Peasant", {13, 0, 12});
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(human, nullptr);
    ASSERT_NE(warrior, nullptr);
    w.tw.Frames(2);
    // The attack is ordered by hand, so the test does not depend on when the warrior notices the
    // human.
    Attack(*warrior, human);
    w.tw.Frame();
    ASSERT_EQ(w.StateName(*warrior), "AttackState");
    // The pool is addressed by the unit's concrete class, so the base pointer has to be narrowed
    // first.
    auto* melee = dynamic_cast<Units::MeleeHuman*>(human);
    ASSERT_NE(melee, nullptr);
    w.pools->ReturnToPool<Units::MeleeHuman>(PoolingSystem::PoolType::Human, melee);
    // Read after the return to the pool, so later damage would show as a difference. The human
    // never died, so the attacker cannot rely on lost health to see that the target is gone.
    const int hits = melee->HealthHandler()->Health();
    EXPECT_TRUE(w.Until([&] { return w.StateName(*warrior) != "AttackState"; }, 5.0))
        << "a pooled target counts as dead at the next check";
    EXPECT_EQ(melee->HealthHandler()->Health(), hits) << "and takes no strike";
}

TEST_F(SpiderUnitTest, APooledSpiderTakesNoDamageFireOrDeathAndItsNextLifeStartsClean)
{
    const int before = Booked();
    auto* warrior = w.Spawn<Spiders::Warrior>(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    w.tw.Frames(2);
    // The death is requested but the unit is pooled before the machine takes the request up.
    Kill(*warrior);
    // Lit after the killing blow and before a frame runs, so the unit enters the pool with both a
    // death request and a fire left over.
    warrior->Burning();
    w.pools->ReturnToPool<Spiders::Warrior>(PoolingSystem::PoolType::Spider, warrior);
    ASSERT_TRUE(warrior->IsInPool());
    EXPECT_FALSE(warrior->IsBurning());
    // Damage and fire on a pooled unit must both be ignored. A second death here would release the
    // slots again and take the count below the start.
    warrior->GetDamage(5, false);
    warrior->Burning();
    EXPECT_FALSE(warrior->IsBurning());
    EXPECT_EQ(Booked(), before);

    int others = 0;
    Spiders::Warrior* again = Again(SpiderType::Warrior, warrior, others);
    ASSERT_EQ(again, warrior) << "the pool hands the same copy out again";
    // Each spider taken on the way is still out. If two came before the copy, three warriors are
    // booked.
    EXPECT_EQ(Booked(), before + (others + 1) * Slots("Warrior"));
    // Frames for a leftover death request to be taken up, if one had survived the pool.
    w.tw.Frames(3);
    EXPECT_FALSE(again->IsDead());
    EXPECT_NE(w.StateName(*again), "DeathState") << "the last life's death request died with it";
    EXPECT_TRUE(InSpiderSide(again));
}

TEST_F(SpiderUnitTest, ABurningSpiderRunsOffBurningBeforeItFalls)
{
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    w.tw.Frames(2);
    warrior->Burning();
    EXPECT_TRUE(warrior->IsBurning());
    // Taken before the kill, as the run is measured from here.
    const Vector3 start = warrior->GetTransform().Position();
    Kill(*warrior);
    w.tw.Frame();
    auto* death = warrior->Machine()->GetState<S::DeathState>();
    ASSERT_EQ(warrior->CurrentState(), death);
    EXPECT_TRUE(death->IsBurning());
    EXPECT_TRUE(warrior->fireParticle->ActiveSelf()) << "the fire shows while it runs";
    // The agent being switched off marks the moment of the fall; until then the spider is still
    // running.
    ASSERT_TRUE(w.Until([&] { return !warrior->agent->IsActiveAndEnabled(); }, 5.0)) << "it falls at last";
    // The distance shows that it really ran before it fell and did not drop on the spot.
    EXPECT_GT((warrior->GetTransform().Position() - start).Magnitude(), 3.5f);
}

TEST_F(SpiderUnitTest, ABurningSpiderThatCannotWalkFallsWhereItStands)
{
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    // Killed burning in its first frame, while its agent is still off.
    warrior->Burning();
    w.tw.Frame();
    w.tw.Frame();
    // The agent is switched off just before the kill, so the death state receives a burning spider
    // that cannot run. Waiting for a run to end would keep it out of the pool for good.
    warrior->agent->SetEnabled(false);
    Kill(*warrior);
    w.tw.Frames(3);
    EXPECT_EQ(w.StateName(*warrior), "DeathState");
    // Longer than the 50.4 s a body lies, so the whole death has to be over by now, with the fire
    // put out as well.
    w.Seconds(51.0);
    EXPECT_TRUE(warrior->IsInPool());
    EXPECT_FALSE(warrior->fireParticle->ActiveSelf());
}

TEST_F(SpiderUnitTest, SetOnFireTwiceItStopsBurningThreeSecondsAfterTheFirstCall)
{
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    w.tw.Frames(2);
    warrior->Burning();
    w.Seconds(1.0);
    warrior->Burning();
    // This is 3.1 s after the first call but only 2.1 s after the second. If the second call
    // restarted the time, the spider would burn until 4 s and the check would fail.
    w.Seconds(2.1);
    EXPECT_FALSE(warrior->IsBurning());
}

TEST_F(SpiderUnitTest, ABreedWithoutHealthStillMakesUnitsThatLiveAndDie)
{
    Spiders::Data::SpiderModel* model = w.Model("Warrior");
    model->baseHealth = 0;
    // With a base of 0 and 10 for each level the breed's health is 0 at level 0 and -10 while
    // locked. A unit must still start with at least 1, or it would be dead from the beginning.
    model->healthIncreaser = 10;
    const int before = Booked();
    auto* warrior = w.Spawn(SpiderType::Warrior, {10, 0, 12});
    ASSERT_NE(warrior, nullptr);
    w.tw.Frames(3);
    EXPECT_EQ(warrior->HealthHandler()->MaxHealth(), 1);
    EXPECT_FALSE(warrior->IsDead());
    Kill(*warrior);
    EXPECT_EQ(Booked(), before) << "its death gives its slots back";
}

TEST_F(SpiderUnitTest, LevelMarksFollowTheBreedAndARestoredLevelShowsOnceRefreshed)
{
    Spiders::Data::SpiderModel* model = w.Model("Knight");
    auto* knight = w.Spawn(SpiderType::Knight, {10, 0, 12});
    ASSERT_NE(knight, nullptr);
    auto* health = knight->spiderHealth.Get();
    ASSERT_EQ(health->levels.size(), 2u);
    // The knight's record carries level 1, as the assertion on the model confirms.
    Saves::SpiderData data{{}, {0, -1, 0}, {0, 1, 0}, {}, {}, {}, {}};
    model->InitModel(data);
    ASSERT_EQ(model->Level(), 1);
    EXPECT_FALSE(health->levels[0]->ActiveSelf()) << "a restore raises no level-up";
    // InitModel sets the level without the event that the marks listen to, so knights already in
    // the field need this call after a restore.
    w.manager->RefreshArmyLevels();
    // Level n is checked against levels[n - 1]: level 1 lights index 0, and level 2 lights index
    // 1.
    EXPECT_TRUE(health->levels[0]->ActiveSelf());
    EXPECT_FALSE(health->levels[1]->ActiveSelf());
    EXPECT_FALSE(health->grayIcon->ActiveSelf());
    // This goes from 1 to 2 through the level-up event, so no refresh is needed.
    model->IncreaseLevel();
    EXPECT_TRUE(health->levels[1]->ActiveSelf()) << "an upgrade shows at once";
}

TEST_F(SpiderUnitTest, AWorkerWrapsACorpseAndCarriesTheCocoonIntoTheBarn)
{
    auto* worker = w.Spawn<Spiders::Worker>(SpiderType::Worker, {6, 0, 6});
    Units::Human* human = w.Human("HC_Civil", {8, 0, 6});
    ASSERT_NE(worker, nullptr);
    ASSERT_NE(human, nullptr);
    // Both units get past their first frames before the human dies.
    w.tw.Frames(2);
    human->Kill();
    ASSERT_TRUE(w.Until([&] { return worker->stack->CocoonsCount() == 1; }, 15.0)) << "the corpse is wrapped";
    EXPECT_TRUE(human->IsInPool()) << "the wrapped human went back to its pool";
    // The worker has to walk from x = 6 to the barn at x = -8, hence the longer limit. The cocoon
    // must then be in exactly one place: shown in the barn and gone from the worker's stack.
    ASSERT_TRUE(w.Until([&] { return w.ShownCocoons() == 1; }, 30.0)) << "the cocoon reaches the barn";
    EXPECT_EQ(worker->stack->CocoonsCount(), 0);
}

TEST_F(SpiderUnitTest, AWorkerGivesUpACorpseThatLiesBeyondItsSightAndItsBodyRadius)
{
    auto* worker = w.Spawn<Spiders::Worker>(SpiderType::Worker, {6, 0, 6});
    Units::Human* human = w.Human("HC_Civil", {8, 0, 6});
    ASSERT_NE(worker, nullptr);
    ASSERT_NE(human, nullptr);
    w.tw.Frames(2);
    human->Kill();
    ASSERT_TRUE(w.Until([&] { return w.StateName(*worker) == "CocoonCreationState"; }, 3.0));
    // Within sight plus its body: the wrap goes on.
    const float sight = dynamic_cast<Spiders::Data::SpiderFighterModel*>(w.Model("Worker"))->DetectingRadius;
    // The limit is the sum of both radii. With a sight of 5 and a body of 0.5, for example, a
    // corpse at 5.3 is kept and one at 5.8 is given up.
    const float body = human->DamageRadiusModifier();
    // With the agent off the worker cannot walk towards the corpse, so the distances set below
    // stay as they are.
    worker->agent->SetEnabled(false);
    human->GetTransform().SetPosition(worker->GetTransform().Position() + Vector3(sight + body - 0.2f, 0, 0));
    w.tw.Frames(2);
    EXPECT_EQ(w.StateName(*worker), "CocoonCreationState");
    human->GetTransform().SetPosition(worker->GetTransform().Position() + Vector3(sight + body + 0.3f, 0, 0));
    w.tw.Frames(2);
    EXPECT_NE(w.StateName(*worker), "CocoonCreationState");
}

// ---- The baby's growth ---------------------------------------------------------------------------------

class ChildGrowthTest : public SpiderUnitTest
{
protected:
    // The argument is the kind the baby will become, and that kind decides how many slots it
    // books. It is placed 4 from the barn's centre, which is outside the barn's trigger, so it has
    // to walk to its cocoon.
    Spiders::Child* Baby(SpiderType adult = SpiderType::Knight)
    {
        Spiders::Child* child = w.manager->GetChild(adult);
        if (child) child->GetTransform().SetPosition({-4, 0, 0});
        return child;
    }
    Spiders::Spider* Adult(SpiderType kind)
    {
        // Searches the registered units and returns the first spider of the kind. Null means that
        // no such spider is registered at the moment.
        for (IHealth* unit : w.manager->spidersController->Units())
            if (auto* spider = dynamic_cast<Spiders::Spider*>(unit); spider && spider->ArmyKind() == kind)
                return spider;
        return nullptr;
    }
    S::TransformationState* Growth(Spiders::Child& child)
    {
        // The tests compare this pointer with CurrentState to see whether growth is under way, and
        // ask it which place the baby has claimed.
        return child.Machine()->GetState<S::TransformationState>();
    }
};

TEST_F(ChildGrowthTest, ABabyFeedsOnAStoredCocoonAndItsAdultTakesItsPlace)
{
    // Stored before the baby exists, so there is something to claim as soon as it turns idle.
    w.StoreCocoon();
    const int before = Booked();
    Spiders::Child* child = Baby();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(Booked(), before + Slots("Knight")) << "the baby holds its adult's slots";
    ASSERT_TRUE(w.Until([&] { return child->CurrentState() == Growth(*child); }, 2.0));
    // Taking it off the list at the claim keeps a second baby from choosing the same cocoon.
    EXPECT_EQ(w.barn->AvailableCount(), 0) << "the claim takes the cocoon off the list";
    ASSERT_TRUE(w.Until([&] { return Adult(SpiderType::Knight) != nullptr; }, 20.0));
    Spiders::Spider* knight = Adult(SpiderType::Knight);
    // The baby is not yet back in its pool or has only just returned, so its position still tells
    // where the adult must stand.
    EXPECT_LT((knight->GetTransform().Position() - child->GetTransform().Position()).Magnitude(), 0.01f);
    EXPECT_LT(knight->GetTransform().LocalScale().x, 0.5f) << "small at first";
    // The slots pass from baby to adult. Booking the adult on top would count them twice, and
    // releasing the baby's at its return would lose them.
    EXPECT_EQ(Booked(), before + Slots("Knight")) << "the adult holds the same slots";
    EXPECT_EQ(w.ShownCocoons(), 0);
    EXPECT_EQ(w.SavedCocoons(), 0);
    w.tw.Frames(2);
    EXPECT_TRUE(child->IsInPool());
    EXPECT_FALSE(InSpiderSide(child));
    // Growth from under half size to full size has to be over within these 36 frames.
    w.Seconds(0.6);
    EXPECT_NEAR(knight->GetTransform().LocalScale().x, 1.0f, 0.01f) << "grown to full size";

    // The same copy, handed out again, starts at full scale, then init and idle.
    Spiders::Child* again = nullptr;
    // Babies taken before the wanted copy stay out, so the pool cannot hand the same other one out
    // again and again.
    for (int i = 0; i < 64 && again != child; ++i)
        again = Baby(SpiderType::Warrior);
    ASSERT_EQ(again, child);
    w.tw.Frames(2);
    EXPECT_NEAR(again->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(again->IsDead());
    // The barn is empty by now, so the baby finds no cocoon and wanders instead of growing.
    EXPECT_EQ(w.StateName(*again), "MovementState");
}

TEST_F(ChildGrowthTest, APooledGrownBabyIsNoTargetAndChangesNoCapacity)
{
    w.StoreCocoon();
    Spiders::Child* child = Baby();
    auto* warrior = w.Spawn(SpiderType::Warrior, {-4, 0, 2});
    ASSERT_NE(child, nullptr);
    ASSERT_NE(warrior, nullptr);
    ASSERT_TRUE(w.Until([&] { return child->IsInPool(); }, 20.0));
    // Counted after the baby has given way to its adult, so these slots belong to the adult and
    // the warrior.
    const int booked = Booked();
    Attack(*warrior, child);
    w.tw.Frames(2);
    EXPECT_NE(w.StateName(*warrior), "AttackState") << "the attacker sees a pooled unit as dead";
    child->GetDamage(1000000, false);
    EXPECT_EQ(Booked(), booked) << "a pooled baby cannot die and give slots back twice";
}

TEST_F(ChildGrowthTest, ABabyKilledWhileGrowingGivesItsCocoonBackToTheBarn)
{
    // The three rounds kill the baby at different points: right after the claim, 2 s into feeding,
    // and 5.2 s in, during the last wait before the adult appears.
    for (double feeding : {0.0, 2.0, 5.2})
    {
        SCOPED_TRACE(feeding);
        Nest::BarnPoint* point = w.StoreCocoon();
        ASSERT_NE(point, nullptr);
        // Taken anew in each round, before the baby books its slots.
        const int before = Booked();
        Spiders::Child* child = Baby();
        ASSERT_NE(child, nullptr);
        ASSERT_TRUE(w.Until([&] { return Growth(*child)->Point() == point && child->CurrentState() == Growth(*child); }, 2.0));
        if (feeding > 0.0)
        {
            // The baby has arrived when it has no path left. PathPending is asked too, because an
            // agent whose path is still being worked out has none yet and would pass for one that
            // has arrived.
            ASSERT_TRUE(w.Until([&] { return !child->agent->HasPath() && !child->agent->PathPending(); }, 10.0));
            w.Seconds(feeding);
        }
        Kill(*child);
        // In the last half second the death is taken up when that wait ends.
        EXPECT_TRUE(w.Until([&] { return w.StateName(*child) == "DeathState"; }, 0.6));
        EXPECT_EQ(Booked(), before) << "its adult's slots go back at its death";
        // The claim must be undone along with the life, otherwise the cocoon would stay in the
        // barn with no one able to take it.
        EXPECT_EQ(w.barn->AvailableCount(), 1) << "the cocoon is available again";
        EXPECT_EQ(w.ShownCocoons(), 1);
        EXPECT_EQ(w.SavedCocoons(), 1);
        w.Seconds(8.0);
        EXPECT_EQ(Adult(SpiderType::Knight), nullptr) << "a dead baby makes no adult";
        // Empty the barn for the next round.
        ASSERT_EQ(w.barn->GetCocoon(), point);
        // Each round expects one cocoon in the barn. Left here, this one would make the next round
        // show two.
        point->RemoveWithoutAnimation();
    }
}

// Covers both ways the claim can end, by death or by finished growth, each with and without a new
// cocoon delivered to the robbed place in the meantime.
enum class Theft
{
    ThenDeath,
    ThenGrowthEnds,
    ThenDeliveryThenDeath,
    ThenDeliveryThenGrowthEnds,
};

class TheftTest : public ChildGrowthTest, public ::testing::WithParamInterface<Theft>
{
};

TEST_P(TheftTest, ATheftFromAClaimedPlaceLeavesTheSavedCountEqualToTheCocoonsShown)
{
    const Theft c = GetParam();
    Nest::BarnPoint* point = w.StoreCocoon();
    Spiders::Child* child = Baby();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(w.Until([&] { return child->CurrentState() == Growth(*child); }, 2.0));
    // Every other place is booked, so a delivery can only land where the theft was.
    while (w.barn->GetPoint())
    {
    }
    // A raider takes the claimed cocoon regardless.
    point->RemoveWithoutAnimation();
    if (c == Theft::ThenDeliveryThenDeath || c == Theft::ThenDeliveryThenGrowthEnds)
    {
        // One of the four places held the stolen cocoon and the loop has booked the other three,
        // so the robbed place is the only one left. The new cocoon therefore lies where the baby
        // still has its old claim.
        ASSERT_EQ(w.barn->GetPoint(), point) << "the only free place";
        point->AddCocoon({180, 0, 0});
    }
    if (c == Theft::ThenDeath || c == Theft::ThenDeliveryThenDeath)
    {
        Kill(*child);
        ASSERT_TRUE(w.Until([&] { return w.StateName(*child) == "DeathState"; }, 1.0));
    }
    else
        ASSERT_TRUE(w.Until([&] { return child->IsInPool(); }, 20.0));
    // No fixed number is expected, only agreement. An old claim that is settled against the new
    // cocoon, or given back for a stolen one, would make the saved or available count differ from
    // what the barn shows.
    EXPECT_EQ(w.SavedCocoons(), w.ShownCocoons());
    EXPECT_EQ(w.barn->AvailableCount(), w.ShownCocoons());
}

INSTANTIATE_TEST_SUITE_P(Cases, TheftTest,
                         ::testing::Values(Theft::ThenDeath, Theft::ThenGrowthEnds, Theft::ThenDeliveryThenDeath,
                                           Theft::ThenDeliveryThenGrowthEnds));

} // namespace
