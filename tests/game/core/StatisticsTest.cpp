// The nine running totals: adds report six of them to the milestone recorder and write console lines with
// the class-name prefix while debugging; the game manager restores and saves them through the document.

#include "engine/assets/AssetStore.h"
#include "engine/fields/Fields.h"
#include "game/core/StatisticsData.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/saves/SaveData.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Statistics::StatisticsDataObject;

/// Records what the statistics report.
class RecorderSpy : public Statistics::MilestoneRecorder
{
    SILK_TYPE(RecorderSpy)
    std::vector<std::string> calls;
    // Each override stores the method name with the count it was given, so one vector keeps both
    // what was reported and in which order, and a test can compare the whole history at once.
    void CollectMeat(int count) override { calls.push_back("CollectMeat " + std::to_string(count)); }
    void CollectMutagen(int count) override { calls.push_back("CollectMutagen " + std::to_string(count)); }
    void CollectHopletsRVTickets(int count) override
    {
        calls.push_back("CollectHopletsRVTickets " + std::to_string(count));
    }
    void KillHuman(int count) override { calls.push_back("KillHuman " + std::to_string(count)); }
    void SpiderBirth(int count) override { calls.push_back("SpiderBirth " + std::to_string(count)); }
    void SpiderDeath(int count) override { calls.push_back("SpiderDeath " + std::to_string(count)); }
};

// One row drives the same checks for one total through pointers to its add, set and get methods.
// The order of the rows matters too, because the round trip test hands out its values by position.
struct TotalCase
{
    const char* name;
    void (StatisticsDataObject::*add)(int);
    void (StatisticsDataObject::*set)(int);
    int (StatisticsDataObject::*get)() const;
    const char* recorderCall; // empty: the total is not reported
    const char* addLine;      // the console line after adding 5 and 3 (total 8)
    const char* setLine;      // the console line after setting 12
};

// The console lines are written out in full since they follow no single pattern: some put the
// number straight after the name, others use a colon and a space, and tickets say HopletsCount on
// an add but HopletsRVTicketsCount on a set.
const TotalCase TOTAL_CASES[] = {
    {"meat", &StatisticsDataObject::AddMeat, &StatisticsDataObject::SetMeat, &StatisticsDataObject::MeatCount,
     "CollectMeat", "MeatCount8", "MeatCount12"},
    {"mutagen", &StatisticsDataObject::AddMutagen, &StatisticsDataObject::SetMutagen,
     &StatisticsDataObject::MutagenCount, "CollectMutagen", "MutagenCount8", "MutagenCount12"},
    {"tickets", &StatisticsDataObject::AddHopletsRVTickets, &StatisticsDataObject::SetHopletsRVTicketsCount,
     &StatisticsDataObject::HopletsRVTicketsCount, "CollectHopletsRVTickets", "HopletsCount8",
     "HopletsRVTicketsCount12"},
    {"experience", &StatisticsDataObject::AddPlayerExp, &StatisticsDataObject::SetPlayerExp,
     &StatisticsDataObject::PlayerExpCount, "", "PlayerExpCount8", "PlayerExpCount12"},
    {"camps", &StatisticsDataObject::AddCamp, &StatisticsDataObject::SetCamp,
     &StatisticsDataObject::CampCount, "", "CampCount8", "CampCount12"},
    {"eggs", &StatisticsDataObject::AddEgg, &StatisticsDataObject::SetEgg, &StatisticsDataObject::EggsCount,
     "", "EggsCount8", "EggsCount12"},
    {"killed humans", &StatisticsDataObject::AddKilledHumans, &StatisticsDataObject::SetKilledHumans,
     &StatisticsDataObject::KilledHumans, "KillHuman", "KilledHumans: 8", "KilledHumans: 12"},
    {"births", &StatisticsDataObject::AddSpidersBirths, &StatisticsDataObject::SetSpidersBirths,
     &StatisticsDataObject::SpidersBirths, "SpiderBirth", "SpidersBirths: 8", "SpidersBirths: 12"},
    {"deaths", &StatisticsDataObject::AddSpidersDeaths, &StatisticsDataObject::SetSpidersDeaths,
     &StatisticsDataObject::SpidersDeaths, "SpiderDeath", "SpidersDeaths: 8", "SpidersDeaths: 12"},
};

TEST(Statistics, EachTotalAddsReportsAndWritesItsLine)
{
    for (const TotalCase& c : TOTAL_CASES)
    {
        SCOPED_TRACE(c.name);
        silk::test::QuietLog log;
        RecorderSpy recorder;
        StatisticsDataObject stats;
        // The statistics get the address of a recorder that the test owns. It is declared before
        // them, so it is destroyed after them.
        stats.SetAnalyticsWrapper(&recorder);
        stats.SetDebug(true);

        (stats.*c.add)(5);
        (stats.*c.add)(3);
        EXPECT_EQ((stats.*c.get)(), 8);
        std::vector<std::string> expected;
        if (*c.recorderCall)
            expected = {std::string(c.recorderCall) + " 5", std::string(c.recorderCall) + " 8"};
        // The recorder hears the new running total, not the amount added: 5 and then 3 must arrive
        // as 5 and 8. Rows with an empty recorder name expect an empty list.
        EXPECT_EQ(recorder.calls, expected);
        // Calling back() on an empty vector is undefined, so the test stops here if the adds wrote
        // no line.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back().text, std::string("[StatisticsDataObject] ") + c.addLine);

        // The restore's setters write their own line and report nothing.
        recorder.calls.clear();
        (stats.*c.set)(12);
        // A set replaces the total instead of adding to it: 12 after 8 gives 12, not 20.
        EXPECT_EQ((stats.*c.get)(), 12);
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(log.Lines().back().text, std::string("[StatisticsDataObject] ") + c.setLine);
    }
}

TEST(Statistics, WithDebugOffNothingIsWrittenButTheRecorderStillHears)
{
    silk::test::QuietLog log;
    RecorderSpy recorder;
    StatisticsDataObject stats;
    stats.SetAnalyticsWrapper(&recorder);
    for (const TotalCase& c : TOTAL_CASES)
    {
        (stats.*c.add)(1);
        (stats.*c.set)(1);
    }
    EXPECT_TRUE(log.Lines().empty());
    // Of the nine adds, the six with a recorder name report once each. The sets in the same loop
    // must not raise that number.
    EXPECT_EQ(recorder.calls.size(), 6u);
}

TEST(Statistics, TotalsStopAtTheIntLimitInsteadOfWrapping)
{
    for (const TotalCase& c : TOTAL_CASES)
    {
        SCOPED_TRACE(c.name);
        // No recorder is set here, so the adds must also work without one.
        StatisticsDataObject stats;
        (stats.*c.set)(INT_MAX - 10);
        (stats.*c.add)(4);
        // Below the limit the sum stays exact: INT_MAX - 10 plus 4 is INT_MAX - 6.
        EXPECT_EQ((stats.*c.get)(), INT_MAX - 6);
        (stats.*c.add)(100);
        // Only 6 more would fit, so adding 100 has to end at the limit. A plain int addition would
        // overflow, which is undefined behaviour in C++.
        EXPECT_EQ((stats.*c.get)(), INT_MAX);
        (stats.*c.add)(INT_MAX);
        // A total already at the limit stays there even for the largest possible add.
        EXPECT_EQ((stats.*c.get)(), INT_MAX);
    }
}

TEST(Statistics, RestoreAndSaveRoundTripThroughTheDocument)
{
    StatisticsDataObject played;
    // One value per row of TOTAL_CASES, in row order, so a new row needs a new value or the loop
    // reads past the array. All of them differ, so two totals swapped on the way into the document
    // would show up in the text.
    const int values[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    int i = 0;
    for (const TotalCase& c : TOTAL_CASES)
        (played.*c.add)(values[i++]);

    Saves::SaveData document;
    played.Save(document.statistics);
    const std::string text = engine::RecordToJsonText(document);
    EXPECT_NE(
        text.find(R"("statistics":{"meatCount":5,"mutagenCount":6,"hopletsRVTicketsCount":7,)"
                  R"("playerExpCount":8,"campCount":9,"eggsCount":10,"killedHumans":11,"spidersBirths":12,)"
                  R"("spidersDeaths":13})"),
        std::string::npos)
        << text;

    // The next start: whatever the asset held in memory, the document is the truth.
    Saves::SaveData loaded;
    std::string error;
    ASSERT_TRUE(engine::RecordFromJsonText(text, loaded, &error)) << error;
    StatisticsDataObject restored;
    // Load has to overwrite what is already there: meat must come back as 5 rather than 1005, and
    // deaths as 13 rather than 16.
    restored.AddMeat(1000);
    restored.AddSpidersDeaths(3);
    restored.Load(loaded.statistics);
    Saves::StatisticsData again;
    restored.Save(again);
    EXPECT_EQ(again, document.statistics);

    // A document without the record restores nine zeros.
    Saves::SaveData empty;
    // The JSON has no statistics entry, so the record keeps its defaults. Both the restored object
    // and the record saved from it still hold 5 to 13 at this point, so the zeros below prove that
    // Load and Save write every total.
    ASSERT_TRUE(engine::RecordFromJsonText(R"({"version": "1.0"})", empty, &error)) << error;
    restored.Load(empty.statistics);
    restored.Save(again);
    EXPECT_EQ(again, Saves::StatisticsData{});
}

TEST(Statistics, TheContentAssetLoadsQuiet)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    auto* stats = tw->Assets().Load<StatisticsDataObject>("Data/Settings/StatisticsDataObject");
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(stats->IsDebug());
    EXPECT_EQ(stats->MeatCount(), 0);
}

} // namespace
