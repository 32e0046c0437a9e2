#include "engine/text/TimeText.h"

#include <cmath>
#include <cstdint>

namespace engine
{
namespace
{
/// Whole seconds, truncated; negative and NaN give 0, and huge values stay in int64 range.
int64_t WholeSeconds(double seconds)
{
    if (!(seconds > 0.0)) return 0;
    // Beyond this the clock texts are meaningless anyway; keep the conversion defined.
    constexpr double LIMIT = 9.0e18;
    if (seconds >= LIMIT) return static_cast<int64_t>(LIMIT);
    return static_cast<int64_t>(std::trunc(seconds));
}

void AppendTwo(std::string& out, int64_t value)
{
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}
} // namespace

std::string FormatHms(double seconds)
{
    int64_t total = WholeSeconds(seconds);
    std::string out;
    AppendTwo(out, total / 3600 % 24);
    out += ':';
    AppendTwo(out, total / 60 % 60);
    out += ':';
    AppendTwo(out, total % 60);
    return out;
}

std::string FormatMs(double seconds)
{
    int64_t total = WholeSeconds(seconds);
    std::string out;
    AppendTwo(out, total / 60 % 60);
    out += ':';
    AppendTwo(out, total % 60);
    return out;
}

} // namespace engine
