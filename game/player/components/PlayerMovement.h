#pragma once

#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class CustomJoystick;

namespace Player::Components
{

/// Moves a body with the stick by the spider's rule, outside any state machine. The player's spider
/// moves through its movement state; this is for other bodies a scene steers with the stick.
class PlayerMovement : public engine::Component
{
    SILK_TYPE(PlayerMovement)

    engine::Handle<CustomJoystick> joystick;
    engine::Handle<engine::Rigidbody> rigidBody;
    engine::Handle<engine::Transform> body;
    float rotationSpeed = 15.0f;
    float speed = 680.0f;

    template <class V> void Fields(V& v)
    {
        v("joystick", joystick);
        v("rigidBody", rigidBody);
        v("body", body);
        v("rotationSpeed", rotationSpeed);
        v("speed", speed);
        v("IsMove", isMove);
    }

    /// Whether the stick moved the body in the last physics step.
    bool IsMove() const { return isMove; }

    void FixedUpdate() override;

private:
    bool isMove = false;
};

} // namespace Player::Components
