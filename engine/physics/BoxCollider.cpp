/*
 * Registers the box collider and derives its world-space shape from the object's transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(BoxCollider);

ColliderShape BoxCollider::WorldShape() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // Half extents stay non-negative under mirrored scales: size 2 with scale -3 gives 3.
    const Vector3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
    return ColliderShape::Box(WorldCenter(), transform.Rotation(), half);
}

} // namespace engine
