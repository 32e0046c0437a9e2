#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <vector>

namespace Player::Components
{

/// A simpler foot stepper than the leg rig: one foot at a time, the one farthest behind its desired point,
/// and the feet brought back to rest when the body stops.
class ProceduralAnimator : public engine::Component
{
    SILK_TYPE(ProceduralAnimator)

    /// One foot.
    struct ProceduralLimb
    {
        engine::Handle<engine::Transform> IKTarget;
        engine::Vector3 defaultPosition;
        engine::Vector3 lastPosition;
        bool moving = false;
    };

    uint32_t _groundLayerMask = 0;
    std::vector<engine::Handle<engine::Transform>> _limbTargets;
    float _stepSize = 1.0f;
    float _stepHeight = 1.0f;
    /// Intermediate positions per step.
    int _smoothness = 1;
    float _raycastRange = 2.0f;
    float _feetOffset = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("_groundLayerMask", _groundLayerMask);
        v("_limbTargets", _limbTargets);
        v("_stepSize", _stepSize);
        v("_stepHeight", _stepHeight);
        v("_smoothness", _smoothness);
        v("_raycastRange", _raycastRange);
        v("_feetOffset", _feetOffset);
    }

    /// The feet.
    const std::vector<ProceduralLimb>& Limbs() const { return _limbs; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 Ground(const engine::Vector3& point) const;
    engine::Routine Step(size_t limb, engine::Vector3 end);

    std::vector<ProceduralLimb> _limbs;
    engine::Vector3 _lastBodyPosition;
    engine::Vector3 _velocity;
    bool _allLimbsResting = true;
};

} // namespace Player::Components
