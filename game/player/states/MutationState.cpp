/*
 * Pauses the game and lets the player pick one of up to two child branches. Execute waits for the
 * screens to settle, builds the offers, shows the choice screen and polls _waiter, which
 * OnMutationChoose clears after changing the branch. _waiter also tells EndExit whether a choice
 * is still open, in which case it undoes the pause and the screen.
 */
#include "game/player/states/MutationState.h"

#include "engine/log/Log.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/player/Player.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/states/PlayerStateMachine.h"
#include "game/ui/screens/ChooseBranchScreen.h"
#include "game/ui/screens/ScreenManager.h"

#include <string>

namespace Player::StateMachine::States
{

namespace
{

// Null without a root or a registered session; callers then skip the pause and the resume alike.
IGameSession* Session(const PlayerContext& ctx)
{
    engine::Transform* root = ctx.root.Get();
    return root ? engine::SingleInstances::Of(root->GetWorld()).Get<IGameSession>() : nullptr;
}

// The offer of a branch: its id, the spider icon of its first level and its shown name.
UI::Screens::ChooseBranchScreen::Data::MutationData Offer(const Data::Mutations::Branch& branch)
{
    UI::Screens::ChooseBranchScreen::Data::MutationData data;
    data.BranchId = branch.Id;
    data.Icon = branch.PlayerLevels.empty() ? std::string() : branch.PlayerLevels.front().SpiderIcon;
    data.BranchName = branch.LocalizedBranchName();
    return data;
}

} // namespace

void MutationState::Resume() const
{
    if (IGameSession* session = Session(ctx)) session->PauseGame(false);
}

engine::Routine MutationState::Execute()
{
    UI::Screens::ScreenManager* screens = ctx.screenManager;
    // A screen change is asked for only when a current screen exists and has finished its
    // transition. Without a screen manager the loop is skipped and the error path below takes
    // over.
    while (screens && (!screens->CurrentScreen() || screens->CurrentScreen()->InTransition()))
    {
        co_yield engine::WaitNextFrame{};
        if (Leaving()) co_return;
    }
    const Data::Mutations::Branch* branch = ctx.mutations ? ctx.mutations->CurrentBranch() : nullptr;
    UI::Screens::ChooseBranchScreen::Data data;
    // Only the first two ids are looked at, and an id missing from the tree is not replaced: with
    // ids 4, 5 and 6 and no branch 4, the sole offer is 5.
    if (branch)
        for (size_t i = 0; i < branch->ChildrenIds.size() && i < 2; ++i)
            if (const Data::Mutations::Branch* child = ctx.mutations->GetBranch(branch->ChildrenIds[i]))
                data.Mutations.push_back(Offer(*child));
    auto* screen = screens ? screens->ChangeScreen<UI::Screens::ChooseBranchScreen>() : nullptr;
    // The empty list covers no current branch, no children and children that are not found. This
    // comes before the pause, so giving up leaves nothing to resume.
    if (!screen || data.Mutations.empty())
    {
        engine::Log::Error(std::string("[MutationState] No branch to choose: ") +
                           (screen ? "the current branch has no child in the tree" : "no branch-choice screen"));
        if (screen) ReturnToGameScreen();
        RequestExit<IdleState>();
        co_return;
    }
    // Set before the pause, so that an exit from here on makes EndExit resume the game.
    _waiter = true;
    if (IGameSession* session = Session(ctx)) session->PauseGame(true);
    screen->Init(data);
    choice = screen->OnMutationChoose.Add([this](int32_t id) { OnMutationChoose(id); });
    while (_waiter)
    {
        // Unscaled time keeps the polling alive while the game is paused.
        co_yield engine::WaitUnscaledSeconds{0.1};
        if (Leaving()) co_return;
    }
    choice.Disconnect();
    const ::Player::Player* player = ctx.player.Get();
    if (player && player->Machine() && !player->Machine()->PendingState())
    {
        // The change of branch asks for the level-up; a child the tree does not hold asks for nothing.
        engine::Log::Error("[MutationState] The chosen branch changed nothing (a child missing from the tree); "
                           "back to idle");
        RequestExit<IdleState>();
    }
}

void MutationState::OnMutationChoose(int32_t newBranch)
{
    // Comes first because the experience bar below reads the name from CurrentBranch, which must
    // already be the new one.
    if (ctx.mutations) ctx.mutations->ChangeBranch(newBranch, true);
    Resume();
    if (Components::PlayerExperience* exp = ctx.experience.Get())
        if (const Data::Mutations::Branch* branch = ctx.mutations ? ctx.mutations->CurrentBranch() : nullptr)
            exp->UpdateBarOnLevelUp(branch->BranchName);
    // Releases Execute and marks the choice as made, so EndExit leaves the screen and the machine
    // alone.
    _waiter = false;
}

void MutationState::EndExit()
{
    choice.Disconnect();
    if (!_waiter) return;
    // Left before the choice: the game must not stay paused behind a choice nobody can make now.
    _waiter = false;
    Resume();
    // Only the choice screen is replaced; if another screen has taken over, it stays.
    if (UI::Screens::ScreenManager* screens = ctx.screenManager)
        if (dynamic_cast<UI::Screens::ChooseBranchScreen*>(screens->CurrentScreen())) ReturnToGameScreen();
    if (::Player::Player* player = ctx.player.Get())
        if (PlayerStateMachine* machine = player->Machine()) machine->HoldMutationState();
}

} // namespace Player::StateMachine::States
