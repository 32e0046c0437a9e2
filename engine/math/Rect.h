#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine
{

/// An axis-aligned rectangle from a corner (x, y) and a size: screen regions, UI layout, sprite frames.
/// A negative width or height flips which side the corner is on; see the allowInverse overloads.
struct Rect
{
    /// Left edge for a positive width.
    float x = 0.0f;
    /// Bottom (or top, in top-down GUI space) edge for a positive height.
    float y = 0.0f;
    /// Width.
    float width = 0.0f;
    /// Height.
    float height = 0.0f;

    /// The empty rectangle at the origin.
    constexpr Rect() = default;
    /// A rectangle from its corner and size.
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    /// A rectangle from its corner and size.
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y)
    {
    }

    /// A rectangle from its edges.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    /// The x of the corner (the left edge for a positive width).
    constexpr float XMin() const { return x; }
    /// x + width (the right edge for a positive width).
    constexpr float XMax() const { return x + width; }
    /// The y of the corner (the lower edge for a positive height).
    constexpr float YMin() const { return y; }
    /// y + height (the upper edge for a positive height).
    constexpr float YMax() const { return y + height; }
    /// The corner (x, y).
    constexpr Vector2 Position() const { return {x, y}; }
    /// (width, height).
    constexpr Vector2 Size() const { return {width, height}; }
    /// The middle.
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    /// The corner (x, y); the smallest corner for a positive size.
    constexpr Vector2 Min() const { return {x, y}; }
    /// The corner opposite (x, y); the largest corner for a positive size.
    constexpr Vector2 Max() const { return {x + width, y + height}; }

    /// Whether point is inside, counting the min edges in and the max edges out (adjacent rects never share
    /// a point). Expects a non-negative size.
    constexpr bool Contains(const Vector2& point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Contains that, with allowInverse, also works for negative sizes.
    constexpr bool Contains(const Vector2& point, bool allowInverse) const
    {
        return allowInverse ? Normalized().Contains(point) : Contains(point);
    }
    /// Whether the rectangles share interior area (touching edges don't count). Expects non-negative sizes.
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y &&
               other.y < y + height;
    }
    /// Overlaps that, with allowInverse, also works for negative sizes.
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const
    {
        return allowInverse ? Normalized().Overlaps(other.Normalized()) : Overlaps(other);
    }
    /// The same area with a non-negative size.
    constexpr Rect Normalized() const
    {
        return MinMaxRect(Mathf::Min(x, x + width), Mathf::Min(y, y + height), Mathf::Max(x, x + width),
                          Mathf::Max(y, y + height));
    }
    /// "(x:.., y:.., width:.., height:..)" with two decimals.
    std::string ToString() const;
};

/// Exact equality of all fields.
constexpr bool operator==(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
/// Negation of ==.
constexpr bool operator!=(const Rect& a, const Rect& b)
{
    return !(a == b);
}

} // namespace engine
