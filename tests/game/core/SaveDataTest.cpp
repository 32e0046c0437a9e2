/*
 * Pins the saved-game document: which keys it has and in what order, what a fresh save holds, and
 * that text read back gives the same text again. One helper writes a record to JSON text and
 * parses it, the other lists an object's keys in iteration order. The tests thus look at the
 * written form instead of the C++ fields, apart from the last one, which tries the lookup by
 * spider kind on the record itself.
 */
#include "game/core/saves/SaveData.h"
#include "engine/fields/RecordCodec.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// This shows document order only if engine::Json iterates in insertion order. A type that sorted
// its keys would give blockID, progress, questID for the quest node and fail the check.
std::vector<std::string> Keys(const engine::Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

engine::Json Written(const Saves::SaveData& data)
{
    engine::Json json;
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and does not
    // compile in a function that returns one. After a failed parse the caller goes on with
    // whatever json holds.
    EXPECT_TRUE(engine::ParseJson(engine::RecordToJsonText(data), json, nullptr));
    return json;
}

using Strings = std::vector<std::string>;

TEST(SaveData, WritesEveryKeyOfEveryRecordInTheDocumentsOrder)
{
    Saves::SaveData data;
    // These lists are empty by default, so each gets one default entry; without it the [0] lookups
    // below would find no element. mutationBranches and parameterUpgrades need none, since their
    // defaults already hold entries.
    data.zones.push_back({});
    data.spiders.children.push_back({});
    data.nest.eggs.push_back({});
    data.nest.webs.push_back({});
    data.nest.towers.push_back({});
    const engine::Json json = Written(data);

    struct Case
    {
        engine::Json node;
        Strings keys;
    };
    const Case cases[] = {
        {json,
         {"version", "quest", "time", "currency", "potions", "spiders", "player", "zones", "nest",
          "statistics", "isRateDialogShown", "isBossDefeated"}},
        {json["quest"], {"blockID", "questID", "progress"}},
        {json["time"], {"installDate", "offline", "generator", "laboratory"}},
        {json["currency"], {"meat", "mutagen", "hopletsRVTickets"}},
        {json["potions"], {"heal"}},
        {json["spiders"], {"children", "warrior", "knight", "shooter", "worker", "warlord", "recruit"}},
        {json["spiders"]["children"][0], {"type", "count"}},
        {json["spiders"]["knight"], {"count", "level", "fromCage"}},
        {json["player"], {"currentBranchId", "mutationBranches", "parameterUpgrades"}},
        {json["player"]["mutationBranches"][0], {"id", "level", "experience"}},
        {json["player"]["parameterUpgrades"][0], {"parameterType", "parameterLevel"}},
        {json["zones"][0], {"id", "locked", "sml", "bonus", "lab", "smlTime", "bonusTime", "labTime"}},
        {json["nest"], {"cocoonsCount", "ovipositor", "eggs", "webs", "towers"}},
        {json["nest"]["ovipositor"], {"isLocked", "slots", "remainedPrice"}},
        {json["nest"]["eggs"][0], {"id", "remainedPrice", "locked", "active", "time", "type"}},
        {json["nest"]["webs"][0], {"id", "active"}},
        {json["nest"]["towers"][0], {"id", "locked", "active", "remainedMeatPrice", "remainedMutagenPrice"}},
        {json["statistics"],
         {"meatCount", "mutagenCount", "hopletsRVTicketsCount", "playerExpCount", "campCount", "eggsCount",
          "killedHumans", "spidersBirths", "spidersDeaths"}},
    };
    // The vectors compare element by element, so a missing, extra or moved key fails the case, and
    // the dump shows which node it was.
    for (const Case& c : cases)
        EXPECT_EQ(Keys(c.node), c.keys) << c.node.dump();
}

TEST(SaveData, TheRecordDefaultsAreANewPlayersDocument)
{
    const engine::Json json = Written(Saves::SaveData{});
    EXPECT_EQ(json["version"], "");
    EXPECT_EQ(json["time"]["offline"], "");
    EXPECT_TRUE(json["zones"].is_array() && json["zones"].empty());
    EXPECT_TRUE(json["spiders"]["children"].is_array() && json["spiders"]["children"].empty());
    EXPECT_EQ(json["spiders"]["warrior"]["level"], 0);
    // These five start at level -1 but the warrior at 0, so one default level for all kinds would
    // break one of the two checks.
    for (const char* locked : {"knight", "shooter", "worker", "warlord", "recruit"})
    {
        EXPECT_EQ(json["spiders"][locked]["level"], -1) << locked;
        EXPECT_EQ(json["spiders"][locked]["count"], 0) << locked;
        EXPECT_EQ(json["spiders"][locked]["fromCage"], 0) << locked;
    }
    EXPECT_EQ(json["player"]["currentBranchId"], 0);
    // Comparing dumped text pins the key order and the entry count along with the values.
    EXPECT_EQ(json["player"]["mutationBranches"].dump(), R"([{"id":0,"level":1,"experience":0}])");
    // ASSERT, since the loop below indexes entries 0 to 7 and a shorter list would have nothing
    // there.
    ASSERT_EQ(json["player"]["parameterUpgrades"].size(), 8u);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(json["player"]["parameterUpgrades"][i]["parameterType"], i);
        EXPECT_EQ(json["player"]["parameterUpgrades"][i]["parameterLevel"], 0);
    }
    EXPECT_EQ(json["nest"]["ovipositor"].dump(), R"({"isLocked":true,"slots":3,"remainedPrice":0})");
    EXPECT_TRUE(json["nest"]["eggs"].empty() && json["nest"]["webs"].empty() &&
                json["nest"]["towers"].empty());
    EXPECT_EQ(json["isRateDialogShown"], false);
    EXPECT_EQ(json["isBossDefeated"], false);
}

TEST(SaveData, AWrittenDocumentReadsBackTheSame)
{
    Saves::SaveData data;
    data.version = "1.2.3";
    data.quest = {3, 1, 7};
    // 12.5, 3.25 and 4.5 are exact in binary floating point, so rounding can't blur the comparison
    // of the texts.
    data.time.generator = 12.5f;
    data.spiders.children.push_back({Spiders::Data::SpiderType::Knight, 4});
    data.spiders.recruit = {2, 1, 1};
    data.zones.push_back({2, false, 1, 0, 1, 3.25f, 0, 9});
    data.nest.eggs.push_back({1, 30, true, false, 4.5f, Spiders::Data::SpiderType::Worker});
    data.isBossDefeated = true;
    const std::string text = engine::RecordToJsonText(data);
    Saves::SaveData back;
    std::string error;
    ASSERT_TRUE(engine::RecordFromJsonText(text, back, &error)) << error;
    // A field the writer left out would be missing from both texts and go unnoticed here; the
    // key-order test covers that side. A field written but not read back shows up where its value
    // above differs from the default.
    EXPECT_EQ(engine::RecordToJsonText(back), text);
}

TEST(SaveData, TheSpiderIndexerFindsTheFirstChildrenEntryOfAKind)
{
    Saves::SpiderData spiders;
    EXPECT_EQ(spiders[Spiders::Data::SpiderType::Warrior], nullptr);
    // Warrior is listed twice, with counts 2 and 5. The expected 2 shows that the first entry wins
    // and that the counts are not added up to 7.
    spiders.children = {{Spiders::Data::SpiderType::Warrior, 2},
                        {Spiders::Data::SpiderType::Worker, 1},
                        {Spiders::Data::SpiderType::Warrior, 5}};
    ASSERT_NE(spiders[Spiders::Data::SpiderType::Warrior], nullptr);
    EXPECT_EQ(spiders[Spiders::Data::SpiderType::Warrior]->count, 2);
    EXPECT_EQ(spiders[Spiders::Data::SpiderType::Worker]->count, 1);
    EXPECT_EQ(spiders[Spiders::Data::SpiderType::Shooter], nullptr);
}

} // namespace
