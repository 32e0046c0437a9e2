#pragma once

#include "engine/input/InputFrame.h"

namespace engine
{

/// Something that reports device state: the platform layer, a replay, a test script.
class IInputSource
{
public:
    virtual ~IInputSource() = default;
    /// Fills a fresh frame with the state at unscaledTime (seconds); called once per frame.
    virtual void Fill(InputFrame& frame, double unscaledTime) = 0;
};

} // namespace engine
