// The cost of one frame of the engine core as objects, ticked components and waiting routines grow.
// Goal: an object with no hooks costs nothing per frame; a ticked component and a waiting routine each
// cost well under 50 ns per frame on one core. Also the start of the game scene with its navigation ground:
// its load, first frame and the ground's first mesh build, which the game's start-up must fit.

#include "bench/BenchWorld.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace
{

class Ticker : public engine::Component
{
    SILK_TYPE(Ticker)
    float value = 0;
    void Update() override { value += 1.0f; }
};

class Idle : public engine::Component
{
    SILK_TYPE(Idle)
};

class Waiter : public engine::Component
{
    SILK_TYPE(Waiter)
};

engine::Routine WaitForever()
{
    for (;;)
        co_yield engine::WaitSeconds{1e9};
}

using silk::bench::MakeWorld;
using silk::bench::PerItem;

void BM_FrameTickedComponents(benchmark::State& state)
{
    auto world = MakeWorld();
    for (int64_t i = 0; i < state.range(0); ++i)
        world->CreateGameObject("t")->AddComponent<Ticker>();
    world->Step(1.0 / 60);
    for (auto _ : state)
        world->Step(1.0 / 60);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameTickedComponents)->Arg(0)->Arg(10000);

void BM_FrameWaitingRoutines(benchmark::State& state)
{
    auto world = MakeWorld();
    for (int64_t i = 0; i < state.range(0); ++i)
        world->CreateGameObject("w")->AddComponent<Waiter>()->StartRoutine(WaitForever());
    world->Step(1.0 / 60);
    for (auto _ : state)
        world->Step(1.0 / 60);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameWaitingRoutines)->Arg(0)->Arg(10000);

void BM_FrameHooklessObjects(benchmark::State& state)
{
    auto world = MakeWorld();
    for (int64_t i = 0; i < state.range(0); ++i)
        world->CreateGameObject("i")->AddComponent<Idle>();
    world->Step(1.0 / 60);
    for (auto _ : state)
        world->Step(1.0 / 60);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameHooklessObjects)->Arg(0)->Arg(10000);

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game scene ("Main") loaded from the content into a new world, its first frame, and its navigation
// ground's mesh built (the first agent or query of the scene would build it). The time is wall time, as
// the start-up goal is; the counters give the CPU time of the load with its first frame and of the build.
void BM_MainSceneStart(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    double loadCpu = 0;
    double meshCpu = 0;
    int builds = 0;
    for (auto _ : state)
    {
        auto world = std::make_unique<engine::World>(silk::bench::ContentWorldOptions());
        const auto wallStart = std::chrono::steady_clock::now();
        const double start = ThreadSeconds();
        world->Scenes().LoadSceneNow("Main");
        world->Step(1.0 / 60);
        const double loaded = ThreadSeconds();
        auto& navigation = world->Service<engine::NavMeshSystem>();
        navigation.Mesh();
        const double built = ThreadSeconds();
        const auto wallEnd = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(wallEnd - wallStart).count());
        loadCpu += loaded - start;
        meshCpu += built - loaded;
        builds = navigation.BuildCount();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_cpu_ms"] = loadCpu / n * 1e3;
    state.counters["mesh_cpu_ms"] = meshCpu / n * 1e3;
    state.counters["builds"] = builds;
}
BENCHMARK(BM_MainSceneStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
