#include "engine/nav/NavMeshAgent.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(NavMeshAgent);

namespace
{

float NonNegative(float value)
{
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Exact equality (the operators compare within a tolerance).
bool SameBits(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameBits(const Quaternion& a, const Quaternion& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

void NavMeshAgent::OnEnable()
{
    system = &GetWorld().Service<NavMeshSystem>();
    system->Mesh();
    system->AddAgent(*this);
    ClearPath(NavMeshPathStatus::PathComplete);
    currentSpeed = 0;
    placementWarned = false;
    Place(GetTransform().Position());
}

void NavMeshAgent::OnDisable()
{
    ClearPath(NavMeshPathStatus::PathComplete);
    currentSpeed = 0;
    placed = false;
    if (system) system->RemoveAgent(*this);
    system = nullptr;
}

Vector3 NavMeshAgent::Destination() const
{
    if (!IsActiveAndEnabled() || (!hasPath && request != Request::Plan)) return GetTransform().Position();
    return destination;
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    if (!Ready()) return false;
    Vector3 onMesh;
    bool found = false;
    uint64_t searched = 0; // the polygon a search of the mesh put the target on
    if (Finite(target))
    {
        // A target still over the polygon the path's end is in (or a neighbour) is put on it directly; the
        // end then is in that polygon.
        if (hasPath && request != Request::Plan && endPolygon != 0) found = ProjectOnEnd(target, onMesh);
        NavMeshHit hit;
        if (!found && system->Mesh().Project(target, areaMask, hit, searched))
        {
            onMesh = hit.position;
            found = true;
        }
    }
    if (!found)
    {
        system->CancelPlan(*this);
        ClearPath(NavMeshPathStatus::PathInvalid);
        return false;
    }
    // The same target again (a chase that re-sends a resting target each frame) keeps the path it has.
    if ((hasPath || request == Request::Plan) && onMesh == destination) return true;
    const bool follow = hasPath && request != Request::Plan &&
                        Vector3::SqrDistance(onMesh, destination) <= FOLLOW_DISTANCE * FOLLOW_DISTANCE;
    destination = onMesh;
    if (follow)
    {
        // The end moves now; the corridor is straightened to it when the planner gets to it.
        if (searched != 0) endPolygon = searched;
        MoveEnd(onMesh);
        system->RequestPlan(*this, true);
        system->ServePlans();
        return true;
    }
    system->RequestPlan(*this, false);
    system->ServePlans();
    return request == Request::Plan || hasPath;
}

float NavMeshAgent::RemainingDistance() const
{
    if (!IsActiveAndEnabled()) return 0;
    if (request == Request::Plan) return Mathf::INFINITY_F;
    if (!hasPath || nextCorner >= path.CornerCount()) return 0;
    return Vector3::Distance(position, path.Corners()[nextCorner]) + Tail(nextCorner);
}

float NavMeshAgent::Tail(size_t corner) const
{
    if (corner + 1 >= path.CornerCount()) return 0;
    return tails[corner] + lastLeg;
}

Vector3 NavMeshAgent::SteeringTarget() const
{
    if (!IsActiveAndEnabled() || !hasPath || nextCorner >= path.CornerCount())
        return GetTransform().Position();
    return path.Corners()[nextCorner];
}

void NavMeshAgent::ResetPath()
{
    if (!IsActiveAndEnabled()) return;
    if (system) system->CancelPlan(*this);
    ClearPath(NavMeshPathStatus::PathComplete);
}

void NavMeshAgent::SetIsStopped(bool value)
{
    if (!IsActiveAndEnabled()) return;
    isStopped = value;
}

bool NavMeshAgent::Warp(const Vector3& target)
{
    if (!IsActiveAndEnabled() || !system || !Finite(target)) return false;
    NavMeshHit hit;
    if (!system->Mesh().Project(target - Vector3::Up * baseOffset, areaMask, hit)) return false;
    position = hit.position;
    placed = true;
    system->CancelPlan(*this);
    ClearPath(NavMeshPathStatus::PathComplete);
    currentSpeed = 0;
    WriteTransform();
    return true;
}

Vector3 NavMeshAgent::Velocity() const
{
    if (!IsActiveAndEnabled() || !hasPath) return Vector3::Zero;
    return direction * currentSpeed;
}

void NavMeshAgent::SetVelocity(const Vector3& value)
{
    if (!IsActiveAndEnabled() || !Finite(value)) return;
    currentSpeed = value.Magnitude();
    if (currentSpeed > 0) direction = value / currentSpeed;
}

void NavMeshAgent::Advance(float deltaTime)
{
    if (!placed)
    {
        if (!Place(GetTransform().Position()))
        {
            if (!placementWarned && !system->Mesh().IsEmpty())
            {
                Log::Warning("NavMeshAgent on '" + Name() + "' is not close enough to the navigation mesh");
                placementWarned = true;
            }
            return;
        }
    }
    else
        Sync();
    if (!placed) return;
    if (!hasPath)
    {
        // Waiting for a path: standing.
        currentSpeed = 0;
        return;
    }
    if (!(deltaTime > 0)) return;

    const float toStop = RemainingDistance() - NonNegative(stoppingDistance);
    if (toStop <= ARRIVAL_EPSILON)
    {
        currentSpeed = 0;
        ClearPath(status);
        return;
    }
    const float rate = NonNegative(acceleration);
    float desired = isStopped ? 0.0f : NonNegative(speed);
    if (autoBraking) desired = std::min(desired, std::sqrt(2.0f * rate * toStop));
    currentSpeed = Mathf::MoveTowards(currentSpeed, desired, rate * deltaTime);
    float step = currentSpeed * deltaTime;
    const bool arrives = step >= toStop;
    if (arrives) step = toStop;
    if (step > 0)
    {
        MoveAlong(step);
        WriteTransform();
        Turn(deltaTime);
    }
    if (arrives)
    {
        currentSpeed = 0;
        ClearPath(status);
    }
}

void NavMeshAgent::MeshRebuilt()
{
    if (!IsActiveAndEnabled()) return;
    const bool hadPath = hasPath;
    const Vector3 target = destination;
    const Vector3 now = GetTransform().Position();
    // Moved from outside since the agent last set it: a warp, which ends the path.
    const bool moved = placed && Vector3::SqrDistance(now, written) > WARP_TOLERANCE * WARP_TOLERANCE;
    if (!Place(now) || !hadPath) return;
    ForgetCorridor(); // its polygons may be gone: an adjustment waiting becomes a fresh plan
    if (moved)
    {
        system->CancelPlan(*this);
        ClearPath(NavMeshPathStatus::PathComplete);
        return;
    }
    NavMeshHit hit;
    if (!system->Mesh().Project(target, areaMask, hit))
    {
        system->CancelPlan(*this);
        ClearPath(NavMeshPathStatus::PathInvalid);
        return;
    }
    destination = hit.position;
    system->RequestPlan(*this, false);
}

// Tiles between lo and hi (on the ground plane) were rebuilt round a carved or given-back obstacle.
void NavMeshAgent::TilesChanged(const Vector3& lo, const Vector3& hi)
{
    if (!IsActiveAndEnabled()) return;
    auto overlaps = [&](const Vector3& a, const Vector3& b)
    { return a.x <= hi.x && b.x >= lo.x && a.z <= hi.z && b.z >= lo.z; };
    // Standing there: put back on the mesh (out of a new obstacle) and planned again.
    if (placed && overlaps(position, position))
    {
        MeshRebuilt();
        return;
    }
    // A path that meets the tiles is planned again from where the agent is; others keep theirs (a request
    // still waiting is planned on the new tiles anyway).
    if (!hasPath || !overlaps(pathLow, pathHigh)) return;
    ForgetCorridor();
    system->RequestPlan(*this, false);
}

void NavMeshAgent::PlanDone(bool found, const Vector3& plannedTarget)
{
    if (!found || path.CornerCount() == 0)
    {
        ClearPath(NavMeshPathStatus::PathInvalid);
        return;
    }
    SetTails();
    endPolygon = corridor.polygons.empty() ? 0 : corridor.polygons.back();
    // The first corner is where the agent stood.
    nextCorner = path.CornerCount() > 1 ? 1 : 0;
    hasPath = true;
    status = path.Status();
    // Sent on while the plan was under way: follow the new destination.
    if (!(destination == plannedTarget))
    {
        const bool near = Vector3::SqrDistance(destination, plannedTarget) <= FOLLOW_DISTANCE * FOLLOW_DISTANCE;
        if (near) MoveEnd(destination);
        system->RequestPlan(*this, near);
    }
}

bool NavMeshAgent::AdjustPath()
{
    if (!hasPath) return true; // arrived or cleared meanwhile: nothing to adjust
    if (!system->mesh->AdjustEnd(corridor, path, nextCorner, position, destination, areaMask)) return false;
    SetTails();
    endPolygon = corridor.polygons.empty() ? 0 : corridor.polygons.back();
    nextCorner = path.CornerCount() > 1 ? 1 : 0;
    return true;
}

void NavMeshAgent::SetTails()
{
    const std::vector<Vector3>& corners = path.Corners();
    const size_t n = corners.size();
    ReservePathBuffer(tails, n, NavMeshPath::CORNERS_ROOM);
    tails.resize(n);
    float tail = 0;
    pathLow = pathHigh = n > 0 ? corners[0] : position;
    for (size_t i = n; i-- > 0;)
    {
        pathLow = Vector3::Min(pathLow, corners[i]);
        pathHigh = Vector3::Max(pathHigh, corners[i]);
        if (i + 1 >= n) continue;
        tails[i] = tail;
        if (i > 0) tail += Vector3::Distance(corners[i - 1], corners[i]);
    }
    lastLeg = n >= 2 ? Vector3::Distance(corners[n - 2], corners[n - 1]) : 0;
    lastLegStart = n >= 2 ? corners[n - 2] : position;
    NoteBounds();
}

void NavMeshAgent::MoveEnd(const Vector3& end)
{
    path.SetLastCorner(end);
    lastLeg = path.CornerCount() >= 2 ? Vector3::Distance(lastLegStart, end) : 0;
    // The system's box for the agent only ever grows with the path: told only when the end leaves it.
    const Vector3 low = Vector3::Min(pathLow, end);
    const Vector3 high = Vector3::Max(pathHigh, end);
    if (SameBits(low, pathLow) && SameBits(high, pathHigh)) return;
    pathLow = low;
    pathHigh = high;
    NoteBounds();
}

bool NavMeshAgent::Ready()
{
    if (!IsActiveAndEnabled() || !system) return false;
    system->Mesh();
    if (!placed) return Place(GetTransform().Position());
    Sync();
    return placed;
}

bool NavMeshAgent::Place(const Vector3& objectPosition)
{
    NavMeshHit hit;
    if (!system || !Finite(objectPosition) ||
        !system->Mesh().Project(objectPosition - Vector3::Up * baseOffset, areaMask, hit))
    {
        placed = false;
        if (system) system->CancelPlan(*this);
        ClearPath(NavMeshPathStatus::PathComplete);
        return false;
    }
    position = hit.position;
    placed = true;
    WriteTransform();
    return true;
}

void NavMeshAgent::Sync()
{
    const Vector3 now = GetTransform().Position();
    if (Vector3::SqrDistance(now, written) > WARP_TOLERANCE * WARP_TOLERANCE) WarpTo(now);
}

bool NavMeshAgent::WarpTo(const Vector3& objectPosition)
{
    system->CancelPlan(*this);
    ClearPath(NavMeshPathStatus::PathComplete);
    currentSpeed = 0;
    return Place(objectPosition);
}

void NavMeshAgent::ClearPath(NavMeshPathStatus newStatus)
{
    hasPath = false;
    status = newStatus;
    nextCorner = 0;
    path.ClearCorners();
    ForgetCorridor();
}

// Puts a followed target on the polygon the path's end is in or a neighbour of it, from the agent's copy of
// the polygon while it is flat and the mesh unchanged, else from the mesh (copying the polygon landed on).
bool NavMeshAgent::ProjectOnEnd(const Vector3& target, Vector3& onMesh)
{
    const int build = system->BuildCount();
    if (endCopy.polygon == endPolygon && endCopyBuild == build &&
        NavMeshData::ProjectOnFlatPolygon(endCopy, target, areaMask, onMesh))
        return true;
    const NavMeshData& mesh = system->Mesh();
    if (!mesh.ProjectOnPolygon(endPolygon, target, areaMask, onMesh)) return false;
    if (endCopy.polygon != endPolygon || endCopyBuild != build)
    {
        mesh.CopyFlatPolygon(endPolygon, endCopy);
        endCopyBuild = build;
    }
    return true;
}

void NavMeshAgent::ForgetCorridor()
{
    corridor.Clear();
    endPolygon = 0;
}

void NavMeshAgent::MoveAlong(float distance)
{
    const std::vector<Vector3>& corners = path.Corners();
    while (nextCorner < corners.size())
    {
        const Vector3 delta = corners[nextCorner] - position;
        const float length = delta.Magnitude();
        if (length > 0) direction = delta / length;
        if (distance < length)
        {
            position = position + direction * distance;
            return;
        }
        distance -= length;
        position = corners[nextCorner];
        if (nextCorner + 1 >= corners.size()) return;
        ++nextCorner;
    }
}

void NavMeshAgent::WriteTransform()
{
    Transform& transform = GetTransform();
    transform.SetPosition(position + Vector3::Up * baseOffset);
    written = transform.Position();
    NoteBounds();
}

// Tells the system the box round where the agent stands and its path's corners (a path's box stays in it
// after the path ends: a larger box only asks the agent more often).
void NavMeshAgent::NoteBounds()
{
    if (system) system->NoteBounds(*this, Vector3::Min(position, pathLow), Vector3::Max(position, pathHigh));
}

void NavMeshAgent::Turn(float deltaTime)
{
    if (!updateRotation) return;
    const Vector3 flat(direction.x, 0, direction.z);
    if (flat.SqrMagnitude() < 1e-8f) return;
    if (!hasFacing || !SameBits(flat, facedDirection))
    {
        facing = Quaternion::LookRotation(flat.Normalized());
        facedDirection = flat;
        hasFacing = true;
    }
    Transform& transform = GetTransform();
    const Quaternion current = transform.Rotation();
    // Already facing it exactly: turning would write the same rotation again.
    if (SameBits(current, facing)) return;
    transform.SetRotation(Quaternion::RotateTowards(current, facing, NonNegative(angularSpeed) * deltaTime));
}

} // namespace engine
