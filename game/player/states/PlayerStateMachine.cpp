#include "game/player/states/PlayerStateMachine.h"

#include "engine/log/Log.h"

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Player::StateMachine
{

using namespace States;
using SwitchRequest = ::StateMachine::StateBeginExitEventArgs;

PlayerStateMachine::PlayerStateMachine(PlayerContext& context)
{
    debug = context.debug;
    AddState<IdleState>(context);
    AddState<MovementState>(context);
    AddState<AttackState>(context);
    AddState<PlantingState>(context);
    AddState<CocoonCreationState>(context);
    AddState<PurchasingState>(context);
    AddState<BuildingWebState>(context);
    AddState<LongActionState>(context);
    AddState<MutationState>(context);
    AddState<LevelUpState>(context);
    AddState<DeathState>(context);
    AddState<ResurrectState>(context);

    auto plain = std::make_unique<AttackState>(context);
    auto poison = std::make_unique<PoisonAttackState>(context);
    auto spikes = std::make_unique<SpikesAttackState>(context);
    _attackStates = {{0, plain.get()}, {1, poison.get()}, {2, spikes.get()}};
    parked[0] = std::move(plain);
    parked[1] = std::move(poison);
    parked[2] = std::move(spikes);

    init = std::make_unique<InitState>(context);
    changed = OnStateChanged.Add([this](::StateMachine::IState& state) { OnChanged(state); });
    SetState(init.get());
}

PlayerStateMachine::~PlayerStateMachine()
{
    changed.Disconnect();
}

AttackState* PlayerStateMachine::AttackOf(int branchId) const
{
    auto found = _attackStates.find(branchId);
    return found == _attackStates.end() ? nullptr : found->second;
}

void PlayerStateMachine::InitAttackState(int currentBranchId)
{
    if (!AttackOf(currentBranchId))
    {
        engine::Log::Info("[PlayerStateMachine] Branch " + std::to_string(currentBranchId) +
                          " has no attack; the attack slot keeps " +
                          (AttackSlot() ? AttackSlot()->TypeName() : "nothing"));
        return;
    }
    if (currentBranchId == slotBranch) return;
    // Swap the slot's occupant back to its parking place and the branch's attack in; neither is freed,
    // so an attack still running finishes as itself.
    auto& slot = states[std::type_index(typeid(AttackState))];
    std::swap(slot, parked[slotBranch]);
    std::swap(slot, parked[currentBranchId]);
    slotBranch = currentBranchId;
}

bool PlayerStateMachine::Holding() const
{
    return !State() || CurrentIs<InitState>() || CurrentIs<ResurrectState>() || CurrentIs<DeathState>();
}

void PlayerStateMachine::Request(const SwitchRequest& request, bool holdable)
{
    if (holdable && Holding())
    {
        // A level-up or mutation cannot reach a spider that is starting, coming back or dead: the latest
        // such request waits for idle.
        held = request;
        return;
    }
    HandleStateBeginExit(nullptr, request);
}

namespace
{

int OneTimeRank(const ::StateMachine::StateBeginExitEventArgs& e)
{
    if (e.NextState() == std::type_index(typeid(DeathState))) return 2;
    if (e.NextState() == std::type_index(typeid(LevelUpState)) ||
        e.NextState() == std::type_index(typeid(MutationState)))
        return 1;
    return 0;
}

} // namespace

void PlayerStateMachine::HandleStateBeginExit(const ::StateMachine::IState* sender, const SwitchRequest& e)
{
    // Left to the last request, a death, level-up or mutation asked between two steps was lost whenever
    // the current state's next step asked for something of its own (an idle spider seeing an enemy, a
    // swing losing its target): a spider dead on its feet, or a level that never showed, never counted
    // for the quests and never led to the branch's mutation.
    if (standing && PendingState() != standing) standing = nullptr;
    const int rank = sender ? 0 : OneTimeRank(e);
    if (standing)
    {
        if (rank < standingRank)
        {
            if (rank == 1) held = e;
            return;
        }
        if (rank > standingRank && standingRank == 1 && standingRequest) held = *standingRequest;
    }
    ::StateMachine::StateMachine::HandleStateBeginExit(sender, e);
    if (rank > 0 && PendingState())
    {
        standing = PendingState();
        standingRank = rank;
        standingRequest = e;
    }
}

void PlayerStateMachine::OnChanged(::StateMachine::IState& state)
{
    if (!held || !dynamic_cast<IdleState*>(&state)) return;
    const SwitchRequest request = *held;
    held.reset();
    HandleStateBeginExit(nullptr, request);
}

void PlayerStateMachine::ToPlantingState(Nest::Eggs::Havens::IEggHaven* haven)
{
    if (CurrentIs<IdleState>()) HandleStateBeginExit(nullptr, SwitchRequest::To<PlantingState>(haven));
}

void PlayerStateMachine::ToPurchasingState(Nest::Purchaseable::IPurchasingArea* area)
{
    if (CurrentIs<IdleState>()) HandleStateBeginExit(nullptr, SwitchRequest::To<PurchasingState>(area));
}

void PlayerStateMachine::ToBuildingWebState(Nest::FillingZone* zone)
{
    if (CurrentIs<IdleState>()) HandleStateBeginExit(nullptr, SwitchRequest::To<BuildingWebState>(zone));
}

void PlayerStateMachine::ToLongActionState(float actionTime, std::function<void()> action)
{
    if (CurrentIs<IdleState>())
        HandleStateBeginExit(nullptr, SwitchRequest::To<LongActionState>(actionTime, std::move(action)));
}

void PlayerStateMachine::ToDeathState()
{
    if (State()) HandleStateBeginExit(nullptr, SwitchRequest::To<DeathState>());
}

void PlayerStateMachine::ToMutationState()
{
    Request(SwitchRequest::To<MutationState>(), true);
}

void PlayerStateMachine::ToLevelUpState()
{
    Request(SwitchRequest::To<LevelUpState>(true), true);
}

void PlayerStateMachine::ToLevelUpState(int branchId, bool showLevelUpText)
{
    InitAttackState(branchId);
    Request(SwitchRequest::To<LevelUpState>(showLevelUpText), true);
}

} // namespace Player::StateMachine
