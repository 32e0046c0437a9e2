/*
 * Each Sample takes one raw frame from the source, settles the primary button and stick, and works
 * out key edges against the previous held set. The queries then read these stored results until
 * the next Sample. A key that goes down and up again between two samples leaves no edge.
 */
#include "engine/input/Input.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine
{

namespace
{

#ifdef SILK_DEVELOPER_BUILD
constexpr bool KEYBOARD_BY_DEFAULT = true;
#else
constexpr bool KEYBOARD_BY_DEFAULT = false;
#endif

float ClampAxis(float value)
{
    // NaN fails both comparisons below and would pass through unclamped.
    if (std::isnan(value)) return 0.0f;
    return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

Input::Input() : keyboardPresent(KEYBOARD_BY_DEFAULT) {}

void Input::Sample(double unscaledTime)
{
    // Starts empty, so without a source the keys held so far come out as released.
    InputFrame next;
    if (source != nullptr) source->Fill(next, unscaledTime);
    next.keysHeld.reset(static_cast<std::size_t>(KeyCode::None));
    // One truth for the primary button, however the source reported it.
    if (next.pointerHeld) next.keysHeld.set(static_cast<std::size_t>(KeyCode::Mouse0));
    next.pointerHeld = next.keysHeld.test(static_cast<std::size_t>(KeyCode::Mouse0));
    next.stick = {ClampAxis(next.stick.x), ClampAxis(next.stick.y)};

    // Both edges need the previous held set, so held is replaced after them: A held before, A and
    // B now gives pressed = B.
    pressed = next.keysHeld & ~held;
    released = held & ~next.keysHeld;
    held = next.keysHeld;
    frame = std::move(next);
}

Touch Input::GetTouch(int index) const
{
    if (index < 0 || index >= TouchCount())
    {
        Log::Error("Input: touch index " + std::to_string(index) + " is out of range (" +
                   std::to_string(TouchCount()) + " touches)");
        return Touch{};
    }
    return frame.touches[static_cast<std::size_t>(index)];
}

KeyCode Input::ButtonKey(int button)
{
    switch (button)
    {
    case 0:
        return KeyCode::Mouse0;
    case 1:
        return KeyCode::Mouse1;
    default:
        return KeyCode::None;
    }
}

} // namespace engine
