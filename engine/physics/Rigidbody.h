#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{

class PhysicsWorld;

/// How AddForce reads its vector.
enum class ForceMode : int32_t
{
    /// A force in newtons, spread over the next physics step: Δv = F × step / mass.
    Force = 0,
    /// An acceleration over the next physics step, whatever the mass: Δv = a × step.
    Acceleration = 1,
    /// An impulse, applied at the next physics step: Δv = J / mass.
    Impulse = 2,
    /// A velocity change, applied at the next physics step, whatever the mass: Δv = v.
    VelocityChange = 3,
};

/// One force a body received, as it was given (ragdolls and tests read them back; headless there is no
/// joint solver, so the record is how a trembling cocoon's impulses are seen).
struct AppliedForce
{
    /// The vector as passed (a force, acceleration, impulse or velocity change).
    Vector3 value;
    /// How the vector was meant.
    ForceMode mode = ForceMode::Force;
    /// The world point it was applied at (the body's position for AddForce).
    Vector3 position;
    /// The fixed step count of the world when it was given.
    int64_t fixedStep = 0;
};

/// A rigid body: makes its object and the colliders on and below it move under velocity, forces, gravity and
/// drag, one fixed step at a time. A kinematic body does not integrate; it moves only when its transform is
/// set (directly, by a tween, by an agent) or through MovePosition/MoveRotation, yet it still makes trigger
/// pairs and pushes dynamic bodies. The body's pose is its transform: setting the transform moves the body.
///
/// Each step a dynamic body does, in this order: v += pending changes + (pending accelerations + gravity) ×
/// step; v /= 1 + drag × step; position += v × step. So a steady impulse J per step on mass m with drag d
/// settles at the speed J / (m × d × step): drag bounds the speed an impulse builds.
class Rigidbody final : public Component
{
    SILK_TYPE(Rigidbody)

    /// The smallest mass a body takes; smaller, negative or NaN masses act as this.
    static constexpr float MIN_MASS = 1e-7f;
    /// Constraint bit: no movement along world x.
    static constexpr uint32_t FREEZE_POSITION_X = 1u << 0;
    /// Constraint bit: no movement along world y.
    static constexpr uint32_t FREEZE_POSITION_Y = 1u << 1;
    /// Constraint bit: no movement along world z.
    static constexpr uint32_t FREEZE_POSITION_Z = 1u << 2;
    /// Constraint bit: no turning about world x.
    static constexpr uint32_t FREEZE_ROTATION_X = 1u << 3;
    /// Constraint bit: no turning about world y.
    static constexpr uint32_t FREEZE_ROTATION_Y = 1u << 4;
    /// Constraint bit: no turning about world z.
    static constexpr uint32_t FREEZE_ROTATION_Z = 1u << 5;
    /// Constraint bits: no movement at all.
    static constexpr uint32_t FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z;
    /// Constraint bits: no turning at all.
    static constexpr uint32_t FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z;

    /// The mass used by the simulation (at least MIN_MASS).
    float Mass() const;
    /// Sets the mass.
    void SetMass(float value) { mass = value; }
    /// Linear drag per second (0 or more; other values act as 0).
    float Drag() const;
    /// Sets the linear drag.
    void SetDrag(float value) { drag = value; }
    /// Angular drag per second (0 or more).
    float AngularDrag() const;
    /// Sets the angular drag.
    void SetAngularDrag(float value) { angularDrag = value; }
    /// Whether the world's gravity pulls this body.
    bool UseGravity() const { return useGravity; }
    /// Switches gravity for this body.
    void SetUseGravity(bool value) { useGravity = value; }
    /// Whether the body is kinematic (moved only by its transform, MovePosition and MoveRotation).
    bool IsKinematic() const { return isKinematic; }
    /// Makes the body kinematic or dynamic; its velocity is kept either way.
    void SetKinematic(bool value) { isKinematic = value; }
    /// The constraint bits (FREEZE_...).
    uint32_t Constraints() const { return constraints; }
    /// Sets the constraint bits.
    void SetConstraints(uint32_t value) { constraints = value; }

    /// Linear velocity in units per second.
    const Vector3& Velocity() const { return velocity; }
    /// Sets the linear velocity at once (a non-finite value is refused with a warning).
    void SetVelocity(const Vector3& value);
    /// Angular velocity in radians per second about world axes.
    const Vector3& AngularVelocity() const { return angularVelocity; }
    /// Sets the angular velocity (a non-finite value is refused with a warning).
    void SetAngularVelocity(const Vector3& value);
    /// The length of the velocity.
    float Speed() const { return velocity.Magnitude(); }
    /// Whether the body has any speed (speed > 0).
    bool IsMoving() const { return velocity.SqrMagnitude() > 0.0f; }
    /// The world centre of mass: the object's position (bodies are uniform headless).
    Vector3 WorldCenterOfMass() const;

    /// Adds a force, acceleration, impulse or velocity change at the centre of mass; it takes effect in the
    /// next physics step. Kinematic bodies record it and ignore it. Non-finite vectors are refused.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point. Headless bodies have no inertia tensor: only the linear part acts.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// A push away from an explosion: from the point of the body's colliders nearest to position (or the
    /// body's position without colliders), nothing at radius or beyond, else (1 - distance / radius) × force
    /// along the unit direction from position to that point (no direction within 0.00001), at that point.
    void AddExplosionForce(float force, const Vector3& position, float radius,
                           ForceMode mode = ForceMode::Force);
    /// Adds a torque (radians per second squared per unit mass, as a uniform body would take it).
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Moves the body to a world position at the next physics step (kinematic bodies are meant for this).
    void MovePosition(const Vector3& position);
    /// Turns the body to a world rotation at the next physics step.
    void MoveRotation(const Quaternion& rotation);

    /// How many forces the body has received (every AddForce kind).
    int64_t AppliedForceCount() const { return appliedForceCount; }
    /// The last force received (value zero before any).
    const AppliedForce& LastAppliedForce() const { return lastAppliedForce; }
    /// The sum of the momentum the body was given by impulses and velocity changes (value × mass for the
    /// latter).
    const Vector3& TotalImpulse() const { return totalImpulse; }
    /// Forgets the force record.
    void ClearForceRecord();

    /// Whether the body is simulated now (active, enabled and registered).
    bool IsRegistered() const { return slot >= 0; }

    /// Authored fields: mass, drag, angularDrag, useGravity, isKinematic, constraints.
    template <class V> void Fields(V& v)
    {
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("useGravity", useGravity);
        v("isKinematic", isKinematic);
        v("constraints", constraints);
    }

    /// Joins the physics of the world.
    void OnEnable() override;
    /// Leaves the physics; forces not yet applied are dropped.
    void OnDisable() override;
    /// Leaves the physics if a torn-down world never disabled it.
    ~Rigidbody() override;

private:
    friend class PhysicsWorld;

    void Record(const Vector3& value, ForceMode mode, const Vector3& position);
    void ClearPending();

    // The values a physics step reads and writes come first, side by side, so that its visits to a body
    // read few lines of it; the move targets and the force record, read only when set or asked for, last.
    PhysicsWorld* physics = nullptr;
    int32_t slot = -1;
    uint32_t constraints = 0;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    bool hasLastStepEnd = false;
    bool hasPending = false; // a force or torque came since the last step

    Vector3 velocity;
    Vector3 angularVelocity;
    // Step bookkeeping kept by the physics world.
    Vector3 pointVelocity; // the velocity contacts see (kinematic: its displacement over the last step)
    Vector3 lastStepEnd;   // where the body stood when the last step ended

    // Applied at the next step: accelerations are multiplied by the step, changes are added as they are.
    // Read only while hasPending is set: a body nothing pushed costs the step none of these lines.
    Vector3 pendingAcceleration;
    Vector3 pendingVelocityChange;
    Vector3 pendingAngularAcceleration;
    Vector3 pendingAngularChange;

    Vector3 movePosition;
    Quaternion moveRotation;

    AppliedForce lastAppliedForce;
    int64_t appliedForceCount = 0;
    Vector3 totalImpulse;
};

} // namespace engine
