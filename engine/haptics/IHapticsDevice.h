#pragma once

#include "engine/haptics/HapticPulse.h"

namespace engine
{

/// What makes the phone vibrate: the window front-end's, or a test's. The haptics service records every
/// pulse as well. Main thread only.
class IHapticsDevice
{
public:
    virtual ~IHapticsDevice() = default;
    /// Vibrates once.
    virtual void Vibrate(const HapticPulse& pulse) = 0;
};

} // namespace engine
