#include "engine/nav/NavMeshData.h"

#include "engine/log/Log.h"
#include "engine/nav/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

namespace
{

// Most search nodes one query keeps; a path longer than this ends early as a partial path.
constexpr int MAX_SEARCH_NODES = 8192;

struct MeshDeleter
{
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter
{
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// The polygon nearest to a point by true distance, the lowest polygon id winning a tie, so the answer
// does not depend on the order the search visits polygons in.
class NearestPolygon : public dtPolyQuery
{
public:
    NearestPolygon(const dtNavMeshQuery& query, const float* centre) : query(query), centre(centre) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], centre, closest, nullptr))) continue;
            const float d = dtVdistSqr(centre, closest);
            if (d < bestDistanceSqr || (d == bestDistanceSqr && refs[i] < bestRef))
            {
                bestDistanceSqr = d;
                bestRef = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }

    const dtNavMeshQuery& query;
    const float* centre;
    dtPolyRef bestRef = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDistanceSqr = std::numeric_limits<float>::infinity();
};

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

struct NavMeshData::Impl
{
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(MAX_PATH_POLYGONS);
    std::vector<float> corners = std::vector<float>(static_cast<size_t>(MAX_CORNERS) * 3);
    int polygonCount = 0;
    Bounds bounds;

    dtQueryFilter Filter(int areaMask, const std::array<float, NavMesh::MAX_AREAS>& costs) const
    {
        dtQueryFilter filter;
        filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
        filter.setExcludeFlags(0);
        for (int area = 0; area < NavMesh::MAX_AREAS; ++area)
            filter.setAreaCost(area, costs[static_cast<size_t>(area)]);
        return filter;
    }

    bool Nearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                 dtPolyRef& ref, Vector3& position, float& distance) const
    {
        if (!query || !Finite(point) || !Finite(halfExtents)) return false;
        const float centre[3] = {point.x, point.y, point.z};
        const float extents[3] = {std::fabs(halfExtents.x), std::fabs(halfExtents.y),
                                  std::fabs(halfExtents.z)};
        NearestPolygon nearest(*query, centre);
        if (dtStatusFailed(query->queryPolygons(centre, extents, &filter, &nearest)) || nearest.bestRef == 0)
            return false;
        ref = nearest.bestRef;
        position = {nearest.bestPoint[0], nearest.bestPoint[1], nearest.bestPoint[2]};
        distance = std::sqrt(nearest.bestDistanceSqr);
        return true;
    }

    void FillHit(dtPolyRef ref, const Vector3& position, float distance, NavMeshHit& hit) const
    {
        unsigned char area = 0;
        mesh->getPolyArea(ref, &area);
        hit.position = position;
        hit.normal = Vector3::Up;
        hit.distance = distance;
        hit.area = area;
        hit.mask = NavMesh::AreaMask(area);
        hit.hit = true;
    }
};

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildInput& input)
{
    auto result = std::make_unique<NavMeshData>();
    result->settings = NavMeshBuilder::Sanitised(input.settings);
    NavMeshTileData tile;
    if (!NavMeshBuilder::Build(input, tile))
    {
        Log::Error("The navigation mesh could not be built; agents have no ground");
        return result;
    }
    if (!tile.Data()) return result;

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(tile.Data(), tile.Size(), DT_TILE_FREE_DATA)))
    {
        Log::Error("The navigation mesh data was refused");
        return result;
    }
    tile.Release();
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), MAX_SEARCH_NODES)))
    {
        Log::Error("The navigation mesh query could not be made");
        return result;
    }
    const dtNavMesh& constMesh = *mesh;
    const dtMeshTile* built = constMesh.getTile(0);
    auto& impl = *result->impl;
    if (built && built->header)
    {
        impl.polygonCount = built->header->polyCount;
        const float* lo = built->header->bmin;
        const float* hi = built->header->bmax;
        impl.bounds = Bounds::FromMinMax({lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]});
    }
    impl.mesh = std::move(mesh);
    impl.query = std::move(query);
    return result;
}

NavMeshData::NavMeshData() : impl(std::make_unique<Impl>())
{
    areaCosts.fill(1.0f);
}

NavMeshData::~NavMeshData() = default;

bool NavMeshData::IsEmpty() const
{
    return impl->polygonCount == 0;
}

int NavMeshData::PolygonCount() const
{
    return impl->polygonCount;
}

Bounds NavMeshData::GetBounds() const
{
    return impl->bounds;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const
{
    path.ClearCorners();
    if (IsEmpty()) return false;
    const dtQueryFilter filter = impl->Filter(areaMask, areaCosts);
    const Vector3 extents = NavMesh::ProjectionExtents();
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    Vector3 start;
    Vector3 end;
    float distance = 0;
    if (!impl->Nearest(from, extents, filter, startRef, start, distance) ||
        !impl->Nearest(to, extents, filter, endRef, end, distance))
        return false;

    const float startPos[3] = {start.x, start.y, start.z};
    float endPos[3] = {end.x, end.y, end.z};
    int polygonCount = 0;
    const dtStatus found = impl->query->findPath(startRef, endRef, startPos, endPos, &filter,
                                                 impl->polygons.data(), &polygonCount, MAX_PATH_POLYGONS);
    if (dtStatusFailed(found) || polygonCount <= 0) return false;
    const dtPolyRef last = impl->polygons[static_cast<size_t>(polygonCount - 1)];
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || last != endRef;
    if (partial)
    {
        // The path ends at the point of the last reachable polygon nearest to the target.
        float target[3];
        if (dtStatusSucceed(impl->query->closestPointOnPoly(last, endPos, target, nullptr)))
            dtVcopy(endPos, target);
    }
    int cornerCount = 0;
    const dtStatus straight =
        impl->query->findStraightPath(startPos, endPos, impl->polygons.data(), polygonCount,
                                      impl->corners.data(), nullptr, nullptr, &cornerCount, MAX_CORNERS, 0);
    if (dtStatusFailed(straight) || cornerCount <= 0) return false;
    partial = partial || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
    path.Assign(impl->corners.data(), static_cast<size_t>(cornerCount),
                partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

bool NavMeshData::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) const
{
    hit = NavMeshHit{};
    hit.position = point;
    if (IsEmpty() || !std::isfinite(maxDistance) || maxDistance < 0) return false;
    const dtQueryFilter filter = impl->Filter(areaMask, areaCosts);
    dtPolyRef ref = 0;
    Vector3 position;
    float distance = 0;
    if (!impl->Nearest(point, {maxDistance, maxDistance, maxDistance}, filter, ref, position, distance) ||
        distance > maxDistance)
        return false;
    impl->FillHit(ref, position, distance, hit);
    return true;
}

bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask,
                              NavMeshHit& hit) const
{
    hit = NavMeshHit{};
    hit.position = point;
    if (IsEmpty()) return false;
    const dtQueryFilter filter = impl->Filter(areaMask, areaCosts);
    dtPolyRef ref = 0;
    Vector3 position;
    float distance = 0;
    if (!impl->Nearest(point, halfExtents, filter, ref, position, distance)) return false;
    impl->FillHit(ref, position, distance, hit);
    return true;
}

bool NavMeshData::Project(const Vector3& point, int areaMask, NavMeshHit& hit) const
{
    return FindNearest(point, NavMesh::ProjectionExtents(), areaMask, hit);
}

void NavMeshData::SetAreaCost(int area, float cost)
{
    if (area < 0 || area >= NavMesh::MAX_AREAS) return;
    areaCosts[static_cast<size_t>(area)] = std::isfinite(cost) ? std::max(cost, 1.0f) : 1.0f;
}

float NavMeshData::GetAreaCost(int area) const
{
    if (area < 0 || area >= NavMesh::MAX_AREAS) return 1.0f;
    return areaCosts[static_cast<size_t>(area)];
}

} // namespace engine
