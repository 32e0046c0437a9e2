// Finding things by type on the frame path: a component on an object by its class, a base or an interface,
// a world service, and a single instance. Goal: each lookup costs a few nanoseconds and compares no type
// names, whatever the number of classes the program has met.

#include "bench/BenchWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#if __has_include("engine/scene/SingleInstances.h")
#include "engine/scene/SingleInstances.h"
#define SILK_BENCH_SINGLE_INSTANCES 1
#endif

#include <benchmark/benchmark.h>

namespace
{

struct ITarget
{
    virtual ~ITarget() = default;
    virtual int Value() const = 0;
};

template <int N> class Filler : public engine::Component
{
public:
    static constexpr const char* TYPE_NAME = "Filler";
    const char* TypeName() const override { return TYPE_NAME; }
};

class Target : public engine::Component, public ITarget
{
    SILK_TYPE(Target)
    int Value() const override { return 1; }
};

class Missing : public engine::Component
{
    SILK_TYPE(Missing)
};

struct ServiceA
{
    explicit ServiceA(engine::World&) {}
    int value = 1;
};

// An object with the transform, seven other components and the target last: the usual worst case of a
// game object's lookup.
engine::GameObject* MakeHost(engine::World& world)
{
    engine::GameObject* object = world.CreateGameObject("host");
    object->AddComponent<Filler<1>>();
    object->AddComponent<Filler<2>>();
    object->AddComponent<Filler<3>>();
    object->AddComponent<Filler<4>>();
    object->AddComponent<Filler<5>>();
    object->AddComponent<Filler<6>>();
    object->AddComponent<Filler<7>>();
    object->AddComponent<Target>();
    return object;
}

void BM_GetComponentByClass(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    engine::GameObject* object = MakeHost(*world);
    for (auto _ : state)
        benchmark::DoNotOptimize(object->GetComponent<Target>());
}
BENCHMARK(BM_GetComponentByClass);

void BM_GetComponentByInterface(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    engine::GameObject* object = MakeHost(*world);
    for (auto _ : state)
        benchmark::DoNotOptimize(object->GetComponent<ITarget>());
}
BENCHMARK(BM_GetComponentByInterface);

void BM_GetComponentMiss(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    engine::GameObject* object = MakeHost(*world);
    for (auto _ : state)
        benchmark::DoNotOptimize(object->GetComponent<Missing>());
}
BENCHMARK(BM_GetComponentMiss);

void BM_WorldService(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    world->Service<ServiceA>();
    for (auto _ : state)
        benchmark::DoNotOptimize(&world->Service<ServiceA>());
}
BENCHMARK(BM_WorldService);

#if SILK_BENCH_SINGLE_INSTANCES
void BM_SingleInstance(benchmark::State& state)
{
    auto world = silk::bench::MakeWorld();
    Target* target = MakeHost(*world)->GetComponent<Target>();
    engine::SingleInstances::Of(*world).ClaimFirst(*target);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::SingleInstances::Of(*world).Get<Target>());
}
BENCHMARK(BM_SingleInstance);
#endif

} // namespace
