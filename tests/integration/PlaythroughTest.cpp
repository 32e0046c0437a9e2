// The quest line played from a new save by the playthrough driver: the stick and taps on the interface, from
// what the game shows, with a fixed seed. The test CI runs checks the part of the line the game can be played
// to today and prints the game time at which each quest was reached; the line's own goal (the fourth block
// within 40 minutes of game time) is a test of its own, switched off until the nest's purchasing areas and the
// tutorial are in the game (run it with --gtest_also_run_disabled_tests).
//
// The soak (scripts/soak) runs the driver for hours of game time through the Soak test, which is skipped
// unless SILK_SOAK_HOURS is set.

#include "engine/json/Json.h"
#include "engine/scene/StateDump.h"
#include "tests/support/PlaythroughDriver.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace
{

using silk::test::PlaythroughDriver;

constexpr uint64_t SEED = 20261231;

std::string Report(const PlaythroughDriver& driver)
{
    std::ostringstream out;
    for (const silk::test::QuestMilestone& m : driver.Milestones())
        out << "  block " << m.block << " quest " << m.quest << " " << m.id << " at " << std::fixed
            << std::setprecision(1) << m.gameSeconds << " s\n";
    out << "  stopped at " << driver.GameSeconds() << " s: "
        << (driver.StopReason().empty() ? "the time ran out" : driver.StopReason()) << "\n";
    return out.str();
}

// The resident memory of this process in kilobytes, or -1.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// From a new save, the driver plays the first block as far as the game goes today: it hunts, wraps, fills the
// barn and plants the first egg, and stops at the first quest the game cannot yet be played through (the egg's
// peasant comes with the tutorial), naming it.
TEST(Playthrough, PlaysTheFirstBlockAsFarAsTheGameGoesToday)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    PlaythroughDriver driver(dir / "data", SEED);
    ASSERT_TRUE(driver.Booted());
    driver.Play(std::getenv("SILK_DRIVER_SECONDS") ? std::atof(std::getenv("SILK_DRIVER_SECONDS")) : 20 * 60);
    std::cout << "Playthrough:\n" << Report(driver);
    ASSERT_TRUE(driver.ReachedAt("Q00_HuntHumans"));
    EXPECT_TRUE(driver.ReachedAt("Q01_WrapBodies")) << Report(driver);
    EXPECT_TRUE(driver.ReachedAt("Q02_FillBarn")) << Report(driver);
    EXPECT_TRUE(driver.ReachedAt("Q03_PlantEgg")) << Report(driver);
    ASSERT_TRUE(driver.ReachedAt("Q04_ProtectEgg")) << Report(driver);
    EXPECT_LT(*driver.ReachedAt("Q04_ProtectEgg"), 5 * 60.0) << Report(driver);
    // Where the game ends for the driver today, it says which quest and why; once the tutorial sends the egg's
    // peasant, the line goes on into the second block.
    auto* quests = QuestSystem::QuestManager::Instance();
    ASSERT_NE(quests, nullptr);
    if (!quests->Tutorial())
        EXPECT_NE(driver.StopReason().find("Q04_ProtectEgg"), std::string::npos) << Report(driver);
    else
        EXPECT_TRUE(driver.BlockReachedAt(1)) << Report(driver);
}

// From saves inside the second block (the first block ends at the egg's protection, the tutorial's to play),
// the driver plays on as far as the game goes today: from the block's start to the hole, which the tutorial
// reveals; from past the hole through the upgrades, the meat and the hunt to the egg place to build.
TEST(Playthrough, PlaysTheSecondBlockFromSavesInsideIt)
{
    struct Case
    {
        int quest;
        std::vector<std::string> reached;
        // Where the driver stops today, naming the quest; or, once the missing piece is in the game, the quest
        // after it that it reaches instead.
        std::string stopsAt;
        std::string next;
    };
    for (const Case& c :
         {Case{0, {"Q06_WrapMore", "Q07_FeedHole"}, "Q07_FeedHole", "Q08_OpenUpgrades"},
          Case{2, {"Q08_OpenUpgrades", "Q09_CollectMeat", "Q10_HuntMore", "Q11_BuildEggPlace"}, "Q11_BuildEggPlace",
               "Q12_PlantSecondEgg"}})
    {
        silk::test::QuietLog log;
        silk::test::TempDir dir;
        std::filesystem::create_directories(dir / "data");
        engine::Json prefs = engine::Json::object();
        prefs["PrefsSaves"] =
            R"({"quest":{"blockID":1,"questID":)" + std::to_string(c.quest) + R"(,"progress":0}})";
        std::ofstream(dir / "data" / "prefs.json") << engine::DumpPretty(prefs);
        PlaythroughDriver driver(dir / "data", SEED);
        ASSERT_TRUE(driver.Booted());
        driver.Play(20 * 60);
        std::cout << "Playthrough from block 1 quest " << c.quest << ":\n" << Report(driver);
        for (const std::string& id : c.reached)
            EXPECT_TRUE(driver.ReachedAt(id)) << id << "\n" << Report(driver);
        EXPECT_TRUE(driver.StopReason().find(c.stopsAt) != std::string::npos || driver.ReachedAt(c.next))
            << Report(driver);
    }
}

// The driver's run is a replay too: the same seed from a new save reaches each quest at the same frame and
// ends in the same state.
TEST(Playthrough, TheSameSeedPlaysTheSameRun)
{
    silk::test::QuietLog log;
    std::vector<std::string> dumps;
    std::vector<std::string> reports;
    for (int run = 0; run < 2; ++run)
    {
        silk::test::TempDir dir;
        PlaythroughDriver driver(dir / "data", SEED);
        ASSERT_TRUE(driver.Booted());
        driver.Play(5 * 60);
        reports.push_back(Report(driver));
        dumps.push_back(engine::DumpPretty(engine::DumpState(driver.World())));
    }
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_TRUE(dumps[0] == dumps[1]) << "the two runs' state dumps differ";
}

// The quest line's pace: the fourth block within 40 minutes of game time, the last quest within three hours.
TEST(Playthrough, DISABLED_ReachesTheFourthBlockWithinFortyMinutes)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    PlaythroughDriver driver(dir / "data", SEED);
    ASSERT_TRUE(driver.Booted());
    driver.Play(40 * 60, [&] { return driver.BlockReachedAt(3).has_value(); });
    std::cout << "Playthrough:\n" << Report(driver);
    ASSERT_TRUE(driver.BlockReachedAt(3)) << Report(driver);
    EXPECT_LE(*driver.BlockReachedAt(3), 40 * 60.0);
}

TEST(Playthrough, DISABLED_CompletesTheLastQuestWithinThreeHours)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    PlaythroughDriver driver(dir / "data", SEED);
    ASSERT_TRUE(driver.Booted());
    driver.Play(3 * 60 * 60);
    std::cout << "Playthrough:\n" << Report(driver);
    EXPECT_EQ(driver.StopReason(), "the quest line is complete") << Report(driver);
}

// Hours of game time with the driver and the saves it makes: the game is left and started again from its save
// every game hour, and the resident memory is printed then. Set SILK_SOAK_HOURS (scripts/soak does).
TEST(Playthrough, Soak)
{
    const char* hoursText = std::getenv("SILK_SOAK_HOURS");
    if (hoursText == nullptr || *hoursText == '\0') GTEST_SKIP() << "SILK_SOAK_HOURS is not set";
    const double hours = std::atof(hoursText);
    const char* keep = std::getenv("SILK_SOAK_DATA");
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    const std::filesystem::path data = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : dir / "data";
    std::printf("soak: %.2f game hours, data in %s\n", hours, data.string().c_str());
    std::printf("soak: game hour 0: rss %ld kB\n", ResidentKilobytes());
    std::fflush(stdout);
    const int whole = static_cast<int>(std::ceil(hours));
    for (int hour = 0; hour < whole; ++hour)
    {
        const double length = std::min(1.0, hours - hour) * 60 * 60;
        PlaythroughDriver driver(data, SEED + static_cast<uint64_t>(hour));
        ASSERT_TRUE(driver.Booted());
        // A quest the driver cannot play leaves the spider hunting for the rest of the hour, so the game runs
        // on; each quarter hour shows the memory in between.
        for (double until = std::min(15 * 60.0, length);; until = std::min(until + 15 * 60, length))
        {
            driver.Play(until, nullptr, true);
            std::printf("soak: game hour %.2f: rss %ld kB; %s\n", hour + driver.GameSeconds() / 3600.0,
                        ResidentKilobytes(),
                        driver.Milestones().empty() ? "no quest" : driver.Milestones().back().id.c_str());
            std::fflush(stdout);
            if (until >= length) break;
        }
    }
}

} // namespace
