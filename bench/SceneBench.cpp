// The scene's costs that grow with its size, each at 100, 1,000 and 10,000:
//
// BM_SpawnAndDestroyRoots: N root objects made and destroyed within one frame (a wave of units cleared).
// BM_WorldPositionOfDeepObjects: the world position and rotation of N objects four levels below a moving
//     root, read twice each per frame as units, bars and effects do (the root moves once a frame).
// BM_IdleHealthBarCanvas: one canvas refresh over N placed health-bar rectangles that nothing moves.
// BM_MovingHealthBarCanvas: the same with one bar in a hundred moved by its Transform each frame.
// BM_IdleHealthBarFrame: a whole frame of a world holding only the idle canvas (0: the empty world's
//     frame), so every per-frame cost of the bars is counted, both of the canvas's refreshes included.

#include "bench/BenchWorld.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace
{

using silk::bench::MakeWorld;

void BM_SpawnAndDestroyRoots(benchmark::State& state)
{
    auto world = MakeWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> spawned;
    spawned.reserve(static_cast<size_t>(count));
    // Objects that stay, as a scene has them.
    for (int i = 0; i < 100; ++i)
        world->CreateGameObject("scenery");
    world->Step(1.0 / 60);
    for (auto _ : state)
    {
        spawned.clear();
        for (int i = 0; i < count; ++i)
            spawned.push_back(world->CreateGameObject("unit"));
        for (engine::GameObject* object : spawned)
            world->Destroy(object);
        world->Step(1.0 / 60);
    }
    silk::bench::PerItem(state, count);
}
BENCHMARK(BM_SpawnAndDestroyRoots)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WorldPositionOfDeepObjects(benchmark::State& state)
{
    auto world = MakeWorld();
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* root = world->CreateGameObject("root");
    std::vector<engine::Transform*> leaves;
    for (int i = 0; i < count; ++i)
    {
        engine::Transform* parent = &root->GetTransform();
        for (int level = 0; level < 3; ++level)
        {
            engine::GameObject* link = world->CreateGameObject("link", parent);
            link->GetTransform().SetLocalPosition({1, 0, 0});
            link->GetTransform().SetLocalEulerAngles({0, 10, 0});
            parent = &link->GetTransform();
        }
        leaves.push_back(parent);
    }
    float x = 0;
    for (auto _ : state)
    {
        x += 0.01f;
        root->GetTransform().SetPosition({x, 0, 0});
        for (int pass = 0; pass < 2; ++pass)
            for (engine::Transform* leaf : leaves)
            {
                benchmark::DoNotOptimize(leaf->Position());
                benchmark::DoNotOptimize(leaf->Rotation());
            }
    }
    silk::bench::PerItem(state, count);
}
BENCHMARK(BM_WorldPositionOfDeepObjects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A canvas of count bars, each a rectangle with a background image, as the units' health bars are.
std::vector<engine::RectTransform*> HealthBars(engine::World& world, int count)
{
    engine::Screen::Of(world).SetSize(1080, 1920);
    engine::GameObject* canvas = world.CreateGameObject("HealthBars");
    canvas->AddComponent<engine::Canvas>();
    std::vector<engine::RectTransform*> bars;
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* bar = world.CreateGameObject("bar", &canvas->GetTransform());
        auto* rect = bar->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({60, 8});
        rect->SetAnchoredPosition(
            {static_cast<float>(i % 100) * 10 - 500, static_cast<float>(i / 100) * 10 - 500});
        bar->AddComponent<engine::Image>();
        bars.push_back(rect);
    }
    world.Step(1.0 / 60);
    return bars;
}

void BM_IdleHealthBarCanvas(benchmark::State& state)
{
    auto world = MakeWorld();
    HealthBars(*world, static_cast<int>(state.range(0)));
    engine::CanvasSystem& system = engine::CanvasSystem::Of(*world);
    for (auto _ : state)
        system.Refresh();
}
BENCHMARK(BM_IdleHealthBarCanvas)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_IdleHealthBarFrame(benchmark::State& state)
{
    auto world = MakeWorld();
    HealthBars(*world, static_cast<int>(state.range(0)));
    for (auto _ : state)
        world->Step(1.0 / 60);
}
BENCHMARK(BM_IdleHealthBarFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_MovingHealthBarCanvas(benchmark::State& state)
{
    auto world = MakeWorld();
    const std::vector<engine::RectTransform*> bars = HealthBars(*world, static_cast<int>(state.range(0)));
    engine::CanvasSystem& system = engine::CanvasSystem::Of(*world);
    float offset = 0;
    for (auto _ : state)
    {
        offset = offset > 100 ? 0 : offset + 1;
        for (size_t i = 0; i < bars.size(); i += 100)
        {
            engine::Transform& transform = bars[i]->GetTransform();
            const engine::Vector3 local = transform.LocalPosition();
            transform.SetLocalPosition({local.x, offset, local.z});
        }
        system.Refresh();
    }
}
BENCHMARK(BM_MovingHealthBarCanvas)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
