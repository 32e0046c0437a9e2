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

// The CPU time of every thread of the process.
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game scene ("Main") loaded from the content into a new world, its first frame, and its navigation
// ground's mesh built. The time is wall time, as the start-up goal is. The ground's mesh is built by the
// first query of the scene, which comes in the first frame; that frame also opens the loading scene, as the
// game scene opened on its own runs the start-up first. The counters split the time: the load (wall and this
// thread's CPU), the first frame, and the ground's mesh alone, built again (untimed) in a freshly loaded game
// scene: its wall time, this thread's CPU and the build's threads' CPU together.
void BM_MainSceneStart(benchmark::State& state)
{
    engine::Log::SetPrintToStderr(false);
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to)
    { return std::chrono::duration<double>(to - from).count(); };
    double loadWall = 0;
    double loadCpu = 0;
    double frameWall = 0;
    double frameCpu = 0;
    double groundWall = 0;
    double groundCpu = 0;
    double groundAllCpu = 0;
    int builds = 0;
    for (auto _ : state)
    {
        auto world = std::make_unique<engine::World>(silk::bench::ContentWorldOptions());
        const auto wallStart = Clock::now();
        const double start = ThreadSeconds();
        world->Scenes().LoadSceneNow("Main");
        const auto wallLoaded = Clock::now();
        const double loaded = ThreadSeconds();
        world->Step(1.0 / 60);
        auto& navigation = world->Service<engine::NavMeshSystem>();
        navigation.Mesh();
        const double framed = ThreadSeconds();
        const auto wallEnd = Clock::now();
        state.SetIterationTime(seconds(wallStart, wallEnd));
        loadWall += seconds(wallStart, wallLoaded);
        loadCpu += loaded - start;
        frameWall += seconds(wallLoaded, wallEnd);
        frameCpu += framed - loaded;
        builds = navigation.BuildCount();
        state.PauseTiming();
        world.reset();
        {
            auto again = std::make_unique<engine::World>(silk::bench::ContentWorldOptions());
            again->Scenes().LoadSceneNow("Main");
            auto& ground = again->Service<engine::NavMeshSystem>();
            const auto wallBefore = Clock::now();
            const double before = ThreadSeconds();
            const double processBefore = ProcessSeconds();
            ground.Rebuild();
            groundAllCpu += ProcessSeconds() - processBefore;
            groundCpu += ThreadSeconds() - before;
            groundWall += seconds(wallBefore, Clock::now());
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_wall_ms"] = loadWall / n * 1e3;
    state.counters["load_cpu_ms"] = loadCpu / n * 1e3;
    state.counters["frame_wall_ms"] = frameWall / n * 1e3;
    state.counters["frame_cpu_ms"] = frameCpu / n * 1e3;
    state.counters["ground_wall_ms"] = groundWall / n * 1e3;
    state.counters["ground_cpu_ms"] = groundCpu / n * 1e3;
    state.counters["ground_all_cpu_ms"] = groundAllCpu / n * 1e3;
    state.counters["builds"] = builds;
}
BENCHMARK(BM_MainSceneStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
