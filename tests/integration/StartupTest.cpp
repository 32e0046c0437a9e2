/*
 * Runs the whole program headless with command-line arguments and judges it from outside, by the
 * files it leaves in a temporary folder: the stored preferences, a dump of the final state and a
 * log of host calls. Run and RunGame start the program, and the readers beside them turn those
 * files into values to compare. The folder lasts for one test, so a second run inside a test
 * continues from what the first one stored, or from what the test wrote there in between. A run
 * must therefore finish before its files are read.
 */
#include "app/App.h"
#include "engine/json/Json.h"
#include "tests/support/RunMain.h"
#include "tests/support/StateDump.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A nonzero exit code is recorded as a failure together with the captured error text, but the test
// goes on, so later checks still report what the run left behind.
int RunGame(std::vector<std::string> args)
{
    std::string err;
    const int code = silk::test::RunMain(std::move(args), &err);
    EXPECT_EQ(code, 0) << err;
    return code;
}

// EXPECT is used because the fatal ASSERT macros need a function returning void; after a failed
// read the caller still gets a document, and its own checks then fail too.
engine::Json ReadJson(const std::filesystem::path& file)
{
    engine::Json json;
    std::string error;
    EXPECT_TRUE(engine::ReadJsonFile(file, json, &error)) << error;
    return json;
}

// The keys come in the iteration order of the object, so comparing the result with a list checks
// order as well as presence.
std::vector<std::string> Keys(const engine::Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

using silk::test::FindComponent;

class StartupTest : public ::testing::Test
{
protected:
    // Runs share one data folder but write their dump and log under their own name, so "second"
    // sees the save of "first" without overwriting its results.
    int Run(const std::string& name)
    {
        return RunGame({"--headless", "--seconds", "10", "--data-dir", (dir / "data").string(),
                        "--dump-state", (dir / (name + ".json")).string(), "--host-log",
                        (dir / (name + ".log")).string()});
    }
    engine::Json StoredDocument()
    {
        // The game document is stored as a string inside the preferences JSON, so it takes two
        // parses: one for the file and one for the text under the key.
        const engine::Json prefs = ReadJson(dir / "data" / "prefs.json");
        EXPECT_TRUE(prefs.contains("PrefsSaves"));
        engine::Json document;
        EXPECT_TRUE(engine::ParseJson(prefs.value("PrefsSaves", std::string()), document, nullptr));
        return document;
    }
    // How many calls of that method with that first argument the host log of a run holds.
    int HostCalls(const std::string& name, const std::string& method, const std::string& first)
    {
        // A log that cannot be opened yields no lines and so a count of 0, which fails a test that
        // expects calls.
        std::ifstream in(dir / (name + ".log"));
        int count = 0;
        for (std::string line; std::getline(in, line);)
        {
            engine::Json call;
            // The log is read as one JSON value per line, and a line that does not parse is passed
            // over.
            if (!engine::ParseJson(line, call, nullptr)) continue;
            // The emptiness test stands before the access to args[0], so a call without arguments
            // is skipped and not indexed.
            if (call["method"] == method && !call["args"].empty() && call["args"][0] == first) ++count;
        }
        return count;
    }
    // How many statistics events of that id the host log of a run holds.
    int Statistics(const std::string& name, const std::string& event)
    {
        return HostCalls(name, "TJCustomEvent", event);
    }

    silk::test::QuietLog log;
    silk::test::TempDir dir;
};

TEST_F(StartupTest, AFirstRunBootsIntoTheGameAndStoresTheWholeDocument)
{
    Run("first");

    const engine::Json document = StoredDocument();
    // This pins the exact set and order of the top-level keys; adding, dropping or moving a
    // section of the save means changing this list.
    EXPECT_EQ(Keys(document), (std::vector<std::string>{"version", "quest", "time", "currency", "potions",
                                                        "spiders", "player", "zones", "nest", "statistics",
                                                        "isRateDialogShown", "isBossDefeated"}));
    EXPECT_EQ(document["version"], "0.1.0");
    EXPECT_FALSE(document["time"]["installDate"].get<std::string>().empty());
    EXPECT_FALSE(document["time"]["offline"].get<std::string>().empty())
        << "the quit saved the restored game";
    EXPECT_EQ(document["player"]["parameterUpgrades"].size(), 8u);

    const engine::Json state = ReadJson(dir / "first.json");
    std::vector<std::string> scenes;
    for (const engine::Json& scene : state["scenes"])
        scenes.push_back(scene["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main", "DontDestroyOnLoad"}));
    const engine::Json* global = FindComponent(state["scenes"], "GlobalManager");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ((*global)["fields"]["IsGameLoaded"], true);
    const engine::Json* game = FindComponent(state["scenes"], "GameManager");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ((*game)["fields"]["Initialized"], true);
    for (const char* count : {"Meat", "Mutagen", "HopletsRVTickets", "HealPotions"})
        EXPECT_EQ((*game)["fields"][count], 0) << count;

    // The counts are exact, so an event sent once too often fails just as a missing one does.
    EXPECT_EQ(Statistics("first", "app_loading_show"), 2);
    EXPECT_EQ(Statistics("first", "app_home_show"), 1);
}

TEST_F(StartupTest, ASecondRunRestoresTheStoredDocument)
{
    Run("first");
    engine::Json document = StoredDocument();
    // The date is copied before the save is edited and the game run again, to be compared with
    // what the second run stores.
    const std::string installed = document["time"]["installDate"];

    // Play on as a player past the third block would have: the next run restores these counts.
    document["quest"]["blockID"] = 3;
    document["quest"]["questID"] = 1;
    document["currency"]["meat"] = 500;
    document["currency"]["mutagen"] = 40;
    document["potions"]["heal"] = 2;
    // The existing preferences are read back and only this one key is replaced, so the other
    // stored settings reach the second run unchanged.
    engine::Json prefs = ReadJson(dir / "data" / "prefs.json");
    prefs["PrefsSaves"] = engine::DumpCompact(document);
    ASSERT_TRUE(engine::WriteTextFile(dir / "data" / "prefs.json", engine::DumpPretty(prefs)));

    Run("second");
    const engine::Json state = ReadJson(dir / "second.json");
    const engine::Json* game = FindComponent(state["scenes"], "GameManager");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ((*game)["fields"]["Meat"], 500);
    EXPECT_EQ((*game)["fields"]["Mutagen"], 40);
    EXPECT_EQ((*game)["fields"]["HealPotions"], 2);

    const engine::Json again = StoredDocument();
    EXPECT_EQ(again["time"]["installDate"], installed) << "the install date is the first run's";
    EXPECT_EQ(again["currency"]["meat"], 500);
    EXPECT_EQ(again["quest"]["blockID"], 3);
    // The second run has its own log, so its events are counted from zero and do not add up with
    // those of the first.
    EXPECT_EQ(Statistics("second", "app_loading_show"), 2);
    EXPECT_EQ(Statistics("second", "app_home_show"), 1);
}

// A timed run plays its seconds faster than the clock on the wall; the interstitial's pacing follows the
// game's own clock, so the periodic ad comes every minute of play there too, not once and then never. The run
// is seeded so that the world's humans come the same way each time (a kill's own interstitial moves the pace).
TEST_F(StartupTest, ATimedRunShowsThePeriodicInterstitialEveryMinuteOfPlay)
{
    // 135 seconds hold two full minutes, at 60 and 120, with 15 seconds to spare, while a third ad
    // would be due only at 180. Run is not used because it fixes the length at 10 seconds and
    // passes no seed.
    RunGame({"--headless", "--seconds", "135", "--seed", "7", "--data-dir", (dir / "data").string(), "--host-log",
             (dir / "paced.log").string()});
    EXPECT_EQ(HostCalls("paced", "openAd", "active_plaqueA"), 2);
}

TEST_F(StartupTest, AnUnreadableStoredDocumentIsKeptAsideAndTheGameStillStarts)
{
    std::filesystem::create_directories(dir / "data");
    // The outer JSON is valid and only the document inside the string is cut short, so the
    // preferences themselves load and the failure is confined to parsing the save.
    ASSERT_TRUE(engine::WriteTextFile(dir / "data" / "prefs.json",
                                      R"({"PrefsSaves": "{\"quest\": {\"blockID\": 4,"})"));
    Run("damaged");
    const engine::Json prefs = ReadJson(dir / "data" / "prefs.json");
    std::vector<std::string> asideKeys;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; whatever follows the prefix is left open.
    for (const std::string& key : Keys(prefs))
        if (key.rfind("PrefsSaves-corrupt-", 0) == 0) asideKeys.push_back(key);
    // This one is fatal because the next line indexes the first entry.
    ASSERT_EQ(asideKeys.size(), 1u);
    EXPECT_EQ(prefs[asideKeys[0]], "{\"quest\": {\"blockID\": 4,");
    const engine::Json document = StoredDocument();
    // The damaged text said block 4, so a 0 shows that the game began a new document and took
    // nothing over from the broken one.
    EXPECT_EQ(document["quest"]["blockID"], 0);
    const engine::Json state = ReadJson(dir / "damaged.json");
    const engine::Json* game = FindComponent(state["scenes"], "GameManager");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ((*game)["fields"]["Initialized"], true);
}

} // namespace
