#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine
{
class Animator;
}
namespace Spiders::Components
{
class ShooterWrapper;
}

namespace Nest::Towers
{

/// The shooter on top of a tower: it turns to its target, plays its attack and spits a poison projectile a
/// moment later. Outside the attack its body keeps its rest pose.
class TowerSpider : public engine::Component
{
    SILK_TYPE(TowerSpider)

    /// The animator trigger and state of the attack.
    static constexpr const char* ATTACK = "Attack";

    /// The launcher of the projectiles.
    engine::Handle<Spiders::Components::ShooterWrapper> wrapper;
    /// The animated body.
    engine::Handle<engine::Transform> body;
    /// Its animator.
    engine::Handle<engine::Animator> animator;

    template <class V> void Fields(V& v)
    {
        v("wrapper", wrapper);
        v("body", body);
        v("animator", animator);
        v("damageDelay", _damageDelay);
    }

    /// Seconds from the attack's start to the shot.
    void SetDamageDelay(float seconds) { _damageDelay = seconds; }
    float DamageDelay() const { return _damageDelay; }
    /// Turns to `target` at its own height, plays the attack and fires at where the target is when the
    /// delay is over.
    void Attack(engine::Transform& target);

    /// Takes the body's rest pose.
    void Awake() override;
    /// Outside the attack state the body goes back to its rest pose.
    void Update() override;

private:
    engine::Routine Fire(engine::Handle<engine::Transform> target);

    engine::Vector3 _bodyLocalPosition;
    engine::Quaternion _bodyLocalRotation;
    float _damageDelay = 0.25f;
};

} // namespace Nest::Towers
