/*
 * Gives the states their shared movement helpers over the context's agent and transform. Missing
 * parts lead to neutral answers instead of failures, so waits built on StillWalkingTo end rather
 * than hang.
 */
#include "game/world/spiders/statemachines/states/SpiderState.h"

#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/statemachines/states/IdleStates.h"

namespace Spiders::StateMachines::States
{

void SpiderState::RequestIdle()
{
    if (!ctx.IsDead()) RequestExit<IdleState>();
}

engine::Vector3 SpiderState::Position() const
{
    return ctx.transform ? ctx.transform->Position() : engine::Vector3();
}

bool SpiderState::FartherThanReach(const engine::Vector3& point) const
{
    return (Position() - point).SqrMagnitude() > REACH_SQR;
}

bool SpiderState::WalkEnded() const
{
    const engine::NavMeshAgent* navigation = ctx.agent.Get();
    if (!navigation || !navigation->IsActiveAndEnabled() || !navigation->IsOnNavMesh()) return true;
    // Tested before HasPath, because a freshly requested path is not there yet and would look like
    // a finished walk.
    if (navigation->PathPending()) return false;
    if (!navigation->HasPath()) return true;
    // A partial path ends at its last reachable point: with a stopping distance of 0.5, at 0.51 or
    // less remaining. A complete path is left to the distance test in StillWalkingTo.
    return navigation->PathStatus() != engine::NavMeshPathStatus::PathComplete &&
           navigation->RemainingDistance() <= navigation->StoppingDistance() + 0.01f;
}

bool SpiderState::StillWalkingTo(const engine::Vector3& point) const
{
    return FartherThanReach(point) && !WalkEnded();
}

float SpiderState::WalkingRadius() const
{
    return ctx.model ? ctx.model->WalkingRadius : 0.0f;
}

bool SpiderState::NearPlayer(const engine::Vector3& point, float radius) const
{
    const engine::Transform* player = ctx.PlayerTransform();
    const engine::Vector3 center = player ? player->Position() : engine::Vector3();
    return (point - center).SqrMagnitude() <= radius * radius;
}

engine::Vector3 SpiderState::Destination() const
{
    const engine::NavMeshAgent* navigation = ctx.agent.Get();
    // Without a usable agent the unit's own position is returned, so its distance to the
    // destination is zero and it counts as arrived.
    return navigation && navigation->IsActiveAndEnabled() ? navigation->Destination() : Position();
}

void SpiderState::SetDestination(const engine::Vector3& point) const
{
    engine::NavMeshAgent* navigation = ctx.agent.Get();
    if (navigation && navigation->IsActiveAndEnabled()) navigation->SetDestination(point);
}

} // namespace Spiders::StateMachines::States
