#include "game/core/util/UIExtension.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace Utils
{

void UIExtension::ScrollToCenterHorizontal(engine::ScrollRect& scroll, const engine::RectTransform& target)
{
    scroll.SetHorizontalNormalizedPosition(
        engine::Mathf::Clamp01(GetHorizontalOffsetToTarget(scroll, target)));
}

void UIExtension::ScrollToCenterVertical(engine::ScrollRect& scroll, const engine::RectTransform& target)
{
    // The offset is already the centring position on this axis, as it is on the other.
    scroll.SetVerticalNormalizedPosition(engine::Mathf::Clamp01(GetVerticalOffsetToTarget(scroll, target)));
}

float UIExtension::GetHorizontalOffsetToTarget(engine::ScrollRect& scroll,
                                               const engine::RectTransform& target)
{
    return OffsetToTarget(scroll, target, 0);
}

float UIExtension::GetVerticalOffsetToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target)
{
    return OffsetToTarget(scroll, target, 1);
}

engine::Bounds UIExtension::TransformBoundsTo(const engine::RectTransform& source,
                                              const engine::Transform& target)
{
    return engine::RectTransformUtility::RectBoundsInSpaceOf(source, target);
}

float UIExtension::OffsetToTarget(engine::ScrollRect& scroll, const engine::RectTransform& target, int axis)
{
    // Reading the position first also brings the layout up to date for the bounds below.
    const float current =
        axis == 0 ? scroll.HorizontalNormalizedPosition() : scroll.VerticalNormalizedPosition();
    const engine::RectTransform* view = scroll.ViewRect();
    const engine::RectTransform* content = scroll.Content();
    if (!view || !content) return current;
    view->Sync();
    const engine::Rect viewRect = view->GetRect();
    const engine::Bounds contentBounds = TransformBoundsTo(*content, view->GetTransform());
    const float hidden =
        engine::AxisOf(engine::Vector2(contentBounds.Size()), axis) - engine::AxisOf(viewRect.Size(), axis);
    // Content that fits (or a degenerate size) has nothing to scroll and no length to divide by.
    if (!(hidden > 0.0f)) return current;
    const engine::Bounds targetBounds = TransformBoundsTo(target, view->GetTransform());
    const float distance =
        engine::AxisOf(viewRect.Center(), axis) - engine::AxisOf(engine::Vector2(targetBounds.center), axis);
    return current - distance / hidden;
}

} // namespace Utils
