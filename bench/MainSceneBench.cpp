// One frame of the real Main scene as its population grows: 300, 1,000, 3,000 and 10,000 active units on
// the game's own map, a third each of humans of every kind, army spiders of every fighting kind and workers,
// and scorpions, all from their pooled templates with their agents, machines, health bars and searches, next
// to the player, the nest and the interface the game runs. The world's own spawners are held, so the count
// is the benchmark's. Every unit is given health enough not to be worn down in the timed frames while they
// walk, look for targets and fight. An army spider takes its maximum health from its breed's settings every
// frame (that is how a breed upgrade reaches the living units), so the bench raises the breeds' health in
// those settings, as an upgrade would, rather than the units' own. The counters at the end say what the timed
// frames held: every unit asked for is still alive.
//
// Two fields. BM_MainSceneFrame sets every count down on the same 200 x 200 around the nest, the map's play
// area with all its zones open: the neighbourhoods get denser as the count grows, as an army that grows on
// one map does, so every unit finds more targets, fights and health bars near it. BM_MainSceneFrameSpread
// holds the density of 10,000 on that area: the field is the square around the nest that gives each unit
// the same ground, from about 49 x 49 (the start zone) at 300 to the whole 200 x 200 at 10,000, as armies
// spread over the zones they unlock. The two agree at 10,000; what grows in the second grows with the
// units, not with their neighbours.
//
// ns_per_unit is one frame's cost divided by the units; the complexity line fits the growth over the sizes
// (a frame whose cost grows as the units, not faster, fits O(N) with a flat ns_per_unit).

#include "BenchWorld.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/host/HostService.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/world/scorpions/Scorpion.h"
#include "game/world/spiders/Spider.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "game/world/units/humans/HumanConfig.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr double FRAME = 1.0 / 60.0;
// Tough enough that no unit dies in the frames timed.
constexpr int UNDYING = 1000000000;

std::filesystem::path ContentFolder()
{
    const char* env = std::getenv("SILK_CONTENT_DIR");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env) : std::filesystem::path("content");
}

void MakeUndying(HealthHandler* health)
{
    if (!health) return;
    health->SetMaxHealth(UNDYING);
    health->ResetHealth();
}

// The map's play area around the nest, and the nest's own square that is left to it.
constexpr float FIELD_SIDE = 200.0f;
constexpr float NEST_WIDTH = 40.0f;
constexpr float NEST_DEPTH = 30.0f;
constexpr int FULL_COUNT = 10000;

// The side of the square around the nest that gives n units the ground each of FULL_COUNT has on the
// whole field.
float SpreadSide(int n)
{
    const double nest = static_cast<double>(NEST_WIDTH) * NEST_DEPTH;
    const double perUnit = (static_cast<double>(FIELD_SIDE) * FIELD_SIDE - nest) / FULL_COUNT;
    return static_cast<float>(std::sqrt(n * perUnit + nest));
}

// A point on a square field of the given side around the nest, off the nest's own square.
engine::Vector3 FieldPoint(engine::Random& random, float side)
{
    const float half = side / 2.0f;
    for (;;)
    {
        const float x = random.Range(-half, half);
        const float z = random.Range(-half, half);
        if (std::abs(x) > NEST_WIDTH / 2.0f || std::abs(z) > NEST_DEPTH / 2.0f) return {x, 0.0f, z};
    }
}

// Raises a breed's health in its settings: every living unit of the breed reads it each frame.
void MakeBreedUndying(engine::World& world, const char* breed)
{
    auto* model =
        world.Assets().Load<Spiders::Data::SpiderModel>(std::string("Data/Settings/Spiders/") + breed);
    if (!model) return;
    model->baseHealth = UNDYING;
    model->healthIncreaser = 0.0f;
}

// How many of the units are alive and in the game.
int Living(const std::vector<HealthHandler*>& units)
{
    int count = 0;
    for (const HealthHandler* health : units)
        count += health && !health->IsDead() && health->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    return count;
}

struct MainScene
{
    std::unique_ptr<engine::World> world;
    int units = 0;
    std::string error;
    // The units set down, by side: humans, army spiders, scorpions.
    std::vector<HealthHandler*> byKind[3];

    MainScene(int n, float fieldSide)
    {
        engine::WorldOptions options;
        options.contentDir = ContentFolder();
        options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
        world = std::make_unique<engine::World>(std::move(options));
        Oru::InstallDesktopHost(engine::HostService::Of(*world), world->ContentDir() / "host" / "desktop.json");
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        for (int i = 0; i < 60 * 60 && !InMain(); ++i)
            world->Step(FRAME);
        if (!InMain())
        {
            error = "the game did not reach the Main scene";
            return;
        }
        for (const char* spawners : {"CivilSpawners", "RaiderSpawner"})
            if (engine::GameObject* object = world->Find(spawners)) object->SetActive(false);
        // Past the start-up's waits, dialogs and first saves.
        for (int i = 0; i < 60 * 20; ++i)
            world->Step(FRAME);

        UnitsManager* manager = UnitsManager::Of(*world);
        if (!manager)
        {
            error = "the Main scene has no units registry";
            return;
        }
        MakeUndying(manager->Player() ? manager->Player()->HealthHandler() : nullptr);
        for (const char* breed : {"Warrior", "Knight", "Shooter", "Worker"})
            MakeBreedUndying(*world, breed);
        engine::Random random(17);
        std::vector<const Units::HumanConfig*> humans;
        for (const char* kind : {"HC_Peasant", "HC_Civil", "HC_Lumberjack", "HC_Miner", "HC_Stonemason",
                                 "HC_TorchBearer", "HC_Musketeer", "HC_HammerMan", "HC_Laborant"})
            if (auto* config = world->Assets().Load<Units::HumanConfig>(std::string("Data/Settings/Humans/") + kind))
                humans.push_back(config);
        const Spiders::Data::SpiderType spiders[] = {
            Spiders::Data::SpiderType::Warrior, Spiders::Data::SpiderType::Knight,
            Spiders::Data::SpiderType::Shooter, Spiders::Data::SpiderType::Worker};
        std::vector<HealthHandler*> healths;
        for (int i = 0; i < n; ++i)
        {
            const engine::Vector3 at = FieldPoint(random, fieldSide);
            switch (i % 3)
            {
            case 0:
                if (Units::Human* human = manager->GetHuman(*humans[static_cast<size_t>(i / 3) % humans.size()]))
                {
                    human->SetConfig(*humans[static_cast<size_t>(i / 3) % humans.size()], true);
                    human->SetStartPoint(at);
                    healths.push_back(human->HealthHandler());
                    byKind[0].push_back(human->HealthHandler());
                    ++units;
                }
                break;
            case 1:
                if (Spiders::Spider* spider = manager->GetSpider(spiders[static_cast<size_t>(i / 3) % 4]))
                {
                    spider->GetTransform().SetPosition(at);
                    healths.push_back(spider->HealthHandler());
                    byKind[1].push_back(spider->HealthHandler());
                    ++units;
                }
                break;
            default:
                if (auto* scorpion = manager->GetScorpion<::Scorpions::Scorpion>())
                {
                    scorpion->SetStartPoint(at);
                    healths.push_back(scorpion->HealthHandler());
                    byKind[2].push_back(scorpion->HealthHandler());
                    ++units;
                }
                break;
            }
        }
        for (HealthHandler* health : healths)
            MakeUndying(health);
        // Past the first plans, the first strikes and the first wander points, and once more undying after
        // their start-ups set their health.
        for (int i = 0; i < 120; ++i)
            world->Step(FRAME);
        for (HealthHandler* health : healths)
            MakeUndying(health);
        for (int i = 0; i < 60; ++i)
            world->Step(FRAME);
    }

    bool InMain() const
    {
        const engine::Scene* scene = world->Scenes().GetActiveScene();
        return scene && scene->Name() == "Main";
    }
};

void RunFrames(benchmark::State& state, float fieldSide)
{
    const int n = static_cast<int>(state.range(0));
    MainScene scene(n, fieldSide);
    if (!scene.error.empty() || scene.units != n)
    {
        state.SkipWithError(scene.error.empty() ? "the pools did not give every unit" : scene.error.c_str());
        return;
    }
    UnitsManager* manager = UnitsManager::Of(*scene.world);
    const int before = Living(scene.byKind[0]) + Living(scene.byKind[1]) + Living(scene.byKind[2]);
    for (auto _ : state)
        scene.world->Step(FRAME);
    state.SetComplexityN(n);
    state.counters["ns_per_unit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The population at the end: what the frames timed really held.
    state.counters["humans"] = Living(scene.byKind[0]);
    state.counters["spiders"] = Living(scene.byKind[1]);
    state.counters["scorpions"] = Living(scene.byKind[2]);
    state.counters["army"] = manager->SpidersCount();
    const int after = Living(scene.byKind[0]) + Living(scene.byKind[1]) + Living(scene.byKind[2]);
    if (before != n || after != n)
        state.SkipWithError(("units left the game: " + std::to_string(before) + " before the timed frames, " +
                             std::to_string(after) + " after, of " + std::to_string(n))
                                .c_str());
    state.counters["field"] = fieldSide;
}

void BM_MainSceneFrame(benchmark::State& state)
{
    RunFrames(state, FIELD_SIDE);
}

void BM_MainSceneFrameSpread(benchmark::State& state)
{
    RunFrames(state, SpreadSide(static_cast<int>(state.range(0))));
}

// The sizes, timing and fit of both fields.
void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(300)
        ->Arg(1000)
        ->Arg(3000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60)
        ->Complexity();
}

} // namespace

BENCHMARK(BM_MainSceneFrame)->Apply(Sizes);
BENCHMARK(BM_MainSceneFrameSpread)->Apply(Sizes);
