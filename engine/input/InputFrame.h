#pragma once

#include "engine/input/InputVector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <bitset>
#include <vector>

namespace engine
{

/// The raw state of every device at one moment, as an input source reports it.
struct InputFrame
{
    /// Keys held down, indexed by KeyCode.
    std::bitset<KEY_CODE_COUNT> keysHeld;
    /// Pointer position in screen pixels.
    InputVector2 pointerPosition;
    /// Whether the primary pointer button (or a finger acting as one) is down.
    bool pointerHeld = false;
    /// Fingers on the screen.
    std::vector<Touch> touches;
    /// The virtual stick, each axis in [-1, 1].
    InputVector2 stick;

    /// Whether key is held.
    bool KeyHeld(KeyCode key) const
    {
        const auto index = static_cast<std::size_t>(key);
        return index < KEY_CODE_COUNT && keysHeld.test(index);
    }
    /// Marks key held or released (None and invalid values are ignored).
    void SetKey(KeyCode key, bool held)
    {
        const auto index = static_cast<std::size_t>(key);
        if (key != KeyCode::None && index < KEY_CODE_COUNT) keysHeld.set(index, held);
    }
};

} // namespace engine
