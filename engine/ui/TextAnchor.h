#pragma once

namespace engine
{

/// Where content sits inside a box: three rows (upper, middle, lower) of three columns (left, center, right).
enum class TextAnchor : int
{
    /// Top left.
    UpperLeft = 0,
    /// Top middle.
    UpperCenter = 1,
    /// Top right.
    UpperRight = 2,
    /// Middle left.
    MiddleLeft = 3,
    /// The middle.
    MiddleCenter = 4,
    /// Middle right.
    MiddleRight = 5,
    /// Bottom left.
    LowerLeft = 6,
    /// Bottom middle.
    LowerCenter = 7,
    /// Bottom right.
    LowerRight = 8,
};

/// The column of an anchor as a fraction: 0 left, 0.5 centre, 1 right (values outside the nine give 0).
inline float TextAnchorColumn(TextAnchor anchor)
{
    const int value = static_cast<int>(anchor);
    return value >= 0 && value <= 8 ? static_cast<float>(value % 3) * 0.5f : 0.0f;
}

/// The row of an anchor as a fraction from the top: 0 upper, 0.5 middle, 1 lower.
inline float TextAnchorRow(TextAnchor anchor)
{
    const int value = static_cast<int>(anchor);
    return value >= 0 && value <= 8 ? static_cast<float>(value / 3) * 0.5f : 0.0f;
}

} // namespace engine
