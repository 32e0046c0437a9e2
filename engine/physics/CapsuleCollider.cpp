/*
 * Turns the authored radius, height and direction into a world-space capsule, scaling the length
 * by the chosen axis and the radius by the larger of the other two scales.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(CapsuleCollider);

ColliderShape CapsuleCollider::WorldShape() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    const float sz = std::fabs(scale.z);
    Vector3 localAxis;
    float along = 0.0f;
    float across = 0.0f;
    switch (direction)
    {
    case Direction::X:
        localAxis = Vector3::Right;
        along = sx;
        across = Mathf::Max(sy, sz);
        break;
    case Direction::Z:
        localAxis = Vector3::Forward;
        along = sz;
        across = Mathf::Max(sx, sy);
        break;
    case Direction::Y:
    default: // a value read from content outside 0..2 stands upright
        localAxis = Vector3::Up;
        along = sy;
        across = Mathf::Max(sx, sz);
        break;
    }
    const float worldRadius = std::fabs(radius) * across;
    // The half length is held to at least the radius, so the offset below never points backwards.
    // With radius 0.5, height 2 and scale (1, 3, 2) along Y, the radius is 1, the half length 3
    // and the core ends lie 2 from the middle.
    const float halfLength = Mathf::Max(std::fabs(height) * along * 0.5f, worldRadius);
    const Vector3 axis = transform.Rotation() * localAxis;
    const Vector3 middle = WorldCenter();
    const Vector3 offset = axis * (halfLength - worldRadius);
    return ColliderShape::Capsule(middle - offset, middle + offset, worldRadius);
}

} // namespace engine
