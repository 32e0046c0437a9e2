#include "game/services/sdk/DesktopHost.h"
#include "game/services/sdk/AdImpressionSdk.h"
#include "engine/fields/ContentError.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "tests/engine/host/HostTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using Oru::DesktopHost;
using Oru::DesktopHostConfig;
using engine::HostArgs;
using engine::HostType;
using engine::HostValue;
using silk::test::AnswerInbox;
using silk::test::ReceivedAnswer;

// Answers the receivers see: the core and ad answers are recorded by method.
class CoreAndAds : public engine::Component, public engine::HostAnswerReceiver
{
    SILK_TYPE(CoreAndAds)
    std::vector<ReceivedAnswer>* received = nullptr;
    bool ReceiveHostAnswer(std::string_view method, const std::string& text) override
    {
        received->push_back({Name(), std::string(method), text, GetWorld().GetTime().FrameCount()});
        return true;
    }
};

class DesktopHostFixture : public ::testing::Test
{
protected:
    void Start(DesktopHostConfig config, std::filesystem::path baseDir = {})
    {
        auto owned = std::make_unique<DesktopHost>(std::move(config), std::move(baseDir));
        host = owned.get();
        Service().Install(std::move(owned));
        tw.Add<CoreAndAds>("CoreManager")->received = &received;
        tw.Add<CoreAndAds>("ADManager")->received = &received;
        bridge = Service().FindClass("com.zantor.game.AndroidBridge");
    }

    engine::HostService& Service() { return engine::HostService::Of(tw.World()); }
    HostValue Call(const char* method, HostArgs args, HostType returns)
    {
        return Service().CallStatic(bridge, method, std::move(args), returns);
    }

    std::vector<ReceivedAnswer> received;
    silk::test::TestWorld tw;
    DesktopHost* host = nullptr;
    engine::HostClassRef bridge;
};

TEST_F(DesktopHostFixture, AnswersItsSettings)
{
    DesktopHostConfig config;
    config.channel = "huawei";
    config.appId = "app-1";
    config.params = {{"cp", "90"}};
    config.switches = {{"vlogo", "1"}};
    config.tolvane = {{"Email", "help@silkhold.test"}};
    config.ads.ready = {{"box_mfzs", false}};
    config.ads.levelGate = false;
    config.ads.bannerHeight = 150;
    config.supportExit = true;
    config.texts = {{"getVerName", "0.1.0"}};
    config.numbers = {{"authState", 2}};
    Start(config);

    struct Case
    {
        const char* method;
        HostArgs args;
        HostType returns;
        HostValue expected;
    };
    const Case cases[] = {
        {"getChannel", {}, HostType::Text, HostValue("huawei")},
        {"getAppid", {}, HostType::Text, HostValue("app-1")},
        {"getLsn", {}, HostType::Text, HostValue("desktop-lsn")},
        {"getBuyUserId", {}, HostType::Text, HostValue("desktop-user")},
        {"getConfigValue", {"cp"}, HostType::Text, HostValue("90")},
        {"getConfigValue", {"zz"}, HostType::Text, HostValue("")},
        {"getCustomSwitch", {"vlogo"}, HostType::Text, HostValue("1")},
        {"getConfigTolvaneValue", {"Email"}, HostType::Text, HostValue("help@silkhold.test")},
        {"isAdReady", {"box_mfzs"}, HostType::Bool, HostValue(false)},
        {"isAdReady", {"dj_mfzs"}, HostType::Bool, HostValue(true)},
        {"isAdBeOpenInLevel", {"active_plaqueA", int32_t{3}}, HostType::Bool, HostValue(false)},
        {"getBannerHeight", {"banner"}, HostType::Int32, HostValue(int32_t{150})},
        {"isSupportExit", {}, HostType::Bool, HostValue(true)},
        {"isMoreGameBtn", {}, HostType::Bool, HostValue(false)},
        {"getNetState", {}, HostType::Int32, HostValue(int32_t{1})},
        {"getVerName", {}, HostType::Text, HostValue("0.1.0")},
        {"authState", {}, HostType::Int32, HostValue(int32_t{2})},
        {"getImei", {}, HostType::Text, HostValue("")},
        {"grantedPermission", {"camera"}, HostType::Bool, HostValue(false)},
        {"getVideoLimitOpenNum", {}, HostType::Int32, HostValue(int32_t{0})},
        {"setKeyEnable", {}, HostType::None, HostValue()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(c.method, c.args, c.returns), c.expected) << c.method;
    EXPECT_THROW(Call("getChannel", {}, HostType::Bool), engine::HostError) << "a wrong signature fails";
}

TEST_F(DesktopHostFixture, TheOnlineParametersAnswerArrivesOnTheCoreObjectFramesLater)
{
    DesktopHostConfig config;
    config.gameConfig.result = "1";
    config.gameConfig.delayFrames = 2;
    Start(config);
    Call("initGameConfig", {int32_t{1}}, HostType::None);
    tw.Frame();
    EXPECT_TRUE(received.empty());
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].object, "CoreManager");
    EXPECT_EQ(received[0].method, "GetGameConfigCallBack");
    EXPECT_EQ(received[0].text, "1");
}

TEST_F(DesktopHostFixture, AnOpenedAdStartsAndEndsAfterItsRealTimeDelayEvenWhilePaused)
{
    DesktopHostConfig config;
    config.ads.delaySeconds = 0.5;
    config.ads.results = {{"hole_mfzs", 1}};
    Start(config);
    tw->GetTime().SetTimeScale(0);
    Call("openAd", {"hole_mfzs"}, HostType::None);
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "AdStart");
    EXPECT_EQ(received[0].text, "true#hole_mfzs");
    tw.AdvanceReal(0.4);
    EXPECT_EQ(received.size(), 1u);
    tw.AdvanceReal(0.2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].object, "ADManager");
    EXPECT_EQ(received[1].method, "VideoCallBack");
    engine::Json param;
    ASSERT_TRUE(engine::ParseJson(received[1].text, param, nullptr));
    EXPECT_EQ(param["adName"], "hole_mfzs");
    EXPECT_EQ(param["adResult"], 1);
    EXPECT_EQ(host->OpenedAds(), std::vector<std::string>{"hole_mfzs"});
}

TEST_F(DesktopHostFixture, TheBannerOpensWithoutAnswers)
{
    Start(DesktopHostConfig());
    Call("openAd", {"banner"}, HostType::None);
    tw.Frames(120);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(host->OpenedAds(), std::vector<std::string>{"banner"});
}

TEST_F(DesktopHostFixture, KeepsStatisticsToastsPagesAndTheQuit)
{
    Start(DesktopHostConfig());
    Call("TJCustomEvent", {"app_loading_show"}, HostType::None);
    Call("TJCustomEvent", {"level", "L_1"}, HostType::None);
    Call("TJCustomEvent", {"ad_video_ready", engine::HostMap{{"ad_pos", "dj_mfzs"}}}, HostType::None);
    Call("showToast", {"hello"}, HostType::None);
    Call("shockPhone", {}, HostType::None);
    Call("openPrivacyPolicy", {}, HostType::None);
    Call("d", {"ADManger", "OpenAd : banner"}, HostType::None);
    Call("setSceneName", {"Main"}, HostType::None);

    ASSERT_EQ(host->Events().size(), 3u);
    EXPECT_EQ(host->Events()[0].id, "app_loading_show");
    EXPECT_EQ(host->Events()[1].label, "L_1");
    EXPECT_EQ(host->Events()[2].attributes.at("ad_pos"), "dj_mfzs");
    EXPECT_EQ(host->Toasts(), std::vector<std::string>{"hello"});
    EXPECT_EQ(host->Vibrations(), 1);
    EXPECT_EQ(host->OpenedPages(), std::vector<std::string>{"openPrivacyPolicy"});
    EXPECT_EQ(host->DebugLines().at(0).second, "OpenAd : banner");
    EXPECT_EQ(host->SceneName(), "Main");

    EXPECT_FALSE(tw->QuitRequested());
    Call("applicationExit", {}, HostType::None);
    EXPECT_TRUE(host->ExitRequested());
    EXPECT_TRUE(tw->QuitRequested());
}

TEST_F(DesktopHostFixture, ItsRecordsKeepOnlyTheMostRecentEntries)
{
    Start(DesktopHostConfig());
    const int total = static_cast<int>(DesktopHost::MAX_RECORDED) + 10;
    for (int i = 0; i < total; ++i)
    {
        const std::string n = std::to_string(i);
        Call("showToast", {n}, HostType::None);
        Call("d", {"tag", n}, HostType::None);
        Call("openYsAd", {n}, HostType::None);
        Call("closeAd", {n}, HostType::None);
        Call("TJCustomEvent", {n}, HostType::None);
    }
    for (size_t size : {host->Toasts().size(), host->DebugLines().size(), host->OpenedAds().size(),
                        host->ClosedAds().size(), host->Events().size()})
        EXPECT_EQ(size, DesktopHost::MAX_RECORDED);
    EXPECT_EQ(host->Toasts()[0], "10") << "the oldest entries go first";
    EXPECT_EQ(host->Toasts().back(), std::to_string(total - 1));
    EXPECT_EQ(host->DebugLines().back().second, std::to_string(total - 1));
    EXPECT_EQ(host->Events()[0].id, "10");
}

TEST_F(DesktopHostFixture, PackedFilesAreReadRelativeToTheSettings)
{
    silk::test::TempDir dir;
    std::ofstream(dir / "GameConfig.xml") << "<root><desktop><k>v</k></desktop></root>";
    DesktopHostConfig config;
    config.assetFiles = {{"GameConfig.xml", "GameConfig.xml"}, {"Gone.xml", "Gone.xml"}};
    Start(config, dir.Path());
    EXPECT_EQ(Call("getAssetsFileData", {"GameConfig.xml"}, HostType::Text).AsText(),
              "<root><desktop><k>v</k></desktop></root>");
    EXPECT_EQ(Call("getAssetsFileData", {"Gone.xml"}, HostType::Text).AsText(), "");
    EXPECT_EQ(Call("getAssetsFileData", {"CustomConfig.xml"}, HostType::Text).AsText(), "");
}

TEST(DesktopHostBinding, OffersItsClassesAndTheActivity)
{
    DesktopHostConfig config;
    config.classes = {"androidx.appcompat.app.nat.vm.AB"};
    config.activity = false;
    DesktopHost host(config);
    EXPECT_THROW(host.FindClass("com.zantor.game.AndroidBridge"), engine::HostClassNotFound);
    EXPECT_EQ(host.FindClass("androidx.appcompat.app.nat.vm.AB").name, "androidx.appcompat.app.nat.vm.AB");
    const auto player = host.FindClass(engine::HOST_PLAYER_CLASS);
    EXPECT_FALSE(host.GetStaticObject(player, engine::CURRENT_ACTIVITY_FIELD).has_value());
}

TEST(DesktopHostConfigFile, ReadsOverTheBuiltInSettings)
{
    const DesktopHostConfig config = Oru::ParseDesktopHostConfig(
        R"({"channel": "common", "ads": {"delayFrames": 3}, "params": {"cp": "0"}})", "desktop.json");
    EXPECT_EQ(config.channel, "common");
    EXPECT_EQ(config.ads.delayFrames, 3);
    EXPECT_TRUE(config.ads.readyByDefault) << "keys left out keep their built-in value";
    EXPECT_EQ(config.params, (std::map<std::string, std::string>{{"cp", "0"}}))
        << "a map given replaces it whole";
    EXPECT_EQ(config.appId, "desktop-app");
}

TEST(DesktopHostConfigFile, FaultsNameTheFileAndTheField)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"chanel": "x"})", "desktop.json: unknown key \"chanel\""},
        {R"({"ads": {"delaySeconds": "soon"}})", "desktop.json: ads.delaySeconds"},
        {R"({"params": {"cp": 60}})", "desktop.json: params.cp"},
        {R"({"channel": )", "desktop.json"},
    };
    for (const Case& c : cases)
    {
        try
        {
            Oru::ParseDesktopHostConfig(c.text, "desktop.json");
            ADD_FAILURE() << c.text << " was accepted";
        }
        catch (const engine::ContentError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Oru::LoadDesktopHostConfig("/nonexistent/desktop.json"), engine::ContentError);
}

TEST(DesktopHostConfigFile, TheShippedSettingsRead)
{
    const auto file = std::filesystem::path(SILK_CONTENT_DIR) / "host" / "desktop.json";
    const DesktopHostConfig config = Oru::LoadDesktopHostConfig(file);
    EXPECT_FALSE(config.channel.empty());
    EXPECT_EQ(config.params.count("cp"), 1u);
    EXPECT_EQ(config.switches.count("vlogo"), 1u);
}

TEST(HostService, WithoutAnInstalledHostTheDesktopStandInAnswers)
{
    silk::test::TestWorld tw;
    auto& service = engine::HostService::Of(tw.World());
    const auto bridge = service.FindClass("com.zantor.game.AndroidBridge");
    EXPECT_EQ(service.CallStatic(bridge, "getChannel", {}, HostType::Text).AsText(), "desktop");
    EXPECT_TRUE(service.NetworkReachable());
}

TEST(HostService, TheDefaultHostReadsTheContentFolderSettings)
{
    silk::test::TempDir content;
    std::filesystem::create_directories(content / "host");
    std::ofstream(content / "host" / "desktop.json") << R"({"channel": "common", "network": false})";
    silk::test::TestWorld tw({content.Path()});
    auto& service = engine::HostService::Of(tw.World());
    const auto bridge = service.FindClass("com.zantor.game.AndroidBridge");
    EXPECT_EQ(service.CallStatic(bridge, "getChannel", {}, HostType::Text).AsText(), "common");
    EXPECT_FALSE(service.NetworkReachable());
}

TEST(AdImpressionSdk, RecordsTheSubscriptionOnceAndEveryEvent)
{
    silk::test::TestWorld tw;
    auto& sdk = Oru::AdImpressionSdk::Of(tw.World());
    sdk.SubscribeToImpressions();
    sdk.SubscribeToImpressions();
    sdk.ReportAdEvent("reward_received", "rewarded_video", "network", "hole_mfzs");
    EXPECT_TRUE(sdk.Subscribed());
    ASSERT_EQ(sdk.Events().size(), 2u);
    EXPECT_EQ(sdk.Events()[0].kind, "subscribe");
    EXPECT_EQ(sdk.Events()[1].placement, "hole_mfzs");
}

} // namespace
