/*
 * Runs a baby's growth as one routine spread over many frames. SetArgs stores the claim, Execute
 * walks to the cocoon, feeds, shrinks the unit and uses the cocoon up, and EndExit hands an
 * unfinished claim back and clears the state for its next run. The claimed place is a raw pointer,
 * so after each wait it is fetched again through Point, which checks it against the barn.
 */
#include "game/world/spiders/statemachines/states/TransformationState.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/units/IBarn.h"
#include "game/world/spiders/Spider.h"

#include <algorithm>

namespace Spiders::StateMachines::States
{

namespace
{
// With 5 s of feeding a splash falls due at about 1.67, 3.33 and 5 s. The loop tests for blood
// before its own end condition, so the last pass still shows the third one.
constexpr float BLOOD_STEP = TransformationState::TRANSFORMATION_TIME / 3.0f;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 0.3f;
constexpr int SHAKE_VIBRATO = 3;
constexpr float SHAKE_RANDOMNESS = 90.0f;
constexpr float SHRINK_SCALE = 0.5f;
constexpr float SHRINK_SECONDS = 0.1f;
// Equal to SHAKE_SECONDS, so the shrink begins as the shake ends and the two do not drive the
// scale together.
constexpr float SHRINK_DELAY = 0.5f;
constexpr double FINISH_WAIT = 0.5;
} // namespace

void TransformationState::SetArgs(const ::StateMachine::StateArgs& args)
{
    // A missing, mistyped or null argument stores nothing; with no earlier claim held, Execute
    // then goes straight back to idle.
    if (const auto* point = SingleArg<Units::IBarnPlace*>(args); point && *point)
    {
        _point = *point;
        _barn = ctx.barn;
    }
}

Units::IBarnPlace* TransformationState::Point() const
{
    // The places live as long as their barn; a barn gone (or a place it does not have) is no claim.
    const auto* barn = dynamic_cast<const Units::IBarn*>(_barn.Get());
    return barn && barn->Owns(_point) ? _point : nullptr;
}

engine::Routine TransformationState::Execute()
{
    Units::IBarnPlace* point = Point();
    const engine::Transform* cocoon = point ? point->CocoonTransform() : nullptr;
    if (!cocoon)
    {
        RequestIdle();
        co_return;
    }
    engine::Vector3 walkTo = cocoon->Position();
    // The goal takes the unit's own height, so a cocoon lying higher or lower does not add to the
    // distance that must fall within reach.
    walkTo.y = Position().y;
    SetDestination(walkTo);

    while (!_reachCocoonDistance)
    {
        // Arrival is tested before WalkEnded, so a unit already at the cocoon feeds even if its
        // agent has just stopped.
        _reachCocoonDistance = !FartherThanReach(walkTo);
        if (_reachCocoonDistance) break;
        // A cocoon the baby cannot walk to is given back, and the baby idles again.
        if (WalkEnded() || !Point())
        {
            RequestIdle();
            co_return;
        }
        co_yield engine::WaitNextFrame{};
    }

    ctx.SetTrigger(AnimatorParams::TRANSFORMATION);
    ctx.StopAgent();
    float timer = 0.0f;
    float nextBlood = BLOOD_STEP;
    do
    {
        timer += ctx.DeltaTime();
        if (nextBlood <= timer)
        {
            if (Units::IBarnPlace* fed = Point()) fed->ShowCocoonBlood();
            nextBlood += BLOOD_STEP;
        }
        co_yield engine::WaitNextFrame{};
    } while (timer < TRANSFORMATION_TIME);

    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderSpawn, Position());
    if (ctx.unit && ctx.transform)
    {
        engine::TweenManager& tweens = engine::TweenManager::Of(ctx.unit->GetWorld());
        // Earlier tweens on the transform would compete with the shake and the shrink.
        tweens.KillByTarget(engine::TweenTarget(ctx.transform));
        tweens.ShakeScale(*ctx.transform, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true);
        tweens.Scale(*ctx.transform, SHRINK_SCALE, SHRINK_SECONDS).SetDelay(SHRINK_DELAY).SetEase(engine::Ease::OutSine);
    }
    if (engine::NavMeshAgent* navigation = ctx.agent.Get()) navigation->SetEnabled(false);
    co_yield engine::WaitSeconds{FINISH_WAIT};

    // A unit that died during the wait leaves _isTransformed false, so EndExit gives the cocoon
    // back. The flag is set before the pool return, so an exit that follows from it already sees
    // the growth as finished.
    if (ctx.IsDead()) co_return;
    _isTransformed = true;
    if (Units::IBarnPlace* fed = Point()) fed->UseCocoon();
    if (ctx.returnToPool) ctx.returnToPool(0.0f);
}

void TransformationState::EndExit()
{
    // Only a cocoon still lying there goes back on the list: a point emptied meanwhile stays off it.
    if (!_isTransformed)
        if (Units::IBarnPlace* point = Point(); point && point->HoldsCocoon())
            if (auto* barn = dynamic_cast<Units::IBarn*>(_barn.Get())) barn->ReturnClaim(*point);
    // Cleared last, because Point above still needs the place and the barn. A leftover
    // _reachCocoonDistance would make the next growth skip its walk.
    _reachCocoonDistance = false;
    _isTransformed = false;
    _point = nullptr;
    _barn = engine::Handle<engine::Component>();
}

} // namespace Spiders::StateMachines::States
