#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine
{

class Collider;
class Rigidbody;

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction : int
{
    /// Triggers are passed over (the default: a foot ray never lands on a trigger zone).
    Ignore = 0,
    /// Triggers are hit like solid colliders.
    Collide = 1,
};

/// What a ray or sphere cast hit. The pointers are valid until the end of the frame; keep handles longer.
struct RaycastHit
{
    /// The collider hit.
    Collider* collider = nullptr;
    /// The body the collider belongs to, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The world point of the hit (on the collider's surface).
    Vector3 point;
    /// The unit surface normal at the hit (for a sphere cast: from the point towards the sphere's centre).
    Vector3 normal;
    /// How far along the ray the hit is (for a sphere cast: how far the centre travelled).
    float distance = 0.0f;
};

} // namespace engine
