#pragma once

#include <string>

namespace engine
{

/// Timer text "HH:mm:ss" for a duration in seconds. Fractions are truncated, whole days are dropped
/// (1 day 2 h -> "02:00:00"), negative or NaN durations read "00:00:00".
std::string FormatHms(double seconds);

/// Timer text "mm:ss" for a duration in seconds (3599 -> "59:59"). Fractions are truncated, whole hours
/// are dropped (3600 -> "00:00"), negative or NaN durations read "00:00".
std::string FormatMs(double seconds);

} // namespace engine
