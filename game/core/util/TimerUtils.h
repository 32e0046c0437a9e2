#pragma once

#include "engine/text/DateTime.h"

#include <string>

namespace Utils
{

/// The text of the game's timer views.
class TimerUtils
{
public:
    /// "mm:ss" while the span's hours part is 0 (05:09), else "HH:mm:ss" (01:02:03). Whole days are dropped
    /// (one day and two hours shows 02:00:00), fractions of a second are cut, and a negative span shows
    /// 00:00.
    static std::string GetFormattedTimer(engine::TimeSpan span);
};

} // namespace Utils
