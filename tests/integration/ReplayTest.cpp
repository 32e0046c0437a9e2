// Replays: the same script and seed from the same save end in the same state, twice in one process and in
// two processes of their own. The state dumps are compared whole, byte for byte, and the first differing line
// is shown when they are not.

#include "engine/json/Json.h"
#include "tests/support/QuietLog.h"
#include "tests/support/RunMain.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Walks out of the door, round the nest and into the fields where the humans are, opens and closes the upgrades
// dialog on the way, and stands still at the end so the spider fights what it meets.
constexpr const char* SCRIPT = "9 stick 0 1\n"
                               "13 stick 1 0.3\n"
                               "18 tap-object MeatUpgradesButton\n"
                               "19 tap-object Close\n"
                               "20 stick -0.5 1\n"
                               "27 stick 0 0\n"
                               "32 stick -1 -0.2\n"
                               "38 stick 0 0\n"
                               "45 stick 0.6 -1\n"
                               "52 stick 0 0\n";
constexpr const char* SECONDS = "75";
constexpr const char* SEED = "11";

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two texts differ, with its number, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a), right(b);
    std::string x, y;
    for (int line = 1;; ++line)
    {
        const bool moreLeft = static_cast<bool>(std::getline(left, x));
        const bool moreRight = static_cast<bool>(std::getline(right, y));
        if (!moreLeft && !moreRight) return "no difference";
        if (!moreLeft || !moreRight || x != y)
            return "line " + std::to_string(line) + ":\n  " + (moreLeft ? x : "<end>") + "\n  " +
                   (moreRight ? y : "<end>");
    }
}

class ReplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ofstream(dir / "script.txt") << SCRIPT;
        // The save every replay starts from: a first session that got past the start-up, its dialogs and its
        // first saves, with a seed of its own.
        std::string err;
        ASSERT_EQ(silk::test::RunMain({"--headless", "--seconds", "30", "--seed", "3", "--data-dir",
                                       (dir / "save").string()},
                                      &err),
                  0)
            << err;
    }

    // A fresh copy of the save for one replay, and the arguments that replay it into dump.
    std::vector<std::string> Replay(const std::string& name)
    {
        std::filesystem::copy(dir / "save", dir / name, std::filesystem::copy_options::recursive);
        return {"--headless",  "--seconds", SECONDS, "--seed", SEED, "--data-dir", (dir / name).string(), "--script",
                (dir / "script.txt").string(), "--dump-state", (dir / (name + ".json")).string()};
    }

    std::string InProcess(const std::string& name)
    {
        std::string err;
        EXPECT_EQ(silk::test::RunMain(Replay(name), &err), 0) << err;
        return ReadText(dir / (name + ".json"));
    }

    std::string InItsOwnProcess(const std::string& name)
    {
        std::string command = std::string("'") + SILK_APP_PATH + "'";
        for (const std::string& arg : Replay(name))
            command += " '" + arg + "'";
        command += " 2>'" + (dir / (name + ".err")).string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(dir / (name + ".err"));
        return ReadText(dir / (name + ".json"));
    }

    silk::test::QuietLog log;
    silk::test::TempDir dir;
};

TEST_F(ReplayTest, TwoReplaysInOneProcessEndTheSame)
{
    const std::string first = InProcess("first");
    const std::string second = InProcess("second");
    ASSERT_FALSE(first.empty());
    // The replay did something: the spider left the door and the run saved again after the first session.
    engine::Json state;
    ASSERT_TRUE(engine::ParseJson(first, state, nullptr));
    EXPECT_EQ(state["frame"].get<int>(), 75 * 60);
    EXPECT_NE(first, ReadText(dir / "save" / "prefs.json"));
    EXPECT_TRUE(first == second) << FirstDifference(first, second);
}

TEST_F(ReplayTest, TwoReplaysInProcessesOfTheirOwnEndTheSameAsInThisOne)
{
    const std::string first = InItsOwnProcess("first");
    const std::string second = InItsOwnProcess("second");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << FirstDifference(first, second);
    // And the app's own process ends where a run inside this test program does.
    const std::string here = InProcess("here");
    EXPECT_TRUE(first == here) << FirstDifference(first, here);
}

// A replay's calendar is its own: the dates it saves do not depend on when it was run.
TEST_F(ReplayTest, ASeededRunSavesTheSameDatesWhenItIsRun)
{
    const std::string first = InProcess("first");
    engine::Json state;
    ASSERT_TRUE(engine::ParseJson(first, state, nullptr));
    engine::Json document;
    ASSERT_TRUE(engine::ParseJson(state["prefs"]["PrefsSaves"].get<std::string>(), document, nullptr));
    // The first session ran 30 s from the start of the seeded calendar; the replay 75 s.
    EXPECT_EQ(document["time"]["installDate"], "01/01/2026 12:00:00");
    const std::string offline = document["time"]["offline"];
    EXPECT_EQ(offline.substr(0, 15), "01/01/2026 12:0") << offline;
}

} // namespace
