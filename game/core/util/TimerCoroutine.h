#pragma once

#include "engine/routine/Routine.h"

#include <functional>

namespace Utils
{

/// Stepped routines for progress bars and delayed actions; start them on the component that owns them.
class TimerCoroutine
{
public:
    /// Reports progress from 0 to 1 over `time` seconds to `timerBody`, once a frame (the frame before the
    /// end may report a little over 1), then reports 1 and calls `endTimer`. Runs on real time with
    /// `unscaledTime`, else on game time, standing still while the game is paused. A length of 0 or less
    /// reports 0 and 1 and ends within the start call. Either action may be empty.
    static engine::Routine Timer(std::function<void(float)> timerBody, float time,
                                 std::function<void()> endTimer, bool unscaledTime = false);
    /// Waits `time` seconds of game time, then calls `endTimer` (which may be empty).
    static engine::Routine Waiter(std::function<void()> endTimer, float time);
};

} // namespace Utils
