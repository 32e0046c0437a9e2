#pragma once

#include "engine/audio/AudioEvent.h"

namespace engine
{

/// Where the audio layer sends what it does: the window front-end plays it, tests may watch it. The audio
/// system always records as well. Main thread only.
class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;
    /// Receives one event, in the order things happen.
    virtual void Submit(const AudioEvent& event) = 0;
};

} // namespace engine
