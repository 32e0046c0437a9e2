/*
 * Advances a pickup by one frame: it slows down out of range, speeds up towards the player in
 * range, and stops and reports once close enough.
 */
#include "game/world/pickups/PickupMovement.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace PickupObjects::Components
{

SILK_REGISTER_COMPONENT(PickupMovement);

void PickupMovement::Movement(const engine::Vector3& direction)
{
    const float sqrDistance = direction.SqrMagnitude();
    const float deltaTime = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // Compares squares to avoid a root: 25 is 5 units squared.
    if (sqrDistance > 25.0f)
    {
        // Out of reach: the piece slows down where it is.
        if (_speed > 0.01f) _speed *= 0.99f;
        return;
    }
    // The reach grows with frame time: at 0.02 s it is about 0.198 squared, or 0.44 units.
    if (sqrDistance > 9.900001f * deltaTime)
    {
        _speed = engine::Mathf::Clamp(_speed + ACCELERATION * deltaTime, 0.0f, MAX_SPEED);
        const float length = std::sqrt(sqrDistance);
        // Avoids dividing by a length near 0.
        if (length > 1e-5f)
            GetTransform().SetPosition(GetTransform().Position() + direction * (_speed / length));
        return;
    }
    _speed = 0.0f;
    OnPickedUp.Raise(engine::Vector3(0, 0, 0));
}

} // namespace PickupObjects::Components
