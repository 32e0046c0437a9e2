/*
 * Gives the windows their common show and hide steps, with a back handler that runs at most once
 * per showing, and switches the ad views around them.
 */
#include "game/services/redenvelope/HongbaoUI.h"

#include "engine/scene/GameObject.h"
#include "game/services/ads/NativeAdManger.h"

namespace HongbaoStarter
{

void HongbaoUI::Show(Action handler)
{
    handlerBack = std::move(handler);
    GetGameObject().SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack)
{
    GetGameObject().SetActive(false);
    // The handler is taken out and the field cleared before the call, so a handler that shows this
    // window again can store a new one without losing it.
    Action handler = std::move(handlerBack);
    handlerBack = nullptr;
    if (invokeHandlerBack && handler) handler();
}

void ShowAdViews(bool shown)
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads) return;
    if (shown)
    {
        ads->OpenPushView();
        ads->OpenBanner();
        return;
    }
    ads->ClosePushView();
    ads->CloseNativeAd();
    ads->CloseBanner();
}

} // namespace HongbaoStarter
