#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine
{

Collider::~Collider()
{
    // OnDisable always runs before a collider is freed; this only covers a world torn down out of order.
    if (physics && slot >= 0) physics->Unregister(*this);
}

void Collider::OnEnable()
{
    GetWorld().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable()
{
    if (physics) physics->Unregister(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return PhysicsWorld::FindBody(*this);
}

Vector3 Collider::WorldCenter() const
{
    return GetTransform().TransformPoint(center);
}

Bounds Collider::WorldBounds() const
{
    return WorldShape().WorldBounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const
{
    return WorldShape().ClosestPoint(position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const ColliderShape shape = WorldShape();
    if (!shape.IsFinite() || ray.Direction().SqrMagnitude() <= 0.0f) return false;
    float distance = 0.0f;
    Vector3 normal;
    if (!RaycastShape(shape, ray.Origin(), ray.Direction(), maxDistance, distance, normal)) return false;
    // The hit names the collider for the game to act on; the query itself changes nothing.
    hit.collider = const_cast<Collider*>(this);
    hit.rigidbody = AttachedRigidbody();
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    return true;
}

} // namespace engine
