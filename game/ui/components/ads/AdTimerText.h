#pragma once

#include <string>

namespace UI::Components::AdComponents
{

/// "mm:ss" of the minutes and seconds parts of a span of seconds, as the reward-ad timers show it: the
/// hours are dropped (3725 s shows 02:05) and fractions of a second are cut (75.4 s shows 01:15).
std::string MinutesSecondsText(float seconds);

/// Refuses a negative countdown with one console line until a valid time comes again, so a bad value does
/// not flood the console frame after frame.
class NegativeTimeGuard
{
public:
    /// Whether `seconds` may be shown; a negative one is refused (its first refusal logs, naming `owner`).
    bool Accept(float seconds, const char* owner);

private:
    bool reported = false;
};

} // namespace UI::Components::AdComponents
