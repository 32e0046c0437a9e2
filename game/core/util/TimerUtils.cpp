#include "game/core/util/TimerUtils.h"

#include "engine/text/TimeText.h"

namespace Utils
{

std::string TimerUtils::GetFormattedTimer(engine::TimeSpan span)
{
    // Whole seconds from the ticks, so that no fraction rounds up into the next second.
    const double seconds = static_cast<double>(span.Ticks() / engine::TimeSpan::TICKS_PER_SECOND);
    return span.Hours() > 0 ? engine::FormatHms(seconds) : engine::FormatMs(seconds);
}

} // namespace Utils
