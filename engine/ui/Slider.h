#pragma once

#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine
{

/// Which way a slider's value grows.
enum class SliderDirection : int
{
    /// Minimum on the left.
    LeftToRight = 0,
    /// Minimum on the right.
    RightToLeft = 1,
    /// Minimum at the bottom.
    BottomToTop = 2,
    /// Minimum at the top.
    TopToBottom = 3,
};

/// A value between a minimum and a maximum, shown by a fill rectangle (its anchors span the value's
/// fraction of its parent; a filled image takes it as its fill amount instead) and a handle. The value is
/// always clamped to [min, max] and rounded when whole numbers are asked for; a press or drag on the
/// slider sets it from the pointer while usable.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
    SILK_TYPE(Slider)

    /// The smallest value.
    float MinValue() const { return minValue; }
    /// Sets the smallest value; the value is clamped again (raising OnValueChanged if it moves).
    void SetMinValue(float value);
    /// The largest value.
    float MaxValue() const { return maxValue; }
    /// Sets the largest value; the value is clamped again (raising OnValueChanged if it moves).
    void SetMaxValue(float value);
    /// Whether the value is kept to whole numbers.
    bool WholeNumbers() const { return wholeNumbers; }
    /// Sets whether the value is kept to whole numbers.
    void SetWholeNumbers(bool value);

    /// The value, in [min, max].
    float Value() const;
    /// Sets the value (clamped, rounded half to even for whole numbers); a change raises OnValueChanged.
    void SetValue(float value);
    /// Sets the value without raising anything.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction 0..1 of the range (0 for an empty range).
    float NormalizedValue() const;
    /// Sets the value from a fraction of the range.
    void SetNormalizedValue(float value);
    /// Raised with the new value when it changes.
    Event<float>& OnValueChanged() { return onValueChanged; }

    /// Which way the value grows.
    SliderDirection Direction() const { return direction; }
    /// Sets which way the value grows.
    void SetDirection(SliderDirection value);
    /// The fill rectangle.
    RectTransform* FillRect() const { return fillRect.Get(); }
    /// Sets the fill rectangle.
    void SetFillRect(RectTransform* value);
    /// The handle rectangle.
    RectTransform* HandleRect() const { return handleRect.Get(); }
    /// Sets the handle rectangle.
    void SetHandleRect(RectTransform* value);
    /// The image on the fill rectangle, or null.
    Image* FillImage() const;

    /// A press sets the value from the pointer.
    void OnPointerDown(PointerEventData& data) override;
    /// Dragging sets the value from the pointer.
    void OnDrag(PointerEventData& data) override;
    /// Sliders follow the finger at once, with no drag threshold.
    void OnInitializePotentialDrag(PointerEventData& data) override;
    /// Puts the fill and the handle in step.
    void OnEnable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        SelectableFields(v);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("direction", direction);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value);
    }

private:
    float ClampValue(float input) const;
    void Set(float input, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& data);
    int Axis() const;
    bool Reversed() const;

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Event<float> onValueChanged;
};

} // namespace engine
