// Agent movement per frame with 1,000 and 10,000 agents on a 200 x 200 ground with obstacles: the cost
// should grow about linearly with the number of agents.

#include "bench/BenchWorld.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/GameObject.h"

namespace
{

using silk::bench::MakeWorld;
using silk::bench::PerItem;

void BM_AgentMovement(benchmark::State& state)
{
    auto world = MakeWorld();
    auto* surface = world->CreateGameObject("ground")->AddComponent<engine::NavMeshSurface>();
    engine::NavMeshShape ground;
    ground.type = engine::NavMeshShapeType::Plane;
    ground.size = {200, 0, 200};
    surface->AddShape(ground);
    for (int i = 0; i < 40; ++i)
    {
        engine::NavMeshShape rock;
        rock.use = engine::NavMeshShapeUse::Obstacle;
        rock.center = {static_cast<float>((i % 8) * 22 - 77), 1, static_cast<float>((i / 8) * 35 - 70)};
        rock.size = {4, 2, 4};
        surface->AddShape(rock);
    }
    std::vector<engine::NavMeshAgent*> agents;
    for (int64_t i = 0; i < state.range(0); ++i)
    {
        engine::GameObject* object = world->CreateGameObject("agent");
        const float x = static_cast<float>(i % 100) * 1.9f - 95;
        const float z = static_cast<float>((i / 100) % 100) * 1.9f - 95;
        object->GetTransform().SetPosition({x, 0, z});
        agents.push_back(object->AddComponent<engine::NavMeshAgent>());
    }
    world->Step(1.0 / 60);
    for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination({-agents[i]->GetTransform().Position().x, 0, agents[i]->GetTransform().Position().z});
    world->Step(1.0 / 60);
    for (auto _ : state)
        world->Step(1.0 / 60);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_AgentMovement)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
