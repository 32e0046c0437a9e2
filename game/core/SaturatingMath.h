#pragma once

#include <cstdint>
#include <limits>

/// Whole-number arithmetic that stops at the 32-bit limits instead of overflowing: counts and totals
/// stay exact below the limits and never wrap around.
struct SaturatingMath
{
    /// a + b, held at the int32 limits.
    static constexpr int32_t Add(int32_t a, int32_t b)
    {
        const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
        if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(sum);
    }
};
