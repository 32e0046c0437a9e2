/*
 * Holds one built navigation mesh and answers queries on it: nearest points, whole paths, paths
 * searched over several calls, and box obstacles carved in or out. Build passes the builder's
 * layers through a Detour tile cache into a mesh and moves everything into Impl only at the end,
 * so a failed build hands back an empty object. Nearest picks the polygons at both path ends;
 * CalculatePath, FinishPlan and AdjustEnd finish in Straighten. BeginPlan, ContinuePlan and
 * FinishPlan run in that order, and obstacle changes take full effect in UpdateObstacles. Even
 * const queries share Impl's buffers and search nodes, so calls on one object must not overlap.
 */
#include "engine/nav/NavMeshData.h"

#include "engine/log/Log.h"
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine
{

namespace
{

// Most search nodes one query keeps; a path longer than this ends early as a partial path.
constexpr int MAX_SEARCH_NODES = 8192;

// The three deleters give each object back through the Detour function that pairs with its dtAlloc
// call; a plain delete would not match how the library allocates them.
struct MeshDeleter
{
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter
{
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct TileCacheDeleter
{
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};

// Most obstacle pieces carved at once; a piece is at most half a tile across.
constexpr int MAX_OBSTACLE_PIECES = 2048;
// Most pieces one obstacle is cut into.
constexpr int MAX_PIECES_PER_OBSTACLE = 256;
// A target this close to the height of the polygon under it is put straight down on it.
constexpr float QUICK_PROJECTION_HEIGHT = 0.1f;
// Most polygons a moved path end slides over.
constexpr int MAX_SLIDE_POLYGONS = 16;

// Brings polygon areas back to our area numbers as each tile is built; each area's polygons carry its bit
// so queries can filter by mask.
class AreaFlags : public dtTileCacheMeshProcess
{
public:
    // Runs for each tile the cache builds, both in the first build and whenever an obstacle change
    // rebuilds a tile. Stored areas sit one above our numbers, so a stored 1 becomes area 0, and a
    // stored 0 falls back to WALKABLE_AREA.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override
    {
        for (int i = 0; i < params->polyCount; ++i)
        {
            // Raised tops were built a group or two of areas up (see the builder).
            int area = static_cast<int>(polyAreas[i]) - 1;
            // The remainder strips the groups added for raised tops: stored values 1 and MAX_AREAS
            // + 1 both come out as area 0.
            area = area < 0 ? NavMesh::WALKABLE_AREA : area % NavMesh::MAX_AREAS;
            polyAreas[i] = static_cast<unsigned char>(area);
            // Each polygon gets exactly one bit, so area 3 gives 8. The flags are 16 bits wide,
            // which is why masks are cut to 0xffff wherever they meet them.
            polyFlags[i] = static_cast<unsigned short>(1u << static_cast<unsigned>(area));
        }
    }
};

// The smallest number of bits whose power of two is at least count: 1 gives 0, 600 gives 10
// (1024), and 1024 also gives 10.
int BitsFor(unsigned int count)
{
    int bits = 0;
    while ((1u << bits) < count)
        ++bits;
    return bits;
}

// The polygon nearest to a point by true distance, the lowest polygon id winning a tie, so the answer
// does not depend on the order the search visits polygons in.
class NearestPolygon : public dtPolyQuery
{
public:
    NearestPolygon(const dtNavMeshQuery& query, const float* centre) : query(query), centre(centre) {}

    // Detour hands the polygons over in batches, so the best one so far lives in the members and
    // carries over from call to call.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], centre, closest, nullptr))) continue;
            const float d = dtVdistSqr(centre, closest);
            // The exact comparison of equal distances is intended: a point on an edge shared by
            // two polygons is equally far from both, and the lower id then decides. The first
            // polygon measured beats the starting infinity.
            if (d < bestDistanceSqr || (d == bestDistanceSqr && refs[i] < bestRef))
            {
                bestDistanceSqr = d;
                bestRef = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }

    // Query and centre are borrowed, not copied, so both must outlive this object; Nearest keeps
    // it on its stack for a single search.
    const dtNavMeshQuery& query;
    const float* centre;
    // Zero is Detour's null reference, so it still being here after the search means no polygon
    // was found.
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
    // Members are destroyed in reverse order, so the queries, which point into the mesh, go before
    // it. Keep the mesh declared first.
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    // A query of its own for sliced planning, so other queries between the slices leave the plan alone.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> planner;
    // The tile cache keeps pointers to this allocator and to areaFlags, so both are declared
    // before tileCache and outlive it.
    dtTileCacheAlloc allocator;
    AreaFlags areaFlags;
    std::unique_ptr<dtTileCache, TileCacheDeleter> tileCache;
    float agentRadius = 0;
    float cellHeight = 0;
    float tileWidth = 0;
    float origin[3] = {0, 0, 0};
    // Each obstacle's pieces in the tile cache; an empty entry is a free id.
    std::vector<std::vector<dtObstacleRef>> obstacles;
    std::vector<int> freeObstacles;
    // Pieces held by all obstacles together. AddObstacle checks it against MAX_OBSTACLE_PIECES,
    // which is also the capacity the tile cache was made with.
    int pieceCount = 0;
    // Set by each accepted add or remove and cleared by UpdateObstacles. It stays set even if the
    // requests were already flushed to make room, so the change is still reported and measured.
    bool obstaclesPending = false;
    Bounds pendingBounds;
    bool hasPendingBounds = false;
    // The plan begun.
    dtQueryFilter planFilter;
    // The polygons the plan runs between, kept from BeginPlan so that FinishPlan can tell whether
    // the search really got to the target.
    dtPolyRef planStart = 0;
    dtPolyRef planEnd = 0;
    float planEndPos[3] = {0, 0, 0};
    float planStartPos[3] = {0, 0, 0};
    // The work buffers from here to corners are allocated once at their largest size and reused,
    // so a query allocates nothing for them. Their sizes must match the limits passed to Detour
    // along with them.
    std::vector<dtPolyRef> corridorScratch = std::vector<dtPolyRef>(MAX_PATH_POLYGONS);
    std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(MAX_CORNERS);
    std::vector<dtPolyRef> cornerRefs = std::vector<dtPolyRef>(MAX_CORNERS);
    std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(MAX_PATH_POLYGONS);
    std::vector<float> corners = std::vector<float>(static_cast<size_t>(MAX_CORNERS) * 3);
    // Zero means an empty mesh. Measure leaves it above zero only when a mesh exists, and Build
    // sets mesh and query together, so a non-zero count also vouches for those pointers.
    int polygonCount = 0;
    Bounds bounds;

    // A polygon passes when its area bit is in the mask, so a mask of 0 matches nothing and -1
    // matches all 16 bits. Costs are copied in, so a later SetAreaCost does not change a filter
    // already made.
    dtQueryFilter Filter(int areaMask, const std::array<float, NavMesh::MAX_AREAS>& costs) const
    {
        dtQueryFilter filter;
        filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
        filter.setExcludeFlags(0);
        for (int area = 0; area < NavMesh::MAX_AREAS; ++area)
            filter.setAreaCost(area, costs[static_cast<size_t>(area)]);
        return filter;
    }

    // Searches the box of halfExtents around the point for the polygon with the closest surface
    // point. The outputs are written only on success. Detour selects polygons by overlap with the
    // box, so the point found can lie outside it; callers that need a true radius must check the
    // distance.
    bool Nearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                 dtPolyRef& ref, Vector3& position, float& distance) const
    {
        if (!query || !Finite(point) || !Finite(halfExtents)) return false;
        const float centre[3] = {point.x, point.y, point.z};
        // A negative extent would turn the search box inside out, so only its size is used.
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

    bool FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask,
                     const std::array<float, NavMesh::MAX_AREAS>& costs, NavMeshHit& hit, uint64_t& polygon) const
    {
        // The hit is reset before any test, so a failed search leaves no stale result, just the
        // asked point. The polygon argument is left as it was on failure.
        hit = NavMeshHit{};
        hit.position = point;
        if (polygonCount == 0) return false;
        const dtQueryFilter filter = Filter(areaMask, costs);
        dtPolyRef ref = 0;
        Vector3 position;
        float distance = 0;
        if (!Nearest(point, halfExtents, filter, ref, position, distance)) return false;
        FillHit(ref, position, distance, hit);
        polygon = ref;
        return true;
    }

    void FillHit(dtPolyRef ref, const Vector3& position, float distance, NavMeshHit& hit) const
    {
        unsigned char area = 0;
        mesh->getPolyArea(ref, &area);
        hit.position = position;
        // The normal is straight up whatever the slope of the polygon.
        hit.normal = Vector3::Up;
        hit.distance = distance;
        hit.area = area;
        hit.mask = NavMesh::AreaMask(area);
        hit.hit = true;
    }

    // Turns a polygon path into corners, and into a corridor when one is asked for. A path that does not
    // end in the target's polygon is partial and ends at the point of its last polygon nearest the target.
    bool Straighten(const float* startPos, float* endPos, const dtPolyRef* polys, int count, bool partial,
                    dtPolyRef endRef, NavMeshPath& path, NavMeshCorridor* corridor)
    {
        // The caller must pass at least one polygon, as the last one is read without a check.
        const dtPolyRef last = polys[count - 1];
        partial = partial || last != endRef;
        if (partial)
        {
            // findStraightPath ends at endPos, so a partial path first pulls it back onto the last
            // polygon. The caller's endPos changes with it, and the corridor's end below takes the
            // moved point.
            float target[3];
            if (dtStatusSucceed(query->closestPointOnPoly(last, endPos, target, nullptr))) dtVcopy(endPos, target);
        }
        int cornerCount = 0;
        const dtStatus straight =
            query->findStraightPath(startPos, endPos, polys, count, corners.data(), cornerFlags.data(),
                                    cornerRefs.data(), &cornerCount, MAX_CORNERS, 0);
        if (dtStatusFailed(straight) || cornerCount <= 0) return false;
        // When the corners do not all fit in MAX_CORNERS, Detour still succeeds but sets this
        // detail bit; the path then stops short of the target and must not be called complete.
        partial = partial || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
        path.Assign(corners.data(), static_cast<size_t>(cornerCount),
                    partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
        if (corridor)
        {
            // assign alone would take room for exactly this path, and again for each longer one.
            ReservePathBuffer(corridor->polygons, static_cast<size_t>(count), 2 * NavMeshPath::CORNERS_ROOM);
            corridor->polygons.assign(polys, polys + count);
            corridor->end = {endPos[0], endPos[1], endPos[2]};
            ReservePathBuffer(corridor->cornerPolygons, static_cast<size_t>(cornerCount),
                              NavMeshPath::CORNERS_ROOM);
            corridor->cornerPolygons.resize(static_cast<size_t>(cornerCount));
            // Maps each corner to the index of its polygon in the corridor. The search goes
            // forward from the last match, so indices never decrease: with polygons A B C D and
            // corner references A, C, 0 the result is 0, 2, 3.
            size_t at = 0;
            for (int c = 0; c < cornerCount; ++c)
            {
                const dtPolyRef ref = cornerRefs[static_cast<size_t>(c)];
                if (ref == 0)
                    at = static_cast<size_t>(count - 1); // the end point
                else
                {
                    size_t k = at;
                    while (k < static_cast<size_t>(count) && polys[k] != ref)
                        ++k;
                    // A reference not found further on keeps the previous index, so the entry is
                    // still a valid position in the corridor.
                    if (k < static_cast<size_t>(count)) at = k;
                }
                corridor->cornerPolygons[static_cast<size_t>(c)] = static_cast<uint32_t>(at);
            }
        }
        return true;
    }

    // For a target the search did not reach: the path to the point nearest the target of any polygon the
    // search reached (ties to the cheaper polygon), written to `out` with that point in `endPos`. Returns the
    // number of polygons, 0 when the search reached none.
    int NearestReachable(const dtNavMeshQuery& search, float* endPos, dtPolyRef* out, int max) const
    {
        // The nodes left by the last search are the record of what it reached, so this must run
        // before anything else searches with or resets that query.
        const dtNodePool* pool = search.getNodePool();
        const dtNode* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        float bestPoint[3] = {0, 0, 0};
        // Node indices in the pool start at 1, because index 0 stands for "no node".
        for (int i = 1; i <= pool->getNodeCount(); ++i)
        {
            const dtNode* node = pool->getNodeAtIdx(static_cast<unsigned int>(i));
            if (!node || node->id == 0) continue;
            float closest[3];
            if (dtStatusFailed(query->closestPointOnPoly(node->id, endPos, closest, nullptr))) continue;
            const float d = dtVdistSqr(endPos, closest);
            // The test on best guards the tie case, as there is no node to compare costs with
            // until one has been chosen.
            if (d < bestDistance || (d == bestDistance && best && node->total < best->total))
            {
                best = node;
                bestDistance = d;
                dtVcopy(bestPoint, closest);
            }
        }
        if (!best) return 0;
        int count = 0;
        // Parent links lead from the best node back to the start, whose parent index 0 yields null
        // and ends the walk. This first walk only counts, because the path is needed in
        // start-to-end order.
        for (const dtNode* node = best; node; node = pool->getNodeAtIdx(node->pidx))
            ++count;
        const int kept = std::min(count, max);
        // Fills the output from the back and drops what does not fit at the far end. With 10
        // polygons and room for 8, positions 9 and 8 are skipped and 7 down to 0 written, so the
        // path still begins at the start polygon.
        int at = count - 1;
        for (const dtNode* node = best; node; node = pool->getNodeAtIdx(node->pidx), --at)
            if (at < kept) out[at] = node->id;
        dtVcopy(endPos, bestPoint);
        return kept;
    }

    // Adds a changed box to the area the next update rebuilds.
    void Pending(const Bounds& box)
    {
        // pendingBounds may still hold the box of an earlier update, so the first change replaces
        // it instead of growing it.
        if (!hasPendingBounds)
            pendingBounds = box;
        else
        {
            pendingBounds.Encapsulate(box.Min());
            pendingBounds.Encapsulate(box.Max());
        }
        hasPendingBounds = true;
    }

    // Runs the tile cache until every obstacle request is carved in.
    void FlushTileCache()
    {
        // One update call takes in the queued requests and rebuilds at most one tile, so it is
        // repeated until the cache reports that nothing is left. A failure ends the loop, which
        // could otherwise spin forever.
        bool upToDate = false;
        while (!upToDate)
            if (dtStatusFailed(tileCache->update(0, mesh.get(), &upToDate))) break;
    }
};

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildInput& input)
{
    // The result is never null. Each early return below hands back an object with its settings but
    // no mesh, on which IsEmpty is true and path queries return false.
    auto result = std::make_unique<NavMeshData>();
    const NavMeshBuildSettings settings = NavMeshBuilder::Sanitised(input.settings);
    result->settings = settings;
    NavMeshLayers layers;
    if (!NavMeshBuilder::Build(input, layers))
    {
        Log::Error("The navigation mesh could not be built; agents have no ground");
        return result;
    }
    if (layers.layers.empty()) return result;

    auto& impl = *result->impl;
    // One tile slot is needed per layer, not per grid cell, because each floor of a tile becomes a
    // mesh tile of its own.
    const int tileBits = BitsFor(static_cast<unsigned int>(layers.layers.size()));
    if (tileBits > 16)
    {
        Log::Error("Navigation build: the ground has too many tiles; use a larger cell size");
        return result;
    }
    // The world width of one tile: a cell size of 0.25 with 32 cells gives 8. Obstacle cutting and
    // the box UpdateObstacles reports both depend on it.
    impl.tileWidth = settings.cellSize * NavMeshBuilder::TILE_CELLS;
    impl.agentRadius = settings.agentRadius;
    impl.cellHeight = settings.cellHeight;
    dtVcopy(impl.origin, layers.origin);

    dtTileCacheParams cacheParams;
    std::memset(&cacheParams, 0, sizeof(cacheParams));
    dtVcopy(cacheParams.orig, layers.origin);
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = NavMeshBuilder::TILE_CELLS;
    cacheParams.height = NavMeshBuilder::TILE_CELLS;
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = 1 << tileBits;
    cacheParams.maxObstacles = MAX_OBSTACLE_PIECES;
    std::unique_ptr<dtTileCache, TileCacheDeleter> tileCache(dtAllocTileCache());
    // The cache keeps pointers into impl from here on. That holds because Impl sits on the heap
    // and does not move when the result is returned.
    if (!tileCache || dtStatusFailed(tileCache->init(&cacheParams, &impl.allocator, &NavMeshBuilder::Compressor(),
                                                      &impl.areaFlags)))
    {
        Log::Error("The navigation tile cache could not be made");
        return result;
    }
    for (NavMeshLayers::Layer& layer : layers.layers)
    {
        // With this flag the cache owns the data once the tile is accepted. A refused tile stays
        // ours and is freed here, since the Release below makes the layers forget it.
        if (dtStatusFailed(tileCache->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            dtFree(layer.data);
    }
    // Without this the destructor of layers would free data the cache now owns. Release only
    // empties the list; origin, tilesX and tilesZ are still read below.
    layers.Release();

    dtNavMeshParams meshParams;
    std::memset(&meshParams, 0, sizeof(meshParams));
    dtVcopy(meshParams.orig, layers.origin);
    meshParams.tileWidth = impl.tileWidth;
    meshParams.tileHeight = impl.tileWidth;
    meshParams.maxTiles = 1 << tileBits;
    // Tile and polygon bits share one polygon reference and always add up to 22 here. 600 layers
    // take 10 tile bits, leaving 12 for 4096 polygons per tile; at the limit of 16 tile bits only
    // 64 remain.
    meshParams.maxPolys = 1 << (22 - tileBits);
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&meshParams)))
    {
        Log::Error("The navigation mesh data was refused");
        return result;
    }
    // Builds every floor at each grid position. A tile that fails leaves a hole in the mesh and a
    // warning, and the rest is still built.
    for (int tz = 0; tz < layers.tilesZ; ++tz)
        for (int tx = 0; tx < layers.tilesX; ++tx)
            if (dtStatusFailed(tileCache->buildNavMeshTilesAt(tx, tz, mesh.get())))
                Log::Warning("Navigation build: a tile of the mesh could not be made");
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> planner(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), MAX_SEARCH_NODES)) || !planner ||
        dtStatusFailed(planner->init(mesh.get(), MAX_SEARCH_NODES)))
    {
        Log::Error("The navigation mesh query could not be made");
        return result;
    }
    // Everything has succeeded by now, so the parts move in together and no method can meet a mesh
    // without its query or cache.
    impl.mesh = std::move(mesh);
    impl.query = std::move(query);
    impl.planner = std::move(planner);
    impl.tileCache = std::move(tileCache);
    result->Measure();
    return result;
}

// Counts the polygons and the box round them, after a build or a change of tiles.
void NavMeshData::Measure()
{
    impl->polygonCount = 0;
    impl->bounds = Bounds();
    if (!impl->mesh) return;
    const dtNavMesh& mesh = *impl->mesh;
    bool first = true;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
    {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots can be unused, and a tile can lose all its polygons to obstacles; neither may
        // stretch the bounds.
        if (!tile || !tile->header || tile->header->polyCount == 0) continue;
        impl->polygonCount += tile->header->polyCount;
        const float* lo = tile->header->bmin;
        const float* hi = tile->header->bmax;
        const Bounds box = Bounds::FromMinMax({lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]});
        if (first)
            impl->bounds = box;
        else
        {
            impl->bounds.Encapsulate(box.Min());
            impl->bounds.Encapsulate(box.Max());
        }
        first = false;
    }
}

// Queues a box to be carved and returns its id for RemoveObstacle, or -1 when it is left out.
// Paths are sure to respect it only after UpdateObstacles.
int NavMeshData::AddObstacle(const NavMeshBuildSource& source)
{
    Impl& im = *impl;
    if (!im.tileCache) return -1;
    const NavMeshShape& shape = source.shape;
    // One NaN or infinity would spread through the axes into the piece counts and the pending box,
    // so such input is refused before any arithmetic.
    if (!Finite(shape.center) || !Finite(shape.size) || !Finite(source.position) || !Finite(source.scale) ||
        !std::isfinite(source.rotation.x) || !std::isfinite(source.rotation.y) ||
        !std::isfinite(source.rotation.z) || !std::isfinite(source.rotation.w))
    {
        Log::Warning("Navigation obstacle with a non-finite position, size or rotation is left out");
        return -1;
    }
    // The box's axes in the world; an upright box is carved turned about the vertical, any other as the box
    // round it.
    const Vector3 centre = source.WorldPoint({0, 0, 0});
    // The shape's unit box runs from -0.5 to 0.5, so the difference of two opposite face centres
    // is a whole edge with size, scale and rotation applied.
    Vector3 axisX = source.WorldPoint({0.5f, 0, 0}) - source.WorldPoint({-0.5f, 0, 0});
    Vector3 axisY = source.WorldPoint({0, 0.5f, 0}) - source.WorldPoint({0, -0.5f, 0});
    Vector3 axisZ = source.WorldPoint({0, 0, 0.5f}) - source.WorldPoint({0, 0, -0.5f});
    float lengthX = std::hypot(axisX.x, axisX.z);
    float lengthZ = std::hypot(axisZ.x, axisZ.z);
    float height = std::fabs(axisY.y);
    // The tolerance grows with the box: an edge 4 long may rise by up to 0.0005 and still count as
    // level, so rounding in the rotation does not turn an upright box into its larger bounding
    // box.
    const bool upright = std::fabs(axisX.y) < 1e-4f * (1 + lengthX) && std::fabs(axisZ.y) < 1e-4f * (1 + lengthZ) &&
                         std::hypot(axisY.x, axisY.z) < 1e-4f * (1 + height);
    float yaw = 0;
    // The sign is flipped to suit the turning direction of the cache: an x axis pointing along +z
    // gives a yaw of minus a quarter turn.
    if (upright && lengthX > 0)
        yaw = -std::atan2(axisX.z, axisX.x);
    else if (!upright)
    {
        Vector3 lo = centre;
        Vector3 hi = centre;
        for (int i = 0; i < 8; ++i)
        {
            // The three bits of i choose the corner: i = 5 is +x, -y, +z.
            const Vector3 p = source.WorldPoint({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        // From here the box is axis-aligned, so the axes are replaced too and yaw stays 0; the
        // piece grid below must follow the same directions as the carved boxes.
        lengthX = hi.x - lo.x;
        lengthZ = hi.z - lo.z;
        height = hi.y - lo.y;
        axisX = {lengthX, 0, 0};
        axisZ = {0, 0, lengthZ};
    }
    // Kept the agent radius away, as the ground's own obstacles are; cut into pieces of at most half a tile
    // so each touches few tiles.
    const float fullX = lengthX + 2 * im.agentRadius;
    const float fullZ = lengthZ + 2 * im.agentRadius;
    // For example, with tiles 8 wide a piece is at most 4. A box 4 long with an agent radius of
    // 0.5 has a full length of 5 and is cut in 2.
    const float piece = im.tileWidth * 0.5f;
    const int countX = std::max(1, static_cast<int>(std::ceil(fullX / piece)));
    const int countZ = std::max(1, static_cast<int>(std::ceil(fullZ / piece)));
    // The first product is taken in 64 bits so that it cannot overflow. The second sum is
    // evaluated only once the count is known to be small.
    if (static_cast<int64_t>(countX) * countZ > MAX_PIECES_PER_OBSTACLE ||
        im.pieceCount + countX * countZ > MAX_OBSTACLE_PIECES)
    {
        Log::Warning("Navigation obstacle is too large, or there are too many; it is left out");
        return -1;
    }
    // A flat box has no direction to normalise along a zero edge, so the world axis stands in and
    // a division by zero is avoided.
    const Vector3 unitX = lengthX > 0 ? Vector3(axisX.x, 0, axisX.z) / lengthX : Vector3(1, 0, 0);
    const Vector3 unitZ = lengthZ > 0 ? Vector3(axisZ.x, 0, axisZ.z) / lengthZ : Vector3(0, 0, 1);
    std::vector<dtObstacleRef> pieces;
    // Pieces share the full length evenly, so a length of 5 in 2 pieces gives a half size of 1.25.
    // The height gets one extra voxel above and below.
    const float half[3] = {fullX / countX * 0.5f, height * 0.5f + im.cellHeight, fullZ / countZ * 0.5f};
    for (int i = 0; i < countX; ++i)
        for (int k = 0; k < countZ; ++k)
        {
            // Centres each piece in its share of the box: for a length of 5 in 2 pieces the
            // offsets are -1.25 and +1.25 along the box's own axis.
            const Vector3 at = centre + unitX * ((i + 0.5f) * fullX / countX - fullX * 0.5f) +
                               unitZ * ((k + 0.5f) * fullZ / countZ - fullZ * 0.5f);
            const float c[3] = {at.x, at.y, at.z};
            dtObstacleRef ref = 0;
            dtStatus status = im.tileCache->addBoxObstacle(c, half, yaw, &ref);
            if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
            {
                // The cache takes a few requests at a time: carve those first.
                im.FlushTileCache();
                status = im.tileCache->addBoxObstacle(c, half, yaw, &ref);
            }
            // A piece the cache refuses is skipped and the others stay; only accepted pieces are
            // stored and counted, so RemoveObstacle later subtracts the same number.
            if (dtStatusFailed(status)) continue;
            pieces.push_back(ref);
            float lo[3];
            float hi[3];
            im.tileCache->getObstacleBounds(im.tileCache->getObstacleByRef(ref), lo, hi);
            const Bounds box = Bounds::FromMinMax({lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]});
            im.Pending(box);
        }
    im.pieceCount += static_cast<int>(pieces.size());
    im.obstaclesPending = true;
    int id;
    // Ids are indices into obstacles, so entries are reused but never erased; erasing one would
    // shift the ids callers hold.
    if (!im.freeObstacles.empty())
    {
        id = im.freeObstacles.back();
        im.freeObstacles.pop_back();
        im.obstacles[static_cast<size_t>(id)] = std::move(pieces);
    }
    else
    {
        id = static_cast<int>(im.obstacles.size());
        im.obstacles.push_back(std::move(pieces));
    }
    return id;
}

void NavMeshData::RemoveObstacle(int id)
{
    Impl& im = *impl;
    if (!im.tileCache || id < 0 || static_cast<size_t>(id) >= im.obstacles.size()) return;
    std::vector<dtObstacleRef>& pieces = im.obstacles[static_cast<size_t>(id)];
    for (const dtObstacleRef ref : pieces)
    {
        float lo[3];
        float hi[3];
        // A reference carries a salt, so one whose obstacle is already gone yields null and is
        // passed over.
        const dtTileCacheObstacle* obstacle = im.tileCache->getObstacleByRef(ref);
        if (!obstacle) continue;
        // The bounds are taken before the removal is requested, because a flush can drop the
        // record they are computed from.
        im.tileCache->getObstacleBounds(obstacle, lo, hi);
        const Bounds box = Bounds::FromMinMax({lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]});
        im.Pending(box);
        dtStatus status = im.tileCache->removeObstacle(ref);
        if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
        {
            im.FlushTileCache();
            im.tileCache->removeObstacle(ref);
        }
    }
    // Must come before the clear, which would make the size 0.
    im.pieceCount -= static_cast<int>(pieces.size());
    pieces.clear();
    im.freeObstacles.push_back(id);
    im.obstaclesPending = true;
}

// Carves all queued changes and reports the area whose polygons may have changed. Returns false
// and leaves `changed` alone when nothing is pending. Polygon references into rebuilt tiles become
// invalid here.
bool NavMeshData::UpdateObstacles(Bounds& changed)
{
    Impl& im = *impl;
    if (!im.tileCache || !im.obstaclesPending) return false;
    im.FlushTileCache();
    im.obstaclesPending = false;
    // The box of the whole tiles the changes touched.
    const Vector3 lo = im.pendingBounds.Min();
    const Vector3 hi = im.pendingBounds.Max();
    const float w = im.tileWidth;
    // Whole tiles are rebuilt, so the box is widened to tile borders: with an origin of 0 and
    // tiles 8 wide, x from 3 to 9 becomes 0 to 16. Heights are left as they are.
    const Vector3 tileLo(std::floor((lo.x - im.origin[0]) / w) * w + im.origin[0], lo.y,
                         std::floor((lo.z - im.origin[2]) / w) * w + im.origin[2]);
    const Vector3 tileHi(std::ceil((hi.x - im.origin[0]) / w) * w + im.origin[0], hi.y,
                         std::ceil((hi.z - im.origin[2]) / w) * w + im.origin[2]);
    changed = Bounds::FromMinMax(tileLo, tileHi);
    im.hasPendingBounds = false;
    // The polygon count and bounds change only here after a build, so IsEmpty and GetBounds follow
    // the obstacles from this point on.
    Measure();
    return true;
}

// A shortcut that avoids a box search by trying the known polygon and then its direct neighbours.
// On success `polygon` may have changed to a neighbour; on false both outputs are untouched, and
// the point may still be on the mesh elsewhere.
bool NavMeshData::ProjectOnPolygon(uint64_t& polygon, const Vector3& point, int areaMask, Vector3& onMesh) const
{
    if (!impl->mesh || !Finite(point)) return false;
    const dtNavMesh& mesh = *impl->mesh;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // Fails for references from before their tile was rebuilt, as the salt in them no longer
    // matches.
    if (dtStatusFailed(mesh.getTileAndPolyByRef(static_cast<dtPolyRef>(polygon), &tile, &poly))) return false;
    const float pos[3] = {point.x, point.y, point.z};
    // The polygons a query with the mask walks (the flags carry each polygon's area bit).
    const auto include = static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu);
    // Close to the height of the polygon under it, the point's nearest mesh point is straight below it.
    auto onto = [&](const dtPolyRef ref, unsigned short flags)
    {
        float height = 0;
        if (!(flags & include) || dtStatusFailed(impl->query->getPolyHeight(ref, pos, &height)) ||
            std::fabs(height - point.y) > QUICK_PROJECTION_HEIGHT)
            return false;
        onMesh = {point.x, height, point.z};
        polygon = ref;
        return true;
    };
    if (onto(static_cast<dtPolyRef>(polygon), poly->flags)) return true;
    // The target often steps into a neighbour of the polygon.
    for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
    {
        // The links belong to the starting polygon, so the search goes one step out and no
        // further, even though a hit overwrites `polygon`.
        const dtPolyRef ref = tile->links[link].ref;
        const dtMeshTile* neighbourTile = nullptr;
        const dtPoly* neighbour = nullptr;
        if (ref != 0 && dtStatusSucceed(mesh.getTileAndPolyByRef(ref, &neighbourTile, &neighbour)) &&
            onto(ref, neighbour->flags))
            return true;
    }
    return false;
}

// Copies what ProjectOnFlatPolygon needs to work without the mesh. A true result means only that
// the polygon exists; vertexCount is set last, once the polygon has proved flat, so it tells
// whether the copy can be projected on.
bool NavMeshData::CopyFlatPolygon(uint64_t polygon, NavMeshFlatPolygon& copy) const
{
    static_assert(NavMeshFlatPolygon::MAX_VERTICES == DT_VERTS_PER_POLYGON);
    copy = NavMeshFlatPolygon{};
    if (!impl->mesh) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(impl->mesh->getTileAndPolyByRef(static_cast<dtPolyRef>(polygon), &tile, &poly))) return false;
    copy.polygon = polygon;
    copy.areaBits = poly->flags;
    if (poly->getType() != DT_POLYTYPE_GROUND || poly->vertCount < 3) return true;
    const int count = poly->vertCount;
    // Vertices are stored as x, y, z triples, so vertex index 5 has its height at element 16.
    const float height = tile->verts[poly->verts[0] * 3 + 1];
    for (int i = 0; i < count; ++i)
    {
        const float* v = &tile->verts[poly->verts[i] * 3];
        // The comparison is exact because a single height must hold for every point of the
        // polygon.
        if (v[1] != height) return true;
        dtVcopy(&copy.vertices[i * 3], v);
    }
    if (tile->detailMeshes)
    {
        // Detail meshes run parallel to the polygons, so the polygon's position in its tile is
        // also the index of its detail mesh. Its extra vertices can add bumps the outline does not
        // show.
        const dtPolyDetail& detail = tile->detailMeshes[poly - tile->polys];
        for (unsigned int i = 0; i < detail.vertCount; ++i)
            if (tile->detailVerts[(detail.vertBase + i) * 3 + 1] != height) return true;
    }
    copy.height = height;
    copy.vertexCount = count;
    return true;
}

bool NavMeshData::ProjectOnFlatPolygon(const NavMeshFlatPolygon& copy, const Vector3& point, int areaMask,
                                       Vector3& onMesh)
{
    // The same tests as the mesh's: its area bit against the mask, the point over its outline, and near its
    // height (which is the height of every point of a flat polygon).
    if (copy.vertexCount < 3 || !(copy.areaBits & (static_cast<uint32_t>(areaMask) & 0xffffu)) || !Finite(point))
        return false;
    // Reads only the copy, so it does not notice later changes to the mesh.
    const float pos[3] = {point.x, point.y, point.z};
    if (!dtPointInPolygon(pos, copy.vertices, copy.vertexCount) ||
        std::fabs(copy.height - point.y) > QUICK_PROJECTION_HEIGHT)
        return false;
    onMesh = {point.x, copy.height, point.z};
    return true;
}

// Projects both ends and starts a sliced search. False means an end has no polygon in reach or the
// search was refused, and there is nothing to continue.
bool NavMeshData::BeginPlan(const Vector3& from, const Vector3& to, int areaMask)
{
    Impl& im = *impl;
    if (IsEmpty() || !im.planner) return false;
    // The filter is a member because Detour keeps a pointer to it for the later slices; a local
    // one would be gone by the first ContinuePlan.
    im.planFilter = im.Filter(areaMask, areaCosts);
    const Vector3 extents = NavMesh::ProjectionExtents();
    dtPolyRef startRef = 0;
    Vector3 start;
    Vector3 end;
    float distance = 0;
    if (!im.Nearest(from, extents, im.planFilter, startRef, start, distance) ||
        !im.Nearest(to, extents, im.planFilter, im.planEnd, end, distance))
        return false;
    im.planStart = startRef;
    im.planStartPos[0] = start.x;
    im.planStartPos[1] = start.y;
    im.planStartPos[2] = start.z;
    im.planEndPos[0] = end.x;
    im.planEndPos[1] = end.y;
    im.planEndPos[2] = end.z;
    // A search under way reads "in progress"; one that ends at once, success.
    return !dtStatusFailed(
        im.planner->initSlicedFindPath(startRef, im.planEnd, im.planStartPos, im.planEndPos, &im.planFilter));
}

// Runs at least one iteration even when asked for 0 or fewer, so repeated calls make progress.
// `done` means only that the search has stopped, by success or by failure; FinishPlan tells which.
int NavMeshData::ContinuePlan(int iterations, bool& done)
{
    done = true;
    if (!impl->planner) return 0;
    int used = 0;
    const dtStatus status = impl->planner->updateSlicedFindPath(std::max(iterations, 1), &used);
    done = !dtStatusInProgress(status);
    return used;
}

bool NavMeshData::FinishPlan(NavMeshPath& path, NavMeshCorridor& corridor)
{
    Impl& im = *impl;
    // Cleared first, so a false return leaves no old path behind.
    path.ClearCorners();
    corridor.Clear();
    if (!im.planner) return false;
    // Whether the search reached the target's polygon, read before finishing (which rewrites the links).
    const dtNode* reached = im.planStart == im.planEnd ? nullptr : im.planner->getNodePool()->findNode(im.planEnd, 0);
    // A node that is merely open was seen but not yet settled; only a closed target node means the
    // search arrived. Start and target in one polygon count as reached without looking for a node.
    const bool missed = im.planStart != im.planEnd && (!reached || !(reached->flags & DT_NODE_CLOSED));
    int nearest = 0;
    if (missed)
        nearest = im.NearestReachable(*im.planner, im.planEndPos, im.corridorScratch.data(), MAX_PATH_POLYGONS);
    int count = 0;
    // Finishing also resets the search; with the nearest path already taken its own answer goes to scratch.
    const dtStatus found = nearest > 0 ? im.planner->finalizeSlicedFindPath(im.cornerRefs.data(), &count, MAX_CORNERS)
                                       : im.planner->finalizeSlicedFindPath(im.corridorScratch.data(), &count,
                                                                            MAX_PATH_POLYGONS);
    if (nearest > 0)
        count = nearest;
    else if (dtStatusFailed(found) || count <= 0)
        return false;
    return im.Straighten(im.planStartPos, im.planEndPos, im.corridorScratch.data(), count,
                         missed || dtStatusDetail(found, DT_PARTIAL_RESULT), im.planEnd, path, &corridor);
}

// Moves the end of a complete path to a nearby target without a new search. False asks for a fresh
// plan. On success the path starts again at the agent's position, so corner indices from before
// the call no longer apply.
bool NavMeshData::AdjustEnd(NavMeshCorridor& corridor, NavMeshPath& path, size_t nextCorner,
                            const Vector3& position, const Vector3& target, int areaMask)
{
    Impl& im = *impl;
    if (IsEmpty() || corridor.polygons.empty() || nextCorner == 0 || nextCorner >= corridor.cornerPolygons.size() ||
        corridor.cornerPolygons.size() != path.CornerCount() || path.Status() != NavMeshPathStatus::PathComplete)
        return false;
    const dtNavMesh& mesh = *im.mesh;
    // Corner indices bound the agent's place in the corridor: with cornerPolygons 0, 2, 5 and
    // nextCorner 2 it is looked for in polygons 2 to 5.
    const size_t lo = corridor.cornerPolygons[nextCorner - 1];
    const size_t hi = std::min<size_t>(corridor.cornerPolygons[nextCorner], corridor.polygons.size() - 1);
    // An obstacle update may have rebuilt tiles under the corridor, so each polygon still ahead is
    // checked before use.
    for (size_t k = lo; k < corridor.polygons.size(); ++k)
        if (!mesh.isValidPolyRef(static_cast<dtPolyRef>(corridor.polygons[k]))) return false;
    // The polygon the agent stands in, between the corners it walks between.
    const float pos[3] = {position.x, position.y, position.z};
    // If the agent is over none of these polygons, the corridor starts at the previous corner's
    // polygon.
    size_t from = lo;
    for (size_t k = lo; k <= hi; ++k)
    {
        float closest[3];
        bool over = false;
        if (dtStatusSucceed(im.query->closestPointOnPoly(static_cast<dtPolyRef>(corridor.polygons[k]), pos, closest,
                                                         &over)) &&
            over)
        {
            from = k;
            break;
        }
    }
    // Slide the end over the mesh to the target; a wall on the way means a fresh plan.
    const dtQueryFilter filter = im.Filter(areaMask, areaCosts);
    const Vector3 oldEnd = corridor.end;
    const float start[3] = {oldEnd.x, oldEnd.y, oldEnd.z};
    const float goal[3] = {target.x, target.y, target.z};
    float reached[3];
    dtPolyRef visited[MAX_SLIDE_POLYGONS];
    int visitedCount = 0;
    if (dtStatusFailed(im.query->moveAlongSurface(static_cast<dtPolyRef>(corridor.polygons.back()), start, goal,
                                                  &filter, reached, visited, &visitedCount, MAX_SLIDE_POLYGONS)) ||
        visitedCount <= 0)
        return false;
    const float dx = reached[0] - goal[0];
    const float dz = reached[2] - goal[2];
    // The slide stops at walls, so ending over 0.001 from the target on the ground plane counts as
    // blocked. Height is ignored, since moveAlongSurface does not settle it on the surface.
    if (dx * dx + dz * dz > 1e-6f) return false;
    float height = reached[1];
    if (dtStatusSucceed(im.query->getPolyHeight(visited[visitedCount - 1], reached, &height))) reached[1] = height;

    // The corridor from the agent's polygon, its end replaced from the furthest polygon it shares with the
    // slide.
    int count = 0;
    for (size_t k = from; k < corridor.polygons.size() && count < MAX_PATH_POLYGONS; ++k)
        im.corridorScratch[static_cast<size_t>(count++)] = static_cast<dtPolyRef>(corridor.polygons[k]);
    int shared = -1;
    int sharedVisited = -1;
    for (int i = count - 1; i >= 0 && shared < 0; --i)
        for (int j = visitedCount - 1; j >= 0; --j)
            if (im.corridorScratch[static_cast<size_t>(i)] == visited[j])
            {
                shared = i;
                sharedVisited = j;
                break;
            }
    if (shared < 0) return false;
    // With A B C in the corridor and a slide through C and D, shared is 2 and sharedVisited 0, so
    // three polygons are kept and D is added. If the buffer fills first, Straighten sees a
    // different last polygon and marks the path partial.
    count = shared + 1;
    for (int j = sharedVisited + 1; j < visitedCount && count < MAX_PATH_POLYGONS; ++j)
        im.corridorScratch[static_cast<size_t>(count++)] = visited[j];
    // Straightening writes the path and the corridor (in the storage they have) only once it succeeds; the
    // new corridor is read from the scratch list, not from the old one.
    return im.Straighten(pos, reached, im.corridorScratch.data(), count, false, visited[visitedCount - 1], path,
                         &corridor);
}

NavMeshData::NavMeshData() : impl(std::make_unique<Impl>())
{
    areaCosts.fill(1.0f);
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to destroy it.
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

// Searches in one call on the ordinary query, leaving a plan in progress on the planner untouched.
// Returns true for partial paths too, so callers must read the path's status.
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
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) ||
                         impl->polygons[static_cast<size_t>(polygonCount - 1)] != endRef;
    if (partial)
    {
        // Replaces Detour's own partial path with the one to the reachable point truly closest to
        // the target; endPos moves there too. When it finds nothing, the path from findPath stays.
        const int nearest =
            impl->NearestReachable(*impl->query, endPos, impl->polygons.data(), MAX_PATH_POLYGONS);
        if (nearest > 0) polygonCount = nearest;
    }
    return impl->Straighten(startPos, endPos, impl->polygons.data(), polygonCount, partial, endRef, path,
                            nullptr);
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
    // The search box reaches further at its corners than the radius: for a maxDistance of 2 a
    // corner is about 3.46 away. The distance test turns the box into a sphere.
    if (!impl->Nearest(point, {maxDistance, maxDistance, maxDistance}, filter, ref, position, distance) ||
        distance > maxDistance)
        return false;
    impl->FillHit(ref, position, distance, hit);
    return true;
}

// Unlike SamplePosition, this accepts whatever the box search finds, with no limit on the straight
// distance.
bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask,
                              NavMeshHit& hit) const
{
    uint64_t polygon = 0;
    return impl->FindNearest(point, halfExtents, areaMask, areaCosts, hit, polygon);
}

bool NavMeshData::Project(const Vector3& point, int areaMask, NavMeshHit& hit) const
{
    return FindNearest(point, NavMesh::ProjectionExtents(), areaMask, hit);
}

bool NavMeshData::Project(const Vector3& point, int areaMask, NavMeshHit& hit, uint64_t& polygon) const
{
    return impl->FindNearest(point, NavMesh::ProjectionExtents(), areaMask, areaCosts, hit, polygon);
}

void NavMeshData::SetAreaCost(int area, float cost)
{
    if (area < 0 || area >= NavMesh::MAX_AREAS) return;
    // Costs below 1 would make the search's straight-line estimate too high, and it could then
    // miss the cheapest path. So 0.5 becomes 1, as do NaN and infinity.
    areaCosts[static_cast<size_t>(area)] = std::isfinite(cost) ? std::max(cost, 1.0f) : 1.0f;
}

float NavMeshData::GetAreaCost(int area) const
{
    // An unknown area costs 1, the same as an area whose cost was never set.
    if (area < 0 || area >= NavMesh::MAX_AREAS) return 1.0f;
    return areaCosts[static_cast<size_t>(area)];
}

} // namespace engine
