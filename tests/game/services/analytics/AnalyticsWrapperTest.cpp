/*
 * Checks the recorder that turns game progress into log lines and remembers in the preferences
 * which milestones were reached. Totals write a line when the value is in a configured list,
 * first-time events and play time write once and keep a key, and two switches silence the two
 * kinds of line without stopping the keys. The fixture fills the lists and hands out the lines
 * written since it was last asked, so each step of a test sees its own output. The last tests load
 * the shipped asset and run the real game to show that it feeds the recorder.
 */
#include "game/services/analytics/AnalyticsWrapper.h"
#include "engine/assets/AssetStore.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StatisticsDataObject.h"
#include "tests/game/flow/GlobalManagerFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Analytics::AnalyticsWrapper;

struct RetentionCase
{
    const char* name;
    const char* installDate;
    // Empty means that the key is absent, which is different from a stored number.
    std::optional<int> stored;
    int expectedStored;
    // Whether a log line is expected; it goes with a change of the stored day.
    bool line;
};

class AnalyticsWrapperRetentionTest : public ::testing::TestWithParam<RetentionCase>
{
};

// "Now" is the test clock's 01/01/2026 12:00:00 UTC; the configured days are 2, 3, 7, 14 and 30.
TEST_P(AnalyticsWrapperRetentionTest, RecordsAConfiguredDayAboveTheLastOne)
{
    const RetentionCase& c = GetParam();
    silk::test::TestWorld tw;
    AnalyticsWrapper wrapper;
    wrapper.debugAttribution = true;
    wrapper.retentionData = {2, 3, 7, 14, 30};
    if (c.stored) tw->Prefs().SetInt(AnalyticsWrapper::RETENTION_KEY, *c.stored);

    wrapper.UpdateRetention(c.installDate);
    // An absent key reads as 1, so for the cases that record nothing this default is what the
    // check sees.
    EXPECT_EQ(tw->Prefs().GetInt(AnalyticsWrapper::RETENTION_KEY, 1), c.expectedStored);
    EXPECT_EQ(tw.Log().Lines().size(), c.line ? 1u : 0u);
    if (c.line)
    {
        EXPECT_EQ(tw.Log().Lines()[0].text,
                  "[AnalyticsWrapper] Retention_D" + std::to_string(c.expectedStored));
    }
}

// Whole days are counted, cutting off the rest: 12/30 at 12:00:01 is one second short of two days
// and counts as 1, and 12/27 gives 5, which is not configured. 12/29 gives 3, but a stored 7 is
// higher and stays, while 12/18 gives 14 and replaces it. Unreadable, empty and future dates
// change nothing.
INSTANTIATE_TEST_SUITE_P(
    Days, AnalyticsWrapperRetentionTest,
    ::testing::Values(RetentionCase{"SevenDays", "12/25/2025 12:00:00", std::nullopt, 7, true},
                      RetentionCase{"ExactlyTwoDays", "12/30/2025 12:00:00", std::nullopt, 2, true},
                      RetentionCase{"JustUnderTwoDays", "12/30/2025 12:00:01", std::nullopt, 1, false},
                      RetentionCase{"DayOneNeverRecorded", "12/31/2025 08:00:00", std::nullopt, 1, false},
                      RetentionCase{"NotAConfiguredDay", "12/27/2025 12:00:00", std::nullopt, 1, false},
                      RetentionCase{"AlreadyRecordedHigher", "12/29/2025 12:00:00", 7, 7, false},
                      RetentionCase{"AlreadyRecordedSame", "12/25/2025 12:00:00", 7, 7, false},
                      RetentionCase{"AboveTheLastOne", "12/18/2025 12:00:00", 7, 14, true},
                      RetentionCase{"DayFirstTextIsUnreadable", "31/12/2025 10:00:00", std::nullopt, 1,
                                    false},
                      RetentionCase{"EmptyText", "", std::nullopt, 1, false},
                      RetentionCase{"InstalledInTheFuture", "01/05/2026 12:00:00", std::nullopt, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyticsWrapper, TheRetentionKeyIsWrittenEvenWithoutTheAttributionLine)
{
    silk::test::TestWorld tw;
    AnalyticsWrapper wrapper;
    wrapper.retentionData = {3};
    // Three days and one hour before the test clock, which counts as 3. The attribution switch was
    // never turned on, so the key changes silently.
    wrapper.UpdateRetention("12/29/2025 11:00:00");
    EXPECT_EQ(tw->Prefs().GetInt(AnalyticsWrapper::RETENTION_KEY, 1), 3);
    EXPECT_TRUE(tw.Log().Lines().empty());
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "not flushed";
}

// ---- The milestone table ------------------------------------------------------------------------------

/// A wrapper with the shipped lists and both switches on, and the console lines it wrote.
class AnalyticsWrapperTest : public ::testing::Test
{
protected:
    AnalyticsWrapperTest()
    {
        wrapper.debug = true;
        wrapper.debugAttribution = true;
        // The base list shared by kills, births and deaths. Kills and deaths each have a further
        // list of their own below, so one value can write two lines, one or none.
        wrapper.valuesForSending = {1, 10, 50, 100, 500};
        wrapper.meatForSending = {100, 500, 1000, 5000};
        wrapper.mutagenForSending = {10, 50, 100};
        wrapper.hopletsRVTicketsForSending = {1, 5};
        wrapper.humansKill = {10, 50, 100, 500};
        wrapper.spiderDeaths = {1, 10, 50};
        wrapper.retentionData = {2, 3, 7, 14, 30};
        wrapper.rewardAdData = {1, 5, 10, 20};
        wrapper.sessionDurationData = {1, 5, 10, 30, 60};
    }

    /// The lines written since the last call, without the class-name prefix (which every one must have).
    std::vector<std::string> Lines()
    {
        std::vector<std::string> out;
        const auto& lines = tw.Log().Lines();
        // The position is kept between calls, so each line is handed out once; a second call with
        // nothing new gives an empty list, which the tests use to prove silence.
        for (; seen < lines.size(); ++seen)
        {
            const std::string& text = lines[seen].text;
            const std::string prefix = "[AnalyticsWrapper] ";
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
            out.push_back(text.substr(prefix.size()));
        }
        return out;
    }
    using Lines_t = std::vector<std::string>;

    silk::test::TestWorld tw;
    AnalyticsWrapper wrapper;
    size_t seen = 0;
};

struct TotalCase
{
    const char* name;
    // Holds a pointer to a member function; the wrapper passed first becomes the object it is
    // called on.
    std::function<void(AnalyticsWrapper&, int)> call;
    int value;
    std::vector<std::string> lines;
};

TEST_F(AnalyticsWrapperTest, TotalsWriteTheirLinesOnlyAtConfiguredValues)
{
    // 10 kills is in both the base list and the kill list and writes two lines, base first; 1 is
    // only in the base list and 11 in neither. Meat ignores 10 because it goes by its own list.
    // Mutagen writes its extra line at 10 and not at 100, although both are configured.
    const TotalCase cases[] = {
        {"kill, both lists", &AnalyticsWrapper::KillHuman, 10, {"KillHuman: 10", "Kill_Humans_10"}},
        {"kill, base only", &AnalyticsWrapper::KillHuman, 1, {"KillHuman: 1"}},
        {"kill, neither", &AnalyticsWrapper::KillHuman, 11, {}},
        {"birth", &AnalyticsWrapper::SpiderBirth, 50, {"SpiderBirth: 50"}},
        {"birth, not listed", &AnalyticsWrapper::SpiderBirth, 2, {}},
        {"death, both", &AnalyticsWrapper::SpiderDeath, 1, {"SpiderDeath: 1", "Spider_deaths_1"}},
        {"death, base only", &AnalyticsWrapper::SpiderDeath, 500, {"SpiderDeath: 500"}},
        {"meat", &AnalyticsWrapper::CollectMeat, 1000, {"CollectMeat: 1000"}},
        {"meat, a kill value", &AnalyticsWrapper::CollectMeat, 10, {}},
        {"mutagen at ten",
         &AnalyticsWrapper::CollectMutagen,
         10,
         {"CollectMutagen: 10", "Collect_10_mutagen"}},
        {"mutagen", &AnalyticsWrapper::CollectMutagen, 100, {"CollectMutagen: 100"}},
        {"tickets", &AnalyticsWrapper::CollectHopletsRVTickets, 5, {"CollectHopletsRVTickets: 5"}},
        {"tickets, not listed", &AnalyticsWrapper::CollectHopletsRVTickets, 10, {}},
        {"rewarded ad", &AnalyticsWrapper::RewardAdWatch, 20, {"RV_watched_20"}},
        {"rewarded ad, not listed", &AnalyticsWrapper::RewardAdWatch, 2, {}},
    };
    for (const TotalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.call(wrapper, c.value);
        EXPECT_EQ(Lines(), c.lines);
    }
    EXPECT_TRUE(tw->Prefs().Values().empty()) << "totals keep no keys";
}

struct FirstTimeCase
{
    const char* name;
    std::function<void(AnalyticsWrapper&)> call;
    // The preference key that marks the event as done. For a purchased area it is the area's own
    // name, without the "analytics-" prefix, so renaming an area would count as a new first time.
    const char* key;
    std::vector<std::string> lines;
};

TEST_F(AnalyticsWrapperTest, FirstTimeFlagsAreSetAndWrittenOnce)
{
    const FirstTimeCase cases[] = {
        {"zone",
         [](AnalyticsWrapper& w) { w.UnlockZone(); },
         "analytics-firstZoneUnlock",
         {"First zone unlock"}},
        {"camp",
         [](AnalyticsWrapper& w) { w.DestroyCamp(false); },
         "analytics-destroyCamp",
         {"First camp destroyed"}},
        {"lab",
         [](AnalyticsWrapper& w) { w.DestroyCamp(true); },
         "analytics-destroyLab",
         {"First lab destroyed"}},
        {"warrior",
         [](AnalyticsWrapper& w) { w.FirstWarrior(); },
         "analytics-firstWarrior",
         {"First warrior born"}},
        {"tower",
         [](AnalyticsWrapper& w) { w.PurchaseArea("Tower"); },
         "Tower",
         {"Purchase Tower first time"}},
        {"egg place",
         [](AnalyticsWrapper& w) { w.PurchaseArea("PurchaseableEggsHaven"); },
         "PurchaseableEggsHaven",
         {"Purchase PurchaseableEggsHaven first time"}},
    };
    for (const FirstTimeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one world, so this also shows that no earlier case has set this key:
        // destroying the camp must not mark the lab as destroyed.
        EXPECT_FALSE(tw->Prefs().HasKey(c.key));
        c.call(wrapper);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(tw->Prefs().GetInt(c.key), 1);
        c.call(wrapper);
        EXPECT_EQ(Lines(), Lines_t{}) << "the second time writes nothing";
        EXPECT_EQ(tw->Prefs().GetInt(c.key), 1);
    }
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "nothing is flushed";
}

TEST_F(AnalyticsWrapperTest, AFlagLeftByAnEarlierRunCountsAsDone)
{
    // Keys written before the first call play the part of a run that has already ended.
    tw->Prefs().SetInt("analytics-destroyCamp", 1);
    tw->Prefs().SetInt("analytics-firstDeath", 1);
    wrapper.DestroyCamp(false);
    wrapper.DestroyCamp(true);
    // Only the checkpoint depends on the first-death flag; the failure line itself is written
    // again for each failed level.
    wrapper.LevelFailed();
    EXPECT_EQ(Lines(), (Lines_t{"First lab destroyed", "LevelFailed"}));
}

TEST_F(AnalyticsWrapperTest, TheFirstDeathAddsItsCheckpoint)
{
    wrapper.LevelFailed();
    EXPECT_EQ(Lines(), (Lines_t{"LevelFailed", "CheckPoint value: First_death"}));
    EXPECT_EQ(tw->Prefs().GetInt("analytics-firstDeath"), 1);
    wrapper.LevelFailed();
    EXPECT_EQ(Lines(), Lines_t{"LevelFailed"});
}

TEST_F(AnalyticsWrapperTest, TutorialStepsKeepTheHighestStartedAndCompleteOnlyThatOne)
{
    // With no stored step there is nothing to complete, so the call writes no line.
    wrapper.TutorialStepCompleted(3);
    EXPECT_EQ(Lines(), Lines_t{}) << "no step started yet";

    wrapper.TutorialStepStarted(0);
    EXPECT_EQ(Lines(), Lines_t{"TutorialStepStarted 0"}) << "a missing key takes any stage, 0 included";
    wrapper.TutorialStepStarted(3);
    EXPECT_EQ(Lines(), Lines_t{"TutorialStepStarted 3"});
    // Stage 3 again and then stage 2: neither is above the stored 3, so nothing is written and the
    // key stays.
    wrapper.TutorialStepStarted(3);
    wrapper.TutorialStepStarted(2);
    EXPECT_EQ(Lines(), Lines_t{});
    EXPECT_EQ(tw->Prefs().GetInt("analytics-tutorialStep"), 3) << "a lower stage keeps the stored one";

    // Completion needs the stage to equal the stored one; 2 is lower than 3 and is ignored.
    wrapper.TutorialStepCompleted(2);
    EXPECT_EQ(Lines(), Lines_t{});
    wrapper.TutorialStepCompleted(3);
    EXPECT_EQ(Lines(), Lines_t{"TutorialStepCompleted 3"});

    // The harvest checkpoint is written on any completion of stage 27.
    wrapper.TutorialStepCompleted(27);
    EXPECT_EQ(Lines(), Lines_t{"Harvest_a_lot_of_meat_checkpoint"});
    wrapper.TutorialStepStarted(27);
    wrapper.TutorialStepCompleted(27);
    EXPECT_EQ(Lines(), (Lines_t{"TutorialStepStarted 27", "TutorialStepCompleted 27",
                                "Harvest_a_lot_of_meat_checkpoint"}));
}

TEST_F(AnalyticsWrapperTest, PlayTimeCalledEveryFrameRecordsEachMarkOnceAndOnlyUpward)
{
    wrapper.sessionDurationData = {1, 5, 10};
    // 5 min 30 s at 60 calls a second, nearly 20,000 calls, must give just two lines. The minutes
    // are whole ones, so mark 1 is met by each call from 60 s up to 120 s and only the stored
    // value keeps it from repeating.
    for (double t = 0; t <= 5 * 60 + 30; t += 1.0 / 60.0)
        wrapper.TrackSessionDuration(static_cast<float>(t));
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration", 0), 5);
    EXPECT_EQ(Lines(), (Lines_t{"Session_time_1", "Session_time_5"}));

    // The next run starts from zero: the marks already reached stay recorded.
    for (double t = 0; t <= 6 * 60; t += 0.5)
        wrapper.TrackSessionDuration(static_cast<float>(t));
    EXPECT_EQ(Lines(), Lines_t{});
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration", 0), 5);

    // 659.9 s is still minute 10, so a mark is caught at any point within its minute and not just
    // on the exact second. It is above the stored 5 and replaces it.
    wrapper.TrackSessionDuration(10 * 60 + 59.9f);
    EXPECT_EQ(Lines(), Lines_t{"Session_time_10"});

    // Times no clock gives are held to the int range and record nothing.
    wrapper.TrackSessionDuration(std::numeric_limits<float>::quiet_NaN());
    wrapper.TrackSessionDuration(std::numeric_limits<float>::infinity());
    wrapper.TrackSessionDuration(-120);
    EXPECT_EQ(Lines(), Lines_t{});
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration", 0), 10);
}

TEST_F(AnalyticsWrapperTest, LevelOneIsRecordedOnTheFirstInstallOnly)
{
    // The key is missing at the time of the call, so the line says True; the same call then writes
    // the key.
    wrapper.LevelUp(1, "Base");
    EXPECT_EQ(Lines(), (Lines_t{"LevelUp 1, first session: True Base", "Level_achieved_1"}));
    EXPECT_EQ(tw->Prefs().GetInt("analytics-firstLevel"), 1);

    // Level 1 again: the key now exists, so the line says False and the achievement line is left
    // out.
    wrapper.LevelUp(1, "Base");
    EXPECT_EQ(Lines(), Lines_t{"LevelUp 1, first session: False Base"});

    // Levels above 1 write their achievement line without regard to the first-level key.
    wrapper.LevelUp(4, "Venom");
    EXPECT_EQ(Lines(), (Lines_t{"LevelUp 4, first session: False Venom", "Level_achieved_4"}));
    // 0 and negative levels write the plain line but no achievement. The empty name leaves the
    // space before it at the end of the line.
    wrapper.LevelUp(0, "");
    wrapper.LevelUp(-3, "");
    EXPECT_EQ(Lines(), (Lines_t{"LevelUp 0, first session: False ", "LevelUp -3, first session: False "}));
}

TEST_F(AnalyticsWrapperTest, ALevelAboveOneBeforeLevelOneLeavesTheFirstLevelOpen)
{
    // Only level 1 writes the first-level key, so level 2 still reports a first session and leaves
    // the key absent.
    wrapper.LevelUp(2, "Base");
    EXPECT_EQ(Lines(), (Lines_t{"LevelUp 2, first session: True Base", "Level_achieved_2"}));
    EXPECT_FALSE(tw->Prefs().HasKey("analytics-firstLevel"));
}

TEST_F(AnalyticsWrapperTest, TextMilestonesWriteTheirLines)
{
    wrapper.CustomEvent("Unload", "target", "barn");
    wrapper.ItemUpgraded("Health", 3);
    wrapper.MenuOpened("UpgradesDialog");
    wrapper.MenuClosed("UpgradesDialog");
    // Spaces become underscores one for one, so the double space turns into two.
    wrapper.CheckPoint("Block 1  quest 2");
    // The last three texts pass through unchanged, with only the class prefix in front, which
    // Lines has already removed.
    wrapper.LogBaseAnalytic("base");
    wrapper.TrackAttributionEvent("tracked");
    wrapper.LogAttribution("attributed");
    EXPECT_EQ(Lines(), (Lines_t{"CustomEvent Unload with (target, barn)", "ItemUpgraded Health with 3 level",
                                "MenuOpened UpgradesDialog", "MenuClosed UpgradesDialog",
                                "CheckPoint value: Block_1__quest_2", "base", "tracked", "attributed"}));
    EXPECT_TRUE(tw->Prefs().Values().empty());
}

TEST_F(AnalyticsWrapperTest, EachSwitchSilencesItsOwnLinesWhileTheKeysAreStillWritten)
{
    // Turns off the plain lines. What remains are the attribution lines; the zone unlock has none,
    // so it leaves a key and no text.
    wrapper.debug = false;
    wrapper.KillHuman(10);
    wrapper.CollectMutagen(10);
    wrapper.UnlockZone();
    wrapper.LevelUp(1, "Base");
    EXPECT_EQ(Lines(), (Lines_t{"Kill_Humans_10", "Collect_10_mutagen", "Level_achieved_1"}));
    EXPECT_EQ(tw->Prefs().GetInt("analytics-firstZoneUnlock"), 1);
    EXPECT_EQ(tw->Prefs().GetInt("analytics-firstLevel"), 1);

    wrapper.debug = true;
    // The other way round: 50 kills is in both lists, yet only the plain line appears. One minute
    // of play is recorded as 1 without its line, and the tutorial line stays because it belongs to
    // the plain switch.
    wrapper.debugAttribution = false;
    wrapper.KillHuman(50);
    wrapper.TrackSessionDuration(60);
    wrapper.TutorialStepStarted(4);
    EXPECT_EQ(Lines(), (Lines_t{"KillHuman: 50", "TutorialStepStarted 4"}));
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration"), 1);
    EXPECT_EQ(tw->Prefs().GetInt("analytics-tutorialStep"), 4);
}

TEST_F(AnalyticsWrapperTest, TheResourceFlowRecordsNothing)
{
    wrapper.ResourceFlow("Meat", 100, 100);
    // A negative amount is passed as well, so neither gains nor spending leave a line or a key.
    wrapper.ResourceFlow("Mutagen", -5, 10);
    EXPECT_EQ(Lines(), Lines_t{});
    EXPECT_TRUE(tw->Prefs().Values().empty());
}

TEST(AnalyticsWrapperContent, TheShippedAssetIsTheMilestoneRecorderOfTheStatistics)
{
    // Opens the real content, so these expectations follow the shipped asset; its attribution
    // lines are switched off.
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    auto* wrapper = tw->Assets().Load<AnalyticsWrapper>("Data/Settings/AnalyticsWrapper");
    ASSERT_NE(wrapper, nullptr);
    EXPECT_TRUE(wrapper->debug);
    EXPECT_FALSE(wrapper->debugAttribution);
    EXPECT_EQ(wrapper->retentionData, (std::vector<int>{2, 3, 7, 14, 30}));
    EXPECT_EQ(wrapper->sessionDurationData, (std::vector<int>{1, 5, 10, 30, 60}));
    auto* stats = tw->Assets().Load<Statistics::StatisticsDataObject>("Data/Settings/StatisticsDataObject");
    ASSERT_NE(stats, nullptr);
    // Compares addresses, not values: the statistics must refer to the very object the asset store
    // returns, or switches and lists changed on one would not be seen by the other.
    EXPECT_EQ(stats->AnalyticsWrapper(), wrapper);
}

class AnalyticsInGameTest : public silk::test::StartupFixture
{
};

TEST_F(AnalyticsInGameTest, TheGameReportsGrowthAndPlayTimeToTheRecorder)
{
    BootToGame();
    GameManager& game = *GameManager::Instance();
    ASSERT_NE(game.analyticsWrapper, nullptr);
    // Starting up may write lines of its own, so only those after this point are examined.
    const size_t before = tw.Log().Lines().size();
    game.ChangeMeat(100);
    // Spending lowers the balance but not the collected total. If it did, the next gain would
    // bring the total to 400, which is not a configured value, and no second line would appear.
    game.ChangeMeat(-100);
    game.ChangeMeat(400);
    std::vector<std::string> lines;
    for (size_t i = before; i < tw.Log().Lines().size(); ++i)
        if (tw.Log().Lines()[i].text.rfind("[AnalyticsWrapper]", 0) == 0)
            lines.push_back(tw.Log().Lines()[i].text);
    EXPECT_EQ(lines, (std::vector<std::string>{"[AnalyticsWrapper] CollectMeat: 100",
                                               "[AnalyticsWrapper] CollectMeat: 500"}))
        << "spending is not collecting: the total collected goes 100, then 500";

    // Play time: the game manager hands over the real time since start every frame.
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration", 0), 0);
    // Subtracting the time already used by the start-up makes the run end at 61 s of real time
    // however long booting took, just inside minute 1.
    Seconds(61 - tw->GetTime().UnscaledTime());
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration", 0), 1);
    game.PauseGame(true);
    // 61 + 240 = 301 s, just past the five-minute mark. The game stays paused throughout, so a
    // recorder fed with scaled time would still be at 1.
    Seconds(4 * 60);
    EXPECT_EQ(tw->Prefs().GetInt("analytics-sessionDuration", 0), 5) << "real time runs on while paused";
}

} // namespace
