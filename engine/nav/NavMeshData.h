#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshShape.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

/// Everything a navigation mesh is built from: the settings and the placed shapes.
struct NavMeshBuildInput
{
    /// How the mesh is built.
    NavMeshBuildSettings settings;
    /// The shapes, in order (a later area volume wins where volumes overlap).
    std::vector<NavMeshBuildSource> sources;

    /// Adds a shape given in world space.
    void Add(const NavMeshShape& shape)
    {
        NavMeshBuildSource source;
        source.shape = shape;
        sources.push_back(source);
    }
};

/// The polygons a planned path crosses, kept with the agent so that a moved target can be followed by
/// adjusting the end of the path instead of planning afresh.
struct NavMeshCorridor
{
    /// The polygons from the start to the end of the path.
    std::vector<uint64_t> polygons;
    /// For each corner of the path, the index in polygons of the polygon entered there.
    std::vector<uint32_t> cornerPolygons;
    /// Where the corridor ends, in its last polygon.
    Vector3 end;

    /// Forgets the corridor.
    void Clear()
    {
        polygons.clear();
        cornerPolygons.clear();
    }
};

/// A flat polygon's outline, height and area bit kept outside the mesh by an agent whose path ends on it, so
/// that a target moving over it is put on the mesh without reading the mesh's tiles (see
/// NavMeshData::CopyFlatPolygon). Stands for the polygon only while the mesh it was copied from is unchanged.
struct NavMeshFlatPolygon
{
    /// Most corners of a mesh polygon.
    static constexpr int MAX_VERTICES = 6;
    /// The polygon copied (0: none); a polygon that is not flat is kept with no vertices.
    uint64_t polygon = 0;
    /// The polygon's area bit.
    uint32_t areaBits = 0;
    /// Its corners (0 when it is not flat).
    int vertexCount = 0;
    /// The height of every point of it.
    float height = 0;
    /// The corners, x, y and z each.
    float vertices[MAX_VERTICES * 3] = {};
};

/// A built, tiled navigation mesh and its queries. Obstacles are carved into its tiles through a tile cache:
/// a change rebuilds only the tiles the obstacle touches. Queries are deterministic: the same mesh and the same
/// arguments give the same answer, bit for bit. They reuse buffers made with the mesh and do not allocate
/// (beyond growing a path's corner list the first time).
class NavMeshData
{
public:
    /// Most polygons a path may cross; a longer one ends early and counts as partial.
    static constexpr int MAX_PATH_POLYGONS = 2048;
    /// Most corners a path may have.
    static constexpr int MAX_CORNERS = 1024;

    /// Builds a mesh from the input. Never null: a failed build (logged) or an input without walkable
    /// ground gives an empty mesh that answers every query with nothing.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildInput& input);
    /// An empty mesh.
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Whether the mesh has no polygons.
    bool IsEmpty() const;
    /// Number of polygons.
    int PolygonCount() const;
    /// The settings it was built with (after range checks).
    const NavMeshBuildSettings& Settings() const { return settings; }
    /// The box around every polygon (zero size when empty).
    Bounds GetBounds() const;

    /// A path from `from` to `to` over the areas of the mask; see NavMesh::CalculatePath.
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;
    /// The nearest point within maxDistance (a sphere) of `point` over the areas of the mask.
    bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) const;
    /// The nearest point (by distance) within a box of the given half extents round `point`.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, NavMeshHit& hit) const;
    /// Puts a point on the mesh with the standard projection box (NavMesh::ProjectionExtents).
    bool Project(const Vector3& point, int areaMask, NavMeshHit& hit) const;
    /// Project, also giving the polygon the point was put on.
    bool Project(const Vector3& point, int areaMask, NavMeshHit& hit, uint64_t& polygon) const;

    /// Carves a box obstacle (a NavMeshObstacle's box) into the mesh at the next UpdateObstacles, kept the
    /// agent radius away. Returns its id, or -1 (logged) when the mesh is empty or holds too many.
    int AddObstacle(const NavMeshBuildSource& box);
    /// Gives an obstacle's ground back at the next UpdateObstacles.
    void RemoveObstacle(int id);
    /// Rebuilds the tiles touched by obstacles added or removed since the last call. Returns whether any
    /// tile changed, and in `changed` the box round the rebuilt tiles.
    bool UpdateObstacles(Bounds& changed);

    /// Puts a point on a polygon or one of its neighbours of the mask's areas when it stands over it (within
    /// a tenth of a unit of its height, where the nearest mesh point is straight below): the quick placement
    /// of a target that moved a little from where a path ends. `polygon` becomes the one it was put on.
    /// False (polygon unchanged) when it does not stand over either, or the polygon is gone.
    bool ProjectOnPolygon(uint64_t& polygon, const Vector3& point, int areaMask, Vector3& onMesh) const;
    /// Copies a polygon for ProjectOnFlatPolygon: its outline and height when it is flat (every corner of it
    /// and of its height detail at one height), else no vertices. False when the polygon is gone.
    bool CopyFlatPolygon(uint64_t polygon, NavMeshFlatPolygon& copy) const;
    /// What ProjectOnPolygon gives for the copied polygon alone, from the copy: the point put on it when it
    /// stands over it, within a tenth of a unit of its height, and its area is in the mask.
    static bool ProjectOnFlatPolygon(const NavMeshFlatPolygon& copy, const Vector3& point, int areaMask,
                                     Vector3& onMesh);
    /// Starts planning a path in slices (one plan at a time): both ends are put on the mesh. Returns false
    /// when an end is not near the mesh.
    bool BeginPlan(const Vector3& from, const Vector3& to, int areaMask);
    /// Runs up to `iterations` steps of the plan begun; returns the steps used and sets `done` when the
    /// search has finished.
    int ContinuePlan(int iterations, bool& done);
    /// The path found by the plan begun (false, invalid, when there is none), and its corridor.
    bool FinishPlan(NavMeshPath& path, NavMeshCorridor& corridor);
    /// Moves the end of a planned path to `target` along the mesh from the old end, and straightens the path
    /// again from `position` (on the path between corners nextCorner - 1 and nextCorner). Returns false,
    /// leaving everything as it was, when the corridor crosses rebuilt tiles or the target cannot be reached
    /// by sliding from the old end: the path is then planned afresh.
    bool AdjustEnd(NavMeshCorridor& corridor, NavMeshPath& path, size_t nextCorner, const Vector3& position,
                   const Vector3& target, int areaMask);

    /// The cost of crossing a unit of an area (1 by default; values below 1 are raised to 1).
    void SetAreaCost(int area, float cost);
    /// The cost of an area (1 for an area out of range).
    float GetAreaCost(int area) const;

private:
    struct Impl;
    void Measure();
    std::unique_ptr<Impl> impl;
    NavMeshBuildSettings settings;
    std::array<float, NavMesh::MAX_AREAS> areaCosts{};
};

} // namespace engine
