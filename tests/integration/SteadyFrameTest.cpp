// The game's frame allocates nothing once the Main scene has settled: allocations are counted around frames
// of the real content booted as the app boots it.

#include "engine/host/HostService.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/services/sdk/DesktopHost.h"
#include "tests/support/ContentDir.h"
#include "tests/support/HeldSpawners.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

TEST(SteadyFrame, AFrameOfTheMainSceneAllocatesNothing)
{
    // The counter must see ordinary allocations, or the check below proves nothing.
    ASSERT_GT(silk::test::AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    silk::test::QuietLog log;
    silk::test::TempDir dir;
    engine::WorldOptions options;
    options.contentDir = silk::test::ContentDir();
    options.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dir / "data");
    options.prefsWrites = engine::PrefsWrites::Background;
    engine::World world(std::move(options));
#if SILK_DEVELOPER_BUILD
    world.Scenes().SetDeveloperContent(true);
#endif
    Oru::InstallDesktopHost(engine::HostService::Of(world), world.ContentDir() / "host" / "desktop.json");
    world.Scenes().LoadSceneNow(world.Scenes().BuildList().front());

    constexpr double FRAME = 1.0 / 60.0;
    auto activeName = [&world]
    {
        const engine::Scene* scene = world.Scenes().GetActiveScene();
        return scene ? scene->Name() : std::string();
    };
    for (int i = 0; i < 60 * 60 && activeName() != "Main"; ++i)
        world.Step(FRAME);
    ASSERT_EQ(activeName(), "Main");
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
    world.Quit();
}

} // namespace
