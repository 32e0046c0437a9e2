#pragma once

#include "engine/host/HostValue.h"

#include <cstdint>
#include <string>

namespace Oru
{

/// How far a questionnaire or survey page has loaded.
enum class SurveyResState : int
{
    UnLoad = 0,
    Loading = 1,
    Loaded = 2,
    LoadFail = 3,
};

/// The kind of account an account-service request names, passed to the host as an integer.
enum class AccountType : int
{
    /// A guest account.
    Guest = 0,
    /// The first social login kind; further kinds follow in order.
    Social = 1,
};

/// The platform interface of the SDK core: one operation per host call. The defaults answer "", false or 0
/// and otherwise do nothing; the phone implementation (CoreAndroid) makes the host calls. Callbacks are kept
/// by the facade, so none of these takes one.
class CoreBase
{
public:
    virtual ~CoreBase() = default;

    /// Initialises the implementation.
    virtual void init() {}

    // The operations the game calls.

    /// The sales channel id.
    virtual std::string GetChannel() { return ""; }
    /// Asks for the online parameters; the answer comes back later.
    virtual void InitGameConfig(int /*version*/) {}
    /// One online parameter.
    virtual std::string GetConfigValue(const std::string& /*key*/) { return ""; }
    /// One custom switch.
    virtual std::string GetCustomSwitch(const std::string& /*key*/) { return ""; }
    /// One of the publisher's own configuration values.
    virtual std::string getConfigTolvaneValue(const std::string& /*key*/) { return ""; }
    /// The text of a file packed with the host.
    virtual std::string getAssetsFileData(const std::string& /*fileName*/) { return ""; }
    /// The application id.
    virtual std::string GetAppid() { return ""; }
    /// The licence serial.
    virtual std::string GetLsn() { return ""; }
    /// The buyer's user id.
    virtual std::string GetBuyUserId() { return ""; }
    /// Opens an activity web page.
    virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    /// Opens the feedback page.
    virtual void OpenFeedback() {}
    /// Opens the privacy policy.
    virtual void OpenPrivacyPolicy() {}
    /// Opens the user agreement as a web page.
    virtual void OpenUserAgreementByWeb() {}
    /// Opens the host's debug dialog.
    virtual void ShowZqDebugDialog() {}
    /// Writes a line to the host's debug log.
    virtual void Log(const std::string& /*tag*/, const std::string& /*msg*/) {}
    /// Tells the host the active scene's name.
    virtual void SetSceneName(const std::string& /*name*/) {}

    // Pages, agreements and identifiers.

    /// Opens the activity page.
    virtual void OpenActivityPage() {}
    /// Opens the activity notice.
    virtual void OpenActivityNotice() {}
    /// Opens the ranking.
    virtual void OpenRank() {}
    /// Opens the user agreement.
    virtual void OpenUserAgreement() {}
    /// Opens the user agreement without the company.
    virtual void OpenUserAgreementNoCompany() {}
    /// Opens the feedback page for a login id, with a title when it is not empty.
    virtual void OpenFeedback(const std::string& /*loginId*/, const std::string& /*title*/) {}
    /// Opens the market page.
    virtual void OpenMarketPlus(const std::string& /*url*/, const std::string& /*param*/) {}
    /// Submits ranking data.
    virtual void SumbitRankData(const std::string& /*userId*/, int /*level*/, int /*score*/,
                                int /*usedCoins*/, int /*leftCoins*/)
    {
    }
    /// Sets the game's name.
    virtual void SetGameName(const std::string& /*name*/) {}
    /// The application's name.
    virtual std::string GetAppName() { return ""; }
    /// The project id.
    virtual std::string GetPrjid() { return ""; }
    /// The client licence serial.
    virtual std::string GetCLsn() { return ""; }
    /// The device's unique id.
    virtual std::string GetUuid() { return ""; }
    /// The subscriber id.
    virtual std::string GetImsi() { return ""; }
    /// The device id.
    virtual std::string GetImei() { return ""; }
    /// The advertising id.
    virtual std::string GetOaid() { return ""; }
    /// The phone OS's device id.
    virtual std::string GetAndroidId() { return ""; }
    /// The network state.
    virtual int GetNetState() { return 0; }
    /// The application key.
    virtual std::string GetAppKey() { return ""; }
    /// The package name.
    virtual std::string GetPackageName() { return ""; }
    /// The version name.
    virtual std::string GetVerName() { return ""; }
    /// The audit switch.
    virtual bool GetAuditSwitch() { return false; }
    /// Whether the phone runs the other OS.
    virtual bool GetIsHarmonyOs() { return false; }
    /// Opens an address in the browser.
    virtual void OpenUrl(const std::string& /*url*/) {}
    /// Opens an address inside the app.
    virtual void OpenInnerUrl(const std::string& /*url*/) {}
    /// Opens a web dialog.
    virtual void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    /// Schedules a local notification.
    virtual void NotifyNotification(int /*id*/, const std::string& /*body*/, int64_t /*fireDate*/,
                                    int /*unitInterval*/, const engine::HostMap& /*userinfo*/)
    {
    }
    /// Cancels a local notification.
    virtual void CancleNotification(int /*id*/) {}
    /// Cancels every local notification.
    virtual void CancleNotificationAll() {}
    /// Closes the account.
    virtual void CloseAccount() {}
    /// Updates the word filter.
    virtual void wordFilterUpdate() {}
    /// The sentence with filtered words replaced.
    virtual std::string wordFilter(const std::string& /*sentence*/) { return ""; }
    /// The buying channel.
    virtual std::string GetBuyChannel() { return ""; }

    // Questionnaires and surveys.

    /// Opens a questionnaire page.
    virtual void openQuestionH5(const std::string& /*winId*/) {}
    /// Asks for the questionnaire windows.
    virtual void getQuestionWinConfig() {}
    /// The questionnaire page's load state.
    virtual SurveyResState getQuestionResState() { return SurveyResState::UnLoad; }
    /// Asks for the questionnaire version.
    virtual void getVerForNet() {}
    /// Opens a survey page.
    virtual void openSurveyH5(const std::string& /*winId*/) {}
    /// Asks for the survey windows.
    virtual void getSurveyWinConfig() {}
    /// The survey page's load state.
    virtual SurveyResState getSurveyResState() { return SurveyResState::UnLoad; }
    /// Asks for the survey version.
    virtual void getSurveyVerForNet() {}
    /// The graphics version.
    virtual std::string getOpenGLVersion() { return ""; }
    /// Opens a deep link; whether it opened.
    virtual bool openDeepLink(const std::string& /*url*/) { return false; }
    /// Opens the payment app; whether it opened.
    virtual bool openZfbDp() { return false; }
    /// The publisher's id.
    virtual std::string GetPemid() { return ""; }
    /// Turns the host's logging on or off.
    virtual void setIsShowLog(bool /*flag*/) {}

    // Account services; their answers come back through the report answer.

    /// Stores user data.
    virtual void ReportUserData(const std::string& /*userId*/, const std::string& /*json*/) {}
    /// Asks for the stored user data.
    virtual void GetReportUserData(const std::string& /*userId*/) {}
    /// Logs in with the items as a map.
    virtual void gameSystemLogin(AccountType /*type*/, const engine::HostMap& /*items*/) {}
    /// Logs in with the items as text, forced or not.
    virtual void gameSystemLogin(AccountType /*type*/, const std::string& /*items*/, bool /*force*/) {}
    /// Asks for the account.
    virtual void gameSystemQuery(AccountType /*type*/) {}
    /// Asks for one item of the account.
    virtual void gameSystemQuery(AccountType /*type*/, const std::string& /*key*/) {}
    /// Asks for several items of the account.
    virtual void gameSystemQuery(AccountType /*type*/, const engine::HostMap& /*items*/) {}
    /// Reports data as text.
    virtual void gameSystemReport(const std::string& /*data*/) {}
    /// Reports data as a map.
    virtual void gameSystemReport(const engine::HostMap& /*data*/) {}
    /// Reports one value.
    virtual void gameSystemReport(const std::string& /*key*/, const std::string& /*value*/) {}
    /// Binds an account.
    virtual void gameSystemBind(AccountType /*type*/) {}
    /// Sets the account service's address.
    virtual void setGameSystemUrl(const std::string& /*url*/, const std::string& /*version*/) {}
    /// Asks for the server time.
    virtual void gameSystemGetServerTime() {}
    /// Renews the encryption key.
    virtual void gameSystemFlushAesKey() {}
    /// Exchanges data (no host call on the phone).
    virtual void gameSystemExchangeData(const std::string& /*data*/) {}
    /// Shares an invitation (no host call on the phone).
    virtual void gameSystemInviteShare(const std::string& /*data*/) {}
    /// Claims an invitation award (no host call on the phone).
    virtual void gameSystemInviteAward(const std::string& /*data*/) {}
    /// Opens the gift panel (no host call on the phone).
    virtual void gameSystemGiftPanel(const std::string& /*data*/) {}
    /// Shares a gift (no host call on the phone).
    virtual void gameSystemGiftShare(const std::string& /*data*/) {}
    /// Enters through a gift (no host call on the phone).
    virtual void gameSystemGiftEnter(const std::string& /*data*/) {}
    /// Claims a gift award (no host call on the phone).
    virtual void gameSystemGiftAward(const std::string& /*data*/) {}
    /// Shares an app message (no host call on the phone).
    virtual void gameSystemShareAppMessage(const std::string& /*data*/) {}
    /// Updates the social profile (no host call on the phone).
    virtual void gameSystemUpdateWxInfo(const std::string& /*data*/) {}
    /// Asks for the ranking settings (no host call on the phone).
    virtual void gameSystemGetRankConfig(const std::string& /*data*/) {}
    /// Updates a ranking score (no host call on the phone).
    virtual void gameSystemUpdateRankScore(const std::string& /*data*/) {}
    /// Asks for a ranking list (no host call on the phone).
    virtual void gameSystemGetRankList(const std::string& /*data*/) {}
    /// Locks the login (no host call on the phone).
    virtual void gameSystemLockLogin(const std::string& /*data*/) {}
    /// Whether the host has a module of that name.
    virtual bool IsExistModule(const std::string& /*name*/) { return false; }
    /// Sets the account id.
    virtual void SetLoginId(const std::string& /*id*/) {}
    /// Asks for the mail settings.
    virtual void GetMailConfig(const std::string& /*userId*/) {}
    /// Asks for the block list.
    virtual void GetBlackConfig(const std::string& /*userId*/) {}
    /// Asks for the login notice.
    virtual void GetLoginNoticeConfig() {}
    /// Asks for the game notice.
    virtual void GetGameNoticeConfig() {}

    // Certification, permissions and device services.

    /// Forces the certification closed or not.
    virtual void SetAuthForceClose(bool /*flag*/) {}
    /// The certification state.
    virtual int GetAuthSwith() { return 0; }
    /// Certifies a real name.
    virtual void AuthCertify(const std::string& /*name*/, const std::string& /*cardId*/) {}
    /// Stops the automatic certification prompt (no host call on the phone).
    virtual void closeAutoAlertUserAuth() {}
    /// Starts the real-name certification (no host call on the phone).
    virtual void realNameAuthStart() {}
    /// Opens the real-name certification.
    virtual void OpenRealNameAuth() {}
    /// Asks for the holidays.
    virtual void GameHolidays() {}
    /// Fetches the launch app list.
    virtual void PullLaunchAppList(const std::string& /*url*/) {}
    /// Opens a web game.
    virtual void OpenWebGLGame(const std::string& /*url*/) {}
    /// Reports an A/B test action.
    virtual void ReportAbTestAction(const std::string& /*action*/) {}
    /// Whether an identity card number is valid.
    virtual bool IdentityCardVerification(const std::string& /*cardId*/) { return false; }
    /// Requests permissions ('#'-separated names).
    virtual void RequestPermission(const std::string& /*names*/) {}
    /// Whether a permission is granted.
    virtual bool GrantedPermission(const std::string& /*name*/) { return false; }
    /// The launch option text.
    virtual std::string GetLaunchOption() { return ""; }
    /// Opens the client centre.
    virtual void OpenClientCenter(const std::string& /*title*/, const std::string& /*loginId*/) {}
    /// The location answer's JSON.
    virtual std::string GetLocationInfo() { return ""; }
    /// Opens a questionnaire address.
    virtual void OpenQuestionnaire(const std::string& /*url*/) {}
    /// Opens the notification settings; whether they opened.
    virtual bool OpenNotificationSettings() { return false; }
    /// Opens the database page.
    virtual void OpenDB() {}
    /// The city.
    virtual std::string GetCity() { return ""; }
    /// The device's address.
    virtual std::string GetIp() { return ""; }
    /// Asks for the account level.
    virtual void GetAccountLevel() {}
    /// Asks for the account information.
    virtual void GetAccountInfo() {}
    /// A host address.
    virtual std::string GetHostUrl(const std::string& /*host*/, const std::string& /*pro*/) { return ""; }
    /// The safe rectangle's JSON.
    virtual std::string GetScreenSafeRect() { return ""; }
    /// Whether the screen has a cutout.
    virtual bool SpecialScreenCheck() { return false; }
    /// Turns the host's debug mode on or off.
    virtual void SetDebug(bool /*flag*/) {}
    /// Subscribes to a push message.
    virtual void PushSubscribe(const std::string& /*pushId*/, const std::string& /*body*/,
                               const std::string& /*policy*/)
    {
    }
    /// Cancels a push subscription.
    virtual void PushCancel(const std::string& /*pushId*/) {}
    /// Gives a rating mark (no host call on the phone).
    virtual bool Fastmark() { return false; }
    /// Opens the comment page (no host call on the phone).
    virtual void JumpComment() {}
    /// Asks for the server time (no host call on the phone).
    virtual void GetServerTime() {}
    /// Sets the server-time address (no host call on the phone).
    virtual void SetServeTimeUrl(const std::string& /*url*/) {}
    /// Loads a mock configuration (no host call on the phone).
    virtual void InitMockConfig() {}
};

} // namespace Oru
