/*
 * Turns the body toward the camera-corrected stick direction and pushes the rigid body the same
 * way; either pointer may be null.
 */
#include "game/player/StickMovement.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Player
{

void StickMovement::Step(const engine::Vector3& directionXZ, engine::Rigidbody* rigidBody, engine::Transform* body,
                         float rotationSpeed, float speed, float stepSeconds)
{
    const engine::Quaternion fix = engine::Quaternion::AngleAxis(CAMERA_ROTATION_FIX, engine::Vector3::Up);
    const engine::Vector3 flat(directionXZ.x, 0.0f, directionXZ.z);
    const float length = flat.Magnitude();
    // The turn uses the unit direction, so a slight tilt turns as fast as a full one.
    if (body && length > 0.00001f)
        body->SetRotation(engine::Quaternion::Slerp(body->Rotation(), engine::Quaternion::LookRotation(fix * (flat / length)),
                                                    stepSeconds * rotationSpeed));
    // The push keeps the stick's length: at speed 100 and a 0.02 second step, full tilt gives an
    // impulse of 2, half tilt 1.
    if (rigidBody) rigidBody->AddForce(fix * (directionXZ * (stepSeconds * speed)), engine::ForceMode::Impulse);
}

} // namespace Player
