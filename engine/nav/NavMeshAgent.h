#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine
{

class NavMeshSystem;

/// Walks its object over the world's navigation mesh. The agent owns the object's position (and, with
/// updateRotation, its heading) while it is active and enabled:
/// - enabling puts it on the mesh (the nearest point, then `baseOffset` above it);
/// - a destination is put on the mesh and reached along the corners of a mesh path, accelerating up to
///   `speed`, braking for the stop (with autoBraking), and stopping `stoppingDistance` short of it;
///   arriving ends the path;
/// - setting the object's position from outside warps the agent there, as Warp does;
/// - it moves once a frame on scaled time before the frame's updates, so at time scale 0 it stands.
/// While disabled every operation is ignored and the readers give the resting values (destination = the
/// object's position, no path, no velocity). Settings (speed, masks...) can be changed at any time.
/// Agents do not avoid each other.
///
/// Paths are planned by the world's NavMeshSystem within a per-frame budget: a destination set while the
/// budget lasts is planned at once, as before; beyond it the request waits (PathPending) and is planned in a
/// later frame, in request order. While pending, Destination reads the new destination, RemainingDistance
/// reads infinity (not known yet), PathStatus the last planned path's status, and the agent goes on along
/// the path it has (if any). A destination that moved less than FOLLOW_DISTANCE from the current one moves
/// the end of the path at once, and the path is straightened again along its corridor within the budget.
class NavMeshAgent : public Component
{
    SILK_TYPE(NavMeshAgent)

    /// The agent counts as arrived this close to its stopping point.
    static constexpr float ARRIVAL_EPSILON = 0.0001f;
    /// The object's position is taken as set from outside when it is this far from where the agent left it.
    static constexpr float WARP_TOLERANCE = 0.001f;
    /// A destination this close to the current one is followed by adjusting the path's end, not re-planned.
    static constexpr float FOLLOW_DISTANCE = 2.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("speed", speed);
        v("angularSpeed", angularSpeed);
        v("acceleration", acceleration);
        v("stoppingDistance", stoppingDistance);
        v("autoBraking", autoBraking);
        v("baseOffset", baseOffset);
        v("areaMask", areaMask);
        v("updateRotation", updateRotation);
    }

    /// Joins the world's agents and steps onto the mesh.
    void OnEnable() override;
    /// Leaves the agents; the path is dropped.
    void OnDisable() override;

    /// Top speed in units per second (a negative value stands still).
    float Speed() const { return speed; }
    /// Sets the top speed.
    void SetSpeed(float value) { speed = value; }
    /// Turning speed in degrees per second.
    float AngularSpeed() const { return angularSpeed; }
    /// Sets the turning speed.
    void SetAngularSpeed(float value) { angularSpeed = value; }
    /// Units per second squared of speeding up and braking.
    float Acceleration() const { return acceleration; }
    /// Sets the acceleration.
    void SetAcceleration(float value) { acceleration = value; }
    /// How far short of the destination the agent stops.
    float StoppingDistance() const { return stoppingDistance; }
    /// Sets the stopping distance.
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    /// Whether the agent slows down to stop at its destination instead of stopping dead.
    bool AutoBraking() const { return autoBraking; }
    /// Sets auto braking.
    void SetAutoBraking(bool value) { autoBraking = value; }
    /// Height of the object above the mesh point the agent stands on.
    float BaseOffset() const { return baseOffset; }
    /// Sets the base offset.
    void SetBaseOffset(float value) { baseOffset = value; }
    /// The areas the agent walks and plans over (bit n = area n).
    int AreaMask() const { return areaMask; }
    /// Sets the area mask (used from the next placement or path).
    void SetAreaMask(int value) { areaMask = value; }
    /// Whether the agent turns its object towards where it walks.
    bool UpdateRotation() const { return updateRotation; }
    /// Sets whether the agent turns its object.
    void SetUpdateRotation(bool value) { updateRotation = value; }

    /// The destination of the current or pending path (as put on the mesh), or the object's position
    /// without either.
    Vector3 Destination() const;
    /// Puts the target on the mesh and asks for a path to it. Returns false when the agent is disabled or
    /// off the mesh, the target is too far from the mesh, or a path planned at once was not found: the path
    /// is then cleared with status invalid. A request left pending returns true.
    bool SetDestination(const Vector3& target);
    /// Distance left along the path, 0 without a path, infinity while a path is pending.
    float RemainingDistance() const;
    /// Whether the agent has a path (planned and not yet arrived at or cleared).
    bool HasPath() const { return IsActiveAndEnabled() && hasPath; }
    /// Whether a requested path waits for the planner.
    bool PathPending() const { return IsActiveAndEnabled() && request == Request::Plan; }
    /// Status of the last path request: complete, partial, or invalid after a failed one.
    NavMeshPathStatus PathStatus() const
    {
        return IsActiveAndEnabled() ? status : NavMeshPathStatus::PathComplete;
    }
    /// The current path (empty without one).
    const NavMeshPath& Path() const { return path; }
    /// The corner the agent walks towards, or its own position without a path.
    Vector3 SteeringTarget() const;
    /// Clears the path: the agent stops where it is (keeping its speed to brake from no further).
    void ResetPath();

    /// Whether the agent holds still on its path.
    bool IsStopped() const { return isStopped; }
    /// Stops (brakes to a halt) or resumes along the path.
    void SetIsStopped(bool value);

    /// Moves the agent to the mesh point nearest to `position` at once, clearing its path. Returns false
    /// (nothing changes) when disabled or when no mesh point is near.
    bool Warp(const Vector3& position);
    /// The agent's velocity.
    Vector3 Velocity() const;
    /// Sets the speed the agent moves along its path at (the direction follows the path); zero stops it
    /// for this moment, after which it speeds up again if it has a path and a speed.
    void SetVelocity(const Vector3& value);
    /// Whether the agent stands on the mesh.
    bool IsOnNavMesh() const { return IsActiveAndEnabled() && placed; }

private:
    friend class NavMeshSystem;

    enum class Request : uint8_t
    {
        None,
        Plan,   // a path to the destination
        Adjust, // the path's corridor straightened to its moved end
    };

    void Advance(float deltaTime);
    void MeshRebuilt();
    void TilesChanged(const Vector3& lo, const Vector3& hi);
    void PlanDone(bool found, const Vector3& plannedTarget);
    bool AdjustPath();
    void ForgetCorridor();
    bool ProjectOnEnd(const Vector3& target, Vector3& onMesh);
    void SetTails();
    void MoveEnd(const Vector3& end);
    float Tail(size_t corner) const;
    bool Ready();
    bool Place(const Vector3& objectPosition);
    void Sync();
    bool WarpTo(const Vector3& objectPosition);
    void ClearPath(NavMeshPathStatus newStatus);
    void MoveAlong(float distance);
    void NoteBounds();
    void WriteTransform();
    void Turn(float deltaTime);

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float baseOffset = 0.0f;
    int areaMask = NavMesh::ALL_AREAS;
    bool updateRotation = true;

    // What a call following a moving target reads and writes comes first, side by side, so that a chase of
    // many agents reads few cache lines of each.
    NavMeshSystem* system = nullptr;
    Request request = Request::None;
    bool placed = false;
    bool hasPath = false;
    Vector3 written; // the object position the agent last set
    Vector3 destination;
    // The polygon the path's end is in (0 without one), kept here beside the path's last leg so that a
    // followed target is put on the mesh and the path's end moved without reading the corridor or the
    // corner list.
    uint64_t endPolygon = 0;
    int endCopyBuild = -1;    // the system's BuildCount when endCopy was made
    float lastLeg = 0;        // length of the path's last leg
    Vector3 lastLegStart;     // the corner before the last (the path's start when it has one corner)
    Vector3 pathLow;          // the box round the path's corners
    Vector3 pathHigh;
    NavMeshPath path;
    // The end polygon, copied when it is flat.
    NavMeshFlatPolygon endCopy;

    int32_t slot = -1;
    std::vector<float> tails; // length from each corner to the one before the last
    NavMeshCorridor corridor;
    uint64_t ticket = 0; // its place in the planner's queue
    size_t nextCorner = 0;
    Vector3 position; // on the mesh
    Vector3 direction;
    // The rotation facing the last flat direction turned to, kept while the direction stays the same to
    // the bit (a straight leg), so an agent walking straight works it out once.
    Vector3 facedDirection;
    Quaternion facing = Quaternion::Identity;
    bool hasFacing = false;
    float currentSpeed = 0;
    bool isStopped = false;
    bool placementWarned = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathComplete;
};

} // namespace engine
