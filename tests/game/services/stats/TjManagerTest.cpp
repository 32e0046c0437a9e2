/*
 * Checks that statistics calls reach the scripted host under the right method name with the right
 * arguments, and that JSON arguments are built and escaped correctly. The pattern is to call
 * TjManager and then look at the host's last call and its count for that method. Where the point
 * is that nothing is sent, the total number of host calls is compared before and after.
 */
#include "game/services/stats/TjManager.h"
#include "engine/log/Log.h"
#include "tests/game/services/ads/AdsFixture.h"

#include <functional>

namespace
{

using engine::HostArgs;
using engine::HostMap;
using engine::HostValue;
using Oru::TjManager;
using silk::test::AdsFixture;

class TjManagerTest : public AdsFixture
{
protected:
    // Fetches the instance on each use, so it is made on the first call within a test.
    TjManager* Tj()
    {
        TjManager* tj = TjManager::Instance();
        EXPECT_NE(tj, nullptr);
        return tj;
    }
};

TEST_F(TjManagerTest, EachEventFormIsOneHostCallWithItsArgumentsInOrder)
{
    Oru::TjManager* tj = Oru::TjManager::Instance();
    ASSERT_NE(tj, nullptr);
    EXPECT_EQ(tj->GetGameObject().Name(), "TjManager") << "the host answers the object of that name";
    EXPECT_EQ(Oru::TjManager::mTag(), "Tj");

    tj->TJCustomEvent("app_home_show");
    ASSERT_EQ(host->Count("TJCustomEvent"), 1);
    EXPECT_EQ(host->Last("TJCustomEvent")->args, (engine::HostArgs{engine::HostValue("app_home_show")}));

    tj->TJCustomEvent("level", "L_3");
    EXPECT_EQ(host->Last("TJCustomEvent")->args,
              (engine::HostArgs{engine::HostValue("level"), engine::HostValue("L_3")}));

    const engine::HostMap attributes{{"ad_pos", "dj_mfzs"}};
    // The map is passed by pointer but arrives at the host as a map value.
    tj->TJCustomEvent("ad_video_ready", &attributes);
    EXPECT_EQ(host->Last("TJCustomEvent")->args,
              (engine::HostArgs{engine::HostValue("ad_video_ready"), engine::HostValue(attributes)}));

    // The cast selects the overload that takes a map. A null map still sends a second argument, an
    // empty value, unlike the form with the name alone.
    tj->TJCustomEvent("bare", static_cast<const engine::HostMap*>(nullptr));
    EXPECT_EQ(host->Last("TJCustomEvent")->args,
              (engine::HostArgs{engine::HostValue("bare"), engine::HostValue()}));
    EXPECT_EQ(host->Count("TJCustomEvent"), 4);
}

TEST_F(TjManagerTest, TheOtherStatisticsReachTheHostByTheirNames)
{
    struct Case
    {
        const char* name;
        std::function<void(TjManager&)> run;
        const char* method;
        HostArgs args;
    };
    const HostMap map{{"k", "v"}};
    // Several rows share a host method. The level id and the activities both go through
    // setTjParameter as a JSON object with one key: the level id is wrapped as a string, while the
    // activities text is nested as parsed JSON and not quoted.
    const Case cases[] = {
        {"value", [&](TjManager& t) { t.TJEventValue("e", &map, 12); }, "TJEventValue",
         {HostValue("e"), HostValue(map), HostValue(int32_t{12})}},
        {"value without map", [](TjManager& t) { t.TJEventValue("e", nullptr, 0); }, "TJEventValue",
         {HostValue("e"), HostValue(), HostValue(int32_t{0})}},
        {"start", [](TjManager& t) { t.StartLevel("3"); }, "startLevel", {HostValue("3")}},
        {"finish", [](TjManager& t) { t.FinishLevel("3", "90"); }, "finishLevel", {HostValue("3"), HostValue("90")}},
        {"fail", [](TjManager& t) { t.FailLevel("4", "10"); }, "failLevel", {HostValue("4"), HostValue("10")}},
        {"page start", [](TjManager& t) { t.onPageStart("shop"); }, "onPageStart", {HostValue("shop")}},
        {"page end", [](TjManager& t) { t.onPageEnd("shop"); }, "onPageEnd", {HostValue("shop")}},
        {"level id", [](TjManager& t) { t.SetTjLevelId("L7"); }, "setTjParameter",
         {HostValue(R"({"level_id":"L7"})")}},
        {"activities", [](TjManager& t) { t.SetTjActivityProgress(R"({"a":[1,2]})"); }, "setTjParameter",
         {HostValue(R"({"activities":{"a":[1,2]}})")}},
        {"artifact", [&](TjManager& t) { t.SetTjArtifact(map); }, "setTrackArtifact", {HostValue(R"({"k":"v"})")}},
        {"common", [](TjManager& t) { t.SetCommonParameter({}); }, "setCommonParameter", {HostValue("{}")}},
        {"cloud log", [](TjManager& t) { t.SetALiYunUpData("raw"); }, "setALiYunUpData", {HostValue("raw")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Rows that share a method add to the same count, so the check is that it grows by exactly
        // one.
        const int before = host->Count(c.method);
        c.run(*Tj());
        ASSERT_EQ(host->Count(c.method), before + 1);
        EXPECT_EQ(host->Last(c.method)->args, c.args);
    }
}

TEST_F(TjManagerTest, HandBuiltJsonKeepsTheMapOrderWithoutSpacesAndEscapesQuotes)
{
    EXPECT_EQ(TjManager::MapToJson({}), "{}");
    EXPECT_EQ(TjManager::MapToJson({{"a", "1"}, {"b", "two"}}), R"({"a":"1","b":"two"})");
    // A quote or backslash inside a value stays inside its string.
    const std::string json = TjManager::MapToJson({{"say", R"(he said "hi" \o/)"}});
    // Each quote and each backslash in the value gains a backslash; parsing the text below must
    // give the value back unchanged.
    EXPECT_EQ(json, R"({"say":"he said \"hi\" \\o/"})");
    engine::Json parsed;
    ASSERT_TRUE(engine::ParseJson(json, parsed, nullptr));
    EXPECT_EQ(parsed["say"], R"(he said "hi" \o/)");

    // "channel" is given first but "a" is expected first, as the map orders its entries by key.
    Tj()->SetCommonParameter({{"channel", "x\"y"}, {"a", "1"}});
    EXPECT_EQ(host->Last("setCommonParameter")->args, (HostArgs{HostValue(R"({"a":"1","channel":"x\"y"})")}));
}

TEST_F(TjManagerTest, ArtifactAndExtraDataAreLoggedOnTheHostUnderTJ)
{
    Tj()->SetTjArtifact({{"a", "1"}});
    ASSERT_NE(host->Last("d"), nullptr);
    // The artifact is sent and also logged: the log call comes with the tag "TJ" and the method
    // name before the JSON.
    EXPECT_EQ(host->Last("d")->args, (HostArgs{HostValue("TJ"), HostValue(R"(SetTjArtifact = {"a":"1"})")}));

    const int artifacts = host->Count("setTrackArtifact");
    // Counts calls of every method, so that any send besides the log line would show.
    const size_t callsBefore = engine::HostService::Of(tw.World()).Calls().size();
    Tj()->SetTjExtraData({{"b", "2"}});
    EXPECT_EQ(host->Last("d")->args, (HostArgs{HostValue("TJ"), HostValue(R"(SetTjExtraData = {"b":"2"})")}));
    // The log line is the only call the extra data makes.
    EXPECT_EQ(engine::HostService::Of(tw.World()).Calls().size(), callsBefore + 1);
    EXPECT_EQ(host->Count("setTrackArtifact"), artifacts);

    // The common parameters are not logged.
    const int lines = host->Count("d");
    Tj()->SetCommonParameter({{"c", "3"}});
    EXPECT_EQ(host->Count("d"), lines);
}

TEST_F(TjManagerTest, ActivityProgressThatIsNotJsonIsNotSent)
{
    // Has to exist before the call below so that it catches the warning.
    engine::LogCapture log;
    // The text breaks off after the colon and cannot be parsed, so the call is dropped with a
    // warning that names the method.
    Tj()->SetTjActivityProgress(R"({"a":)");
    EXPECT_EQ(host->Count("setTjParameter"), 0);
    EXPECT_TRUE(log.Contains("SetTjActivityProgress", engine::LogLevel::Warning));
    // A level id with a quote is escaped, never spliced.
    Tj()->SetTjLevelId(R"(L"1)");
    // The quote inside the level id arrives escaped, so the host still receives one valid JSON
    // string.
    EXPECT_EQ(host->Last("setTjParameter")->args, (HostArgs{HostValue(R"({"level_id":"L\"1"})")}));
}

TEST_F(TjManagerTest, TheCallsThePhoneLeavesOutMakeNoHostCall)
{
    TjManager* tj = Tj();
    // Taken after the instance exists, so that calls made while creating it are not counted.
    const size_t before = engine::HostService::Of(tw.World()).Calls().size();
    tj->PemCallFunc("f", "1", "2", "3");
    tj->TjSendShowEvent("e", "v");
    tj->TjSendClickEvent("e", "v");
    tj->TjSendVideoShowEvent("v");
    tj->TjSendLevelEvent("e", "v");
    tj->TjSendAccountEvent("e", "v");
    tj->TjSendShareEvent("e", "v");
    tj->TjSendTrackingEvent("e", "v");
    EXPECT_EQ(engine::HostService::Of(tw.World()).Calls().size(), before);
}

} // namespace
