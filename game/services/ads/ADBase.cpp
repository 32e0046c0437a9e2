/*
 * Turns each ad operation into one call by name on the AndroidBridge singleton, with the arguments
 * wrapped as host values in the order the host expects. Commands discard any answer, while queries
 * name the expected answer type as the template argument. Nothing is stored or checked here, so
 * the name strings and argument order are the whole contract with the host side.
 */
#include "game/services/ads/ADBase.h"

#include "game/services/sdk/AndroidBridge.h"

namespace Oru
{

namespace
{
engine::HostValue Text(const std::string& text)
{
    return engine::HostValue(text);
}

// Both framed forms come through here, so a framed OpenAd reaches the host as "openYsAd", not as
// "openAd". The size goes before the position.
void OpenInFrame(const std::string& name, int width, int height, int x, int y)
{
    // Brace initialisation refuses a narrowing conversion at compile time, so the host gets exact
    // 32-bit integers.
    AndroidBridge::Instance().CallFun("openYsAd", {Text(name), engine::HostValue(int32_t{width}),
                                                   engine::HostValue(int32_t{height}),
                                                   engine::HostValue(int32_t{x}), engine::HostValue(int32_t{y})});
}
} // namespace

void ADAndroid::OpenAd(const std::string& name)
{
    AndroidBridge::Instance().CallFun("openAd", {Text(name)});
}

void ADAndroid::OpenAd(const std::string& name, int width, int height, int x, int y)
{
    OpenInFrame(name, width, height, x, y);
}

void ADAndroid::OpenYsAd(const std::string& name, int width, int height, int x, int y)
{
    OpenInFrame(name, width, height, x, y);
}

void ADAndroid::CloseAd(const std::string& name)
{
    AndroidBridge::Instance().CallFun("closeAd", {Text(name)});
}

bool ADAndroid::IsAdReady(const std::string& name)
{
    return AndroidBridge::Instance().CallFun<bool>("isAdReady", {Text(name)});
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& name, int level)
{
    return AndroidBridge::Instance().CallFun<bool>("isAdBeOpenInLevel",
                                                   {Text(name), engine::HostValue(int32_t{level})});
}

std::string ADAndroid::GetAdPositionParam(const std::string& name, const std::string& param)
{
    return AndroidBridge::Instance().CallFun<std::string>("getAdPositionParam", {Text(name), Text(param)});
}

bool ADAndroid::IsAdTypeExist(const std::string& type)
{
    return AndroidBridge::Instance().CallFun<bool>("isAdTypeExist", {Text(type)});
}

int ADAndroid::GetVideoLimitOpenNum()
{
    return AndroidBridge::Instance().CallFun<int32_t>("getVideoLimitOpenNum", {});
}

std::string ADAndroid::GetNativeData(const std::string& name)
{
    return AndroidBridge::Instance().CallFun<std::string>("getNativeData", {Text(name)});
}

void ADAndroid::ShowMsgAD(const std::string& name, const std::string& rectInfo)
{
    // The rectangles travel as one text; nothing on this side parses or checks them.
    AndroidBridge::Instance().CallFun("showMsgAD", {Text(name), Text(rectInfo)});
}

void ADAndroid::CloseMSGAD(const std::string& name)
{
    AndroidBridge::Instance().CallFun("closeMSGAD", {Text(name)});
}

void ADAndroid::SetHideAdFlag(bool flag)
{
    AndroidBridge::Instance().CallFun("setHideAdFlag", {engine::HostValue(flag)});
}

bool ADAndroid::GetHideAdFlag()
{
    // The host answers with an integer here, unlike the boolean queries above. Only 1 reads as
    // set; 0, 2 or -1 all give false.
    return AndroidBridge::Instance().CallFun<int32_t>("getHideAdFlag", {}) == 1;
}

void ADAndroid::OpenAutoPos(const std::string& name)
{
    AndroidBridge::Instance().CallFun("openAutoPos", {Text(name)});
}

void ADAndroid::CloseAutoPos(const std::string& name)
{
    AndroidBridge::Instance().CallFun("closeAutoPos", {Text(name)});
}

int ADAndroid::GetBannerHeight(const std::string& name)
{
    return AndroidBridge::Instance().CallFun<int32_t>("getBannerHeight", {Text(name)});
}

} // namespace Oru
