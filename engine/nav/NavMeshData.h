#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshShape.h"

#include <array>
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

/// A built navigation mesh and its queries. Queries are deterministic: the same mesh and the same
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

    /// The cost of crossing a unit of an area (1 by default; values below 1 are raised to 1).
    void SetAreaCost(int area, float cost);
    /// The cost of an area (1 for an area out of range).
    float GetAreaCost(int area) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    NavMeshBuildSettings settings;
    std::array<float, NavMesh::MAX_AREAS> areaCosts{};
};

} // namespace engine
