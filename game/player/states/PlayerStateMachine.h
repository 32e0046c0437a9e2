#pragma once

#include "engine/event/Connection.h"
#include "game/core/statemachine/StateMachine.h"
#include "game/player/states/BuildingWebState.h"
#include "game/player/states/CocoonCreationState.h"
#include "game/player/states/DeathState.h"
#include "game/player/states/InitState.h"
#include "game/player/states/LevelUpState.h"
#include "game/player/states/MutationState.h"
#include "game/player/states/PlantingState.h"
#include "game/player/states/PlayerContext.h"
#include "game/player/states/PlayerStates.h"
#include "game/player/states/PurchasingState.h"
#include "game/player/states/ResurrectState.h"

#include <functional>
#include <map>
#include <optional>

namespace Player::StateMachine
{

/// The player spider's machine: twelve states in its table, the attack slot that the mutation branch
/// fills, and the initial state outside the table. Work requests are honoured only from idle; death from
/// any state; level-up, mutation and branch-change requests made while the spider starts, comes back or
/// is dead are held (the latest wins) and made when the machine next enters idle.
class PlayerStateMachine : public ::StateMachine::StateMachine
{
public:
    /// Builds every state and makes the initial state current.
    explicit PlayerStateMachine(PlayerContext& context);
    ~PlayerStateMachine() override;

    const char* TypeName() const override { return "PlayerStateMachine"; }

    /// Work requests (from idle only).
    void ToPlantingState(Nest::Eggs::Havens::IEggHaven* haven);
    void ToPurchasingState(Nest::Purchaseable::IPurchasingArea* area);
    void ToBuildingWebState(Nest::FillingZone* zone);
    void ToLongActionState(float actionTime, std::function<void()> action);
    /// From any state.
    void ToDeathState();
    /// Held while starting, resurrecting or dead.
    void ToMutationState();
    void ToLevelUpState();
    /// The branch's attack goes into the slot at once; the level-up is held like the others.
    void ToLevelUpState(int branchId, bool showLevelUpText);
    /// Fills the attack slot for a branch; an id without an attack keeps the slot as it is.
    void InitAttackState(int currentBranchId);

    /// The attack answering requests for AttackState now.
    States::AttackState* AttackSlot() const { return GetState<States::AttackState>(); }
    /// The attack of a branch, or null.
    States::AttackState* AttackOf(int branchId) const;
    /// The state of a class wherever it is (the attacks included), or null.
    template <class T> T* Find() const
    {
        if (T* inTable = GetState<T>()) return inTable;
        for (const auto& [id, attack] : _attackStates)
            if (auto* found = dynamic_cast<T*>(attack)) return found;
        if (auto* found = dynamic_cast<T*>(init.get())) return found;
        return nullptr;
    }
    /// Holds a branch choice for the next idle (a choice cut off by a death).
    void HoldMutationState() { held = ::StateMachine::StateBeginExitEventArgs::To<States::MutationState>(); }
    /// Whether a level-up, mutation or branch change is being held.
    bool HasHeldRequest() const { return held.has_value(); }

    /// Death, level-up and mutation are asked once, from outside: while one is pending, the current
    /// state's own request in its last step does not take it back, nor does a work request; a level-up or
    /// mutation asked while a death is pending is held, and a death replaces a pending level-up or mutation
    /// and holds it. Every other request follows the last-request rule.
    void HandleStateBeginExit(const ::StateMachine::IState* sender,
                              const ::StateMachine::StateBeginExitEventArgs& e) override;

private:
    template <class T> bool CurrentIs() const { return dynamic_cast<const T*>(State()) != nullptr; }
    bool Holding() const;
    void Request(const ::StateMachine::StateBeginExitEventArgs& request, bool holdable);
    void OnChanged(::StateMachine::IState& state);

    std::unique_ptr<States::InitState> init;
    std::map<int, States::AttackState*> _attackStates;
    // The attacks out of the slot, by branch id; the slot's first occupant, a plain attack that never
    // runs, is parked under -1 once a branch's attack takes the slot.
    std::map<int, std::unique_ptr<::StateMachine::IState>> parked;
    int slotBranch = -1;
    std::optional<::StateMachine::StateBeginExitEventArgs> held;
    engine::ScopedConnection changed;
    // The pending one-time request (its state and rank: 2 death, 1 level-up or mutation), while the
    // machine has not switched to it.
    const ::StateMachine::IState* standing = nullptr;
    int standingRank = 0;
    std::optional<::StateMachine::StateBeginExitEventArgs> standingRequest;
};

} // namespace Player::StateMachine
