/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and sets it
 * from presses and drags. Pointer input runs from UpdateFromPointer through SetNormalizedValue and
 * SetValue to Set, which clamps, stores, redraws and raises onValueChanged last, so listeners find
 * the value and the visuals already in step. OnEnable bypasses Set and raises nothing.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Slider);

namespace
{

float Finite(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

int Slider::Axis() const
{
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::Reversed() const
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float input) const
{
    // NaN becomes the minimum. If it were stored, the equality test in Set would fail every time
    // and each call would raise the event. Infinities go on to the clamp and end at a limit.
    float result = std::isnan(input) ? minValue : input;
    result = Mathf::Clamp(result, minValue, maxValue);
    if (wholeNumbers) result = Mathf::Round(result);
    return result;
}

void Slider::Set(float input, bool notify)
{
    const float clamped = ClampValue(input);
    // An unchanged value still needs a redraw, because the range may have moved: 5 in 0..10 sits
    // at 0.5, but at 0.25 once the maximum is 20.
    if (clamped == value)
    {
        UpdateVisuals();
        return;
    }
    value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value);
}

void Slider::SetMinValue(float input)
{
    // A NaN or infinite limit is ignored and the old one stays.
    minValue = Finite(input, minValue);
    Set(value, true);
}

void Slider::SetMaxValue(float input)
{
    maxValue = Finite(input, maxValue);
    Set(value, true);
}

void Slider::SetWholeNumbers(bool input)
{
    wholeNumbers = input;
    Set(value, true);
}

float Slider::Value() const
{
    // Clamped on reading too, because Fields hands out the raw member, which may lie outside the
    // range until Set or OnEnable runs.
    return ClampValue(value);
}

void Slider::SetValue(float input)
{
    Set(input, true);
}

void Slider::SetValueWithoutNotify(float input)
{
    Set(input, false);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero below.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction)
{
    // For example, 0.25 on a range of 10..20 gives 12.5, which whole numbers then round to 12.
    const float t = std::isnan(fraction) ? 0.0f : Mathf::Clamp01(fraction);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::SetDirection(SliderDirection input)
{
    direction = input;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* input)
{
    fillRect = Handle<RectTransform>(input);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* input)
{
    handleRect = Handle<RectTransform>(input);
    UpdateVisuals();
}

Image* Slider::FillImage() const
{
    RectTransform* fill = fillRect.Get();
    return fill ? fill->GetComponent<Image>() : nullptr;
}

void Slider::UpdateVisuals()
{
    const int axis = Axis();
    // The place along the axis, counted from the left or bottom. A fraction of 0.3 in a reversed
    // direction gives 0.7, so the fill spans 0.7..1 and the handle sits at 0.7.
    const float shown = Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect.Get())
    {
        Image* image = fill->GetComponent<Image>();
        if (image && image->Type() == ImageType::Filled)
            image->SetFillAmount(NormalizedValue());
        else
        {
            Vector2 min(0.0f, 0.0f);
            Vector2 max(1.0f, 1.0f);
            if (Reversed())
                SetAxisOf(min, axis, shown);
            else
                SetAxisOf(max, axis, shown);
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = handleRect.Get())
    {
        Vector2 min(0.0f, 0.0f);
        Vector2 max(1.0f, 1.0f);
        // Equal anchors on the slider's axis pin the handle to one point, while the other axis
        // keeps the full 0..1 span.
        SetAxisOf(min, axis, shown);
        SetAxisOf(max, axis, shown);
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data)
{
    // The area the fill (or the handle) moves in is the fill's (or handle's) parent.
    RectTransform* moving = handleRect.Get() ? handleRect.Get() : fillRect.Get();
    RectTransform* area = moving ? moving->ParentRect() : nullptr;
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, nullptr, local))
        return;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float size = AxisOf(rect.Size(), axis);
    // Written as a negation so that a NaN size is turned away along with zero and negative ones
    // before the division.
    if (!(size > 0.0f)) return;
    // With an area starting at -100 and 200 long, a pointer at 50 gives 150 / 200 = 0.75, or 0.25
    // after the reversal below.
    const float fraction = Mathf::Clamp01((AxisOf(local, axis) - AxisOf(rect.Position(), axis)) / size);
    SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // Runs first, so listeners raised by the value change already see the control as pressed.
    Selectable::OnPointerDown(data);
    UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    // Checked on each drag event, so a slider that becomes unusable in mid-drag stops following
    // the pointer.
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    UpdateFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    data.useDragThreshold = false;
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    value = ClampValue(value);
    UpdateVisuals();
}

} // namespace engine
