#include "engine/time/DateClock.h"

#include <chrono>
#include <ctime>

namespace engine
{

DateTime SystemDateClock::UtcNow() const
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(now).count()).WithKind(DateTimeKind::Utc);
}

DateTime SystemDateClock::LocalNow() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // The zone's offset is the difference of the two broken-down readings of the same instant.
    utc.tm_isdst = local.tm_isdst;
    const double offset = std::difftime(std::mktime(&local), std::mktime(&utc));
    return UtcNow().AddSeconds(offset).WithKind(DateTimeKind::Local);
}

} // namespace engine
