#pragma once

#include "engine/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace engine
{

/// How far a path gets.
enum class NavMeshPathStatus : int
{
    /// The path ends at the (projected) target.
    PathComplete = 0,
    /// The target cannot be reached; the path ends at the reachable point nearest to it.
    PathPartial = 1,
    /// There is no path: an end is off the mesh, or there is no mesh.
    PathInvalid = 2,
};

/// A path on a navigation mesh: its corners from the start point to the end point, and its status. The
/// corner list keeps its storage between queries, so reusing one path object does not allocate.
class NavMeshPath
{
public:
    /// The corners, start and end included; empty for an invalid path.
    const std::vector<Vector3>& Corners() const { return corners; }
    /// The status of the last query that filled this path.
    NavMeshPathStatus Status() const { return status; }
    /// Number of corners.
    size_t CornerCount() const { return corners.size(); }
    /// Length along the corners.
    float Length() const;
    /// Empties the corners and marks the path invalid.
    void ClearCorners();

    /// Replaces the contents (used by the mesh that answers a query).
    void Assign(const float* xyz, size_t count, NavMeshPathStatus pathStatus);
    /// Moves the last corner (an agent following a target that moved a little); nothing without corners.
    void SetLastCorner(const Vector3& corner)
    {
        if (!corners.empty()) corners.back() = corner;
    }

private:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
