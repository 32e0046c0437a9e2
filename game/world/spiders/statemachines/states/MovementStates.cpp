/*
 * Walks a unit to the requested point and then asks for idle. Execute polls IsInWaiting, which
 * passes the verdict of the virtual Waiting on to the walk animation; the subclasses narrow that
 * verdict by player distance, enemies or cargo.
 */
#include "game/world/spiders/statemachines/states/MovementStates.h"

#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/statemachines/states/IdleStates.h"
#include "game/world/units/IBarn.h"
#include "game/world/units/Stack.h"

namespace Spiders::StateMachines::States
{

void MovementState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (const auto* point = SingleArg<engine::Vector3>(args)) _destinationPoint = *point;
}

engine::Routine MovementState::Execute()
{
    // While the unit still walks to an earlier destination that counts as waiting, the new one waits.
    if (!IsInWaiting()) SetDestination(_destinationPoint);
    // IsInWaiting is evaluated first, so the animation parameter is refreshed at each poll, even
    // for a dead unit.
    co_yield engine::WaitUntil{[this] { return !IsInWaiting() || ctx.IsDead(); }};
    if (ctx.IsDead()) co_return;
    RequestExit<IdleState>();
}

bool MovementState::IsInWaiting()
{
    const bool waiting = Waiting();
    ctx.SetBool(AnimatorParams::IS_MOVE, waiting);
    return waiting;
}

bool MovementState::Waiting()
{
    return StillWalkingTo(Destination());
}

bool FollowerMovementState::Waiting()
{
    return MovementState::Waiting() && NearPlayer(Destination(), WalkingRadius());
}

bool FighterMovementState::Waiting()
{
    return FollowerMovementState::Waiting() && !FindEnemy(ctx);
}

bool WorkerMovementState::Waiting()
{
    const Stack* stack = ctx.stack.Get();
    const Units::IBarn* barn = ctx.Barn();
    // The barn trip ignores the player.
    if (stack && stack->CocoonsCount() > 0 && barn && !barn->IsFull()) return MovementState::Waiting();
    return FollowerMovementState::Waiting();
}

} // namespace Spiders::StateMachines::States
