/*
 * Forwards the dialogs' ad calls to the NativeAdManger instance. When there is none, no placement
 * is ready, opening an ad takes the failure path and the other calls do nothing.
 */
#include "game/ui/dialogs/AdCalls.h"

#include "game/services/ads/NativeAdManger.h"

namespace UI::Dialogs
{

bool AdCalls::IsAdReady(const std::string& placement)
{
    NativeAdManger* ads = NativeAdManger::Instance();
    return ads && ads->IsAdReady(placement, true);
}

void AdCalls::OpenAd(const std::string& placement, std::function<void()> success,
                     std::function<void()> failure)
{
    // Without a manager, failure runs before this call returns, so a caller waiting for either
    // result still gets one.
    if (NativeAdManger* ads = NativeAdManger::Instance())
        ads->OpenAd(placement, std::move(success), std::move(failure));
    else if (failure)
        failure();
}

void AdCalls::PopTip(const std::string& text)
{
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->PopTip(text);
}

void AdCalls::OpenNativeAd()
{
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenNativeAd(0);
}

void AdCalls::CloseNativeAd()
{
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
}

AdCalls& AdCalls::Default()
{
    static AdCalls calls;
    return calls;
}

} // namespace UI::Dialogs
