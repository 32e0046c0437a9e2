#pragma once

#include "game/services/sdk/CoreBase.h"

namespace Oru
{

/// The phone implementation of the SDK core: each operation is one host call by name through the bridge
/// (on the desktop, the same calls reach the stand-in host). The operations the phone SDK leaves out keep the
/// base's defaults.
class CoreAndroid : public CoreBase
{
public:
    /// Nothing to prepare: the bridge binds on its first call.
    void init() override {}

    /// The host call "getChannel".
    std::string GetChannel() override;
    /// The host call "initGameConfig".
    void InitGameConfig(int version) override;
    /// The host call "getConfigValue".
    std::string GetConfigValue(const std::string& key) override;
    /// The host call "getCustomSwitch".
    std::string GetCustomSwitch(const std::string& key) override;
    /// The host call "getConfigTolvaneValue".
    std::string getConfigTolvaneValue(const std::string& key) override;
    /// The host call "getAssetsFileData".
    std::string getAssetsFileData(const std::string& fileName) override;
    /// The host call "getAppid".
    std::string GetAppid() override;
    /// The host call "getLsn".
    std::string GetLsn() override;
    /// The host call "getBuyUserId".
    std::string GetBuyUserId() override;
    /// The host call "openActivityWeb".
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    /// The host call "openFeedback".
    void OpenFeedback() override;
    /// The host call "openPrivacyPolicy".
    void OpenPrivacyPolicy() override;
    /// The host call "openUserAgreementByWeb".
    void OpenUserAgreementByWeb() override;
    /// The host call "showZqDebugDialog".
    void ShowZqDebugDialog() override;
    /// The host call "d".
    void Log(const std::string& tag, const std::string& msg) override;
    /// The host call "setSceneName".
    void SetSceneName(const std::string& name) override;

    /// The host call "openActivityPage".
    void OpenActivityPage() override;
    /// The host call "openActivityNotice".
    void OpenActivityNotice() override;
    /// The host call "openRank".
    void OpenRank() override;
    /// The host call "openUserAgreement".
    void OpenUserAgreement() override;
    /// The host call "openUserAgreementNoCompany".
    void OpenUserAgreementNoCompany() override;
    /// The host call "openFeedback".
    void OpenFeedback(const std::string& loginId, const std::string& title) override;
    /// The host call "openMarketPlus".
    void OpenMarketPlus(const std::string& url, const std::string& param) override;
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                        int leftCoins) override;
    /// The host call "setGameName".
    void SetGameName(const std::string& name) override;
    /// The host call "getAppName".
    std::string GetAppName() override;
    /// The host call "getPrjid".
    std::string GetPrjid() override;
    /// The host call "getCLsn".
    std::string GetCLsn() override;
    /// The host call "getUuid".
    std::string GetUuid() override;
    /// The host call "getImsi".
    std::string GetImsi() override;
    /// The host call "getImei".
    std::string GetImei() override;
    /// The host call "getOaid".
    std::string GetOaid() override;
    /// The host call "getAndroidId".
    std::string GetAndroidId() override;
    /// The host call "getNetState".
    int GetNetState() override;
    /// The host call "getAppKey".
    std::string GetAppKey() override;
    /// The host call "getPkgName".
    std::string GetPackageName() override;
    /// The host call "getVerName".
    std::string GetVerName() override;
    /// The host call "getAuditSwitch".
    bool GetAuditSwitch() override;
    /// The host call "getIsHarmonyOs".
    bool GetIsHarmonyOs() override;
    /// The host call "openUrl".
    void OpenUrl(const std::string& url) override;
    /// The host call "openInnerUrl".
    void OpenInnerUrl(const std::string& url) override;
    /// The host call "openDialogWeb".
    void OpenDialogWeb(const std::string& url, const std::string& title) override;
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const engine::HostMap& userinfo) override;
    /// The host call "cancleNotification".
    void CancleNotification(int id) override;
    /// The host call "closeAccount".
    void CloseAccount() override;
    /// The host call "wordFilterUpdate".
    void wordFilterUpdate() override;
    /// The host call "wordFilter".
    std::string wordFilter(const std::string& sentence) override;
    /// The host call "getBuyChannel".
    std::string GetBuyChannel() override;

    /// The host call "openQuestionH5".
    void openQuestionH5(const std::string& winId) override;
    /// The host call "getQuestionWinConfig".
    void getQuestionWinConfig() override;
    /// The host call "getQuestionResState".
    SurveyResState getQuestionResState() override;
    /// The host call "getVerForNet".
    void getVerForNet() override;
    /// The host call "openSurveyH5".
    void openSurveyH5(const std::string& winId) override;
    /// The host call "getSurveyWinConfig".
    void getSurveyWinConfig() override;
    /// The host call "getSurveyResState".
    SurveyResState getSurveyResState() override;
    /// The host call "getSurveyVerForNet".
    void getSurveyVerForNet() override;
    /// The host call "getOpenGLVersion".
    std::string getOpenGLVersion() override;
    /// The host call "openDeepLink".
    bool openDeepLink(const std::string& url) override;
    /// The host call "openZfbDp".
    bool openZfbDp() override;
    /// The host call "getPemid".
    std::string GetPemid() override;
    /// The host call "setLogFlag".
    void setIsShowLog(bool flag) override;

    /// The host call "reportUserData".
    void ReportUserData(const std::string& userId, const std::string& json) override;
    /// The host call "getReportUserData".
    void GetReportUserData(const std::string& userId) override;
    /// The host call "gameSystemLogin".
    void gameSystemLogin(AccountType type, const engine::HostMap& items) override;
    /// The host call "gameSystemLogin".
    void gameSystemLogin(AccountType type, const std::string& items, bool force) override;
    /// The host call "gameSystemQuery".
    void gameSystemQuery(AccountType type) override;
    /// The host call "gameSystemQuery".
    void gameSystemQuery(AccountType type, const std::string& key) override;
    /// The host call "gameSystemQuery".
    void gameSystemQuery(AccountType type, const engine::HostMap& items) override;
    /// The host call "gameSystemReport".
    void gameSystemReport(const std::string& data) override;
    /// The host call "gameSystemReport".
    void gameSystemReport(const engine::HostMap& data) override;
    /// The host call "gameSystemReport".
    void gameSystemReport(const std::string& key, const std::string& value) override;
    /// The host call "gameSystemBind".
    void gameSystemBind(AccountType type) override;
    /// The host call "setGameSystemUrl".
    void setGameSystemUrl(const std::string& url, const std::string& version) override;
    /// The host call "gameSystemServerTime".
    void gameSystemGetServerTime() override;
    /// The host call "gameSystemFlushAesKey".
    void gameSystemFlushAesKey() override;
    /// The host call "isExistModule".
    bool IsExistModule(const std::string& name) override;
    /// The host call "setAccountId".
    void SetLoginId(const std::string& id) override;
    /// The host call "getMailConfig".
    void GetMailConfig(const std::string& userId) override;
    /// The host call "getBlackConfig".
    void GetBlackConfig(const std::string& userId) override;
    /// The host call "getLoginNoticeConfig".
    void GetLoginNoticeConfig() override;
    /// The host call "getGameNoticeConfig".
    void GetGameNoticeConfig() override;

    /// The host call "setAuthForceClose".
    void SetAuthForceClose(bool flag) override;
    /// The host call "authState".
    int GetAuthSwith() override;
    /// The host call "certification".
    void AuthCertify(const std::string& name, const std::string& cardId) override;
    /// The host call "openAuth".
    void OpenRealNameAuth() override;
    /// The host call "gameHolidays".
    void GameHolidays() override;
    /// The host call "pullLaunchAppList".
    void PullLaunchAppList(const std::string& url) override;
    /// The host call "OpenWebGLGame".
    void OpenWebGLGame(const std::string& url) override;
    /// The host call "reportAbTestAction".
    void ReportAbTestAction(const std::string& action) override;
    /// The host call "identityCardVerification".
    bool IdentityCardVerification(const std::string& cardId) override;
    /// The host call "requestPermissions".
    void RequestPermission(const std::string& names) override;
    /// The host call "grantedPermission".
    bool GrantedPermission(const std::string& name) override;
    /// The host call "getLaunchOption".
    std::string GetLaunchOption() override;
    /// The host call "openClientCenter".
    void OpenClientCenter(const std::string& title, const std::string& loginId) override;
    /// The host call "getLocationInfo".
    std::string GetLocationInfo() override;
    /// The host call "openQuestionnaire".
    void OpenQuestionnaire(const std::string& url) override;
    /// The host call "openNotificationSettings".
    bool OpenNotificationSettings() override;
    /// The host call "openDB".
    void OpenDB() override;
    /// The host call "getCity".
    std::string GetCity() override;
    /// The host call "getIp".
    std::string GetIp() override;
    /// The host call "getAccountLevel".
    void GetAccountLevel() override;
    /// The host call "getAccountInfo".
    void GetAccountInfo() override;
    /// The host call "getHostUrl".
    std::string GetHostUrl(const std::string& host, const std::string& pro) override;
    /// The host call "getScreenSafeRect".
    std::string GetScreenSafeRect() override;
    /// The host call "checkHasCutout".
    bool SpecialScreenCheck() override;
    /// The host call "setDebug".
    void SetDebug(bool flag) override;
    void PushSubscribe(const std::string& pushId, const std::string& body,
                       const std::string& policy) override;
    /// The host call "pushCancel".
    void PushCancel(const std::string& pushId) override;
};

} // namespace Oru
