/*
 * Scrolls a content rectangle within a view rectangle by changing the content's anchored position.
 * UpdateBounds measures both in the view's local space, and the normalized positions, the drag
 * handlers and the change check refresh those shared bounds before using them. Moves made here end
 * in RaiseIfChanged, which compares the bounds with the last recorded ones and raises
 * onValueChanged; LateUpdate repeats the check to catch moves made elsewhere. A drag remembers
 * where it began and works out each new position from that start.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(ScrollRect);

namespace
{

// Below this the content counts as lying at the viewport's start (float noise, not a real offset).
constexpr float START_TOLERANCE = 0.001f;
// Moves smaller than this are not worth making.
constexpr float MOVE_TOLERANCE = 0.01f;

float AxisOf3(const Vector3& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

bool Same(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

RectTransform* ScrollRect::ViewRect() const
{
    // Without a viewport, the rectangle on this same object serves as the view.
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

bool ScrollRect::UpdateBounds()
{
    RectTransform* view = ViewRect();
    RectTransform* moving = content.Get();
    if (!view || !moving)
    {
        contentBounds = Bounds();
        viewBounds = Bounds();
        return false;
    }
    // The view's Transform is the space the content is measured in, so it has to be up to date
    // before the corners are converted.
    view->Sync();
    const Rect viewRect = view->GetRect();
    viewBounds = Bounds(Vector3(viewRect.Center().x, viewRect.Center().y, 0.0f),
                        Vector3(viewRect.width, viewRect.height, 0.0f));
    const Bounds raw = RectTransformUtility::RectBoundsInSpaceOf(*moving, view->GetTransform());

    // Content smaller than the view counts as view-sized, grown about its pivot.
    Vector3 size = raw.Size();
    Vector3 centre = raw.center;
    const Vector2 pivot = moving->Pivot();
    const Vector3 excess = viewBounds.Size() - size;
    // Shifting the centre keeps the pivot's side in place: with a view 400 high, content 100 high
    // centred at 0 and pivot y = 1, the excess of 300 moves the centre to -150, and the top edge
    // stays at 50.
    if (excess.x > 0.0f)
    {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds.Size().x;
    }
    if (excess.y > 0.0f)
    {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds.Size().y;
    }
    contentBounds = Bounds(centre, size);
    return true;
}

Bounds ScrollRect::ContentBounds()
{
    UpdateBounds();
    return contentBounds;
}

Bounds ScrollRect::ViewBounds()
{
    UpdateBounds();
    return viewBounds;
}

float ScrollRect::NormalizedOnAxis(int axis)
{
    // Pending layout can still resize the content, so it is settled before measuring.
    LayoutRebuilder::Of(GetWorld()).RebuildDirty();
    if (!UpdateBounds()) return 0.0f;
    const float contentSize = AxisOf3(contentBounds.Size(), axis);
    const float viewSize = AxisOf3(viewBounds.Size(), axis);
    const float viewMin = AxisOf3(viewBounds.Min(), axis);
    const float contentMin = AxisOf3(contentBounds.Min(), axis);
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin + START_TOLERANCE ? 1.0f : 0.0f;
    // With a view from -200 to 200 and content from -800 to 200, this gives 600 / 600 = 1, so on
    // the vertical axis 1 shows the top of the content and 0 the bottom.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis)
{
    LayoutRebuilder::Of(GetWorld()).RebuildDirty();
    if (std::isnan(value) || !UpdateBounds()) return;
    RaiseIfChanged(); // take in anything that moved before this call
    if (Clamped()) value = Mathf::Clamp01(value);
    const float hidden = AxisOf3(contentBounds.Size(), axis) - AxisOf3(viewBounds.Size(), axis);
    // The inverse of NormalizedOnAxis: with 600 hidden and the view's minimum at -200, a value of
    // 0.5 wants the content's minimum at -500. The difference to the present minimum is added to
    // the anchored position, which relies on the content's parent having the same scale and
    // rotation as the view.
    const float wantedMin = AxisOf3(viewBounds.Min(), axis) - value * hidden;
    const float delta = wantedMin - AxisOf3(contentBounds.Min(), axis);
    if (!std::isfinite(delta) || std::fabs(delta) <= MOVE_TOLERANCE) return;
    RectTransform* moving = content.Get();
    Vector2 position = moving->AnchoredPosition();
    SetAxisOf(position, axis, AxisOf(position, axis) + delta);
    moving->SetAnchoredPosition(position);
    RaiseIfChanged();
}

float ScrollRect::HorizontalNormalizedPosition()
{
    return NormalizedOnAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value)
{
    SetNormalizedOnAxis(value, 0);
}

float ScrollRect::VerticalNormalizedPosition()
{
    return NormalizedOnAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    SetNormalizedOnAxis(value, 1);
}

Vector2 ScrollRect::NormalizedPosition()
{
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value)
{
    // Each axis is applied and reported by itself, so changing both can raise the event twice.
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

// Returns the correction that keeps the content covering the view once it has moved by delta. With
// a view from 0 to 400 and content from 0 to 1000, a delta of 50 opens a gap at the start and
// yields -50, while -650 leaves the end at 350 and yields 50. UpdateBounds makes the content at
// least view-sized, so both gaps cannot be open at once. The bounds must be current when this is
// called.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset(0.0f, 0.0f);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Vector3 contentMin = contentBounds.Min();
    const Vector3 contentMax = contentBounds.Max();
    const Vector3 viewMin = viewBounds.Min();
    const Vector3 viewMax = viewBounds.Max();
    if (horizontal)
    {
        const float minOffset = viewMin.x - (contentMin.x + delta.x);
        const float maxOffset = viewMax.x - (contentMax.x + delta.x);
        if (minOffset < -START_TOLERANCE)
            offset.x = minOffset;
        else if (maxOffset > START_TOLERANCE)
            offset.x = maxOffset;
    }
    if (vertical)
    {
        const float minOffset = viewMin.y - (contentMin.y + delta.y);
        const float maxOffset = viewMax.y - (contentMax.y + delta.y);
        if (maxOffset > START_TOLERANCE)
            offset.y = maxOffset;
        else if (minOffset < -START_TOLERANCE)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* moving = content.Get();
    if (!moving) return;
    const Vector2 current = moving->AnchoredPosition();
    // A disabled axis keeps its present position, whatever the caller asked for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x == current.x && position.y == current.y) return;
    moving->SetAnchoredPosition(position);
    RaiseIfChanged();
}

void ScrollRect::RaiseIfChanged()
{
    if (!UpdateBounds()) return;
    const bool changed = !Same(previousContentMin, contentBounds.Min()) ||
                         !Same(previousContentMax, contentBounds.Max()) ||
                         !Same(previousViewMin, viewBounds.Min()) || !Same(previousViewMax, viewBounds.Max());
    // The first successful call only records the bounds, as there is nothing earlier to compare
    // with. The new values are stored before the event is raised, so a listener that scrolls again
    // is compared with the current state instead of triggering the same change once more.
    const bool notify = seen && changed;
    previousContentMin = contentBounds.Min();
    previousContentMax = contentBounds.Max();
    previousViewMin = viewBounds.Min();
    previousViewMax = viewBounds.Max();
    seen = true;
    if (notify) onValueChanged.Raise(Vector2(NormalizedOnAxis(0), NormalizedOnAxis(1)));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* view = ViewRect();
    RectTransform* moving = content.Get();
    if (!view || !moving || !UpdateBounds()) return;
    Vector2 local;
    // The null camera means the pointer position is used directly as a world position, as on an
    // overlay canvas.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, nullptr, local))
        return;
    RaiseIfChanged();
    pointerStartLocal = local;
    contentStartPosition = moving->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (!dragging || data.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* view = ViewRect();
    RectTransform* moving = content.Get();
    if (!view || !moving || !UpdateBounds()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, nullptr, local))
        return;
    // Measuring from the start of the drag keeps clamping from building up an error: a pointer
    // that went 80 units past the limit has to come back those 80 before the content moves again.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // the current position, not for the whole drag.
    position += CalculateOffset(position - moving->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.button != PointerButton::Left) return;
    dragging = false;
}

void ScrollRect::LateUpdate()
{
    RaiseIfChanged();
}

void ScrollRect::OnDisable()
{
    // A drag cut off by disabling does not resume on enabling; OnDrag ignores moves until a new
    // OnBeginDrag.
    dragging = false;
}

} // namespace engine
