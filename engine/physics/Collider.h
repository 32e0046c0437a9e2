#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

/// The base of every collider: a shape on an object's layer that takes part in contacts and queries while it
/// is active and enabled. A collider is static unless its object or an ancestor has an enabled Rigidbody;
/// then it moves with that body. A trigger reports overlaps (enter, stay, exit) instead of blocking.
class Collider : public Component
{
public:
    /// Whether this collider is a trigger.
    bool IsTrigger() const { return isTrigger; }
    /// Makes this collider a trigger or a solid one; an overlap of the other kind ends with an exit.
    void SetTrigger(bool value) { isTrigger = value; }
    /// The shape's centre in the object's local space.
    const Vector3& Center() const { return center; }
    /// Moves the shape's centre (local space).
    void SetCenter(const Vector3& value) { center = value; }

    /// The enabled body this collider belongs to (on its object or the nearest ancestor with one), or null
    /// for a static collider.
    Rigidbody* AttachedRigidbody() const;
    /// The world box around the shape as it stands now.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to a world position (the position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    /// Casts a ray at this collider alone (whatever its layer or trigger flag); a ray starting inside misses.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    /// Whether the collider takes part in physics now (active, enabled and registered).
    bool IsRegistered() const { return registrationOrder != 0; }
    /// Increases each time the collider joins the physics; pairs made before a re-enable never carry over.
    uint64_t RegistrationOrder() const { return registrationOrder; }

    /// The shape placed in world space from the current transform.
    virtual ColliderShape WorldShape() const = 0;

    /// Joins the physics of the world.
    void OnEnable() final;
    /// Leaves the physics; its pairs end without exit callbacks.
    void OnDisable() final;

protected:
    /// Colliders are made as one of the shape classes.
    Collider() = default;
    /// Leaves the physics if a torn-down world never disabled it.
    ~Collider() override;

    /// The fields every collider declares; subclasses call this first from their Fields.
    template <class V> void ColliderFields(V& v)
    {
        v("isTrigger", isTrigger);
        v("center", center);
    }

    /// The shape's centre in world space.
    Vector3 WorldCenter() const;

private:
    friend class PhysicsWorld;

    Vector3 center;
    bool isTrigger = false;
    PhysicsWorld* physics = nullptr;
    int32_t slot = -1;
    uint64_t registrationOrder = 0;
    static constexpr uint32_t NO_PROXY = 0xFFFFFFFFu;
    uint32_t proxy = NO_PROXY; // its broadphase proxy, made at its first step
};

} // namespace engine
