#include "app/App.h"
#include "engine/json/Json.h"
#include "tests/support/RunMain.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

using silk::app::Options;

using silk::test::RunMain;

// Runs one second headless on a content folder whose only scene is Scene.json with that text; the exit code.
int RunOnScene(const std::string& sceneText, std::string& err)
{
    silk::test::TempDir content;
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "build.json") << R"({"scenes": ["Scene"]})";
    std::ofstream(content / "scenes" / "Scene.json") << sceneText;
    setenv("SILK_CONTENT_DIR", content.Path().c_str(), 1);
    const int code =
        RunMain({"--headless", "--seconds", "1", "--data-dir", (content / "data").string()}, &err);
    unsetenv("SILK_CONTENT_DIR");
    return code;
}

TEST(App, TimedHeadlessRunExitsCleanlyWithAValidDump)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    const auto dump = dir / "state.json";
    const int code = RunMain({"--headless", "--seconds", "5", "--data-dir", (dir / "data").string(), "--dump-state",
                              dump.string(), "--seed", "7"});
    ASSERT_EQ(code, 0);
    engine::Json state;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(dump, state, &error)) << error;
    EXPECT_EQ(state["frame"].get<int>(), 300);
    EXPECT_NEAR(state["time"].get<double>(), 5.0, 1e-6);
    ASSERT_FALSE(state["scenes"].empty());
    EXPECT_TRUE(state["scenes"][0]["objects"].is_array());
}

TEST(App, BadArgumentsExitTwoWithTheUsageLine)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "-1"}, {"--seed", "x"},
             {"--seconds", " 1"}, {"--seconds", "1 "}, {"--seconds", "\t2"}})
    {
        std::string err;
        EXPECT_EQ(RunMain(args, &err), 2) << args[0];
        EXPECT_NE(err.find("usage: silkhold"), std::string::npos) << err;
    }
}

TEST(App, HelpExitsZero)
{
    EXPECT_EQ(RunMain({"--help"}), 0);
}

TEST(App, ABrokenContentFileExitsThreeNamingTheFileAndField)
{
    silk::test::QuietLog log;
    std::string err;
    EXPECT_EQ(RunOnScene(R"({"objects": [{"name": "A", "layer": "high"}]})", err), 3);
    EXPECT_NE(err.find("scenes/Scene.json: objects[0](A).layer: expected a layer from 0 to 31"),
              std::string::npos)
        << err;
}

TEST(App, ABadScriptExitsTwoNamingTheLine)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::ofstream(dir / "input.txt") << "0.5 tap Space\n1.0 jump\n";
    std::string err;
    EXPECT_EQ(RunMain({"--headless", "--seconds", "1", "--script", (dir / "input.txt").string(), "--data-dir",
                       dir.Path().string()},
                      &err),
              2);
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

} // namespace

namespace
{

// Neither a folder nor a device is a script: each ends the run with exit 2 and a message, before the game starts.
TEST(App, AScriptThatIsNotARegularFileExitsTwo)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    for (const std::string& script : {dir.Path().string(), std::string("/dev/zero")})
    {
        std::string err;
        EXPECT_EQ(RunMain({"--headless", "--seconds", "1", "--script", script, "--data-dir", (dir / "data").string()},
                          &err),
                  2)
            << script;
        EXPECT_NE(err.find("is not a regular file"), std::string::npos) << err;
    }
}

// A name in a content file is the author's bytes: the message shows them all, a NUL or a line break included,
// on one line.
TEST(App, AContentErrorShowsEveryByteOfItsText)
{
    silk::test::QuietLog log;
    std::string err;
    EXPECT_EQ(RunOnScene(R"({"objects": [{"name": "A\u0000B\nC", "layer": "high"}]})", err), 3);
    EXPECT_NE(err.find("objects[0](A\\x00B\\x0AC).layer: expected a layer from 0 to 31\n"), std::string::npos)
        << err;
}

// Nesting this deep once overflowed the stack while the scene was read: now it is unreadable content.
TEST(App, AContentFileNestedTooDeepExitsThreeNamingTheFile)
{
    silk::test::QuietLog log;
    std::string err;
    EXPECT_EQ(
        RunOnScene("{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"x\": 1}",
                   err),
        3);
    EXPECT_NE(err.find("scenes/Scene.json"), std::string::npos) << err;
    EXPECT_NE(err.find("nested deeper than"), std::string::npos) << err;
}

// Every failed save is logged as it happens; a run that ends with nothing saved says so and exits 1.
TEST(App, ARunThatCouldNotSaveExitsOneSayingSo)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::ofstream(dir / "data") << "a file where the data folder should be";
    std::string err;
    EXPECT_EQ(RunMain({"--headless", "--seconds", "2", "--data-dir", (dir / "data").string()}, &err), 1);
    EXPECT_NE(err.find("silkhold: the game could not be saved: "), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(log.Contains("could not save", engine::LogLevel::Error));
}

TEST(App, AScriptTapOnAMissingInterfaceObjectIsReported)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::ofstream(dir / "input.txt") << "0.1 tap-object NoSuchButton\n";
    EXPECT_EQ(RunMain({"--headless", "--seconds", "0.5", "--script", (dir / "input.txt").string(), "--data-dir",
                       dir.Path().string()}),
              0);
    EXPECT_TRUE(log.Contains("Script tap: no interface object 'NoSuchButton'", engine::LogLevel::Warning));
}

} // namespace
