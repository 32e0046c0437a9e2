// Navigation at 100, 1,000 and 10,000 agents on a 200 x 200 ground with 40 rocks: agents walking (sent on
// again when they arrive, so the figure is of moving agents), agents chasing a target that moves every
// frame, a carved obstacle switched on and off among walking agents, and the build of the ground's mesh.

#include "bench/BenchWorld.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace
{

using silk::bench::MakeWorld;
using silk::bench::PerItem;

constexpr double FRAME = 1.0 / 60;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The average of a part of each iteration, timed on the thread's CPU clock, as a counter in milliseconds.
void PartCounter(benchmark::State& state, const char* name, double seconds)
{
    state.counters[name] = state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) * 1e3 : 0.0;
}

engine::NavMeshSurface* AddGround(engine::World& world, float side = 200)
{
    auto* surface = world.CreateGameObject("ground")->AddComponent<engine::NavMeshSurface>();
    // Built for the game's agents: radius 0.4 at a cell of half that.
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.cellSize = 0.2f;
    surface->SetSettings(settings);
    engine::NavMeshShape ground;
    ground.type = engine::NavMeshShapeType::Plane;
    ground.size = {side, 0, side};
    surface->AddShape(ground);
    const float scale = side / 200;
    for (int i = 0; i < 40; ++i)
    {
        engine::NavMeshShape rock;
        rock.use = engine::NavMeshShapeUse::Obstacle;
        rock.center = {static_cast<float>((i % 8) * 22 - 77) * scale, 1,
                       static_cast<float>((i / 8) * 35 - 70) * scale};
        rock.size = {4, 2, 4};
        surface->AddShape(rock);
    }
    return surface;
}

// Agents on a grid of 1.9 units over the ground, up to 100 a row.
std::vector<engine::NavMeshAgent*> AddAgents(engine::World& world, int64_t count)
{
    std::vector<engine::NavMeshAgent*> agents;
    for (int64_t i = 0; i < count; ++i)
    {
        engine::GameObject* object = world.CreateGameObject("agent");
        const float x = static_cast<float>(i % 100) * 1.9f - 95;
        const float z = static_cast<float>((i / 100) % 100) * 1.9f - 95;
        object->GetTransform().SetPosition({x, 0, z});
        agents.push_back(object->AddComponent<engine::NavMeshAgent>());
    }
    return agents;
}

// The mirror of where an agent stands across the ground's middle: a walk of up to 190 units.
engine::Vector3 Across(const engine::NavMeshAgent& agent)
{
    const engine::Vector3 at = agent.GetTransform().Position();
    return {-at.x, 0, at.z};
}

// Frames until no agent waits for its path, so a timing starts with every path planned.
void SettlePlans(engine::World& world, const std::vector<engine::NavMeshAgent*>& agents)
{
    for (int frame = 0; frame < 100000; ++frame)
    {
        bool pending = false;
        for (const engine::NavMeshAgent* agent : agents)
            pending = pending || agent->PathPending();
        if (!pending) return;
        world.Step(FRAME);
    }
}

// The time per agent, and how many agents were on their way at the end.
void Report(benchmark::State& state, const std::vector<engine::NavMeshAgent*>& agents)
{
    int64_t moving = 0;
    for (const engine::NavMeshAgent* agent : agents)
        moving += agent->HasPath() ? 1 : 0;
    state.counters["moving"] = static_cast<double>(moving);
    PerItem(state, state.range(0));
}

void SendOnArrived(const std::vector<engine::NavMeshAgent*>& agents)
{
    for (engine::NavMeshAgent* agent : agents)
        if (!agent->HasPath() && !agent->PathPending()) agent->SetDestination(Across(*agent));
}

void BM_AgentMovement(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    auto world = MakeWorld();
    AddGround(*world);
    const std::vector<engine::NavMeshAgent*> agents = AddAgents(*world, state.range(0));
    world->Step(FRAME);
    for (engine::NavMeshAgent* agent : agents)
        agent->SetDestination(Across(*agent));
    SettlePlans(*world, agents);
    world->Step(FRAME);
    for (auto _ : state)
    {
        SendOnArrived(agents);
        world->Step(FRAME);
    }
    Report(state, agents);
}
BENCHMARK(BM_AgentMovement)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every agent chases its own target, which circles two units round a point across the ground; each frame
// every agent is sent to where its target is now (the chase of a unit after a moving enemy). With range(1)
// 0 the agents are sent once and then only walk (sent on across the ground when they arrive, so they stay
// on their way): the same frame without the chase's planning, so the planning's share of a frame is the
// difference of the two.
void BM_AgentRetarget(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    auto world = MakeWorld();
    AddGround(*world);
    const std::vector<engine::NavMeshAgent*> agents = AddAgents(*world, state.range(0));
    world->Step(FRAME);
    std::vector<engine::Vector3> centres;
    for (engine::NavMeshAgent* agent : agents)
        centres.push_back(Across(*agent));
    float t = 0;
    auto chase = [&]
    {
        t += static_cast<float>(FRAME);
        const engine::Vector3 offset(2 * std::cos(t), 0, 2 * std::sin(t));
        for (size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination(centres[i] + offset);
    };
    chase();
    SettlePlans(*world, agents);
    const bool retarget = state.range(1) != 0;
    double sending = 0;
    for (auto _ : state)
    {
        if (retarget)
        {
            const double start = ThreadSeconds();
            chase();
            sending += ThreadSeconds() - start;
        }
        else
            SendOnArrived(agents);
        world->Step(FRAME);
    }
    // The calls themselves: each puts the target on the mesh and moves the path's end or asks for a plan,
    // and serves the queue while the frame's budget lasts.
    PartCounter(state, "set_destination_ms", sending);
    Report(state, agents);
}
// A fixed run of ten seconds of game time, so that every run (and every build compared) times the same mix
// of agents still on their way and agents that caught up with their targets.
BENCHMARK(BM_AgentRetarget)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// A frame in which a carved obstacle in the middle of the ground is switched on or off, among walking
// agents, the frame's own agent movement included; with range(1) 0 the obstacle stays as it is, so the
// change's share of a frame is the difference of the two.
void BM_ObstacleChange(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    auto world = MakeWorld();
    AddGround(*world);
    engine::GameObject* rock = world->CreateGameObject("rock");
    rock->GetTransform().SetPosition({3, 1, 3});
    auto* obstacle = rock->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetSize({3, 2, 3});
    const std::vector<engine::NavMeshAgent*> agents = AddAgents(*world, state.range(0));
    world->Step(FRAME);
    for (engine::NavMeshAgent* agent : agents)
        agent->SetDestination(Across(*agent));
    SettlePlans(*world, agents);
    const bool change = state.range(1) != 0;
    auto& navigation = world->Service<engine::NavMeshSystem>();
    double carving = 0;
    for (auto _ : state)
    {
        if (change)
        {
            // The change itself: its tiles rebuilt and the agents near them told (the frame would do it at
            // its first use of the mesh; the re-plans then share the frame's planning budget).
            const double start = ThreadSeconds();
            obstacle->SetEnabled(!obstacle->IsEnabled());
            navigation.Mesh();
            carving += ThreadSeconds() - start;
        }
        SendOnArrived(agents);
        world->Step(FRAME);
    }
    PartCounter(state, "change_ms", carving);
    state.counters["builds"] = static_cast<double>(navigation.BuildCount());
    PerItem(state, state.range(0));
}
BENCHMARK(BM_ObstacleChange)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The whole mesh of a square ground of range(0) units a side with its 40 rocks, built from nothing.
void BM_NavMeshBuild(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    auto world = MakeWorld();
    engine::NavMeshSurface* surface = AddGround(*world, static_cast<float>(state.range(0)));
    for (auto _ : state)
        surface->BuildNavMesh();
}
BENCHMARK(BM_NavMeshBuild)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
