/*
 * Animates limb targets so that feet hold their world position while the body moves and step when
 * they lag too far behind. Each physics step FixedUpdate measures the body's displacement, picks
 * at most one limb and starts a Step routine for it. When the body stands still, it instead
 * returns limbs to their rest points one by one until _allLimbsResting is set. A limb's moving
 * flag keeps it from being picked again while its routine runs, and lastPosition records where it
 * is planted.
 */
#include "game/player/components/ProceduralAnimator.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Player::Components
{

SILK_REGISTER_COMPONENT(ProceduralAnimator);

void ProceduralAnimator::Start()
{
    _limbs.clear();
    for (const engine::Handle<engine::Transform>& target : _limbTargets)
    {
        ProceduralLimb limb;
        limb.IKTarget = target;
        if (engine::Transform* t = target.Get())
        {
            limb.defaultPosition = t->LocalPosition();
            limb.lastPosition = t->Position();
        }
        // A limb is added even when its target is gone, so limb indices keep matching
        // _limbTargets.
        _limbs.push_back(limb);
    }
    _lastBodyPosition = GetTransform().Position();
    _allLimbsResting = true;
}

engine::Vector3 ProceduralAnimator::Ground(const engine::Vector3& point) const
{
    const engine::Vector3 up = GetTransform().Up();
    engine::RaycastHit hit;
    // The ray starts _raycastRange above the point and ends the same distance below it: a range of
    // 2 covers 4 units. If nothing is hit, the point itself serves as ground.
    if (engine::Physics::Raycast(point + up * _raycastRange, up * -1.0f, hit, 2.0f * _raycastRange, _groundLayerMask))
        return hit.point;
    return point;
}

void ProceduralAnimator::FixedUpdate()
{
    engine::Transform& self = GetTransform();
    // This is the displacement since the last recorded position, not a speed per second.
    _velocity = self.Position() - _lastBodyPosition;
    if (_velocity.Magnitude() > std::numeric_limits<float>::denorm_min())
    {
        _lastBodyPosition = self.Position();
        int chosen = -1;
        float farthest = _stepSize;
        engine::Vector3 chosenDesired;
        for (size_t i = 0; i < _limbs.size(); ++i)
        {
            ProceduralLimb& limb = _limbs[i];
            if (limb.moving) continue;
            const engine::Vector3 desired = self.TransformPoint(limb.defaultPosition);
            const float distance = (desired + _velocity - limb.lastPosition).Magnitude();
            // Starting from _stepSize makes this both threshold and maximum search: with a step
            // size of 0.5 and distances 0.5, 0.7 and 0.6, the second limb is chosen.
            if (distance > farthest)
            {
                farthest = distance;
                chosen = static_cast<int>(i);
                chosenDesired = desired;
            }
        }
        // Planted feet are put back at their world position each step, so body movement does not
        // drag them along.
        for (size_t i = 0; i < _limbs.size(); ++i)
            if (static_cast<int>(i) != chosen && !_limbs[i].moving)
                if (engine::Transform* t = _limbs[i].IKTarget.Get()) t->SetPosition(_limbs[i].lastPosition);
        if (chosen < 0) return;
        ProceduralLimb& limb = _limbs[static_cast<size_t>(chosen)];
        engine::Transform* target = limb.IKTarget.Get();
        if (!target) return;
        // The aim overshoots in proportion to the displacement: a foot 1 unit behind with a
        // displacement of 0.1 aims 0.1 past its desired point.
        const engine::Vector3 aim = chosenDesired + (chosenDesired - target->Position()) * _velocity.Magnitude();
        const engine::Vector3 end = Ground(aim) + self.Forward() * _feetOffset;
        _allLimbsResting = false;
        StartRoutine(Step(static_cast<size_t>(chosen), end));
        return;
    }
    if (_allLimbsResting) return;
    for (size_t i = 0; i < _limbs.size(); ++i)
    {
        ProceduralLimb& limb = _limbs[i];
        if (limb.moving) continue;
        const engine::Vector3 rest = Ground(self.TransformPoint(limb.defaultPosition));
        // A finished step stores this same ground point as lastPosition, so the limb then passes
        // the test and the next one gets its turn.
        if ((rest - limb.lastPosition).Magnitude() > 0.005f)
        {
            StartRoutine(Step(i, rest));
            return;
        }
    }
    _allLimbsResting = true;
}

engine::Routine ProceduralAnimator::Step(size_t index, engine::Vector3 end)
{
    if (index >= _limbs.size()) co_return;
    _limbs[index].moving = true;
    engine::Transform* target = _limbs[index].IKTarget.Get();
    const engine::Vector3 start = target ? target->Position() : end;
    const int smoothness = std::max(_smoothness, 0);
    for (int i = 1; i <= smoothness; ++i)
    {
        // With a smoothness of 3 the shares are 0.25, 0.5 and 0.75, and the sine lifts the foot
        // highest halfway. The exact end is set after the loop; a smoothness of 0 goes straight
        // there.
        const float share = static_cast<float>(i) / static_cast<float>(smoothness + 1);
        if (engine::Transform* t = _limbs[index].IKTarget.Get())
            t->SetPosition(engine::Vector3::Lerp(start, end, share) +
                           GetTransform().Up() * (std::sin(std::numbers::pi_v<float> * share) * _stepHeight));
        co_yield engine::WaitFixedStep{};
        // Start may have rebuilt the list during the wait, so the index is checked again and no
        // reference to the limb is kept.
        if (index >= _limbs.size()) co_return;
    }
    if (engine::Transform* t = _limbs[index].IKTarget.Get()) t->SetPosition(end);
    _limbs[index].lastPosition = end;
    _limbs[index].moving = false;
}

} // namespace Player::Components
