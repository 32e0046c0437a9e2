#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <string>

namespace engine
{

/// How a selectable shows its state on its target graphic.
enum class SelectableTransition : int
{
    /// No change.
    None = 0,
    /// The target graphic's state tint takes the state's colour.
    ColorTint = 1,
    /// The target image shows the state's sprite.
    SpriteSwap = 2,
};

/// What a selectable is doing, as its look shows it.
enum class SelectionState : int
{
    /// Usable, not pressed.
    Normal = 0,
    /// A pointer is over it (not reported on touch screens).
    Highlighted = 1,
    /// A press that began on it is held.
    Pressed = 2,
    /// Selected by keyboard or pad navigation.
    Selected = 3,
    /// Not usable (its own flag, or a canvas group above).
    Disabled = 4,
};

/// The sprites of the sprite swap, per state (empty: the image's own sprite).
struct SpriteState
{
    /// Shown while highlighted.
    std::string highlightedSprite;
    /// Shown while pressed.
    std::string pressedSprite;
    /// Shown while selected.
    std::string selectedSprite;
    /// Shown while disabled.
    std::string disabledSprite;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("highlightedSprite", highlightedSprite);
        v("pressedSprite", pressedSprite);
        v("selectedSprite", selectedSprite);
        v("disabledSprite", disabledSprite);
    }
};

/// The tints of the colour tint, per state.
struct ColorBlock
{
    /// Normal.
    Color normalColor = Color::White;
    /// Highlighted.
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    /// Pressed.
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    /// Selected.
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    /// Disabled.
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    /// Multiplies every tint.
    float colorMultiplier = 1.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
    }
};

/// The base of the interface controls: an interactable flag, the rule for whether the control may be used
/// now (active, enabled, interactable, and every canvas group above it interactable) and the look of its
/// state on a target graphic. States change at once (nothing fades headless).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    /// The control's own interactable flag.
    bool Interactable() const { return interactable; }
    /// Sets the control's own flag and updates its look.
    void SetInteractable(bool value);
    /// Whether the control may be used now: active and enabled, its own flag, and every canvas group above
    /// it (up to one that ignores parent groups) interactable.
    bool IsInteractable() const;

    /// The graphic that shows the state.
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    /// Sets the graphic that shows the state.
    void SetTargetGraphic(Graphic* graphic);
    /// The image of the target graphic, or null.
    Image* TargetImage() const;
    /// How the state shows.
    SelectableTransition Transition() const { return transition; }
    /// Sets how the state shows.
    void SetTransition(SelectableTransition value);
    /// The sprites of the sprite swap.
    const SpriteState& Sprites() const { return spriteState; }
    /// Sets the sprites of the sprite swap.
    void SetSprites(const SpriteState& value);
    /// The tints of the colour tint.
    const ColorBlock& Colors() const { return colors; }
    /// Sets the tints of the colour tint.
    void SetColors(const ColorBlock& value);

    /// The state the look shows now.
    SelectionState CurrentState() const;
    /// Whether a press that began on the control is held.
    bool IsPressed() const { return pressed; }
    /// Puts the look in step with the state (canvas groups call this when they change).
    void RefreshState();

    /// Presses the look (when usable).
    void OnPointerDown(PointerEventData& data) override;
    /// Releases the look.
    void OnPointerUp(PointerEventData& data) override;

    /// Shows the state.
    void OnEnable() override;
    /// Drops a held press and shows the normal look.
    void OnDisable() override;

protected:
    /// The base's authored fields, for subclasses' Fields.
    template <class V> void SelectableFields(V& v)
    {
        v("interactable", interactable);
        v("transition", transition);
        v("targetGraphic", targetGraphic);
        v("colors", colors);
        v("spriteState", spriteState);
    }

    /// The control's own interactable flag.
    bool interactable = true;
    /// How the state shows.
    SelectableTransition transition = SelectableTransition::ColorTint;
    /// The graphic that shows the state.
    Handle<Graphic> targetGraphic;
    /// The tints of the colour tint.
    ColorBlock colors;
    /// The sprites of the sprite swap.
    SpriteState spriteState;

private:
    void ApplyState(SelectionState state);
    bool pressed = false;
};

} // namespace engine
