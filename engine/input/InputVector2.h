#pragma once

namespace engine
{

/// A 2D value for pointer positions and stick axes (stands in until input uses the math module's vector).
struct InputVector2
{
    /// Horizontal part.
    float x = 0;
    /// Vertical part.
    float y = 0;

    /// Component-wise equality.
    friend bool operator==(const InputVector2&, const InputVector2&) = default;
};

} // namespace engine
