#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine
{

class GameObject;
class Rigidbody;

/// A contact between two solid colliders as one side sees it, handed to OnCollisionEnter/Stay/Exit. The
/// pointers are valid for the duration of the callback only; keep handles for anything longer.
struct Collision
{
    /// The other side's collider.
    Collider* collider = nullptr;
    /// The other side's body, or null when the other collider is static.
    Rigidbody* rigidbody = nullptr;
    /// This side's collider (on the receiving object or below its body).
    Collider* thisCollider = nullptr;
    /// A world point in the contact (for an exit: where the contact was last seen).
    Vector3 point;
    /// Unit contact normal, pointing from the other collider towards this side's collider.
    Vector3 normal;
    /// This side's velocity minus the other side's, when the contact was found (static sides count as still).
    Vector3 relativeVelocity;
    /// How far the colliders interpenetrated when the contact was found (0 for an exit).
    float depth = 0.0f;

    /// The other side's object.
    GameObject& GetGameObject() const { return collider->GetGameObject(); }
};

} // namespace engine
