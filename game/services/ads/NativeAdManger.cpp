/*
 * Runs the game's ad flow on top of ADManager: rewarded ads, interstitials, a banner, a native ad
 * and a push view, along with tips, the exit panel and level statistics. A request passes local
 * gates first, such as bypass flags, network and time holds, then goes to ADManager, whose answer
 * returns through a handle that may have gone empty. Marks on the unscaled clock hold
 * interstitials back after the menu and after other ads. The back key freezes the time scale and
 * closing the panel restores it. Level marks in the preferences keep repeats out of the
 * statistics.
 */
#include "game/services/ads/NativeAdManger.h"

#include "engine/host/HostService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Numbers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/util/TweenExtensions.h"
#include "game/services/ads/ADManager.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/GlobalDate.h"
#include "game/services/sdk/PayManager.h"
#include "game/services/sdk/ToolManager.h"
#include "game/services/stats/TjManager.h"

#include <limits>

SILK_REGISTER_COMPONENT(NativeAdManger);

namespace
{
const char* const STAT_COLOUR = "<color=#00C1FF><b>";
const char* const STAT_END = "</b></color>";

// An online parameter as a whole decimal number: unreadable keeps the value, negative sets the default.
void ReadParameter(Oru::CoreManager& core, const char* key, float& field, float fallback)
{
    int value = 0;
    if (!engine::TryParseInt(core.GetConfigValue(key), value)) return;
    // For cp, "45" gives 45 and "-1" gives DEFAULT_CP. "0" is kept as 0, which switches off the
    // interstitial hold after the menu.
    field = value < 0 ? fallback : static_cast<float>(value);
}

// Stays at the largest int, because adding 1 to it would be signed overflow, which is undefined in
// C++.
int SaturatingIncrement(int value)
{
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

bool IsHuawei()
{
    return GlobalDate::Current().gameChannel == GlobalDate::Channel::HuaWei;
}

// With either flag set, IsAdReady answers true without asking the host and a rewarded request runs
// its action at once with no ad.
bool AdBypass()
{
    const GlobalDate::State& global = GlobalDate::Current();
    return global.isCommon || global.isSucai;
}

Oru::ADManager* Ads()
{
    return Oru::ADManager::Instance();
}

// A tween of a rectangle's anchored y on real time; it dies with the rectangle.
engine::Tweener<float> AnchorY(engine::TweenManager& tweens, engine::RectTransform& rect, float y, float duration)
{
    engine::Handle<engine::RectTransform> handle(&rect);
    // Getter and setter both test the handle, since the rectangle can be destroyed between two
    // ticks. Unscaled time keeps a tip moving while the exit panel holds the time scale at 0.
    return tweens
        .To<float>([handle] { return handle ? handle->AnchoredPosition().y : 0.0f; },
                   [handle](const float& value)
                   {
                       if (engine::RectTransform* r = handle.Get()) r->SetAnchoredPositionY(value);
                   },
                   y, duration)
        .SetTarget(&rect)
        .SetUnscaled();
}
} // namespace

void NativeAdManger::AwakeValidly()
{
    DontDestroyOnLoad();
    // All three marks start at the present moment, not at 0. Interstitials are therefore not held
    // by openPlaqueAdTime at the start, but the cp hold already counts from here, before the menu
    // is first shown.
    const double now = Now();
    openPlaqueAdTime = now;
    lastadposTime = now;
    showGameMenuTime = now;
}

double NativeAdManger::Now() const
{
    // The unscaled game clock: monotonic, untouched by the device's date, time zone or summer time, and
    // driven by the fixed steps of a timed run.
    return GetWorld().GetTime().UnscaledTime();
}

// Used for the tip repeat test alone. cur_time is taken from this clock, so it must not be
// compared with Now().
double NativeAdManger::GameTime() const
{
    return GetWorld().GetTime().FrameTime();
}

// Gives 0 when the world has no level source; a stage-controlled interstitial then asks the host
// about level 0.
int NativeAdManger::PlayerLevel()
{
    const IPlayerLevelSource* source = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    return source ? source->PlayerLevel() : 0;
}

// ---------------------------------------------------------------------------------------------------------
// Readiness and rewarded ads

bool NativeAdManger::IsAdReady(const std::string& adPos, bool tj)
{
    // The order sets the priority: the bypass wins even over noAd and a missing network, and the
    // host is asked last, only when the local tests have passed.
    if (AdBypass()) return true;
    if (noAd) return false;
    if (!engine::HostService::Of(GetWorld()).NetworkReachable())
    {
        engine::Log::Error("网络不可用!");
        return false;
    }
    if (!Oru::ADManager::ExistingInstance()) engine::Log::Error("Oru.ADManager.Instance is null");
    Oru::ADManager* ads = Ads();
    const bool ready = ads && ads->IsAdReady(adPos);
    if (!ready || !tj) return ready;
    const double now = Now();
    // With a pause of 60 seconds, a placement reported at 100 is not reported again at 130 but is
    // at 160. Asking for another placement in between replaces lastadpos, so going A, B, A reports
    // three times. Only the event is held back; the answer stays true.
    if (adPos == lastadpos && now - lastadposTime < READY_REPORT_SECONDS) return true;
    // Reported once per placement and pause: only the last reported placement is remembered.
    lastadpos = adPos;
    lastadposTime = now;
    SendEvent("ad_video_ready", {{"ad_pos", adPos}});
    return true;
}

void NativeAdManger::OpenAd(const std::string& adPos, std::function<void()> action, std::function<void()> failAction)
{
    if (AdBypass())
    {
        engine::Log::Error("Open\u3000AD  " + adPos);
        if (action) action();
        return;
    }
    // Passing false keeps this check from sending ad_video_ready, so that event comes only from
    // callers that ask for it.
    if (IsAdReady(adPos, false))
    {
        if (Oru::ADManager* ads = Ads())
        {
            // The host's answer can come long after this call, so the callback holds a handle
            // instead of this. Both actions are moved only once an ADManager is at hand; without
            // one, failAction is still intact for the call at the end.
            engine::Handle<NativeAdManger> self(this);
            ads->OpenAd(
                adPos,
                [self, action = std::move(action), failAction = std::move(failAction)](
                    Oru::ADResult result, const Oru::ADParam* param)
                {
                    if (NativeAdManger* manager = self.Get())
                        manager->OnRewarded(result, param, action, failAction);
                    else if (result == Oru::ADResult::Success && action)
                        action(); // the reward was earned even if the manager went meanwhile
                    else if (result != Oru::ADResult::Success && failAction)
                        failAction();
                },
                nullptr);
            return;
        }
    }
    if (failAction) failAction();
    PopTip(TIP_NOT_READY);
}

// Settles a rewarded ad: one of the two actions runs, if given, and a miss also shows a tip. param
// is null when the ad was not ready, so it is tested before isPlayAgain is read.
void NativeAdManger::OnRewarded(Oru::ADResult result, const Oru::ADParam* param, const std::function<void()>& action,
                                const std::function<void()>& failAction)
{
    switch (result)
    {
    case Oru::ADResult::Failed:
        if (failAction) failAction();
        PopTip(TIP_NOT_WATCHED);
        break;
    case Oru::ADResult::NotReady:
        // An ad that turns out not to be ready ends the offer like any other miss: callers that paused the
        // game before asking resume it in their failure action.
        if (failAction) failAction();
        PopTip(TIP_NOT_READY);
        break;
    case Oru::ADResult::Success:
        if (param && param->isPlayAgain == 0) OpenAgainPanel();
        if (action)
        {
            // Set before the action runs, so an interstitial requested inside the action already
            // falls within the pause: it shows nothing and goes straight to its own after-action.
            openPlaqueAdTime = Now() + AFTER_AD_PAUSE_SECONDS;
            action();
        }
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Interstitials

void NativeAdManger::OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl)
{
    // With cp at 30 and the menu shown at 100, a request at 120 is dropped and one at 130 goes on.
    // EXIT_GAME_POSITION skips this hold.
    const double now = Now();
    // Refused outright, without the after-action, while the game menu was shown too recently.
    if (adpos != EXIT_GAME_POSITION && now - showGameMenuTime < static_cast<double>(cp))
        return;
    // From here on the after-action runs whether or not an ad shows, so callers can continue their
    // flow in it. The lambda holds action by reference and must not be called once action has been
    // moved into the ad callback below.
    auto finish = [&action]
    {
        if (action) action();
    };
    if (GlobalDate::Current().isCommon || now < openPlaqueAdTime)
    {
        finish();
        return;
    }
    Oru::ADManager* ads = Ads();
    if (!ads)
    {
        finish();
        return;
    }
    // The host is asked about the level only for stage-controlled requests. The second test keeps
    // a request from opening an interstitial while another one is still waiting for its outcome.
    if ((isStageControl && !ads->IsAdBeOpenInLevel(adpos, PlayerLevel())) || showPlaqueAd)
    {
        showPlaqueAd = false;
        finish();
        return;
    }
    // Must be set before OpenAd, which calls back inside the call when the position is not ready.
    // Set afterwards, the flag would stay true with no ad on screen and the next request would be
    // refused.
    showPlaqueAd = true;
    engine::Handle<NativeAdManger> self(this);
    ads->OpenAd(
        adpos,
        [self, action = std::move(action)](Oru::ADResult result, const Oru::ADParam*)
        {
            NativeAdManger* manager = self.Get();
            if (manager && result == Oru::ADResult::Success)
            {
                manager->openPlaqueAdTime = manager->Now() + AFTER_AD_PAUSE_SECONDS;
                engine::Log::Error("关闭 插屏");
            }
            // The handle is read again after the action, because the action may destroy the
            // manager. Clearing the flag last also means an interstitial requested inside the
            // action finds it still set.
            if (action) action();
            if (NativeAdManger* after = self.Get()) after->showPlaqueAd = false;
        },
        nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Banner, native ad, push view

void NativeAdManger::OpenBanner()
{
    GlobalDate::State& global = GlobalDate::Current();
    // On Huawei the banner is opened once and left alone while isOpenBanner is set; CloseBanner
    // does not clear that flag. Other channels open it again on each call, which lets it alternate
    // with the native ad.
    if (global.gameChannel == GlobalDate::Channel::HuaWei && global.isOpenBanner) return;
    engine::Log::Info("OpenBanner");
    if (Oru::ADManager* ads = Ads()) ads->OpenAd(BANNER_POSITION, nullptr, nullptr);
    global.isOpenBanner = true;
}

void NativeAdManger::CloseBanner()
{
    if (Oru::ADManager* ads = Ads()) ads->CloseAd(BANNER_POSITION);
}

// The delay argument has no effect; the routine below waits until the end of the frame and no
// longer.
void NativeAdManger::OpenNativeAd(float /*dealy*/)
{
    StartRoutine(NativeAdRoutine());
}

engine::Routine NativeAdManger::NativeAdRoutine()
{
    // Lets the caller finish its frame first. After the back key, the exit panel is then already
    // up and the time scale is 0.
    co_yield engine::WaitEndOfFrame{};
    if (!IsAdReady(NATIVE_POSITION, false)) co_return;
    engine::RectTransform* frame = ysPlane.Get();
    Oru::ADManager* ads = Ads();
    if (!frame || !ads)
    {
        // A manager made bare, without its frames, has nowhere to draw the native ad.
        engine::Log::Warning("[NativeAdManger] The native ad has no frame to open in");
        co_return;
    }
    ads->OpenYsAdWhenReady(*frame, NATIVE_POSITION);
    // Means wanted, not visible: the flag is set while the ad may still be waiting to become
    // ready. The close methods test it, so a pending wait can be cancelled too.
    isOpenYs = true;
    if (!IsHuawei()) CloseBanner();
}

void NativeAdManger::CloseNativeAd()
{
    // CloseAd also ends a wait that is still running, so the ad cannot appear after its place has
    // been closed. Outside Huawei the banner that gave way to the native ad comes back.
    if (Oru::ADManager* ads = Ads()) ads->CloseAd(NATIVE_POSITION);
    isOpenYs = false;
    if (!IsHuawei()) OpenBanner();
}

void NativeAdManger::ClearNativeAd()
{
    // Without this test, clearing when nothing was opened would still go through CloseNativeAd and
    // open the banner again outside Huawei.
    if (!isOpenYs) return;
    engine::Log::Info("清理原生");
    CloseNativeAd();
    openYsViewNum = 0;
    noOpenYsViewNum = 0;
}

void NativeAdManger::OpenNoYsView()
{
    // Hides the native ad for a while. isOpenYs stays true on purpose of the pair, since
    // CloseNoYsView reads it to decide whether there is an ad to bring back; the banner is not
    // touched.
    if (!isOpenYs) return;
    if (Oru::ADManager* ads = Ads()) ads->CloseAd(NATIVE_POSITION);
}

void NativeAdManger::CloseNoYsView()
{
    if (!isOpenYs) return;
    engine::RectTransform* frame = ysPlane.Get();
    Oru::ADManager* ads = Ads();
    // Opens directly instead of starting a readiness wait, unlike the first opening in
    // NativeAdRoutine.
    if (frame && ads) ads->OpenNativeAd(*frame, NATIVE_POSITION);
}

// Counts how many closers hide the push view; only the first one closes the ad. Two closers take
// closePushPanel from 0 to 1 to 2. The first OpenPushView then lowers it to 1 and shows nothing,
// and the second sets it to 0 and opens the ad again. Each close therefore needs its matching
// open.
void NativeAdManger::ClosePushView()
{
    if (closePushPanel <= 0)
    {
        engine::Log::Info("ClosePushView");
        if (Oru::ADManager* ads = Ads()) ads->CloseAd(PUSH_POSITION);
    }
    closePushPanel = SaturatingIncrement(closePushPanel);
}

void NativeAdManger::OpenPushView()
{
    if (closePushPanel >= 2)
    {
        --closePushPanel; // another closer is still active
        return;
    }
    // Reached with a count of 1 or less, so an open without an earlier close also ends at 0 and
    // still shows the push view.
    closePushPanel = 0;
    engine::Log::Info("OpenPushView");
    if (!Oru::ADManager::ExistingInstance()) engine::Log::Error("Oru.ADManager.Instance is null");
    engine::RectTransform* frame = m_push.Get();
    Oru::ADManager* ads = Ads();
    if (frame && ads) ads->OpenYsAdWhenReady(*frame, PUSH_POSITION);
}

// ---------------------------------------------------------------------------------------------------------
// Tip

void NativeAdManger::PopTip(const std::string& txt_tip)
{
    // Only the same text is held back; a different tip shows at once. cur_time is set when the
    // tip's first tween starts, not here, so the repeat time runs from the moment the tip begins
    // to move.
    if (txt_tip == cur_tip && GameTime() - static_cast<double>(cur_time) < TIP_REPEAT_SECONDS) return;
    cur_tip = txt_tip;
    engine::GameObject* tip = p_tip.Get();
    if (!tip)
    {
        engine::Log::Warning("[NativeAdManger] No tip template to show: " + txt_tip);
        return;
    }
    // The text goes into the template before it is copied, so the clone is created with it already
    // in place.
    if (engine::Text* text = tip_txt.Get()) text->SetText(txt_tip);
    engine::GameObject* clone = GetWorld().Instantiate(*tip, tip->GetTransform().Parent());
    if (!clone) return;
    clone->SetActive(true);
    engine::RectTransform* rect = clone->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<engine::GameObject> cloneHandle(clone);
    engine::Handle<NativeAdManger> self(this);
    // The clone rises to 150 in the first 0.5 seconds, rests until 0.8, then rises to 350 and is
    // destroyed at about 1.6 seconds.
    AnchorY(tweens, *rect, 150.0f, 0.5f)
        .OnStart(
            [cloneHandle, self]
            {
                if (engine::GameObject* c = cloneHandle.Get()) c->SetActive(true);
                if (NativeAdManger* manager = self.Get())
                    manager->cur_time = static_cast<float>(manager->GameTime());
            });
    if (engine::Image* image = clone->GetComponent<engine::Image>())
        Extensions::TweenExtensions::AlphaTo(*image, 0.3f, 0.8f).SetDelay(0.8f).SetUnscaled();
    // The 0.8 second delay must stay longer than the first rise of 0.5 seconds, or two tweens
    // would drive the same anchored y at once.
    AnchorY(tweens, *rect, 350.0f, 0.8f)
        .SetDelay(0.8f)
        .OnComplete(
            [cloneHandle, self]
            {
                engine::GameObject* c = cloneHandle.Get();
                NativeAdManger* manager = self.Get();
                if (c && manager) manager->GetWorld().Destroy(c);
            });
}

// ---------------------------------------------------------------------------------------------------------
// Online parameters and statistics

void NativeAdManger::GetServerConfig()
{
    // The flag is set only by a successful answer, so after a failed one a later call asks again.
    if (IsGameParamInfoGot) return;
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    if (!core) return;
    engine::Handle<NativeAdManger> self(this);
    core->InitGameConfig(1,
                         [self](bool result)
                         {
                             if (NativeAdManger* manager = self.Get()) manager->OnGameConfig(result);
                         });
}

void NativeAdManger::OnGameConfig(bool result)
{
    engine::Log::Info(std::string("GetGameParamInfo,result: ") + engine::BoolText(result));
    if (!result) return;
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    if (!core) return;
    // Set only after both the result and the CoreManager have been checked. A parameter whose
    // value cannot be read keeps what it had and does not cause another request.
    IsGameParamInfoGot = true;
    ReadParameter(*core, "cp", cp, DEFAULT_CP);
    ReadParameter(*core, "zz", zz, DEFAULT_ZZ);
    ReadParameter(*core, "rl", rl, DEFAULT_RL);
}

// Sends nothing when there is no TjManager. An event without attributes uses the call without a
// map instead of passing an empty one.
void NativeAdManger::SendEvent(const std::string& eventId,
                               const std::vector<std::pair<std::string, std::string>>& attributes)
{
    Oru::TjManager* tj = Oru::TjManager::Instance();
    if (!tj) return;
    if (attributes.empty())
    {
        tj->TJCustomEvent(eventId);
        return;
    }
    const engine::HostMap map(attributes.begin(), attributes.end());
    tj->TJCustomEvent(eventId, &map);
}

void NativeAdManger::ShowLoadingTj()
{
    SendEvent("app_loading_show", {});
}

void NativeAdManger::ShowgameMenu()
{
    SendEvent("app_home_show", {});
    engine::PrefsStore& prefs = GetWorld().Prefs();
    prefs.SetInt(SHOW_GAME_MENU_KEY, SaturatingIncrement(prefs.GetInt(SHOW_GAME_MENU_KEY, 0)));
    prefs.Flush();
    // Restarts the cp hold, so interstitials are refused for the next cp seconds. This mark is on
    // the unscaled game clock, while the two panel times below are local dates; the two kinds
    // cannot be compared.
    showGameMenuTime = Now();
    GlobalDate::State& global = GlobalDate::Current();
    global.OpenLikePanelTime = GetWorld().DateClock().LocalNow();
    global.OpenTipsPanelTime = global.OpenLikePanelTime;
    engine::Log::Error("ShowgameMenu");
}

// ---------------------------------------------------------------------------------------------------------
// Back key and panels

void NativeAdManger::Update()
{
    if (GetWorld().GetInput().GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void NativeAdManger::OnBackKey()
{
    Oru::PayManager* pay = Oru::PayManager::Instance();
    // When the pay layer supports its own exit, it takes over completely: the panel, the native ad
    // and the time scale stay untouched.
    if (pay && pay->IsSupportExit())
    {
        engine::Log::Info("---IsSupportExit");
        pay->OpenExitGame();
        return;
    }
    engine::GameObject* panel = exitPanel.Get();
    if (!panel)
    {
        // Without a panel there would be no button to give the time scale back.
        engine::Log::Warning("[NativeAdManger] There is no exit panel to show");
        return;
    }
    // A second press must stop here. It would otherwise save the frozen scale of 0 as m_timeScale,
    // and closing the panel could no longer bring the game's speed back. It would also count a
    // second ClosePushView.
    if (panel->ActiveSelf()) return;
    engine::Log::Info("---Not SupportExit");
    engine::Time& time = GetWorld().GetTime();
    m_timeScale = time.TimeScale();
    // Counted as one closer; OnCloseExit gives it back under the same MENU test, so the game state
    // should not change while the panel is up.
    if (GlobalDate::Current().gameState == GlobalDate::GameState::MENU) ClosePushView();
    panel->SetActive(true);
    StartRoutine(NativeAdRoutine());
    time.SetTimeScale(0.0f);
}

void NativeAdManger::OnCloseGame()
{
    if (Oru::ToolManager* tool = Oru::ToolManager::Instance()) tool->ApplicationExit();
}

void NativeAdManger::OnCloseExit()
{
    engine::Time& time = GetWorld().GetTime();
    // -1 marks that no scale is saved. With 1 saved and the game frozen at 0, the scale goes back
    // to 1 and the mark to -1, so another close does not force an old scale onto the game.
    if (m_timeScale != -1.0f && m_timeScale != time.TimeScale())
    {
        time.SetTimeScale(m_timeScale);
        m_timeScale = -1.0f;
    }
    if (GlobalDate::Current().gameState == GlobalDate::GameState::MENU) OpenPushView();
    if (engine::GameObject* panel = exitPanel.Get()) panel->SetActive(false);
    // Ends the native ad that OnBackKey started, or its wait, and outside Huawei opens the banner
    // again.
    if (NativeAdManger* instance = Instance()) instance->CloseNativeAd();
}

void NativeAdManger::OpenAgainPanel()
{
    if (engine::GameObject* panel = agaginPanel.Get()) panel->SetActive(true);
}

void NativeAdManger::CloseAgainPanel()
{
    if (engine::GameObject* panel = agaginPanel.Get()) panel->SetActive(false);
}

void NativeAdManger::OpenGM()
{
    if (engine::GameObject* panel = GM.Get()) panel->SetActive(true);
    // Runs even when there is no panel, and outside Huawei it also opens the banner.
    CloseNativeAd();
}

// ---------------------------------------------------------------------------------------------------------
// Template statistics

namespace
{
const char* const LEVEL_ENTER_KEY = "levelEnter";
const char* const LEVEL_FAIL_KEY = "levelFail";
const char* const LEVEL_FINISH_KEY = "levelFinish";
const char* const CURRENT_LEVEL_KEY = "CurrentLevelCounterID";

void Summary(const std::string& operation, const std::string& details)
{
    engine::Log::Info(std::string(STAT_COLOUR) + operation + " 统计：" + STAT_END + details);
}

void Colour(const std::string& text, int level)
{
    engine::Log::Info(std::string(STAT_COLOUR) + text + STAT_END + std::to_string(level));
}
} // namespace

// These three pairs keep the highest level already reported as entered, failed and finished. A
// missing key reads as 0, so counting starts at level 1.
int NativeAdManger::GetTjEnterLevel()
{
    return GetWorld().Prefs().GetInt(LEVEL_ENTER_KEY, 0);
}
void NativeAdManger::SetTjEnterLevel(int level)
{
    GetWorld().Prefs().SetInt(LEVEL_ENTER_KEY, level);
}
int NativeAdManger::GetTjFailLevel()
{
    return GetWorld().Prefs().GetInt(LEVEL_FAIL_KEY, 0);
}
void NativeAdManger::SetTjFailLevel(int level)
{
    GetWorld().Prefs().SetInt(LEVEL_FAIL_KEY, level);
}
int NativeAdManger::GetTjFinishLevel()
{
    return GetWorld().Prefs().GetInt(LEVEL_FINISH_KEY, 0);
}
void NativeAdManger::SetTjFinishLevel(int level)
{
    GetWorld().Prefs().SetInt(LEVEL_FINISH_KEY, level);
}

void NativeAdManger::LevelEnterStat(int level)
{
    Summary("LevelEnterStat", " level:" + std::to_string(level));
    // With 5 stored, entering 5 or 3 again is only logged, while 6 is reported and becomes the new
    // mark. This keeps replays out of the statistics.
    if (level <= GetTjEnterLevel())
    {
        Colour("重复进入关卡 不统计： ", level);
        return;
    }
    if (Oru::TjManager* tj = Oru::TjManager::Instance()) tj->StartLevel(std::to_string(level));
    Colour("进入关卡: L_", level);
    SetTjEnterLevel(level);
}

void NativeAdManger::LevelSueccessStat(int level)
{
    Summary("LevelSueccessStat", " level:" + std::to_string(level));
    if (level <= GetTjFinishLevel())
    {
        Colour("重复完成关卡 不统计：", level);
        return;
    }
    if (Oru::TjManager* tj = Oru::TjManager::Instance()) tj->FinishLevel(std::to_string(level), "");
    Colour("完成关卡: L_", level);
    SetTjFinishLevel(level);
    // Raising the fail mark as well means that losing a replay of a level already won is not
    // reported: after finishing 4, a failure on 4 is skipped and one on 5 counts.
    SetTjFailLevel(level);
}

void NativeAdManger::LevelFailStat(int level)
{
    Summary("LevelFailStat", " level:" + std::to_string(level));
    // Only the first failure on a level is reported, and none after the level has been finished,
    // since LevelSueccessStat moves this mark too.
    if (level <= GetTjFailLevel())
    {
        Colour("重复关卡失败 不统计：", level);
        return;
    }
    if (Oru::TjManager* tj = Oru::TjManager::Instance()) tj->FailLevel(std::to_string(level), "");
    Colour("失败关卡: L_", level);
    SetTjFailLevel(level);
}

bool NativeAdManger::LevelIsCompLetion(int level)
{
    Summary("LevelIsCompLetion", " level:" + std::to_string(level));
    // Compares with the highest finished level, not with a list: with 7 stored, levels 1 to 7
    // count as completed even if one was skipped, and 8 does not.
    if (GetTjFinishLevel() < level) return false;
    Colour("当前关卡已通关 不给予奖励", level);
    return true;
}

// Shared by the upgrade and button events. The key becomes part of the event id, not an attribute:
// key "speed" with prefix "self_upgrade_" sends "self_upgrade_speed", with choose "1" when
// isLookad is true.
void NativeAdManger::SelfChoiceTj(const std::string& operation, const std::string& eventPrefix,
                                  const std::string& key, int level, bool isLookad)
{
    const std::string choose = isLookad ? "1" : "0";
    Summary(operation, " key:" + key + " level:" + std::to_string(level) + " choose:" + choose);
    SendEvent(eventPrefix + key, {{"level", std::to_string(level)}, {"choose", choose}});
}

void NativeAdManger::SelfUpgradeTj(const std::string& key, int level, bool isLookad)
{
    SelfChoiceTj("SelfUpgradeTj", "self_upgrade_", key, level, isLookad);
}

void NativeAdManger::SelfButtonTj(const std::string& key, int level, bool isLookad)
{
    SelfChoiceTj("SelfButtonTj", "self_button_", key, level, isLookad);
}

void NativeAdManger::selfFishTj(const std::string& name, int number)
{
    Summary("selfFishTj", " level:" + name + " number:" + std::to_string(number));
    SendEvent("self_fish", {{"level", name}, {"number", std::to_string(number)}});
}

void NativeAdManger::StageTJ()
{
    Summary("StageTJ", " stage:0 start:1");
    SendEvent("self_stage", {{"stage", "0"}, {"start", "1"}});
    LevelEnterStat(0);
}

void NativeAdManger::StartGameInfoTj(int /*level*/)
{
    // The template counts its own level; the argument is not used.
    const int level = GetWorld().Prefs().GetInt(CURRENT_LEVEL_KEY, 0);
    // The event and the entry mark both use the stored counter, so a caller must update
    // CurrentLevelCounterID before this call for the new level to be seen.
    Summary("StartGameInfoTj", " level:" + std::to_string(level) + " start:1");
    SendEvent("self_Start", {{"level", std::to_string(level)}, {"start", "1"}});
    LevelEnterStat(level);
}

void NativeAdManger::GameInfoTj(int result)
{
    Summary("GameInfoTj", " result:" + std::to_string(result));
    SendEvent("self_ingame", {{"result", std::to_string(result)}, {"stage", "0"}, {"level", "0"}, {"count", "0"}});
    // Zero is a failure and any other value, negative ones included, is a success.
    if (result != 0)
        LevelSueccessStat(0);
    else
        LevelFailStat(0);
}

void NativeAdManger::Tj_Sign(const std::string& monetType)
{
    Summary("Tj_Sign", " sign:" + monetType);
    SendEvent("sign", {{"sign", monetType}});
}

void NativeAdManger::UpgradeTJ(const std::string& pos, int level)
{
    Summary("UpgradeTJ", " " + pos + ":" + std::to_string(level));
    // Here pos is the attribute's name, not its value: pos "door" at level 3 sends the pair door
    // and "3". ShopTJ builds its event the same way.
    SendEvent("room", {{pos, std::to_string(level)}});
}

void NativeAdManger::ShopTJ(const std::string& pos, int level)
{
    Summary("ShopTJ", " " + pos + ":" + std::to_string(level));
    SendEvent("shop", {{pos, std::to_string(level)}});
}
