#pragma once

#include "engine/input/IInputSource.h"
#include "engine/input/InputFrame.h"

#include <bitset>

namespace engine
{

/// A world's view of the player's devices, sampled once per frame.
///
/// Held state comes straight from the source; Down and Up are edges between two samples, so each press
/// shows as Down in exactly one frame. The primary pointer button is also KeyCode::Mouse0.
class Input
{
public:
    /// No source yet: nothing is ever held.
    Input();

    /// Reads the source (non-owning; null means no input) from the next sample on.
    void SetSource(IInputSource* source) { this->source = source; }
    /// The current source, or null.
    IInputSource* Source() const { return source; }

    /// Takes a new frame from the source and works out what was pressed and released since the last one.
    void Sample(double unscaledTime);

    /// Whether key is held.
    bool GetKey(KeyCode key) const { return Test(held, key); }
    /// Whether key went down since the last sample.
    bool GetKeyDown(KeyCode key) const { return Test(pressed, key); }
    /// Whether key came up since the last sample.
    bool GetKeyUp(KeyCode key) const { return Test(released, key); }
    /// Whether any key or button is held.
    bool AnyKey() const { return held.any(); }
    /// Whether any key or button went down since the last sample.
    bool AnyKeyDown() const { return pressed.any(); }

    /// Whether pointer button 0 (primary) or 1 (secondary) is held; other buttons are never held.
    bool GetMouseButton(int button) const { return GetKey(ButtonKey(button)); }
    /// Whether the pointer button went down since the last sample.
    bool GetMouseButtonDown(int button) const { return GetKeyDown(ButtonKey(button)); }
    /// Whether the pointer button came up since the last sample.
    bool GetMouseButtonUp(int button) const { return GetKeyUp(ButtonKey(button)); }
    /// Pointer position in screen pixels.
    InputVector2 MousePosition() const { return frame.pointerPosition; }

    /// How many fingers are on the screen.
    int TouchCount() const { return static_cast<int>(frame.touches.size()); }
    /// The finger at index (0 <= index < TouchCount()); out of range gives a default touch and logs an error.
    Touch GetTouch(int index) const;

    /// The virtual stick, each axis in [-1, 1].
    InputVector2 StickAxis() const { return frame.stick; }

    /// Whether the player has a physical keyboard (keyboard-only features and hints depend on it).
    bool KeyboardPresent() const { return keyboardPresent; }
    /// Says whether a physical keyboard is there.
    void SetKeyboardPresent(bool present) { keyboardPresent = present; }

    /// The raw frame of the last sample.
    const InputFrame& Frame() const { return frame; }

private:
    using KeySet = std::bitset<KEY_CODE_COUNT>;

    static bool Test(const KeySet& set, KeyCode key)
    {
        const auto index = static_cast<std::size_t>(key);
        return index < KEY_CODE_COUNT && set.test(index);
    }
    static KeyCode ButtonKey(int button);

    IInputSource* source = nullptr;
    InputFrame frame;
    KeySet held;
    KeySet pressed;
    KeySet released;
    bool keyboardPresent;
};

} // namespace engine
