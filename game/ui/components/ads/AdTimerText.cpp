#include "game/ui/components/ads/AdTimerText.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace UI::Components::AdComponents
{

std::string MinutesSecondsText(float seconds)
{
    // Whole seconds through double, held in range: a huge, negative or undefined value never reaches an
    // out-of-range cast (every float up to 9e18 is exact in 64 bits).
    const double value = std::floor(static_cast<double>(seconds));
    const int64_t whole = value >= 0.0 ? static_cast<int64_t>(std::min(value, 9.0e18)) : 0;
    return engine::Format("{0:00}:{1:00}", (whole / 60) % 60, whole % 60);
}

bool NegativeTimeGuard::Accept(float seconds, const char* owner)
{
    if (!(seconds < 0.0f))
    {
        reported = false;
        return true;
    }
    if (!reported)
        engine::Log::Warning(engine::Format("{0}: a countdown of {1} seconds is ignored", owner, seconds));
    reported = true;
    return false;
}

} // namespace UI::Components::AdComponents
