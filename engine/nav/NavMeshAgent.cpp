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
    if (!IsActiveAndEnabled() || !hasPath) return GetTransform().Position();
    return destination;
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    if (!Ready()) return false;
    NavMeshHit hit;
    if (!Finite(target) || !system->Mesh().Project(target, areaMask, hit))
    {
        ClearPath(NavMeshPathStatus::PathInvalid);
        return false;
    }
    // The same target again (a chase that re-sends a resting target each frame) keeps the path it has.
    if (hasPath && hit.position == destination) return true;
    destination = hit.position;
    return Plan();
}

float NavMeshAgent::RemainingDistance() const
{
    if (!IsActiveAndEnabled() || !hasPath || nextCorner >= path.CornerCount()) return 0;
    return Vector3::Distance(position, path.Corners()[nextCorner]) + tails[nextCorner];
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
    if (moved)
    {
        ClearPath(NavMeshPathStatus::PathComplete);
        return;
    }
    NavMeshHit hit;
    if (!system->Mesh().Project(target, areaMask, hit))
    {
        ClearPath(NavMeshPathStatus::PathInvalid);
        return;
    }
    destination = hit.position;
    Plan();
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
    ClearPath(NavMeshPathStatus::PathComplete);
    currentSpeed = 0;
    return Place(objectPosition);
}

bool NavMeshAgent::Plan()
{
    if (!system->Mesh().CalculatePath(position, destination, areaMask, path) || path.CornerCount() == 0)
    {
        ClearPath(NavMeshPathStatus::PathInvalid);
        return false;
    }
    const std::vector<Vector3>& corners = path.Corners();
    tails.resize(corners.size());
    float tail = 0;
    for (size_t i = corners.size(); i-- > 0;)
    {
        tails[i] = tail;
        if (i > 0) tail += Vector3::Distance(corners[i - 1], corners[i]);
    }
    // The first corner is where the agent stands.
    nextCorner = corners.size() > 1 ? 1 : 0;
    hasPath = true;
    status = path.Status();
    return true;
}

void NavMeshAgent::ClearPath(NavMeshPathStatus newStatus)
{
    hasPath = false;
    status = newStatus;
    nextCorner = 0;
    path.ClearCorners();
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
}

void NavMeshAgent::Turn(float deltaTime)
{
    if (!updateRotation) return;
    const Vector3 flat(direction.x, 0, direction.z);
    if (flat.SqrMagnitude() < 1e-8f) return;
    Transform& transform = GetTransform();
    const Quaternion target = Quaternion::LookRotation(flat.Normalized());
    transform.SetRotation(
        Quaternion::RotateTowards(transform.Rotation(), target, NonNegative(angularSpeed) * deltaTime));
}

} // namespace engine
