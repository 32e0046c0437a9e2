#pragma once

#include "engine/math/Vector3.h"

namespace engine
{
class Rigidbody;
class Transform;
} // namespace engine

namespace Player
{

/// The stick's rule of movement, shared by the spider's movement state and the plain movement component:
/// the body turns toward the stick's direction turned 30 degrees for the game's camera, and the body is
/// pushed by an impulse of `speed` per second along the stick.
struct StickMovement
{
    /// The turn from stick directions to world directions for the game's camera, in degrees.
    static constexpr float CAMERA_ROTATION_FIX = 30.0f;

    /// One physics step with stick direction `directionXZ` (x, 0, y of the stick). A direction of length at
    /// most 0.00001 pushes without turning the body (it has no look rotation).
    static void Step(const engine::Vector3& directionXZ, engine::Rigidbody* rigidBody, engine::Transform* body,
                     float rotationSpeed, float speed, float stepSeconds);
};

} // namespace Player
