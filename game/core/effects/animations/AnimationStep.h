#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Tessarin::Animations
{

/// The seconds one frame moves an animation on: real seconds when it ignores the time scale (it plays on
/// through a pause), else the game's scaled seconds.
inline float AnimationStep(engine::World& world, bool ignoreTimescale)
{
    const engine::Time& time = world.GetTime();
    return static_cast<float>(ignoreTimescale ? time.UnscaledDeltaTime() : time.DeltaTime());
}

/// Moves the phases of an x and a y sine wave on by one step and gives the base with both waves added to
/// its x and y (z kept): the drift of a position or the pulse of a scale.
inline engine::Vector3 AdvanceWaves(engine::Vector2& time, const engine::Vector2& speedXY,
                                    const engine::Vector2& powerXY, float step, const engine::Vector3& base)
{
    time.x += speedXY.x * step;
    time.y += speedXY.y * step;
    return engine::Vector3(base.x + powerXY.x * std::sin(time.x), base.y + powerXY.y * std::sin(time.y),
                           base.z);
}

} // namespace Tessarin::Animations
