#include "game/services/sdk/CoreManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using engine::HostArgs;
using engine::HostMap;
using engine::HostValue;
using engine::LogLevel;
using Oru::CoreManager;

class CoreManagerFixture : public silk::test::SdkFixture
{
protected:
    CoreManagerFixture() { core = CoreManager::Instance(); }

    // Sends a host answer to the facade and runs the frame that delivers it.
    void Answer(const std::string& method, const std::string& text)
    {
        host->Post({"CoreManager", method, text});
        tw.Frame();
    }

    CoreManager* core = nullptr;
};

TEST_F(CoreManagerFixture, EachOperationIsOneHostCallByName)
{
    struct Case
    {
        const char* name;
        std::function<void(CoreManager&)> run;
        const char* method;
        HostArgs args;
    };
    const HostMap userinfo{{"k", "v"}};
    const Case cases[] = {
        {"GetChannel", [](CoreManager& c) { c.GetChannel(); }, "getChannel", {}},
        {"GetConfigValue", [](CoreManager& c) { c.GetConfigValue("cp"); }, "getConfigValue", {"cp"}},
        {"GetGameConfigValue", [](CoreManager& c) { c.GetGameConfigValue("zz"); }, "getConfigValue", {"zz"}},
        {"GetCustomSwitch", [](CoreManager& c) { c.GetCustomSwitch("vlogo"); }, "getCustomSwitch", {"vlogo"}},
        {"GetRedPacketSwitch",
         [](CoreManager& c) { c.GetRedPacketSwitch(); },
         "getCustomSwitch",
         {"redpacket"}},
        {"Tolvane",
         [](CoreManager& c) { c.getConfigTolvaneValue("Email"); },
         "getConfigTolvaneValue",
         {"Email"}},
        {"Assets",
         [](CoreManager& c) { c.getAssetsFileData("CustomConfig.xml"); },
         "getAssetsFileData",
         {"CustomConfig.xml"}},
        {"GetAppid", [](CoreManager& c) { c.GetAppid(); }, "getAppid", {}},
        {"GetLsn", [](CoreManager& c) { c.GetLsn(); }, "getLsn", {}},
        {"GetBuyUserId", [](CoreManager& c) { c.GetBuyUserId(); }, "getBuyUserId", {}},
        {"OpenActivityWeb",
         [](CoreManager& c) { c.OpenActivityWeb("u", "t"); },
         "openActivityWeb",
         {"u", "t"}},
        {"OpenFeedback", [](CoreManager& c) { c.OpenFeedback(); }, "openFeedback", {}},
        {"OpenFeedbackId", [](CoreManager& c) { c.OpenFeedback("id", ""); }, "openFeedback", {"id"}},
        {"OpenFeedbackTitle", [](CoreManager& c) { c.OpenFeedback("id", "t"); }, "openFeedback", {"id", "t"}},
        {"Privacy", [](CoreManager& c) { c.OpenPrivacyPolicy(); }, "openPrivacyPolicy", {}},
        {"Agreement", [](CoreManager& c) { c.OpenUserAgreementByWeb(); }, "openUserAgreementByWeb", {}},
        {"Debug", [](CoreManager& c) { c.ShowZqDebugDialog(); }, "showZqDebugDialog", {}},
        {"Log",
         [](CoreManager& c) { c.Log("ADManger", "OpenAd : banner"); },
         "d",
         {"ADManger", "OpenAd : banner"}},
        {"Package", [](CoreManager& c) { c.GetPackageName(); }, "getPkgName", {}},
        {"ShowLog", [](CoreManager& c) { c.setIsShowLog(true); }, "setLogFlag", {true}},
        {"ServerTime",
         [](CoreManager& c) { c.gameSystemGetServerTime(nullptr); },
         "gameSystemServerTime",
         {}},
        {"LoginId", [](CoreManager& c) { c.SetLoginId("p1"); }, "setAccountId", {"p1"}},
        {"AuthState", [](CoreManager& c) { c.GetAuthSwith(); }, "authState", {}},
        {"Certify", [](CoreManager& c) { c.AuthCertify("n", "c", nullptr); }, "certification", {"n", "c"}},
        {"Cutout", [](CoreManager& c) { c.SpecialScreenCheck(); }, "checkHasCutout", {}},
        {"RealName", [](CoreManager& c) { c.OpenRealNameAuth(); }, "openAuth", {}},
        {"WebGL", [](CoreManager& c) { c.OpenWebGLGame("g"); }, "OpenWebGLGame", {"g"}},
        {"Rank",
         [](CoreManager& c) { c.SumbitRankData("u", 1, 2, 3, 4); },
         "sumbitRankData",
         {"u", 1, 2, 3, 4}},
        {"Notify",
         [&](CoreManager& c) { c.NotifyNotification(7, "b", int64_t{99}, 2, userinfo); },
         "notifyNotification",
         {7, "b", int64_t{99}, 2, userinfo}},
        {"Login",
         [](CoreManager& c) { c.gameSystemLogin(Oru::AccountType::Guest, "items", true, nullptr); },
         "gameSystemLogin",
         {0, "items", true}},
        {"UrlOld",
         [](CoreManager& c) { c.setGameSystemUrl("https://a", "2"); },
         "setGameSystemUrl",
         {"https://a/"}},
        {"UrlNew",
         [](CoreManager& c) { c.setGameSystemUrl("https://a", "3"); },
         "setGameSystemUrl",
         {"https://a/", "3"}},
        {"Permission",
         [](CoreManager& c) {
             c.RequestPermission({"a", "b"}, nullptr);
         },
         "requestPermissions",
         {"a#b"}},
        {"PushCancel", [](CoreManager& c) { c.PushCancel(12, nullptr); }, "pushCancel", {"12"}},
    };
    for (const Case& c : cases)
    {
        Host().ClearCalls();
        c.run(*core);
        ASSERT_EQ(Host().Calls().size(), 1u) << c.name;
        EXPECT_EQ(Host().Calls()[0].method, c.method) << c.name;
        EXPECT_EQ(Host().Calls()[0].args, c.args) << c.name;
        EXPECT_EQ(Host().Calls()[0].className, Oru::AndroidBridge::BRIDGE_CLASS) << c.name;
    }
}

TEST_F(CoreManagerFixture, TheOperationsThePhoneSdkLeavesOutMakeNoHostCall)
{
    Host().ClearCalls();
    EXPECT_FALSE(core->Fastmark());
    core->CancleNotificationAll();
    core->JumpComment();
    core->closeAutoAlertUserAuth();
    core->realNameAuthStart();
    core->GetServerTime(nullptr);
    core->SetServeTimeUrl("u");
    core->InitMockConfig();
    core->gameSystemExchangeData("d", nullptr);
    core->gameSystemGiftPanel("d", nullptr);
    core->gameSystemShareAppMessage("d");
    core->gameSystemLockLogin("d", nullptr);
    EXPECT_TRUE(Host().Calls().empty());
    EXPECT_EQ(core->PendingReports("exchange"), 1u) << "the callback still waits under its key";
}

TEST_F(CoreManagerFixture, OnlyTheLastOnlineParameterCallbackIsCalledOnce)
{
    int first = 0, second = 0;
    core->InitGameConfig(1, [&](bool) { ++first; });
    core->InitGameConfig(2, [&](bool ok) { second += ok ? 1 : 100; });
    EXPECT_EQ(LastArgs("initGameConfig"), HostArgs{2});
    Answer("GetGameConfigCallBack", "0");
    Answer("GetGameConfigCallBack", "0");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(core->HasPendingGameConfigCallback());
}

TEST_F(CoreManagerFixture, AFailedOnlineParameterAnswerReachesTheCallbackAsFalse)
{
    std::vector<bool> outcomes;
    core->InitGameConfig(1, [&](bool ok) { outcomes.push_back(ok); });
    Answer("GetGameConfigCallBack", "-1");
    core->SetOnNewConfigFectched([&](bool ok) { outcomes.push_back(!ok); });
    Answer("GetGameConfigCallBack", "0");
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
}

TEST_F(CoreManagerFixture, AccountServiceAnswersGoToTheOldestCallbackOfTheirAction)
{
    struct Got
    {
        int id;
        bool ret;
        std::string json;
    };
    std::vector<Got> got;
    core->gameSystemQuery(Oru::AccountType::Guest,
                          [&](bool ret, const std::string& json) {
                              got.push_back({1, ret, json});
                          });
    core->gameSystemQuery(Oru::AccountType::Guest,
                          [&](bool ret, const std::string& json) {
                              got.push_back({2, ret, json});
                          });
    core->ReportUserData("u", "{}",
                         [&](bool ret, const std::string& json) {
                             got.push_back({3, ret, json});
                         });

    struct Case
    {
        const char* text;
        size_t calls;
    };
    const Case cases[] = {
        {"login#false#{}", 1},    // the oldest "login": false, the object
        {"login#true", 1},        // two parts: ignored
        {"login#true#", 2},       // the next "login": true, an empty text
        {"login#true#{}", 2},     // nobody waits any more
        {"update#1#not json", 3}, // not JSON: logged and still passed
    };
    for (const Case& c : cases)
    {
        Answer("ReportUserDataCallBack", c.text);
        EXPECT_EQ(got.size(), c.calls) << c.text;
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].id, 1);
    EXPECT_FALSE(got[0].ret);
    EXPECT_EQ(got[0].json, "{}");
    EXPECT_EQ(got[1].id, 2);
    EXPECT_TRUE(got[1].ret);
    EXPECT_EQ(got[1].json, "");
    EXPECT_EQ(got[2].json, "not json");
    EXPECT_TRUE(tw.Log().Contains("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式"));
}

TEST_F(CoreManagerFixture, QuestionnaireAnswersJudgeSuccessByAction)
{
    struct Case
    {
        const char* answer;
        bool expected;
    };
    const Case cases[] = {
        {"close#0", false},        {"close#1", true},          {"queryPopList#x", false},
        {"queryPopList#xy", true}, {"queryPopList#问", false}, {"downComplete#问题", true},
    };
    for (const Case& c : cases)
    {
        std::vector<bool> outcomes;
        const std::string action = std::string(c.answer).substr(0, std::string(c.answer).find('#'));
        auto record = [&](bool ok, const std::string&) { outcomes.push_back(ok); };
        if (action == "close")
            core->openQuestionH5("w", record);
        else if (action == "queryPopList")
            core->getQuestionWinConfig(record);
        else
            core->getVerForNet(record);
        Answer("GetQuestionDataCallBack", c.answer);
        ASSERT_EQ(outcomes.size(), 1u) << c.answer;
        EXPECT_EQ(outcomes[0], c.expected) << c.answer;
    }
    EXPECT_TRUE(tw.Log().Contains("Question = close#0"));

    std::vector<bool> surveys;
    core->openSurveyH5("w", [&](bool ok, const std::string&) { surveys.push_back(ok); });
    Answer("GetSurveyDataCallBack", "close");     // no '#': ignored
    Answer("GetQuestionDataCallBack", "close#1"); // another family
    EXPECT_TRUE(surveys.empty());
    Answer("GetSurveyDataCallBack", "close#1");
    EXPECT_EQ(surveys, std::vector<bool>{true});
}

TEST_F(CoreManagerFixture, MalformedAnswersAreLoggedAndIgnored)
{
    int updates = 0, permissions = 0, infos = 0, certifications = 0, pushes = 0;
    core->SetApkUpdateCallback([&](const Oru::UpdateInfo&) { ++updates; });
    core->RequestPermission({"camera"}, [&](bool, const Oru::Permission&) { ++permissions; });
    core->GetAccountInfo([&](bool, const engine::Json&) { ++infos; });
    core->AuthCertify("n", "c", [&](int, const std::string&, int) { ++certifications; });
    core->PushCancel(3, [&](int, const std::string&) { ++pushes; });

    const std::pair<const char*, const char*> answers[] = {
        {"ApkUpdateCallBack", "{\"version\": "},
        {"ApkUpdateCallBack", "[1, 2]"},
        {"RequestPermissionsCallBack", "{\"status\": \"zero\"}"},
        {"AccountLevelCallBack", "{broken}"},
        {"AuthCertifyCallBack", "x#text#1"},
        {"PushCallBack", "cancel#notanumber#t"},
    };
    for (const auto& [method, text] : answers)
        Answer(method, text);
    EXPECT_EQ(updates + permissions + infos + certifications + pushes, 0);
    EXPECT_GE(tw.Log().Count(LogLevel::Warning), 6);
    EXPECT_EQ(tw.Log().Count(LogLevel::Error), 0) << "nothing failed";

    // Well-formed answers still reach the waiting callbacks.
    Answer("ApkUpdateCallBack", R"({"version": "2.0", "extra": 1})");
    Answer("RequestPermissionsCallBack", R"({"status": 0, "list": [{"permission": "camera"}]})");
    Answer("AccountLevelCallBack", R"({"level": 3})");
    Answer("AuthCertifyCallBack", "0#ok#1");
    Answer("PushCallBack", "cancel#0#done");
    EXPECT_EQ(updates + permissions + infos + certifications + pushes, 5);
}

TEST_F(CoreManagerFixture, RecordAnswersKeepInitialValuesForMissingKeys)
{
    Oru::UpdateInfo update;
    update.version = "unchanged";
    Oru::Permission permission;
    core->SetApkUpdateCallback([&](const Oru::UpdateInfo& info) { update = info; });
    core->RequestPermission({"a"},
                            [&](bool granted, const Oru::Permission& p)
                            {
                                permission = p;
                                EXPECT_FALSE(granted);
                            });
    Answer("ApkUpdateCallBack", "");
    EXPECT_EQ(update.version, "") << "an empty answer gives a fresh record";
    Answer("RequestPermissionsCallBack",
           R"({"requestCode": 4, "list": [{"permission": "a"}], "more": true})");
    EXPECT_EQ(permission.requestCode, 4);
    EXPECT_EQ(permission.status, -1);
    ASSERT_EQ(permission.list.size(), 1u);
    EXPECT_EQ(permission.list[0].grantResult, -1);
}

TEST_F(CoreManagerFixture, TheAccountLevelAnswerHasThreeForms)
{
    std::vector<std::string> levels;
    std::vector<std::string> infos;
    auto ask = [&]
    {
        core->GetAccountLevel([&](bool ok, const std::string& level)
                              { levels.push_back((ok ? "+" : "-") + level); });
        core->GetAccountInfo(
            [&](bool ok, const engine::Json& info)
            { infos.push_back((ok ? "+" : "-") + (info.is_null() ? "null" : info.dump())); });
    };
    ask();
    Answer("AccountLevelCallBack", "");
    ask();
    Answer("AccountLevelCallBack", R"({"vip":1})");
    ask();
    Answer("AccountLevelCallBack", "7");
    Answer("AccountLevelCallBack", "8"); // both were cleared: nobody waits
    EXPECT_EQ(levels, (std::vector<std::string>{"--1", "+7"}));
    EXPECT_EQ(infos, (std::vector<std::string>{"-null", "+{\"vip\":1}"}));
}

TEST_F(CoreManagerFixture, PushAnswersReachTheCallbackOfTheirKeyOnce)
{
    std::vector<std::string> got;
    Oru::PushBody body;
    body.msg.title = "Eggs \"hatched\"";
    body.extra = {{"k", "v"}};
    Oru::PushPolicy policy;
    policy.start_time = "08:00";
    core->PushSubscribe(5, body, policy,
                        [&](int code, const std::string& text)
                        { got.push_back(std::to_string(code) + text); });
    const HostArgs args = LastArgs("pushSubscribe");
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].AsText(), "5");
    engine::Json sent;
    ASSERT_TRUE(engine::ParseJson(args[1].AsText(), sent, nullptr)) << args[1].AsText();
    EXPECT_EQ(sent["msg"]["title"], "Eggs \"hatched\"");
    EXPECT_EQ(args[2].AsText(), R"({"start_time":"08:00"})");

    Answer("PushCallBack", "subscribe#1#ok#more");
    Answer("PushCallBack", "subscribe#1#again");
    EXPECT_EQ(got, std::vector<std::string>{"1ok#more"});
}

TEST_F(CoreManagerFixture, TheSingleSlotAnswersCallOnceAndClear)
{
    std::vector<std::string> got;
    core->GetServerTime([&](const std::string& t) { got.push_back("time " + t); });
    core->OpenQuestionnaire("u", [&](bool filled) { got.push_back(filled ? "filled" : "left"); });
    core->AuthCertify("n", "c",
                      [&](int a, const std::string& text, int b)
                      { got.push_back(std::to_string(a) + "|" + text + "|" + std::to_string(b)); });
    Answer("DataCallBack", "12:00");
    Answer("DataCallBack", "12:01");
    Answer("QuestionnaireCallBack", "true");
    Answer("QuestionnaireCallBack", "true");
    Answer("AuthCertifyCallBack", "1#name#2");
    EXPECT_EQ(got, (std::vector<std::string>{"time 12:00", "filled", "1|1#name#2|2"}));
}

TEST_F(CoreManagerFixture, TheSceneNameRequestIsAnsweredThroughTheHost)
{
    tw.LoadSceneText("Main", R"({"objects": []})");
    Answer("GetSceneNameCallBack", "");
    EXPECT_EQ(LastArgs("setSceneName"), HostArgs{"Main"});
    EXPECT_EQ(LastArgs("d"), (HostArgs{"CoreManager", "scene name = Main"}));
}

TEST_F(CoreManagerFixture, TheLaunchOptionBecomesAMap)
{
    struct Case
    {
        const char* text;
        HostMap expected;
    };
    const Case cases[] = {
        {"{ab}", {}},
        {R"({"a":"1","url":"https://x"})", {{"a", "1"}, {"url", "https://x"}}},
        {R"({"a":"1","junk","a":"2"})", {{"a", "1"}}},
        {R"(""""")", {}},
    };
    for (const Case& c : cases)
    {
        host->Returns("getLaunchOption", HostValue(c.text));
        EXPECT_EQ(core->GetLaunchOption(), c.expected) << c.text;
    }
}

TEST_F(CoreManagerFixture, TheGameConfigFileIsReadUnderTheChannel)
{
    host->Returns("getChannel", HostValue("desktop"));
    host->On("getAssetsFileData",
             [](const HostArgs& args)
             {
                 return HostValue(args.at(0).AsText() == "GameConfig.xml"
                                      ? "<root><oppo><k>o</k></oppo><desktop><k>d</k></desktop></root>"
                                      : "");
             });
    EXPECT_EQ(core->getGameConfigXmlByKey("k"), "d");
    EXPECT_EQ(core->getGameConfigXmlByKey("missing"), "");
    host->Returns("getAssetsFileData", HostValue("<root><desktop>"));
    EXPECT_EQ(core->getGameConfigXmlByKey("k"), "");
    EXPECT_TRUE(tw.Log().Contains("GameConfig.xml is not readable", LogLevel::Warning));
}

TEST_F(CoreManagerFixture, RectanglesConvertFromTheCanvasTopLeftToThePivot)
{
    // A 200 x 100 rectangle centred at (300, 1500) on a 1080 x 1920 canvas whose corner is at the origin.
    Oru::CanvasRect rect;
    rect.own = engine::Rect(-100, -50, 200, 100);
    rect.canvas = engine::Rect(-300, -1500, 1080, 1920);
    float x = -1, y = -1, width = -1, height = -1, winWidth = -1, winHeight = -1;
    core->ConvertNativeParam(rect, x, y, width, height, winWidth, winHeight);
    EXPECT_FLOAT_EQ(x, 300);
    EXPECT_FLOAT_EQ(y, 420);
    EXPECT_FLOAT_EQ(width, 200);
    EXPECT_FLOAT_EQ(height, 100);
    EXPECT_FLOAT_EQ(winWidth, 1080);
    EXPECT_FLOAT_EQ(winHeight, 1920);
    EXPECT_TRUE(tw.Log().Contains(
        "ConvertNativeParam: width:200 height:100 x:300 y:420 winWidth:1080 winHeight:1920", LogLevel::Log));

    Oru::CanvasRect loose;
    loose.own = rect.own;
    core->ConvertNativeParam(loose, x, y, width, height, winWidth, winHeight);
    EXPECT_FLOAT_EQ(x, 300) << "no canvas: the outputs stay";
}

TEST_F(CoreManagerFixture, AnInterfaceRectangleIsMeasuredUnderItsRootCanvas)
{
    engine::Screen::Of(tw.World()).SetSize(1080, 1920);
    auto* canvas = tw.Add<engine::Canvas>("Canvas");
    auto* panel = tw.Create("Panel", &canvas->GetGameObject())->AddComponent<engine::RectTransform>();
    panel->SetSizeDelta({600, 600});
    auto* nested = tw.Create("Nested", &panel->GetGameObject())->AddComponent<engine::Canvas>();
    auto* rect = tw.Create("Ad", &nested->GetGameObject())->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({-240, 540}); // the pivot 300 units from the left edge, 420 from the top
    tw.Frame();

    float x = 0, y = 0, width = 0, height = 0, winWidth = 0, winHeight = 0;
    core->ConvertNativeParam(*rect, x, y, width, height, winWidth, winHeight);
    EXPECT_NEAR(x, 300, 1e-3);
    EXPECT_NEAR(y, 420, 1e-3);
    EXPECT_NEAR(width, 200, 1e-3);
    EXPECT_NEAR(height, 100, 1e-3);
    EXPECT_NEAR(winWidth, 1080, 1e-3);
    EXPECT_NEAR(winHeight, 1920, 1e-3);

    host->Returns("getScreenSafeRect",
                  HostValue(R"({"left": 0, "top": 400, "right": 1080, "bottom": 1920})"));
    EXPECT_FALSE(core->SafeAreaCheck(*rect)) << "the upper edge at 370 px is above the safe top";
    host->Returns("getScreenSafeRect",
                  HostValue(R"({"left": 0, "top": 370, "right": 1080, "bottom": 1920})"));
    EXPECT_TRUE(core->SafeAreaCheck(*rect));

    auto* loose = tw.Create("Loose")->AddComponent<engine::RectTransform>();
    x = -7;
    core->ConvertNativeParam(*loose, x, y, width, height, winWidth, winHeight);
    EXPECT_EQ(x, -7) << "no canvas above: the outputs stay";
}

TEST_F(CoreManagerFixture, TheSafeAreaCheckScalesToScreenPixels)
{
    engine::Screen::Of(tw.World()).SetSize(540, 960); // half the canvas
    host->Returns("getScreenSafeRect", HostValue(R"({"left": 0, "top": 40, "right": 540, "bottom": 920})"));
    // A 200 x 100 rectangle (100 x 50 pixels) centred at (x, y) canvas units from the top-left corner.
    struct Case
    {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {540, 960, true},   // the middle
        {540, 130, true},   // upper edge exactly at the safe top (40 px)
        {100, 100, false},  // upper edge at 25 px, above the safe top
        {540, 1790, true},  // lower edge exactly at the safe bottom (920 px)
        {540, 1830, false}, // lower edge at 940 px
        {50, 960, false},   // left edge off the screen
    };
    for (const Case& c : cases)
    {
        Oru::CanvasRect rect;
        rect.own = engine::Rect(-100, -50, 200, 100);
        rect.canvas = engine::Rect(-c.x, c.y - 1920, 1080, 1920);
        EXPECT_EQ(core->SafeAreaCheck(rect), c.inside) << c.x << "," << c.y;
    }
    Oru::CanvasRect noCanvas;
    EXPECT_FALSE(core->SafeAreaCheck(noCanvas));
    host->Returns("getScreenSafeRect", HostValue("not json"));
    EXPECT_EQ(core->GetScreenSafeRect().right, 0);
}

} // namespace
