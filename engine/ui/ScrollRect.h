#pragma once

#include "engine/event/Event.h"
#include "engine/math/Bounds.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

/// How far a scroll view's content may move.
enum class ScrollMovement : int
{
    /// Anywhere.
    Unrestricted = 0,
    /// Kept covering the viewport; there is no spring-back headless, so this behaves as Clamped.
    Elastic = 1,
    /// Kept covering the viewport.
    Clamped = 2,
};

/// A viewport onto a larger content rectangle that a drag moves. Positions are normalised per axis: 0 shows
/// the content's left (bottom) end, 1 its right (top) end, so a vertical position of 1 is the top. Content
/// that fits the viewport reads 0, or 1 when it lies below the viewport's start. Every move of the content
/// raises OnValueChanged with the normalised position: a drag, a position set from code, and (noticed each
/// late update) the content moving or changing size any other way. There is no inertia: the content stops
/// where the finger leaves it.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler
{
    SILK_TYPE(ScrollRect)

    /// The content that moves.
    RectTransform* Content() const { return content.Get(); }
    /// Sets the content.
    void SetContent(RectTransform* value) { content = Handle<RectTransform>(value); }
    /// The viewport (null: the scroll view's own rectangle).
    RectTransform* Viewport() const { return viewport.Get(); }
    /// Sets the viewport.
    void SetViewport(RectTransform* value) { viewport = Handle<RectTransform>(value); }
    /// The rectangle the content is seen through: the viewport, or the own rectangle.
    RectTransform* ViewRect() const;
    /// Whether drags move the content sideways.
    bool Horizontal() const { return horizontal; }
    /// Sets whether drags move the content sideways.
    void SetHorizontal(bool value) { horizontal = value; }
    /// Whether drags move the content up and down.
    bool Vertical() const { return vertical; }
    /// Sets whether drags move the content up and down.
    void SetVertical(bool value) { vertical = value; }
    /// How far the content may move.
    ScrollMovement MovementType() const { return movementType; }
    /// Sets how far the content may move.
    void SetMovementType(ScrollMovement value) { movementType = value; }

    /// The horizontal position, 0 left .. 1 right.
    float HorizontalNormalizedPosition();
    /// Scrolls sideways (clamped to 0..1 unless Unrestricted).
    void SetHorizontalNormalizedPosition(float value);
    /// The vertical position, 0 bottom .. 1 top.
    float VerticalNormalizedPosition();
    /// Scrolls up or down (clamped to 0..1 unless Unrestricted).
    void SetVerticalNormalizedPosition(float value);
    /// Both positions.
    Vector2 NormalizedPosition();
    /// Sets both positions.
    void SetNormalizedPosition(const Vector2& value);
    /// Raised with the normalised position whenever the content moves.
    Event<Vector2>& OnValueChanged() { return onValueChanged; }
    /// The speed of the content: always zero, there is no inertia.
    Vector2 Velocity() const { return {0.0f, 0.0f}; }
    /// Stops any movement (nothing moves on its own).
    void StopMovement() {}
    /// Whether a drag is moving the content.
    bool IsDragging() const { return dragging; }

    /// The content's bounds in the view rectangle's space (grown to the view's size when smaller).
    Bounds ContentBounds();
    /// The view rectangle's bounds in its own space.
    Bounds ViewBounds();

    /// Nothing to stop: there is no inertia.
    void OnInitializePotentialDrag(PointerEventData& data) override;
    /// Starts moving the content with the pointer.
    void OnBeginDrag(PointerEventData& data) override;
    /// Moves the content with the pointer.
    void OnDrag(PointerEventData& data) override;
    /// Stops moving the content.
    void OnEndDrag(PointerEventData& data) override;
    /// Notices moves of the content made some other way.
    void LateUpdate() override;
    /// Drops a drag in progress.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
    }

private:
    bool UpdateBounds();
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void RaiseIfChanged();
    bool Clamped() const { return movementType != ScrollMovement::Unrestricted; }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    Event<Vector2> onValueChanged;

    Bounds contentBounds;
    Bounds viewBounds;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    bool dragging = false;
    // What the last notice (or the first look) saw, to notice moves made some other way.
    Vector3 previousContentMin;
    Vector3 previousContentMax;
    Vector3 previousViewMin;
    Vector3 previousViewMax;
    bool seen = false;
};

} // namespace engine
