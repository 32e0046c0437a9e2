/*
 * Applies the interface switch on enable only; a later change shows at the next enable.
 */
#include "game/services/sdk/ShowOrHideUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/sdk/GlobalDate.h"

SILK_REGISTER_COMPONENT(ShowOrHideUI);

void ShowOrHideUI::OnEnable()
{
    // A group already set wins over this object's own.
    if (!_canvasGroup.Get()) _canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(GlobalDate::Current().ShowUI ? 1.0f : 0.01f);
}
