/*
 * Turns JSON text into the host's record types and back. Reading fills the fields whose keys are
 * present and leaves the rest at their initial values; text that cannot be read gives false and an
 * error message. Writing puts out every field in declared order, empty ones included.
 */
#include "game/services/sdk/GameSystemShareInfo.h"
#include "game/services/sdk/LocationInfo.h"
#include "game/services/sdk/PrivacyConfig.h"
#include "game/services/sdk/PushBody.h"
#include "game/services/sdk/PushConfig.h"
#include "game/services/sdk/SafeArea.h"

#include <gtest/gtest.h>

namespace
{

TEST(HostRecords, ReadByKeyKeepingInitialValuesAndIgnoringUnknownKeys)
{
    Oru::PrivacyConfig privacy;
    std::string error;
    ASSERT_TRUE(engine::RecordFromJsonText(R"({"company": "Silk", "theme": "dark"})", privacy, &error))
        << error;
    // Only company was given. "theme" has no field and is skipped without failing the read, and
    // the fields below keep their initial values.
    EXPECT_EQ(privacy.company, "Silk");
    EXPECT_EQ(privacy.title, "隐私政策");
    EXPECT_EQ(privacy.headerBgColor, "#1E90FF");
    EXPECT_TRUE(privacy.isShowHeader);

    Oru::LocationInfo location;
    ASSERT_TRUE(
        engine::RecordFromJsonText(R"({"ip": "127.0.0.1", "location": {"city": "X"}})", location, &error));
    // The same rule holds inside a nested record: city is set while province keeps its empty
    // initial value.
    EXPECT_EQ(location.location.city, "X");
    EXPECT_EQ(location.location.province, "");

    Oru::PushConfig push;
    ASSERT_TRUE(engine::RecordFromJsonText(
        R"({"bannerList": [{"gameName": "g"}], "gameConfig": {"cash": "1"}})", push, &error));
    ASSERT_EQ(push.bannerList.size(), 1u);
    EXPECT_EQ(push.bannerList[0].gameName, "g");
    EXPECT_EQ(push.gameConfig.cash, "1");
    EXPECT_TRUE(push.videoList.empty());
}

TEST(HostRecords, MalformedTextIsAnErrorAndLeavesTheRecord)
{
    Oru::SafeArea area;
    // A value other than the default, so a failed read that reset or partly filled the record
    // would show.
    area.right = 5;
    std::string error;
    EXPECT_FALSE(engine::RecordFromJsonText("{\"right\": ", area, &error));
    EXPECT_FALSE(error.empty());
    // This text is well-formed JSON, but a string cannot go into a numeric field, so it must fail
    // just like the cut-off text above.
    EXPECT_FALSE(engine::RecordFromJsonText(R"({"right": "wide"})", area, &error));
    EXPECT_EQ(area.right, 5);
}

TEST(HostRecords, TextFormsAreTheirJsonInDeclaredOrder)
{
    // The four values fill the fields in declared order, the same order that the text must have.
    Oru::SafeArea area{1, 2, 3, 4};
    EXPECT_EQ(area.ToString(), R"({"left":1,"top":2,"right":3,"bottom":4})");
    Oru::GameSystemShareInfo share;
    // The quotes inside the title have to come out escaped, or the result would not be valid JSON.
    share.title = "say \"hi\"";
    EXPECT_EQ(share.ToString(), R"({"sharePos":"","shareLoginId":"","imageUrl":"","title":"say \"hi\"",)"
                                R"("imageUrlId":"","shareGiftInfo":""})");
    Oru::PushBody body;
    // The nested msg is written with all its empty fields, while extra has no entries and becomes
    // an empty object, not null.
    EXPECT_EQ(engine::RecordToJsonText(body),
              R"({"msg":{"title":"","subtitle":"","body":"","img":""},"extra":{}})");
}

} // namespace
