#pragma once

#include "engine/math/Vector3.h"

/// Where flying experience (a picked-up skull) aims on the screen, read by the world's pickups without
/// depending on the interface: the game screen's experience bar provides it in the world's single instances.
class IExperienceTarget
{
public:
    virtual ~IExperienceTarget() = default;
    /// The world position of the bar's progress icon.
    virtual engine::Vector3 GetProgressWorldPosition() const = 0;
};
