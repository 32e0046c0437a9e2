// The quest line played from a new save by the playthrough driver: the stick and taps on the interface, from
// what the game shows, with a fixed seed. The tests print the game time at which each quest was reached. The
// line's pace: the fourth block within 40 minutes of game time, and the last quest within three hours.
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
        << (driver.StopReason().empty() ? "the time ran out or the goal was reached" : driver.StopReason())
        << "\n";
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

// A save at a quest of the line, with nothing else played: the nest's record as the game writes it before the
// ovipositor is bought (locked, its whole price still to pay).
void WriteQuestSave(const std::filesystem::path& data, int block, int quest)
{
    std::filesystem::create_directories(data);
    engine::Json prefs = engine::Json::object();
    prefs["PrefsSaves"] =
        R"({"quest":{"blockID":)" + std::to_string(block) + R"(,"questID":)" + std::to_string(quest) +
        R"(,"progress":0},"nest":{"ovipositor":{"isLocked":true,"slots":3,"remainedPrice":200}}})";
    std::ofstream(data / "prefs.json") << engine::DumpPretty(prefs);
}

// From a new save, the driver plays the first block: it hunts, wraps, fills the barn, plants the first egg,
// kills the peasant the tutorial sends for it and sees the egg hatch, and goes on into the second block.
TEST(Playthrough, PlaysTheFirstBlock)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    PlaythroughDriver driver(dir / "data", SEED);
    ASSERT_TRUE(driver.Booted());
    const char* seconds = std::getenv("SILK_DRIVER_SECONDS");
    if (seconds != nullptr)
        driver.Play(std::atof(seconds));
    else
        driver.Play(20 * 60, [&] { return driver.BlockReachedAt(1).has_value(); });
    std::cout << "Playthrough:\n" << Report(driver);
    ASSERT_TRUE(driver.ReachedAt("Q00_HuntHumans"));
    EXPECT_TRUE(driver.ReachedAt("Q01_WrapBodies")) << Report(driver);
    EXPECT_TRUE(driver.ReachedAt("Q02_FillBarn")) << Report(driver);
    EXPECT_TRUE(driver.ReachedAt("Q03_PlantEgg")) << Report(driver);
    ASSERT_TRUE(driver.ReachedAt("Q04_ProtectEgg")) << Report(driver);
    EXPECT_LT(*driver.ReachedAt("Q04_ProtectEgg"), 5 * 60.0) << Report(driver);
    EXPECT_TRUE(driver.ReachedAt("Q05_FirstHatch")) << Report(driver);
    ASSERT_TRUE(driver.BlockReachedAt(1)) << Report(driver);
    EXPECT_LT(*driver.BlockReachedAt(1), 5 * 60.0) << Report(driver);
}

// From saves inside the second block, the driver plays on: from the block's start through the hole the
// tutorial reveals; from past the hole through the upgrades, the meat and the hunt to the egg place it buys
// with the meat it brings, up to the second egg's planting.
TEST(Playthrough, PlaysTheSecondBlockFromSavesInsideIt)
{
    struct Case
    {
        int quest;
        std::vector<std::string> reached;
    };
    for (const Case& c : {Case{0,
                               {"Q06_WrapMore", "Q07_FeedHole", "Q08_OpenUpgrades", "Q11_BuildEggPlace",
                                "Q12_PlantSecondEgg"}},
                          Case{2,
                               {"Q08_OpenUpgrades", "Q09_CollectMeat", "Q10_HuntMore", "Q11_BuildEggPlace",
                                "Q12_PlantSecondEgg"}}})
    {
        silk::test::QuietLog log;
        silk::test::TempDir dir;
        WriteQuestSave(dir / "data", 1, c.quest);
        PlaythroughDriver driver(dir / "data", SEED);
        ASSERT_TRUE(driver.Booted());
        driver.Play(20 * 60, [&] { return driver.ReachedAt(c.reached.back()).has_value(); });
        std::cout << "Playthrough from block 1 quest " << c.quest << ":\n" << Report(driver);
        for (const std::string& id : c.reached)
            EXPECT_TRUE(driver.ReachedAt(id)) << id << "\n" << Report(driver);
        EXPECT_TRUE(driver.StopReason().empty()) << Report(driver);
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
TEST(Playthrough, ReachesTheFourthBlockWithinFortyMinutes)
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

// Three hours of game time take about a quarter hour of wall time under the sanitizers, too long for the
// ctest runs: scripts/test runs it once in the optimised build, bash scripts/playthrough on its own (or
// --gtest_also_run_disabled_tests with this filter).
TEST(Playthrough, DISABLED_CompletesTheLastQuestWithinThreeHours)
{
    silk::test::SilentLog log;
    silk::test::TempDir dir;
    // SILK_DRIVER_SEED plays another seed while tuning.
    const char* seed = std::getenv("SILK_DRIVER_SEED");
    PlaythroughDriver driver(dir / "data", seed != nullptr && *seed != '\0' ? std::strtoull(seed, nullptr, 10) : SEED);
    ASSERT_TRUE(driver.Booted());
    driver.Play(3 * 60 * 60);
    std::cout << "Playthrough:\n" << Report(driver);
    EXPECT_EQ(driver.StopReason(), "the quest line is complete") << Report(driver);
}

// A look at one stretch of the line while tuning it: SILK_DRIVER_FROM="block quest" starts from a save at
// that quest, or SILK_DRIVER_FROM=path from a copy of a saved prefs.json (a soak's, say), and plays
// SILK_DRIVER_SECONDS (ten minutes unless set). Skipped unless SILK_DRIVER_FROM is set.
TEST(Playthrough, FromAQuestSave)
{
    const char* from = std::getenv("SILK_DRIVER_FROM");
    if (from == nullptr || *from == '\0') GTEST_SKIP() << "SILK_DRIVER_FROM is not set";
    int block = 0;
    int quest = 0;
    const bool saved = std::filesystem::is_regular_file(from);
    if (!saved) std::istringstream(from) >> block >> quest;
    silk::test::SilentLog log;
    silk::test::TempDir dir;
    if (saved)
    {
        std::filesystem::create_directories(dir / "data");
        std::filesystem::copy_file(from, dir / "data" / "prefs.json");
    }
    else
        WriteQuestSave(dir / "data", block, quest);
    PlaythroughDriver driver(dir / "data", SEED);
    ASSERT_TRUE(driver.Booted());
    const char* seconds = std::getenv("SILK_DRIVER_SECONDS");
    driver.Play(seconds != nullptr ? std::atof(seconds) : 10 * 60);
    std::cout << "Playthrough from " << (saved ? std::string(from) : "block " + std::to_string(block) + " quest " + std::to_string(quest)) << ":\n"
              << Report(driver);
}

// Hours of game time with the driver and the saves it makes: the game is left and started again from its save
// every game hour, and the resident memory is printed then. Set SILK_SOAK_HOURS (scripts/soak does).
TEST(Playthrough, Soak)
{
    const char* hoursText = std::getenv("SILK_SOAK_HOURS");
    if (hoursText == nullptr || *hoursText == '\0') GTEST_SKIP() << "SILK_SOAK_HOURS is not set";
    const double hours = std::atof(hoursText);
    const char* keep = std::getenv("SILK_SOAK_DATA");
    silk::test::SilentLog log;
    silk::test::TempDir dir;
    const std::filesystem::path data =
        keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : dir / "data";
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
