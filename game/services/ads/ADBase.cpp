#include "game/services/ads/ADBase.h"

#include "game/services/sdk/AndroidBridge.h"

namespace Oru
{

void ADAndroid::OpenAd(const std::string& name)
{
    AndroidBridge::Instance().CallFun("openAd", {engine::HostValue(name)});
}

bool ADAndroid::IsAdReady(const std::string& name)
{
    return AndroidBridge::Instance().CallFun<bool>("isAdReady", {engine::HostValue(name)});
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& name, int level)
{
    return AndroidBridge::Instance().CallFun<bool>(
        "isAdBeOpenInLevel", {engine::HostValue(name), engine::HostValue(int32_t{level})});
}

} // namespace Oru
