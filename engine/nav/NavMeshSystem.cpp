/*
 * Keeps one navigation mesh in step with its surfaces and obstacles, and plans and moves agents on
 * it once a frame. Changes only set dirty flags; the next call to Mesh goes through Refresh, which
 * picks a full Rebuild or just CarveObstacles. Advance then serves the queued path requests within
 * the budget, moves the agents and closes the gaps left in their list. The building flag is set
 * while mesh and agents are being updated, so calls coming back from agents start neither a second
 * update nor a plan.
 */
#include "engine/nav/NavMeshSystem.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

// The lists hold plain pointers: a component joins in OnEnable and always leaves in OnDisable, which runs
// before it is freed (destroys and world teardown included), so no entry outlives its component.

NavMeshSystem::NavMeshSystem(World& world) : world(world), mesh(std::make_unique<NavMeshData>())
{
    areaCosts.fill(1.0f);
    // The hook captures this, so the destructor has to remove it.
    hookId = world.AddHook(WorldHook::AfterInput,
                           [this] { Advance(static_cast<float>(this->world.GetTime().DeltaTime())); });
}

NavMeshSystem::~NavMeshSystem()
{
    world.RemoveHook(hookId);
}

// The reference is good only until the next rebuild, which replaces the mesh object.
const NavMeshData& NavMeshSystem::Mesh()
{
    Refresh();
    return *mesh;
}

NavMeshBuildInput NavMeshSystem::CollectInput() const
{
    NavMeshBuildInput input;
    bool warned = false;
    for (size_t i = 0; i < surfaces.size(); ++i)
    {
        const NavMeshSurface& surface = *surfaces[i];
        if (i == 0)
            input.settings = surface.Settings();
        else if (!(surface.Settings() == input.settings) && !warned)
        {
            // One warning per collection: if the second and third surfaces both differ from the
            // first, only the second is named.
            Log::Warning("NavMeshSurface on '" + surface.Name() + "' has other build settings than '" +
                         surfaces[0]->Name() + "'; the world's one mesh uses the first surface's");
            warned = true;
        }
        surface.AppendSources(input.sources);
    }
    return input;
}

void NavMeshSystem::Refresh()
{
    // An agent told of a change may query the mesh again; it gets the mesh as it stands instead of
    // recursing.
    if (building) return;
    // checkSources says only that something may have moved, so the sources are compared with those
    // last built. With surfacesDirty set the rebuild is certain and the comparison is skipped.
    if (checkSources && !surfacesDirty)
    {
        // A moved surface needs the whole mesh again; moved obstacles only their tiles.
        const NavMeshBuildInput now = CollectInput();
        if (!(now.settings == built.settings) || !(now.sources == built.sources))
            surfacesDirty = true;
        else
            obstaclesDirty = true;
    }
    if (surfacesDirty)
        Rebuild();
    else if (obstaclesDirty)
        CarveObstacles();
    checkSources = false;
}

void NavMeshSystem::Rebuild()
{
    building = true;
    planning = false; // the plan under way dies with the old mesh; its agent plans again
    built = CollectInput();
    mesh = NavMeshData::Build(built);
    for (int area = 0; area < NavMesh::MAX_AREAS; ++area)
        mesh->SetAreaCost(area, areaCosts[static_cast<size_t>(area)]);
    for (NavMeshObstacle* obstacle : obstacles)
        obstacle->carveId = -1;
    surfacesDirty = false;
    checkSources = false;
    obstaclesDirty = true;
    // CarveObstacles returns at once while building is set, so the flag is lifted around the call.
    // It notifies nobody because every agent is told of the new mesh below.
    building = false;
    CarveObstacles(false);
    building = true;
    ++buildCount;
    // Goes by index and reads the size afresh, as a callback may append an agent or turn an entry
    // into null.
    for (size_t i = 0; i < agents.size(); ++i)
    {
        if (agents[i]) agents[i]->MeshRebuilt();
    }
    building = false;
}

void NavMeshSystem::CarveObstacles(bool notify)
{
    if (building) return;
    building = true;
    // With recheck, obstacles already carved are compared with their present source as well;
    // without it they are passed over.
    const bool recheck = checkSources;
    for (NavMeshObstacle* obstacle : obstacles)
    {
        if (obstacle->carveId >= 0 && !recheck) continue;
        const NavMeshBuildSource source = obstacle->Source();
        if (obstacle->carveId >= 0)
        {
            if (source == obstacle->carved) continue;
            mesh->RemoveObstacle(obstacle->carveId);
            obstacle->carveId = -1;
            obstacle->carveTried = false;
        }
        if (obstacle->carveTried && source == obstacle->carved) continue;
        obstacle->carveId = mesh->AddObstacle(source);
        obstacle->carved = source;
        obstacle->carveTried = true;
    }
    obstaclesDirty = false;
    checkSources = false;
    Bounds changed;
    if (mesh->UpdateObstacles(changed) && notify)
    {
        ++buildCount;
        planning = false; // the plan under way may cross a rebuilt tile: it starts again
        const Vector3 lo = changed.Min();
        const Vector3 hi = changed.Max();
        for (size_t i = 0; i < agents.size(); ++i)
        {
            const AgentBounds& b = agentBounds[i];
            // Boxes that only touch count as meeting: with maxX 4 and lo.x 4 the agent is still
            // asked.
            if (b.minX > hi.x || b.maxX < lo.x || b.minZ > hi.z || b.maxZ < lo.z) continue;
            if (agents[i]) agents[i]->TilesChanged(lo, hi);
        }
    }
    building = false;
}

// An agent has at most one request in the queue. A full plan upgrades a waiting adjustment in
// place, keeping its turn, and an adjustment never downgrades a plan.
void NavMeshSystem::RequestPlan(NavMeshAgent& agent, bool adjustOnly)
{
    using Request = NavMeshAgent::Request;
    if (agent.request == Request::None)
    {
        agent.request = adjustOnly ? Request::Adjust : Request::Plan;
        Push(agent);
    }
    else if (!adjustOnly && agent.request == Request::Adjust)
        agent.request = Request::Plan;
    // A plan already under way finishes and then follows the new destination.
}

void NavMeshSystem::Push(NavMeshAgent& agent)
{
    // Also true for the empty starting ring, which grows to 16 here, so the modulo below never
    // divides by zero.
    if (queued == ring.size())
    {
        // Full: unroll into a ring twice the size, keeping each entry's distance from the front.
        std::vector<NavMeshAgent*> larger(std::max<size_t>(16, ring.size() * 2), nullptr);
        // With 16 entries and head 5, index 5 moves to 0 and index 4 to 15.
        for (size_t i = 0; i < queued; ++i)
            larger[i] = ring[(head + i) % ring.size()];
        ring.swap(larger);
        head = 0;
    }
    ring[(head + queued) % ring.size()] = &agent;
    // Tickets run without gaps, so nextTicket equals headTicket + queued and a ticket tells how
    // far its entry is from the front.
    agent.ticket = nextTicket++;
    ++queued;
    ++live;
}

void NavMeshSystem::PopFront()
{
    // A hole was already taken off live by CancelPlan.
    if (ring[head]) --live;
    ring[head] = nullptr;
    head = (head + 1) % ring.size();
    --queued;
    ++headTicket;
}

void NavMeshSystem::CancelPlan(NavMeshAgent& agent)
{
    if (agent.request == NavMeshAgent::Request::None) return;
    agent.request = NavMeshAgent::Request::None;
    // Ticket 12 with headTicket 9 gives offset 3. A ticket already popped wraps round to a huge
    // unsigned value and fails the next test.
    const uint64_t offset = agent.ticket - headTicket;
    if (offset >= queued) return;
    NavMeshAgent*& entry = ring[(head + static_cast<size_t>(offset)) % ring.size()];
    if (entry != &agent) return;
    // Drops the plan under way, so that the next agent at the front begins its own instead of
    // continuing this one.
    if (offset == 0) planning = false;
    entry = nullptr;
    --live;
}

void NavMeshSystem::ServePlans()
{
    using Request = NavMeshAgent::Request;
    for (;;)
    {
        while (queued > 0 && !ring[head])
            PopFront();
        if (budget <= 0 || queued == 0 || building) break;
        NavMeshAgent& agent = *ring[head];
        if (agent.request == Request::Adjust)
        {
            budget -= ADJUST_COST;
            if (agent.AdjustPath())
            {
                PopFront();
                agent.request = Request::None;
                continue;
            }
            agent.request = Request::Plan; // the end could not slide there: planned afresh, in its place
        }
        // A plan that outlasts the budget keeps planning set and its entry in front, and resumes
        // here in a later frame.
        if (!planning)
        {
            if (!mesh->BeginPlan(agent.position, agent.destination, agent.areaMask))
            {
                PopFront();
                agent.request = Request::None;
                agent.PlanDone(false, agent.destination);
                continue;
            }
            planning = true;
            // The destination may change before the plan is finished, so PlanDone is told the one
            // it was begun with.
            planTarget = agent.destination;
        }
        bool done = false;
        // Charges at least one step, so plans reported as free still use up the budget.
        budget -= std::max(1, mesh->ContinuePlan(budget, done));
        if (!done) break;
        // The entry and the request are cleared before PlanDone, so a new request made from there
        // is queued rather than taken for one still waiting.
        PopFront();
        planning = false;
        agent.request = Request::None;
        agent.PlanDone(mesh->FinishPlan(agent.path, agent.corridor), planTarget);
    }
}

bool NavMeshSystem::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path)
{
    return Mesh().CalculatePath(from, to, areaMask, path);
}

bool NavMeshSystem::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit)
{
    return Mesh().SamplePosition(point, maxDistance, areaMask, hit);
}

void NavMeshSystem::SetAreaCost(int area, float cost)
{
    if (area < 0 || area >= NavMesh::MAX_AREAS) return;
    mesh->SetAreaCost(area, cost);
    // Stores the cost the mesh reports back, so a rebuild restores the value in effect.
    areaCosts[static_cast<size_t>(area)] = mesh->GetAreaCost(area);
}

float NavMeshSystem::GetAreaCost(int area) const
{
    return mesh->GetAreaCost(area);
}

void NavMeshSystem::Advance(float deltaTime)
{
    Mesh();
    // A new frame's budget goes first to the requests that waited.
    budget = PLAN_BUDGET;
    ServePlans();
    // An agent enabled during this loop is appended and moves in the same pass; one disabled reads
    // as null.
    for (size_t i = 0; i < agents.size(); ++i)
    {
        if (agents[i]) agents[i]->Advance(deltaTime);
    }
    // Compacting shifts slots, so it waits until the loop over them is done.
    CompactAgents();
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent)
{
    if (agent.slot >= 0) return;
    agent.slot = static_cast<int32_t>(agents.size());
    agents.push_back(&agent);
    // Until the agent says where it is, every change asks it.
    agentBounds.push_back({-Mathf::INFINITY_F, -Mathf::INFINITY_F, Mathf::INFINITY_F, Mathf::INFINITY_F});
    ++agentCount;
}

void NavMeshSystem::NoteBounds(const NavMeshAgent& agent, const Vector3& low, const Vector3& high)
{
    // Ignores an agent that is not listed, or whose slot holds another entry.
    if (agent.slot < 0 || static_cast<size_t>(agent.slot) >= agents.size() || agents[agent.slot] != &agent) return;
    agentBounds[static_cast<size_t>(agent.slot)] = {low.x, low.z, high.x, high.z};
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent)
{
    if (agent.slot < 0 || static_cast<size_t>(agent.slot) >= agents.size() || agents[agent.slot] != &agent)
        return;
    // Takes the agent out of the ring too, which also holds a plain pointer to it.
    CancelPlan(agent);
    // Leaves a hole instead of erasing, so other agents' slots and a loop in progress stay valid.
    agents[static_cast<size_t>(agent.slot)] = nullptr;
    agent.slot = -1;
    --agentCount;
    agentHoles = true;
}

// Closes holes in place, keeping the order: A, null, C becomes A, C, and C's slot goes from 2 to
// 1. Bounds move along because they share the slot index.
void NavMeshSystem::CompactAgents()
{
    if (!agentHoles) return;
    size_t out = 0;
    for (size_t i = 0; i < agents.size(); ++i)
    {
        if (!agents[i]) continue;
        agents[i]->slot = static_cast<int32_t>(out);
        agentBounds[out] = agentBounds[i];
        agents[out++] = agents[i];
    }
    agents.resize(out);
    agentBounds.resize(out);
    agentHoles = false;
}

void NavMeshSystem::AddSurface(NavMeshSurface& surface)
{
    if (std::find(surfaces.begin(), surfaces.end(), &surface) == surfaces.end()) surfaces.push_back(&surface);
    surfacesDirty = true;
}

void NavMeshSystem::RemoveSurface(NavMeshSurface& surface)
{
    // If the first surface leaves, the next in line supplies the build settings.
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), &surface), surfaces.end());
    surfacesDirty = true;
}

void NavMeshSystem::AddObstacle(NavMeshObstacle& obstacle)
{
    if (std::find(obstacles.begin(), obstacles.end(), &obstacle) == obstacles.end())
        obstacles.push_back(&obstacle);
    // No id and no earlier try: the next carving adds the obstacle even if its source is
    // unchanged.
    obstacle.carveId = -1;
    obstacle.carveTried = false;
    obstaclesDirty = true;
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle& obstacle)
{
    obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), &obstacle), obstacles.end());
    if (obstacle.carveId >= 0) mesh->RemoveObstacle(obstacle.carveId);
    obstacle.carveId = -1;
    // Makes the next refresh run UpdateObstacles, even when no obstacle is left in the list.
    obstaclesDirty = true;
}

} // namespace engine
