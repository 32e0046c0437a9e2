/*
 * Plays out a unit's death: an optional burning run, a fall, and a delayed sink into the ground.
 * Execute books the return to the pool, waits out the run if the burning flag was passed to
 * SetArgs, then calls Death. Death shuts down the agent and old tweens around a call to the
 * virtual Fall, so the heavier kinds and recruits replace the pose alone and keep the rest.
 */
#include "game/world/spiders/statemachines/states/DeathStates.h"

#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/world/spiders/Spider.h"

#include <cmath>

namespace Spiders::StateMachines::States
{

namespace
{
constexpr float SINK_HEIGHT = -1.0f;
constexpr float SINK_SECONDS = 0.6f;
constexpr float SINK_DELAY = 50.0f;
constexpr float FLIP_HEIGHT = 0.3f;
constexpr float FLIP_SECONDS = 0.3f;
constexpr float KNIGHT_LIFT = 0.4f;
constexpr float DEG_TO_RAD = 0.017453292519943295f;

engine::TweenManager* Tweens(const SpiderContext& ctx)
{
    return ctx.unit ? &engine::TweenManager::Of(ctx.unit->GetWorld()) : nullptr;
}
} // namespace

void DeathState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.empty()) return;
    if (const auto* burning = args.front().Get<bool>()) _isBurning = *burning;
}

bool DeathState::RunOffEnded() const
{
    return WalkEnded();
}

engine::Routine DeathState::Execute()
{
    // Booked before any wait, so the time spent running off counts against the same delay.
    if (ctx.returnToPool) ctx.returnToPool(RETURN_DELAY);
    if (_isBurning)
    {
        const float angle = engine::Random::Shared().Range(0.0f, 360.0f) * DEG_TO_RAD;
        // The heading is random and flat: an angle of 90 degrees gives sine 1 and cosine 0, so the
        // unit heads 5 along x from where it stands.
        const engine::Vector3 runTo =
            Position() + engine::Vector3(std::sin(angle), 0.0f, std::cos(angle)) * RUN_OFF_DISTANCE;
        SetDestination(runTo);
        ctx.SetBool(AnimatorParams::IS_MOVE, true);
        if (engine::GameObject* fire = ctx.fireFX.Get()) fire->SetActive(true);
        // A point the agent cannot reach (or an agent that cannot walk) ends the run where it stops.
        co_yield engine::WaitUntil{[this] { return !FartherThanReach(Destination()) || RunOffEnded(); }};
    }
    Death();
    co_yield engine::WaitNextFrame{};
}

void DeathState::EndExit()
{
    if (engine::GameObject* fire = ctx.fireFX.Get()) fire->SetActive(false);
    _isBurning = false;
}

void DeathState::Death()
{
    if (engine::NavMeshAgent* navigation = ctx.agent.Get())
    {
        if (navigation->IsActiveAndEnabled()) navigation->SetVelocity(engine::Vector3());
        navigation->SetEnabled(false);
    }
    engine::TweenManager* tweens = Tweens(ctx);
    engine::Transform* body = ctx.body.Get();
    // Has to come before Fall and the sink, whose own tweens target the same body and would be
    // killed along with the old ones.
    if (tweens && body) tweens->KillByTarget(engine::TweenTarget(body));
    Fall();
    if (tweens && body) tweens->LocalMoveY(*body, SINK_HEIGHT, SINK_SECONDS).SetDelay(SINK_DELAY);
}

void DeathState::Fall()
{
    // Switched off so that the animator does not pose the body against the flip tweens; InitState
    // switches it on again for the next life.
    if (engine::Animator* animation = ctx.animator.Get()) animation->SetEnabled(false);
    engine::TweenManager* tweens = Tweens(ctx);
    engine::Transform* body = ctx.body.Get();
    if (!tweens || !body) return;
    // Only the height changes: a stored rest position of (0, 0.1, 0.2) becomes (0, 0.3, 0.2). The
    // jump and the half turn last equally long, so the body lands as it finishes turning over.
    const engine::Vector3 flipped(ctx.bodyLocalPosition.x, FLIP_HEIGHT, ctx.bodyLocalPosition.z);
    tweens->LocalJump(*body, flipped, 1.0f, 1, FLIP_SECONDS);
    tweens->LocalRotate(*body, engine::Vector3(-180.0f, 0.0f, 0.0f), FLIP_SECONDS);
}

// The animator stays enabled here, because the trigger needs it to play the death. The lift is
// relative: a local height of 0.1 becomes 0.5.
void KnightDeathState::Fall()
{
    ctx.SetTrigger(AnimatorParams::DEATH);
    if (engine::Transform* body = ctx.body.Get())
    {
        engine::Vector3 local = body->LocalPosition();
        local.y += KNIGHT_LIFT;
        body->SetLocalPosition(local);
    }
}

} // namespace Spiders::StateMachines::States

namespace Spiders::Recruits::StateMachines::States
{

// Neither flips nor lifts the body; the sink queued by Death still follows.
void DeathState::Fall()
{
    ctx.SetTrigger(Spiders::StateMachines::States::AnimatorParams::DEATH);
}

} // namespace Spiders::Recruits::StateMachines::States
