#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine
{

/// A 2D grid coordinate (tiles, cells, pixels). Arithmetic saturates at the int range instead of overflowing,
/// and dividing by zero gives zero.
struct Vector2Int
{
    /// X component.
    int x = 0;
    /// Y component.
    int y = 0;

    /// (0, 0).
    constexpr Vector2Int() = default;
    /// A coordinate from components.
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    /// The same coordinate as floats.
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// (0, 0).
    static const Vector2Int Zero;
    /// (1, 1).
    static const Vector2Int One;
    /// (0, 1).
    static const Vector2Int Up;
    /// (0, -1).
    static const Vector2Int Down;
    /// (-1, 0).
    static const Vector2Int Left;
    /// (1, 0).
    static const Vector2Int Right;

    /// Squared length, clamped to the int64 range (only (min int, min int) reaches it).
    constexpr int64_t SqrMagnitude() const
    {
        const uint64_t sum = Square(x) + Square(y);
        constexpr uint64_t limit = static_cast<uint64_t>(INT64_MAX);
        return sum > limit ? INT64_MAX : static_cast<int64_t>(sum);
    }
    /// Length.
    float Magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude()))); }
    /// "(x, y)".
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    /// Distance between two coordinates.
    static float Distance(const Vector2Int& a, const Vector2Int& b)
    {
        const double dx = static_cast<double>(a.x) - b.x;
        const double dy = static_cast<double>(a.y) - b.y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    /// Component-wise product.
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b)
    {
        return {Mathf::SaturatingMultiply(a.x, b.x), Mathf::SaturatingMultiply(a.y, b.y)};
    }
    /// Component-wise minimum.
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Each component limited to [min, max] of the matching component.
    static constexpr Vector2Int Clamp(const Vector2Int& v, const Vector2Int& min, const Vector2Int& max)
    {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
    }
    /// Components floored (clamped to the int range, NaN gives 0).
    static Vector2Int FloorToInt(const Vector2& v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    /// Components ceiled (clamped to the int range, NaN gives 0).
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    /// Components rounded half to even (clamped to the int range, NaN gives 0).
    static Vector2Int RoundToInt(const Vector2& v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

private:
    static constexpr uint64_t Square(int v)
    {
        const uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return magnitude * magnitude;
    }
};

inline constexpr Vector2Int Vector2Int::Zero{0, 0};
inline constexpr Vector2Int Vector2Int::One{1, 1};
inline constexpr Vector2Int Vector2Int::Up{0, 1};
inline constexpr Vector2Int Vector2Int::Down{0, -1};
inline constexpr Vector2Int Vector2Int::Left{-1, 0};
inline constexpr Vector2Int Vector2Int::Right{1, 0};

/// Component-wise sum (saturating).
constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b)
{
    return {Mathf::SaturatingAdd(a.x, b.x), Mathf::SaturatingAdd(a.y, b.y)};
}
/// Component-wise difference (saturating).
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b)
{
    return {Mathf::SaturatingSubtract(a.x, b.x), Mathf::SaturatingSubtract(a.y, b.y)};
}
/// Negation (saturating).
constexpr Vector2Int operator-(const Vector2Int& v)
{
    return {Mathf::SaturatingNegate(v.x), Mathf::SaturatingNegate(v.y)};
}
/// Scale by a number (saturating).
constexpr Vector2Int operator*(const Vector2Int& v, int s)
{
    return {Mathf::SaturatingMultiply(v.x, s), Mathf::SaturatingMultiply(v.y, s)};
}
/// Scale by a number (saturating).
constexpr Vector2Int operator*(int s, const Vector2Int& v)
{
    return v * s;
}
/// Component-wise product (saturating).
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b)
{
    return Vector2Int::Scale(a, b);
}
/// Divide by a number, rounding towards zero; zero when s is 0.
constexpr Vector2Int operator/(const Vector2Int& v, int s)
{
    return {Mathf::SaturatingDivide(v.x, s), Mathf::SaturatingDivide(v.y, s)};
}
/// Adds in place.
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b)
{
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b)
{
    return a = a - b;
}
/// Scales in place.
constexpr Vector2Int& operator*=(Vector2Int& v, int s)
{
    return v = v * s;
}
/// Exact equality.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b)
{
    return a.x == b.x && a.y == b.y;
}
/// Negation of ==.
constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b)
{
    return !(a == b);
}

} // namespace engine

/// Hash for unordered containers keyed by grid cell.
template <> struct std::hash<engine::Vector2Int>
{
    /// Mixes both components.
    std::size_t operator()(const engine::Vector2Int& v) const noexcept
    {
        const uint64_t packed = (uint64_t{static_cast<uint32_t>(v.x)} << 32) | static_cast<uint32_t>(v.y);
        return std::hash<uint64_t>{}(packed);
    }
};
