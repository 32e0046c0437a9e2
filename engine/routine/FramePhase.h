#pragma once

namespace engine
{

/// The phases of a frame, in order.
enum class FramePhase : int
{
    Idle = 0,
    Deliveries = 1,
    InputSample = 2,
    Starts = 3,
    FixedSteps = 4,
    LateStarts = 5,
    Update = 6,
    Routines = 7,
    Tweens = 8,
    LateUpdate = 9,
    EndOfFrame = 10,
    Destroys = 11,
};

} // namespace engine
