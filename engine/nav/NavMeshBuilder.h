#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshShape.h"

#include <cstddef>
#include <memory>
#include <vector>

struct dtTileCacheCompressor;

namespace engine
{

struct NavMeshBuildInput;

/// The compressed tile-cache layers of a tiled navigation mesh, as the builder made them: the grid they sit
/// on and each layer's data. Data not taken by a tile cache is freed on destruction.
class NavMeshLayers
{
public:
    /// One layer of one tile (a tile has a layer per floor it holds).
    struct Layer
    {
        /// Data allocated by the navigation library.
        unsigned char* data = nullptr;
        /// Its size in bytes.
        int size = 0;
    };

    NavMeshLayers() = default;
    ~NavMeshLayers();
    NavMeshLayers(const NavMeshLayers&) = delete;
    NavMeshLayers& operator=(const NavMeshLayers&) = delete;

    /// The low corner of the tile grid (world units).
    float origin[3] = {0, 0, 0};
    /// Number of tiles along x and along z.
    int tilesX = 0;
    /// Number of tiles along z.
    int tilesZ = 0;
    /// The layers, tile by tile.
    std::vector<Layer> layers;

    /// Gives up ownership of every layer (a tile cache frees them from now on).
    void Release() { layers.clear(); }
    /// Frees every layer.
    void Clear();
};

/// Turns content shapes into navigation mesh layers: the shapes are voxelised tile by tile, filtered for
/// what an agent of the settings' size can walk, eroded by the agent radius and split into the floors of
/// each tile. The tile cache turns the layers into polygons, with obstacles carved into them.
class NavMeshBuilder
{
public:
    /// Most voxel columns one build may use; larger ground needs a larger cell size.
    static constexpr long long MAX_GRID_CELLS = 1LL << 23;
    /// Voxel columns along each side of a tile: an obstacle change rebuilds the few tiles it touches.
    static constexpr int TILE_CELLS = 32;
    /// Most threads a build shares its tiles among (the calling one included), and the fewest tiles that
    /// are worth a thread of their own. The game scene's ground is some 600 tiles, most of its start-up:
    /// eight threads build it in little more than half the time of four.
    static constexpr size_t MAX_BUILD_THREADS = 8;
    static constexpr size_t TILES_PER_THREAD = 16;
    /// The threads a build uses: the machine's cores, at most MAX_BUILD_THREADS.
    static size_t BuildThreads();

    /// The settings with every value brought into its working range.
    static NavMeshBuildSettings Sanitised(const NavMeshBuildSettings& settings);
    /// Builds the layers of the input into `out`. Returns false (logged) when the build fails; an input with
    /// no walkable ground succeeds with no layers.
    static bool Build(const NavMeshBuildInput& input, NavMeshLayers& out);
    /// Voxel settings shared by the builder and the tile cache: the agent's height, climb and radius in
    /// voxels.
    static int WalkableHeight(const NavMeshBuildSettings& settings);
    /// The highest step in voxels.
    static int WalkableClimb(const NavMeshBuildSettings& settings);
    /// The agent radius in voxels.
    static int WalkableRadius(const NavMeshBuildSettings& settings);
    /// The packing the layers are stored with (shared by the builder and the tile cache).
    static dtTileCacheCompressor& Compressor();
};

} // namespace engine
