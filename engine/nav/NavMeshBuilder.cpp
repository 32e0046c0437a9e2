#include "engine/nav/NavMeshBuilder.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace engine
{

namespace
{

// Recast reserves area 0 for "nothing"; our areas sit one above it while the mesh is built, and the tops of
// walkable boxes one or two groups of MAX_AREAS above that: the tiles split their polygons where the area
// changes, so a raised top gets polygons of its own at its own height instead of sharing the ground's.
unsigned char RecastArea(int area, int group = 0)
{
    if (area == NavMesh::NOT_WALKABLE_AREA) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1 + group * NavMesh::MAX_AREAS);
}

// Forwards the library's warnings and errors to our console; its progress chatter is dropped.
// Tiles are built on several threads; each keeps what the library reports, and the build logs it
// afterwards on the calling thread, tile by tile.
class BuildContext : public rcContext
{
public:
    BuildContext() : rcContext(true) {}

    struct Message
    {
        rcLogCategory category = RC_LOG_PROGRESS;
        std::string text;
    };
    std::vector<Message> messages;

    void Report(rcLogCategory category, std::string text) { messages.push_back({category, std::move(text)}); }
    void Flush()
    {
        for (const Message& message : messages)
        {
            if (message.category == RC_LOG_ERROR)
                Log::Error(message.text);
            else if (message.category == RC_LOG_WARNING)
                Log::Warning(message.text);
        }
        messages.clear();
    }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override
    {
        if (category != RC_LOG_ERROR && category != RC_LOG_WARNING) return;
        Report(category, "Navigation build: " + std::string(msg, static_cast<size_t>(std::max(len, 0))));
    }
};

struct HeightfieldDeleter
{
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter
{
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter
{
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Layers are kept as they are: they are small, and a rebuild of a tile should not pay for unpacking.
class PlainCompressor : public dtTileCacheCompressor
{
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxSize, int* compressedSize) override
    {
        if (bufferSize > maxSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override
    {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

float Sanitise(float value, float fallback, float low, float high)
{
    if (!std::isfinite(value)) return fallback;
    return Mathf::Clamp(value, low, high);
}

// Triangle soup handed to the rasteriser.
struct Geometry
{
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;

    int AddVertex(const Vector3& v)
    {
        verts.push_back(v.x);
        verts.push_back(v.y);
        verts.push_back(v.z);
        return static_cast<int>(verts.size() / 3 - 1);
    }

    // Adds a triangle facing `outward`: the slope test reads the normal from the winding.
    void AddTriangle(int a, int b, int c, const Vector3& outward, unsigned char area)
    {
        const Vector3 va(verts[a * 3], verts[a * 3 + 1], verts[a * 3 + 2]);
        const Vector3 vb(verts[b * 3], verts[b * 3 + 1], verts[b * 3 + 2]);
        const Vector3 vc(verts[c * 3], verts[c * 3 + 1], verts[c * 3 + 2]);
        // The library's normal is cross(b - a, c - a) in its own axis order.
        const Vector3 e0 = vb - va;
        const Vector3 e1 = vc - va;
        const Vector3 normal(e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x);
        if (Vector3::Dot(normal, outward) < 0) std::swap(b, c);
        tris.push_back(a);
        tris.push_back(b);
        tris.push_back(c);
        areas.push_back(area);
    }
};

// Corners of the unit box, bit 0 = +x, bit 1 = +y, bit 2 = +z.
Vector3 UnitCorner(int i)
{
    return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
}

void AddBox(Geometry& geometry, const NavMeshBuildSource& source, unsigned char area)
{
    std::array<int, 8> index{};
    Vector3 centre;
    for (int i = 0; i < 8; ++i)
    {
        const Vector3 p = source.WorldPoint(UnitCorner(i));
        index[static_cast<size_t>(i)] = geometry.AddVertex(p);
        centre = centre + p * 0.125f;
    }
    // Each face by its four corner bits, in order round the face.
    static constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& face : FACES)
    {
        Vector3 faceCentre;
        for (int corner : face)
            faceCentre = faceCentre + source.WorldPoint(UnitCorner(corner)) * 0.25f;
        const Vector3 outward = faceCentre - centre;
        const int a = index[static_cast<size_t>(face[0])];
        const int b = index[static_cast<size_t>(face[1])];
        const int c = index[static_cast<size_t>(face[2])];
        const int d = index[static_cast<size_t>(face[3])];
        geometry.AddTriangle(a, b, c, outward, area);
        geometry.AddTriangle(a, c, d, outward, area);
    }
}

void AddPlane(Geometry& geometry, const NavMeshBuildSource& source, unsigned char area)
{
    const Vector3 p0 = source.WorldPoint({-0.5f, 0, -0.5f});
    const Vector3 p1 = source.WorldPoint({0.5f, 0, -0.5f});
    const Vector3 p2 = source.WorldPoint({0.5f, 0, 0.5f});
    const Vector3 p3 = source.WorldPoint({-0.5f, 0, 0.5f});
    const int a = geometry.AddVertex(p0);
    const int b = geometry.AddVertex(p1);
    const int c = geometry.AddVertex(p2);
    const int d = geometry.AddVertex(p3);
    // A plane is walked on from whichever side faces up.
    geometry.AddTriangle(a, b, c, Vector3::Up, area);
    geometry.AddTriangle(a, c, d, Vector3::Up, area);
}

// A box's footprint on the ground (convex hull of its corners seen from above) and its height range.
struct Footprint
{
    std::vector<float> verts; // x, y, z per point; y unused
    float ymin = 0;
    float ymax = 0;
    unsigned char area = RC_NULL_AREA;
};

Footprint MakeFootprint(const NavMeshBuildSource& source, unsigned char area)
{
    std::vector<Vector3> points;
    Footprint result;
    result.area = area;
    result.ymin = Mathf::INFINITY_F;
    result.ymax = -Mathf::INFINITY_F;
    for (int i = 0; i < 8; ++i)
    {
        const Vector3 p = source.WorldPoint(UnitCorner(i));
        points.push_back(p);
        result.ymin = std::min(result.ymin, p.y);
        result.ymax = std::max(result.ymax, p.y);
    }
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Monotone chain hull on x and z.
    auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b)
    { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    std::vector<Vector3> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i)
    {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    for (const Vector3& p : hull)
    {
        result.verts.push_back(p.x);
        result.verts.push_back(0);
        result.verts.push_back(p.z);
    }
    return result;
}

int AreaOf(const NavMeshShape& shape)
{
    if (shape.area < 0 || shape.area >= NavMesh::MAX_AREAS)
    {
        Log::Warning("Navigation shape area " + std::to_string(shape.area) + " is out of range 0.." +
                     std::to_string(NavMesh::MAX_AREAS - 1) + "; it is built as walkable");
        return NavMesh::WALKABLE_AREA;
    }
    return shape.area;
}

} // namespace

NavMeshLayers::~NavMeshLayers()
{
    Clear();
}

void NavMeshLayers::Clear()
{
    for (Layer& layer : layers)
        dtFree(layer.data);
    layers.clear();
}

size_t NavMeshBuilder::BuildThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores, 1, MAX_BUILD_THREADS);
}

dtTileCacheCompressor& NavMeshBuilder::Compressor()
{
    static PlainCompressor compressor;
    return compressor;
}

int NavMeshBuilder::WalkableHeight(const NavMeshBuildSettings& settings)
{
    return std::max(3, Mathf::CeilToInt(settings.agentHeight / settings.cellHeight));
}

int NavMeshBuilder::WalkableClimb(const NavMeshBuildSettings& settings)
{
    return std::min(Mathf::FloorToInt(settings.agentClimb / settings.cellHeight), WalkableHeight(settings) - 1);
}

int NavMeshBuilder::WalkableRadius(const NavMeshBuildSettings& settings)
{
    return Mathf::CeilToInt(settings.agentRadius / settings.cellSize);
}

NavMeshBuildSettings NavMeshBuilder::Sanitised(const NavMeshBuildSettings& s)
{
    const NavMeshBuildSettings d;
    NavMeshBuildSettings r;
    r.cellSize = Sanitise(s.cellSize, d.cellSize, 0.01f, 10.0f);
    r.cellHeight = Sanitise(s.cellHeight, d.cellHeight, 0.01f, 10.0f);
    r.agentRadius = Sanitise(s.agentRadius, d.agentRadius, 0.0f, 100.0f);
    r.agentHeight = Sanitise(s.agentHeight, d.agentHeight, r.cellHeight * 3, 100.0f);
    r.agentClimb = Sanitise(s.agentClimb, d.agentClimb, 0.0f, r.agentHeight);
    r.agentSlope = Sanitise(s.agentSlope, d.agentSlope, 0.0f, 89.0f);
    r.minRegionArea = Sanitise(s.minRegionArea, d.minRegionArea, 0.0f, 1.0e6f);
    return r;
}

bool NavMeshBuilder::Build(const NavMeshBuildInput& input, NavMeshLayers& out)
{
    out.Clear();
    const NavMeshBuildSettings settings = Sanitised(input.settings);
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;

    // Walkable ground is rasterised before obstacles: where a solid and the ground share a voxel column the
    // later, taller obstacle span then wins the column's top.
    Geometry geometry;
    std::vector<Footprint> marks;
    std::vector<Footprint> obstacleMarks;
    int boxCount = 0;
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const NavMeshBuildSource& source : input.sources)
        {
            const NavMeshShape& shape = source.shape;
            if (!Finite(shape.center) || !Finite(shape.size) || !Finite(shape.rotation) ||
                !Finite(source.position) || !Finite(source.scale) || !Finite(source.rotation))
            {
                if (pass == 0)
                    Log::Warning("Navigation shape with a non-finite position, size or rotation is left out");
                continue;
            }
            const bool obstacle = shape.use == NavMeshShapeUse::Obstacle;
            if (shape.use == NavMeshShapeUse::AreaVolume)
            {
                if (pass == 0) marks.push_back(MakeFootprint(source, RecastArea(AreaOf(shape))));
                continue;
            }
            if (obstacle != (pass == 1)) continue;
            const int group = shape.type == NavMeshShapeType::Box ? 1 + (boxCount++ % 2) : 0;
            const unsigned char area = obstacle ? RC_NULL_AREA : RecastArea(AreaOf(shape), group);
            if (shape.type == NavMeshShapeType::Plane)
                AddPlane(geometry, source, area);
            else
                AddBox(geometry, source, area);
            // Obstacles are also cut out of the finished field, so nothing stands on top of one.
            if (obstacle) obstacleMarks.push_back(MakeFootprint(source, RC_NULL_AREA));
        }
    }
    if (geometry.tris.empty()) return true;

    const int nv = static_cast<int>(geometry.verts.size() / 3);
    const int nt = static_cast<int>(geometry.tris.size() / 3);
    float bmin[3];
    float bmax[3];
    rcCalcBounds(geometry.verts.data(), nv, bmin, bmax);
    // The lowest ground lands just under a voxel boundary, so its walkable top is its own height (to within
    // a hundredth of a voxel) rather than a voxel above it.
    bmin[1] -= ch * 0.99f;
    bmax[1] += settings.agentHeight;

    const double widthCells = std::ceil((static_cast<double>(bmax[0]) - bmin[0]) / cs);
    const double depthCells = std::ceil((static_cast<double>(bmax[2]) - bmin[2]) / cs);
    if (!(widthCells * depthCells <= static_cast<double>(MAX_GRID_CELLS)))
    {
        Log::Error("Navigation build: the ground is too large for cell size " + std::to_string(cs) +
                   " (at most " + std::to_string(MAX_GRID_CELLS) + " cells)");
        return false;
    }
    if ((static_cast<double>(bmax[1]) - bmin[1]) / ch > RC_SPAN_MAX_HEIGHT)
        Log::Warning("Navigation build: the geometry is taller than the voxel column; the top is cut off");

    out.origin[0] = bmin[0];
    out.origin[1] = bmin[1];
    out.origin[2] = bmin[2];
    const float tileWidth = cs * TILE_CELLS;
    out.tilesX = std::max(1, static_cast<int>(std::ceil(widthCells / TILE_CELLS)));
    out.tilesZ = std::max(1, static_cast<int>(std::ceil(depthCells / TILE_CELLS)));

    // Each tile is voxelised with a border wide enough for the erosion and the region building to see
    // past its edge, so neighbouring tiles meet seamlessly.
    const int walkableHeight = WalkableHeight(settings);
    const int walkableClimb = WalkableClimb(settings);
    const int walkableRadius = WalkableRadius(settings);
    const int border = walkableRadius + 3;
    const int side = TILE_CELLS + border * 2;
    if (side > 255)
    {
        Log::Error("Navigation build: the agent radius is too large for cell size " + std::to_string(cs));
        return false;
    }
    std::vector<unsigned char> areas = geometry.areas;
    {
        BuildContext ctx;
        rcClearUnwalkableTriangles(&ctx, settings.agentSlope, geometry.verts.data(), nv, geometry.tris.data(),
                                   nt, areas.data());
        ctx.Flush();
    }

    // One tile: voxelised, filtered, marked, eroded and split into its floors. Reads only what is shared
    // above; writes only its own context and layers.
    auto buildTile = [&](int tx, int tz, BuildContext& ctx, std::vector<NavMeshLayers::Layer>& made) -> bool
    {
        float tmin[3] = {bmin[0] + tx * tileWidth - border * cs, bmin[1], bmin[2] + tz * tileWidth - border * cs};
        float tmax[3] = {bmin[0] + (tx + 1) * tileWidth + border * cs, bmax[1],
                         bmin[2] + (tz + 1) * tileWidth + border * cs};
        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&ctx, *solid, side, side, tmin, tmax, cs, ch))
        {
            ctx.Report(RC_LOG_ERROR, "Navigation build: out of memory for the voxel field");
            return false;
        }
        if (!rcRasterizeTriangles(&ctx, geometry.verts.data(), nv, geometry.tris.data(), areas.data(), nt, *solid,
                                  walkableClimb))
            return false;
        rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
        if (!compact || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *compact))
            return false;
        solid.reset();
        // Area volumes in content order (a later one wins where they overlap), then the obstacles over all.
        for (const auto* list : {&marks, &obstacleMarks})
        {
            for (const Footprint& mark : *list)
            {
                if (mark.verts.size() < 9) continue;
                // A voxel of slack on top: a solid's top voxel is rounded up when rasterised.
                rcMarkConvexPolyArea(&ctx, mark.verts.data(), static_cast<int>(mark.verts.size() / 3), mark.ymin,
                                     mark.ymax + ch, mark.area, *compact);
            }
        }
        if (!rcErodeWalkableArea(&ctx, walkableRadius, *compact)) return false;
        std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
        if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, border, walkableHeight, *layers)) return false;
        for (int i = 0; i < layers->nlayers; ++i)
        {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header;
            std::memset(&header, 0, sizeof(header));
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            header.ty = tz;
            header.tlayer = i;
            rcVcopy(header.bmin, layer.bmin);
            rcVcopy(header.bmax, layer.bmax);
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            NavMeshLayers::Layer one;
            if (dtStatusFailed(dtBuildTileCacheLayer(&Compressor(), &header, layer.heights, layer.areas,
                                                     layer.cons, &one.data, &one.size)))
            {
                ctx.Report(RC_LOG_ERROR, "Navigation build: a tile layer could not be stored");
                return false;
            }
            made.push_back(one);
        }
        return true;
    };

    // Tiles are independent: they are shared out among a few threads, and their layers, messages and
    // failures are gathered in tile order, so the result is the same whatever thread built what.
    const size_t tileCount = static_cast<size_t>(out.tilesX) * static_cast<size_t>(out.tilesZ);
    std::vector<std::vector<NavMeshLayers::Layer>> tileLayers(tileCount);
    std::vector<BuildContext> contexts(tileCount);
    std::vector<char> built(tileCount, 0);
    std::atomic<size_t> next{0};
    auto work = [&]
    {
        for (size_t t = next++; t < tileCount; t = next++)
        {
            const int tx = static_cast<int>(t % static_cast<size_t>(out.tilesX));
            const int tz = static_cast<int>(t / static_cast<size_t>(out.tilesX));
            built[t] = buildTile(tx, tz, contexts[t], tileLayers[t]) ? 1 : 0;
        }
    };
    const size_t threadCount = std::min<size_t>(BuildThreads(), (tileCount + TILES_PER_THREAD - 1) / TILES_PER_THREAD);
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threadCount; ++i)
    {
        try
        {
            helpers.emplace_back(work);
        }
        catch (const std::system_error&)
        {
            break; // no more threads to be had: the others share the tiles
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();

    bool ok = true;
    for (size_t t = 0; t < tileCount; ++t)
    {
        contexts[t].Flush();
        for (const NavMeshLayers::Layer& layer : tileLayers[t])
            out.layers.push_back(layer);
        ok = ok && built[t];
    }
    if (!ok)
    {
        out.Clear();
        return false;
    }
    return true;
}

} // namespace engine
