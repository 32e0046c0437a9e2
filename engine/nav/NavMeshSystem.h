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

/// A world's navigation: the one tiled mesh built from every enabled NavMeshSurface, the NavMeshObstacles
/// carved into it, and the agents that walk on it. The mesh is built the first time it is needed after a
/// surface was enabled, disabled or changed, which at scene load is the first agent or query of the scene;
/// enabling, disabling or moving an obstacle (then MarkDirty) rebuilds, when next needed, only the tiles the
/// obstacle touches, and only agents whose path or position meets those tiles re-plan.
///
/// Path requests are served in request order within a budget of search steps per frame (PLAN_BUDGET): a
/// request made while the budget lasts is planned at once, the same frame; beyond it the agent's path is
/// pending until a later frame. Agents move once a frame on scaled time, after input and before any start
/// or update handler, in the order they were enabled; at time scale 0 they stand still.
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
    /// Search steps of path planning served per frame; requests beyond them wait for the next frames.
    static constexpr int PLAN_BUDGET = 4096;
    /// What adjusting the end of a path to a moved target counts against the budget.
    static constexpr int ADJUST_COST = 48;

    /// Marks the mesh out of date (a source moved): when next needed, a moved surface rebuilds the mesh and
    /// a moved obstacle the tiles it left and entered.
    void MarkDirty() { checkSources = true; }
    /// Whether the mesh waits for a rebuild or an obstacle change.
    bool IsDirty() const { return surfacesDirty || obstaclesDirty || checkSources; }
    /// Rebuilds the mesh now from the enabled sources; agents are put back on the new mesh and re-plan.
    void Rebuild();
    /// How many times the mesh was built or had obstacle changes carved into it.
    int BuildCount() const { return buildCount; }
    /// What the mesh is built from right now: the first surface's settings and every surface's shapes
    /// (obstacles are carved in afterwards).
    NavMeshBuildInput CollectInput() const;
    /// Requests waiting for the planner: pending paths, and moved path ends to straighten.
    size_t PendingCount() const { return live; }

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
    void Refresh();
    void CarveObstacles(bool notify = true);
    void RequestPlan(NavMeshAgent& agent, bool adjustOnly);
    void CancelPlan(NavMeshAgent& agent);
    void ServePlans();
    void Push(NavMeshAgent& agent);
    void PopFront();
    // Where an agent stands and what its path has covered, on the ground plane: a box no smaller than what
    // the agent's own check of changed tiles looks at, so a change asks only the agents whose box meets it.
    void NoteBounds(const NavMeshAgent& agent, const Vector3& low, const Vector3& high);

    World& world;
    int hookId = 0;
    std::unique_ptr<NavMeshData> mesh;
    NavMeshBuildInput built; // what the mesh was built from
    bool surfacesDirty = true;
    bool obstaclesDirty = false;
    bool checkSources = false;
    // Agents waiting for the planner, in request order, as a ring over a vector (a steady queue allocates
    // nothing); the front one's plan may be under way. A cancelled request leaves a hole (found in constant
    // time from the agent's ticket) that is skipped when it reaches the front.
    std::vector<NavMeshAgent*> ring;
    size_t head = 0;
    size_t queued = 0; // entries, holes included
    size_t live = 0;   // entries that are requests
    uint64_t headTicket = 0;
    uint64_t nextTicket = 0;
    bool planning = false;
    Vector3 planTarget;
    int budget = PLAN_BUDGET;
    bool building = false;
    int buildCount = 0;
    std::array<float, NavMesh::MAX_AREAS> areaCosts{};
    // Enabled agents in enabling order; a disabled agent leaves a hole that is closed after the next move.
    std::vector<NavMeshAgent*> agents;
    struct AgentBounds
    {
        float minX = 0;
        float minZ = 0;
        float maxX = 0;
        float maxZ = 0;
    };
    std::vector<AgentBounds> agentBounds; // by slot, side by side so a change looks them over quickly
    size_t agentCount = 0;
    bool agentHoles = false;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshObstacle*> obstacles;
};

} // namespace engine
