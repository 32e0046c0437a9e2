#include "engine/nav/NavMeshSystem.h"

#include "engine/log/Log.h"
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
    hookId = world.AddHook(WorldHook::AfterInput,
                           [this] { Advance(static_cast<float>(this->world.GetTime().DeltaTime())); });
}

NavMeshSystem::~NavMeshSystem()
{
    world.RemoveHook(hookId);
}

const NavMeshData& NavMeshSystem::Mesh()
{
    if (dirty && !building) Rebuild();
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
            Log::Warning("NavMeshSurface on '" + surface.Name() + "' has other build settings than '" +
                         surfaces[0]->Name() + "'; the world's one mesh uses the first surface's");
            warned = true;
        }
        surface.AppendSources(input.sources);
    }
    for (const NavMeshObstacle* obstacle : obstacles)
        obstacle->AppendSource(input.sources);
    return input;
}

void NavMeshSystem::Rebuild()
{
    building = true;
    mesh = NavMeshData::Build(CollectInput());
    for (int area = 0; area < NavMesh::MAX_AREAS; ++area)
        mesh->SetAreaCost(area, areaCosts[static_cast<size_t>(area)]);
    dirty = false;
    ++buildCount;
    for (size_t i = 0; i < agents.size(); ++i)
    {
        if (agents[i]) agents[i]->MeshRebuilt();
    }
    building = false;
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
    areaCosts[static_cast<size_t>(area)] = mesh->GetAreaCost(area);
}

float NavMeshSystem::GetAreaCost(int area) const
{
    return mesh->GetAreaCost(area);
}

void NavMeshSystem::Advance(float deltaTime)
{
    Mesh();
    for (size_t i = 0; i < agents.size(); ++i)
    {
        if (agents[i]) agents[i]->Advance(deltaTime);
    }
    CompactAgents();
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent)
{
    if (agent.slot >= 0) return;
    agent.slot = static_cast<int32_t>(agents.size());
    agents.push_back(&agent);
    ++agentCount;
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent)
{
    if (agent.slot < 0 || static_cast<size_t>(agent.slot) >= agents.size() || agents[agent.slot] != &agent)
        return;
    agents[static_cast<size_t>(agent.slot)] = nullptr;
    agent.slot = -1;
    --agentCount;
    agentHoles = true;
}

void NavMeshSystem::CompactAgents()
{
    if (!agentHoles) return;
    size_t out = 0;
    for (size_t i = 0; i < agents.size(); ++i)
    {
        if (!agents[i]) continue;
        agents[i]->slot = static_cast<int32_t>(out);
        agents[out++] = agents[i];
    }
    agents.resize(out);
    agentHoles = false;
}

void NavMeshSystem::AddSurface(NavMeshSurface& surface)
{
    if (std::find(surfaces.begin(), surfaces.end(), &surface) == surfaces.end()) surfaces.push_back(&surface);
    dirty = true;
}

void NavMeshSystem::RemoveSurface(NavMeshSurface& surface)
{
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), &surface), surfaces.end());
    dirty = true;
}

void NavMeshSystem::AddObstacle(NavMeshObstacle& obstacle)
{
    if (std::find(obstacles.begin(), obstacles.end(), &obstacle) == obstacles.end())
        obstacles.push_back(&obstacle);
    dirty = true;
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle& obstacle)
{
    obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), &obstacle), obstacles.end());
    dirty = true;
}

} // namespace engine
