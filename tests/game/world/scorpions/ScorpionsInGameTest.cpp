// Scorpions in the game scene booted from the game's own content: raiders that steal from the real barn
// and carry the cocoon home, scorpions that guard their start point and fight, the boss and its reward
// with the dialog that offers it.

#include "game/flow/GameManager.h"
#include "game/nest/Barn.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/nest/NestMediator.h"
#include "game/world/scorpions/Scorpion.h"
#include "game/world/scorpions/data/ScorpionModel.h"
#include "game/world/scorpions/states/ScorpionStateMachine.h"
#include "game/world/spawners/ScorpionSpawner.h"
#include "game/world/units/Stack.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Scorpions::Scorpion;
using Scorpions::ScorpionRaider;

// Each test boots the whole game scene and works on its real barn, pools and unit registry. The
// limits given to FramesUntil are frame counts and upper bounds: a wait ends on the first frame
// its condition holds, so a generous limit costs time only when a test fails.
class ScorpionsInGame : public silk::test::PlayerFixture
{
protected:
    void SetUp() override
    {
        BootToIdle();
        // The barn belongs to the booted scene, so it can be looked up only after BootToIdle. A
        // failed ASSERT in SetUp keeps the test body from running, which is why the tests use barn
        // without checking it again.
        barn = tw->FindObjectOfType<Nest::NestMediator>()->Barn.Get();
        ASSERT_NE(barn, nullptr);
        // The player stands aside, out of every scorpion's sight.
        Spider()->GetTransform().SetPosition({-30, 0, -30});
    }
    // Fills the barn through its own loading from save data, with all other nest fields at their
    // defaults.
    void StoreCocoons(int count)
    {
        Saves::NestData nest;
        nest.cocoonsCount = count;
        barn->Load(nest);
    }
    // Takes a scorpion of the wanted kind from its pool and sets the point it guards or, for a
    // raider, returns to. It gives null when the pool has none, so callers check the result before
    // use.
    template <class T> T* SpawnAt(const engine::Vector3& at)
    {
        T* scorpion = Units().GetScorpion<T>();
        if (scorpion) scorpion->SetStartPoint(at);
        return scorpion;
    }
    // Names the current state by its type. Without a machine or a state the result is empty, so a
    // comparison with a state name simply fails instead of reading through null.
    std::string StateOf(const Scorpion& scorpion)
    {
        const ::StateMachine::IState* state = scorpion.Machine() ? scorpion.Machine()->State() : nullptr;
        return state ? state->TypeName() : "";
    }
    Nest::Barn* barn = nullptr;
};

TEST_F(ScorpionsInGame, ARaiderStealsACocoonWalksHomeAtHalfSpeedAndLeavesWithIt)
{
    // Two cocoons, so that a theft of one (2 to 1) can be told from a barn that was emptied.
    StoreCocoons(2);
    ASSERT_EQ(barn->AvailableCount(), 2);
    auto* raider = SpawnAt<ScorpionRaider>({20, 0, 20});
    ASSERT_NE(raider, nullptr) << "the pool Scorpion gives raiders";
    ASSERT_TRUE(FramesUntil([&] { return StateOf(*raider) == "CocoonTheftState"; }, 60 * 20))
        << "with a cocoon stored it goes for the barn";
    ASSERT_TRUE(FramesUntil([&] { return raider->Params().withCocoon; }, 60 * 40)) << "10 s of work at the barn";
    EXPECT_EQ(barn->AvailableCount(), 1) << "one cocoon per trip";
    ASSERT_NE(raider->stack.Get(), nullptr);
    EXPECT_TRUE(raider->stack->IsFull());
    ASSERT_TRUE(FramesUntil([&] { return StateOf(*raider) == "RaiderMovementState"; }, 60 * 5));
    // The state has only just changed. Two more frames let the agent take over the halved speed
    // before it is read.
    Frames(2);
    EXPECT_FLOAT_EQ(raider->agent->Speed(), raider->scorpionModel->Speed * 0.5f) << "a full stack halves its pace";
    ASSERT_TRUE(FramesUntil([&] { return raider->IsInPool(); }, 60 * 60)) << "home, it leaves at once";
    EXPECT_EQ(barn->AvailableCount(), 1) << "the cocoon is lost to the nest";

    // Its next life starts empty-handed.
    auto* again = SpawnAt<ScorpionRaider>({20, 0, 20});
    ASSERT_NE(again, nullptr);
    // The pool may give back the raider that has just left, so both its flag and its stack must
    // have been reset for the new life.
    Frames(3);
    EXPECT_FALSE(again->Params().withCocoon);
    EXPECT_EQ(again->stack->CocoonsCount(), 0);
}

TEST_F(ScorpionsInGame, ARaiderKilledAtWorkTakesNothingAndOneKilledOnTheWayKeepsItsCocoon)
{
    StoreCocoons(2);
    auto* raider = SpawnAt<ScorpionRaider>({20, 0, 20});
    ASSERT_NE(raider, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return StateOf(*raider) == "CocoonTheftState"; }, 60 * 20));
    // Kills it partway through its work: 3 s here and 10 s after the blow make 13 s, past the time
    // at which a living raider would have taken the cocoon.
    Seconds(3);
    raider->GetDamage(100000, true);
    Seconds(10);
    EXPECT_FALSE(raider->Params().withCocoon);
    EXPECT_EQ(barn->AvailableCount(), 2) << "killed during its work: the cocoon stays in the barn";
    EXPECT_EQ(StateOf(*raider), "DeathState");

    // The first raider is still lying in its DeathState and not yet pooled, so this one is another
    // object. The barn still holds 2, because the first took nothing.
    auto* thief = SpawnAt<ScorpionRaider>({20, 0, 20});
    ASSERT_NE(thief, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return thief->Params().withCocoon; }, 60 * 60));
    thief->GetDamage(100000, true);
    Seconds(2);
    // 2 less the one that was stolen. The kill must not return it to the barn, which would read 2
    // again.
    EXPECT_EQ(barn->AvailableCount(), 1) << "killed on the way: the stolen cocoon does not go back";
    EXPECT_EQ(thief->stack->CocoonsCount(), 1) << "it lies on its body until it sinks";
    EXPECT_FALSE(thief->IsIconVisible()) << "a dead raider's icon is hidden";
}

TEST_F(ScorpionsInGame, AScorpionGuardsItsPointFightsWhatComesCloseAndGoesBack)
{
    auto* scorpion = SpawnAt<Scorpion>({25, 0, 0});
    ASSERT_NE(scorpion, nullptr);
    Seconds(3);
    // An undisturbed scorpion takes turns between walking and standing, so either state is right
    // at this moment.
    EXPECT_TRUE(StateOf(*scorpion) == "MovementState" || StateOf(*scorpion) == "IdleState");
    // Puts the player 3 units from the scorpion's start point. Its health is read before the fight
    // begins, so the later comparison sees each strike.
    Spider()->GetTransform().SetPosition({25, 0, 3});
    const int health = Spider()->GetGameObject().GetComponent<HealthHandler>()->Health();
    ASSERT_TRUE(FramesUntil([&] { return StateOf(*scorpion) == "AttackState"; }, 60 * 20));
    Seconds(4);
    EXPECT_LT(Spider()->GetGameObject().GetComponent<HealthHandler>()->Health(), health) << "it strikes";
    // Out of sight the fight ends: the scorpion goes where it last saw its target, finds nothing there and
    // wanders around its own start point again.
    Spider()->GetTransform().SetPosition({-30, 0, -30});
    ASSERT_TRUE(FramesUntil([&] { return StateOf(*scorpion) != "AttackState"; }, 60 * 2));
    Frames(2);
    // The player leaves (-30, 0, -30) as well, for a place about 85 units from there, so a
    // scorpion that walks to where it last saw its target meets nobody and has to give up.
    Spider()->GetTransform().SetPosition({0, 0, -110});
    // Measures on the ground plane only, since height says nothing about wandering. The 1.5 units
    // on top of the walking radius leave room for a scorpion that stops slightly outside its
    // circle.
    auto nearStart = [&]
    {
        const engine::Vector3 at = scorpion->GetTransform().Position();
        return (engine::Vector3(at.x, 0, at.z) - engine::Vector3(25, 0, 0)).Magnitude() <=
               scorpion->scorpionModel->WalkingRadius + 1.5f;
    };
    Seconds(5);
    // This has to come before the wait below: a scorpion that never left its start point would
    // satisfy that wait at once, and the return would go untested.
    EXPECT_FALSE(nearStart()) << "it followed its target's last place";
    EXPECT_TRUE(FramesUntil(nearStart, 60 * 60))
        << "back to wandering around its own start point";
}

TEST_F(ScorpionsInGame, PoisonDoesNotStackAndDeathIsFinal)
{
    auto* scorpion = SpawnAt<Scorpion>({25, 0, 0});
    ASSERT_NE(scorpion, nullptr);
    Frames(3);
    const int full = scorpion->HealthHandler()->Health();
    scorpion->Poisoning();
    // The second call comes while the first poisoning is still running, and must neither add
    // damage nor make it last longer.
    scorpion->Poisoning();
    Seconds(3.2);
    // Three ticks of 3 take 9. Two poisonings side by side would have taken 18.
    EXPECT_EQ(scorpion->HealthHandler()->Health(), full - 3 * 3) << "three ticks of one poisoning";
    EXPECT_FALSE(scorpion->IsPoisoned());
    scorpion->GetDamage(100000, true);
    EXPECT_TRUE(scorpion->IsDead());
    // The health is kept as it stands after the killing blow, so the test asks only that later
    // damage and poison leave it unchanged.
    const int dead = scorpion->HealthHandler()->Health();
    scorpion->GetDamage(5, true);
    scorpion->Poisoning();
    EXPECT_FALSE(scorpion->IsPoisoned()) << "a dead scorpion ignores poison";
    EXPECT_EQ(scorpion->HealthHandler()->Health(), dead);
    Frames(3);
    EXPECT_EQ(StateOf(*scorpion), "DeathState");
    Seconds(Scorpion::POOL_DELAY + 0.5);
    EXPECT_TRUE(scorpion->IsInPool()) << "pooled 50.6 s after its death";
}

TEST_F(ScorpionsInGame, ADeathStandsAgainstTheDyingScorpionsOwnLastRequest)
{
    // Runs for both kinds, so that a raider's death is held to the same rule as a guard's.
    for (const bool raider : {false, true})
    {
        Scorpion* scorpion = raider ? static_cast<Scorpion*>(SpawnAt<ScorpionRaider>({20, 0, 20}))
                                    : SpawnAt<Scorpion>({25, 0, 0});
        ASSERT_NE(scorpion, nullptr);
        Frames(3);
        scorpion->GetDamage(100000, true);
        // Its state steps once more before the switch and asks to go on, as a fight does that lost its
        // target to the killing blow.
        scorpion->Machine()->ToIdleState(scorpion->GetTransform().Position());
        Frames(3);
        EXPECT_EQ(StateOf(*scorpion), "DeathState") << (raider ? "raider" : "scorpion");
        // Searches the human side from the body's own position, where the scorpion itself would be
        // the nearest hit if it were still listed. Another unit or null is a fine answer.
        IHealth* nearest = Units().GetNearestTarget(scorpion->GetTransform().Position(),
                                                    Units::Fraction::Human, 50.0f, false);
        EXPECT_NE(nearest, static_cast<IHealth*>(scorpion)) << "it leaves the human side at once";
        Seconds(Scorpion::POOL_DELAY + 0.5);
        // Each round ends with the body back in its pool, so the scorpion taken after the loop may
        // be one that has already died here.
        ASSERT_TRUE(scorpion->IsInPool());
    }
    // The next life is whole: it guards, and its death comes again.
    auto* again = SpawnAt<Scorpion>({25, 0, 0});
    ASSERT_NE(again, nullptr);
    Seconds(1);
    EXPECT_FALSE(again->IsDead());
    EXPECT_TRUE(StateOf(*again) == "MovementState" || StateOf(*again) == "IdleState") << StateOf(*again);
    again->GetDamage(100000, true);
    Frames(3);
    EXPECT_EQ(StateOf(*again), "DeathState");
}

TEST_F(ScorpionsInGame, TheFirstBossDefeatOffersTheRecruitOnceUntilAccepted)
{
    int offers = 0;
    // Declared after offers and therefore destroyed before it, so the handler is disconnected
    // while the counter it refers to still exists.
    engine::ScopedConnection heard = Units().OnBossRewardOffered.Add([&offers] { ++offers; });
    // One whole boss life without a frame in between: SpawnBoss makes it the current boss, and the
    // killing blow clears that and raises the offer before GetDamage returns. The counts can
    // therefore be read right after each call.
    auto kill = [this]
    {
        auto* boss = SpawnAt<Scorpions::ScorpionBoss>({25, 0, 0});
        EXPECT_NE(boss, nullptr);
        if (!boss) return;
        Units().SpawnBoss(boss);
        EXPECT_EQ(Units().Boss(), boss);
        boss->GetDamage(100000, true);
        EXPECT_EQ(Units().Boss(), nullptr);
    };
    kill();
    EXPECT_EQ(offers, 1);
    kill();
    EXPECT_EQ(offers, 2) << "offered again while not accepted";
    // Accepting falls between the second and the third kill, so the count runs 1, 2, 2.
    Units().AcceptBossReward();
    kill();
    EXPECT_EQ(offers, 2) << "accepted once: never again";
    EXPECT_TRUE(Units().IsBossDefeated);
}

TEST_F(ScorpionsInGame, RaidersComeOnlyInTheirLevelWindowOrWhileABossLives)
{
    auto* spawner = tw->FindObjectOfType<Spawners::Scorpions::RaiderSpawner>();
    ASSERT_NE(spawner, nullptr) << "the Main scene has a raider spawner";
    // Guards the next check: it is about a level below the raid window, and would mean nothing if
    // a new game started higher.
    EXPECT_LT(GameManager::Instance()->PlayerLevel(), 4);
    EXPECT_FALSE(spawner->Ticks()) << "a new player sees no raids";
    const float elapsed = spawner->RaidTimer().Elapsed();
    Seconds(5);
    // Compared exactly, without tolerance: a spawner that does not tick must not move its timer at
    // all in these 5 s.
    EXPECT_EQ(spawner->RaidTimer().Elapsed(), elapsed);
    auto* boss = SpawnAt<Scorpions::ScorpionBoss>({60, 0, 60});
    ASSERT_NE(boss, nullptr);
    Units().SpawnBoss(boss);
    // The player's level has not changed and no frame has run, so only the registered boss can
    // have switched the spawner on. Its death switches it off just as directly.
    EXPECT_TRUE(spawner->Ticks()) << "while a boss lives";
    boss->GetDamage(100000, true);
    EXPECT_FALSE(spawner->Ticks());
}

} // namespace

// The reward dialog of the real scene answers the registry's offer: closing it any other way accepts
// nothing, so the next boss offers the recruit again; its OK accepts it for good.
TEST_F(ScorpionsInGame, TheBossRewardDialogAcceptsTheRecruitOnlyThroughItsOk)
{
    UI::Dialogs::DialogsManager* dialogs = GameManager::Instance()->dialogsManager;
    ASSERT_NE(dialogs, nullptr);
    auto* dialog = dialogs->GetDialog<UI::Dialogs::RewardDialog>();
    ASSERT_NE(dialog, nullptr) << "the game scene has the reward dialog";
    // The ASSERT inside the lambda leaves only the lambda. The test itself goes on and stops at
    // the next check of the dialog.
    auto kill = [this]
    {
        auto* boss = SpawnAt<Scorpions::ScorpionBoss>({25, 0, 0});
        ASSERT_NE(boss, nullptr);
        Units().SpawnBoss(boss);
        boss->GetDamage(100000, true);
    };
    // Asks for the stack anew on each call and looks for the dialog at any depth, so another
    // dialog lying above it does not matter.
    auto onStack = [dialogs, dialog]
    {
        std::vector<UI::Dialogs::BaseDialog*> stack = dialogs->Stack();
        return std::find(stack.begin(), stack.end(), dialog) != stack.end();
    };

    // Shows and hides take their transition's time on the real clock (the open dialog pauses the game).
    auto settled = [&] { return FramesUntil([dialog] { return !dialog->InTransition(); }, 600); };
    kill();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(onStack()) << "the first boss's death opens the reward";
    EXPECT_EQ(dialog->title->GetText(), "New recruit!");
    EXPECT_EQ(dialog->count->GetText(), "Scorpion recruit");
    EXPECT_FALSE(Units().IsBossDefeated) << "nothing is accepted before the player confirms";
    dialogs->CloseDialog(dialog);
    // Lets the hide get under way first. Otherwise settled could find no transition yet and return
    // before the dialog has left the stack.
    Frames(2);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(onStack());
    EXPECT_FALSE(Units().IsBossDefeated) << "a dialog closed without its OK accepts nothing";

    kill();
    Frames(2);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(onStack()) << "the next boss offers the recruit again";
    dialog->OkClick();
    // Read in the same frame as the click: the click only starts the hide, and the acceptance
    // follows once that has ended.
    EXPECT_FALSE(Units().IsBossDefeated) << "the OK's action waits for the hide";
    Frames(2);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(onStack());
    EXPECT_TRUE(Units().IsBossDefeated);

    kill();
    // No transition is expected here, so waiting for one to end would return at once and prove
    // nothing. A fixed 60 frames give a wrongly opened dialog time to appear.
    Frames(60);
    EXPECT_FALSE(onStack()) << "once accepted, a boss's death opens nothing";
}
