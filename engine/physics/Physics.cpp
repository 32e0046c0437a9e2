/*
 * Forwards static calls to the PhysicsWorld service of whichever world is current and keeps no
 * state of its own. The world is looked up afresh on each call, so settings stay with the world
 * they were made in. The Raycast overloads all end in the one taking origin, direction and hit,
 * which does the null check for them.
 */
#include "engine/physics/Physics.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine
{

PhysicsWorld* Physics::Current()
{
    World* world = World::Current();
    // The service belongs to the world, so the pointer must not be kept beyond it.
    return world ? &world->Service<PhysicsWorld>() : nullptr;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    // Layers outside 0 to 31 pass through here; PhysicsWorld refuses them with its own warning.
    if (PhysicsWorld* physics = Current())
        physics->IgnoreLayerCollision(layerA, layerB, ignore);
    else
        Log::Warning("IgnoreLayerCollision without a world; ignored");
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB)
{
    PhysicsWorld* physics = Current();
    // False also covers a missing world or an invalid layer.
    return physics && physics->GetIgnoreLayerCollision(layerA, layerB);
}

Vector3 Physics::Gravity()
{
    PhysicsWorld* physics = Current();
    return physics ? physics->Gravity() : PhysicsWorld::DEFAULT_GRAVITY;
}

void Physics::SetGravity(const Vector3& value)
{
    if (PhysicsWorld* physics = Current())
        physics->SetGravity(value);
    else
        Log::Warning("SetGravity without a world; ignored");
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    // Without a world the short circuit leaves hit untouched. The direction need not be unit
    // length, as PhysicsWorld normalizes it.
    return physics && physics->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    // Serves only to pick the overload above; the search still visits every collider for the
    // nearest hit.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    // Hits come nearest first, ties in registration order.
    return physics ? physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
                   : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    return physics && physics->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    // Colliders come in registration order, not by distance.
    return physics ? physics->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

} // namespace engine
