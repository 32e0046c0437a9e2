#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <cstdint>

namespace engine
{

/// Navigation queries on the current world's navigation mesh, and the area rules every part of the nav
/// module shares. Areas are numbered 0 to MAX_AREAS - 1; an area mask has bit n set for area n.
class NavMesh
{
public:
    /// How many areas a mesh can tell apart.
    static constexpr int MAX_AREAS = 16;
    /// The area ground gets unless content says otherwise.
    static constexpr int WALKABLE_AREA = 0;
    /// Geometry or volumes of this area are not walkable at all (they cut the mesh).
    static constexpr int NOT_WALKABLE_AREA = 1;
    /// A mask that lets every area through.
    static constexpr int ALL_AREAS = -1;
    /// How far (half box, per axis) points are searched to put them on the mesh: agent placement,
    /// destinations and the ends of path queries.
    static constexpr float PROJECTION_HALF_WIDTH = 3.0f;
    /// Vertical half size of the placement search box.
    static constexpr float PROJECTION_HALF_HEIGHT = 2.0f;

    /// The mask with only this area's bit (0 for an area out of range).
    static constexpr int AreaMask(int area)
    {
        return area >= 0 && area < MAX_AREAS ? static_cast<int>(1u << static_cast<unsigned>(area)) : 0;
    }
    /// Whether an area passes a mask: its bit is set. An area out of range never passes.
    static constexpr bool IsAreaInMask(int area, int areaMask)
    {
        return (static_cast<uint32_t>(AreaMask(area)) & static_cast<uint32_t>(areaMask)) != 0;
    }
    /// The box searched around a point to put it on the mesh.
    static Vector3 ProjectionExtents()
    {
        return {PROJECTION_HALF_WIDTH, PROJECTION_HALF_HEIGHT, PROJECTION_HALF_WIDTH};
    }

    /// A path on the current world's mesh from `from` to `to` over the areas of the mask. Both ends are first
    /// put on the mesh. Returns true with a complete or partial path; false (status invalid, no corners)
    /// when there is no world, no mesh or an end is too far from it.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    /// The nearest point of the current world's mesh within maxDistance of `point`, over the areas of the
    /// mask. Returns whether one was found (hit.hit).
    static bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit);
};

} // namespace engine
