/*
 * Builds the world sphere from the object's current scale on each call, storing nothing.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(SphereCollider);

ColliderShape SphereCollider::WorldShape() const
{
    const Vector3 scale = GetTransform().LossyScale();
    // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
    const float largest = Mathf::Max(std::fabs(scale.x), Mathf::Max(std::fabs(scale.y), std::fabs(scale.z)));
    return ColliderShape::Sphere(WorldCenter(), std::fabs(radius) * largest);
}

} // namespace engine
