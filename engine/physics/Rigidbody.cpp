/*
 * Holds the script-facing half of a body: it takes in forces, torques, velocities and move
 * targets, and joins or leaves the world's PhysicsWorld as the component is enabled or disabled.
 * Forces and torques don't touch the velocities here; they are turned into pending accelerations
 * and velocity changes that add up between calls, while move requests wait as a target and a flag.
 * Linear forces also leave a record of what was applied, kept apart from the pending sums. Vector
 * and quaternion input with a non-finite part is turned away before it changes any state.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <limits>

namespace engine
{

SILK_REGISTER_COMPONENT(Rigidbody);

namespace
{
bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

Rigidbody::~Rigidbody()
{
    // A slot of 0 or more means the body is still registered; PhysicsWorld holds raw pointers, so
    // it must drop this one before the memory goes.
    if (physics && slot >= 0) physics->Unregister(*this);
}

void Rigidbody::OnEnable()
{
    GetWorld().Service<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable()
{
    if (physics) physics->Unregister(*this);
    // Without this, forces and moves requested before disabling would still be waiting after the
    // next enable. The velocities are kept.
    ClearPending();
}

float Rigidbody::Mass() const
{
    // The negated test also catches NaN. With infinity capped below, callers can divide by the
    // result.
    if (!(mass >= MIN_MASS)) return MIN_MASS;
    return std::isfinite(mass) ? mass : std::numeric_limits<float>::max();
}

float Rigidbody::Drag() const
{
    // NaN fails the comparison too and gives 0.
    return drag >= 0.0f ? drag : 0.0f;
}

float Rigidbody::AngularDrag() const
{
    return angularDrag >= 0.0f ? angularDrag : 0.0f;
}

void Rigidbody::SetVelocity(const Vector3& value)
{
    if (!Finite(value))
    {
        Log::Warning("Rigidbody on '" + Name() + "' refused a non-finite velocity");
        return;
    }
    velocity = value;
}

void Rigidbody::SetAngularVelocity(const Vector3& value)
{
    if (!Finite(value))
    {
        Log::Warning("Rigidbody on '" + Name() + "' refused a non-finite angular velocity");
        return;
    }
    angularVelocity = value;
}

Vector3 Rigidbody::WorldCenterOfMass() const
{
    return GetTransform().Position();
}

// Keeps the value as the caller passed it, before any division by mass. Only the instant modes add
// to totalImpulse: a velocity change of 3 on a mass of 2 counts as 6. Force and Acceleration
// depend on how long they act, so they only show in the last force and the count.
void Rigidbody::Record(const Vector3& value, ForceMode mode, const Vector3& position)
{
    lastAppliedForce.value = value;
    lastAppliedForce.mode = mode;
    lastAppliedForce.position = position;
    lastAppliedForce.fixedStep = GetWorld().GetTime().FixedStepCount();
    ++appliedForceCount;
    if (mode == ForceMode::Impulse)
        totalImpulse += value;
    else if (mode == ForceMode::VelocityChange)
        totalImpulse += value * Mass();
}

void Rigidbody::ClearForceRecord()
{
    lastAppliedForce = AppliedForce{};
    appliedForceCount = 0;
    totalImpulse = Vector3::Zero;
}

void Rigidbody::ClearPending()
{
    // Whatever adds to the pending sums must set hasPending, or they would survive this call. The
    // move flags are cleared outside the test because move requests don't set it.
    if (hasPending)
    {
        pendingAcceleration = pendingVelocityChange = Vector3::Zero;
        pendingAngularAcceleration = pendingAngularChange = Vector3::Zero;
        hasPending = false;
    }
    hasMovePosition = hasMoveRotation = false;
}

// The position is only recorded; an off-centre force adds no spin. Mass is read now, so changing
// it later doesn't rescale what is already pending: an impulse of 10 on a mass of 2 stays a
// velocity change of 5.
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    if (!Finite(force) || !Finite(position))
    {
        Log::Warning("Rigidbody on '" + Name() + "' refused a non-finite force");
        return;
    }
    Record(force, mode, position);
    hasPending = true;
    switch (mode)
    {
    case ForceMode::Force:
        pendingAcceleration += force / Mass();
        break;
    case ForceMode::Acceleration:
        pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        pendingVelocityChange += force / Mass();
        break;
    case ForceMode::VelocityChange:
        pendingVelocityChange += force;
        break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    AddForceAtPosition(force, WorldCenterOfMass(), mode);
}

// Pushes the body from its point nearest the blast, fading linearly to nothing at the radius:
// force 100, radius 10 and distance 2.5 give 75.
void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, ForceMode mode)
{
    if (!std::isfinite(force) || !Finite(position) || !(radius > 0.0f)) return;
    Vector3 nearest = WorldCenterOfMass();
    float best = Vector3::Distance(nearest, position);
    bool haveCollider = false;
    for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>())
    {
        // Skips colliders below this object that belong to another body.
        if (!collider->IsRegistered() || collider->AttachedRigidbody() != this) continue;
        const Vector3 point = collider->ClosestPoint(position);
        const float distance = Vector3::Distance(point, position);
        // The first collider replaces the centre of mass even when farther away; the centre counts
        // only for a body without usable colliders.
        if (!haveCollider || distance < best)
        {
            haveCollider = true;
            best = distance;
            nearest = point;
        }
    }
    if (!(best < radius)) return;
    // At the blast point itself there is no direction to divide out, so a zero force is applied,
    // which still counts in the record.
    const Vector3 direction = best <= 0.00001f ? Vector3::Zero : (nearest - position) / best;
    AddForceAtPosition(direction * ((1.0f - best / radius) * force), nearest, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    if (!Finite(torque))
    {
        Log::Warning("Rigidbody on '" + Name() + "' refused a non-finite torque");
        return;
    }
    hasPending = true;
    switch (mode)
    {
    case ForceMode::Force:
        // Torque is divided by the mass, with no regard to the body's shape.
        pendingAngularAcceleration += torque / Mass();
        break;
    case ForceMode::Acceleration:
        pendingAngularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        pendingAngularChange += torque / Mass();
        break;
    case ForceMode::VelocityChange:
        pendingAngularChange += torque;
        break;
    }
}

void Rigidbody::MovePosition(const Vector3& position)
{
    if (!Finite(position))
    {
        Log::Warning("Rigidbody on '" + Name() + "' refused a non-finite position");
        return;
    }
    // A later call before the request is used replaces the target instead of adding to it.
    hasMovePosition = true;
    movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation)
{
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w))
    {
        Log::Warning("Rigidbody on '" + Name() + "' refused a non-finite rotation");
        return;
    }
    hasMoveRotation = true;
    moveRotation = rotation.Normalized();
}

} // namespace engine
