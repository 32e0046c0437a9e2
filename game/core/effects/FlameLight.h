#pragma once

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"

#include <memory>

/// Makes a flame's glow breathe: its scale eases towards a new random size every tenth of a second. The
/// sizes come from a generator of its own, so a torch placed in the world never shifts the seeded draws the
/// game plays by.
class FlameLight : public engine::Component
{
    SILK_TYPE(FlameLight)

    /// The seed of each flame's own generator.
    static constexpr uint64_t FLICKER_SEED = 0x7f4a7c15u;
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
    /// Draws the sizes from another source from now on (tests script it); the caller keeps it alive.
    void SetRandomSource(engine::IRandomSource* source) { flicker = std::make_unique<engine::Random>(source); }
    /// Eases the size towards the target and picks a new target every TARGET_TIME seconds.
    void Update() override;

private:
    std::unique_ptr<engine::Random> flicker = std::make_unique<engine::Random>(FLICKER_SEED);
};
