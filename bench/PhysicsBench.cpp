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
#include <memory>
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
// ten bodies; each step re-sends the velocities and runs one step. Each body is steered back onto its own
// circle, so the pushes of its neighbours do not spread the crowd: left alone it would thin out step by step,
// and since small crowds run many more steps than large ones, every size would be timed at another density.
class Crowd
{
public:
    Crowd(int count, float zoneRadius, uint64_t seed = 12345) : physics(world.Service<engine::PhysicsWorld>())
    {
        const float side = std::sqrt(2.0f * static_cast<float>(count));
        Lcg random{seed};
        for (int i = 0; i < count; ++i)
        {
            engine::GameObject* object = world.CreateGameObject("body");
            const engine::Vector3 home{random.Next() * side, 0.4f, random.Next() * side};
            object->GetTransform().SetPosition(home);
            homes.push_back(home);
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
    }

    // The velocity along the circle (radius 1 about home + (0, 0, -1), one radian a second) plus a pull
    // back to the point of the circle where the body should be.
    void Step()
    {
        t += 0.02f;
        for (size_t i = 0; i < bodies.size(); ++i)
        {
            const float angle = t + phases[i];
            const engine::Vector3 target =
                homes[i] + engine::Vector3(std::sin(angle), 0.0f, -std::cos(angle) + 1.0f);
            const engine::Vector3 off = target - bodies[i]->GetTransform().Position();
            bodies[i]->SetVelocity(engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)) +
                                   engine::Vector3(off.x, 0.0f, off.z) * 2.0f);
        }
        world.Step(0.02);
    }

    engine::World world;
    engine::PhysicsWorld& physics;

private:
    std::vector<engine::Rigidbody*> bodies;
    std::vector<float> phases;
    std::vector<engine::Vector3> homes;
    float t = 0;
};

// A few steps before the timing let the first overlaps settle.
constexpr int SETTLE_STEPS = 25;
// The plain step's small zones, which the ten-world crowds share so that both time the same work.
constexpr float SMALL_ZONE_RADIUS = 1.5f;

void RunCrowd(benchmark::State& state, int count, float zoneRadius)
{
    engine::Log::SetPrintToStderr(false);
    Crowd crowd(count, zoneRadius);
    for (int i = 0; i < SETTLE_STEPS; ++i)
        crowd.Step();
    for (auto _ : state)
        crowd.Step();
    state.counters["pairs"] = static_cast<double>(crowd.physics.PairCount());
    state.counters["candidates"] = static_cast<double>(crowd.physics.CandidatePairCount());
    state.SetComplexityN(count);
}

// The plain step: small zones (radius 1.5), no component listening for contacts.
void PhysicsStep(benchmark::State& state)
{
    RunCrowd(state, static_cast<int>(state.range(0)), SMALL_ZONE_RADIUS);
}

// The same crowd with trigger zones of radius range(1): 1 (small) or 5 (attack and aggro zones).
void PhysicsStepTriggers(benchmark::State& state)
{
    RunCrowd(state, static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
}

// Ten crowds of range(0) / 10 bodies, each in a world of its own, stepped one after the other: the same
// work as one crowd of range(0) if the step is linear in its bodies, over as much memory. A small crowd
// stepped alone over and over keeps its data in the nearer caches, and the core learns its branches from
// the step before; ten crowds in turn get neither, just as one large crowd does not. PhysicsStep/N against
// this at N tells the step's own growth from the machine's. Each crowd is drawn from its own seed: ten copies
// of one crowd would repeat each other's branches.
void PhysicsStepTenWorlds(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Crowd>> crowds;
    for (int k = 0; k < 10; ++k)
        crowds.push_back(
            std::make_unique<Crowd>(count / 10, SMALL_ZONE_RADIUS, 12345u + static_cast<uint64_t>(k)));
    for (int i = 0; i < SETTLE_STEPS; ++i)
        for (auto& crowd : crowds)
            crowd->Step();
    for (auto _ : state)
        for (auto& crowd : crowds)
            crowd->Step();
    state.SetComplexityN(count);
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
BENCHMARK(PhysicsStepTriggers)->ArgsProduct({{100, 1000, 10000}, {1, 5}})->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsStepTenWorlds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsStepResting)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
