#pragma once

#include "engine/input/InputVector2.h"

namespace engine
{

/// Where a finger is in its life on the screen.
enum class TouchPhase
{
    /// Touched down this frame.
    Began,
    /// Still down and moved since last frame.
    Moved,
    /// Still down and did not move.
    Stationary,
    /// Lifted this frame.
    Ended,
    /// The system took the touch away (a call, a gesture of its own).
    Canceled,
};

/// One finger on the screen in one frame.
struct Touch
{
    /// Stays the same for the finger from Began to Ended.
    int fingerId = 0;
    /// Screen position in pixels.
    InputVector2 position;
    /// Movement since last frame in pixels.
    InputVector2 deltaPosition;
    /// Where the finger is in its life.
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
