// The player's life on the game's own content: the start at the respawn door, the level-up's show and what
// a death in the middle of it leaves behind, the death with its revive and its respawn, and the branch choice
// with its pause.

#include "engine/render/CameraRig.h"
#include "engine/scene/GameObject.h"
#include "game/nest/NestMediator.h"
#include "game/nest/Toilet.h"
#include "game/player/components/SkinController.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/DeathDialog.h"
#include "game/ui/screens/ChooseBranchScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/HeldSpawners.h"

#include <cmath>

namespace
{

using silk::test::PlayerFixture;
using namespace Player::StateMachine::States;
using P = Player::Data::Upgrades::PlayerUpgrade::Parameter;

// The helpers go through Spider() or a singleton at each call and keep no pointer. They therefore
// stay usable in the reset test, where the player object is replaced in the middle of a test.
class LifeStates : public PlayerFixture
{
protected:
    engine::CameraRig& Rig() { return *UIManager::Instance()->FollowCamera(); }
    UI::Screens::ScreenManager& Screens() { return *Spider()->screenManager; }
    // Both conditions are needed: the manager may still name the game screen as current while its
    // object is inactive. Any other current screen, or none, makes the cast null and counts as not
    // shown.
    bool GameScreenShown()
    {
        auto* screen = dynamic_cast<UI::Screens::GameScreen*>(Screens().CurrentScreen());
        return screen && screen->GetGameObject().ActiveInHierarchy();
    }
    engine::Vector3 Scale() { return Spider()->GetTransform().LocalScale(); }
    // The target size is read from the model at the moment of the check, so a comparison after a
    // level-up uses what the model holds by then.
    engine::Vector3 GrowScale() { return Spider()->Model()->GrowScale; }
    bool Paused() { return GameManager::Instance()->GamePaused(); }
    UI::Dialogs::DeathDialog* DeathDialog() { return Spider()->dialogsManager->GetDialog<UI::Dialogs::DeathDialog>(); }
    // A dialog that cannot be found counts as closed, which lets FramesUntil poll this from the
    // first frame after a death.
    bool DeathDialogOpen()
    {
        UI::Dialogs::DeathDialog* dialog = DeathDialog();
        return dialog && dialog->GetGameObject().ActiveInHierarchy();
    }
    // A loss of a million is meant to exceed any health the player has here. The call changes the
    // health only; the machine enters DeathState in a later step, so a test must run at least one
    // frame before it looks at the state.
    void Kill() { Spider()->playerHealth->ChangeHealth(-1000000, false); }
    /// Waits for the death dialog and takes the revive, paid by the desktop host's rewarded ad.
    void Revive()
    {
        // A failed ASSERT in a helper leaves only the helper. The calling test goes on, so a
        // missing dialog also shows up as later failures there.
        ASSERT_TRUE(FramesUntil([this] { return DeathDialogOpen(); }, 1000)) << "no death dialog";
        Seconds(0.5);
        ASSERT_TRUE(DeathDialog()->saveButton->GetGameObject().ActiveInHierarchy()) << "the revive ad is ready";
        ASSERT_TRUE(DeathDialog()->saveButton->Click());
    }
    /// Waits for the death dialog and gives up.
    void GiveUp()
    {
        ASSERT_TRUE(FramesUntil([this] { return DeathDialogOpen(); }, 1000)) << "no death dialog";
        // The wait is longer than the half second in Revive, and Click must return true, so a
        // button that does not take the press fails here and not as a timeout further on.
        Seconds(2.5);
        ASSERT_TRUE(DeathDialog()->looseButton->Click());
    }
    bool Idle() { return StateName() == "IdleState"; }
    UI::Screens::ChooseBranchScreen* ChoiceScreen()
    {
        return dynamic_cast<UI::Screens::ChooseBranchScreen*>(Screens().CurrentScreen());
    }
    /// Puts the current branch at the last threshold of its last level.
    void CompleteBranch()
    {
        // With thresholds {0, 100, 500} the last index is 2, so the branch is put at level 2 with
        // 500 points. Init comes last because the experience component has to take up the branch
        // data just written. The tests then add one point to ask for the choice. The branch must
        // have at least one threshold, or the index would be -1.
        auto* branch = Mutations().CurrentBranch();
        const int last = static_cast<int>(branch->PlayerLevels.size()) - 1;
        branch->SetData(last, branch->GetLevelExperience(last));
        Spider()->experience->Init();
    }
};

// The tolerance is per axis, since the compared sizes and positions are floats reached through
// animation. EXPECT is used so that all three axes are reported when one is off.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// RescaledHealth is static and works on plain numbers, so no game is booted for it.
TEST(LevelUpHealth, KeepsTheRatioAndTakesTheWholeMaximumWhenThereWasNone)
{
    struct Case
    {
        int health, max, newMax, expected;
    };
    // The rows are health, old maximum, new maximum, result. 80 of 100 becomes 80 * 120 / 100 =
    // 96, and 1 of 3 becomes 100 / 3 = 33, rounded down. An old maximum of zero or less has no
    // ratio, so the whole new maximum is given. In the last row the product is twice INT32_MAX, so
    // it must be formed without 32-bit overflow and the result held at INT32_MAX.
    for (const Case& c : {Case{80, 100, 120, 96}, Case{100, 100, 130, 130}, Case{1, 3, 100, 33},
                          Case{0, 0, 120, 120}, Case{5, -1, 50, 50}, Case{50, 100, 0, 0},
                          Case{INT32_MAX, 1, 2, INT32_MAX}})
        EXPECT_EQ(LevelUpState::RescaledHealth(c.health, c.max, c.newMax), c.expected)
            << c.health << "/" << c.max << " to " << c.newMax;
}

// 625 still counts as the base and 2500 still as a camp. The changes of name are pinned only to
// lie between 625 and 900 and between 2500 and 3600. The results are C strings, so they are
// compared by content and not by address.
TEST(PlaceOfDeath, NamesTheBaseTheCampsAndTheOutside)
{
    EXPECT_STREQ(DeathState::PlaceOfDeath(400.0f), "Base");
    EXPECT_STREQ(DeathState::PlaceOfDeath(625.0f), "Base");
    EXPECT_STREQ(DeathState::PlaceOfDeath(900.0f), "Camp");
    EXPECT_STREQ(DeathState::PlaceOfDeath(2500.0f), "Camp");
    EXPECT_STREQ(DeathState::PlaceOfDeath(3600.0f), "Outside");
}

TEST_F(LifeStates, TheSpiderStartsSmallAtTheDoorAndWalksOutAtFullSize)
{
    // BootToGame is used in place of BootToIdle because the resurrection comes before the first
    // idle and would already be over.
    BootToGame();
    Nest::Toilet* door = Nest::NestMediator::Of(tw.World())->Toilet.Get();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "ResurrectState"; }));
    EXPECT_TRUE(door->IsOpen()) << "the resurrection starts once the door is open";
    EXPECT_LT(Scale().x, GrowScale().x);
    // At 60 frames a second, 200 frames give the growth and the walk out a little over three
    // seconds.
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 200));
    ExpectNear(Scale(), GrowScale(), "grown");
    ExpectNear(Spider()->GetTransform().Position(), door->StartPoint()->Position(), "at the door's start point");
    EXPECT_FALSE(door->IsOpen()) << "the door shuts behind the spider";
}

// The checks follow the show on a clock that starts with the frame that enters the state: the HUD
// is gone and the zoom under way at 0.5 s, the zoom is complete at 1.05 s, the old maximum still
// stands at 2.05 s, and the new level is applied by 2.4 s. A change to the length of any step
// moves these points and needs the waits adjusted.
TEST_F(LifeStates, ALevelUpZoomsShrinksRegrowsInTheNewSkinAndKeepsTheHealthRatio)
{
    BootToIdle();
    Player::Player& spider = *Spider();
    auto& health = *spider.playerHealth;
    health.SetHeal(0); // no regeneration while the ratio is measured
    const int maxBefore = health.MaxHealth();
    // Health starts below full so that keeping the ratio can be told from a plain refill. With a
    // maximum of 100 this sets 80.
    health.SetHealth(maxBefore * 8 / 10);
    const int before = health.Health();
    // The level is raised directly in the mutation data, without experience, so no level-up state
    // is asked for until the explicit call below.
    Mutations().LevelUp();
    Mutations().LevelUp(); // level 3 has a skin of its own
    Machine().ToLevelUpState(0, false);
    // A requested state is entered in the machine's next step, so one frame must pass before the
    // name is checked.
    Frame();
    ASSERT_EQ(StateName(), "LevelUpState");

    Seconds(0.5);
    EXPECT_FALSE(GameScreenShown()) << "the HUD makes way";
    EXPECT_LT(Rig().FieldOfView(), 60.0f);
    Seconds(0.55);
    EXPECT_NEAR(Rig().FieldOfView(), 30.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_EQ(health.MaxHealth(), maxBefore) << "nothing changes before the shrink ends";
    Seconds(0.35);
    const int newMax = spider.Model()->GetParameterValue(P::Health);
    EXPECT_GT(newMax, maxBefore);
    EXPECT_EQ(health.MaxHealth(), newMax);
    // The expectation uses the health and maximum read before the show, because both have been
    // overwritten by now.
    EXPECT_EQ(health.Health(), LevelUpState::RescaledHealth(before, maxBefore, newMax));
    EXPECT_TRUE(spider.levelUpFX->ActiveSelf());
    // The key is made of branch id and level: branch 0 at level 3.
    EXPECT_EQ(spider.skinController->CurrentSkin(), "0/3");
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 120));
    EXPECT_FLOAT_EQ(Rig().FieldOfView(), 60.0f);
    EXPECT_TRUE(GameScreenShown());
    EXPECT_FALSE(spider.levelUpFX->ActiveSelf());
    ExpectNear(Scale(), GrowScale(), "regrown");
}

TEST_F(LifeStates, TheExperienceOfALevelRunsTheLevelUpWithTheTextAndFullHealth)
{
    BootToIdle();
    Player::Player& spider = *Spider();
    spider.playerHealth->SetHealth(10);
    int raised = 0;
    // The handler refers to a local counter, so the connection is scoped and ends together with
    // it.
    engine::ScopedConnection levelUp = spider.Model()->OnLevelUp.Add([&raised] { ++raised; });
    std::vector<std::string>& states = RecordStates();
    for (int level = 2; level <= 3; ++level)
    {
        // This adds exactly the points still missing, for instance 80 when the level ends at 200
        // and 120 are held. It is worked out anew in each round because the first level-up moves
        // the threshold.
        spider.experience->Add(spider.experience->MaxLevelExperience() - spider.experience->CurrentExperience());
        ASSERT_TRUE(FramesUntil([this] { return StateName() == "LevelUpState"; }, 10));
        ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 400));
        EXPECT_EQ(spider.Model()->Level(), level);
    }
    // Recording began when the spider was already idle, so that first idle is not in the list.
    // Exactly one level-up per gain is expected, with idle in between.
    EXPECT_EQ(states, (std::vector<std::string>{"LevelUpState", "IdleState", "LevelUpState", "IdleState"}));
    EXPECT_EQ(raised, 2);
    // The health was set to 10 at the start, so a full bar shows a refill; keeping the ratio would
    // have left it far below the maximum.
    EXPECT_EQ(spider.playerHealth->Health(), spider.playerHealth->MaxHealth());
    EXPECT_EQ(spider.skinController->CurrentSkin(), "0/3");
}

// A death may come at any step of the level-up; whether the spider is revived or respawns, it comes back at
// full size, with the HUD shown, the camera at rest and the game running.
TEST_F(LifeStates, ADeathAtAnyStepOfTheLevelUpLeavesTheViewAndTheSizeAsAfterIt)
{
    BootToIdle();
    // Nobody comes near: the spider must find itself idle again, not hunting a passer-by.
    silk::test::HoldTheWorldsSpawners(tw.World());
    struct Case
    {
        double at;
        bool revive;
    };
    // By the timeline of the level-up test, 0.5 and 1.5 s fall before the new maximum is applied,
    // 2.45 and 3.0 s after it, and 2.15 s in the stretch where it happens. All cases share one
    // boot, so each starts from the idle state the previous one left.
    for (const Case& c : {Case{0.5, true}, Case{1.5, true}, Case{2.15, true}, Case{2.45, true}, Case{3.0, true},
                          Case{0.5, false}, Case{1.5, false}, Case{2.15, false}, Case{2.45, false},
                          Case{3.0, false}})
    {
        SCOPED_TRACE(testing::Message() << "death " << c.at << " s into the level-up, "
                                        << (c.revive ? "revived" : "respawned"));
        ASSERT_TRUE(Idle());
        int raised = 0;
        engine::ScopedConnection levelUp = Spider()->Model()->OnLevelUp.Add([&raised] { ++raised; });
        Machine().ToLevelUpState();
        Frame();
        ASSERT_EQ(StateName(), "LevelUpState");
        Seconds(c.at);
        Kill();
        // The death does not cut a running step short, hence up to 80 frames, about 1.3 s, before
        // the state changes.
        ASSERT_TRUE(FramesUntil([this] { return StateName() == "DeathState"; }, 80))
            << "the death takes over after the current step";
        // The field of view must be back at once on entering the death, with no easing, since no
        // frame is run between the state change and this check.
        EXPECT_FLOAT_EQ(Rig().FieldOfView(), 60.0f);
        EXPECT_FALSE(Spider()->levelUpFX->ActiveSelf());
        Seconds(0.4);
        EXPECT_TRUE(GameScreenShown());
        if (c.revive)
            Revive();
        else
            GiveUp();
        ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 1200));
        EXPECT_TRUE(GameScreenShown());
        EXPECT_FLOAT_EQ(Rig().FieldOfView(), 60.0f);
        ExpectNear(Scale(), GrowScale(), "full size");
        EXPECT_FALSE(Paused());
        EXPECT_EQ(raised, 1) << "the level counts however early the show was cut";
        // This matters most for the early cases, where the death came before the show had applied
        // the new maximum: the level's health must arrive all the same.
        EXPECT_EQ(Spider()->playerHealth->MaxHealth(), Spider()->Model()->GetParameterValue(P::Health));
        // The wait lets the next case start with a spider that can be hurt again.
        Seconds(5.5); // the revive's invincibility ends
    }
}

// Death, level-up and mutation are asked once, between two steps of the current state; the state's own
// request in its next step (an idle spider seeing an enemy, a swing losing its target) must not take them
// back, or the spider stands dead on its feet, or its level never shows nor counts.
TEST_F(LifeStates, ADeathOrALevelUpAskedBetweenStepsIsNotTakenBackByTheCurrentStatesOwnRequest)
{
    BootToIdle();
    silk::test::HoldTheWorldsSpawners(tw.World());
    using Request = ::StateMachine::StateBeginExitEventArgs;
    // This stands in for a state that asks to leave by itself: it passes the current state as the
    // sender and MovementState as the wish, through the same handler a real request would reach.
    auto ownRequest = [this] { Machine().HandleStateBeginExit(Machine().State(), Request::To<MovementState>()); };
    int raised = 0;
    engine::ScopedConnection levelUp = Spider()->Model()->OnLevelUp.Add([&raised] { ++raised; });

    // No frame runs between the two requests, so both meet before the machine takes its next step.
    // That is the situation under test.
    Machine().ToLevelUpState();
    ownRequest();
    Frame();
    EXPECT_EQ(StateName(), "LevelUpState");
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 400));
    EXPECT_EQ(raised, 1) << "the level shows and counts";

    // A level-up asked while a death is pending waits for the revive.
    Kill();
    Machine().ToLevelUpState();
    ownRequest();
    Frame();
    EXPECT_EQ(StateName(), "DeathState");
    EXPECT_TRUE(Machine().HasHeldRequest());
    Revive();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LevelUpState"; }, 1200)) << "held for the revive";
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 400));
    EXPECT_EQ(raised, 2);
    Seconds(5.5); // the revive's invincibility ends

    // A death replaces a pending level-up, which waits in its turn.
    Machine().ToLevelUpState();
    Kill();
    ownRequest();
    Frame();
    EXPECT_EQ(StateName(), "DeathState");
    EXPECT_TRUE(Machine().HasHeldRequest());
}

TEST_F(LifeStates, TheDeathLosesTheCocoonsAndTheReviveStandsUpWhereItFellFullAndInvincible)
{
    BootToIdle();
    Player::Player& spider = *Spider();
    engine::Transform& root = spider.GetTransform();
    // The spider is moved so that a revive on the spot cannot be mistaken for a respawn at the
    // door.
    root.SetPosition(engine::Vector3(20, 0, 20));
    for (int i = 0; i < 3; ++i)
        spider.stack->Add(root);
    // Only a count above zero is required, since the capacity may be smaller than the three
    // cocoons offered.
    ASSERT_GT(spider.stack->CocoonsCount(), 0);
    Kill();
    Frame();
    ASSERT_EQ(StateName(), "DeathState");
    EXPECT_TRUE(spider.deathFX->ActiveSelf());
    // The two waits bracket the loss: at 0.4 s the cocoons are still there, at 0.6 s they are
    // gone, and the dialog has not opened yet.
    Seconds(0.4);
    EXPECT_GT(spider.stack->CocoonsCount(), 0);
    Seconds(0.2);
    EXPECT_EQ(spider.stack->CocoonsCount(), 0) << "the cocoons are lost half a second after the fall";
    EXPECT_FALSE(DeathDialogOpen());
    const engine::Vector3 fell = root.Position();
    Revive();
    // The click alone does not protect the spider; the flag is set at some point before it is idle
    // again.
    EXPECT_FALSE(spider.playerHealth->IsInvincible);
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 600));
    EXPECT_EQ(spider.playerHealth->Health(), spider.playerHealth->MaxHealth());
    EXPECT_TRUE(spider.playerHealth->IsInvincible);
    ExpectNear(root.Position(), fell, "where it fell");
    EXPECT_FALSE(spider.deathFX->ActiveSelf());
    EXPECT_FALSE(spider.resurrectFX->ActiveSelf());
}

TEST_F(LifeStates, GivingUpRespawnsAtTheDoorWithAQuarterOfTheLevelLost)
{
    BootToIdle();
    Player::Player& spider = *Spider();
    Nest::Toilet* door = Nest::NestMediator::Of(tw.World())->Toilet.Get();
    const int min = spider.experience->MinLevelExperience();
    const int max = spider.experience->MaxLevelExperience();
    // Half the span keeps the total below the next level, so the spider stays idle, and leaves
    // room for the whole penalty. On a level from 0 to 100 it gains 50 and later loses 25;
    // starting at 0 the loss would be cut off at the level's start.
    spider.experience->Add((max - min) / 2);
    ASSERT_TRUE(Idle());
    const int before = spider.experience->CurrentExperience();
    // A place away from the door, so that the final position proves the respawn.
    spider.GetTransform().SetPosition(engine::Vector3(40, 0, 10));
    Kill();
    GiveUp();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "ResurrectState"; }, 600));
    EXPECT_EQ(spider.experience->CurrentExperience(), before - (max - min) / 4);
    EXPECT_TRUE(door->IsOpen());
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 300));
    ExpectNear(spider.GetTransform().Position(), door->StartPoint()->Position(), "out of the door");
    EXPECT_EQ(spider.playerHealth->Health(), spider.playerHealth->MaxHealth());
    EXPECT_FALSE(Paused());
}

TEST_F(LifeStates, ACompleteBranchOffersItsChildrenPausedAndTheChoiceMutatesThroughALevelUp)
{
    BootToIdle();
    CompleteBranch();
    std::vector<std::string>& states = RecordStates();
    // The branch already stands at its last threshold and has children, so a single point is
    // enough to ask for the choice.
    Spider()->experience->Add(1);
    ASSERT_TRUE(FramesUntil([this] { return ChoiceScreen() != nullptr; }, 60));
    EXPECT_EQ(StateName(), "MutationState");
    EXPECT_TRUE(Paused());
    UI::Screens::ChooseBranchScreen& screen = *ChoiceScreen();
    ASSERT_EQ(screen.buttons.size(), 2u);
    EXPECT_EQ(screen.buttons[0].title->GetText(), "Poison");
    EXPECT_EQ(screen.buttons[1].title->GetText(), "Spikes");
    EXPECT_EQ(screen.buttons[0].icon->Sprite(), "UI/Mutations/Poison_0");

    engine::Transform& button = screen.buttons[1].button->GetTransform();
    const float rest = button.LocalScale().x;
    // Time goes on for the buttons although the game is paused, so their pulse must not depend on
    // the paused game time.
    Seconds(0.7);
    EXPECT_GT(button.LocalScale().x, rest * 1.1f) << "the buttons pulse while the game stands paused";

    std::vector<int> chosen;
    engine::ScopedConnection heard = screen.OnMutationChoose.Add([&chosen](int id) { chosen.push_back(id); });
    ASSERT_TRUE(screen.buttons[1].button->Click());
    // The second click comes in the same frame as the first. Its return value is left unchecked;
    // what counts is that no second id is announced.
    screen.buttons[0].button->Click();
    EXPECT_EQ(chosen, std::vector<int>{2}) << "one choice per offer";
    // The branch, the attack slot and the pause are checked before any frame runs, so all three
    // must change within the click itself.
    EXPECT_EQ(Mutations().CurrentBranch()->Id, 2);
    EXPECT_EQ(SlotName(), "SpikesAttackState");
    EXPECT_FALSE(Paused());
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 400));
    EXPECT_EQ(states, (std::vector<std::string>{"MutationState", "LevelUpState", "IdleState"}));
    EXPECT_TRUE(GameScreenShown());
    // The reference was taken while the screen was open, so this also relies on the screen being
    // hidden and not destroyed.
    EXPECT_FLOAT_EQ(button.LocalScale().x, rest) << "a hidden choice keeps its authored size";
    EXPECT_EQ(Spider()->skinController->CurrentSkin(), "2/" + std::to_string(Spider()->Model()->Level()));
}

TEST_F(LifeStates, AChildMissingFromTheTreeSendsTheSpiderBackToIdle)
{
    BootToIdle();
    CompleteBranch();
    // The id 99 belongs to no branch in the tree, so the choice is offered but cannot be carried
    // out.
    Mutations().CurrentBranch()->ChildrenIds = {1, 99};
    Spider()->experience->Add(1);
    ASSERT_TRUE(FramesUntil([this] { return ChoiceScreen() != nullptr; }, 60));
    // The choice is handed straight to the state, without a button. It must leave branch 0
    // current, write to the log, lift the pause and still find its way to idle.
    Machine().Find<MutationState>()->OnMutationChoose(99);
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 30)) << "the machine never ends";
    EXPECT_EQ(Mutations().CurrentBranch()->Id, 0);
    EXPECT_TRUE(tw.Log().Contains("changed nothing"));
    EXPECT_FALSE(Paused());
}

TEST_F(LifeStates, ADeathDuringTheChoiceResumesTheGameAndTheChoiceComesBackInIdle)
{
    BootToIdle();
    CompleteBranch();
    Spider()->experience->Add(1);
    ASSERT_TRUE(FramesUntil([this] { return ChoiceScreen() != nullptr; }, 60));
    ASSERT_TRUE(Paused());
    Kill();
    // The death is asked for a second time on top of the one the health brings about; the repeated
    // request must not disturb the change of state.
    Machine().ToDeathState();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "DeathState"; }, 30));
    EXPECT_FALSE(Paused()) << "nobody can choose now: the game runs on";
    Seconds(0.5);
    EXPECT_TRUE(GameScreenShown());
    // The interrupted choice is what is being held. It is taken up again after the revive, and the
    // pause returns with it.
    EXPECT_TRUE(Machine().HasHeldRequest());
    Revive();
    ASSERT_TRUE(FramesUntil([this] { return ChoiceScreen() != nullptr; }, 600)) << "the choice comes back";
    EXPECT_TRUE(Paused());
}

// A reset of the game scene in the middle of the level-up or of the paused choice starts the new game running,
// with the camera at rest and the HUD shown.
TEST_F(LifeStates, AResetDuringTheLevelUpOrTheChoiceStartsTheNewGameRunning)
{
    for (const bool choice : {false, true})
    {
        SCOPED_TRACE(choice ? "during the choice" : "during the level-up");
        BootToIdle();
        if (choice)
        {
            CompleteBranch();
            Spider()->experience->Add(1);
            ASSERT_TRUE(FramesUntil([this] { return ChoiceScreen() != nullptr; }, 60));
            ASSERT_TRUE(Paused());
        }
        else
        {
            Machine().ToLevelUpState();
            // At 1.2 s the zoom is complete and the level not yet applied, so the reset comes
            // while the camera is far from rest.
            Seconds(1.2);
            ASSERT_EQ(StateName(), "LevelUpState");
            ASSERT_LT(Rig().FieldOfView(), 60.0f);
        }
        // The handle becomes empty when the old player is destroyed. Testing it first keeps the
        // wait from ending on the old spider, which FindObjectOfType could still return right
        // after Reload.
        engine::Handle<::Player::Player> old(Spider());
        GlobalManager::Instance()->Reload();
        ASSERT_TRUE(FramesUntil([&] { return !old && Spider() && Idle(); }, 2000));
        EXPECT_FALSE(Paused());
        EXPECT_FLOAT_EQ(Rig().FieldOfView(), 60.0f);
        // The HUD is waited for separately, as it may appear some frames after the new spider is
        // idle.
        EXPECT_TRUE(FramesUntil([this] { return GameScreenShown(); }, 60));
    }
}

TEST_F(LifeStates, ARestoredCompleteBranchOpensTheChoiceAfterTheResurrection)
{
    // The save has to be stored before the boot that reads it. It describes a branch that is
    // already complete, so no further experience is needed to open the choice.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 1, "progress": 0},
                   "player": {"currentBranchId": 0,
                   "mutationBranches": [{"id": 0, "level": 5, "experience": 1000}]}})");
    BootToGame();
    std::vector<std::string>& states = RecordStates();
    ASSERT_TRUE(FramesUntil([this] { return ChoiceScreen() != nullptr; }, 600));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(StateName(), "MutationState");
    // Only the presence of the resurrection is checked, not its place in the list, so other states
    // may come between it and the choice.
    EXPECT_NE(std::find(states.begin(), states.end(), "ResurrectState"), states.end());
}

} // namespace
