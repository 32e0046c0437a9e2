#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class DamageText;

namespace Units
{

/// Damage numbers over whoever took a hit: a DamageText from the pool Other, tinted and shown a little above
/// the hit owner.
struct DamageNumbers
{
    /// How far above the owner's position the number appears, in world units.
    static constexpr float HEIGHT = 2.0f;
    /// Hits on the player.
    static constexpr engine::Color PLAYER_HIT_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    /// Poison ticks on humans.
    static constexpr engine::Color POISON_COLOR{0.0f, 0.79f, 0.84f, 1.0f};

    /// Shows `amount` above `ownerPosition` in `color`; the number shown, or null when there is no pool
    /// manager or its pool has none left.
    static DamageText* Show(int amount, const engine::Vector3& ownerPosition, const engine::Color& color);
};

} // namespace Units
