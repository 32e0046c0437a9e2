#pragma once

#include "engine/host/HostAnswerReceiver.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "game/services/ads/ADBase.h"
#include "game/services/ads/ADParam.h"
#include "game/services/sdk/CanvasRect.h"
#include "game/services/sdk/Extend/MonoSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace Oru
{

/// The result callback of an opened ad: the outcome and the host's record (null when the ad was not ready).
using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
/// The start callback of an opened ad: whether it plays, and its position.
using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
/// The splash listener: the splash's state and the host's text with it.
using CoolSplashDelegate = std::function<void(CoolSplash status, const std::string& info)>;

/// The SDK facade for ads (tag "AD"; the host's answers arrive on the object "ADManager"). Ads are addressed
/// by position name; the caller's callbacks wait per position until the host reports the outcome, and the
/// game's audio is paused while a callback ad plays. Ads drawn inside the game's frames are placed in screen
/// pixels worked out from their interface rectangles.
class ADManager : public Extend::MonoSingleton<ADManager, ADBase>,
                  public Extend::SingletonInterface<ADManager>,
                  public engine::HostAnswerReceiver
{
    SILK_TYPE(ADManager)

    /// The position opened without a readiness test.
    static constexpr const char* BANNER_POSITION = "banner";
    /// The debug-log tag of the ad layer.
    static constexpr const char* LOG_TAG = "ADManger";
    /// The debug-log tag of the framed open.
    static constexpr const char* FRAME_LOG_TAG = "AdManager";
    /// Seconds of game time between two readiness checks of a position waiting to open.
    static constexpr double READY_CHECK_SECONDS = 1.0;

    /// Makes the host-call implementation once.
    void init() override;

    /// Whether a position is ready (asks the host).
    bool IsAdReady(const std::string& adName);
    /// Whether a position may open at the player's level (asks the host).
    bool IsAdBeOpenInLevel(const std::string& adName, int level);
    /// Opens a position when it is ready (the banner always); a callback then waits for the host's outcome,
    /// several callbacks of one position all being called. A position that is not ready calls the result
    /// callback at once, inside this call, with NotReady and no record.
    void OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun);
    /// Opens a position in a frame given in canvas units (corner from the canvas's top-left, y down) on a
    /// canvas of winSizeW x winSizeH, scaled to screen pixels.
    void OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                float winSizeH);
    /// Opens a position in a frame given in screen pixels.
    void OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    /// Opens a native position in the frame of an interface rectangle.
    void OpenNativeAd(const engine::RectTransform& rect, const std::string& adName);
    /// Opens a native position in the frame of an interface rectangle.
    void OpenYsAd(const engine::RectTransform& rect, const std::string& adName);
    /// Opens a native position in a frame given in canvas units, scaled to screen pixels.
    void OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                  float winSizeH);
    /// Opens a native position in a frame given in screen pixels.
    void OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY);
    /// Opens a native position in a rectangle's frame as soon as it is ready, checking once a second of game
    /// time; the frame is measured when it opens. One wait per position; a rectangle destroyed meanwhile
    /// ends the wait without an ad.
    void OpenYsAdWhenReady(const engine::RectTransform& rect, const std::string& positionName);
    /// The same with a frame in canvas units.
    void OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y,
                           float winSizeW, float winSizeH);
    /// Whether a position waits to be opened when ready.
    bool IsWaitingToOpen(const std::string& positionName) const;
    /// Stops a position's wait to open and closes it; its waiting callbacks stay.
    void CloseAd(const std::string& adName);

    /// Shows a message ad in showRect, clickable in clickRect; callBackFun1 gets the message answer and
    /// callBackFun2 (may be absent) the ad outcome.
    void ShowMsgAD(const std::string& adName, const engine::RectTransform* showRect,
                   const std::vector<const engine::RectTransform*>& clickRect, ADCallback callBackFun1,
                   ADCallback callBackFun2);
    /// Closes a message ad.
    void CloseMSGAD(const std::string& adName);

    /// A configuration value of a position.
    std::string GetAdPositionParam(const std::string& adName, const std::string& param);
    /// Whether the host has ads of a type.
    bool IsAdTypeExist(const std::string& type);
    /// How many rewarded videos may still open.
    int GetVideoLimitOpenNum();
    /// The data of a native position; "" while it is not ready.
    std::string GetNativeData(const std::string& adName);
    /// Whether ads for the desktop may show.
    void SetIsShowPcAd(bool show);
    /// Sets the host's hide flag.
    void SetWakeAdFlag(bool flag);
    /// The host's hide flag.
    bool GetWakeAdFlag();
    /// Starts a position that the host opens by itself.
    void OpenAutoPos(const std::string& adName);
    /// Stops it.
    void CloseAutoPos(const std::string& adName);
    /// The banner's height in pixels.
    int GetBannerHeight();
    /// Sets the ad-click listener.
    void RegisterAdClickedCallFun(std::function<void(const std::string&)> callFun);
    /// Removes the ad-click listener.
    void UnRegisterAdClickedCallFun();
    /// Tells the click listener, when there is one, that a position was clicked.
    void AdClicked(const std::string& positionName);
    /// Sets the splash listener (empty: none).
    void SetCoolSplashCallBack(CoolSplashDelegate callBack);

    /// Host answer: the outcome of an opened ad, as the JSON of an ADParam.
    void VideoCallBack(const std::string& param);
    /// Host answer: "flag#position" when an opened ad starts.
    void AdStart(const std::string& param);
    /// Host answer: the outcome of a message ad, as the JSON of an ADParam.
    void MsgCallBack(const std::string& param);
    /// Host answer: "status#info" about the splash ad.
    void CoolSplashCallBack(const std::string& param);

    /// Hands the host's answers to the methods above.
    bool ReceiveHostAnswer(std::string_view method, const std::string& text) override;

    /// How many result callbacks wait for a position.
    size_t PendingCallbacks(const std::string& adName) const;
    /// How many message callbacks wait for a position.
    size_t PendingMsgCallbacks(const std::string& adName) const;

    /// Measures an interface rectangle for a framed ad: its size, its top-left corner from the canvas's
    /// top-left corner (y down) and the canvas size. With no root canvas the outputs stay as they were.
    void ConvertNativeParam(const CanvasRect& rect, float& x, float& y, float& width, float& height,
                            float& winSizeW, float& winSizeH);

private:
    struct Pixels
    {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };
    struct YsWait
    {
        uint64_t id = 0;
        engine::RoutineHandle routine;
    };
    struct FloatFrame
    {
        float width = 0, height = 0, x = 0, y = 0, winSizeW = 0, winSizeH = 0;
    };

    static void DebugLog(const std::string& message, const char* tag = LOG_TAG);
    bool ToPixels(float width, float height, float x, float y, float winSizeW, float winSizeH,
                  Pixels& out) const;
    bool FramePixels(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                     float winSizeH, const char* linePrefix, const char* tag, Pixels& px);
    FloatFrame Measure(const engine::RectTransform& rect);
    std::string RectJson(const engine::RectTransform* rect);
    void StartYsWait(const std::string& positionName, std::function<void()> open);
    engine::Routine WaitToOpen(std::string positionName, uint64_t id, std::function<void()> open);
    template <class Callback>
    static void Combine(std::map<std::string, std::vector<Callback>, std::less<>>& into, const std::string& name,
                        Callback callback);

    std::map<std::string, std::vector<ADCallback>, std::less<>> callFunDt;
    std::map<std::string, std::vector<AdStartCallback>, std::less<>> callOnShowFunDt;
    std::map<std::string, std::vector<ADCallback>, std::less<>> msgCallFunDt;
    CoolSplashDelegate coolSplashCallBack;
    std::function<void(const std::string&)> adClickFun;
    std::map<std::string, YsWait, std::less<>> ysEnumDics;
    uint64_t nextWaitId = 0;
};

} // namespace Oru
