#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

/// The base of everything an interface element draws (images, texts): a colour and whether it takes
/// pointer hits. The colour's alpha, the renderer alpha (what toggles and selectables fade) and the alpha
/// of the canvas groups above it multiply into what is drawn.
class Graphic : public Component
{
public:
    /// The colour (tint).
    const Color& GetColor() const { return color; }
    /// Sets the colour.
    void SetColor(const Color& value) { color = value; }
    /// The colour's alpha.
    float Alpha() const { return color.a; }
    /// Sets only the colour's alpha.
    void SetAlpha(float value) { color.a = value; }
    /// Whether pointer hits stop on this element.
    bool RaycastTarget() const { return raycastTarget; }
    /// Sets whether pointer hits stop on this element.
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The tint a selectable's state puts on top of the colour (white when none).
    const Color& RendererColor() const { return rendererColor; }
    /// Sets the state tint.
    void SetRendererColor(const Color& value) { rendererColor = value; }
    /// The extra alpha a toggle puts on its check mark (1 when none).
    float RendererAlpha() const { return rendererAlpha; }
    /// Sets the extra alpha.
    void SetRendererAlpha(float value) { rendererAlpha = value; }

    /// The alpha drawn: colour alpha x renderer alpha x the canvas groups' alphas.
    float EffectiveAlpha() const;
    /// The colour drawn: colour x state tint, with EffectiveAlpha.
    Color EffectiveColor() const;
    /// Whether this graphic can take a pointer hit now: active, enabled and a raycast target.
    bool IsRaycastable() const { return raycastTarget && IsActiveAndEnabled(); }
    /// The element's RectTransform (null when the object has none).
    RectTransform* GetRectTransform() const { return GetComponent<RectTransform>(); }

    /// Tells the layout this graphic's size wishes changed.
    void SetLayoutDirty();

    /// Lets the parent's layout know the element appeared.
    void OnEnable() override;
    /// Lets the parent's layout know the element went away.
    void OnDisable() override;

protected:
    /// The base's authored fields, for subclasses' Fields.
    template <class V> void GraphicFields(V& v)
    {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    /// The colour (tint).
    Color color = Color::White;
    /// Whether pointer hits stop on this element.
    bool raycastTarget = true;

private:
    Color rendererColor = Color::White;
    float rendererAlpha = 1.0f;
};

} // namespace engine
