/*
 * Turns a control's flags and left-button presses into one state and paints it on a target graphic
 * as a tint or an override sprite. Setters and pointer handlers change a field and then call
 * RefreshState, which works the state out afresh through CurrentState and hands it to ApplyState.
 * Of the state itself only the pressed flag is stored, so code that writes a field directly must
 * call RefreshState before the change shows.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine
{

void Selectable::SetInteractable(bool value)
{
    if (interactable == value) return;
    interactable = value;
    RefreshState();
}

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic = Handle<Graphic>(graphic);
    RefreshState();
}

Image* Selectable::TargetImage() const
{
    return dynamic_cast<Image*>(targetGraphic.Get());
}

void Selectable::SetTransition(SelectableTransition value)
{
    // Leave no trace of the old transition on the graphic.
    ApplyState(SelectionState::Normal);
    // ApplyState reads this field, so the reset above has to come before the assignment. Going
    // from SpriteSwap to ColorTint, the old mode still gets to reset the override sprite, which
    // the new mode never touches.
    transition = value;
    RefreshState();
}

void Selectable::SetSprites(const SpriteState& value)
{
    spriteState = value;
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& value)
{
    colors = value;
    RefreshState();
}

SelectionState Selectable::CurrentState() const
{
    // Tested before the press, so a control made unusable while held looks disabled at once. The
    // pressed flag stays set and shows again if the control becomes usable before the release.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    return SelectionState::Normal;
}

void Selectable::RefreshState()
{
    // CurrentState would give Disabled for an inactive control, because IsInteractable includes
    // IsActiveAndEnabled. Choosing Normal here keeps the disabled look for controls that are
    // active but not usable.
    ApplyState(IsActiveAndEnabled() ? CurrentState() : SelectionState::Normal);
}

void Selectable::ApplyState(SelectionState state)
{
    // With no target chosen, the object's own graphic shows the state (it may have come after us).
    if (!targetGraphic.WasSet()) targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    switch (transition)
    {
    case SelectableTransition::ColorTint:
    {
        Color tint = colors.normalColor;
        switch (state)
        {
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
        case SelectionState::Normal:
        default:
            break;
        }
        graphic->SetRendererColor(tint * colors.colorMultiplier);
        break;
    }
    case SelectableTransition::SpriteSwap:
    {
        auto* image = dynamic_cast<Image*>(graphic);
        // A target that is not an Image shows nothing in this mode.
        if (!image) break;
        switch (state)
        {
        case SelectionState::Highlighted:
            image->SetOverrideSprite(spriteState.highlightedSprite);
            break;
        case SelectionState::Pressed:
            image->SetOverrideSprite(spriteState.pressedSprite);
            break;
        case SelectionState::Selected:
            image->SetOverrideSprite(spriteState.selectedSprite);
            break;
        case SelectionState::Disabled:
            image->SetOverrideSprite(spriteState.disabledSprite);
            break;
        case SelectionState::Normal:
        default:
            image->SetOverrideSprite(std::string());
            break;
        }
        break;
    }
    case SelectableTransition::None:
    default:
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    // Unlike the press, the release does not ask IsInteractable. Otherwise a control that became
    // unusable while held would keep the flag and look pressed once usable again.
    if (data.button != PointerButton::Left) return;
    pressed = false;
    RefreshState();
}

void Selectable::OnEnable()
{
    RefreshState();
}

void Selectable::OnDisable()
{
    // OnEnable refreshes from this flag, so a press left set would reappear then.
    pressed = false;
    ApplyState(SelectionState::Normal);
}

} // namespace engine
