#include "game/world/scorpions/states/ScorpionStateMachine.h"

#include "game/world/scorpions/Scorpion.h"
#include "game/world/scorpions/states/ScorpionStates.h"

namespace Scorpions::StateMachines
{

using namespace States;

ScorpionStateMachine::ScorpionStateMachine(Scorpion& scorpion)
{
    AddState<InitState>(scorpion);
    AddState<IdleState>(scorpion);
    AddState<MovementState>(scorpion);
    AddState<AttackState>(scorpion);
    AddState<DeathState>(scorpion);
    // Left to the last request, a fight that lost its target in the step after the killing blow would send
    // the scorpion back to its guard dead on its feet: it could never die again, never leave the human
    // side, and every spider would keep choosing it as the nearest target it may not strike.
    SetFinalState<DeathState>();
}

void ScorpionStateMachine::ToInitState()
{
    // A life cut short by the pool never left its state: undo what that state set up first.
    if (Running() && State()) State()->EndExit();
    SetState(GetState<InitState>());
}

void ScorpionStateMachine::ToDeathState()
{
    HandleStateBeginExit(nullptr, ::StateMachine::StateBeginExitEventArgs::To<DeathState>());
}

void ScorpionStateMachine::ToIdleState(const engine::Vector3& startPoint)
{
    HandleStateBeginExit(nullptr, ::StateMachine::StateBeginExitEventArgs::To<IdleState>(startPoint));
}

ScorpionRaiderStateMachine::ScorpionRaiderStateMachine(ScorpionRaider& raider)
{
    AddState<InitState, RaiderInitState>(raider);
    AddState<IdleState, RaiderIdleState>(raider);
    AddState<MovementState, RaiderMovementState>(raider);
    AddState<AttackState>(raider);
    AddState<CocoonTheftState>(raider);
    AddState<DeathState>(raider);
    SetFinalState<DeathState>();
}

} // namespace Scorpions::StateMachines
