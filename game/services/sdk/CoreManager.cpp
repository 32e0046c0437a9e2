#include "game/services/sdk/CoreManager.h"

#include "engine/fields/Fields.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/xml/XmlDocument.h"
#include "game/services/sdk/CoreAndroid.h"
#include "game/services/sdk/Extend/TimerTask.h"

#include <cmath>

namespace Oru
{

SILK_REGISTER_COMPONENT(CoreManager);

namespace
{

// Takes a pending callback out of its slot, leaving the slot empty, so a callback may set a new one.
template <class F> F Take(F& slot)
{
    F taken = std::move(slot);
    slot = nullptr;
    return taken;
}

// The text split at the first '#'; empty when there is none.
std::optional<std::pair<std::string, std::string>> SplitFirst(const std::string& text)
{
    const size_t at = text.find('#');
    if (at == std::string::npos) return std::nullopt;
    return std::make_pair(text.substr(0, at), text.substr(at + 1));
}

// The text split at '#' into at most `count` parts, the last one keeping the rest.
std::vector<std::string> SplitAtMost(const std::string& text, size_t count)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < count)
    {
        const size_t at = text.find('#', start);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The length of a UTF-8 text in the UTF-16 units the host counts.
size_t HostLength(const std::string& text)
{
    size_t length = 0;
    for (unsigned char c : text)
    {
        if ((c & 0xC0) != 0x80) ++length;
        if (c >= 0xF0) ++length;
    }
    return length;
}

std::string Text(float value)
{
    return engine::Format("{0}", value);
}

} // namespace

void CoreManager::init()
{
    if (!mInterface) mInterface = std::make_unique<CoreAndroid>();
    mInterface->init();
}

void CoreManager::Update()
{
    timer -= static_cast<float>(GetWorld().GetTime().DeltaTime());
    if (timer <= 0.0f)
    {
        Extend::TimerTask::InitTimer();
        timer = 1.0f;
    }
}

bool CoreManager::ReceiveHostAnswer(std::string_view method, const std::string& text)
{
    static const engine::HostMethodTable<CoreManager> ANSWERS{
        {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
        {"GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack},
        {"GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack},
        {"ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack},
        {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
        {"DataCallBack", &CoreManager::DataCallBack},
        {"AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack},
        {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
        {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
        {"AccountLevelCallBack", &CoreManager::AccountLevelCallBack},
        {"PushCallBack", &CoreManager::PushCallBack},
        {"GetSceneNameCallBack", &CoreManager::SceneNameAnswer},
    };
    return ANSWERS.Invoke(*this, method, text);
}

// ---------------------------------------------------------------------------------------------------------
// The operations the game calls

std::string CoreManager::GetChannel()
{
    return Interface().GetChannel();
}

void CoreManager::InitGameConfig(int version, GameConfigCallback callFun)
{
    getGameConfigCallFun = std::move(callFun);
    Interface().InitGameConfig(version);
}

void CoreManager::SetOnNewConfigFectched(GameConfigCallback callFun)
{
    getGameConfigCallFun = std::move(callFun);
}
std::string CoreManager::GetConfigValue(const std::string& key)
{
    return Interface().GetConfigValue(key);
}
std::string CoreManager::GetGameConfigValue(const std::string& key)
{
    return GetConfigValue(key);
}
std::string CoreManager::GetCustomSwitch(const std::string& key)
{
    return Interface().GetCustomSwitch(key);
}
std::string CoreManager::GetRedPacketSwitch()
{
    return GetCustomSwitch("redpacket");
}
std::string CoreManager::getConfigTolvaneValue(const std::string& key)
{
    return Interface().getConfigTolvaneValue(key);
}
std::string CoreManager::getAssetsFileData(const std::string& fileName)
{
    return Interface().getAssetsFileData(fileName);
}
std::string CoreManager::GetAppid()
{
    return Interface().GetAppid();
}
std::string CoreManager::GetLsn()
{
    return Interface().GetLsn();
}
std::string CoreManager::GetBuyUserId()
{
    return Interface().GetBuyUserId();
}
void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title)
{
    Interface().OpenActivityWeb(url, title);
}
void CoreManager::OpenFeedback()
{
    Interface().OpenFeedback();
}
void CoreManager::OpenPrivacyPolicy()
{
    Interface().OpenPrivacyPolicy();
}
void CoreManager::OpenUserAgreementByWeb()
{
    Interface().OpenUserAgreementByWeb();
}
void CoreManager::ShowZqDebugDialog()
{
    Interface().ShowZqDebugDialog();
}
void CoreManager::Log(const std::string& tag, const std::string& msg)
{
    Interface().Log(tag, msg);
}

// ---------------------------------------------------------------------------------------------------------
// Further operations

void CoreManager::OpenActivityPage()
{
    Interface().OpenActivityPage();
}
void CoreManager::OpenActivityNotice()
{
    Interface().OpenActivityNotice();
}
void CoreManager::OpenRank()
{
    Interface().OpenRank();
}
void CoreManager::OpenUserAgreement()
{
    Interface().OpenUserAgreement();
}
void CoreManager::OpenUserAgreementNoCompany()
{
    Interface().OpenUserAgreementNoCompany();
}
void CoreManager::OpenFeedback(const std::string& loginId, const std::string& title)
{
    Interface().OpenFeedback(loginId, title);
}
void CoreManager::OpenMarketPlus(const std::string& url, const std::string& param)
{
    Interface().OpenMarketPlus(url, param);
}

void CoreManager::SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                                 int leftCoins)
{
    Interface().SumbitRankData(userId, level, score, usedCoins, leftCoins);
}

void CoreManager::SetGameName(const std::string& name)
{
    Interface().SetGameName(name);
}
std::string CoreManager::GetAppName()
{
    return Interface().GetAppName();
}
std::string CoreManager::GetPrjid()
{
    return Interface().GetPrjid();
}
std::string CoreManager::GetCLsn()
{
    return Interface().GetCLsn();
}
std::string CoreManager::GetUuid()
{
    return Interface().GetUuid();
}
std::string CoreManager::GetImsi()
{
    return Interface().GetImsi();
}
std::string CoreManager::GetImei()
{
    return Interface().GetImei();
}
std::string CoreManager::GetOaid()
{
    return Interface().GetOaid();
}
std::string CoreManager::GetAndroidId()
{
    return Interface().GetAndroidId();
}
int CoreManager::GetNetState()
{
    return Interface().GetNetState();
}
std::string CoreManager::GetAppKey()
{
    return Interface().GetAppKey();
}
std::string CoreManager::GetPackageName()
{
    return Interface().GetPackageName();
}
std::string CoreManager::GetVerName()
{
    return Interface().GetVerName();
}
bool CoreManager::GetAuditSwitch()
{
    return Interface().GetAuditSwitch();
}
bool CoreManager::GetIsHarmonyOs()
{
    return Interface().GetIsHarmonyOs();
}
void CoreManager::OpenUrl(const std::string& url)
{
    Interface().OpenUrl(url);
}
void CoreManager::OpenInnerUrl(const std::string& url)
{
    Interface().OpenInnerUrl(url);
}
void CoreManager::OpenDialogWeb(const std::string& url, const std::string& title)
{
    Interface().OpenDialogWeb(url, title);
}

void CoreManager::NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                     const engine::HostMap& userinfo)
{
    Interface().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
}

void CoreManager::CancleNotification(int id)
{
    Interface().CancleNotification(id);
}
void CoreManager::CancleNotificationAll()
{
    Interface().CancleNotificationAll();
}
void CoreManager::CloseAccount()
{
    Interface().CloseAccount();
}
void CoreManager::wordFilterUpdate()
{
    Interface().wordFilterUpdate();
}
std::string CoreManager::wordFilter(const std::string& sentence)
{
    return Interface().wordFilter(sentence);
}
std::string CoreManager::GetBuyChannel()
{
    return Interface().GetBuyChannel();
}
bool CoreManager::Fastmark()
{
    return Interface().Fastmark();
}
void CoreManager::JumpComment()
{
    Interface().JumpComment();
}

void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback callback)
{
    dicQuestionFunc["close"].push_back(std::move(callback));
    Interface().openQuestionH5(winId);
}

void CoreManager::getQuestionWinConfig(QuestionCallback callback)
{
    dicQuestionFunc["queryPopList"].push_back(std::move(callback));
    Interface().getQuestionWinConfig();
}

SurveyResState CoreManager::getQuestionResState()
{
    return Interface().getQuestionResState();
}

void CoreManager::getVerForNet(QuestionCallback callback)
{
    dicQuestionFunc["downComplete"].push_back(std::move(callback));
    Interface().getVerForNet();
}

void CoreManager::openSurveyH5(const std::string& winId, SurveyCallback callback)
{
    dicSurveyFunc["close"].push_back(std::move(callback));
    Interface().openSurveyH5(winId);
}

void CoreManager::getSurveyWinConfig(SurveyCallback callback)
{
    dicSurveyFunc["queryPopList"].push_back(std::move(callback));
    Interface().getSurveyWinConfig();
}

SurveyResState CoreManager::getSurveyResState()
{
    return Interface().getSurveyResState();
}

void CoreManager::getSurveyVerForNet(SurveyCallback callback)
{
    dicSurveyFunc["downComplete"].push_back(std::move(callback));
    Interface().getSurveyVerForNet();
}

std::string CoreManager::getOpenGLVersion()
{
    return Interface().getOpenGLVersion();
}
bool CoreManager::openDeepLink(const std::string& url)
{
    return Interface().openDeepLink(url);
}
bool CoreManager::openZfbDp()
{
    return Interface().openZfbDp();
}
std::string CoreManager::GetPemid()
{
    return Interface().GetPemid();
}
void CoreManager::setIsShowLog(bool flag)
{
    Interface().setIsShowLog(flag);
}

// Account services: each request waits under its action key before the host is asked.

void CoreManager::EnqueueReport(const std::string& action, ReportUserDataCallback callback)
{
    reportUserDataCallback[action].push_back(std::move(callback));
}

size_t CoreManager::PendingReports(const std::string& action) const
{
    auto found = reportUserDataCallback.find(action);
    return found == reportUserDataCallback.end() ? 0 : found->second.size();
}

void CoreManager::ReportUserData(const std::string& userId, const std::string& json,
                                 ReportUserDataCallback callback)
{
    EnqueueReport("update", std::move(callback));
    Interface().ReportUserData(userId, json);
}

void CoreManager::GetReportUserData(const std::string& userId, ReportUserDataCallback callback)
{
    EnqueueReport("getinfo", std::move(callback));
    Interface().GetReportUserData(userId);
}

void CoreManager::gameSystemLogin(AccountType type, const engine::HostMap& items,
                                  ReportUserDataCallback callback)
{
    EnqueueReport("login", std::move(callback));
    Interface().gameSystemLogin(type, items);
}

void CoreManager::gameSystemLogin(AccountType type, const std::string& items, bool force,
                                  ReportUserDataCallback callback)
{
    EnqueueReport("login", std::move(callback));
    Interface().gameSystemLogin(type, items, force);
}

void CoreManager::gameSystemQuery(AccountType type, ReportUserDataCallback callback)
{
    EnqueueReport("login", std::move(callback));
    Interface().gameSystemQuery(type);
}

void CoreManager::gameSystemQuery(AccountType type, const std::string& key, ReportUserDataCallback callback)
{
    EnqueueReport("login", std::move(callback));
    Interface().gameSystemQuery(type, key);
}

void CoreManager::gameSystemQuery(AccountType type, const engine::HostMap& items,
                                  ReportUserDataCallback callback)
{
    EnqueueReport("login", std::move(callback));
    Interface().gameSystemQuery(type, items);
}

void CoreManager::gameSystemExchangeData(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("exchange", std::move(callback));
    Interface().gameSystemExchangeData(data);
}

void CoreManager::gameSystemReport(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("report", std::move(callback));
    Interface().gameSystemReport(data);
}

void CoreManager::gameSystemReport(const engine::HostMap& data, ReportUserDataCallback callback)
{
    EnqueueReport("report", std::move(callback));
    Interface().gameSystemReport(data);
}

void CoreManager::gameSystemReport(const std::string& key, const std::string& value,
                                   ReportUserDataCallback callback)
{
    EnqueueReport("report", std::move(callback));
    Interface().gameSystemReport(key, value);
}

void CoreManager::gameSystemBind(AccountType type, ReportUserDataCallback callback)
{
    EnqueueReport("bind", std::move(callback));
    Interface().gameSystemBind(type);
}

void CoreManager::gameSystemInviteShare(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("inviteShare", std::move(callback));
    Interface().gameSystemInviteShare(data);
}

void CoreManager::gameSystemInviteAward(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("inviteAward", std::move(callback));
    Interface().gameSystemInviteAward(data);
}

void CoreManager::gameSystemGiftPanel(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("giftPanel", std::move(callback));
    Interface().gameSystemGiftPanel(data);
}

void CoreManager::gameSystemGiftShare(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("giftShare", std::move(callback));
    Interface().gameSystemGiftShare(data);
}

void CoreManager::gameSystemGiftEnter(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("giftEnter", std::move(callback));
    Interface().gameSystemGiftEnter(data);
}

void CoreManager::gameSystemGiftAward(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("giftAward", std::move(callback));
    Interface().gameSystemGiftAward(data);
}

void CoreManager::gameSystemShareAppMessage(const std::string& data)
{
    Interface().gameSystemShareAppMessage(data);
}

void CoreManager::gameSystemUpdateWxInfo(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("updateWxInfo", std::move(callback));
    Interface().gameSystemUpdateWxInfo(data);
}

void CoreManager::gameSystemGetRankConfig(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("rankConfig", std::move(callback));
    Interface().gameSystemGetRankConfig(data);
}

void CoreManager::gameSystemUpdateRankScore(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("rankUpScore", std::move(callback));
    Interface().gameSystemUpdateRankScore(data);
}

void CoreManager::gameSystemGetRankList(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("rankList", std::move(callback));
    Interface().gameSystemGetRankList(data);
}

void CoreManager::gameSystemLockLogin(const std::string& data, ReportUserDataCallback callback)
{
    EnqueueReport("lock", std::move(callback));
    Interface().gameSystemLockLogin(data);
}

void CoreManager::setGameSystemUrl(const std::string& url, const std::string& version)
{
    Interface().setGameSystemUrl(url, version);
}

void CoreManager::gameSystemGetServerTime(ReportUserDataCallback callback)
{
    EnqueueReport("getTime", std::move(callback));
    Interface().gameSystemGetServerTime();
}

void CoreManager::gameSystemFlushAesKey(ReportUserDataCallback callback)
{
    EnqueueReport("aes", std::move(callback));
    Interface().gameSystemFlushAesKey();
}

bool CoreManager::IsExistModule(const std::string& name)
{
    return Interface().IsExistModule(name);
}
void CoreManager::SetLoginId(const std::string& id)
{
    Interface().SetLoginId(id);
}

void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback callback)
{
    EnqueueReport("mail", std::move(callback));
    Interface().GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback callback)
{
    EnqueueReport("black", std::move(callback));
    Interface().GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback callback)
{
    EnqueueReport("loginNotice", std::move(callback));
    Interface().GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback callback)
{
    EnqueueReport("gameNotice", std::move(callback));
    Interface().GetGameNoticeConfig();
}

// Certification, permissions and device services.

void CoreManager::SetAuthForceClose(bool flag)
{
    Interface().SetAuthForceClose(flag);
}
int CoreManager::GetAuthSwith()
{
    return Interface().GetAuthSwith();
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              std::function<void(int, const std::string&, int)> callback)
{
    authCertifyCallBack = std::move(callback);
    Interface().AuthCertify(name, cardId);
}

void CoreManager::closeAutoAlertUserAuth()
{
    Interface().closeAutoAlertUserAuth();
}
void CoreManager::realNameAuthStart()
{
    Interface().realNameAuthStart();
}
void CoreManager::OpenRealNameAuth()
{
    Interface().OpenRealNameAuth();
}
void CoreManager::GameHolidays()
{
    Interface().GameHolidays();
}
void CoreManager::PullLaunchAppList(const std::string& url)
{
    Interface().PullLaunchAppList(url);
}
void CoreManager::OpenWebGLGame(const std::string& url)
{
    Interface().OpenWebGLGame(url);
}
void CoreManager::ReportAbTestAction(const std::string& action)
{
    Interface().ReportAbTestAction(action);
}
bool CoreManager::IdentityCardVerification(const std::string& cardId)
{
    return Interface().IdentityCardVerification(cardId);
}

void CoreManager::RequestPermission(const std::vector<std::string>& names,
                                    std::function<void(bool, const Permission&)> callback)
{
    const std::string joined = names.size() == 1 ? names.front() : engine::Join(names, "#");
    engine::Log::Info("CoreManager RequestPermission per = " + joined);
    requestPermissionCallBack = std::move(callback);
    Interface().RequestPermission(joined);
}

bool CoreManager::GrantedPermission(const std::string& name)
{
    return Interface().GrantedPermission(name);
}

engine::HostMap CoreManager::GetLaunchOption()
{
    engine::HostMap options;
    std::string text = Interface().GetLaunchOption();
    if (HostLength(text) <= 4) return options;
    std::erase(text, '"');
    if (text.size() < 2) return options;
    text = text.substr(1, text.size() - 2);
    for (const std::string& piece : engine::Split(text, ','))
    {
        // Split at the first ':' only, so a value may hold an address; a piece without one is skipped.
        const size_t at = piece.find(':');
        if (at == std::string::npos) continue;
        options.emplace(piece.substr(0, at), piece.substr(at + 1));
    }
    return options;
}

void CoreManager::OpenClientCenter(const std::string& title, const std::string& loginId)
{
    Interface().OpenClientCenter(title, loginId);
}

LocationInfo CoreManager::GetLocationInfo()
{
    LocationInfo info;
    const std::string text = Interface().GetLocationInfo();
    std::string error;
    if (!text.empty() && !engine::RecordFromJsonText(text, info, &error))
        engine::Log::Warning("CoreManager GetLocationInfo: ignored a malformed answer: " + error);
    return info;
}

void CoreManager::OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback)
{
    _surveyCallback = std::move(callback);
    Interface().OpenQuestionnaire(url);
}

bool CoreManager::OpenNotificationSettings()
{
    return Interface().OpenNotificationSettings();
}
void CoreManager::OpenDB()
{
    Interface().OpenDB();
}
std::string CoreManager::GetCity()
{
    return Interface().GetCity();
}
std::string CoreManager::GetIp()
{
    return Interface().GetIp();
}

void CoreManager::GetAccountLevel(std::function<void(bool, const std::string&)> callback)
{
    _accountLevelCallBack = std::move(callback);
    Interface().GetAccountLevel();
}

void CoreManager::GetAccountInfo(std::function<void(bool, const engine::Json&)> callback)
{
    _accountInfoCallBack = std::move(callback);
    Interface().GetAccountInfo();
}

std::string CoreManager::GetHostUrl(const std::string& host, const std::string& pro)
{
    return Interface().GetHostUrl(host, pro);
}

SafeArea CoreManager::GetScreenSafeRect()
{
    SafeArea area;
    const std::string text = Interface().GetScreenSafeRect();
    std::string error;
    if (!text.empty() && !engine::RecordFromJsonText(text, area, &error))
    {
        engine::Log::Warning("CoreManager GetScreenSafeRect: ignored a malformed answer: " + error);
        return SafeArea{};
    }
    return area;
}

bool CoreManager::SpecialScreenCheck()
{
    return Interface().SpecialScreenCheck();
}
void CoreManager::SetDebug(bool flag)
{
    Interface().SetDebug(flag);
}

void CoreManager::PushSubscribe(int pushId, const PushBody& body, const PushPolicy& policy,
                                std::function<void(int, const std::string&)> callback)
{
    _pushCallBack["subscribe"] = std::move(callback);
    // The records go to the host as their JSON, written (and escaped) by the record writer.
    const std::string bodyText = engine::RecordToJsonText(body);
    const std::string policyText = engine::RecordToJsonText(policy);
    engine::Log::Info("PushSubscribe pushId = " + std::to_string(pushId));
    engine::Log::Info("PushSubscribe body = " + bodyText);
    engine::Log::Info("PushSubscribe policy = " + policyText);
    Interface().PushSubscribe(std::to_string(pushId), bodyText, policyText);
}

void CoreManager::PushCancel(int pushId, std::function<void(int, const std::string&)> callback)
{
    _pushCallBack["cancel"] = std::move(callback);
    Interface().PushCancel(std::to_string(pushId));
}

void CoreManager::GetServerTime(std::function<void(const std::string&)> callFun)
{
    dataCallFun = std::move(callFun);
    Interface().GetServerTime();
}

void CoreManager::SetServeTimeUrl(const std::string& url)
{
    Interface().SetServeTimeUrl(url);
}
void CoreManager::InitMockConfig()
{
    Interface().InitMockConfig();
}
void CoreManager::SetApkUpdateCallback(ApkUpdateCallback callback)
{
    apkUpdateCallback = std::move(callback);
}

// ---------------------------------------------------------------------------------------------------------
// Configuration files and screen rectangles

std::string CoreManager::getGameConfigXmlByKey(const std::string& key)
{
    const std::string text = getAssetsFileData("GameConfig.xml");
    if (text.empty() || key.empty()) return "";
    std::string error;
    const auto document = engine::XmlDocument::Parse(text, &error);
    if (!document)
    {
        engine::Log::Warning("CoreManager GameConfig.xml is not readable: " + error);
        return "";
    }
    for (const engine::XmlElement& child : document->FindRoot("root").Children())
        if (child.Name() == GetChannel()) return child.FirstChild(key).InnerText();
    return "";
}

void CoreManager::ConvertNativeParam(const CanvasRect& rect, float& x, float& y, float& width, float& height,
                                     float& winWidth, float& winHeight)
{
    if (!rect.canvas) return;
    const engine::Rect& canvas = *rect.canvas;
    width = rect.own.width;
    height = rect.own.height;
    winWidth = canvas.width;
    winHeight = canvas.height;
    x = -canvas.XMin();
    y = canvas.YMax();
    engine::Log::Info("ConvertNativeParam: width:" + Text(width) + " height:" + Text(height) +
                      " x:" + Text(x) + " y:" + Text(y) + " winWidth:" + Text(winWidth) +
                      " winHeight:" + Text(winHeight));
}

void CoreManager::ConvertNativeParam(const engine::RectTransform& rect, float& x, float& y, float& width,
                                     float& height, float& winWidth, float& winHeight)
{
    ConvertNativeParam(CanvasRect::Measure(rect), x, y, width, height, winWidth, winHeight);
}

bool CoreManager::SafeAreaCheck(const engine::RectTransform& trans)
{
    return SafeAreaCheck(CanvasRect::Measure(trans));
}

bool CoreManager::SafeAreaCheck(const CanvasRect& trans)
{
    float x = 0, y = 0, width = 0, height = 0, winWidth = 0, winHeight = 0;
    ConvertNativeParam(trans, x, y, width, height, winWidth, winHeight);
    // No canvas, or a canvas without area, has nothing to scale by.
    if (!(std::isfinite(winWidth) && std::isfinite(winHeight)) || winWidth == 0.0f || winHeight == 0.0f)
        return false;
    const engine::Screen& screen = engine::Screen::Of(GetWorld());
    const float sx = static_cast<float>(screen.Width()) / winWidth;
    const float sy = static_cast<float>(screen.Height()) / winHeight;
    const SafeArea area = GetScreenSafeRect();
    const float centreX = sx * x;
    const float centreY = sy * y;
    const float halfWidth = sx * width / 2.0f;
    const float halfHeight = sy * height / 2.0f;
    return centreX - halfWidth >= static_cast<float>(area.left) &&
           centreX + halfWidth <= static_cast<float>(area.right) &&
           centreY - halfHeight >= static_cast<float>(area.top) &&
           centreY + halfHeight <= static_cast<float>(area.bottom);
}

// ---------------------------------------------------------------------------------------------------------
// Answers

void CoreManager::GetGameConfigCallBack(const std::string& result)
{
    if (GameConfigCallback callback = Take(getGameConfigCallFun)) callback(result == "0");
}

void CoreManager::QuestionAnswer(const std::string& text,
                                 std::map<std::string, std::deque<QuestionCallback>>& queues)
{
    const auto parts = SplitFirst(text);
    if (!parts) return;
    const auto& [action, info] = *parts;
    auto queue = queues.find(action);
    if (queue == queues.end() || queue->second.empty()) return;
    const bool success = action == "close" ? info != "0" : HostLength(info) > 1;
    QuestionCallback callback = std::move(queue->second.front());
    queue->second.pop_front();
    if (callback) callback(success, info);
}

void CoreManager::GetQuestionDataCallBack(const std::string& result)
{
    engine::Log::Info("Question = " + result);
    QuestionAnswer(result, dicQuestionFunc);
}

void CoreManager::GetSurveyDataCallBack(const std::string& result)
{
    engine::Log::Info("Survey = " + result);
    QuestionAnswer(result, dicSurveyFunc);
}

void CoreManager::ReportUserDataCallBack(const std::string& info)
{
    engine::Log::Info("CoreManager GameParam ReportUserDataCallBack info = " + info);
    const std::vector<std::string> parts = SplitAtMost(info, 3);
    if (parts.size() < 3) return;
    const std::string& action = parts[0];
    const std::string& flag = parts[1];
    const std::string& json = parts[2];
    if (!json.empty())
    {
        engine::Json parsed;
        if (!engine::ParseJson(json, parsed, nullptr))
            engine::Log::Info("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    }
    auto queue = reportUserDataCallback.find(action);
    if (queue == reportUserDataCallback.end() || queue->second.empty()) return;
    ReportUserDataCallback callback = std::move(queue->second.front());
    queue->second.pop_front();
    if (callback) callback(flag != "false", json);
}

void CoreManager::ApkUpdateCallBack(const std::string& info)
{
    engine::Log::Info("CoreManager ApkUpdateCallBack info = " + info);
    UpdateInfo update;
    std::string error;
    if (!info.empty() && !engine::RecordFromJsonText(info, update, &error))
    {
        engine::Log::Warning("CoreManager ApkUpdateCallBack: ignored a malformed answer: " + error);
        return;
    }
    if (ApkUpdateCallback callback = Take(apkUpdateCallback)) callback(update);
}

void CoreManager::DataCallBack(const std::string& info)
{
    if (auto callback = Take(dataCallFun)) callback(info);
}

void CoreManager::AuthCertifyCallBack(const std::string& info)
{
    engine::Log::Info("CoreManager AuthCertifyCallBack info = " + info);
    const std::vector<std::string> parts = engine::Split(info, '#');
    int first = 0;
    int third = 0;
    if (parts.size() < 3 || !engine::TryParseInt(parts[0], first) || !engine::TryParseInt(parts[2], third))
    {
        engine::Log::Warning("CoreManager AuthCertifyCallBack: ignored an answer that is not code#text#code");
        return;
    }
    if (auto callback = Take(authCertifyCallBack)) callback(first, info, third);
}

void CoreManager::RequestPermissionsCallBack(const std::string& param)
{
    engine::Log::Info("RequestPermissionsCallBack ret: " + param);
    if (param.empty()) return;
    Permission permission;
    std::string error;
    if (!engine::RecordFromJsonText(param, permission, &error))
    {
        engine::Log::Warning("RequestPermissionsCallBack: ignored a malformed answer: " + error);
        return;
    }
    if (auto callback = Take(requestPermissionCallBack)) callback(permission.status == 0, permission);
}

void CoreManager::QuestionnaireCallBack(const std::string& info)
{
    engine::Log::Info("QuestionnaireCallBack info = " + info);
    if (auto callback = Take(_surveyCallback)) callback(info == "true");
}

void CoreManager::AccountLevelCallBack(const std::string& lev)
{
    if (lev.empty())
    {
        auto level = Take(_accountLevelCallBack);
        auto information = Take(_accountInfoCallBack);
        if (level) level(false, "-1");
        if (information) information(false, engine::Json());
        return;
    }
    if (lev.find('{') != std::string::npos && lev.find('}') != std::string::npos)
    {
        engine::Json parsed;
        std::string error;
        if (!engine::ParseJson(lev, parsed, &error))
        {
            engine::Log::Warning("CoreManager AccountLevelCallBack: ignored a malformed answer: " + error);
            return;
        }
        _accountLevelCallBack = nullptr;
        if (auto information = Take(_accountInfoCallBack)) information(true, parsed);
        return;
    }
    _accountInfoCallBack = nullptr;
    if (auto level = Take(_accountLevelCallBack)) level(true, lev);
}

void CoreManager::PushCallBack(const std::string& info)
{
    engine::Log::Info("PushCallBack info = " + info);
    const std::vector<std::string> parts = SplitAtMost(info, 3);
    int code = 0;
    if (parts.size() < 3 || !engine::TryParseInt(parts[1], code))
    {
        engine::Log::Warning("PushCallBack: ignored an answer that is not key#code#text");
        return;
    }
    auto found = _pushCallBack.find(parts[0]);
    if (found == _pushCallBack.end()) return;
    auto callback = std::move(found->second);
    _pushCallBack.erase(found);
    if (callback) callback(code, parts[2]);
}

void CoreManager::GetSceneNameCallBack()
{
    const engine::Scene* scene = GetWorld().Scenes().GetActiveScene();
    const std::string name = scene ? scene->Name() : "";
    Interface().SetSceneName(name);
    Log(Tag, "scene name = " + name);
}

} // namespace Oru
