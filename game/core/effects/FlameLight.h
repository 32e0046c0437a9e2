#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

/// Makes a flame's glow breathe: its scale eases towards a new random size every tenth of a second.
class FlameLight : public engine::Component
{
    SILK_TYPE(FlameLight)

    /// Seconds between two new target sizes.
    static constexpr float TARGET_TIME = 0.1f;
    /// The target size factor at the start.
    static constexpr float START_TARGET = 1.1f;
    /// The smallest random target size factor.
    static constexpr float MIN_TARGET = 0.8f;
    /// The largest random target size factor.
    static constexpr float MAX_TARGET = 1.2f;
    /// How fast the size closes on its target, as a share of the gap per second.
    static constexpr float FOLLOW_RATE = 5.0f;

    /// The local scale the object had at the start; the size factor multiplies it.
    engine::Vector3 startScale = engine::Vector3::One;
    /// The size factor now.
    float currentScale = 1.0f;
    /// The size factor being eased to.
    float targetScale = START_TARGET;
    /// Seconds since the target was last picked.
    float timer = 0.0f;

    /// Remembers the scale it starts from.
    void Start() override;
    /// Eases the size towards the target and picks a new target every TARGET_TIME seconds.
    void Update() override;
};
