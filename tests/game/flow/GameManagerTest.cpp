/*
 * Boots the game through its start-up scenes and checks how the game manager restores, changes and
 * saves the player's counts. A test stores a save document or host settings first, since start-up
 * reads them, then boots either all the way or just far enough to catch the manager half restored.
 * From there it drives the public operations and compares the live counts, the raised events, the
 * statistics totals and the stored JSON. Pausing the world serves as the usual trigger for a save.
 * The last tests cover the periodic ad, the developer keys and the manager's single instance.
 */
#include "engine/event/Connection.h"
#include "engine/input/KeyCode.h"
#include "engine/json/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventsManager.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/pooling/PoolManager.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "tests/game/flow/GlobalManagerFixture.h"

#include <climits>
#include <functional>

namespace
{

using silk::test::StartupFixture;

class GameManagerTest : public StartupFixture
{
protected:
    // Looks the instance up on each call and dereferences it unchecked, so a test must first wait
    // until a manager exists.
    GameManager& Game() { return *GameManager::Instance(); }
    Statistics::StatisticsDataObject& Stats() { return *Game().statistics; }
    // Counts log lines equal to `line` in full. The count runs over the whole log, so successive
    // expectations in one test are cumulative.
    int Requests(const std::string& line)
    {
        int count = 0;
        for (const engine::LogLine& l : tw.Log().Lines())
            count += l.text == line ? 1 : 0;
        return count;
    }
};

// ---- Restore gates ------------------------------------------------------------------------------------

struct GateCase
{
    // The saved position in the quest line; the three fields after the quest are the counts
    // expected once that position is restored.
    int block;
    int quest;
    int meat;
    int mutagen;
    int potions;
};

class GameManagerGateTest : public GameManagerTest, public ::testing::WithParamInterface<GateCase>
{
};

TEST_P(GameManagerGateTest, RestoresEachCountOnlyPastItsQuestGate)
{
    const GateCase& c = GetParam();
    // The stored amounts are the same for each position, so an expected 0 means a closed gate and
    // not an empty save.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": )" + std::to_string(c.block) +
               R"(, "questID": )" + std::to_string(c.quest) + R"(, "progress": 2},
        "currency": {"meat": 50, "mutagen": 30, "hopletsRVTickets": 9}, "potions": {"heal": 4}})");
    BootToGame();
    EXPECT_EQ(Game().Meat(), c.meat);
    EXPECT_EQ(Game().Mutagen(), c.mutagen);
    EXPECT_EQ(Game().HealPotions(), c.potions);
    EXPECT_EQ(Game().HopletsRVTickets(), 0) << "the ticket count is never restored";
}

// The rows sit on both sides of each gate: meat comes back after block 1 quest 1, potions after
// block 2 quest 0, mutagen after block 3 quest 0. Block 0 quest 9 stays closed because a high
// quest number doesn't make up for a lower block.
INSTANTIATE_TEST_SUITE_P(Positions, GameManagerGateTest,
                         ::testing::Values(GateCase{0, 0, 0, 0, 0}, GateCase{0, 9, 0, 0, 0},
                                           GateCase{-1, 5, 0, 0, 0}, GateCase{1, 1, 0, 0, 0},
                                           GateCase{1, 2, 50, 0, 0}, GateCase{2, 0, 50, 0, 0},
                                           GateCase{2, 1, 50, 0, 4}, GateCase{3, 0, 50, 0, 4},
                                           GateCase{3, 1, 50, 30, 4}, GateCase{7, 0, 50, 30, 4}));

// The comparison is strict: standing exactly on the gate isn't past it, and the quest number
// matters only when the blocks are equal.
TEST(GameManagerGates, PastComparesTheBlockFirstThenTheQuest)
{
    const auto past = [](int b, int q, int B, int Q) {
        return GameManager::IsPast(Saves::QuestData{b, q, 0}, B, Q);
    };
    EXPECT_FALSE(past(1, 1, 1, 1));
    EXPECT_TRUE(past(1, 2, 1, 1));
    EXPECT_TRUE(past(2, 0, 1, 1));
    EXPECT_FALSE(past(0, 9, 1, 1));
    EXPECT_TRUE(past(0, 3, 0, 2));
}

TEST_F(GameManagerTest, AFirstStartBeginsWithEveryCountAtZeroAndEightUpgradeEntries)
{
    BootToGame();
    EXPECT_EQ(Game().Meat(), 0);
    EXPECT_EQ(Game().Mutagen(), 0);
    EXPECT_EQ(Game().HealPotions(), 0);
    const auto& upgrades = Game().SaveData()->player.parameterUpgrades;
    ASSERT_EQ(upgrades.size(), 8u);
    for (int i = 0; i < 8; ++i)
    {
        // Entry i must describe parameter type i, so the list's index and the type agree.
        EXPECT_EQ(upgrades[static_cast<size_t>(i)].parameterType, i);
        EXPECT_EQ(upgrades[static_cast<size_t>(i)].parameterLevel, 0);
    }
}

TEST_F(GameManagerTest, TheRestoreWaitsForThePoolsAsWellAsTheLoadedGame)
{
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 0}, "currency": {"meat": 50}})");
    Boot();
    // Hold the pools back: the pool manager's object is switched off as soon as the game scene is in.
    engine::GameObject* pools = nullptr;
    // The lambda also assigns `pools`, so the object is caught on the first frame it can be found,
    // before the restore can use it.
    ASSERT_TRUE(FramesUntil([&] { return (pools = tw->Find("PoolManager")) != nullptr; }));
    pools->SetActive(false);
    ASSERT_TRUE(
        FramesUntil([] { return GlobalManager::Instance() && GlobalManager::Instance()->IsGameLoaded(); }));
    // Gives a restore that ignored the pools ample frames to happen, so the checks below don't
    // pass merely by being early.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(Game().Initialized()) << "restored before the pools could hand out the saved units";
    EXPECT_EQ(Game().Meat(), 0);

    pools->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return Game().Initialized(); }, 30));
    EXPECT_TRUE(PoolingSystem::PoolManager::IsReady());
    EXPECT_EQ(Game().Meat(), 50);
}

/// A dialog left registered from an earlier game scene.
class LeftoverDialog : public UI::Dialogs::BaseDialog
{
    SILK_TYPE(LeftoverDialog)
    void Init() override {}
};

TEST_F(GameManagerTest, CreationClearsTheDialogAndScreenRegistries)
{
    Boot();
    ASSERT_TRUE(FramesUntil([] { return GameManager::Instance() != nullptr; }));
    UI::Dialogs::DialogsManager* dialogs = Game().dialogsManager;
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(Game().screenManager, nullptr);
    ASSERT_EQ(Game().uiManager.Get(), UIManager::Instance());

    // A dialog that outlives the scene stays registered until the next game manager is made.
    engine::GameObject* kept = tw->CreateGameObject("Leftover");
    tw->DontDestroyOnLoad(kept);
    auto* leftover = kept->AddComponent<LeftoverDialog>();
    dialogs->RegisterDialog(leftover);
    ASSERT_EQ(dialogs->GetDialog<LeftoverDialog>(), leftover);

    // The first manager has to be gone before the next is made, because a second one alongside it
    // destroys itself. The frame lets the requested destruction take place.
    tw->Destroy(&Game().GetGameObject());
    Frame();
    engine::GameObject* next = tw->CreateGameObject("GameManager");
    // Kept inactive while the component is added, so that `dialogsManager` is assigned before
    // activation starts the manager and it has a registry to clear.
    next->SetActive(false);
    next->AddComponent<GameManager>()->dialogsManager = dialogs;
    next->SetActive(true);
    EXPECT_EQ(dialogs->GetDialog<LeftoverDialog>(), nullptr);
}

TEST_F(GameManagerTest, ADocumentWithoutUpgradesGetsEightAtLevelZeroAndSavesThem)
{
    StoreSaves(R"({"version": "0.1.0", "player": {"currentBranchId": 0, "parameterUpgrades": []}})");
    BootToGame();
    ASSERT_EQ(Game().SaveData()->player.parameterUpgrades.size(), 8u);
    // Pausing makes the manager write its document, which shows that the filled-in entries reach
    // storage and not just memory.
    tw->SetPaused(true);
    engine::Json stored;
    ASSERT_TRUE(engine::ParseJson(StoredSaves(), stored, nullptr));
    ASSERT_EQ(stored["player"]["parameterUpgrades"].size(), 8u);
    EXPECT_EQ(stored["player"]["parameterUpgrades"][7]["parameterType"], 7);
    EXPECT_EQ(stored["player"]["parameterUpgrades"][7]["parameterLevel"], 0);
}

TEST_F(GameManagerTest, RestoresTheStatisticsTotalsFromTheDocument)
{
    // `mutagenCount` is left out on purpose of the check below: a total missing from the document
    // reads as 0.
    StoreSaves(
        R"({"version": "0.1.0", "statistics": {"meatCount": 120, "killedHumans": 33, "spidersDeaths": 2}})");
    BootToGame();
    EXPECT_EQ(Stats().MeatCount(), 120);
    EXPECT_EQ(Stats().KilledHumans(), 33);
    EXPECT_EQ(Stats().SpidersDeaths(), 2);
    EXPECT_EQ(Stats().MutagenCount(), 0);
}

// ---- Change operations ---------------------------------------------------------------------------------

enum class Count
{
    // The order is relied on: the enumerator's number indexes the `values`, `events` and `totals`
    // arrays in the test below.
    Meat,
    Mutagen,
    Tickets,
    Potions
};

// One change applied to a fresh game, where each count starts at 0, so `expected` equals `delta`.
struct ChangeCase
{
    const char* name;
    Count count;
    int delta;
    int expected;
    // Only gains add to the statistics: +25 meat adds 25, while -10 adds 0. Potions have no total
    // here, so their rows expect 0 even for a gain.
    int statisticsAdded;
    // True even for a change of 0, which still raises the event; false for potions, whose change
    // raises none of the three events.
    bool raises;
};

class GameManagerChangeTest : public GameManagerTest, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(GameManagerChangeTest, ChangesTheCountRaisesItsEventAndCountsGains)
{
    const ChangeCase& c = GetParam();
    BootToGame();
    int meatEvents = 0, mutagenEvents = 0, ticketEvents = 0;
    // The events are static and the handlers capture locals by reference, so the scoped
    // connections must drop them when the test ends.
    engine::ScopedConnection a(GameManager::OnMeatCountChanged.Add([&] { ++meatEvents; }));
    engine::ScopedConnection b(GameManager::OnMutagenCountChanged.Add([&] { ++mutagenEvents; }));
    engine::ScopedConnection d(GameManager::OnHopletsRVTicketsCountChanged.Add([&] { ++ticketEvents; }));
    // What the handler sees: the count is already changed when the event is raised.
    int seen = INT_MIN;
    // INT_MIN matches no expected value, so a handler that never ran can't look like a correct
    // reading.
    engine::ScopedConnection e(GameManager::OnMeatCountChanged.Add([&] { seen = Game().Meat(); }));

    switch (c.count)
    {
    case Count::Meat:
        Game().ChangeMeat(c.delta);
        break;
    case Count::Mutagen:
        Game().ChangeMutagen(c.delta);
        break;
    case Count::Tickets:
        Game().ChangeHopletsRVTickets(c.delta);
        break;
    case Count::Potions:
        Game().ChangeHealPotionsCount(c.delta);
        break;
    }

    // The three arrays share the order of `Count`. The fixed 0 in the last slot of `events` and
    // `totals` stands for potions, which have neither.
    const int values[] = {Game().Meat(), Game().Mutagen(), Game().HopletsRVTickets(), Game().HealPotions()};
    const int events[] = {meatEvents, mutagenEvents, ticketEvents, 0};
    const int totals[] = {Stats().MeatCount(), Stats().MutagenCount(), Stats().HopletsRVTicketsCount(), 0};
    // Checks all four counts and not just the changed one, so a change that leaks into another
    // count, event or total fails too.
    for (int i = 0; i < 4; ++i)
    {
        const bool mine = i == static_cast<int>(c.count);
        EXPECT_EQ(values[i], mine ? c.expected : 0) << i;
        EXPECT_EQ(events[i], mine && c.raises ? 1 : 0) << i;
        EXPECT_EQ(totals[i], mine ? c.statisticsAdded : 0) << i;
    }
    if (c.count == Count::Meat)
    {
        EXPECT_EQ(seen, c.expected);
    }
}

// The row's name becomes part of the test name, so it must be unique and made of characters
// googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Operations, GameManagerChangeTest,
                         ::testing::Values(ChangeCase{"MeatGain", Count::Meat, 25, 25, 25, true},
                                           ChangeCase{"MeatSpendBelowZero", Count::Meat, -10, -10, 0, true},
                                           ChangeCase{"MeatZero", Count::Meat, 0, 0, 0, true},
                                           ChangeCase{"MutagenGain", Count::Mutagen, 7, 7, 7, true},
                                           ChangeCase{"MutagenSpend", Count::Mutagen, -3, -3, 0, true},
                                           ChangeCase{"TicketGain", Count::Tickets, 2, 2, 2, true},
                                           ChangeCase{"TicketSpend", Count::Tickets, -1, -1, 0, true},
                                           ChangeCase{"PotionGain", Count::Potions, 1, 1, 0, false},
                                           ChangeCase{"PotionSpend", Count::Potions, -1, -1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each count is pushed past a limit, where plain int addition would be undefined behaviour. One
// step too far and a doubled limit must both stop at the limit, in either direction.
TEST_F(GameManagerTest, CountsHoldAtTheIntegerLimitsInsteadOfWrapping)
{
    BootToGame();
    Game().ChangeMeat(INT_MAX);
    Game().ChangeMeat(1);
    EXPECT_EQ(Game().Meat(), INT_MAX);
    Game().ChangeMutagen(INT_MIN);
    Game().ChangeMutagen(-1);
    EXPECT_EQ(Game().Mutagen(), INT_MIN);
    Game().ChangeHopletsRVTickets(INT_MAX);
    Game().ChangeHopletsRVTickets(INT_MAX);
    EXPECT_EQ(Game().HopletsRVTickets(), INT_MAX);
    Game().ChangeHealPotionsCount(INT_MIN);
    Game().ChangeHealPotionsCount(INT_MIN);
    EXPECT_EQ(Game().HealPotions(), INT_MIN);
    Game().ChangeMeat(-5);
    EXPECT_EQ(Game().Meat(), INT_MAX - 5) << "below the limit the arithmetic is exact again";
}

TEST_F(GameManagerTest, ChangesApplyAtOnceWhileTheGameIsPaused)
{
    BootToGame();
    Game().PauseGame(true);
    EXPECT_TRUE(Game().GamePaused());
    Game().ChangeMeat(5);
    EXPECT_EQ(Game().Meat(), 5);
    Game().PauseGame(false);
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
}

// Goes through the events hub instead of calling the manager, so it proves that the manager
// listens to the hub; the time scale shows the effect.
TEST_F(GameManagerTest, ThePauseEventOfTheHubPausesAndResumes)
{
    BootToGame();
    ASSERT_NE(Game().eventsManager, nullptr);
    Game().eventsManager->PauseGame(true);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 0.0f);
    Game().eventsManager->PauseGame(false);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
}

// ---- Saving ---------------------------------------------------------------------------------------------

constexpr const char* RESTORED_GAME =
    R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 1, "progress": 0},
    "currency": {"meat": 40, "mutagen": 0, "hopletsRVTickets": 0}, "potions": {"heal": 1}})";

class GameManagerEarlySaveTest : public GameManagerTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(GameManagerEarlySaveTest, APauseOrQuitBeforeTheRestoreLeavesTheStoredDocumentAsItWas)
{
    // An empty parameter stores nothing beforehand, so start-up has to produce a document by
    // itself.
    if (*GetParam()) StoreSaves(GetParam());
    Boot();
    // The game scene is there; its manager waits for the loading scene to go.
    ASSERT_TRUE(FramesUntil([&] { return GameManager::Instance() != nullptr; }));
    ASSERT_FALSE(GameManager::Instance()->Initialized());
    // Taken after booting, because start-up may write a document of its own; the non-empty check
    // keeps the final comparison from matching nothing with nothing.
    const std::string before = StoredSaves();
    ASSERT_FALSE(before.empty());
    tw->SetPaused(true);
    tw->SetPaused(false);
    tw->Quit();
    EXPECT_EQ(StoredSaves(), before);
}

INSTANTIATE_TEST_SUITE_P(Documents, GameManagerEarlySaveTest, ::testing::Values(RESTORED_GAME, ""));

// Walks through the stages in order: document loaded, manager initialized once the pools are
// ready, restore completed once the nest is in. Saving has to stay shut until the last one.
TEST_F(GameManagerTest, APauseAfterTheDocumentIsLoadedButBeforeTheRestoreCompletesWritesNothing)
{
    StoreSaves(RESTORED_GAME);
    Boot();
    // The document is loaded, but the restore still waits: the pools are held back.
    engine::GameObject* pools = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (pools = tw->Find("PoolManager")) != nullptr; }));
    pools->SetActive(false);
    ASSERT_TRUE(
        FramesUntil([] { return GlobalManager::Instance() && GlobalManager::Instance()->IsGameLoaded(); }));
    Frame();
    ASSERT_FALSE(Game().Initialized());
    const std::string before = StoredSaves();
    // Makes the live count differ from the stored one, so that a save slipping through would show
    // in the document.
    Game().ChangeMeat(5);
    tw->SetPaused(true);
    tw->SetPaused(false);
    // Even a forced save must be refused at this stage.
    Game().Save(true);
    EXPECT_EQ(StoredSaves(), before) << "a half-restored game must not replace the stored one";

    pools->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return Game().Initialized(); }, 30));
    tw->SetPaused(true);
    tw->SetPaused(false);
    EXPECT_EQ(StoredSaves(), before) << "the nest restores after the rest: until then a pause writes nothing";
    ASSERT_TRUE(FramesUntil([&] { return Game().RestoreCompleted(); }, 30));
    tw->SetPaused(true);
    EXPECT_NE(StoredSaves(), before) << "once restored, a pause writes";
    // The restore sets the count and doesn't add to it: the 5 given earlier is overwritten,
    // leaving 40 and not 45.
    EXPECT_NE(StoredSaves().find("\"meat\":40"), std::string::npos);
}

TEST_F(GameManagerTest, APauseAfterTheRestoreWritesAndFlushesTheDocument)
{
    StoreSaves(RESTORED_GAME);
    BootToGame();
    // The saved position lies past the meat and potion gates, so 40 meat and 1 potion are
    // restored. The changes then make 42 meat and, from 0, 3 tickets.
    Game().ChangeMeat(2);
    Game().ChangeHopletsRVTickets(3);
    // The clock must be set before the pause, since the save stamps the current time into
    // `time.offline`, month first.
    tw.Dates().Set(engine::DateTime(2026, 3, 4, 5, 6, 7));
    tw->SetPaused(true);

    const auto& saved = tw.PrefsBackend().Saved();
    auto it = saved.find(Saves::SaveDataObjectPrefs::PREFS_KEY);
    ASSERT_NE(it, saved.end());
    engine::Json stored;
    ASSERT_TRUE(engine::ParseJson(std::get<std::string>(it->second), stored, nullptr));
    EXPECT_EQ(stored["currency"]["meat"], 42);
    EXPECT_EQ(stored["currency"]["hopletsRVTickets"], 3);
    EXPECT_EQ(stored["potions"]["heal"], 1);
    EXPECT_EQ(stored["time"]["offline"], "03/04/2026 05:06:07");
    EXPECT_EQ(stored["version"], "0.1.0");
    EXPECT_EQ(Game().SaveData()->currency.meat, 42) << "the document is written in place";
}

TEST_F(GameManagerTest, SaveWithoutForceStoresWithoutFlushing)
{
    BootToGame();
    // Start-up may have flushed already, so the checks compare against this count and not against
    // 0.
    const int flushes = tw.PrefsBackend().SaveCount();
    Game().ChangeMeat(9);
    Game().Save(false);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes);
    EXPECT_NE(StoredSaves().find("\"meat\":9"), std::string::npos);
    Game().Save(true);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes + 1);
}

// ---- Periodic interstitial ------------------------------------------------------------------------------

TEST_F(GameManagerTest, APeriodicInterstitialComesEveryCpSecondsOfUnpausedPlay)
{
    BootToGame();
    // Must match the logged text exactly, as Requests() compares whole lines.
    const std::string line = "弹出插屏广告 active_plaqueA";
    Seconds(30);
    Game().PauseGame(true);
    Seconds(100);
    EXPECT_EQ(Requests(line), 0) << "the wait stands still while paused";
    Game().PauseGame(false);
    // With the 30 s played before the pause this makes 59.9 s, just short of the 60 s wait; the
    // next 0.2 s crosses it. The 100 paused seconds count for nothing.
    Seconds(29.9);
    EXPECT_EQ(Requests(line), 0);
    Seconds(0.2);
    EXPECT_EQ(Requests(line), 1);
    EXPECT_EQ(HostCalls("openAd", "active_plaqueA"), 1);
    // The host closes the ad a second later; the chain then waits another cp seconds.
    Seconds(59);
    EXPECT_EQ(Requests(line), 1);
    // The second ad is due about 61 s after the first, one second of ad plus the wait. The 59 s
    // step falls short of that and this one passes it.
    Seconds(2.5);
    EXPECT_EQ(Requests(line), 2);
}

TEST_F(GameManagerTest, ACpOfZeroTurnsThePeriodicInterstitialOff)
{
    Oru::DesktopHostConfig config;
    // Host parameters are text and are read during start-up, so they have to be in place before
    // booting.
    config.params["cp"] = "0";
    UseHost(config);
    BootToGame();
    EXPECT_EQ(NativeAdManger::Instance()->cp, 0.0f);
    // Long enough for several ads at the usual 60 s wait.
    Seconds(200);
    EXPECT_EQ(Requests("弹出插屏广告 active_plaqueA"), 0);
    EXPECT_EQ(HostCalls("openAd", "active_plaqueA"), 0);
}

#if SILK_DEVELOPER_BUILD
TEST_F(GameManagerTest, DeveloperKeysAddCountsThroughTheChangeOperations)
{
    BootToGame();
    int meatEvents = 0;
    engine::ScopedConnection c(GameManager::OnMeatCountChanged.Add([&] { ++meatEvents; }));
    const double now = tw->GetTime().UnscaledTime();
    tw.Input().TapKey(engine::KeyCode::M, now);
    tw.Input().TapKey(engine::KeyCode::N, now);
    tw.Input().TapKey(engine::KeyCode::P, now);
    Frame();
    Frame();
    EXPECT_EQ(Game().Meat(), 100);
    EXPECT_EQ(Game().Mutagen(), 100);
    EXPECT_EQ(Game().HealPotions(), 1);
    // A single event for 100 meat shows one change of 100, made once per tap although two frames
    // have run.
    EXPECT_EQ(meatEvents, 1);
    EXPECT_EQ(Stats().MeatCount(), 100);
}
#endif

} // namespace

namespace
{

TEST_F(GameManagerTest, OpeningTheGameSceneFirstRunsTheStartUpFromTheLoadingScene)
{
    // Loads the game scene directly, skipping the loading scene. A manager exists at once, but
    // within a frame the loading scene has replaced the game scene, and start-up then leads back
    // to an initialized manager.
    tw->Scenes().LoadSceneNow("Main");
    ASSERT_NE(GameManager::Instance(), nullptr);
    Frame();
    EXPECT_TRUE(SceneLoaded("Loading"));
    EXPECT_FALSE(SceneLoaded("Main"));
    ASSERT_NE(GlobalManager::Instance(), nullptr);
    EXPECT_TRUE(
        FramesUntil([] { return GameManager::Instance() && GameManager::Instance()->Initialized(); }, 600));
}

TEST_F(GameManagerTest, ASecondGameManagerDestroysItself)
{
    BootToGame();
    GameManager* first = GameManager::Instance();
    GameManager* second = tw.Add<GameManager>("Another");
    // The destruction is requested as soon as the component is added but carried out later, hence
    // the frame before counting the managers. The first one stays the instance throughout.
    EXPECT_TRUE(second->IsDestroyRequested());
    Frame();
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(tw->FindObjectsOfType<GameManager>().size(), 1u);
}

} // namespace
