// The world and the store's background writer: an orderly quit and the application's pause wait for the
// disk; frames hand saves over and go on, and failures come back at the start of a frame.

#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"

#include "tests/engine/prefs/GatedPrefsBackend.h"
#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::PrefsMap;
using silk::test::GatedPrefsBackend;

namespace
{

struct GatedWorld
{
    GatedWorld()
    {
        auto owned = std::make_unique<GatedPrefsBackend>();
        backend = owned.get();
        engine::WorldOptions options;
        options.prefsBackend = std::move(owned);
        options.prefsWrites = engine::PrefsWrites::Background;
        world = std::make_unique<engine::World>(std::move(options));
    }
    // Opens the gate from another thread a little later, noting that it did.
    void OpenSoon()
    {
        opener = std::thread(
            [this]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                opened = true;
                backend->Open();
            });
    }
    ~GatedWorld()
    {
        if (opener.joinable()) opener.join();
    }
    GatedPrefsBackend* backend = nullptr;
    std::unique_ptr<engine::World> world;
    std::thread opener;
    std::atomic<bool> opened{false};
};

} // namespace

class QuitOrPauseTest : public ::testing::TestWithParam<bool>
{
};

// A quit (or a pause, after which the system may end the game unasked) while a write is on the disk waits
// for it, and then writes what changed since.
TEST_P(QuitOrPauseTest, WaitsForTheWriteUnderWayAndWritesTheRest)
{
    GatedWorld g;
    engine::PrefsStore& prefs = g.world->Prefs();
    g.backend->Close();
    prefs.SetInt("level", 4);
    prefs.Flush();
    g.world->Step(1.0 / 60.0); // frames go on while the write is held
    g.backend->WaitStarted(1);
    prefs.SetString("name", "Orb");
    g.OpenSoon();
    if (GetParam())
        g.world->Quit();
    else
        g.world->SetPaused(true);
    EXPECT_TRUE(g.opened) << "it returned before the disk had the values";
    EXPECT_EQ(g.backend->Written(),
              (std::vector<PrefsMap>{{{"level", 4}}, {{"level", 4}, {"name", std::string("Orb")}}}));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_FALSE(prefs.LastWriteFailed());
}

INSTANTIATE_TEST_SUITE_P(Both, QuitOrPauseTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Quit" : "Pause"; });

TEST(PrefsWrites, AFailedWriteIsReportedAtTheStartOfAFrame)
{
    silk::test::QuietLog log;
    GatedWorld g;
    engine::PrefsStore& prefs = g.world->Prefs();
    g.backend->SetFailing(true);
    prefs.SetInt("coins", 3);
    bool heard = false;
    bool saved = true;
    prefs.Flush(
        [&](bool ok)
        {
            heard = true;
            saved = ok;
        });
    while (g.backend->Finished() < 1)
        std::this_thread::yield();
    EXPECT_FALSE(heard);
    g.world->Step(1.0 / 60.0);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("the disk is full", engine::LogLevel::Error));
    EXPECT_TRUE(prefs.IsDirty());

    // A quit tries again, and says whether the disk took it.
    g.world->Quit();
    EXPECT_TRUE(prefs.LastWriteFailed());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
