/*
 * Both setters pass the value to ShowValue, which fades the check mark through its renderer alpha;
 * a click goes through SetIsOn, so listeners hear of it.
 */
#include "engine/ui/Toggle.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine
{

SILK_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool value)
{
    if (isOn == value) return;
    isOn = value;
    ShowValue();
    // Raised last, so a listener already finds the new value and its check mark in place.
    onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    ShowValue();
}

void Toggle::SetCheckGraphic(Graphic* value)
{
    graphic = Handle<Graphic>(value);
    ShowValue();
}

void Toggle::ShowValue()
{
    if (Graphic* check = graphic.Get()) check->SetRendererAlpha(isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowValue();
}

} // namespace engine
