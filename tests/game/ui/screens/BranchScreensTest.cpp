// The evolution and branch-choice screens on the game's own content: the rows of the tree, the sibling
// switch, the ways back to the game, and the choice buttons' pulse.

#include "engine/scene/GameObject.h"
#include "game/ui/screens/ChooseBranchScreen.h"
#include "game/ui/screens/EvolutionScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/game/player/PlayerFixture.h"

#include <algorithm>

namespace
{

using silk::test::PlayerFixture;
using UI::Screens::ChooseBranchScreen;
using UI::Screens::EvolutionScreen::EvolutionScreen;
using UI::Screens::EvolutionScreen::MutationBranchUI;

// Branch 2 current, its sibling 1 saved half-way through its level 1, the root complete.
const char* SIBLING_SAVES = R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 1, "progress": 0},
    "player": {"currentBranchId": 2, "mutationBranches": [{"id": 0, "level": 5, "experience": 1000},
    {"id": 1, "level": 1, "experience": 1650}, {"id": 2, "level": 0, "experience": 1100}]}})";

// The helpers look a screen up in the spider's screen manager at every call. The waiting ones use
// ASSERT, which returns from the helper alone, so after a timeout the test still goes on with its
// next line.
class BranchScreens : public PlayerFixture
{
protected:
    UI::Screens::ScreenManager& Screens() { return *Spider()->screenManager; }
    UI::Screens::GameScreen& Game() { return *Screens().GetScreen<UI::Screens::GameScreen>(); }
    EvolutionScreen& Evolution() { return *Screens().GetScreen<EvolutionScreen>(); }
    bool Paused() { return GameManager::Instance()->GamePaused(); }
    // A screen becomes the current one as soon as a change is accepted, while it is still fading
    // in. So being current is not enough: it must also be active with its parents, and its
    // transition must be over.
    bool Shown(UI::Screens::BaseScreen& screen)
    {
        return Screens().CurrentScreen() == &screen && screen.GetGameObject().ActiveInHierarchy() &&
               !screen.InTransition();
    }
    /// Waits until the game screen is shown and the evolution screen has closed.
    void BackOnGame()
    {
        // The old screen fades out on its own, so the game screen can be ready while the evolution
        // screen is still active. Both are checked before the next step.
        ASSERT_TRUE(FramesUntil([this] { return Shown(Game()) && !Evolution().GetGameObject().ActiveSelf(); }, 300));
    }
    /// Taps the game screen's evolution button and waits for the screen.
    void OpenEvolution()
    {
        // A change is refused while the current screen is moving, so the click has to wait for a
        // settled game screen.
        BackOnGame();
        ASSERT_TRUE(Game().evolutionButton->Click());
        ASSERT_TRUE(FramesUntil([this] { return Shown(Evolution()); }, 60));
    }
    // An empty handle reads as not active, so an EXPECT_FALSE on this also passes when the object
    // is not set.
    bool Active(const engine::Handle<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // Takes a branch id. A row without a switch button counts as not showing one, and only the
    // button's own active flag is read, not its parents'.
    bool SwitchShown(int branchId)
    {
        const engine::Button* b = Evolution().Row(branchId)->switchButton.Get();
        return b && b->GetGameObject().ActiveSelf();
    }
};

TEST_F(BranchScreens, OnTheRootBranchTheScreenShowsTheTreeAndOffersNoSwitch)
{
    BootToIdle();
    OpenEvolution();
    EXPECT_TRUE(Paused()) << "the HUD pauses the game for the screen";
    EvolutionScreen& screen = Evolution();
    EXPECT_EQ(screen.levelText->GetText(), "Level 1");
    EXPECT_EQ(screen.mutationName->GetText(), "Spider");
    EXPECT_EQ(screen.mutationNameShadow->GetText(), "Spider");
    EXPECT_EQ(screen.mutationDescription->GetText(), "A young spider that bites its prey.");
    // Rows are found by branch id and levels by the level number, so levels[1] here is the "Level
    // 1" of the text above.
    MutationBranchUI& root = *screen.Row(0);
    EXPECT_EQ(root.name->GetText(), "Hunter");
    EXPECT_TRUE(root.icon->IsEnabled());
    EXPECT_EQ(root.icon->Sprite(), "UI/Mutations/Branch_0");
    EXPECT_EQ(root.levels[1].icon->Sprite(), "UI/Mutations/Spider_1") << "the reached level with a picture";
    EXPECT_TRUE(Active(root.levels[1].unlockedObjects[0]));
    EXPECT_TRUE(Active(root.levels[1].selected[0])) << "the current level";
    EXPECT_FALSE(Active(root.levels[1].unlockedObjects.back())) << "selection hides the last unlocked object";
    EXPECT_FALSE(Active(root.levels[3].unlockedObjects[0])) << "a level not reached stays locked";
    EXPECT_FALSE(Active(root.levels[0].selected[0]));
    for (int id : {0, 1, 2})
        EXPECT_FALSE(SwitchShown(id)) << "no sibling at the root (row " << id << ")";
}

TEST_F(BranchScreens, EveryWayBackResumesTheGameOnTheGameScreen)
{
    BootToIdle();
    for (const char* way : {"close", "back", "background"})
    {
        SCOPED_TRACE(way);
        OpenEvolution();
        ASSERT_TRUE(Paused());
        EvolutionScreen& screen = Evolution();
        // The way is compared as a std::string because == on two char pointers would compare
        // addresses. Whatever is neither "close" nor "back" takes the background button.
        engine::Button* button = std::string(way) == "close"  ? screen.closeButton.Get()
                                 : std::string(way) == "back" ? screen.backButton.Get()
                                                              : screen.backgroundButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Click());
        // The game runs again within the click itself, before the screens have finished their
        // transitions. BackOnGame then lets these end, so the next way starts from a settled game
        // screen.
        EXPECT_FALSE(Paused());
        BackOnGame();
    }
}

TEST_F(BranchScreens, TheSiblingSwitchChangesTheBranchOnceHoweverOftenTheScreenIsShown)
{
    // The saves must be stored before the boot, which loads them: branch 2 is the current one
    // right after it.
    StoreSaves(SIBLING_SAVES);
    BootToIdle();
    ASSERT_EQ(Mutations().CurrentBranch()->Id, 2);
    const auto candidate = Mutations().GetAvailableBranchForSwitch();
    ASSERT_EQ(candidate.id, 1);
    // The screen is opened twice and closed only after the first time, so it is still open for the
    // clicks below.
    for (int shown = 0; shown < 2; ++shown)
    {
        OpenEvolution();
        EXPECT_TRUE(SwitchShown(1));
        EXPECT_FALSE(SwitchShown(0));
        EXPECT_FALSE(SwitchShown(2));
        MutationBranchUI& row = *Evolution().Row(1);
        EXPECT_TRUE(row.levels[1].levelProgress->GetGameObject().ActiveSelf());
        // The bar shows the candidate's progress held within 0 to 1, so experience beyond the
        // level's range cannot overfill it.
        EXPECT_FLOAT_EQ(row.levels[1].levelProgress->Value(), std::clamp(candidate.progress, 0.0f, 1.0f));
        // Still one listener on the second showing. If each showing added its own, the count would
        // be 2 here and one click would ask for the change twice.
        EXPECT_EQ(row.switchButton->ListenerCount(), 1u);
        if (shown == 0)
        {
            ASSERT_TRUE(Evolution().closeButton->Click());
            BackOnGame();
        }
    }
    // Holds one number for each change heard: the branch id, made negative if the change came with
    // the text. A lone 1 therefore means a single change to branch 1 without it.
    std::vector<int> changes;
    // Declared after the vector, so it is destroyed before the vector its handler writes to.
    engine::ScopedConnection heard =
        Mutations().OnChangeBranch.Add([&changes](int id, bool text) { changes.push_back(text ? -id : id); });
    ASSERT_TRUE(Evolution().Row(1)->switchButton->Click());
    // The result of the second click is left open; what counts is that the list below still holds
    // one change.
    Evolution().Row(1)->switchButton->Click();
    EXPECT_EQ(changes, std::vector<int>{1}) << "one change, without the level-up text";
    EXPECT_EQ(Mutations().CurrentBranch()->Id, 1);
    // No frame has run since the clicks, so the slot's state and the pause have already changed
    // within the click.
    EXPECT_EQ(SlotName(), "PoisonAttackState");
    EXPECT_FALSE(Paused());
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LevelUpState"; }, 10));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 400));
    EXPECT_TRUE(FramesUntil([this] { return Shown(Game()); }, 30)) << "the level-up ends on the game screen";
    EXPECT_FALSE(Evolution().GetGameObject().ActiveSelf());
}

TEST_F(BranchScreens, TheCurrentLevelShowsItsProgressAndEqualThresholdsShowNone)
{
    StoreSaves(SIBLING_SAVES);
    BootToIdle();
    auto* branch = Mutations().CurrentBranch();
    const int min = Mutations().MinLevelExperience();
    const int max = branch->MaxLevelExperience();
    // Guards the division below: the expected value divides by max - min.
    ASSERT_LT(min, max);
    OpenEvolution();
    // The reference is read again after the screen has been closed and reopened, so the row has to
    // stay the same object between showings.
    MutationBranchUI& row = *Evolution().Row(2);
    EXPECT_FLOAT_EQ(row.levels[0].levelProgress->Value(),
                    static_cast<float>(branch->Experience - min) / static_cast<float>(max - min));
    ASSERT_TRUE(Evolution().closeButton->Click());
    BackOnGame();

    // Puts the level's upper threshold on its lower one, so the range is zero and the quotient
    // above would have no value. It is changed while the screen is closed, and the next opening
    // has to show an empty bar.
    branch->PlayerLevels[0].Experience = min;
    OpenEvolution();
    EXPECT_FLOAT_EQ(row.levels[0].levelProgress->Value(), 0.0f);
}

TEST_F(BranchScreens, ABranchWithoutAnIconShowsItsNameWithTheIconOff)
{
    BootToIdle();
    // Cleared before the screen is opened for the first time, so the row is filled without an
    // icon. Row 2 keeps its icon and serves as the control.
    Mutations().GetBranch(1)->Icon.clear();
    OpenEvolution();
    MutationBranchUI& row = *Evolution().Row(1);
    EXPECT_EQ(row.name->GetText(), "Venomous");
    EXPECT_FALSE(row.icon->IsEnabled());
    EXPECT_TRUE(Evolution().Row(2)->icon->IsEnabled());
}

TEST_F(BranchScreens, AChoicePulseCutOffByAHideNeverGrowsTheButtons)
{
    BootToIdle();
    ChooseBranchScreen& screen = *Screens().GetScreen<ChooseBranchScreen>();
    engine::Transform& button = screen.buttons[0].button->GetTransform();
    // Read before the first showing, since during a pulse the scale is a moving value.
    const float authored = button.LocalScale().x;
    ChooseBranchScreen::Data data;
    data.Mutations = {{1, "UI/Mutations/Poison_0", "Poison"}, {2, "UI/Mutations/Spikes_0", "Spikes"}};
    // One round would not reveal a scale that builds up. If a cut-off pulse left the button 10%
    // too large and the next showing started from there, it would be at 1.1, then 1.21 times its
    // size, and pass the upper bound below.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        // The change returns null while the current screen is still moving, so it is tried again
        // each frame. The first accepted call ends the wait.
        ASSERT_TRUE(FramesUntil([&] { return Screens().ChangeScreen<ChooseBranchScreen>() != nullptr; }, 120));
        screen.Init(data);
        float largest = 0.0f;
        for (int i = 0; i < 45; ++i) // 0.75 s: cut off near the top of the pulse
        {
            Frame();
            largest = std::max(largest, button.LocalScale().x);
        }
        // The lower bound proves that the pulse ran at all; a button standing still would pass the
        // upper one.
        EXPECT_GT(largest, authored * 1.15f);
        EXPECT_LE(largest, authored * ChooseBranchScreen::PULSE_SCALE + 1e-4f);
        // Hidden directly and not through the manager, which goes on holding it as the current
        // screen until the change to the game screen at the end of the round.
        screen.Hide(nullptr);
        ASSERT_TRUE(FramesUntil([&] { return !screen.GetGameObject().ActiveSelf(); }, 60));
        EXPECT_FLOAT_EQ(button.LocalScale().x, authored);
        ASSERT_TRUE(FramesUntil([&] { return Screens().ChangeScreen<UI::Screens::GameScreen>() != nullptr; }, 120));
    }
}

TEST_F(BranchScreens, AChoiceForFewerBranchesThanButtonsOffersOnlyThoseItHas)
{
    BootToIdle();
    ChooseBranchScreen& screen = *Screens().GetScreen<ChooseBranchScreen>();
    ASSERT_TRUE(FramesUntil([&] { return Screens().ChangeScreen<ChooseBranchScreen>() != nullptr; }, 120));
    ChooseBranchScreen::Data data;
    // One choice for a screen with at least two buttons: the first button takes it and the second
    // is left over.
    data.Mutations = {{1, "UI/Mutations/Poison_0", "Poison"}};
    screen.Init(data);
    EXPECT_TRUE(screen.buttons[0].button->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.buttons[1].button->GetGameObject().ActiveSelf());
    // The unused button is not only hidden but has no listener either, so no choice is bound to
    // it.
    EXPECT_EQ(screen.buttons[1].button->ListenerCount(), 0u);
}

} // namespace
