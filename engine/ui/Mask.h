#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine
{

/// Clips the elements below it to its rectangle, for drawing and for pointer hits (a scroll view's
/// viewport): a point outside the rectangle reaches nothing below it.
class Mask final : public Component, public ICanvasRaycastFilter
{
    SILK_TYPE(Mask)

    /// Whether the mask's own graphic is drawn too.
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    /// Sets whether the mask's own graphic is drawn.
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

    /// Whether the point lies inside the mask's rectangle.
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    /// Authored fields.
    template <class V> void Fields(V& v) { v("showMaskGraphic", showMaskGraphic); }

private:
    bool showMaskGraphic = true;
};

/// Clips the elements below it to its rectangle without a graphic of its own.
class RectMask2D final : public Component, public ICanvasRaycastFilter
{
    SILK_TYPE(RectMask2D)

    /// Whether the point lies inside the mask's rectangle.
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;
};

} // namespace engine
