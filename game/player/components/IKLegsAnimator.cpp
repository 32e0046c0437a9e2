/*
 * Walks the legs by moving IK targets: planted feet stay fixed in the world while the body moves,
 * and a foot steps once it lags too far behind. FixedUpdate computes where each foot should be and
 * pins those not stepping. The endless GroupStepping routine lets one group step at a time and
 * waits for it to land before trying the next. StepLimb carries a single foot along an arc. They
 * share LastPosition, DesiredPosition and InMove in each limb, which Start must initialize before
 * the stepping begins.
 */
#include "game/player/components/IKLegsAnimator.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Player::Components
{

SILK_REGISTER_COMPONENT(IKLegsAnimator);

bool IKLegsAnimator::LimbsGroup::InMove() const
{
    return std::any_of(limbsData.begin(), limbsData.end(), [](const LimbData& limb) { return limb.InMove; });
}

// One lagging foot is enough to move the whole group. Squared lengths avoid a square root: with a
// step size of 0.5, a squared distance of 0.25 or more qualifies.
bool IKLegsAnimator::LimbsGroup::CouldMove(float stepSize) const
{
    return std::any_of(limbsData.begin(), limbsData.end(), [stepSize](const LimbData& limb)
                       { return (limb.LastPosition - limb.DesiredPosition).SqrMagnitude() >= stepSize * stepSize; });
}

bool IKLegsAnimator::IsMoving() const
{
    const engine::Rigidbody* body = rigidBody.Get();
    return body && body->Speed() > 0.0f;
}

void IKLegsAnimator::SetActiveIK(bool on)
{
    engine::Rig* target = rig.Get();
    if (!target) return;
    // The running fade is stopped first, or two tweens would write the weight at once. The new one
    // starts from the current weight, so reversing halfway does not jump.
    weightTween.Kill();
    engine::Handle<engine::Rig> handle = rig;
    weightTween = engine::TweenManager::Of(GetWorld())
                      .To<float>([handle] { return handle ? handle->Weight() : 0.0f; },
                                 [handle](const float& w)
                                 {
                                     if (handle) handle->SetWeight(w);
                                 },
                                 on ? 1.0f : 0.0f, 0.2f)
                      .SetTarget(target);
}

void IKLegsAnimator::Start()
{
    _stepMultiplier = startStepMultiplier;
    for (LimbsGroup& group : movingLimbsArray)
        for (LimbData& limb : group.limbsData)
            if (engine::Transform* target = limb.LimbTarget.Get())
            {
                // Last and desired positions start equal, so no foot steps until the body has
                // moved. They are world positions, while the rest positions are local.
                limb.DesiredPosition = limb.LastPosition = target->Position();
                limb.RestPosition = limb.RestDefaultPosition = target->LocalPosition();
            }
    StartRoutine(GroupStepping());
}

// The ray starts castRange above the point and reaches equally far below it: with a range of 2 it
// begins 2 above and is 4 long. If it hits nothing, the point is returned unchanged, so a foot
// over a gap keeps its height.
engine::Vector3 IKLegsAnimator::Ground(const engine::Vector3& point) const
{
    const engine::Vector3 up = GetTransform().Up();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(point + up * castRange, up * -1.0f, hit, 2.0f * castRange, groundLayerMask))
        return hit.point;
    return point;
}

void IKLegsAnimator::FixedUpdate()
{
    engine::Transform* frame = rotationBody.Get();
    if (!frame) return;
    const bool moving = IsMoving();
    for (LimbsGroup& group : movingLimbsArray)
        for (LimbData& limb : group.limbsData)
        {
            engine::Transform* target = limb.LimbTarget.Get();
            if (!target) continue;
            // A planted foot is put back at its world position on every step; otherwise a target
            // parented to the body would slide along with it.
            if (!limb.InMove) target->SetPosition(limb.LastPosition);
            // The rest position is read in the frame of rotationBody, so the stored local
            // positions have to be relative to that transform.
            engine::Vector3 desired = frame->TransformPoint(limb.RestPosition);
            // The model faces its local -x: a moving foot aims ahead of the body.
            if (moving) desired = desired - frame->Right() * (minStepSize * _stepMultiplier);
            limb.DesiredPosition = Ground(desired);
        }
}

// Groups take turns in list order, and a group that is still close enough to its goals is passed
// over.
engine::Routine IKLegsAnimator::GroupStepping()
{
    for (;;)
    {
        for (size_t g = 0; g < movingLimbsArray.size(); ++g)
        {
            if (!movingLimbsArray[g].InMove() && movingLimbsArray[g].CouldMove(minStepSize))
                for (size_t l = 0; l < movingLimbsArray[g].limbsData.size(); ++l)
                    StartRoutine(StepLimb(g, l));
            // Holding here keeps the other groups on the ground while this one is in the air. The
            // index is tested again because the array could shrink between frames.
            while (g < movingLimbsArray.size() && movingLimbsArray[g].InMove())
                co_yield engine::WaitNextFrame{};
        }
        // This yield is needed even when no group steps, since the loop would otherwise never give
        // control back.
        co_yield engine::WaitNextFrame{};
    }
}

engine::Routine IKLegsAnimator::StepLimb(size_t group, size_t limb)
{
    // The limb is looked up by index after each wait. A reference kept across a yield would dangle
    // if the vectors were reallocated.
    auto data = [this, group, limb]() -> LimbData*
    {
        if (group >= movingLimbsArray.size() || limb >= movingLimbsArray[group].limbsData.size()) return nullptr;
        return &movingLimbsArray[group].limbsData[limb];
    };
    if (!data() || !data()->LimbTarget) co_return;
    // From here until landing, FixedUpdate stops pinning this foot and GroupStepping waits for it.
    data()->InMove = true;
    ++steps;
    const double duration = stepDuration > 0.0f ? stepDuration : 0.0;
    for (double t = 0.0; t < duration;)
    {
        LimbData* current = data();
        engine::Transform* target = current ? current->LimbTarget.Get() : nullptr;
        if (!target) co_return;
        const float share = static_cast<float>(std::clamp(t / duration, 0.0, 1.0));
        // The lift follows half a sine wave: zero at the start, the full stepHeight halfway, and
        // back toward zero at the end.
        const float lift = static_cast<float>(std::sin(std::numbers::pi * t / duration)) * stepHeight;
        // LastPosition stays at the take-off point, while FixedUpdate keeps updating
        // DesiredPosition, so the foot follows a goal that moves during the step.
        target->SetPosition(engine::Vector3::Lerp(current->LastPosition, current->DesiredPosition, share) +
                            GetTransform().Up() * lift);
        co_yield engine::WaitNextFrame{};
        t += GetWorld().GetTime().DeltaTime();
    }
    if (LimbData* current = data())
    {
        current->InMove = false;
        // The position actually reached becomes the new planted position, so pinning does not make
        // the foot jump.
        if (engine::Transform* target = current->LimbTarget.Get()) current->LastPosition = target->Position();
    }
}

// Spreads the feet outward from the body's center: a foot 2 away with offset 0.5 ends 2.5 away. A
// negative offset draws them in.
void IKLegsAnimator::SetStartOffset(float offset)
{
    engine::Transform* frame = rotationBody.Get();
    if (!frame) return;
    for (LimbsGroup& group : movingLimbsArray)
        for (LimbData& limb : group.limbsData)
        {
            engine::Transform* target = limb.LimbTarget.Get();
            if (!target) continue;
            // Starting from the untouched default position keeps repeated calls from adding up.
            const engine::Vector3 p = frame->TransformPoint(limb.RestDefaultPosition);
            engine::Vector3 out = p - frame->Position();
            const float length = out.Magnitude();
            // A foot exactly at the center has no outward direction, so it gets a zero vector and
            // is not shifted.
            out = length > 0.0f ? out / length : engine::Vector3(0, 0, 0);
            target->SetPosition(p + out * offset);
            // Both positions are reset along with the target, or the next FixedUpdate would pull
            // the foot back to its old place.
            limb.DesiredPosition = limb.LastPosition = target->Position();
            limb.RestPosition = target->LocalPosition();
        }
}

} // namespace Player::Components
