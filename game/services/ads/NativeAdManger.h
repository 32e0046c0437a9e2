#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/sdk/SingletonMono.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Oru
{
enum class ADResult;
struct ADParam;
} // namespace Oru

/// The game's one door to ads and the publisher's statistics: rewarded ads by placement with a reward and a
/// failure action, readiness tests, the paced interstitials, the banner, the native ad in the open dialog's
/// frame, the push view, the floating tip, the online parameters, and the back key's exit panel. It is kept
/// across scene changes; the first instance wins.
class NativeAdManger : public SingletonMono<NativeAdManger>
{
    SILK_TYPE(NativeAdManger)

    /// Made before the rest of its scene, so that every start finds it.
    static constexpr int CREATION_ORDER = -900;
    /// Seconds of interstitial pacing until the online parameters say otherwise.
    static constexpr float DEFAULT_CP = 60;
    /// Hatched eggs per hatch interstitial by default.
    static constexpr float DEFAULT_ZZ = 4;
    /// Player kills per kill interstitial by default.
    static constexpr float DEFAULT_RL = 20;
    /// Seconds without interstitials after an ad was watched or closed.
    static constexpr double AFTER_AD_PAUSE_SECONDS = 10;
    /// Seconds within which the same placement is reported ready only once.
    static constexpr double READY_REPORT_SECONDS = 2;
    /// Seconds of game time within which the same tip is not shown twice.
    static constexpr double TIP_REPEAT_SECONDS = 0.3;
    /// The interstitial that is never refused for the game-menu pacing.
    static constexpr const char* EXIT_GAME_POSITION = "exit_game";
    /// The banner's position.
    static constexpr const char* BANNER_POSITION = "banner";
    /// The native ad's position.
    static constexpr const char* NATIVE_POSITION = "load_msg";
    /// The push view's position.
    static constexpr const char* PUSH_POSITION = "mini_video";
    /// The stored count of game-menu showings.
    static constexpr const char* SHOW_GAME_MENU_KEY = "ShowgameMenu";
    /// The tip when a rewarded ad is not ready.
    static constexpr const char* TIP_NOT_READY = "视频广告未加载完成，请稍后再试！";
    /// The tip when a rewarded ad was not watched to the end.
    static constexpr const char* TIP_NOT_WATCHED = "视频广告未观看完整！";

    /// The native-ad frame where "load_msg" is drawn.
    engine::Handle<engine::RectTransform> ysPlane;
    /// The push-view frame of "mini_video".
    engine::Handle<engine::RectTransform> m_push;
    /// The exit panel shown by the back key.
    engine::Handle<engine::GameObject> exitPanel;
    /// The play-again panel shown after some rewarded ads.
    engine::Handle<engine::GameObject> agaginPanel;
    /// The template's GM panel.
    engine::Handle<engine::GameObject> GM;
    /// The floating tip's template (an image with a text inside).
    engine::Handle<engine::GameObject> p_tip;
    /// The text of the tip's template.
    engine::Handle<engine::Text> tip_txt;
    /// A further frame the scene may set; nothing reads it.
    engine::Handle<engine::RectTransform> ysIosPlane;
    /// A further object the scene may set; nothing reads it.
    engine::Handle<engine::GameObject> nativeAd;
    /// A further object the scene may set; nothing reads it.
    engine::Handle<engine::GameObject> banner;
    /// A further object the scene may set; nothing reads it.
    engine::Handle<engine::GameObject> plaque;

    /// Set in the authoring tool: every readiness test fails.
    bool noAd = false;
    /// Seconds of interstitial pacing ("cp"); 0 turns the periodic interstitial off.
    float cp = DEFAULT_CP;
    /// Hatched eggs per hatch interstitial ("zz").
    float zz = DEFAULT_ZZ;
    /// Player kills per kill interstitial ("rl").
    float rl = DEFAULT_RL;
    /// Player kills since the last kill interstitial request.
    int killCount = 0;
    /// Hatched eggs since the last hatch interstitial request.
    int hatchCount = 0;
    /// The online parameters have arrived.
    bool IsGameParamInfoGot = false;
    /// An interstitial request is under way.
    bool showPlaqueAd = false;
    /// The time scale kept while the exit panel is open; -1 when none is kept.
    float m_timeScale = 1;
    /// How many push-view closes are in force.
    int closePushPanel = 0;
    // The pacing moments are seconds on the game's unscaled clock, which only runs forwards: a clock set
    // back on the device cannot refuse every interstitial, and a fast-forward run paces as real play does.
    /// Interstitials are answered at once before this moment.
    double openPlaqueAdTime = 0;
    /// The placement last reported as ready.
    std::string lastadpos;
    /// When it was reported.
    double lastadposTime = 0;
    /// When the game menu was last shown.
    double showGameMenuTime = 0;
    /// The last tip's text.
    std::string cur_tip;
    /// The game time at which the last tip's rise began.
    float cur_time = 0;
    /// The native ad is open.
    bool isOpenYs = false;
    /// Template counter; only ClearNativeAd resets it.
    int openYsViewNum = 0;
    /// Template counter; only ClearNativeAd resets it.
    int noOpenYsViewNum = 0;
    /// Template flag.
    bool enableSwip = false;
    /// Template flag.
    bool openYs = false;

    template <class V> void Fields(V& v)
    {
        v("ysPlane", ysPlane);
        v("m_push", m_push);
        v("exitPanel", exitPanel);
        v("agaginPanel", agaginPanel);
        v("GM", GM);
        v("p_tip", p_tip);
        v("tip_txt", tip_txt);
        v("ysIosPlane", ysIosPlane);
        v("nativeAd", nativeAd);
        v("banner", banner);
        v("plaque", plaque);
        v("noAd", noAd);
        v("cp", cp);
        v("zz", zz);
        v("rl", rl);
        v("killCount", killCount);
        v("hatchCount", hatchCount);
        v("IsGameParamInfoGot", IsGameParamInfoGot);
        v("showPlaqueAd", showPlaqueAd);
        v("m_timeScale", m_timeScale);
        v("closePushPanel", closePushPanel);
        v("isOpenYs", isOpenYs);
    }

    /// Whether a placement is ready; with `tj` a ready placement is reported ("ad_video_ready"), once per
    /// two seconds for the same placement. Always true on the "common" channel.
    bool IsAdReady(const std::string& adPos, bool tj);
    /// Shows the rewarded ad adPos: `action` is the reward, `failAction` (may be empty) the no-reward path.
    /// Either may run inside this call (the "common" channel, an ad that is not ready).
    void OpenAd(const std::string& adPos, std::function<void()> action, std::function<void()> failAction);
    /// Asks for an interstitial under the pacing rules. The action runs when the request is over, also when
    /// no ad is shown, except when the game menu was shown less than cp seconds ago: then nothing runs.
    void OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl);

    /// Opens the banner (once only on the Huawei channel).
    void OpenBanner();
    /// Closes the banner.
    void CloseBanner();
    /// At the end of the frame opens the native ad in ysPlane when it is ready (closing the banner off
    /// Huawei); the delay is not used.
    void OpenNativeAd(float dealy = 0);
    /// Closes the native ad and reopens the banner off Huawei.
    void CloseNativeAd();
    /// While the native ad is open: closes it and resets the template counters.
    void ClearNativeAd();
    /// While the native ad is open: closes its view, keeping it counted as open.
    void OpenNoYsView();
    /// While the native ad is open: opens it in ysPlane again.
    void CloseNoYsView();
    /// Ends one push-view close; the last one reopens the push view.
    void OpenPushView();
    /// Closes the push view (nested: each close needs its open).
    void ClosePushView();

    /// Shows a floating tip; the same text again within 0.3 s of game time is dropped.
    void PopTip(const std::string& txt_tip);
    /// Asks the host for the online parameters once; "cp", "zz" and "rl" are read when they arrive.
    void GetServerConfig();
    /// Sends the statistic "app_loading_show".
    void ShowLoadingTj();
    /// Counts and reports a showing of the game menu, which starts the interstitials' pacing.
    void ShowgameMenu();

    /// Shows the play-again panel.
    void OpenAgainPanel();
    /// Hides the play-again panel.
    void CloseAgainPanel();
    /// The exit panel's quit button: the host ends the application.
    void OnCloseGame();
    /// The exit panel's close button: the time scale comes back and the panel goes.
    void OnCloseExit();
    /// Shows the GM panel.
    void OpenGM();

    /// Template statistic: the stored entered level ("levelEnter").
    int GetTjEnterLevel();
    /// Stores the entered level.
    void SetTjEnterLevel(int level);
    /// Template statistic: the stored failed level ("levelFail").
    int GetTjFailLevel();
    /// Stores the failed level.
    void SetTjFailLevel(int level);
    /// Template statistic: the stored finished level ("levelFinish").
    int GetTjFinishLevel();
    /// Stores the finished level.
    void SetTjFinishLevel(int level);
    /// Reports a level entered, once per new level.
    void LevelEnterStat(int level);
    /// Reports a level finished, once per new level.
    void LevelSueccessStat(int level);
    /// Reports a level failed, once per new level.
    void LevelFailStat(int level);
    /// Whether the level was finished already.
    bool LevelIsCompLetion(int level);
    /// Reports an upgrade choice.
    void SelfUpgradeTj(const std::string& key, int level, bool isLookad);
    /// Reports a button choice.
    void SelfButtonTj(const std::string& key, int level, bool isLookad);
    /// Reports a catch.
    void selfFishTj(const std::string& name, int number);
    /// Reports the stage start.
    void StageTJ();
    /// Reports a game start at the stored level.
    void StartGameInfoTj(int level);
    /// Reports a game's result.
    void GameInfoTj(int result);
    /// Reports a sign-in.
    void Tj_Sign(const std::string& monetType);
    /// Reports a room upgrade.
    void UpgradeTJ(const std::string& pos, int level);
    /// Reports a shop purchase.
    void ShopTJ(const std::string& pos, int level);

    /// Watches the back key.
    void Update() override;

protected:
    /// The confirmed instance keeps its object across scene changes and starts its clocks.
    void AwakeValidly() override;

private:
    double Now() const;
    double GameTime() const;
    int PlayerLevel();
    void OnGameConfig(bool result);
    void OnRewarded(Oru::ADResult result, const Oru::ADParam* param, const std::function<void()>& action,
                    const std::function<void()>& failAction);
    void OnBackKey();
    engine::Routine NativeAdRoutine();
    void SelfChoiceTj(const std::string& operation, const std::string& eventPrefix, const std::string& key,
                      int level, bool isLookad);
    void SendEvent(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& attributes);
};
