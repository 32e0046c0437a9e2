#pragma once

#include "engine/nav/NavMeshData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class World;
class NavMeshAgent;
class NavMeshSurface;
class NavMeshObstacle;

/// A world's navigation: the one mesh built from every enabled NavMeshSurface and NavMeshObstacle, and the
/// agents that walk on it. The mesh is (re)built the first time it is needed after a source was enabled,
/// disabled or changed, which at scene load is the first agent or query of the scene. Agents move once a
/// frame on scaled time, after input and before any start or update handler, in the order they were
/// enabled; at time scale 0 they stand still.
class NavMeshSystem
{
public:
    /// Made by the world on first use (World::Service).
    explicit NavMeshSystem(World& world);
    ~NavMeshSystem();
    NavMeshSystem(const NavMeshSystem&) = delete;
    NavMeshSystem& operator=(const NavMeshSystem&) = delete;

    /// The current mesh, rebuilt first when its sources changed.
    const NavMeshData& Mesh();
    /// Marks the mesh out of date (a source moved); it is rebuilt when next needed.
    void MarkDirty() { dirty = true; }
    /// Whether the mesh waits for a rebuild.
    bool IsDirty() const { return dirty; }
    /// Rebuilds the mesh now from the enabled sources; agents are put back on the new mesh and re-plan.
    void Rebuild();
    /// How many times the mesh was built.
    int BuildCount() const { return buildCount; }
    /// What the mesh is built from right now: the first surface's settings and every source's shapes.
    NavMeshBuildInput CollectInput() const;

    /// A path on the mesh; see NavMesh::CalculatePath.
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    /// The nearest mesh point within maxDistance; see NavMesh::SamplePosition.
    bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit);
    /// The cost of crossing a unit of an area (at least 1), kept across rebuilds.
    void SetAreaCost(int area, float cost);
    /// The cost of an area.
    float GetAreaCost(int area) const;

    /// Number of enabled agents.
    size_t AgentCount() const { return agentCount; }
    /// Moves every enabled agent by `deltaTime` scaled seconds (the world calls this each frame).
    void Advance(float deltaTime);

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;
    friend class NavMeshObstacle;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void CompactAgents();

    World& world;
    int hookId = 0;
    std::unique_ptr<NavMeshData> mesh;
    bool dirty = true;
    bool building = false;
    int buildCount = 0;
    std::array<float, NavMesh::MAX_AREAS> areaCosts{};
    // Enabled agents in enabling order; a disabled agent leaves a hole that is closed after the next move.
    std::vector<NavMeshAgent*> agents;
    size_t agentCount = 0;
    bool agentHoles = false;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshObstacle*> obstacles;
};

} // namespace engine
