#pragma once

#include "engine/input/IInputSource.h"

#include <bitset>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine
{

/// A tap on a scene object by name, for the interface layer to turn into a pointer tap on that object.
struct NamedTap
{
    /// When the tap happens, in unscaled seconds.
    double at = 0;
    /// The object to tap.
    std::string objectName;
};

/// Plays back timed input events: for tests, demos and scripted runs.
///
/// Each sample applies, in time order (ties in the order they were added), every event whose time has come.
/// Every change of a key or of the pointer button stays visible for at least one sample: an event that would
/// undo a change made in the same sample waits for the next one, and so does everything after it.
class ScriptedInputSource : public IInputSource
{
public:
    /// Holds key from the first sample at or after at.
    void PressKey(KeyCode key, double at);
    /// Releases key from the first sample at or after at.
    void ReleaseKey(KeyCode key, double at);
    /// Holds key in the first sample at or after at and releases it in the next.
    void TapKey(KeyCode key, double at);
    /// Sets the virtual stick from the first sample at or after at.
    void SetStick(InputVector2 axis, double at);
    /// Moves the pointer to position and presses the primary button.
    void PointerDown(InputVector2 position, double at);
    /// Moves the pointer to position and releases the primary button.
    void PointerUp(InputVector2 position, double at);
    /// Moves the pointer to position.
    void PointerMove(InputVector2 position, double at);
    /// Queues a tap on the named object (see TakeNamedTaps).
    void TapObject(std::string objectName, double at);

    /// Applies the events due by unscaledTime and reports the resulting state.
    void Fill(InputFrame& frame, double unscaledTime) override;
    /// Hands over, in time order, the named taps due by now; each is handed over once.
    std::vector<NamedTap> TakeNamedTaps(double now);

    /// How many events and named taps are still waiting.
    std::size_t PendingCount() const { return pending.size() + namedTaps.size(); }
    /// Drops every waiting event and releases everything.
    void Clear();

private:
    enum class Kind
    {
        KeyDown,
        KeyUp,
        Tap,
        Stick,
        PointerDown,
        PointerUp,
        PointerMove,
    };
    struct Event
    {
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        InputVector2 value;
    };
    using KeySet = std::bitset<KEY_CODE_COUNT>;

    void Add(double at, Event event);
    bool Apply(const Event& event, KeySet& changed, bool& pointerChanged);

    // multimap keeps equal times in insertion order.
    std::multimap<double, Event> pending;
    std::multimap<double, std::string> namedTaps;
    KeySet held;
    KeySet tapped;
    bool pointerHeld = false;
    InputVector2 pointer;
    InputVector2 stick;
};

} // namespace engine
