/*
 * Brings a worker to a corpse and keeps it there while the cocoon is spun, then asks for idle.
 * SetArgs has to supply the corpse before Execute runs. Execute goes through two loops: it
 * approaches until the corpse lies within the attack radius, then spins until the corpse's own
 * event reaches CocoonCreated, which lowers the shared progress flag. EndExit resets that shared
 * state for the next corpse.
 */
#include "game/world/spiders/statemachines/states/CocoonCreationState.h"

#include "game/world/spiders/data/SpiderFighterModel.h"
#include "game/world/units/Stack.h"
#include "game/world/units/humans/Human.h"

namespace Spiders::StateMachines::States
{

namespace
{
/// A corpse that was wrapped by someone else, sank, or came back to life from the pool is no longer this
/// worker's to wrap.
bool CorpseGone(const Units::Human* corpse)
{
    return !corpse || !corpse->IsActiveAndEnabled() || !corpse->IsHealthDead();
}
} // namespace

void CocoonCreationState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (const auto* corpse = SingleArg<Units::Human*>(args); corpse && *corpse)
        _target = engine::Handle<Units::Human>(*corpse);
}

engine::Routine CocoonCreationState::Execute()
{
    const auto* worker = dynamic_cast<const Data::SpiderFighterModel*>(ctx.model);
    const float attackRadius = worker ? worker->AttackRadius : 0.0f;
    const float detectingRadius = worker ? worker->DetectingRadius : 0.0f;

    // Raised before the subscription, because CocoonCreated lowers it to end the spinning loop.
    _isInProgress = true;
    if (Units::Human* corpse = _target.Get())
        createdConnection = corpse->OnCocoonCreated().Add([this] { CocoonCreated(); });

    while (!_reachCreatingDistance)
    {
        // Looked up again after each yield, since the corpse may vanish or come back to life
        // between frames.
        Units::Human* corpse = _target.Get();
        if (CorpseGone(corpse))
        {
            RequestIdle();
            co_return;
        }
        const engine::Vector3 at = corpse->GetTransform().Position();
        SetDestination(at);
        const float distance = (at - Position()).SqrMagnitude();
        // Both sides are squared, which spares a root: with a radius of 2, a corpse 1.5 away gives
        // 2.25 <= 4, so the approach ends and the walk animation stops in the same frame.
        _reachCreatingDistance = distance <= attackRadius * attackRadius;
        ctx.SetBool(AnimatorParams::IS_MOVE, !_reachCreatingDistance);
        // Beyond sight by the same rule as the idle search that chose the corpse.
        const float sight = detectingRadius + corpse->DamageRadiusModifier();
        if (distance > sight * sight) RequestIdle();
        co_yield engine::WaitNextFrame{};
    }

    {
        Units::Human* corpse = _target.Get();
        if (CorpseGone(corpse)) RequestIdle();
        ctx.StopAgent();
    }

    while (_isInProgress)
    {
        Units::Human* corpse = _target.Get();
        Stack* stack = ctx.stack.Get();
        engine::Transform* body = ctx.body.Get();
        const engine::Transform* hold = ctx.cocoonPoint.Get();
        if (CorpseGone(corpse) || !stack || !body)
        {
            RequestIdle();
            co_return;
        }
        corpse->RotateToSpider(*body, hold ? hold->Position() : Position(), *stack, CREATION_TIME, {});
        co_yield engine::WaitNextFrame{};
    }
    RequestIdle();
}

void CocoonCreationState::CocoonCreated()
{
    _isInProgress = false;
    if (Units::Human* corpse = _target.Get()) corpse->BackOnGround();
}

void CocoonCreationState::EndExit()
{
    createdConnection.Disconnect();
    _target = engine::Handle<Units::Human>();
    _isInProgress = false;
    // Left set, this flag would make the next run skip its approach and spin from wherever the
    // worker stands.
    _reachCreatingDistance = false;
}

} // namespace Spiders::StateMachines::States
