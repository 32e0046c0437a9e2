#pragma once

#include <cstdint>

namespace engine
{

/// One vibration of the device.
struct HapticPulse
{
    /// Seconds it lasts.
    double duration = 0;
    /// Strength, 0 (none) to 1 (the device's strongest).
    float amplitude = 0;
    /// The frame it was asked for in.
    int64_t frame = 0;
    /// Real seconds since the world started when it was asked for.
    double unscaledTime = 0;
};

} // namespace engine
