/*
 * Reads a transform's position or rotation, changes one part and writes the whole value back.
 */
#include "game/core/util/TransformExtension.h"

void TransformExtension::SetX(engine::Transform& transform, float x)
{
    engine::Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

void TransformExtension::SetLocalX(engine::Transform& transform, float x)
{
    engine::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void TransformExtension::RotateZ(engine::Transform& transform, float angle)
{
    // Multiplying on the right turns about the object's own z axis; the other order would use the
    // world's.
    transform.SetRotation(transform.Rotation() * engine::Quaternion::Euler(0.0f, 0.0f, angle));
}
