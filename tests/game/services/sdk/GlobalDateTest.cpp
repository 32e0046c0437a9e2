/*
 * Covers the static GlobalDate: which kind a channel id maps to, the starting state, lookups in
 * the custom XML file and the levels kept in the preferences. Channel and flags live in one shared
 * State reached through Current(), so calls in a test build on each other, and isCommon stays set
 * once turned on.
 */
#include "game/services/sdk/GlobalDate.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

namespace
{

using Channel = GlobalDate::Channel;

class GlobalDateTest : public silk::test::SdkFixture
{
};

TEST_F(GlobalDateTest, ChannelIdsMapToKindsInTheTablesOrder)
{
    struct Case
    {
        const char* id;
        Channel channel;
        bool logged;
    };
    // Ids match by substring, and the order of the tests decides mixed ones: "vivooppogoogle" is
    // VIVO and "oppogoogle" is OPPO, so vivo comes before oppo and oppo before google. "ad4399"
    // must match whole, since "ad4399x" falls through. Case counts, and whatever matches nothing,
    // the empty id included, becomes CSJ.
    const Case cases[] = {
        {"vivo", Channel::VIVO, true},          {"my_vivo_store", Channel::VIVO, true},
        {"vivooppogoogle", Channel::VIVO, true}, {"oppo", Channel::OPPO, true},
        {"oppogoogle", Channel::OPPO, true},     {"googleplay", Channel::OverSea, false},
        {"ad4399", Channel::Ad4399, false},      {"ad4399x", Channel::CSJ, false},
        {"huawei", Channel::HuaWei, false},      {"huaweiqv", Channel::HuaWei, false},
        {"xingtu", Channel::XINGTU, false},      {"xiaomi", Channel::XiaoMi, false},
        {"xiaomiqx", Channel::XiaoMi, false},    {"xiaomijq", Channel::XiaoMi, false},
        {"meizu", Channel::MeiZu, false},        {"Common", Channel::CSJ, false},
        {"VIVO", Channel::CSJ, false},           {"", Channel::CSJ, false},
        {"desktop", Channel::CSJ, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // A fresh capture for each row, so the count covers that row's call alone. The vivo and
        // oppo kinds log one line at error level and the others none.
        engine::LogCapture log;
        GlobalDate::SetGameChannel(c.id);
        EXPECT_EQ(GlobalDate::Current().gameChannel, c.channel);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1 : 0);
        EXPECT_EQ(GlobalDate::IsOPPOChannel(), c.channel == Channel::OPPO);
    }
    // No row is exactly "common"; "Common" differs in case and must not turn the bypass on.
    EXPECT_FALSE(GlobalDate::Current().isCommon);
}

TEST_F(GlobalDateTest, CommonTurnsTheBypassOnForTheRestOfTheRun)
{
    GlobalDate::SetGameChannel("common");
    EXPECT_EQ(GlobalDate::Current().gameChannel, Channel::Common);
    EXPECT_TRUE(GlobalDate::Current().isCommon);
    GlobalDate::SetGameChannel("vivo");
    EXPECT_EQ(GlobalDate::Current().gameChannel, Channel::VIVO);
    EXPECT_TRUE(GlobalDate::Current().isCommon) << "never cleared again";
}

TEST_F(GlobalDateTest, TheStateStartsAtTheTemplatesValuesAndItsDatesAtFirstUse)
{
    const GlobalDate::State& state = GlobalDate::Current();
    // Earlier tests leave other channels set, so within one run this holds only if the state
    // starts afresh for each test.
    EXPECT_EQ(state.gameChannel, Channel::CSJ);
    EXPECT_FALSE(state.isSucai);
    EXPECT_FALSE(state.isOpenBanner);
    EXPECT_EQ(state.gameState, GlobalDate::GameState::NONE);
    EXPECT_TRUE(state.ShowUI);
    EXPECT_TRUE(state.noAd);
    EXPECT_EQ(state.homeSelect, -1);
    EXPECT_EQ(state.home_mfzs_num, 5);
    // The dates are taken by the first Current() call, so this equality needs the date clock to
    // stand still between that call and this line.
    EXPECT_EQ(state.startGameTime, tw.World().DateClock().LocalNow());
    EXPECT_EQ(state.OpenTipsPanelTime, state.startGameTime);
}

TEST_F(GlobalDateTest, CustomConfigReadsTheFirstChildOfRootByName)
{
    std::string file;
    // Captures file by reference, so each assignment below changes what the next lookup reads. The
    // lookups must therefore fetch the file again and not keep an earlier result.
    host->On("getAssetsFileData", [&](const engine::HostArgs&) { return engine::HostValue(file); });
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("a"), "") << "no file";
    // "a" appears twice and the first one wins, giving "1" and not "3".
    file = "<root><a>1</a><b>two</b><a>3</a></root>";
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("a"), "1");
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("b"), "two");
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("c"), "");
    EXPECT_EQ(LastArgs("getAssetsFileData"), (engine::HostArgs{engine::HostValue("CustomConfig.xml")}));
    engine::LogCapture log;
    file = "<root><a>1</root";
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("a"), "") << "broken XML reads as no value";
}

TEST_F(GlobalDateTest, TheTemplatesLevelsAreStoredUnderTheirKeys)
{
    EXPECT_EQ(GlobalDate::Level(), 0);
    GlobalDate::SetLevel(4);
    GlobalDate::SetArenaLevel(2);
    EXPECT_EQ(tw.World().Prefs().GetInt("Level"), 4);
    EXPECT_EQ(tw.World().Prefs().GetInt("ArenaLevel"), 2);
    EXPECT_FALSE(tw.World().Prefs().IsDirty()) << "flushed on every write";
    // Still 4 after the arena level was set to 2, as the two are stored separately.
    EXPECT_EQ(GlobalDate::Level(), 4);
}

} // namespace
