#include "game/services/ads/ADManager.h"

#include "engine/fields/RecordCodec.h"
#include "engine/log/Log.h"
#include "engine/text/Strings.h"
#include "game/services/ads/Sound.h"
#include "game/services/sdk/CoreManager.h"

namespace Oru
{

SILK_REGISTER_COMPONENT(ADManager);

namespace
{
const engine::HostMethodTable<ADManager> ANSWERS{
    {"VideoCallBack", &ADManager::VideoCallBack},
    {"AdStart", &ADManager::AdStart},
};
} // namespace

void ADManager::DebugLog(const std::string& message)
{
    if (CoreManager* core = CoreManager::Instance()) core->Log(LOG_TAG, message);
}

void ADManager::init()
{
    if (mInterface) return;
    mInterface = std::make_unique<ADAndroid>();
    mInterface->init();
}

bool ADManager::IsAdReady(const std::string& adName)
{
    return Interface().IsAdReady(adName);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level)
{
    return Interface().IsAdBeOpenInLevel(adName, level);
}

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun)
{
    DebugLog("OpenAd : " + adName);
    if (adName == BANNER_POSITION || IsAdReady(adName))
    {
        if (callBackFun)
        {
            if (!Extend::Sound::AudioPaused()) Extend::Sound::SoundMute();
            callFunDt[adName].push_back(std::move(callBackFun));
        }
        if (adStartFun) callOnShowFunDt[adName].push_back(std::move(adStartFun));
        Interface().OpenAd(adName);
        return;
    }
    if (callBackFun) callBackFun(ADResult::NotReady, nullptr);
}

void ADManager::VideoCallBack(const std::string& param)
{
    DebugLog("VideoCallBack param = " + param);
    const bool blank = engine::Trim(param).empty();
    if (!blank && engine::Split(param, '#').size() > 5) return;
    ADParam record;
    if (!blank)
    {
        std::string error;
        if (!engine::RecordFromJsonText(param, record, &error))
        {
            engine::Log::Warning("[ADManager] An ad outcome that is not an ad record was ignored: " + error);
            return;
        }
    }
    DebugLog("positionName = " + record.adName);
    auto waiting = callFunDt.find(record.adName);
    if (waiting == callFunDt.end()) return;
    DebugLog("ecpm = " + std::to_string(record.ecpm));
    Extend::Sound::SoundOpen();
    // Taken out before the calls: a callback may open the same position again.
    std::vector<ADCallback> callbacks = std::move(waiting->second);
    callFunDt.erase(waiting);
    const ADResult result = record.GetResult();
    for (ADCallback& callback : callbacks)
        callback(result, &record);
    DebugLog("openType = " + record.openType);
}

void ADManager::AdStart(const std::string& param)
{
    DebugLog("AdStart param = " + param);
    if (engine::Trim(param).empty()) return;
    const size_t separator = param.find('#');
    const std::string flag = param.substr(0, separator);
    const std::string name = separator == std::string::npos ? std::string() : param.substr(separator + 1);
    auto waiting = callOnShowFunDt.find(name);
    if (waiting == callOnShowFunDt.end()) return;
    std::vector<AdStartCallback> callbacks = std::move(waiting->second);
    callOnShowFunDt.erase(waiting);
    for (AdStartCallback& callback : callbacks)
        callback(flag == "true", name);
}

bool ADManager::ReceiveHostAnswer(std::string_view method, const std::string& text)
{
    return ANSWERS.Invoke(*this, method, text);
}

size_t ADManager::PendingCallbacks(const std::string& adName) const
{
    auto it = callFunDt.find(adName);
    return it == callFunDt.end() ? 0 : it->second.size();
}

} // namespace Oru
