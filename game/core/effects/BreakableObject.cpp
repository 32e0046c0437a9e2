/*
 * Contacts and direct callers both end in Break, and the isLeave flag lets its sequence run once.
 * Break swaps the whole prop for its parts, if it has a container of them, and starts a routine
 * that later deactivates the object. The parts' tweens and that routine run separately, so the
 * routine's wait is computed to outlast the tweens at normal game speed.
 */
#include "game/core/effects/BreakableObject.h"

#include "engine/physics/Collision.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <vector>

SILK_REGISTER_COMPONENT(BreakableObject);

void BreakableObject::OnCollisionEnter(const engine::Collision& /*collision*/)
{
    if (!isLeave) return;
    // With the default values the fifth contact brings health from 20 to 0 and breaks the prop.
    health -= damageOnHit;
    if (health <= 0.0f) Break();
}

void BreakableObject::Break()
{
    if (!isLeave) return;
    // Cleared before the steps below, so a contact or a second Break they set off returns at the
    // guard.
    isLeave = false;

    if (engine::Renderer* mesh = mainMesh.Get()) mesh->SetEnabled(false);
    engine::Vector3 velocity = engine::Vector3::Zero;
    if (engine::Rigidbody* body = mainRigidbody.Get())
    {
        // Read before the body turns kinematic, since physics no longer drives it from then on and
        // the parts need its last motion.
        velocity = body->Velocity();
        body->SetKinematic(true);
    }
    if (engine::Collider* collider = mainCollider.Get()) collider->SetEnabled(false);
    if (engine::ParticleSystem* effect = particle.Get()) effect->Play();

    if (engine::Transform* container = partsContainer.Get())
    {
        ReleaseParts(*container, velocity);
        // By default 3.0 + 0.6 + 0.31 = 3.91 s, just past the slowest part, which ends at 3.0 +
        // 0.3 + 0.6 = 3.9 s.
        StartRoutine(DisappearRoutine(static_cast<double>(disappearDelay) + disappearDuration +
                                      PARTS_DISAPPEAR_MARGIN));
    }
    else
    {
        StartRoutine(DisappearRoutine(static_cast<double>(disappearDelay) + NO_PARTS_DISAPPEAR_MARGIN));
    }
}

void BreakableObject::ReleaseParts(engine::Transform& container, const engine::Vector3& velocity)
{
    container.GetGameObject().SetActive(true);
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // A copy: a handler run by the activation above may re-parent or add parts.
    const std::vector<engine::Transform*> parts = container.Children();
    for (engine::Transform* part : parts)
    {
        engine::GameObject& object = part->GetGameObject();
        // The tween's callback runs seconds later, so it holds handles and checks them again
        // instead of keeping raw pointers.
        engine::Handle<engine::Rigidbody> body(object.GetComponent<engine::Rigidbody>());
        engine::Handle<engine::Collider> collider(object.GetComponent<engine::Collider>());
        if (engine::Rigidbody* b = body.Get()) b->SetVelocity(velocity);

        const float delay = disappearDelay + engine::Random::Shared().Range(0.0f, PART_DELAY_SPREAD);
        tweens.Scale(*part, engine::Vector3::Zero, disappearDuration)
            .SetDelay(delay)
            .OnStart(
                [body, collider]
                {
                    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
                    // Without its collider a part that physics still moved would fall through the
                    // ground while shrinking.
                    if (engine::Rigidbody* b = body.Get()) b->SetKinematic(true);
                });
    }
}

engine::Routine BreakableObject::DisappearRoutine(double seconds)
{
    co_yield engine::WaitUnscaledSeconds{seconds};
    GetGameObject().SetActive(false);
}
