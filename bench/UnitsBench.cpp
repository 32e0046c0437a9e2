// The units registry's nearest search as the army grows, against a scan of the list in order; the
// index's rebuild once a frame step; and the player's own frame in the game scene.

#include "BenchWorld.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsIndex.h"

#include <cmath>
#include <vector>

namespace
{

class BenchUnit final : public engine::Component, public IHealth
{
    SILK_TYPE(BenchUnit)
public:
    ::HealthHandler* HealthHandler() const override { return nullptr; }
    float DamageRadiusModifier() const override { return 0.5f; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
};

struct Army
{
    std::unique_ptr<engine::World> world = silk::bench::MakeWorld();
    Units::UnitsIndex index;
    std::vector<engine::Vector3> origins;

    // n units at a constant density (one per 16 square metres), or on a fixed 200 m board.
    Army(int n, bool fixedBoard)
    {
        engine::Random random(11);
        const float side = fixedBoard ? 200.0f : std::sqrt(16.0f * static_cast<float>(n));
        for (int i = 0; i < n; ++i)
        {
            engine::GameObject* object = world->CreateGameObject("Unit");
            auto* unit = object->AddComponent<BenchUnit>();
            object->GetTransform().SetPosition({random.Range(0.0f, side), 0.0f, random.Range(0.0f, side)});
            index.Add(unit);
        }
        for (int i = 0; i < 1024; ++i)
            origins.push_back({random.Range(0.0f, side), 0.0f, random.Range(0.0f, side)});
        index.GetNearest(origins[0], 8.0f, true);
    }
};

void Nearest(benchmark::State& state, bool fixedBoard, bool linear)
{
    Army army(static_cast<int>(state.range(0)), fixedBoard);
    size_t i = 0;
    for (auto _ : state)
    {
        const engine::Vector3& origin = army.origins[i++ & 1023];
        IHealth* found = linear ? army.index.GetNearestLinear(origin, 8.0f, true)
                                : army.index.GetNearest(origin, 8.0f, true);
        benchmark::DoNotOptimize(found);
    }
}

void BM_NearestTarget(benchmark::State& state) { Nearest(state, false, false); }
void BM_NearestTargetFixedBoard(benchmark::State& state) { Nearest(state, true, false); }
void BM_NearestTargetLinearScan(benchmark::State& state) { Nearest(state, false, true); }
BENCHMARK(BM_NearestTarget)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_NearestTargetFixedBoard)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_NearestTargetLinearScan)->Arg(100)->Arg(10000);

void BM_NearestAnywhere(benchmark::State& state)
{
    Army army(static_cast<int>(state.range(0)), false);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(army.index.GetNearest(army.origins[i++ & 1023], 0.0f, false));
}
BENCHMARK(BM_NearestAnywhere)->Arg(100)->Arg(10000);

// The index reads every position again once per frame step.
void BM_IndexRebuild(benchmark::State& state)
{
    Army army(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
    {
        army.index.Invalidate();
        benchmark::DoNotOptimize(army.index.GetNearest(army.origins[0], 8.0f, true));
    }
    silk::bench::PerItem(state, state.range(0));
}
BENCHMARK(BM_IndexRebuild)->Arg(10000);

// The game scene booted from the content until the spider is idle; then frames with the stick pushed,
// with the spider's object on (its idle or movement step, legs, health and stick) or off.
struct Game
{
    std::unique_ptr<engine::World> world;
    engine::ScriptedInputSource input;
    Player::Player* player = nullptr;

    Game()
    {
        world = std::make_unique<engine::World>(silk::bench::ContentWorldOptions());
        world->GetInput().SetSource(&input);
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        for (int i = 0; i < 20000; ++i)
        {
            world->Step(1.0 / 60.0);
            player = world->FindObjectOfType<Player::Player>();
            ::StateMachine::IState* s = player ? player->CurrentState() : nullptr;
            if (s && std::string(s->TypeName()) == "IdleState") break;
        }
        input.SetStick({0.6f, 0.8f}, world->GetTime().UnscaledTime());
        for (int i = 0; i < 120; ++i)
            world->Step(1.0 / 60.0);
    }
};

void GameFrame(benchmark::State& state, bool withPlayer)
{
    static Game game;
    if (!game.player)
    {
        state.SkipWithError("the spider never became idle");
        return;
    }
    game.player->GetGameObject().SetActive(withPlayer);
    for (auto _ : state)
    {
        game.world->Step(1.0 / 60.0);
        // Keep the walk inside the map: back to the start every few seconds.
        if (game.player->GetTransform().Position().SqrMagnitude() > 60.0f * 60.0f)
            game.player->GetTransform().SetPosition({0, 0, -12});
    }
    game.player->GetGameObject().SetActive(true);
}

void BM_GameFrameWithPlayer(benchmark::State& state) { GameFrame(state, true); }
void BM_GameFrameWithoutPlayer(benchmark::State& state) { GameFrame(state, false); }
BENCHMARK(BM_GameFrameWithPlayer);
BENCHMARK(BM_GameFrameWithoutPlayer);
BENCHMARK(BM_GameFrameWithPlayer);

} // namespace
