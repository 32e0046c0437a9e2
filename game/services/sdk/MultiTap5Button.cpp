#include "game/services/sdk/MultiTap5Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/services/sdk/CoreManager.h"

SILK_REGISTER_COMPONENT(MultiTap5Button);

void MultiTap5Button::OnPointerClick(engine::PointerEventData& data)
{
    if (data.button != engine::PointerButton::Left) return;
    Tap();
}

bool MultiTap5Button::Tap()
{
    const double now = GetWorld().GetTime().UnscaledTime();
    if (now - _lastTap > ResetTime) _tapCount = 0;
    _lastTap = now;
    ++_tapCount;
    if (_tapCount < RequiredTapCount) return false;
    _tapCount = 0;
    // The click itself follows the rules of any control: not while the button may not be used.
    if (!IsInteractable()) return false;
    OnClick();
    return true;
}

void MultiTap5Button::OnClick()
{
    if (Oru::CoreManager* core = Oru::CoreManager::Instance()) core->ShowZqDebugDialog();
}
