/*
 * Checks the global manager alone in a small text scene, inside the full start-up of the game's
 * content and, in developer builds, through its cloud and debug console set-up. The small tests
 * load a scene named Loading and look at the manager after a few frames. The fixture tests first
 * play until the game is restored, then compare the manager's document with the one its store and
 * the game manager hold. The cloud tests write settings files into a temporary directory and read
 * the outcome from the manager, the log and the connector.
 */
#include "game/flow/GlobalManager.h"
#if SILK_DEVELOPER_BUILD
#include "game/services/cloud/CloudConnector.h"
#endif
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/game/flow/GlobalManagerFixture.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <optional>

namespace
{

using silk::test::StartupFixture;
using silk::test::TestWorld;

// A scene holding only a global manager, named like the loading scene so that its unload counts.
constexpr const char* BARE_LOADING =
    R"({"objects": [{"name": "GlobalManager", "components": [{"type": "GlobalManager"}]}]})";
constexpr const char* EMPTY_SCENE = R"({"objects": [{"name": "Thing"}]})";

TEST(GlobalManager, OnlyTheUnloadOfTheLoadingSceneSetsTheGameLoadedFlag)
{
    TestWorld tw;
    tw.LoadSceneText("Loading", BARE_LOADING);
    tw->Scenes().RegisterSceneText("Other", EMPTY_SCENE);
    tw.Frame();
    GlobalManager* global = GlobalManager::Instance();
    ASSERT_NE(global, nullptr);
    // Additive, so that Loading and its manager stay loaded beside the new scene.
    ASSERT_TRUE(tw->Scenes().LoadSceneAsync("Other", engine::LoadSceneMode::Additive));
    tw.Frames(3);
    ASSERT_NE(tw->Scenes().GetSceneByName("Other"), nullptr);

    // Other goes first: an unload under a different name must leave the flag clear.
    tw->Scenes().UnloadSceneAsync("Other");
    tw.Frames(2);
    EXPECT_EQ(tw->Scenes().GetSceneByName("Other"), nullptr);
    EXPECT_FALSE(global->IsGameLoaded());

    // Other is brought back so that a scene is still loaded when Loading goes.
    ASSERT_TRUE(tw->Scenes().LoadSceneAsync("Other", engine::LoadSceneMode::Additive));
    tw.Frames(3);
    tw->Scenes().UnloadSceneAsync("Loading");
    tw.Frames(2);
    EXPECT_EQ(GlobalManager::Instance(), global) << "kept across the unload of its own scene";
    EXPECT_TRUE(global->IsGameLoaded());
}

class GlobalManagerGameTest : public StartupFixture
{
};

TEST_F(GlobalManagerGameTest, ASecondGlobalManagerDestroysItselfAndTheFirstKeepsItsDocument)
{
    BootToGame();
    GlobalManager* first = GlobalManager::Instance();
    // Holding the shared pointer keeps the document alive, so the comparison at the end cannot
    // match a new document that happens to get the same address.
    const std::shared_ptr<Saves::SaveData> document = first->SaveData();
    ASSERT_NE(document, nullptr);

    // The second manager has a savedData asset too, so one that went on starting up would have
    // saves to read.
    tw->Scenes().RegisterSceneText("Again", R"({"objects": [{"name": "GlobalManager", "components": [
        {"type": "GlobalManager", "fields": {"savedData": "Data/Settings/SaveDataObjectPrefs"}}]}]})");
    ASSERT_TRUE(tw->Scenes().LoadSceneAsync("Again", engine::LoadSceneMode::Additive));
    Frame();
    Frame();
    Frame();

    EXPECT_EQ(GlobalManager::Instance(), first);
    EXPECT_EQ(tw->FindObjectsOfType<GlobalManager>().size(), 1u);
    EXPECT_EQ(first->SaveData(), document);
    EXPECT_TRUE(first->IsGameLoaded());
}

TEST_F(GlobalManagerGameTest, LoadSavesSharesTheWritersDocumentAndRecordsTheRetentionDay)
{
    // Installed seven days ago: day 7 is a configured retention day above the default 1.
    StoreSaves(R"({"time": {"installDate": "12/25/2025 12:00:00"}})");
    BootToGame();
    GlobalManager* global = GlobalManager::Instance();
    ASSERT_NE(global->savedData, nullptr);
    // These compare pointers, not contents: the manager, its store and the game manager must share
    // one document, or a change made through one would be missing from the others.
    EXPECT_EQ(global->SaveData(), global->savedData->CachedSaves());
    EXPECT_EQ(GameManager::Instance()->SaveData(), global->SaveData());
    // The fallback is 1, so a retention day that was not stored fails here as well.
    EXPECT_EQ(tw->Prefs().GetInt("analytics-retention", 1), 7);
}

// One stored locale index and what the start must make of it. An empty optional writes nothing to
// the prefs, which is a different case from a stored 0.
struct LocaleCase
{
    const char* name;
    std::optional<int> stored;
    int expectedIndex;
    // Whether the log must hold the locale line; it is expected only where the stored index is
    // taken up.
    bool announced;
};

class GlobalManagerLocaleTest : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(GlobalManagerLocaleTest, RestoresTheStoredLanguageOnlyWhenItIsOffered)
{
    const LocaleCase& c = GetParam();
    TestWorld tw;
    engine::LocalizationContent content;
    content.locales = {engine::Locale("en", "English"), engine::Locale("de", "Deutsch"),
                       engine::Locale("zh", "中文")};
    content.startupLocale = "en";
    auto& localization = tw->Service<engine::Localization>();
    // The languages and the stored index are in place before the scene loads, so the manager finds
    // both when it starts.
    localization.Initialize(content);
    if (c.stored) tw->Prefs().SetInt(GlobalManager::LOCALE_INDEX, *c.stored);

    tw.LoadSceneText("Loading", BARE_LOADING);
    tw.Frames(4);
    EXPECT_EQ(localization.SelectedIndex(), c.expectedIndex);
    EXPECT_EQ(tw.Log().Contains("Initialized Locale"), c.announced);
}

// With three locales the valid indices run from 0 to 2. The cases 1 and 2 are restored and
// announced, while -1 and 3 lie just outside either end and leave the start-up locale at index 0
// without a log line.
INSTANTIATE_TEST_SUITE_P(Stored, GlobalManagerLocaleTest,
                         ::testing::Values(LocaleCase{"none", std::nullopt, 0, false},
                                           LocaleCase{"second", 1, 1, true}, LocaleCase{"last", 2, 2, true},
                                           LocaleCase{"negative", -1, 0, false},
                                           LocaleCase{"beyond", 3, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

#if SILK_DEVELOPER_BUILD
TEST(GlobalManagerCloud, ReadsTheDeploymentSettingsAndNeverLogsTheirValues)
{
    TestWorld tw;
    tw.LoadSceneText("Loading", BARE_LOADING);
    GlobalManager* global = GlobalManager::Instance();
    silk::test::TempDir dir;

    EXPECT_FALSE(global->InitCloud(dir / "missing.json"));
    EXPECT_FALSE(global->CloudSettings().has_value());
    // Counted over everything logged since the world was made, so the missing file must cost one
    // warning and no more.
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Warning), 1);

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before InitCloud reads it.
    std::ofstream(dir / "cloud.json")
        << R"({"applicationId": "app-0123456789", "clientKey": "key-9876543210", "serverAddress": "https://cloud.example"})";
    EXPECT_TRUE(global->InitCloud(dir / "cloud.json"));
    ASSERT_TRUE(global->CloudSettings().has_value());
    EXPECT_EQ(global->CloudSettings()->applicationId, "app-0123456789");
    EXPECT_EQ(global->CloudSettings()->clientKey, "key-9876543210");
    EXPECT_EQ(global->CloudSettings()->serverAddress, "https://cloud.example");
    EXPECT_TRUE(Tessarin::Cloud::CloudConnector::IsInitialized()) << "the connection is opened with them";

    // This file names no server address and must be turned down, although the complete one before
    // it was accepted.
    std::ofstream(dir / "partial.json") << R"({"applicationId": "app-0123456789", "clientKey": ""})";
    EXPECT_FALSE(global->InitCloud(dir / "partial.json"));
    // The whole log is searched, so lines written for the refused files count as well as those for
    // the accepted one.
    for (const engine::LogLine& line : tw.Log().Lines())
    {
        EXPECT_EQ(line.text.find("app-0123456789"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("key-9876543210"), std::string::npos) << line.text;
    }
    // The connector is reached through its class and not through the world, so the test closes the
    // connection itself.
    Tessarin::Cloud::CloudConnector::Shutdown();
}

TEST(CloudDeploymentSettingsTest, TheKeysGoOnlyToAnEncryptedAddressOrTheLoopback)
{
    silk::test::TempDir dir;
    const struct
    {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://cloud.example/parse", true},
        {"http://127.0.0.1:1337/parse", true},
        {"http://localhost/parse", true},
        {"http://[::1]:80/parse", true},
        {"http://cloud.example/parse", false},
        {"http://127.0.0.1.cloud.example/parse", false},
        {"http://localhost.cloud.example", false},
        {"http://localhost:80@cloud.example/parse", false},
        {"ftp://cloud.example", false},
        {"https://", false},
        {"cloud.example", false},
    };
    for (const auto& c : cases)
    {
        std::ofstream(dir / "cloud.json", std::ios::trunc)
            << R"({"applicationId": "a", "clientKey": "k", "serverAddress": ")" << c.address << R"("})";
        std::string why;
        EXPECT_EQ(CloudDeploymentSettings::Read(dir / "cloud.json", &why).has_value(), c.accepted)
            << c.address;
        if (!c.accepted)
        {
            // An https address without a host and an address without a scheme must give this same
            // reason.
            EXPECT_EQ(why, "the server address is neither https nor on this machine's loopback");
        }
    }
}

TEST(GlobalManagerCloud, DevToolsSwitchTheDebugConsoleOn)
{
    TestWorld tw;
    tw.LoadSceneText("Loading", R"({"objects": [
        {"name": "GlobalManager", "components": [{"type": "GlobalManager", "fields": {"ingameDebugConsole": "/Console"}}]},
        {"name": "Console", "active": false}]})");
    GlobalManager* global = GlobalManager::Instance();
    // The scene text gives the field as the path /Console, which must resolve even though that
    // object is inactive.
    ASSERT_TRUE(global->ingameDebugConsole.Get());
    EXPECT_FALSE(global->ingameDebugConsole->ActiveSelf());
    global->InitDevTools();
    EXPECT_TRUE(global->ingameDebugConsole->ActiveSelf());
}
#endif

} // namespace
