#pragma once

#include "engine/object/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// A prop that takes a knock on every contact and falls apart once its health is gone: the whole mesh gives
/// way to its broken parts (when it has them), which fly on with the prop's last velocity, shrink away and
/// vanish; then the prop switches itself off. The switch-off runs on real time so a paused game still
/// clears it, while the parts' shrinking waits with the game.
class BreakableObject : public engine::Component
{
    SILK_TYPE(BreakableObject)

    /// Real seconds the object stays after breaking beyond its parts' shrink, so every part is gone first.
    static constexpr float PARTS_DISAPPEAR_MARGIN = 0.31f;
    /// Real seconds an object without parts stays after its delay.
    static constexpr float NO_PARTS_DISAPPEAR_MARGIN = 0.1f;
    /// The most extra seconds a part waits before it shrinks, so the parts do not vanish in step.
    static constexpr float PART_DELAY_SPREAD = 0.3f;

    /// The body of the whole object; made kinematic when it breaks.
    engine::Handle<engine::Rigidbody> mainRigidbody;
    /// The collider of the whole object; disabled when it breaks.
    engine::Handle<engine::Collider> mainCollider;
    /// What draws the whole object; hidden when it breaks.
    engine::Handle<engine::Renderer> mainMesh;
    /// Holds the broken parts as its children, each with a body and a collider; hidden until the break.
    engine::Handle<engine::Transform> partsContainer;
    /// The burst played on breaking.
    engine::Handle<engine::ParticleSystem> particle;
    /// Seconds (scaled) the parts lie before they start to shrink.
    float disappearDelay = 3.0f;
    /// Seconds (scaled) a part takes to shrink to nothing.
    float disappearDuration = 0.6f;
    /// Health taken by each contact.
    float damageOnHit = 20.0f;
    /// Health left; the object breaks when it is 0 or below after a contact.
    float health = 100.0f;
    /// Whether the object is still whole (contacts count only while it is).
    bool isLeave = true;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("mainRigidbody", mainRigidbody);
        v("mainCollider", mainCollider);
        v("mainMesh", mainMesh);
        v("partsContainer", partsContainer);
        v("particle", particle);
        v("disappearDelay", disappearDelay);
        v("disappearDuration", disappearDuration);
        v("damageOnHit", damageOnHit);
        v("health", health);
        v("isLeave", isLeave);
    }

    /// Every contact while whole takes damageOnHit; the one that empties the health breaks the object.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Breaks the object at once (nothing happens when it is already broken).
    void Break();

private:
    // Lets the parts loose with the remembered velocity and schedules their shrinking.
    void ReleaseParts(engine::Transform& container, const engine::Vector3& velocity);
    // Switches the object off after `seconds` of real time.
    engine::Routine DisappearRoutine(double seconds);
};
