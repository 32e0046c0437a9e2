#pragma once

#include "engine/host/HostAnswerReceiver.h"
#include "game/services/ads/ADBase.h"
#include "game/services/ads/ADParam.h"
#include "game/services/sdk/Extend/MonoSingleton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Oru
{

/// The result callback of an opened ad: the outcome and the host's record (null when the ad was not ready).
using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
/// The start callback of an opened ad: whether it plays, and its position.
using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;

/// The SDK facade for ads (tag "AD"; the host's answers arrive on the object "ADManager"). Ads are addressed
/// by position name; the caller's callbacks wait per position until the host reports the outcome, and the
/// game's audio is paused while a callback ad plays.
class ADManager : public Extend::MonoSingleton<ADManager, ADBase>,
                  public Extend::SingletonInterface<ADManager>,
                  public engine::HostAnswerReceiver
{
    SILK_TYPE(ADManager)

    /// The position opened without a readiness test.
    static constexpr const char* BANNER_POSITION = "banner";
    /// The debug-log tag of the ad layer.
    static constexpr const char* LOG_TAG = "ADManger";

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

    /// Host answer: the outcome of an opened ad, as the JSON of an ADParam.
    void VideoCallBack(const std::string& param);
    /// Host answer: "flag#position" when an opened ad starts.
    void AdStart(const std::string& param);

    /// Hands the host's answers to the methods above.
    bool ReceiveHostAnswer(std::string_view method, const std::string& text) override;

    /// How many result callbacks wait for a position.
    size_t PendingCallbacks(const std::string& adName) const;

private:
    static void DebugLog(const std::string& message);

    std::map<std::string, std::vector<ADCallback>, std::less<>> callFunDt;
    std::map<std::string, std::vector<AdStartCallback>, std::less<>> callOnShowFunDt;
};

} // namespace Oru
