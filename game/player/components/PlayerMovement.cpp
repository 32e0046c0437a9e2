/*
 * Steers a rigid body from the joystick on each physics step and stops it when there is no input.
 */
#include "game/player/components/PlayerMovement.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/player/StickMovement.h"
#include "game/ui/hud/CustomJoystick.h"

namespace Player::Components
{

SILK_REGISTER_COMPONENT(PlayerMovement);

void PlayerMovement::FixedUpdate()
{
    CustomJoystick* stick = joystick.Get();
    const engine::Vector3 direction = stick ? stick->DirectionXZ() : engine::Vector3(0, 0, 0);
    // A touched stick resting at its centre does not count as movement. Without movement the
    // velocity is zeroed, so the body halts at once instead of coasting.
    isMove = stick && stick->IsTouched() && direction.SqrMagnitude() > 0.0f;
    if (isMove)
        StickMovement::Step(direction, rigidBody.Get(), body.Get(), rotationSpeed, speed,
                            static_cast<float>(GetWorld().GetTime().DeltaTime()));
    else if (engine::Rigidbody* rb = rigidBody.Get())
        rb->SetVelocity(engine::Vector3(0, 0, 0));
}

} // namespace Player::Components
