// Cost of one physics step as the number of bodies grows, at a constant crowd density.
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

struct Lcg
{
    uint64_t state = 12345;
    float Next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
    }
};

void PhysicsStep(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
    // One body per 2 square units, so each has a few neighbours whatever the count.
    const float side = std::sqrt(2.0f * static_cast<float>(count));
    Lcg random;
    std::vector<engine::Rigidbody*> bodies;
    std::vector<float> phases;
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* object = world.CreateGameObject("body");
        object->GetTransform().SetPosition({random.Next() * side, 0.4f, random.Next() * side});
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.4f);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetDrag(1.0f);
        bodies.push_back(body);
        phases.push_back(random.Next() * 6.2831853f);
        if (i % 10 == 0)
        {
            // A trigger zone for every ten bodies.
            engine::GameObject* zone = world.CreateGameObject("zone");
            zone->GetTransform().SetPosition({random.Next() * side, 0.5f, random.Next() * side});
            auto* trigger = zone->AddComponent<engine::SphereCollider>();
            trigger->SetRadius(1.5f);
            trigger->SetTrigger(true);
        }
    }
    float t = 0;
    for (auto _ : state)
    {
        // Bodies circle where they are, so the crowd keeps its density from step to step.
        t += 0.02f;
        for (size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->SetVelocity({std::cos(t + phases[i]), 0.0f, std::sin(t + phases[i])});
        world.Step(0.02);
    }
    state.counters["pairs"] = static_cast<double>(physics.PairCount());
    state.counters["candidates"] = static_cast<double>(physics.CandidatePairCount());
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(PhysicsStep)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
