// The army's frame as it grows: 100, 500 and 2,000 spiders of the fighting kinds and workers wandering
// around the player on the navigation mesh, each running its machine and its searches for enemies or
// corpses every frame, with a few humans among them to fight.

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
#include "game/world/spiders/Spider.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

class ArmyLoaded final : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(ArmyLoaded)
public:
    bool IsGameLoaded() const override { return true; }
};

/// The player's spider: it cannot be worn down, so the run stays the same throughout.
class ArmyPlayer final : public engine::Component, public IHealth
{
    SILK_TYPE(ArmyPlayer)
public:
    ::HealthHandler* HealthHandler() const override { return GetComponent<::HealthHandler>(); }
    float DamageRadiusModifier() const override { return 0.5f; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
};

struct Army
{
    std::unique_ptr<engine::World> world;
    std::vector<Spiders::Spider*> spiders;

    explicit Army(int n)
    {
        engine::WorldOptions options;
        options.contentDir = "content";
        options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
        world = std::make_unique<engine::World>(std::move(options));
        engine::Random random(11);

        auto* loaded = world->CreateGameObject("Global")->AddComponent<ArmyLoaded>();
        engine::SingleInstances::Of(*world).Provide<PoolingSystem::IGameLoadedSource>(*loaded);
        auto* spiderPool = world->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Spider");
        for (auto& pool : spiderPool->Pools())
            pool.SetPoolSize(n / 4 + 1);
        auto* humanPool = world->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Human");
        world->CreateGameObject("PoolManager")
            ->AddComponent<PoolingSystem::PoolManager>()
            ->SetControllers({spiderPool, humanPool,
                              world->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Other")});

        // The army wanders within its walking radius of the player: a board of about 60 m does.
        auto* ground = world->CreateGameObject("Ground")->AddComponent<engine::NavMeshSurface>();
        engine::NavMeshShape plane;
        plane.type = engine::NavMeshShapeType::Plane;
        plane.size = engine::Vector3(60, 0, 60);
        ground->AddShape(plane);

        engine::GameObject* player = world->CreateGameObject("Player");
        player->AddComponent<HealthHandler>()->SetMaxHealth(1000000);
        auto* playerUnit = player->AddComponent<ArmyPlayer>();

        auto* manager = world->CreateGameObject("Units")->AddComponent<UnitsManager>();
        manager->spidersController = world->CreateGameObject("Spiders")->AddComponent<SpidersController>();
        manager->humansController = world->CreateGameObject("Humans")->AddComponent<HumansController>();
        manager->eggsController = world->CreateGameObject("Eggs")->AddComponent<UnitsController>();
        manager->player = engine::Handle<engine::Component>(playerUnit);
        for (int i = 0; i < 3; ++i)
            world->Step(1.0 / 60.0);

        const Spiders::Data::SpiderType kinds[] = {Spiders::Data::SpiderType::Warrior,
                                                   Spiders::Data::SpiderType::Knight,
                                                   Spiders::Data::SpiderType::Shooter,
                                                   Spiders::Data::SpiderType::Worker};
        for (int i = 0; i < n; ++i)
        {
            Spiders::Spider* spider = manager->GetSpider(kinds[i % 4]);
            if (!spider) break;
            spider->GetTransform().SetPosition({random.Range(-10.0f, 10.0f), 0.0f, random.Range(-10.0f, 10.0f)});
            spiders.push_back(spider);
        }
        // A few sturdy humans at the edge of the army's reach keep some fighters busy.
        auto* config = world->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/HC_Peasant");
        for (int i = 0; config && i < 5; ++i)
            if (Units::Human* human = manager->GetHuman(*config))
            {
                human->SetConfig(*config, true);
                human->SetStartPoint({random.Range(-15.0f, 15.0f), 0.0f, random.Range(-15.0f, 15.0f)});
                human->healthHandler->SetMaxHealth(100000000);
                human->healthHandler->ResetHealth();
            }
        // Past the first plans, the first strikes and the first wander points.
        for (int i = 0; i < 180; ++i)
            world->Step(1.0 / 60.0);
    }
};

void BM_ArmyFrame(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Army army(n);
    if (static_cast<int>(army.spiders.size()) != n)
    {
        state.SkipWithError("the pool did not give every spider");
        return;
    }
    for (auto _ : state)
        army.world->Step(1.0 / 60.0);
    silk::bench::PerItem(state, n);
}

} // namespace

BENCHMARK(BM_ArmyFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(120);
