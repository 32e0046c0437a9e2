#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace PickupObjects::Components
{

/// Pulls a pickup towards the player once the player is within 5 units. Its speed is a distance per frame,
/// so pieces also move while the game is paused (a pause screen still collects what flies).
class PickupMovement : public engine::Component
{
    SILK_TYPE(PickupMovement)

    /// The fastest a piece moves, in units per frame.
    static constexpr float MAX_SPEED = 3.0f;
    /// Speed gained per second of frame time.
    static constexpr float ACCELERATION = 1.0f;

    /// Raised when the piece has reached the player.
    engine::Event<engine::Vector3> OnPickedUp;

    template <class V> void Fields(V& v) { v("_speed", _speed); }

    /// One frame of movement along `direction` (from the piece to the player).
    void Movement(const engine::Vector3& direction);
    /// The current speed, in units per frame.
    float Speed() const { return _speed; }
    /// Sets the speed (a new life starts from rest).
    void SetSpeed(float value) { _speed = value; }

private:
    float _speed = 0.0f;
};

} // namespace PickupObjects::Components
