// The game's frame allocates nothing once the Main scene has settled: allocations are counted around frames
// of the real content booted as the app boots it.

#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/world/pickups/Skull.h"
#include "game/world/units/UnitsManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ContentDir.h"
#include "tests/support/HeldSpawners.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace
{

constexpr double FRAME = 1.0 / 60.0;
// Twenty minutes of play before the steady stretch: see the live-spawner test.
constexpr int WARM_UP_SECONDS = 20 * 60;
constexpr uint64_t SEED = 3;

/// The real game booted through Loading into Main, as the app boots it, on a fresh data folder.
class BootedGame
{
public:
    /// Boots with the host configured from that file; a save document, when given, is the stored game.
    explicit BootedGame(const std::filesystem::path& hostConfig, const engine::Json* saved = nullptr)
    {
        // The same game every run: arrivals, fights and drops all draw from the shared random source.
        engine::Random::SeedShared(SEED);
        if (saved)
        {
            std::filesystem::create_directories(dir / "data");
            std::ofstream(dir / "data" / "prefs.json")
                << engine::Json({{"PrefsSaves", saved->dump()}}).dump();
        }
        engine::WorldOptions options;
        options.contentDir = silk::test::ContentDir();
        options.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dir / "data");
        options.prefsWrites = engine::PrefsWrites::Background;
        world = std::make_unique<engine::World>(std::move(options));
#if SILK_DEVELOPER_BUILD
        world->Scenes().SetDeveloperContent(true);
#endif
        Oru::InstallDesktopHost(engine::HostService::Of(*world), hostConfig);
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        for (int i = 0; i < 60 * 60 && ActiveName() != "Main"; ++i)
            world->Step(FRAME);
    }
    ~BootedGame()
    {
        world->Quit();
    }

    std::string ActiveName() const
    {
        const engine::Scene* scene = world->Scenes().GetActiveScene();
        return scene ? scene->Name() : std::string();
    }

    silk::test::TempDir dir;
    std::unique_ptr<engine::World> world;
};

TEST(SteadyFrame, AFrameOfTheMainSceneAllocatesNothing)
{
    // The counter must see ordinary allocations, or the check below proves nothing.
    ASSERT_GT(silk::test::AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    silk::test::QuietLog log;
    BootedGame game(silk::test::ContentDir() / "host" / "desktop.json");
    engine::World& world = *game.world;
    ASSERT_EQ(game.ActiveName(), "Main");
    // Hold the world's population where it is: a spawner's new arrival (a human set up, the first routines
    // of its life) is not a steady frame.
    silk::test::HoldTheWorldsSpawners(world);
    // Let the start-up's waits, dialogs and first saves pass.
    for (int i = 0; i < 60 * 20; ++i)
        world.Step(FRAME);

    const long allocations = silk::test::AllocationsDuring(
        [&]
        {
            for (int i = 0; i < 120; ++i)
                world.Step(FRAME);
        });
    EXPECT_EQ(allocations, 0) << "allocations in two seconds of steady frames";
}

/// Puts back in their pool the skulls lying on the ground, as the spider's touch would collect them: the
/// test has no player walking, and a ground that fills with skulls without end is no steady state.
void CollectTheSkulls(engine::World& world)
{
    std::vector<PickupObjects::Skull*> skulls = world.FindObjectsOfType<PickupObjects::Skull>();
    for (PickupObjects::Skull* skull : skulls)
        if (skull->IsCanBePickedUp() && !skull->IsInPool()) skull->ReturnToPool();
}

/// The humans on the human side and the corpses, as sets, to tell arrivals, deaths and returns apart.
struct Population
{
    std::set<const IHealth*> living;
    std::set<const IHealth*> dead;

    static Population Of(UnitsManager& units)
    {
        Population now;
        for (const IHealth* unit : units.humansController.Get()->Units())
            now.living.insert(unit);
        for (const IHealth* corpse : units.humansController.Get()->DeadHumans().Units())
            now.dead.insert(corpse);
        return now;
    }
};

TEST(SteadyFrame, TheMainSceneWithItsSpawnersLiveAllocatesNothingOnceItsPopulationHasSettled)
{
    silk::test::TempDir config;
    // The publisher's settings of the desktop host, with no interstitial ad by time or by kills: an ad shown
    // is a round trip through the host (its call recorded, its outcome's text parsed), not a steady frame.
    engine::Json host;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(silk::test::ContentDir() / "host" / "desktop.json", host, &error))
        << error;
    host["params"]["cp"] = "0";
    host["params"]["rl"] = "1000000000";
    std::ofstream(config / "desktop.json") << host.dump();

    // Console lines are written, not captured (a captured line is a copy kept), and kept off stderr.
    engine::Log::SetPrintToStderr(false);
    struct PrintAgain
    {
        ~PrintAgain() { engine::Log::SetPrintToStderr(true); }
    } printAgain;

    // A game past its first lessons: while the first lesson asks for cocoons, corpses never sink away, and
    // without a player carrying them off the ground fills with them without end.
    const engine::Json saved = {{"quest", {{"blockID", 1}, {"questID", 0}, {"progress", 0}}}};
    BootedGame game(config / "desktop.json", &saved);
    engine::World& world = *game.world;
    ASSERT_EQ(game.ActiveName(), "Main");
    UnitsManager* units = UnitsManager::Of(world);
    ASSERT_NE(units, nullptr);

    // The warm-up: civilians arrive from their pool up to the scene's limit, the spider kills them and
    // wraps what its back can carry, corpses sink back into the pool after their minute on the ground, and
    // what this traffic uses grows to the size it needs: the pool of humans (a new one is made when the
    // living and the dead together reach a new high), the physics cells that crowds fill, the units'
    // indexes, the agents' path buffers, the recorders. Each is bounded by the population, which the
    // scene's limit and the corpses' minute bound, but the highs come ever more rarely: in this seeded game
    // the last growth comes a little after nineteen minutes, so twenty leave the stretch below to the
    // steady traffic alone.
    for (int second = 0; second < WARM_UP_SECONDS; ++second)
    {
        for (int i = 0; i < 60; ++i)
            world.Step(FRAME);
        CollectTheSkulls(world);
    }

    // The steady stretch: the same traffic goes on (arrivals, deaths, corpses returning to the pool), and
    // no frame of it allocates. The population is looked at between the frames, outside the count.
    long allocations = 0;
    int arrivals = 0;
    int deaths = 0;
    int returns = 0;
    Population before = Population::Of(*units);
    for (int second = 0; second < 60; ++second)
    {
        for (int i = 0; i < 60; ++i)
            allocations += silk::test::AllocationsDuring([&] { world.Step(FRAME); });
        CollectTheSkulls(world);
        const Population now = Population::Of(*units);
        for (const IHealth* unit : now.living)
            arrivals += !before.living.contains(unit) && !before.dead.contains(unit);
        for (const IHealth* corpse : now.dead)
            deaths += !before.dead.contains(corpse);
        for (const IHealth* corpse : before.dead)
            returns += !now.dead.contains(corpse) && !now.living.contains(corpse);
        before = now;
    }
    EXPECT_GT(arrivals, 0) << "civilians arrived during the stretch";
    EXPECT_GT(deaths, 0) << "civilians died during the stretch";
    EXPECT_GT(returns, 0) << "corpses went back to the pool during the stretch";
    EXPECT_EQ(allocations, 0) << "allocations in a minute of frames with the spawners live";
}

} // namespace
