#include "game/services/sdk/CoreAndroid.h"

#include "game/services/sdk/AndroidBridge.h"

namespace Oru
{

namespace
{
AndroidBridge& Bridge()
{
    return Extend::Singleton<AndroidBridge>::Instance();
}

void Call(const char* method, const engine::HostArgs& args = {})
{
    Bridge().CallFun(method, args);
}

std::string Text(const char* method, const engine::HostArgs& args = {})
{
    return Bridge().CallFun<std::string>(method, args);
}

bool Flag(const char* method, const engine::HostArgs& args = {})
{
    return Bridge().CallFun<bool>(method, args);
}

int Number(const char* method, const engine::HostArgs& args = {})
{
    return Bridge().CallFun<int>(method, args);
}

engine::HostValue Boxed(AccountType type)
{
    return engine::HostValue(static_cast<int32_t>(type));
}

SurveyResState ToSurveyState(int value)
{
    return value >= 0 && value <= static_cast<int>(SurveyResState::LoadFail)
               ? static_cast<SurveyResState>(value)
               : SurveyResState::UnLoad;
}
} // namespace

std::string CoreAndroid::GetChannel()
{
    return Text("getChannel");
}
void CoreAndroid::InitGameConfig(int version)
{
    Call("initGameConfig", {version});
}
std::string CoreAndroid::GetConfigValue(const std::string& key)
{
    return Text("getConfigValue", {key});
}
std::string CoreAndroid::GetCustomSwitch(const std::string& key)
{
    return Text("getCustomSwitch", {key});
}
std::string CoreAndroid::getConfigTolvaneValue(const std::string& key)
{
    return Text("getConfigTolvaneValue", {key});
}
std::string CoreAndroid::getAssetsFileData(const std::string& fileName)
{
    return Text("getAssetsFileData", {fileName});
}
std::string CoreAndroid::GetAppid()
{
    return Text("getAppid");
}
std::string CoreAndroid::GetLsn()
{
    return Text("getLsn");
}
std::string CoreAndroid::GetBuyUserId()
{
    return Text("getBuyUserId");
}
void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title)
{
    Call("openActivityWeb", {url, title});
}
void CoreAndroid::OpenFeedback()
{
    Call("openFeedback");
}
void CoreAndroid::OpenPrivacyPolicy()
{
    Call("openPrivacyPolicy");
}
void CoreAndroid::OpenUserAgreementByWeb()
{
    Call("openUserAgreementByWeb");
}
void CoreAndroid::ShowZqDebugDialog()
{
    Call("showZqDebugDialog");
}
void CoreAndroid::Log(const std::string& tag, const std::string& msg)
{
    Call("d", {tag, msg});
}
void CoreAndroid::SetSceneName(const std::string& name)
{
    Call("setSceneName", {name});
}

void CoreAndroid::OpenActivityPage()
{
    Call("openActivityPage");
}
void CoreAndroid::OpenActivityNotice()
{
    Call("openActivityNotice");
}
void CoreAndroid::OpenRank()
{
    Call("openRank");
}
void CoreAndroid::OpenUserAgreement()
{
    Call("openUserAgreement");
}
void CoreAndroid::OpenUserAgreementNoCompany()
{
    Call("openUserAgreementNoCompany");
}

void CoreAndroid::OpenFeedback(const std::string& loginId, const std::string& title)
{
    if (title.empty())
        Call("openFeedback", {loginId});
    else
        Call("openFeedback", {loginId, title});
}

void CoreAndroid::OpenMarketPlus(const std::string& url, const std::string& param)
{
    Call("openMarketPlus", {url, param});
}

void CoreAndroid::SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                                 int leftCoins)
{
    Call("sumbitRankData", {userId, level, score, usedCoins, leftCoins});
}

void CoreAndroid::SetGameName(const std::string& name)
{
    Call("setGameName", {name});
}
std::string CoreAndroid::GetAppName()
{
    return Text("getAppName");
}
std::string CoreAndroid::GetPrjid()
{
    return Text("getPrjid");
}
std::string CoreAndroid::GetCLsn()
{
    return Text("getCLsn");
}
std::string CoreAndroid::GetUuid()
{
    return Text("getUuid");
}
std::string CoreAndroid::GetImsi()
{
    return Text("getImsi");
}
std::string CoreAndroid::GetImei()
{
    return Text("getImei");
}
std::string CoreAndroid::GetOaid()
{
    return Text("getOaid");
}
std::string CoreAndroid::GetAndroidId()
{
    return Text("getAndroidId");
}
int CoreAndroid::GetNetState()
{
    return Number("getNetState");
}
std::string CoreAndroid::GetAppKey()
{
    return Text("getAppKey");
}
std::string CoreAndroid::GetPackageName()
{
    return Text("getPkgName");
}
std::string CoreAndroid::GetVerName()
{
    return Text("getVerName");
}
bool CoreAndroid::GetAuditSwitch()
{
    return Flag("getAuditSwitch");
}
bool CoreAndroid::GetIsHarmonyOs()
{
    return Number("getIsHarmonyOs") == 1;
}
void CoreAndroid::OpenUrl(const std::string& url)
{
    Call("openUrl", {url});
}
void CoreAndroid::OpenInnerUrl(const std::string& url)
{
    Call("openInnerUrl", {url});
}
void CoreAndroid::OpenDialogWeb(const std::string& url, const std::string& title)
{
    Call("openDialogWeb", {url, title});
}

void CoreAndroid::NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                     const engine::HostMap& userinfo)
{
    Call("notifyNotification", {id, body, fireDate, unitInterval, userinfo});
}

void CoreAndroid::CancleNotification(int id)
{
    Call("cancleNotification", {id});
}
void CoreAndroid::CloseAccount()
{
    Call("closeAccount");
}
void CoreAndroid::wordFilterUpdate()
{
    Call("wordFilterUpdate");
}
std::string CoreAndroid::wordFilter(const std::string& sentence)
{
    return Text("wordFilter", {sentence});
}
std::string CoreAndroid::GetBuyChannel()
{
    return Text("getBuyChannel");
}

void CoreAndroid::openQuestionH5(const std::string& winId)
{
    Call("openQuestionH5", {winId});
}
void CoreAndroid::getQuestionWinConfig()
{
    Call("getQuestionWinConfig");
}
SurveyResState CoreAndroid::getQuestionResState()
{
    return ToSurveyState(Number("getQuestionResState"));
}
void CoreAndroid::getVerForNet()
{
    Call("getVerForNet");
}
void CoreAndroid::openSurveyH5(const std::string& winId)
{
    Call("openSurveyH5", {winId});
}
void CoreAndroid::getSurveyWinConfig()
{
    Call("getSurveyWinConfig");
}
SurveyResState CoreAndroid::getSurveyResState()
{
    return ToSurveyState(Number("getSurveyResState"));
}
void CoreAndroid::getSurveyVerForNet()
{
    Call("getSurveyVerForNet");
}
std::string CoreAndroid::getOpenGLVersion()
{
    return Text("getOpenGLVersion");
}
bool CoreAndroid::openDeepLink(const std::string& url)
{
    return Number("openDeepLink", {url}) == 1;
}
bool CoreAndroid::openZfbDp()
{
    return Number("openZfbDp") == 1;
}
std::string CoreAndroid::GetPemid()
{
    return Text("getPemid");
}
void CoreAndroid::setIsShowLog(bool flag)
{
    Call("setLogFlag", {flag});
}

void CoreAndroid::ReportUserData(const std::string& userId, const std::string& json)
{
    Call("reportUserData", {userId, json});
}
void CoreAndroid::GetReportUserData(const std::string& userId)
{
    Call("getReportUserData", {userId});
}
void CoreAndroid::gameSystemLogin(AccountType type, const engine::HostMap& items)
{
    Call("gameSystemLogin", {Boxed(type), items});
}

void CoreAndroid::gameSystemLogin(AccountType type, const std::string& items, bool force)
{
    Call("gameSystemLogin", {Boxed(type), items, force});
}

void CoreAndroid::gameSystemQuery(AccountType type)
{
    Call("gameSystemQuery", {Boxed(type)});
}
void CoreAndroid::gameSystemQuery(AccountType type, const std::string& key)
{
    Call("gameSystemQuery", {Boxed(type), key});
}
void CoreAndroid::gameSystemQuery(AccountType type, const engine::HostMap& items)
{
    Call("gameSystemQuery", {Boxed(type), items});
}
void CoreAndroid::gameSystemReport(const std::string& data)
{
    Call("gameSystemReport", {data});
}
void CoreAndroid::gameSystemReport(const engine::HostMap& data)
{
    Call("gameSystemReport", {data});
}
void CoreAndroid::gameSystemReport(const std::string& key, const std::string& value)
{
    Call("gameSystemReport", {key, value});
}
void CoreAndroid::gameSystemBind(AccountType type)
{
    Call("gameSystemBind", {Boxed(type)});
}

void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version)
{
    // The version goes along only for versions that sort after "2", by ordinal comparison.
    if (version.compare("2") > 0)
        Call("setGameSystemUrl", {url + "/", version});
    else
        Call("setGameSystemUrl", {url + "/"});
}

void CoreAndroid::gameSystemGetServerTime()
{
    Call("gameSystemServerTime");
}
void CoreAndroid::gameSystemFlushAesKey()
{
    Call("gameSystemFlushAesKey");
}
bool CoreAndroid::IsExistModule(const std::string& name)
{
    return Flag("isExistModule", {name});
}
void CoreAndroid::SetLoginId(const std::string& id)
{
    Call("setAccountId", {id});
}
void CoreAndroid::GetMailConfig(const std::string& userId)
{
    Call("getMailConfig", {userId});
}
void CoreAndroid::GetBlackConfig(const std::string& userId)
{
    Call("getBlackConfig", {userId});
}
void CoreAndroid::GetLoginNoticeConfig()
{
    Call("getLoginNoticeConfig");
}
void CoreAndroid::GetGameNoticeConfig()
{
    Call("getGameNoticeConfig");
}

void CoreAndroid::SetAuthForceClose(bool flag)
{
    Call("setAuthForceClose", {flag});
}
int CoreAndroid::GetAuthSwith()
{
    return Number("authState");
}
void CoreAndroid::AuthCertify(const std::string& name, const std::string& cardId)
{
    Call("certification", {name, cardId});
}
void CoreAndroid::OpenRealNameAuth()
{
    Call("openAuth");
}
void CoreAndroid::GameHolidays()
{
    Call("gameHolidays");
}
void CoreAndroid::PullLaunchAppList(const std::string& url)
{
    Call("pullLaunchAppList", {url});
}
void CoreAndroid::OpenWebGLGame(const std::string& url)
{
    Call("OpenWebGLGame", {url});
}
void CoreAndroid::ReportAbTestAction(const std::string& action)
{
    Call("reportAbTestAction", {action});
}
bool CoreAndroid::IdentityCardVerification(const std::string& cardId)
{
    return Flag("identityCardVerification", {cardId});
}
void CoreAndroid::RequestPermission(const std::string& names)
{
    Call("requestPermissions", {names});
}
bool CoreAndroid::GrantedPermission(const std::string& name)
{
    return Flag("grantedPermission", {name});
}
std::string CoreAndroid::GetLaunchOption()
{
    return Text("getLaunchOption");
}
void CoreAndroid::OpenClientCenter(const std::string& title, const std::string& loginId)
{
    Call("openClientCenter", {title, loginId});
}
std::string CoreAndroid::GetLocationInfo()
{
    return Text("getLocationInfo");
}
void CoreAndroid::OpenQuestionnaire(const std::string& url)
{
    Call("openQuestionnaire", {url});
}
bool CoreAndroid::OpenNotificationSettings()
{
    return Flag("openNotificationSettings");
}
void CoreAndroid::OpenDB()
{
    Call("openDB");
}
std::string CoreAndroid::GetCity()
{
    return Text("getCity");
}
std::string CoreAndroid::GetIp()
{
    return Text("getIp");
}
void CoreAndroid::GetAccountLevel()
{
    Call("getAccountLevel");
}
void CoreAndroid::GetAccountInfo()
{
    Call("getAccountInfo");
}
std::string CoreAndroid::GetHostUrl(const std::string& host, const std::string& pro)
{
    return Text("getHostUrl", {host, pro});
}
std::string CoreAndroid::GetScreenSafeRect()
{
    return Text("getScreenSafeRect");
}
bool CoreAndroid::SpecialScreenCheck()
{
    return Flag("checkHasCutout");
}
void CoreAndroid::SetDebug(bool flag)
{
    Call("setDebug", {flag});
}

void CoreAndroid::PushSubscribe(const std::string& pushId, const std::string& body, const std::string& policy)
{
    Call("pushSubscribe", {pushId, body, policy});
}

void CoreAndroid::PushCancel(const std::string& pushId)
{
    Call("pushCancel", {pushId});
}

} // namespace Oru
