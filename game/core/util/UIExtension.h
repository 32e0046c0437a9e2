#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Utils
{

/// Scrolling a scroll view so that one of its items sits in the middle of the viewport.
class UIExtension
{
public:
    /// Scrolls sideways so that the target is centred, as far as the content allows.
    static void ScrollToCenterHorizontal(engine::ScrollRect& scroll, const engine::RectTransform& target);
    /// Scrolls up or down so that the target is centred, as far as the content allows.
    static void ScrollToCenterVertical(engine::ScrollRect& scroll, const engine::RectTransform& target);
    /// The horizontal normalised position (unclamped) that centres the target: the current position minus
    /// the distance from the viewport's centre to the target's centre over the width of content hidden from
    /// view. Content that fits the viewport has nothing to scroll: the current position.
    static float GetHorizontalOffsetToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target);
    /// The vertical counterpart of GetHorizontalOffsetToTarget.
    static float GetVerticalOffsetToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target);
    /// The bounds of the source rectangle's four world corners in the target's local space.
    static engine::Bounds TransformBoundsTo(const engine::RectTransform& source,
                                            const engine::Transform& target);

private:
    static float OffsetToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target, int axis);
};

} // namespace Utils
