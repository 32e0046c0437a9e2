/*
 * Runs the whole program in-process through RunMain and checks how its host settings are chosen,
 * how host calls are logged and which exit code each failure gives. The fixture writes a tiny
 * content folder and points SILK_CONTENT_DIR at it; the probe in its only scene then calls the
 * host and logs the answers, which the tests look for in the captured log. Calls written with
 * --host-log are read back as one JSON document per line. The last two tests work without the
 * fixture, one on the default content and one on the option parser alone.
 */
#include "app/App.h"
#include "app/Options.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/services/sdk/CoreManager.h"
#include "tests/support/QuietLog.h"
#include "tests/support/RunMain.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

// A scene component that talks to the host the way the loading screen does.
class HostProbe : public engine::Component
{
    SILK_TYPE(HostProbe)

    void Start() override
    {
        Oru::CoreManager* core = Oru::CoreManager::Instance();
        engine::Log::Info("probe channel " + core->GetChannel());
        // The answer comes through a callback, which captures nothing and so does not depend on
        // the probe still being alive. Its two texts are what the tests search for.
        core->InitGameConfig(1, [](bool ok)
                             { engine::Log::Info(std::string("probe config ") + (ok ? "ok" : "failed")); });
    }
};
// Registration lets the scene file create the probe by its type name, "HostProbe".
SILK_REGISTER_COMPONENT(HostProbe);

using silk::test::RunMain;

// Gives one entry per line, even for a line that fails to parse, which is also recorded as a test
// failure. A file that cannot be opened gives an empty list without any failure.
std::vector<engine::Json> ReadLines(const std::filesystem::path& file)
{
    std::vector<engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
    {
        engine::Json json;
        std::string error;
        EXPECT_TRUE(engine::ParseJson(line, json, &error)) << error << ": " << line;
        lines.push_back(json);
    }
    return lines;
}

// A content folder whose only scene holds the probe; the settings file is optional.
class HostOptions : public ::testing::Test
{
protected:
    HostOptions()
    {
        std::filesystem::create_directories(content / "scenes");
        std::ofstream(content / "build.json") << R"({"scenes": ["Probe"]})";
        std::ofstream(content / "scenes" / "Probe.json")
            << R"({"objects": [{"name": "Probe", "components": [{"type": "HostProbe"}]}]})";
        // The variable belongs to the whole process, so the destructor has to clear it, or later
        // tests would run on a deleted folder.
        setenv("SILK_CONTENT_DIR", content.Path().c_str(), 1);
    }
    ~HostOptions() override { unsetenv("SILK_CONTENT_DIR"); }

    std::vector<std::string> Args(std::vector<std::string> more)
    {
        std::vector<std::string> args{"--headless", "--seconds", "1", "--data-dir",
                                      (content / "data").string()};
        // The extra options follow the common ones, so a test may end its list with an option and
        // its value.
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    silk::test::QuietLog log;
    silk::test::TempDir content;
};

TEST_F(HostOptions, TheHostLogRecordsTheCallsOfAShortHeadlessRun)
{
    const auto file = content / "host.jsonl";
    ASSERT_EQ(RunMain(Args({"--host-log", file.string()})), 0);
    const std::vector<engine::Json> lines = ReadLines(file);
    // The run may log more calls than these two, so only a minimum is required. The check is fatal
    // because the lines are indexed next.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0]["class"], "com.zantor.game.AndroidBridge");
    EXPECT_EQ(lines[0]["method"], "getChannel");
    // This content folder has no host/desktop.json, so the channel comes from the defaults.
    EXPECT_EQ(lines[0]["result"], "desktop") << "the built-in settings";
    EXPECT_EQ(lines[1]["method"], "initGameConfig");
    EXPECT_EQ(lines[1]["args"], engine::Json::parse("[1]"));
    EXPECT_TRUE(log.Contains("probe config ok")) << "the host's answer reached the facade";
}

TEST_F(HostOptions, TheContentSettingsAndThenTheGivenFileAnswer)
{
    std::filesystem::create_directories(content / "host");
    std::ofstream(content / "host" / "desktop.json") << R"({"channel": "oppo"})";
    ASSERT_EQ(RunMain(Args({})), 0);
    EXPECT_TRUE(log.Contains("probe channel oppo"));

    // The content's own settings file is still in place with "oppo", so reading "common" shows
    // that the given file wins. Both expected texts differ from those of the first run, so its log
    // lines cannot satisfy them.
    std::ofstream(content / "mine.json") << R"({"channel": "common", "gameConfig": {"result": "1"}})";
    ASSERT_EQ(RunMain(Args({"--host-config", (content / "mine.json").string()})), 0);
    EXPECT_TRUE(log.Contains("probe channel common"));
    EXPECT_TRUE(log.Contains("probe config failed"));
}

TEST_F(HostOptions, ABrokenSettingsFileExitsThreeNamingTheField)
{
    // A word stands where the delay is expected; the message must give the path to the nested
    // field, not just the file.
    std::ofstream(content / "bad.json") << R"({"ads": {"delaySeconds": "soon"}})";
    std::string err;
    EXPECT_EQ(RunMain(Args({"--host-config", (content / "bad.json").string()}), &err), 3);
    EXPECT_NE(err.find("bad.json: ads.delaySeconds"), std::string::npos) << err;
}

TEST_F(HostOptions, ASettingsFileNestedTooDeepIsAContentError)
{
    // Nesting this deep once overflowed the stack while the settings were read.
    std::ofstream(content / "deep.json")
        << "{\"ads\": " << std::string(100000, '[') << std::string(100000, ']') << ", \"channel\": \"oppo\"}";
    std::string err;
    // Too deep a nesting counts as broken content and exits 3, whereas a settings file that does
    // not exist exits 2.
    EXPECT_EQ(RunMain(Args({"--host-config", (content / "deep.json").string()}), &err), 3);
    EXPECT_NE(err.find("deep.json"), std::string::npos) << err;
    EXPECT_NE(err.find("nested deeper than"), std::string::npos) << err;
}

TEST_F(HostOptions, AHostLogTheDiskWillNotTakeFailsTheRunSayingSo)
{
    // This device opens normally and refuses every write, so the failure appears while the log is
    // written and not when the options are checked. That is why the run exits 1 and not 2.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs a device that is always full";
    std::string err;
    EXPECT_EQ(RunMain(Args({"--host-log", "/dev/full"}), &err), 1);
    EXPECT_NE(err.find("silkhold: the host log could not be written: /dev/full"), std::string::npos) << err;
    // A failed save also exits 1, so only the message tells the two apart.
    EXPECT_EQ(err.find("could not be saved"), std::string::npos) << "the game itself was saved: " << err;
    EXPECT_TRUE(log.Contains("Host log: cannot write /dev/full"));
}

TEST_F(HostOptions, AMissingSettingsFileOrAnUnwritableLogExitsTwoWithTheUsage)
{
    // The first two cases name paths that cannot be used; the last two leave out the option's
    // value. All must end the same way.
    const std::vector<std::vector<std::string>> cases = {
        Args({"--host-config", (content / "none.json").string()}),
        Args({"--host-log", (content / "no" / "such" / "dir.jsonl").string()}),
        {"--host-config"},
        {"--host-log"},
    };
    for (const auto& args : cases)
    {
        std::string err;
        EXPECT_EQ(RunMain(args, &err), 2) << args.back();
        EXPECT_NE(err.find("usage: silkhold"), std::string::npos) << err;
    }
}

TEST(HostOptionsShipped, TheGameRunsWithTheShippedHostSettingsAndWritesAReadableLog)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    const auto file = dir / "host.jsonl";
    ASSERT_EQ(RunMain({"--headless", "--seconds", "2", "--data-dir", (dir / "data").string(), "--host-log",
                       file.string()}),
              0);
    // Without this check a missing log would pass unnoticed, since ReadLines would return nothing
    // and the loop below would test nothing.
    ASSERT_TRUE(std::filesystem::exists(file));
    for (const engine::Json& line : ReadLines(file))
        EXPECT_TRUE(line.contains("method") && line.contains("args") && line.contains("result"))
            << line.dump();
}

TEST(HostOptionsParsing, TheOptionsAreReadAndShownInTheHelp)
{
    silk::app::Options options;
    std::string error;
    // The test creates neither file: parsing only stores the names, and a missing settings file is
    // refused later, when the program runs.
    ASSERT_TRUE(
        silk::app::ParseOptions({"--host-config", "a.json", "--host-log", "b.jsonl"}, options, error));
    EXPECT_EQ(options.hostConfig, "a.json");
    EXPECT_EQ(options.hostLog, "b.jsonl");
    EXPECT_NE(silk::app::HelpText().find("--host-config FILE"), std::string::npos);
    EXPECT_NE(silk::app::UsageLine().find("[--host-log FILE]"), std::string::npos);
}

} // namespace
