#pragma once

#include "engine/host/HostAnswerReceiver.h"
#include "engine/json/Json.h"
#include "game/services/sdk/CanvasRect.h"
#include "game/services/sdk/CoreBase.h"
#include "game/services/sdk/Extend/MonoSingleton.h"
#include "game/services/sdk/LocationInfo.h"
#include "game/services/sdk/Permission.h"
#include "game/services/sdk/PushBody.h"
#include "game/services/sdk/SafeArea.h"
#include "game/services/sdk/UpdateInfo.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Oru
{

/// Called with the outcome of the online-parameter request.
using GameConfigCallback = std::function<void(bool result)>;
/// Called with a questionnaire answer.
using QuestionCallback = std::function<void(bool isSuc, const std::string& info)>;
/// Called with a survey answer.
using SurveyCallback = std::function<void(bool isSuc, const std::string& info)>;
/// Called with an account-service answer.
using ReportUserDataCallback = std::function<void(bool ret, const std::string& result)>;
/// Called with the update information.
using ApkUpdateCallback = std::function<void(const UpdateInfo& info)>;

/// The facade of the host SDK's general services: channel and ids, online parameters, pages and agreements,
/// switches, notifications, permissions, certification and the account services. Each operation forwards to
/// the platform implementation; operations that wait for an answer keep their callback until the host calls
/// the matching answer method on the object "CoreManager". It also beats the SDK's one-second timer list.
class CoreManager : public Extend::MonoSingleton<CoreManager, CoreBase>,
                    public Extend::SingletonInterface<CoreManager>,
                    public engine::HostAnswerReceiver
{
    SILK_TYPE(CoreManager)

    /// Log tag of the facade's host debug lines.
    std::string Tag = "CoreManager";
    /// Seconds to the next heartbeat.
    float timer = 1.0f;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("Tag", Tag);
        v("timer", timer);
    }

    /// Makes the phone implementation once and initialises it.
    void init() override;
    /// The heartbeat: once a second of frame time, one beat of the timer list.
    void Update() override;
    /// Runs the answer method of that name.
    bool ReceiveHostAnswer(std::string_view method, const std::string& text) override;

    // The operations the game calls.

    /// The sales channel id.
    std::string GetChannel();
    /// Asks for the online parameters; the callback (the one pending, replacing any earlier) gets the
    /// outcome.
    void InitGameConfig(int version, GameConfigCallback callFun);
    /// Replaces the pending online-parameter callback without asking the host.
    void SetOnNewConfigFectched(GameConfigCallback callFun);
    /// One online parameter (the host's text; "" for a key it does not know).
    std::string GetConfigValue(const std::string& key);
    /// The same as GetConfigValue.
    std::string GetGameConfigValue(const std::string& key);
    /// One custom switch.
    std::string GetCustomSwitch(const std::string& key);
    /// The switch "redpacket".
    std::string GetRedPacketSwitch();
    /// One of the publisher's own configuration values ("Email").
    std::string getConfigTolvaneValue(const std::string& key);
    /// The text of a file packed with the host.
    std::string getAssetsFileData(const std::string& fileName);
    /// The application id.
    std::string GetAppid();
    /// The licence serial.
    std::string GetLsn();
    /// The buyer's user id.
    std::string GetBuyUserId();
    /// Opens an activity web page.
    void OpenActivityWeb(const std::string& url, const std::string& title);
    /// Opens the feedback page.
    void OpenFeedback();
    /// Opens the privacy policy.
    void OpenPrivacyPolicy();
    /// Opens the user agreement as a web page.
    void OpenUserAgreementByWeb();
    /// Opens the host's debug dialog.
    void ShowZqDebugDialog();
    /// Writes a line to the host's debug log.
    void Log(const std::string& tag, const std::string& msg);

    // Further operations, each forwarded as it is.

    /// Opens the activity page.
    void OpenActivityPage();
    /// Opens the activity notice.
    void OpenActivityNotice();
    /// Opens the ranking.
    void OpenRank();
    /// Opens the user agreement.
    void OpenUserAgreement();
    /// Opens the user agreement without the company.
    void OpenUserAgreementNoCompany();
    /// Opens the feedback page for a login id (the title goes along when it is not empty).
    void OpenFeedback(const std::string& loginId, const std::string& title);
    /// Opens the market page.
    void OpenMarketPlus(const std::string& url, const std::string& param);
    /// Submits ranking data.
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins);
    /// Sets the game's name.
    void SetGameName(const std::string& name);
    /// The application's name.
    std::string GetAppName();
    /// The project id.
    std::string GetPrjid();
    /// The client licence serial.
    std::string GetCLsn();
    /// The device's unique id.
    std::string GetUuid();
    /// The subscriber id.
    std::string GetImsi();
    /// The device id.
    std::string GetImei();
    /// The advertising id.
    std::string GetOaid();
    /// The phone OS's device id.
    std::string GetAndroidId();
    /// The network state.
    int GetNetState();
    /// The application key.
    std::string GetAppKey();
    /// The package name.
    std::string GetPackageName();
    /// The version name.
    std::string GetVerName();
    /// The audit switch.
    bool GetAuditSwitch();
    /// Whether the phone runs the other OS.
    bool GetIsHarmonyOs();
    /// Opens an address in the browser.
    void OpenUrl(const std::string& url);
    /// Opens an address inside the app.
    void OpenInnerUrl(const std::string& url);
    /// Opens a web dialog.
    void OpenDialogWeb(const std::string& url, const std::string& title);
    /// Schedules a local notification.
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const engine::HostMap& userinfo);
    /// Cancels a local notification.
    void CancleNotification(int id);
    /// Cancels every local notification.
    void CancleNotificationAll();
    /// Closes the account.
    void CloseAccount();
    /// Updates the word filter.
    void wordFilterUpdate();
    /// The sentence with filtered words replaced.
    std::string wordFilter(const std::string& sentence);
    /// The buying channel.
    std::string GetBuyChannel();
    /// Gives a rating mark.
    bool Fastmark();
    /// Opens the comment page.
    void JumpComment();

    /// Opens a questionnaire page; the callback waits under "close".
    void openQuestionH5(const std::string& winId, QuestionCallback callback);
    /// Asks for the questionnaire windows; the callback waits under "queryPopList".
    void getQuestionWinConfig(QuestionCallback callback);
    /// The questionnaire page's load state.
    SurveyResState getQuestionResState();
    /// Asks for the questionnaire version; the callback waits under "downComplete".
    void getVerForNet(QuestionCallback callback);
    /// Opens a survey page; the callback waits under "close".
    void openSurveyH5(const std::string& winId, SurveyCallback callback);
    /// Asks for the survey windows; the callback waits under "queryPopList".
    void getSurveyWinConfig(SurveyCallback callback);
    /// The survey page's load state.
    SurveyResState getSurveyResState();
    /// Asks for the survey version; the callback waits under "downComplete".
    void getSurveyVerForNet(SurveyCallback callback);
    /// The graphics version.
    std::string getOpenGLVersion();
    /// Opens a deep link; whether it opened.
    bool openDeepLink(const std::string& url);
    /// Opens the payment app; whether it opened.
    bool openZfbDp();
    /// The publisher's id.
    std::string GetPemid();
    /// Turns the host's logging on or off.
    void setIsShowLog(bool flag);

    /// Stores user data ("update").
    void ReportUserData(const std::string& userId, const std::string& json, ReportUserDataCallback callback);
    /// Asks for the stored user data ("getinfo").
    void GetReportUserData(const std::string& userId, ReportUserDataCallback callback);
    /// Logs in with the items as a map ("login").
    void gameSystemLogin(AccountType type, const engine::HostMap& items, ReportUserDataCallback callback);
    /// Logs in with the items as text, forced or not ("login").
    void gameSystemLogin(AccountType type, const std::string& items, bool force,
                         ReportUserDataCallback callback);
    /// Asks for the account ("login").
    void gameSystemQuery(AccountType type, ReportUserDataCallback callback);
    /// Asks for one item of the account ("login").
    void gameSystemQuery(AccountType type, const std::string& key, ReportUserDataCallback callback);
    /// Asks for several items of the account ("login").
    void gameSystemQuery(AccountType type, const engine::HostMap& items, ReportUserDataCallback callback);
    /// Exchanges data ("exchange").
    void gameSystemExchangeData(const std::string& data, ReportUserDataCallback callback);
    /// Reports data as text ("report").
    void gameSystemReport(const std::string& data, ReportUserDataCallback callback);
    /// Reports data as a map ("report").
    void gameSystemReport(const engine::HostMap& data, ReportUserDataCallback callback);
    /// Reports one value ("report").
    void gameSystemReport(const std::string& key, const std::string& value, ReportUserDataCallback callback);
    /// Binds an account ("bind").
    void gameSystemBind(AccountType type, ReportUserDataCallback callback);
    /// Shares an invitation ("inviteShare").
    void gameSystemInviteShare(const std::string& data, ReportUserDataCallback callback);
    /// Claims an invitation award ("inviteAward").
    void gameSystemInviteAward(const std::string& data, ReportUserDataCallback callback);
    /// Opens the gift panel ("giftPanel").
    void gameSystemGiftPanel(const std::string& data, ReportUserDataCallback callback);
    /// Shares a gift ("giftShare").
    void gameSystemGiftShare(const std::string& data, ReportUserDataCallback callback);
    /// Enters through a gift ("giftEnter").
    void gameSystemGiftEnter(const std::string& data, ReportUserDataCallback callback);
    /// Claims a gift award ("giftAward").
    void gameSystemGiftAward(const std::string& data, ReportUserDataCallback callback);
    /// Shares an app message.
    void gameSystemShareAppMessage(const std::string& data);
    /// Updates the social profile ("updateWxInfo").
    void gameSystemUpdateWxInfo(const std::string& data, ReportUserDataCallback callback);
    /// Asks for the ranking settings ("rankConfig").
    void gameSystemGetRankConfig(const std::string& data, ReportUserDataCallback callback);
    /// Updates a ranking score ("rankUpScore").
    void gameSystemUpdateRankScore(const std::string& data, ReportUserDataCallback callback);
    /// Asks for a ranking list ("rankList").
    void gameSystemGetRankList(const std::string& data, ReportUserDataCallback callback);
    /// Locks the login ("lock").
    void gameSystemLockLogin(const std::string& data, ReportUserDataCallback callback);
    /// Sets the account service's address.
    void setGameSystemUrl(const std::string& url, const std::string& version);
    /// Asks for the server time ("getTime").
    void gameSystemGetServerTime(ReportUserDataCallback callback);
    /// Renews the encryption key ("aes").
    void gameSystemFlushAesKey(ReportUserDataCallback callback);
    /// Whether the host has a module of that name.
    bool IsExistModule(const std::string& name);
    /// Sets the account id.
    void SetLoginId(const std::string& id);
    /// Asks for the mail settings ("mail").
    void GetMailConfig(const std::string& userId, ReportUserDataCallback callback);
    /// Asks for the block list ("black").
    void GetBlackConfig(const std::string& userId, ReportUserDataCallback callback);
    /// Asks for the login notice ("loginNotice").
    void GetLoginNoticeConfig(ReportUserDataCallback callback);
    /// Asks for the game notice ("gameNotice").
    void GetGameNoticeConfig(ReportUserDataCallback callback);

    /// Forces the certification closed or not.
    void SetAuthForceClose(bool flag);
    /// The certification state.
    int GetAuthSwith();
    /// Certifies a real name; the callback gets (code, whole answer, second code).
    void AuthCertify(const std::string& name, const std::string& cardId,
                     std::function<void(int, const std::string&, int)> callback);
    /// Stops the automatic certification prompt.
    void closeAutoAlertUserAuth();
    /// Starts the real-name certification.
    void realNameAuthStart();
    /// Opens the real-name certification.
    void OpenRealNameAuth();
    /// Asks for the holidays.
    void GameHolidays();
    /// Fetches the launch app list.
    void PullLaunchAppList(const std::string& url);
    /// Opens a web game.
    void OpenWebGLGame(const std::string& url);
    /// Reports an A/B test action.
    void ReportAbTestAction(const std::string& action);
    /// Whether an identity card number is valid.
    bool IdentityCardVerification(const std::string& cardId);
    /// Requests permissions (joined with '#'); the callback gets (all granted, the answer).
    void RequestPermission(const std::vector<std::string>& names,
                           std::function<void(bool, const Permission&)> callback);
    /// Whether a permission is granted.
    bool GrantedPermission(const std::string& name);
    /// The launch option as a map (empty for a text of 4 characters or fewer).
    engine::HostMap GetLaunchOption();
    /// Opens the client centre.
    void OpenClientCenter(const std::string& title, const std::string& loginId);
    /// Where the device is (a fresh record when the host knows nothing or answers malformed JSON).
    LocationInfo GetLocationInfo();
    /// Opens a questionnaire address; the callback gets whether it was filled in.
    void OpenQuestionnaire(const std::string& url, std::function<void(bool)> callback);
    /// Opens the notification settings; whether they opened.
    bool OpenNotificationSettings();
    /// Opens the database page.
    void OpenDB();
    /// The city.
    std::string GetCity();
    /// The device's address.
    std::string GetIp();
    /// Asks for the account level; the callback gets (known, level text).
    void GetAccountLevel(std::function<void(bool, const std::string&)> callback);
    /// Asks for the account information; the callback gets (known, the JSON; null when unknown).
    void GetAccountInfo(std::function<void(bool, const engine::Json&)> callback);
    /// A host address.
    std::string GetHostUrl(const std::string& host, const std::string& pro);
    /// The screen's safe rectangle (all zero when the host knows nothing or answers malformed JSON).
    SafeArea GetScreenSafeRect();
    /// Whether the screen has a cutout.
    bool SpecialScreenCheck();
    /// Turns the host's debug mode on or off.
    void SetDebug(bool flag);
    /// Subscribes to a push message; the callback waits under "subscribe".
    void PushSubscribe(int pushId, const PushBody& body, const PushPolicy& policy,
                       std::function<void(int, const std::string&)> callback);
    /// Cancels a push subscription; the callback waits under "cancel".
    void PushCancel(int pushId, std::function<void(int, const std::string&)> callback);
    /// Asks for the server time; the callback gets the answer text.
    void GetServerTime(std::function<void(const std::string&)> callFun);
    /// Sets the server-time address.
    void SetServeTimeUrl(const std::string& url);
    /// Loads a mock configuration.
    void InitMockConfig();

    /// The value of `key` under the sales channel's element of the packed "GameConfig.xml", or "".
    std::string getGameConfigXmlByKey(const std::string& key);

    /// Converts an interface rectangle for native ads: its size, the canvas size in the same units, and
    /// (x, y) from the canvas's top-left corner to the rectangle's pivot, y pointing down. Without a root
    /// canvas the outputs stay as they were.
    void ConvertNativeParam(const CanvasRect& rect, float& x, float& y, float& width, float& height,
                            float& winWidth, float& winHeight);
    /// ConvertNativeParam of an interface rectangle, measured under its root canvas.
    void ConvertNativeParam(const engine::RectTransform& rect, float& x, float& y, float& width,
                            float& height, float& winWidth, float& winHeight);
    /// Whether the rectangle, scaled to screen pixels, lies inside the host's safe area.
    bool SafeAreaCheck(const CanvasRect& trans);
    /// SafeAreaCheck of an interface rectangle, measured under its root canvas.
    bool SafeAreaCheck(const engine::RectTransform& trans);

    // Answers from the host (one text argument each).

    /// The online-parameter outcome: "0" is success.
    void GetGameConfigCallBack(const std::string& result);
    /// A questionnaire answer: action '#' info.
    void GetQuestionDataCallBack(const std::string& result);
    /// A survey answer: action '#' info.
    void GetSurveyDataCallBack(const std::string& result);
    /// An account-service answer: action '#' flag '#' JSON.
    void ReportUserDataCallBack(const std::string& info);
    /// The update information (JSON, or empty).
    void ApkUpdateCallBack(const std::string& info);
    /// Sets the callback that gets the next update information.
    void SetApkUpdateCallback(ApkUpdateCallback callback);
    /// The server time.
    void DataCallBack(const std::string& info);
    /// The certification outcome: code '#' text '#' code.
    void AuthCertifyCallBack(const std::string& info);
    /// The permission answer (JSON).
    void RequestPermissionsCallBack(const std::string& param);
    /// The questionnaire page's outcome: "true" when filled in.
    void QuestionnaireCallBack(const std::string& info);
    /// The account level or information.
    void AccountLevelCallBack(const std::string& lev);
    /// A push outcome: key '#' code '#' text.
    void PushCallBack(const std::string& info);
    /// The host asks for the active scene's name.
    void GetSceneNameCallBack();

    /// Whether an online-parameter callback is pending.
    bool HasPendingGameConfigCallback() const { return static_cast<bool>(getGameConfigCallFun); }
    /// How many account-service callbacks wait under that action key.
    size_t PendingReports(const std::string& action) const;

private:
    void SceneNameAnswer(const std::string&) { GetSceneNameCallBack(); }
    void QuestionAnswer(const std::string& text, std::map<std::string, std::deque<QuestionCallback>>& queues);
    void EnqueueReport(const std::string& action, ReportUserDataCallback callback);

    GameConfigCallback getGameConfigCallFun;
    std::map<std::string, std::deque<QuestionCallback>> dicQuestionFunc;
    std::map<std::string, std::deque<SurveyCallback>> dicSurveyFunc;
    std::map<std::string, std::deque<ReportUserDataCallback>> reportUserDataCallback;
    ApkUpdateCallback apkUpdateCallback;
    std::function<void(const std::string&)> dataCallFun;
    std::function<void(int, const std::string&, int)> authCertifyCallBack;
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool)> _surveyCallback;
    std::function<void(bool, const std::string&)> _accountLevelCallBack;
    std::function<void(bool, const engine::Json&)> _accountInfoCallBack;
    std::map<std::string, std::function<void(int, const std::string&)>> _pushCallBack;
};

} // namespace Oru
