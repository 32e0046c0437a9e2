// The cost of one frame of the engine core as objects, ticked components and waiting routines grow.
// Goal: an object with no hooks costs nothing per frame; a ticked component and a waiting routine each
// cost well under 50 ns per frame on one core.

#include "bench/BenchWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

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

} // namespace
