#pragma once

#include "engine/math/Vector3.h"

#include <algorithm>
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

/// Makes room in a path buffer for `count` items: at least twice what it had and at least `floor`, so a
/// buffer kept from plan to plan reaches the longest path of its life in a few steps, not one per new length.
template <class T> void ReservePathBuffer(std::vector<T>& buffer, size_t count, size_t floor)
{
    if (buffer.capacity() < count) buffer.reserve(std::max({count, 2 * buffer.capacity(), floor}));
}

/// A path on a navigation mesh: its corners from the start point to the end point, and its status. The
/// corner list keeps its storage between queries, so reusing one path object does not allocate.
class NavMeshPath
{
public:
    /// Corners a path buffer has room for from its first plan (most paths on the game's ground have fewer).
    static constexpr size_t CORNERS_ROOM = 16;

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
