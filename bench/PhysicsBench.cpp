// Cost of one physics step as the number of bodies grows, at a constant crowd density: with small trigger
// zones, with wide ones (attack, aggro and heal-zone triggers are radius 5), and with nobody listening.
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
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

// Bodies circling where they stand, one per 2 square units, and a trigger zone of `zoneRadius` for every
// ten bodies; each step re-sends the velocities and runs one step.
void RunCrowd(benchmark::State& state, int count, float zoneRadius)
{
    engine::Log::SetPrintToStderr(false);
    engine::World world;
    engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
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
            engine::GameObject* zone = world.CreateGameObject("zone");
            zone->GetTransform().SetPosition({random.Next() * side, 0.5f, random.Next() * side});
            auto* trigger = zone->AddComponent<engine::SphereCollider>();
            trigger->SetRadius(zoneRadius);
            trigger->SetTrigger(true);
        }
    }
    float t = 0;
    for (auto _ : state)
    {
        t += 0.02f;
        for (size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->SetVelocity({std::cos(t + phases[i]), 0.0f, std::sin(t + phases[i])});
        world.Step(0.02);
    }
    state.counters["pairs"] = static_cast<double>(physics.PairCount());
    state.counters["candidates"] = static_cast<double>(physics.CandidatePairCount());
    state.SetComplexityN(count);
}

// The plain step: small zones (radius 1.5), no component listening for contacts.
void PhysicsStep(benchmark::State& state)
{
    RunCrowd(state, static_cast<int>(state.range(0)), 1.5f);
}

// The same crowd with trigger zones of radius range(1): 1 (small) or 5 (attack and aggro zones).
void PhysicsStepTriggers(benchmark::State& state)
{
    RunCrowd(state, static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
}

// Bodies that stand still among static colliders: a step that has nothing to move should cost little.
void PhysicsStepResting(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    engine::World world;
    world.Service<engine::PhysicsWorld>();
    const int count = static_cast<int>(state.range(0));
    const float side = std::sqrt(4.0f * static_cast<float>(count));
    Lcg random;
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* object = world.CreateGameObject("prop");
        object->GetTransform().SetPosition({random.Next() * side, 0.5f, random.Next() * side});
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        if (i % 2 == 0)
        {
            auto* body = object->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
        }
    }
    for (auto _ : state)
        world.Step(0.02);
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(PhysicsStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(PhysicsStepTriggers)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsStepResting)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
