/*
 * Brings the spider from restored data to the point where it can appear. Execute polls until the
 * game session is initialized, copies the model, branch and upgrade values into the components,
 * then polls for the nest door. Every component is optional and a missing one is skipped. The
 * spider stays at zero scale throughout, and the exit request leads to ResurrectState, with the
 * branch choice as a follow-up when it is due.
 */
#include "game/player/states/InitState.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/nest/NestMediator.h"
#include "game/nest/Toilet.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/components/SkinController.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/player/states/MutationState.h"
#include "game/player/states/ResurrectState.h"
#include "game/world/army/BalanceSettings.h"

#include <typeindex>

namespace Player::StateMachine::States
{

using Parameter = Data::Upgrades::PlayerUpgrade::Parameter;

void InitState::EndExit()
{
    doorOpened.Disconnect();
}

engine::Routine InitState::Execute()
{
    _waiter = true;
    // Connected before the first wait, so a door that opens while the session is still loading
    // already counts.
    doorOpened = Nest::Toilet::OnDoorOpened.Add([this] { OpenDoor(); });
    for (;;)
    {
        // Looked up anew each frame, since the root may go away between frames; no root or no
        // session just means another frame of waiting.
        engine::Transform* root = ctx.root.Get();
        const IGameSession* game =
            root ? engine::SingleInstances::Of(root->GetWorld()).Get<IGameSession>() : nullptr;
        if (game && game->Initialized()) break;
        co_yield engine::WaitNextFrame{};
    }
    // Null without a tree or a current branch: the skin then falls back to id 0 and the leg offset
    // is left alone.
    Data::Mutations::Branch* branch = ctx.mutations ? ctx.mutations->CurrentBranch() : nullptr;
    if (Components::PlayerExperience* exp = ctx.experience.Get()) exp->Init();
    if (Components::SkinController* skins = ctx.skinController.Get(); skins && ctx.model)
        skins->SetSkin(branch ? branch->Id : 0, ctx.model->Level());
    if (Components::PlayerHealth* health = ctx.health.Get(); health && ctx.model)
    {
        // The maximum is set before the reset, so the reset works with the model's value.
        health->SetMaxHealth(ctx.model->GetParameterValue(Parameter::Health));
        health->ResetHealth();
        // Bought regeneration comes back with the upgrades: the heal amount grows by its value once.
        if (ctx.playerUpgrades)
            health->UpgradeHeal(ctx.playerUpgrades->GetUpgradeValue(Parameter::Regeneration));
    }
    if (Components::PlayerStack* stack = ctx.stack.Get(); stack && ctx.model)
        stack->SetStackCount(ctx.model->GetParameterValue(Parameter::Capacity));
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get(); legs && branch && branch->Id > 0)
        legs->SetStartOffset(branch->IKMultiplier);
    if (engine::Transform* root = ctx.root.Get())
    {
        // Hides the spider during the door wait; nothing in this state scales it back up.
        root->SetLocalScale(engine::Vector3(0, 0, 0));
        if (BalanceSettings* balance = BalanceSettings::Instance(root->GetWorld()); balance && ctx.model)
            balance->ChangeColonyPower(ctx.model->Strength);
    }

    // The door opens once the game has loaded; a scene without a door has nothing to wait for.
    for (;;)
    {
        engine::Transform* root = ctx.root.Get();
        Nest::NestMediator* nest = root ? Nest::NestMediator::Of(root->GetWorld()) : nullptr;
        const Nest::Toilet* door = nest ? nest->Toilet.Get() : nullptr;
        // IsOpen is checked beside the event because a door opened before the connection was made
        // would show only there.
        if (!_waiter || !door || door->IsOpen()) break;
        co_yield engine::WaitNextFrame{};
    }
    if (Leaving()) co_return;

    // Level counts from 0: with 5 entries in PlayerLevels the last level is 4. The cast to int
    // makes an empty list give -1 instead of a huge unsigned number.
    const bool complete = branch && branch->Level >= static_cast<int>(branch->PlayerLevels.size()) - 1 &&
                          branch->Experience >= branch->MaxLevelExperience() && !branch->ChildrenIds.empty();
    if (complete)
        RequestExit<ResurrectState>(std::type_index(typeid(MutationState)));
    else
        RequestExit<ResurrectState>();
}

} // namespace Player::StateMachine::States
