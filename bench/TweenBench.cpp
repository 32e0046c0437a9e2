// The cost of running tweens per frame (goal: well under 100 ns each) and of a frame with none.

#include "bench/BenchWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace
{

using silk::bench::MakeWorld;
using silk::bench::PerItem;

void BM_RunningTweens(benchmark::State& state)
{
    auto world = MakeWorld();
    auto& tweens = engine::TweenManager::Of(*world);
    for (int64_t i = 0; i < state.range(0); ++i)
    {
        engine::GameObject* object = world->CreateGameObject("t");
        tweens.Move(object->GetTransform(), engine::Vector3(1, 2, 3), 1e6f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world->Step(1.0 / 60);
    for (auto _ : state)
        world->Step(1.0 / 60);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_RunningTweens)->Arg(0)->Arg(1000)->Arg(10000);

} // namespace
