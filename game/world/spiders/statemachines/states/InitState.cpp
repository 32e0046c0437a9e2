/*
 * Prepares a unit for a new life: it keeps the agent off for one frame, then restores health,
 * animation and movement speeds before asking for idle.
 */
#include "game/world/spiders/statemachines/states/InitState.h"

#include "game/world/spiders/Spider.h"
#include "game/world/spiders/statemachines/states/IdleStates.h"

namespace Spiders::StateMachines::States
{

InitState::InitState(SpiderContext& context) : SpiderState(context)
{
    if (engine::NavMeshAgent* navigation = ctx.agent.Get()) navigation->SetEnabled(false);
}

engine::Routine InitState::Execute()
{
    // A fresh life starts with the agent off: the caller puts the unit where it belongs first.
    if (engine::NavMeshAgent* navigation = ctx.agent.Get()) navigation->SetEnabled(false);
    co_yield engine::WaitNextFrame{};
    // The maximum is applied before the reset, so that the refill goes by this life's value.
    if (ctx.unit) ctx.unit->ApplyMaxHealth();
    if (::HealthHandler* health = ctx.Health()) health->ResetHealth();
    // Undoes the fighters' fall, which disables the animator; a reused unit would otherwise stay
    // frozen. The agent, disabled by every death, is likewise enabled below.
    if (engine::Animator* animation = ctx.animator.Get()) animation->SetEnabled(true);
    if (engine::NavMeshAgent* navigation = ctx.agent.Get())
    {
        navigation->SetEnabled(true);
        if (ctx.model)
        {
            navigation->SetSpeed(ctx.model->Speed);
            navigation->SetAngularSpeed(ctx.model->RotationSpeed);
        }
    }
    RequestExit<IdleState>();
}

} // namespace Spiders::StateMachines::States
