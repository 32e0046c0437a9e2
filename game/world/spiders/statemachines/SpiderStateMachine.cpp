/*
 * Builds the state table of each kind of unit and offers the requests that outside code makes of
 * it. Each constructor first adds the init and death states, then its kind's versions under the
 * shared keys. A request names just the key, so the same call reaches whichever version the
 * machine stored.
 */
#include "game/world/spiders/statemachines/SpiderStateMachine.h"

#include "game/world/spiders/statemachines/states/AttackStates.h"
#include "game/world/spiders/statemachines/states/CocoonCreationState.h"
#include "game/world/spiders/statemachines/states/DeathStates.h"
#include "game/world/spiders/statemachines/states/IdleStates.h"
#include "game/world/spiders/statemachines/states/InitState.h"
#include "game/world/spiders/statemachines/states/MovementStates.h"
#include "game/world/spiders/statemachines/states/TransformationState.h"

namespace Spiders::StateMachines
{

using namespace States;

void SpiderStateMachine::ToInitState()
{
    // Sets the state directly instead of asking the current one to exit, unlike the two requests
    // below.
    SetState(GetState<InitState>());
}

void SpiderStateMachine::ToDeathState(bool isBurning)
{
    // The burning flag travels as the state's argument; the null sender marks a request that comes
    // from no state.
    HandleStateBeginExit(nullptr, ::StateMachine::StateBeginExitEventArgs::To<DeathState>(isBurning));
}

void SpiderStateMachine::ToIdleState()
{
    HandleStateBeginExit(nullptr, ::StateMachine::StateBeginExitEventArgs::To<IdleState>());
}

// Defined here and not in the header, which works because the constructors that instantiate it are
// all in this file. A machine built elsewhere could not use it.
template <class TDeath> void SpiderStateMachine::AddLifeStates()
{
    SetState(&AddState<InitState>(ctx));
    // Stored under the DeathState key whatever TDeath is, so ToDeathState and the final-state mark
    // below hold for each kind.
    AddState<DeathState, TDeath>(ctx);
    // A death stands against the dying spider's own next request (a fight that lost its target to the
    // killing blow): else it would stay in the army dead on its feet, its room never given back.
    SetFinalState<DeathState>();
}

// The base constructor binds ctx before the body runs, so the states added here can take it.
// Babies get no attack state; a request for one would find no entry in this table.
ChildStateMachine::ChildStateMachine(SpiderContext& context) : SpiderStateMachine(context)
{
    AddLifeStates<DeathState>();
    AddState<IdleState, ChildIdleState>(ctx);
    AddState<MovementState>(ctx);
    AddState<TransformationState>(ctx);
}

WarriorStateMachine::WarriorStateMachine(SpiderContext& context) : SpiderStateMachine(context)
{
    AddLifeStates<DeathState>();
    AddState<IdleState, FighterIdleState>(ctx);
    AddState<MovementState, FighterMovementState>(ctx);
    AddState<AttackState>(ctx);
}

KnightStateMachine::KnightStateMachine(SpiderContext& context) : SpiderStateMachine(context)
{
    AddLifeStates<KnightDeathState>();
    AddState<IdleState, FighterIdleState>(ctx);
    AddState<MovementState, FighterMovementState>(ctx);
    AddState<AttackState>(ctx);
}

// Shares the knights' death and the fighters' idle and walk; the attack is the one entry that
// differs from the knights' table.
ShooterStateMachine::ShooterStateMachine(SpiderContext& context) : SpiderStateMachine(context)
{
    AddLifeStates<KnightDeathState>();
    AddState<IdleState, FighterIdleState>(ctx);
    AddState<MovementState, FighterMovementState>(ctx);
    AddState<AttackState, ShooterAttackState>(ctx);
}

WorkerStateMachine::WorkerStateMachine(SpiderContext& context) : SpiderStateMachine(context)
{
    // The attack state is the plain one, while idle and movement are the workers' own;
    // CocoonCreationState appears in this table alone.
    AddLifeStates<KnightDeathState>();
    AddState<IdleState, WorkerIdleState>(ctx);
    AddState<MovementState, WorkerMovementState>(ctx);
    AddState<AttackState>(ctx);
    AddState<CocoonCreationState>(ctx);
}

ScorpionRecruitStateMachine::ScorpionRecruitStateMachine(SpiderContext& context) : SpiderStateMachine(context)
{
    // The full name is needed: a bare DeathState here means the shared one from the States
    // namespace.
    AddLifeStates<Recruits::StateMachines::States::DeathState>();
    AddState<IdleState, FighterIdleState>(ctx);
    AddState<MovementState, FighterMovementState>(ctx);
    AddState<AttackState, Recruits::StateMachines::States::AttackState>(ctx);
}

} // namespace Spiders::StateMachines
