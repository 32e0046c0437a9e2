/*
 * Routes a left-button pointer click into the same Click that code can call, which raises onClick
 * only while interactable.
 */
#include "engine/ui/Button.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine
{

SILK_REGISTER_COMPONENT(Button);

bool Button::Click()
{
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left) return;
    Click();
}

} // namespace engine
