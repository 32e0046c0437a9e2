#pragma once

/// Float helpers for range tests.
class FloatExtensions
{
public:
    /// v × v: a range squared, to compare with squared distances.
    static constexpr float GetSqr(float v) { return v * v; }
};
