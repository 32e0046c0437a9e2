#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine
{

/// A 3D grid coordinate (voxels, chunk indices). Arithmetic saturates at the int range instead of
/// overflowing, and dividing by zero gives zero.
struct Vector3Int
{
    /// X component.
    int x = 0;
    /// Y component.
    int y = 0;
    /// Z component.
    int z = 0;

    /// (0, 0, 0).
    constexpr Vector3Int() = default;
    /// A coordinate from components.
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    /// The same coordinate as floats.
    constexpr explicit operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    /// (0, 0, 0).
    static const Vector3Int Zero;
    /// (1, 1, 1).
    static const Vector3Int One;
    /// (0, 1, 0).
    static const Vector3Int Up;
    /// (0, -1, 0).
    static const Vector3Int Down;
    /// (-1, 0, 0).
    static const Vector3Int Left;
    /// (1, 0, 0).
    static const Vector3Int Right;
    /// (0, 0, 1).
    static const Vector3Int Forward;
    /// (0, 0, -1).
    static const Vector3Int Back;

    /// Squared length, clamped to the int64 range (only the most extreme coordinates reach it).
    constexpr int64_t SqrMagnitude() const
    {
        // Each square fits in uint64; their sum can exceed int64 only near the int limits.
        const uint64_t sum = Square(x) + Square(y) + Square(z);
        constexpr uint64_t limit = static_cast<uint64_t>(INT64_MAX);
        return sum > limit ? INT64_MAX : static_cast<int64_t>(sum);
    }
    /// Length.
    float Magnitude() const
    {
        const double dx = x, dy = y, dz = z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    /// "(x, y, z)".
    std::string ToString() const
    {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }

    /// Distance between two coordinates.
    static float Distance(const Vector3Int& a, const Vector3Int& b)
    {
        const double dx = static_cast<double>(a.x) - b.x;
        const double dy = static_cast<double>(a.y) - b.y;
        const double dz = static_cast<double>(a.z) - b.z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    /// Component-wise product (saturating).
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b)
    {
        return {Mathf::SaturatingMultiply(a.x, b.x), Mathf::SaturatingMultiply(a.y, b.y),
                Mathf::SaturatingMultiply(a.z, b.z)};
    }
    /// Component-wise minimum.
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Each component limited to [min, max] of the matching component.
    static constexpr Vector3Int Clamp(const Vector3Int& v, const Vector3Int& min, const Vector3Int& max)
    {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y),
                Mathf::Clamp(v.z, min.z, max.z)};
    }
    /// Components floored (clamped to the int range, NaN gives 0).
    static Vector3Int FloorToInt(const Vector3& v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    /// Components ceiled (clamped to the int range, NaN gives 0).
    static Vector3Int CeilToInt(const Vector3& v)
    {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    /// Components rounded half to even (clamped to the int range, NaN gives 0).
    static Vector3Int RoundToInt(const Vector3& v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

private:
    static constexpr uint64_t Square(int v)
    {
        const uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return magnitude * magnitude;
    }
};

inline constexpr Vector3Int Vector3Int::Zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::One{1, 1, 1};
inline constexpr Vector3Int Vector3Int::Up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::Down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::Left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::Right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::Forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::Back{0, 0, -1};

/// Component-wise sum (saturating).
constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b)
{
    return {Mathf::SaturatingAdd(a.x, b.x), Mathf::SaturatingAdd(a.y, b.y), Mathf::SaturatingAdd(a.z, b.z)};
}
/// Component-wise difference (saturating).
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b)
{
    return {Mathf::SaturatingSubtract(a.x, b.x), Mathf::SaturatingSubtract(a.y, b.y),
            Mathf::SaturatingSubtract(a.z, b.z)};
}
/// Negation (saturating).
constexpr Vector3Int operator-(const Vector3Int& v)
{
    return {Mathf::SaturatingNegate(v.x), Mathf::SaturatingNegate(v.y), Mathf::SaturatingNegate(v.z)};
}
/// Scale by a number (saturating).
constexpr Vector3Int operator*(const Vector3Int& v, int s)
{
    return {Mathf::SaturatingMultiply(v.x, s), Mathf::SaturatingMultiply(v.y, s),
            Mathf::SaturatingMultiply(v.z, s)};
}
/// Scale by a number (saturating).
constexpr Vector3Int operator*(int s, const Vector3Int& v)
{
    return v * s;
}
/// Component-wise product (saturating).
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b)
{
    return Vector3Int::Scale(a, b);
}
/// Divide by a number, rounding towards zero; zero when s is 0.
constexpr Vector3Int operator/(const Vector3Int& v, int s)
{
    return {Mathf::SaturatingDivide(v.x, s), Mathf::SaturatingDivide(v.y, s),
            Mathf::SaturatingDivide(v.z, s)};
}
/// Adds in place.
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b)
{
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b)
{
    return a = a - b;
}
/// Scales in place.
constexpr Vector3Int& operator*=(Vector3Int& v, int s)
{
    return v = v * s;
}
/// Exact equality.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
/// Negation of ==.
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b)
{
    return !(a == b);
}

} // namespace engine

/// Hash for unordered containers keyed by grid cell.
template <> struct std::hash<engine::Vector3Int>
{
    /// Mixes all three components.
    std::size_t operator()(const engine::Vector3Int& v) const noexcept
    {
        // Boost-style combine of the component hashes; spreads neighbouring cells well enough for buckets.
        std::size_t seed = std::hash<int>{}(v.x);
        seed ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        seed ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return seed;
    }
};
