/*
 * Plays queued events back as device state. The adding methods file events by time; each Fill
 * first ends the taps of the previous one, then runs due events through Apply until one has to
 * wait, and copies the resulting state into the frame. That state carries over between Fills.
 * Named taps have a queue of their own, which only TakeNamedTaps and Clear empty.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine
{

namespace
{

bool ValidTime(double at, const char* what)
{
    // A NaN time has no place in the time order.
    if (std::isnan(at))
    {
        Log::Error(std::string("Input script: ") + what + " at a time that is not a number was dropped");
        return false;
    }
    return true;
}

// Keeps the key index inside the bitsets used by Apply, whose test and set throw when out of
// range.
bool ValidKey(KeyCode key)
{
    return key != KeyCode::None && static_cast<std::size_t>(key) < KEY_CODE_COUNT;
}

} // namespace

void ScriptedInputSource::Add(double at, Event event)
{
    if (ValidTime(at, "an event")) pending.emplace(at, event);
}

void ScriptedInputSource::PressKey(KeyCode key, double at)
{
    if (ValidKey(key)) Add(at, {Kind::KeyDown, key, {}});
}

void ScriptedInputSource::ReleaseKey(KeyCode key, double at)
{
    if (ValidKey(key)) Add(at, {Kind::KeyUp, key, {}});
}

void ScriptedInputSource::TapKey(KeyCode key, double at)
{
    if (ValidKey(key)) Add(at, {Kind::Tap, key, {}});
}

void ScriptedInputSource::SetStick(InputVector2 axis, double at)
{
    Add(at, {Kind::Stick, KeyCode::None, axis});
}

void ScriptedInputSource::PointerDown(InputVector2 position, double at)
{
    Add(at, {Kind::PointerDown, KeyCode::None, position});
}

void ScriptedInputSource::PointerUp(InputVector2 position, double at)
{
    Add(at, {Kind::PointerUp, KeyCode::None, position});
}

void ScriptedInputSource::PointerMove(InputVector2 position, double at)
{
    Add(at, {Kind::PointerMove, KeyCode::None, position});
}

void ScriptedInputSource::TapObject(std::string objectName, double at)
{
    if (ValidTime(at, "a tap on an object")) namedTaps.emplace(at, std::move(objectName));
}

// Returns false, with the state unchanged, when the event must wait for the next Fill. changed and
// pointerChanged record what this Fill has already altered.
bool ScriptedInputSource::Apply(const Event& event, KeySet& changed, bool& pointerChanged)
{
    const auto index = static_cast<std::size_t>(event.key);
    switch (event.kind)
    {
    case Kind::KeyDown:
        // Tested before changed, so a press of a key already down is used up instead of holding
        // back the queue.
        if (held.test(index)) return true;
        if (changed.test(index)) return false;
        held.set(index);
        changed.set(index);
        return true;
    case Kind::KeyUp:
        if (!held.test(index)) return true;
        if (changed.test(index)) return false;
        held.reset(index);
        changed.set(index);
        return true;
    case Kind::Tap:
        if (changed.test(index)) return false;
        if (!held.test(index))
        {
            held.set(index);
            changed.set(index);
        }
        // Marks the key for release in the next Fill, even if an earlier press was holding it.
        tapped.set(index);
        return true;
    case Kind::Stick:
        stick = event.value;
        return true;
    case Kind::PointerDown:
    case Kind::PointerUp:
    {
        const bool down = event.kind == Kind::PointerDown;
        if (pointerHeld != down)
        {
            // Refused before the position is written, so the pointer does not move ahead of its
            // button.
            if (pointerChanged) return false;
            pointerHeld = down;
            pointerChanged = true;
        }
        pointer = event.value;
        return true;
    }
    case Kind::PointerMove:
        pointer = event.value;
        return true;
    }
    return true;
}

void ScriptedInputSource::Fill(InputFrame& frame, double unscaledTime)
{
    // Keys released here count as changed, so the release is seen before a new press. Two taps of
    // Space at 1.0 show as held, released, held over three Fills.
    KeySet changed = tapped;
    held &= ~tapped;
    tapped.reset();
    bool pointerChanged = false;

    while (!pending.empty() && pending.begin()->first <= unscaledTime)
    {
        // A refused event stays at the front of the queue and is tried first next time.
        if (!Apply(pending.begin()->second, changed, pointerChanged)) break;
        pending.erase(pending.begin());
    }

    frame.keysHeld = held;
    frame.pointerHeld = pointerHeld;
    frame.pointerPosition = pointer;
    frame.stick = stick;
}

std::vector<NamedTap> ScriptedInputSource::TakeNamedTaps(double now)
{
    std::vector<NamedTap> due;
    // Named taps do not wait for one another: all that are due come out in one call.
    while (!namedTaps.empty() && namedTaps.begin()->first <= now)
    {
        due.push_back({namedTaps.begin()->first, std::move(namedTaps.begin()->second)});
        namedTaps.erase(namedTaps.begin());
    }
    return due;
}

// The pointer keeps its last position; only its button is released.
void ScriptedInputSource::Clear()
{
    pending.clear();
    namedTaps.clear();
    held.reset();
    tapped.reset();
    pointerHeld = false;
    stick = {};
}

} // namespace engine
