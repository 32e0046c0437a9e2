#include "engine/fields/Fields.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

namespace
{
using engine::Json;
using silk::test::BusySpider;
using silk::test::Nest;
using silk::test::SpiderSettings;

TEST(RecordCodecTest, TopLevelOverlaysWhileNestedRecordsAndListsReplaceWhole)
{
    SpiderSettings spider;
    std::string error;
    ASSERT_TRUE(engine::RecordFromJsonText(R"({"legs":6,"costs":[9],"inner":{"eggs":2},"unknown":[1]})",
                                           spider, &error))
        << error;
    // Missing top-level keys keep the defaults the caller built.
    EXPECT_EQ(spider.speed, 3.0f);
    EXPECT_EQ(spider.eyes, (std::array<uint8_t, 2>{2, 2}));
    EXPECT_EQ(spider.legs, 6);
    EXPECT_EQ(spider.costs, std::vector<int>{9});
    // The saved nested record starts from Nest's own defaults, not from the owner's override.
    EXPECT_EQ(spider.inner, (Nest{2, {1, 2, 3}, "nest"}));

    // The content loader overlays nested records instead.
    SpiderSettings content;
    engine::ReadRecord(Json::parse(R"({"inner":{"eggs":2}})"), content);
    EXPECT_EQ(content.inner, (Nest{2, {4}, "custom"}));

    // Absent nested records keep their defaults under either rule.
    SpiderSettings untouched;
    ASSERT_TRUE(engine::RecordFromJsonText("{}", untouched, &error)) << error;
    EXPECT_EQ(untouched, SpiderSettings{});
}

TEST(RecordCodecTest, TextRoundTripsEveryKeyInOrder)
{
    const SpiderSettings busy = BusySpider();
    std::string text = engine::RecordToJsonText(busy);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_LT(text.find("\"speed\""), text.find("\"legs\""));
    EXPECT_LT(text.find("\"venomous\""), text.find("\"grid\""));

    SpiderSettings loaded;
    std::string error;
    ASSERT_TRUE(engine::RecordFromJsonText(text, loaded, &error)) << error;
    EXPECT_EQ(loaded, busy);
}

TEST(RecordCodecTest, FailuresReturnFalseAndLeaveTheRecordUnchanged)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"legs":6,"speed":)", "line 1, column"},
        {"", "line 1, column"},
        // legs is read before the fault; it must not leak into the record either.
        {R"({"legs":6,"inner":{"costs":[1,"x"]}})", "inner.costs[1]: expected an integer"},
        {R"({"legs":6,"speed":1e40})", "speed: value 1e+40 is out of range for float"},
        {"[]", "expected an object"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        SpiderSettings spider = BusySpider();
        std::string error;
        EXPECT_FALSE(engine::RecordFromJsonText(c.text, spider, &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(spider, BusySpider());
        EXPECT_FALSE(engine::RecordFromJsonText(c.text, spider, nullptr));
    }
}

} // namespace
