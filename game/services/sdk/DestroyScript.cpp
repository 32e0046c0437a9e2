/*
 * Passes a component's destruction on to the ad manager; the report is static, so LoadingPagePanel
 * also calls it without having this component.
 */
#include "game/services/sdk/DestroyScript.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/ads/NativeAdManger.h"

SILK_REGISTER_COMPONENT(DestroyScript);

void DestroyScript::OnDestroy()
{
    ReportGameMenu();
}

void DestroyScript::ReportGameMenu()
{
    if (!NativeAdManger::IsInstantiated()) return;
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ShowgameMenu();
}
