#pragma once

namespace engine
{

/// How a navigation mesh is built: the agent it is made for and the voxel grid it is sampled on. Lengths in
/// world units, the slope in degrees.
struct NavMeshBuildSettings
{
    /// Agents keep this far from walls and obstacles.
    float agentRadius = 0.5f;
    /// Space agents need above the ground.
    float agentHeight = 2.0f;
    /// The highest step agents walk up.
    float agentClimb = 0.4f;
    /// The steepest slope agents walk, in degrees.
    float agentSlope = 45.0f;
    /// Horizontal size of one voxel: smaller is more exact and slower to build. Half the agent radius is
    /// fine enough for agents to pass where they fit (the default: half the default radius; the game's
    /// agents of radius 0.4 are built at 0.2).
    float cellSize = 0.25f;
    /// Vertical size of one voxel.
    float cellHeight = 0.1f;
    /// Islands of walkable ground smaller than this (square units) are dropped.
    float minRegionArea = 2.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("agentClimb", agentClimb);
        v("agentSlope", agentSlope);
        v("cellSize", cellSize);
        v("cellHeight", cellHeight);
        v("minRegionArea", minRegionArea);
    }

    /// Whether two settings build the same mesh.
    bool operator==(const NavMeshBuildSettings&) const = default;
};

} // namespace engine
