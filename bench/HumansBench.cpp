// The humans' frame as their number grows: 100, 1,000 and 10,000 humans of three kinds walking on the
// navigation mesh and choosing their targets among spiders spread over the board, at a constant density.

#include "BenchWorld.h"

#include "engine/assets/AssetStore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

class BenchLoaded final : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(BenchLoaded)
public:
    bool IsGameLoaded() const override { return true; }
};

/// A spider that cannot be worn down, so the hunt goes on for the whole run.
class BenchSpider final : public engine::Component, public IHealth
{
    SILK_TYPE(BenchSpider)
public:
    ::HealthHandler* HealthHandler() const override { return GetComponent<::HealthHandler>(); }
    float DamageRadiusModifier() const override { return 0.5f; }
    // Empty on purpose: hits sent through IHealth take nothing off, so the number of targets stays
    // the same from the first frame to the last.
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
};

struct Crowd
{
    std::unique_ptr<engine::World> world;
    // Non-owning, in order of creation. Shorter than n when set-up stopped early, which the
    // benchmark checks before timing.
    std::vector<Units::Human*> humans;
    float side = 0.0f;

    explicit Crowd(int n)
    {
        engine::WorldOptions options;
        options.contentDir = "content";
        options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
        world = std::make_unique<engine::World>(std::move(options));
        // The fixed seed gives a size the same layout on every run. Spiders draw from it before
        // humans, so changing the number of spiders also moves every human.
        engine::Random random(7);
        // One human per 25 square metres, and one spider per 40 humans.
        side = std::sqrt(25.0f * static_cast<float>(n));

        auto* loaded = world->CreateGameObject("Global")->AddComponent<BenchLoaded>();
        engine::SingleInstances::Of(*world).Provide<PoolingSystem::IGameLoadedSource>(*loaded);
        auto* humansPool = world->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Human");
        // Kinds are dealt out in turn, so the first gets the most: for n = 100 that is 34, 33 and
        // 33, and 100 / 3 + 1 = 34 covers each.
        for (auto& pool : humansPool->Pools())
            pool.SetPoolSize(n / 3 + 1);
        world->CreateGameObject("PoolManager")
            ->AddComponent<PoolingSystem::PoolManager>()
            ->SetControllers({humansPool});

        auto* ground = world->CreateGameObject("Ground")->AddComponent<engine::NavMeshSurface>();
        engine::NavMeshBuildSettings settings;
        settings.agentRadius = 0.4f;
        settings.cellSize = 0.5f;
        ground->SetSettings(settings);
        engine::NavMeshShape plane;
        plane.type = engine::NavMeshShapeType::Plane;
        // Units stand between 0 and side on both axes. The plane is centred on that square and 20
        // longer, leaving a margin of 10 beyond each edge: for n = 100, side is 50 and the ground
        // runs from -10 to 60.
        plane.center = engine::Vector3(side / 2, 0, side / 2);
        plane.size = engine::Vector3(side + 20, 0, side + 20);
        ground->AddShape(plane);

        auto* manager = world->CreateGameObject("Units")->AddComponent<UnitsManager>();
        manager->spidersController = world->CreateGameObject("Spiders")->AddComponent<SpidersController>();
        manager->humansController = world->CreateGameObject("Humans")->AddComponent<HumansController>();
        manager->eggsController = world->CreateGameObject("Eggs")->AddComponent<UnitsController>();
        // The extra one keeps at least one target for small crowds: 100 humans get 3 spiders,
        // 10,000 get 251.
        for (int i = 0; i < n / 40 + 1; ++i)
        {
            engine::GameObject* object = world->CreateGameObject("Spider");
            object->GetTransform().SetPosition({random.Range(0.0f, side), 0.0f, random.Range(0.0f, side)});
            // Added before BenchSpider, whose HealthHandler() looks it up on the same object, so
            // it is there when AddSpider receives the spider.
            object->AddComponent<HealthHandler>()->SetMaxHealth(1000000);
            manager->AddSpider(object->AddComponent<BenchSpider>());
        }
        for (int i = 0; i < 3; ++i)
            world->Step(1.0 / 60.0);

        const char* configs[] = {"HC_Peasant", "HC_Civil", "HC_Musketeer"};
        for (int i = 0; i < n; ++i)
        {
            auto* config = world->Assets().Load<Units::HumanConfig>(std::string("Data/Settings/Humans/") +
                                                                    configs[i % 3]);
            Units::Human* human = config ? manager->GetHuman(*config) : nullptr;
            // A missing config or an exhausted pool ends the filling here rather than leaving a
            // gap.
            if (!human) break;
            human->SetConfig(*config, false);
            human->SetStartPoint({random.Range(0.0f, side), 0.0f, random.Range(0.0f, side)});
            humans.push_back(human);
        }
        // Past the first plans and the first swings.
        for (int i = 0; i < 180; ++i)
            world->Step(1.0 / 60.0);
    }
};

void BM_HumansFrame(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Crowd crowd(n);
    // A smaller crowd would still be divided by n and look cheaper than it is, so the size is
    // skipped with an error.
    if (static_cast<int>(crowd.humans.size()) != n)
    {
        state.SkipWithError("the pool did not give every human");
        return;
    }
    for (auto _ : state)
        crowd.world->Step(1.0 / 60.0);
    silk::bench::PerItem(state, n);
}

} // namespace

// The crowd keeps moving between iterations, so the fixed count makes every size time the same
// stretch of game time: 120 frames, or two seconds.
BENCHMARK(BM_HumansFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(120);
