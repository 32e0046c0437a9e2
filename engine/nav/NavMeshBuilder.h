#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshShape.h"

#include <memory>

namespace engine
{

struct NavMeshBuildInput;

/// Detour tile data made by the builder; freed on destruction unless taken.
class NavMeshTileData
{
public:
    NavMeshTileData() = default;
    ~NavMeshTileData();
    NavMeshTileData(const NavMeshTileData&) = delete;
    NavMeshTileData& operator=(const NavMeshTileData&) = delete;

    /// The data (null for an empty mesh).
    unsigned char* Data() const { return data; }
    /// Its size in bytes.
    int Size() const { return size; }
    /// Gives up ownership (the navigation mesh frees it from now on).
    void Release()
    {
        data = nullptr;
        size = 0;
    }
    /// Takes data allocated by the navigation library.
    void Reset(unsigned char* newData, int newSize);

private:
    unsigned char* data = nullptr;
    int size = 0;
};

/// Turns content shapes into navigation mesh data: the shapes are voxelised, filtered for what an agent of
/// the settings' size can walk, eroded by the agent radius, split into regions and polygons.
class NavMeshBuilder
{
public:
    /// Most voxel columns one build may use; larger ground needs a larger cell size.
    static constexpr long long MAX_GRID_CELLS = 1LL << 23;

    /// The settings with every value brought into its working range.
    static NavMeshBuildSettings Sanitised(const NavMeshBuildSettings& settings);
    /// Builds the mesh of the input into `out`. Returns false (logged) when the build fails; an input with
    /// no walkable ground succeeds with empty data.
    static bool Build(const NavMeshBuildInput& input, NavMeshTileData& out);
};

} // namespace engine
