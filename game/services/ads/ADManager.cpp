/*
 * Opens, awaits and closes ads through a platform interface, and brings the host's text answers
 * back to the callers. Interface rectangles are measured against their canvas and scaled to screen
 * pixels before the host sees them. Callbacks wait in maps keyed by position name until
 * ReceiveHostAnswer routes an answer to its handler, which takes out the whole list and calls it
 * once. Waits for readiness are routines, at most one registered per position, and carry an id so
 * that an old wait can't remove a newer one.
 */
#include "game/services/ads/ADManager.h"

#include "engine/fields/RecordCodec.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/Sound.h"
#include "game/services/sdk/CoreManager.h"

#include <cmath>

namespace Oru
{

SILK_REGISTER_COMPONENT(ADManager);

namespace
{
// The strings are the method names the host sends. Renaming a handler must leave its string
// unchanged, or its answers no longer arrive.
const engine::HostMethodTable<ADManager> ANSWERS{
    {"VideoCallBack", &ADManager::VideoCallBack},
    {"AdStart", &ADManager::AdStart},
    {"MsgCallBack", &ADManager::MsgCallBack},
    {"CoolSplashCallBack", &ADManager::CoolSplashCallBack},
};

bool Blank(const std::string& text)
{
    return engine::Trim(text).empty();
}

// Reads an outcome record; a blank text is a fresh record (failure, no position). False for a text that is
// not a record, which is dropped.
bool ReadOutcome(const std::string& param, ADParam& record)
{
    if (Blank(param)) return true;
    std::string error;
    if (engine::RecordFromJsonText(param, record, &error)) return true;
    engine::Log::Warning("[ADManager] An ad answer that is not an ad record was ignored: " + error);
    return false;
}

// Splits at the first '#': (before, after); no '#' gives the whole text and "".
std::pair<std::string, std::string> SplitFirst(const std::string& text)
{
    // Only the first mark counts: "true#a#b" gives "true" and "a#b", so the second part may itself
    // contain the mark.
    const size_t separator = text.find('#');
    if (separator == std::string::npos) return {text, std::string()};
    return {text.substr(0, separator), text.substr(separator + 1)};
}
} // namespace

void ADManager::DebugLog(const std::string& message, const char* tag)
{
    // Without a CoreManager instance the message is dropped, so logging works at any stage.
    if (CoreManager* core = CoreManager::Instance()) core->Log(tag, message);
}

void ADManager::init()
{
    // A repeated call keeps the existing interface instead of replacing it.
    if (mInterface) return;
    mInterface = std::make_unique<ADAndroid>();
    mInterface->init();
}

template <class Callback>
void ADManager::Combine(std::map<std::string, std::vector<Callback>, std::less<>>& into, const std::string& name,
                        Callback callback)
{
    // Callbacks pile up under one name: two opens before an answer leave two entries, and a single
    // answer calls both in the order they were added.
    into[name].push_back(std::move(callback));
}

// ---------------------------------------------------------------------------------------------------------
// Readiness and opening

bool ADManager::IsAdReady(const std::string& adName)
{
    return Interface().IsAdReady(adName);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level)
{
    return Interface().IsAdBeOpenInLevel(adName, level);
}

// The banner position skips the readiness check. Callbacks are stored before the host call, so an
// answer arriving inside that call already finds them. When the position isn't ready, the result
// callback is told at once with a null record, and the start callback is neither stored nor
// called.
void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun)
{
    DebugLog("OpenAd : " + adName);
    if (adName == BANNER_POSITION || IsAdReady(adName))
    {
        if (callBackFun)
        {
            // Sound is touched only when a result callback is given, because VideoCallBack turns
            // it back on only after finding a waiting callback.
            if (!Extend::Sound::AudioPaused()) Extend::Sound::SoundMute();
            Combine(callFunDt, adName, std::move(callBackFun));
        }
        if (adStartFun) Combine(callOnShowFunDt, adName, std::move(adStartFun));
        Interface().OpenAd(adName);
        return;
    }
    if (callBackFun) callBackFun(ADResult::NotReady, nullptr);
}

// Each axis has its own factor. On a 1080 by 2160 screen with a 720 by 1440 canvas both are 1.5,
// so a width of 300 becomes 450 and an x of 20 becomes 30. When the result is false, the output is
// left untouched.
bool ADManager::ToPixels(float width, float height, float x, float y, float winSizeW, float winSizeH,
                         Pixels& out) const
{
    // A frame measured without a canvas (or a canvas without area) has nothing to scale by: the host
    // would get a frame of infinities.
    if (!std::isfinite(winSizeW) || !std::isfinite(winSizeH) || winSizeW == 0.0f || winSizeH == 0.0f)
        return false;
    const engine::Screen& screen = engine::Screen::Of(GetWorld());
    // Single precision, as the frames are authored; only the conversion to whole pixels is checked.
    const float sx = static_cast<float>(screen.Width()) / winSizeW;
    const float sy = static_cast<float>(screen.Height()) / winSizeH;
    out.width = engine::Mathf::ClampToInt(sx * width);
    out.height = engine::Mathf::ClampToInt(sy * height);
    out.x = engine::Mathf::ClampToInt(sx * x);
    out.y = engine::Mathf::ClampToInt(sy * y);
    return true;
}

// The shared gate of both framed opens: a false result means the host must not be called. The
// prefix and tag affect only the log line.
bool ADManager::FramePixels(const std::string& adName, float width, float height, float x, float y,
                            float winSizeW, float winSizeH, const char* linePrefix, const char* tag, Pixels& px)
{
    DebugLog(engine::Format("winSizeW:{0} winSizeH:{1}", winSizeW, winSizeH));
    if (!ToPixels(width, height, x, y, winSizeW, winSizeH, px))
    {
        engine::Log::Warning("[ADManager] " + adName + " was not opened: its frame has no canvas size");
        return false;
    }
    const engine::Screen& screen = engine::Screen::Of(GetWorld());
    DebugLog(std::string(linePrefix) + engine::Format(" w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}", px.width,
                                                      px.height, px.x, px.y, screen.Width(), screen.Height()),
             tag);
    return true;
}

// Takes canvas units; the whole-number arguments at the end select the pixel overload. This path
// neither checks readiness nor registers a callback.
void ADManager::OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                       float winSizeH)
{
    Pixels px;
    if (FramePixels(adName, width, height, x, y, winSizeW, winSizeH, "", FRAME_LOG_TAG, px))
        OpenAd(adName, px.width, px.height, px.x, px.y);
}

void ADManager::OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY)
{
    Interface().OpenAd(adName, pxWidth, pxHeight, pxX, pxY);
}

ADManager::FloatFrame ADManager::Measure(const engine::RectTransform& rect)
{
    FloatFrame frame;
    // Without a canvas nothing is written, and the frame's initial values go on to the size check
    // in ToPixels.
    ConvertNativeParam(CanvasRect::Measure(rect), frame.x, frame.y, frame.width, frame.height, frame.winSizeW,
                       frame.winSizeH);
    return frame;
}

void ADManager::OpenNativeAd(const engine::RectTransform& rect, const std::string& adName)
{
    // The rectangle is measured once, at this moment; moving it later doesn't move the opened ad.
    const FloatFrame f = Measure(rect);
    OpenAd(adName, f.width, f.height, f.x, f.y, f.winSizeW, f.winSizeH);
}

void ADManager::OpenYsAd(const engine::RectTransform& rect, const std::string& adName)
{
    const FloatFrame f = Measure(rect);
    OpenYsAd(adName, f.width, f.height, f.x, f.y, f.winSizeW, f.winSizeH);
}

void ADManager::OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH)
{
    Pixels px;
    if (FramePixels(adName, width, height, x, y, winSizeW, winSizeH, "openYsAd:", LOG_TAG, px))
        OpenYsAd(adName, px.width, px.height, px.x, px.y);
}

void ADManager::OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY)
{
    Interface().OpenYsAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::ConvertNativeParam(const CanvasRect& rect, float& x, float& y, float& width, float& height,
                                   float& winSizeW, float& winSizeH)
{
    // The outputs keep whatever the caller put there, so they must be initialised beforehand.
    if (!rect.canvas) return;
    const engine::Rect& canvas = *rect.canvas;
    width = rect.own.width;
    height = rect.own.height;
    winSizeW = canvas.width;
    winSizeH = canvas.height;
    // Measured to the rectangle's top-left corner, y down from the canvas's top edge.
    x = rect.own.XMin() - canvas.XMin();
    // The vertical axis is flipped here. With a canvas from x -360 and a top edge at 640, a
    // rectangle from x -100 with its top at 200 gives x 260 and y 440.
    y = canvas.YMax() - rect.own.YMax();
    DebugLog(engine::Format("ConvertNativeParam: width:{0} height:{1} x:{2} y:{3} winWidth:{4} winHeight:{5}",
                            width, height, x, y, winSizeW, winSizeH));
}

// ---------------------------------------------------------------------------------------------------------
// Open when ready

bool ADManager::IsWaitingToOpen(const std::string& positionName) const
{
    return ysEnumDics.find(positionName) != ysEnumDics.end();
}

void ADManager::OpenYsAdWhenReady(const engine::RectTransform& rect, const std::string& positionName)
{
    // The rectangle may be destroyed during the wait, so a handle is kept instead of the
    // reference. The cast only satisfies the handle's constructor; the rectangle is still read as
    // const. It is measured when the position becomes ready, so a move made during the wait
    // counts.
    engine::Handle<engine::RectTransform> frame(const_cast<engine::RectTransform*>(&rect));
    engine::Handle<ADManager> self(this);
    StartYsWait(positionName,
                [self, frame, positionName]
                {
                    ADManager* ads = self.Get();
                    const engine::RectTransform* r = frame.Get();
                    if (!ads) return;
                    if (!r)
                    {
                        engine::Log::Warning("[ADManager] " + positionName +
                                             " was not opened: its frame is gone");
                        return;
                    }
                    ads->OpenYsAd(*r, positionName);
                });
}

void ADManager::OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y,
                                  float winSizeW, float winSizeH)
{
    engine::Handle<ADManager> self(this);
    // The captures are copies, name included, because the routine can outlive this call. Unlike
    // the rectangle form, the frame is fixed when the wait begins.
    StartYsWait(positionName,
                [=]
                {
                    if (ADManager* ads = self.Get())
                        ads->OpenYsAd(positionName, width, height, x, y, winSizeW, winSizeH);
                });
}

void ADManager::StartYsWait(const std::string& positionName, std::function<void()> open)
{
    // The first request wins: a repeated one is dropped along with its frame, even if that frame
    // differs.
    if (IsWaitingToOpen(positionName))
    {
        DebugLog("Don't open same positionName repeated!");
        return;
    }
    // Registered before the start: a ready position opens inside the start call and ends its wait there.
    const uint64_t id = ++nextWaitId;
    // The id tells this wait from a later one under the same name; the routine handle is filled in
    // once it is known.
    ysEnumDics[positionName] = YsWait{id, {}};
    engine::RoutineHandle handle = StartRoutine(WaitToOpen(positionName, id, std::move(open)));
    // Looked up afresh because the start may have run the open already and changed the map. If
    // wait 1 opens at once and its open registers wait 2 for the same position, the ids differ and
    // wait 2 is left alone.
    auto entry = ysEnumDics.find(positionName);
    if (entry == ysEnumDics.end() || entry->second.id != id) return;
    // A running routine keeps its handle in the entry so that CloseAd can stop it.
    if (handle.IsRunning())
        entry->second.routine = handle;
    else
        ysEnumDics.erase(entry); // refused (inactive facade) or already done
}

// The parameters are taken by value because the routine outlives the caller's references. A ready
// position passes the loop without yielding; otherwise the check repeats with no limit on the
// number of tries.
engine::Routine ADManager::WaitToOpen(std::string positionName, uint64_t id, std::function<void()> open)
{
    while (!IsAdReady(positionName))
        co_yield engine::WaitSeconds{READY_CHECK_SECONDS};
    DebugLog("ExecuteWhenAdReady callback");
    // The registration goes first, so that the open (or anything it calls) may wait for the position again.
    auto entry = ysEnumDics.find(positionName);
    // The id check keeps this routine from erasing an entry that belongs to a newer wait.
    if (entry != ysEnumDics.end() && entry->second.id == id) ysEnumDics.erase(entry);
    open();
}

// Also cancels a wait that hasn't opened yet, so the ad can't appear after its close. The host is
// told to close in either case. Callbacks already stored for the position stay until an answer
// takes them.
void ADManager::CloseAd(const std::string& adName)
{
    DebugLog("CloseAd : " + adName);
    if (auto entry = ysEnumDics.find(adName); entry != ysEnumDics.end())
    {
        // Copied first, since erasing the entry destroys the stored handle.
        const engine::RoutineHandle routine = entry->second.routine;
        ysEnumDics.erase(entry);
        StopRoutine(routine);
    }
    Interface().CloseAd(adName);
}

// ---------------------------------------------------------------------------------------------------------
// Message ads

std::string ADManager::RectJson(const engine::RectTransform* rect)
{
    // A null rectangle, or one whose frame can't be scaled, is written with the initial pixel
    // values, so the entry is still present and the text stays well formed.
    Pixels px;
    if (rect)
    {
        const FloatFrame f = Measure(*rect);
        ToPixels(f.width, f.height, f.x, f.y, f.winSizeW, f.winSizeH, px);
    }
    // Doubled braces stand for literal ones, giving a text such as
    // {"w":450,"h":150,"x":30,"y":60}.
    return engine::Format("{{\"w\":{0},\"h\":{1},\"x\":{2},\"y\":{3}}}", px.width, px.height, px.x, px.y);
}

// The two callbacks answer to different host messages: the first waits for MsgCallBack, the second
// for VideoCallBack. Both are stored before the host call. Readiness isn't checked here, so a
// caller that cares must ask first.
void ADManager::ShowMsgAD(const std::string& adName, const engine::RectTransform* showRect,
                          const std::vector<const engine::RectTransform*>& clickRect, ADCallback callBackFun1,
                          ADCallback callBackFun2)
{
    if (callBackFun1) Combine(msgCallFunDt, adName, std::move(callBackFun1));
    if (callBackFun2) Combine(callFunDt, adName, std::move(callBackFun2));
    Extend::Sound::SoundStatus();
    std::string clicks;
    for (const engine::RectTransform* rect : clickRect)
    {
        // The separator goes before every entry but the first; an empty list gives "clickRect":[].
        if (!clicks.empty()) clicks += ",";
        clicks += RectJson(rect);
    }
    const std::string rectInfo = "{\"showRect\":" + RectJson(showRect) + ",\"clickRect\":[" + clicks + "]}";
    Interface().ShowMsgAD(adName, rectInfo);
}

void ADManager::CloseMSGAD(const std::string& adName)
{
    Interface().CloseMSGAD(adName);
}

// ---------------------------------------------------------------------------------------------------------
// Pass-throughs

std::string ADManager::GetAdPositionParam(const std::string& adName, const std::string& param)
{
    return Interface().GetAdPositionParam(adName, param);
}

bool ADManager::IsAdTypeExist(const std::string& type)
{
    return Interface().IsAdTypeExist(type);
}

int ADManager::GetVideoLimitOpenNum()
{
    return Interface().GetVideoLimitOpenNum();
}

std::string ADManager::GetNativeData(const std::string& adName)
{
    // The host is asked for the data only when the position is ready; otherwise the caller gets an
    // empty text.
    return IsAdReady(adName) ? Interface().GetNativeData(adName) : std::string();
}

void ADManager::SetIsShowPcAd(bool show)
{
    Interface().SetIsShowPcAd(show);
}

void ADManager::SetWakeAdFlag(bool flag)
{
    // The wake flag is passed on as the hide flag with the same value, not inverted; GetWakeAdFlag
    // reads it back the same way.
    Interface().SetHideAdFlag(flag);
}

bool ADManager::GetWakeAdFlag()
{
    return Interface().GetHideAdFlag();
}

void ADManager::OpenAutoPos(const std::string& adName)
{
    Interface().OpenAutoPos(adName);
}

void ADManager::CloseAutoPos(const std::string& adName)
{
    Interface().CloseAutoPos(adName);
}

int ADManager::GetBannerHeight()
{
    return Interface().GetBannerHeight(BANNER_POSITION);
}

void ADManager::RegisterAdClickedCallFun(std::function<void(const std::string&)> callFun)
{
    // There is a single listener: registering another replaces the one before.
    adClickFun = std::move(callFun);
}

void ADManager::UnRegisterAdClickedCallFun()
{
    adClickFun = nullptr;
}

void ADManager::AdClicked(const std::string& positionName)
{
    // A copy: the listener may unregister itself.
    if (auto listener = adClickFun) listener(positionName);
}

void ADManager::SetCoolSplashCallBack(CoolSplashDelegate callBack)
{
    // Also a single listener. Setting an empty one makes CoolSplashCallBack ignore further
    // reports.
    coolSplashCallBack = std::move(callBack);
}

// ---------------------------------------------------------------------------------------------------------
// Answers

void ADManager::VideoCallBack(const std::string& param)
{
    DebugLog("VideoCallBack param = " + param);
    // A text with six or more parts between '#' marks is dropped here without a warning, before
    // any parsing.
    if (!Blank(param) && engine::Split(param, '#').size() > 5) return;
    ADParam record;
    if (!ReadOutcome(param, record)) return;
    DebugLog("positionName = " + record.adName);
    auto waiting = callFunDt.find(record.adName);
    if (waiting == callFunDt.end())
    {
        engine::Log::Warning("ADManager: the answer for \"" + record.adName +
                             "\" is ignored: no ad is waiting there");
        return;
    }
    DebugLog("ecpm = " + std::to_string(record.ecpm));
    // Runs before the callbacks, so that a callback which opens another ad can mute again without
    // being undone here.
    Extend::Sound::SoundOpen();
    // Taken out before the calls: a callback may open the same position again.
    std::vector<ADCallback> callbacks = std::move(waiting->second);
    callFunDt.erase(waiting);
    const ADResult result = record.GetResult();
    // Every callback gets the same local record. The pointer is valid only during the call, so a
    // callback must copy what it wants to keep.
    for (ADCallback& callback : callbacks)
        callback(result, &record);
    DebugLog("openType = " + record.openType);
}

void ADManager::AdStart(const std::string& param)
{
    DebugLog("AdStart param = " + param);
    if (Blank(param)) return;
    // The flag comes first, then the position: "true#shop" reports true for "shop". Any other flag
    // text, "True" included, reports false.
    const auto [flag, name] = SplitFirst(param);
    auto waiting = callOnShowFunDt.find(name);
    // A start without a listener is normal, since the start callback is optional in OpenAd, so no
    // warning is logged.
    if (waiting == callOnShowFunDt.end()) return;
    std::vector<AdStartCallback> callbacks = std::move(waiting->second);
    // Start callbacks serve once. The list leaves the map before the calls, so a callback may open
    // the same position again.
    callOnShowFunDt.erase(waiting);
    for (AdStartCallback& callback : callbacks)
        callback(flag == "true", name);
}

void ADManager::MsgCallBack(const std::string& param)
{
    DebugLog("ADManager MsgCallBack param = " + param);
    ADParam record;
    if (!ReadOutcome(param, record)) return;
    // Works like VideoCallBack but on its own map: a message answer leaves the callbacks in
    // callFunDt untouched, and an unknown position is ignored silently.
    auto waiting = msgCallFunDt.find(record.adName);
    if (waiting == msgCallFunDt.end()) return;
    Extend::Sound::SoundOpen();
    std::vector<ADCallback> callbacks = std::move(waiting->second);
    msgCallFunDt.erase(waiting);
    const ADResult result = record.GetResult();
    for (ADCallback& callback : callbacks)
        callback(result, &record);
}

void ADManager::CoolSplashCallBack(const std::string& param)
{
    DebugLog("ADManager CoolSplashCallBack param = " + param);
    if (Blank(param) || !coolSplashCallBack) return;
    // The part before the first '#' chooses the status and the rest goes to the listener as it is:
    // "1#timeout" reports Error with "timeout". Some states have a word, some a digit, and Show
    // has both. An unknown word ends the method without a report.
    const auto [word, info] = SplitFirst(param);
    CoolSplash status;
    if (word == "Show" || word == "0")
        status = CoolSplash::Show;
    else if (word == "1")
        status = CoolSplash::Error;
    else if (word == "2")
        status = CoolSplash::Close;
    else if (word == "Loading")
        status = CoolSplash::Loading;
    else if (word == "OpenSuccess")
        status = CoolSplash::OpenSuccess;
    else if (word == "OpenFail")
        status = CoolSplash::OpenFail;
    else
        return;
    // Called through a copy because the listener may replace itself through SetCoolSplashCallBack
    // while it runs.
    CoolSplashDelegate listener = coolSplashCallBack;
    listener(status, info);
}

bool ADManager::ReceiveHostAnswer(std::string_view method, const std::string& text)
{
    // The single entry for host answers; the method name picks the handler from the table above.
    return ANSWERS.Invoke(*this, method, text);
}

size_t ADManager::PendingCallbacks(const std::string& adName) const
{
    // Uses find because indexing would add an empty list for an unknown position, which a const
    // method can't do.
    auto it = callFunDt.find(adName);
    return it == callFunDt.end() ? 0 : it->second.size();
}

size_t ADManager::PendingMsgCallbacks(const std::string& adName) const
{
    auto it = msgCallFunDt.find(adName);
    return it == msgCallFunDt.end() ? 0 : it->second.size();
}

} // namespace Oru
