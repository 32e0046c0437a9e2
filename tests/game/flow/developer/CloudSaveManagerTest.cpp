/*
 * Drives the developer cloud-save panel against an in-memory backend and checks what reaches the
 * store, the local save and the log. Requests are answered on a later poll and not by the call
 * that starts them, so the tests press something, run frames until the panel is idle, then look.
 * Saving runs the game's save hook and then uploads the writer's text; loading puts a stored text
 * back into the writer and asks for a restart one frame later. Built for developer builds only.
 */
#if SILK_DEVELOPER_BUILD

#include "game/flow/developer/CloudSaveManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationSettings.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/services/cloud/CloudConnector.h"
#include "game/services/cloud/MemoryCloudBackend.h"
#include "game/services/cloud/ParseCloudAdapter.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace Tessarin::Cloud;
using silk::test::TestWorld;

class FixedLevel : public IPlayerLevelSource
{
public:
    int32_t PlayerLevel() const override { return level; }
    int32_t level = 7;
};

// A panel over an adapter on an in-memory store holding two developer names, and a real save writer whose
// document the game's "save" hook changes.
class CloudSaveManagerTest : public ::testing::Test
{
protected:
    // The settings asset goes in before any panel exists, because its version is what a saved row
    // must show. Loading the writer gives the save hook a cached document to copy.
    CloudSaveManagerTest()
    {
        auto settings = std::make_unique<ApplicationSettings>();
        settings->version = "1.2.0";
        tw->Assets().Add(ApplicationSettings::RESOURCE_PATH, std::move(settings));
        writer.Load();

        auto memory = std::make_unique<MemoryCloudBackend>();
        // Taken before the backend is moved into the adapter, which owns it from then on; store is
        // a way in for adding objects or making requests fail.
        store = memory.get();
        store->Put(ParseCloudAdapter::DEV_TEAM_CLASS, {{"name", "ann"}});
        store->Put(ParseCloudAdapter::DEV_TEAM_CLASS, {{"name", "bo\"b&x=1"}});
        store->config = {{"base_config", "{\"a\":1}"}};
        adapter = std::make_unique<ParseCloudAdapter>();
        adapter->Init(connector, {}, std::move(memory));
    }

    // Wires a panel without widgets, so tests call its methods directly. Null gives a panel with
    // no adapter. The pointer is dead once the canvas is destroyed.
    CloudSaveManager* MakePanel(ICloudAdapter* with)
    {
        engine::GameObject* canvas = tw->CreateGameObject("CloudCanvas");
        engine::GameObject* object = tw->CreateGameObject("CloudSaves");
        object->GetTransform().SetParent(&canvas->GetTransform());
        // Kept inactive while the fields are set, so nothing that runs on activation sees a
        // half-wired panel.
        object->SetActive(false);
        CloudSaveManager* panel = object->AddComponent<CloudSaveManager>();
        panel->savesDataObject = &writer;
        panel->playerMutations = &level;
        panel->adapter = with;
        panel->saveGame = [this]
        {
            // Works on a copy, so the cached document changes only through Save.
            auto data = std::make_shared<Saves::SaveData>(*writer.CachedSaves());
            data->currency.meat = meatOnSave;
            writer.Save(std::move(data), false);
            ++saves;
        };
        panel->reloadGame = [this] { ++reloads; };
        object->SetActive(true);
        tw.Frame();
        return panel;
    }

    // Frames until the panel's requests are answered.
    void Settle(CloudSaveManager* panel)
    {
        // The ten-frame cap turns a request that never ends into a failed check instead of a hung
        // test run.
        for (int i = 0; i < 10 && panel->IsRequestInProgress(); ++i)
            tw.Frame();
    }

    // Reads the text as it lies in the preferences, bypassing the writer's cache, so a test can
    // tell a saved document from one changed only in memory.
    std::string Stored() { return tw->Prefs().GetString(Saves::SaveDataObjectPrefs::PREFS_KEY); }

    TestWorld tw;
    Saves::SaveDataObjectPrefs writer;
    FixedLevel level;
    CloudConnector connector;
    MemoryCloudBackend* store = nullptr;
    std::unique_ptr<ParseCloudAdapter> adapter;
    int meatOnSave = 250;
    int saves = 0;
    int reloads = 0;
};

// Init alone leaves the adapter initialised but not connected; the answer is handed over by Poll.
// That is why a listener added after Init still sees the one update.
TEST_F(CloudSaveManagerTest, TheAdapterReadsTheBaseConfigurationWhenTheBackendAnswers)
{
    EXPECT_TRUE(adapter->IsInitialized());
    EXPECT_FALSE(adapter->IsConnected());
    int updates = 0;
    auto connection = connector.OnConfigUpdatedEvent.Add([&] { ++updates; });
    adapter->Poll();
    EXPECT_TRUE(adapter->IsConnected());
    EXPECT_EQ(adapter->GetBaseConfigString(), "{\"a\":1}");
    EXPECT_EQ(updates, 1);
}

TEST_F(CloudSaveManagerTest, RefreshingNamesChoosesTheFirstAndFetchesItsSavesOnce)
{
    CloudSaveManager* panel = MakePanel(adapter.get());
    EXPECT_TRUE(panel->RefreshEnabled());
    EXPECT_FALSE(panel->SaveEnabled());
    EXPECT_FALSE(panel->NamesListEnabled());

    panel->RefreshNames();
    EXPECT_TRUE(panel->StatusShown());
    panel->RefreshNames(); // ignored while the names are being fetched
    Settle(panel);

    EXPECT_EQ(panel->NameOptions(), (std::vector<std::string>{"ann", "bo\"b&x=1"}));
    EXPECT_EQ(panel->CurrentUserName(), "ann");
    EXPECT_TRUE(tw.Log().Contains("[CloudSaves] Received 2 names"));
    // The prefix also matches the error line checked below, so the expected count of one is that
    // very line: the first name was chosen once and its list was asked for once, despite two
    // refresh calls.
    int listRequests = 0;
    for (const engine::LogLine& line : tw.Log().Lines())
        if (line.text.find("[CloudSaves] Saves Retrieve") == 0) ++listRequests;
    EXPECT_EQ(listRequests, 1);
    EXPECT_TRUE(tw.Log().Contains("[CloudSaves] Saves Retrieve Error: There is no saves for the user: ann"));
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_TRUE(panel->SaveEnabled());
    EXPECT_TRUE(panel->NamesListEnabled());
    EXPECT_FALSE(panel->StatusShown());
}

TEST_F(CloudSaveManagerTest, SaveListLoadAndDeleteRoundTheWholeDocument)
{
    CloudSaveManager* panel = MakePanel(adapter.get());
    panel->RefreshNames();
    Settle(panel);
    panel->ChooseName(1);
    Settle(panel);
    ASSERT_EQ(panel->CurrentUserName(), "bo\"b&x=1");

    panel->SavePressed();
    EXPECT_EQ(saves, 1) << "the game's state is written before the upload";
    Settle(panel);
    const std::string uploaded = writer.SavesString();
    ASSERT_EQ(panel->Rows().size(), 1u);
    const SavesElementData row = panel->Rows()[0];
    EXPECT_EQ(row.Name, "bo\"b&x=1");
    EXPECT_EQ(row.Version, "1.2.0");
    EXPECT_EQ(row.Level, 7);
    EXPECT_EQ(row.SavedData, uploaded);
    EXPECT_EQ(CloudSaveManager::RowDateText(row), "01/01/2026 00:00:03");
    // Another name's list does not show it.
    store->Put(ParseCloudAdapter::SAVES_CLASS, {{"name", "ann"}, {"savedData", "{}"}});
    panel->ChooseName(1);
    Settle(panel);
    EXPECT_EQ(panel->Rows().size(), 1u);

    // The local game moves on; loading the stored save brings the uploaded document back, then restarts.
    auto later = std::make_shared<Saves::SaveData>(*writer.CachedSaves());
    // Nine differs from the uploaded 250, so reading 250 after the load proves that the value came
    // from the stored text and not from the local document.
    later->currency.meat = 9;
    writer.Save(later, false);
    // The document is replaced within the call, while the restart is put off, so a frame must pass
    // before reloads counts up.
    panel->LoadPressed(row.SavedData);
    EXPECT_EQ(writer.CachedSaves()->currency.meat, 250);
    EXPECT_EQ(reloads, 0) << "the restart waits one frame";
    tw.Frame();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Stored(), uploaded);

    panel->DeletePressed(row.ObjectId);
    Settle(panel);
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_EQ(store->Objects(ParseCloudAdapter::SAVES_CLASS).size(), 1u) << "only that save is gone";
}

TEST_F(CloudSaveManagerTest, ADownloadThatCannotBeReadKeepsTheSaveAndTheScene)
{
    CloudSaveManager* panel = MakePanel(adapter.get());
    const std::string before = Stored();
    // Held so the last check can compare pointers: a failed load must keep the very same cached
    // object, not an equal one rebuilt from the old text.
    const auto cached = writer.CachedSaves();
    // The texts range from ones that do not parse, through valid JSON of the wrong shape, to an
    // object with one wrongly typed field inside, which must be refused whole.
    for (const char* text : {"", "not json", "[1,2]", "{\"currency\":{\"meat\":\"lots\"}}"})
    {
        // Without clearing, the failure line of an earlier text would satisfy the check for this
        // one.
        tw.Log().Clear();
        panel->LoadPressed(text);
        // Two frames, because a successful load restarts a frame later and a mistaken restart
        // would otherwise be missed.
        tw.Frames(2);
        EXPECT_TRUE(tw.Log().Contains("[CloudSaves] Load failed")) << text;
        EXPECT_FALSE(tw.Log().Contains("Load SavedData")) << text;
    }
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(writer.CachedSaves(), cached);
}

TEST_F(CloudSaveManagerTest, DeleteIsLimitedToSavesAndFailuresEmptyTheList)
{
    // The id of a real developer name, not of a save. Deleting it must leave both names in the
    // store, because DeletePressed reaches only the saves class.
    const std::string team = store->Objects(ParseCloudAdapter::DEV_TEAM_CLASS)[0].objectId;
    CloudSaveManager* panel = MakePanel(adapter.get());
    panel->RefreshNames();
    Settle(panel);
    panel->DeletePressed(team);
    Settle(panel);
    EXPECT_EQ(store->Objects(ParseCloudAdapter::DEV_TEAM_CLASS).size(), 2u);

    store->Put(ParseCloudAdapter::SAVES_CLASS, {{"name", "ann"}, {"savedData", "{}"}});
    panel->RefreshSavesList();
    Settle(panel);
    ASSERT_EQ(panel->Rows().size(), 1u);
    // The list holds one row at this point, so an empty list afterwards shows that a failed fetch
    // drops stale rows rather than keeping them.
    store->failingClass = ParseCloudAdapter::SAVES_CLASS;
    panel->RefreshSavesList();
    Settle(panel);
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_TRUE(tw.Log().Contains("[CloudSaves] Saves Retrieve Error: The backend is unavailable"));

    store->failingClass = ParseCloudAdapter::DEV_TEAM_CLASS;
    panel->RefreshNames();
    Settle(panel);
    EXPECT_TRUE(tw.Log().Contains("[CloudSaves] DevNames List update error: The backend is unavailable"));
    EXPECT_FALSE(panel->SaveEnabled()) << "the name was cleared by the refresh";
}

TEST_F(CloudSaveManagerTest, WithoutAConnectionNothingIsAskedAndOneLineSaysSo)
{
    CloudConnector::Shutdown();
    CloudSaveManager* panel = MakePanel(nullptr);
    EXPECT_FALSE(panel->RefreshEnabled());
    panel->RefreshNames();
    panel->SavePressed();
    panel->DeletePressed("x");
    // This text is a valid save, so the absence of a restart comes from the missing connection and
    // not from a parse failure.
    panel->LoadPressed(writer.SavesString());
    tw.Frames(2);
    int lines = 0;
    for (const engine::LogLine& line : tw.Log().Lines())
        if (line.text == "[CloudSaves] not connected") ++lines;
    EXPECT_EQ(lines, 1);
    // The save hook must not run either: the connection is checked before the game's state is
    // written.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(panel->SaveEnabled());
    EXPECT_FALSE(panel->NamesListEnabled());
}

// The panel's own widgets: its buttons and name list drive it, and each stored save becomes a row copied from
// the template whose buttons load and delete that save.
TEST_F(CloudSaveManagerTest, TheWidgetsDriveThePanelAndEachSaveIsARowThatLoadsAndDeletesIt)
{
    engine::GameObject* canvas = tw->CreateGameObject("CloudCanvas");
    engine::GameObject* object = tw->CreateGameObject("CloudSaves");
    object->GetTransform().SetParent(&canvas->GetTransform());
    object->SetActive(false);
    const auto child = [&](const char* name)
    {
        engine::GameObject* made = tw->CreateGameObject(name);
        made->GetTransform().SetParent(&object->GetTransform());
        return made;
    };
    CloudSaveManager* panel = object->AddComponent<CloudSaveManager>();
    panel->mainContainer = child("Main");
    panel->statusIndicator = child("Busy");
    panel->buttonClose = child("Close")->AddComponent<engine::Button>();
    panel->buttonRefreshNames = child("Refresh")->AddComponent<engine::Button>();
    panel->buttonSave = child("Save")->AddComponent<engine::Button>();
    panel->devNamesDropdown = child("Names")->AddComponent<engine::Dropdown>();
    panel->savesElementsContainer = child("Rows");
    engine::GameObject* rowObject = child("Row");
    auto* row = rowObject->AddComponent<UI::SavesListElement>();
    row->versionText = rowObject->AddComponent<engine::Text>();
    const auto rowChild = [&](const char* name)
    {
        engine::GameObject* made = tw->CreateGameObject(name);
        made->GetTransform().SetParent(&rowObject->GetTransform());
        return made;
    };
    row->levelText = rowChild("Level")->AddComponent<engine::Text>();
    row->dateText = rowChild("Date")->AddComponent<engine::Text>();
    row->buttonDelete = rowChild("Delete")->AddComponent<engine::Button>();
    row->buttonLoad = rowChild("Load")->AddComponent<engine::Button>();
    // The template stays inactive so that it does not show as a row itself; a copy has to be
    // switched on, which is checked below.
    rowObject->SetActive(false);
    panel->savesListElementTemplate = row;
    panel->savesDataObject = &writer;
    panel->playerMutations = &level;
    panel->adapter = adapter.get();
    // Here the hook only counts, so the upload carries whatever document the writer already
    // loaded.
    panel->saveGame = [this] { ++saves; };
    panel->reloadGame = [this] { ++reloads; };
    object->SetActive(true);
    tw.Frame();

    EXPECT_FALSE(panel->statusIndicator->ActiveSelf());
    EXPECT_FALSE(panel->devNamesDropdown->Interactable());
    EXPECT_FALSE(panel->buttonSave->Interactable());
    EXPECT_FALSE(panel->buttonSave->Click()) << "no name is chosen yet";

    ASSERT_TRUE(panel->buttonRefreshNames->Click());
    EXPECT_TRUE(panel->statusIndicator->ActiveSelf());
    Settle(panel);
    EXPECT_FALSE(panel->statusIndicator->ActiveSelf());
    ASSERT_EQ(panel->devNamesDropdown->Options().size(), 2u);
    EXPECT_EQ(panel->devNamesDropdown->OptionText(0), "ann");
    EXPECT_EQ(panel->devNamesDropdown->Value(), 0);
    EXPECT_TRUE(panel->devNamesDropdown->Interactable());

    panel->devNamesDropdown->SetValue(1);
    Settle(panel);
    EXPECT_EQ(panel->CurrentUserName(), "bo\"b&x=1");
    ASSERT_TRUE(panel->buttonSave->Click());
    Settle(panel);
    ASSERT_EQ(panel->RowElements().size(), 1u);
    UI::SavesListElement* shown = panel->RowElements()[0].Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, row);
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown->GetTransform().Parent(), &panel->savesElementsContainer->GetTransform());
    EXPECT_EQ(shown->versionText->GetText(), "1.2.0");
    EXPECT_EQ(shown->levelText->GetText(), "7");
    EXPECT_EQ(shown->dateText->GetText(), CloudSaveManager::RowDateText(shown->Data()));

    ASSERT_TRUE(shown->buttonLoad->Click());
    tw.Frame();
    EXPECT_EQ(reloads, 1);

    ASSERT_TRUE(shown->buttonDelete->Click());
    Settle(panel);
    tw.Frame();
    EXPECT_TRUE(panel->RowElements().empty());
    EXPECT_TRUE(store->Objects(ParseCloudAdapter::SAVES_CLASS).empty());

    // Closing hides the container at once but destroys the canvas a frame later, which is why
    // panel can still be read on the next line.
    ASSERT_TRUE(panel->buttonClose->Click());
    EXPECT_FALSE(panel->mainContainer->ActiveSelf());
    tw.Frame();
    EXPECT_EQ(tw->Find("CloudCanvas"), nullptr);
}

TEST_F(CloudSaveManagerTest, APanelClosedWhileARequestRunsIgnoresItsAnswer)
{
    CloudSaveManager* panel = MakePanel(adapter.get());
    panel->RefreshNames();
    panel->Close();
    tw.Frame();
    EXPECT_EQ(tw->Find("CloudCanvas"), nullptr) << "the panel's parent is destroyed";
    // The adapter outlives the panel, so polling it directly lets any outstanding answer arrive
    // with nobody left to take it. A names reply that got through would log a line beginning with
    // Received.
    adapter->Poll();
    EXPECT_FALSE(tw.Log().Contains("[CloudSaves] Received"));
}

} // namespace

#endif
