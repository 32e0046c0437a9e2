#pragma once

#include <cstdint>

namespace Units
{

/// The two sides of the fight.
enum class Fraction : int32_t
{
    /// The player's spider, the army and the nest's structures.
    Spider = 0,
    /// Humans, camp buildings and scorpions.
    Human = 1,
};

} // namespace Units
