#pragma once

#include "engine/anim/Rig.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace Player::Components
{

/// Procedural feet: each foot stays planted while the body moves and steps along an arc when it falls
/// behind its desired point on the ground; the leg groups step one after another.
class IKLegsAnimator : public engine::Component
{
    SILK_TYPE(IKLegsAnimator)

    /// One foot.
    struct LimbData
    {
        /// The rig target of the foot.
        engine::Handle<engine::Transform> LimbTarget;
        engine::Vector3 DesiredPosition;
        /// Local to the turning body.
        engine::Vector3 RestPosition;
        /// The pose from the scene, local.
        engine::Vector3 RestDefaultPosition;
        /// Where the foot stands, world.
        engine::Vector3 LastPosition;
        bool InMove = false;
        template <class V> void Fields(V& v)
        {
            v("LimbTarget", LimbTarget);
            v("DesiredPosition", DesiredPosition);
            v("RestPosition", RestPosition);
            v("RestDefaultPosition", RestDefaultPosition);
            v("LastPosition", LastPosition);
            v("InMove", InMove);
        }
    };

    /// Feet that step together.
    struct LimbsGroup
    {
        std::vector<LimbData> limbsData;
        template <class V> void Fields(V& v) { v("limbsData", limbsData); }
        /// Some foot of the group is stepping.
        bool InMove() const;
        /// Some foot is at least stepSize from its desired point.
        bool CouldMove(float stepSize) const;
    };

    /// What the feet stand on.
    uint32_t groundLayerMask = 0;
    /// The groups, stepped in this order.
    std::vector<LimbsGroup> movingLimbsArray;
    float startStepMultiplier = 1.1f;
    /// Distance at which a foot steps; also the forward lead.
    float minStepSize = 0.7f;
    float stepHeight = 1.0f;
    /// Seconds of one step.
    float stepDuration = 0.2f;
    /// Ground ray reach above and below the foot.
    float castRange = 2.0f;
    engine::Handle<engine::Rigidbody> rigidBody;
    /// The frame of the rest positions (the turning body).
    engine::Handle<engine::Transform> rotationBody;
    /// Its weight blends the procedural pose in and out.
    engine::Handle<engine::Rig> rig;

    template <class V> void Fields(V& v)
    {
        v("groundLayerMask", groundLayerMask);
        v("movingLimbsArray", movingLimbsArray);
        v("startStepMultiplier", startStepMultiplier);
        v("minStepSize", minStepSize);
        v("stepHeight", stepHeight);
        v("stepDuration", stepDuration);
        v("castRange", castRange);
        v("rigidBody", rigidBody);
        v("rotationBody", rotationBody);
        v("rig", rig);
        v("_stepMultiplier", _stepMultiplier);
        v("steps", steps);
    }

    /// Blends the rig in (on) or out in 0.2 s.
    void SetActiveIK(bool on);
    /// Spreads the feet out from the scene's rest pose by `offset`.
    void SetStartOffset(float offset);
    /// The body moves.
    bool IsMoving() const;
    /// Steps taken since start (for the state dump).
    int64_t Steps() const { return steps; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine GroupStepping();
    engine::Routine StepLimb(size_t group, size_t limb);
    engine::Vector3 Ground(const engine::Vector3& point) const;

    float _stepMultiplier = 1.1f;
    int64_t steps = 0;
    engine::TweenHandle weightTween;
};

} // namespace Player::Components
