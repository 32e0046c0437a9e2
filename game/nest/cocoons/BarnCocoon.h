#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <vector>

namespace Nest::Cocoons
{

/// The cocoon shown at a barn place: it grows in, turns into a trembling ragdoll, bleeds while a child
/// feeds on it and hides when it is taken.
class BarnCocoon : public engine::Component
{
    SILK_TYPE(BarnCocoon)

    /// The blood effect.
    engine::Handle<engine::GameObject> blood;
    /// The solid model shown while it grows in.
    engine::Handle<engine::GameObject> model;
    /// The ragdoll shown once it has grown.
    engine::Handle<engine::GameObject> joints;
    /// Seconds between two trembles.
    float tremblingTime = 2.0f;
    /// The weakest tremble's impulse.
    float minTremblingForce = 0.5f;
    /// The strongest tremble's impulse.
    float maxTremblingForce = 1.5f;

    template <class V> void Fields(V& v)
    {
        v("blood", blood);
        v("model", model);
        v("joints", joints);
        v("tremblingTime", tremblingTime);
        v("minTremblingForce", minTremblingForce);
        v("maxTremblingForce", maxTremblingForce);
        v("_ragdollIsEnabled", _ragdollIsEnabled);
    }

    /// Grows in with the world rotation of Euler angles `rotation`, then becomes a trembling ragdoll.
    void Show(const engine::Vector3& rotation);
    /// Stops trembling, hides the ragdoll, then runs `action` when given.
    void Hide(std::function<void()> action);
    /// Blood at a random height, for half a second.
    void ShowBlood();
    /// Hides the blood.
    void HideBlood();
    /// Whether it trembles.
    bool IsTrembling() const { return _ragdollIsEnabled; }

    /// Collects the rigid bodies below it and hides its object.
    void Awake() override;
    /// Trembles.
    void Update() override;

private:
    engine::Routine BloodRoutine();

    float _time = 0.0f;
    bool _ragdollIsEnabled = false;
    std::vector<engine::Handle<engine::Rigidbody>> _rigidbodies;
};

} // namespace Nest::Cocoons
