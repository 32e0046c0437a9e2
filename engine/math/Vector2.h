#pragma once

#include "engine/math/Mathf.h"

#include <cmath>
#include <string>

namespace engine
{

/// A 2D point or direction (screen space, UI, the ground plane). Division by zero follows IEEE rules.
struct Vector2
{
    /// Below this length a vector counts as zero when normalising.
    static constexpr float NORMALIZE_EPSILON = 0.00001f;
    /// Two vectors are equal when their squared distance is below this.
    static constexpr float EQUALITY_SQR_EPSILON = NORMALIZE_EPSILON * NORMALIZE_EPSILON;

    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;

    /// The zero vector.
    constexpr Vector2() = default;
    /// A vector from components.
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// (0, 0).
    static const Vector2 Zero;
    /// (1, 1).
    static const Vector2 One;
    /// (0, 1).
    static const Vector2 Up;
    /// (0, -1).
    static const Vector2 Down;
    /// (-1, 0).
    static const Vector2 Left;
    /// (1, 0).
    static const Vector2 Right;

    /// Squared length (cheap; use for comparisons).
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the length is at most NORMALIZE_EPSILON.
    Vector2 Normalized() const
    {
        const float length = Magnitude();
        if (length > NORMALIZE_EPSILON) return {x / length, y / length};
        return {};
    }
    /// Normalises in place (see Normalized).
    void Normalize() { *this = Normalized(); }
    /// "(x, y)" with two decimals.
    std::string ToString() const { return ToString(2); }
    /// "(x, y)" with the given decimals.
    std::string ToString(int decimals) const;

    /// Dot product.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(const Vector2& a, const Vector2& b)
    {
        return (Vector2{a.x - b.x, a.y - b.y}).Magnitude();
    }
    /// Squared distance between two points.
    static constexpr float SqrDistance(const Vector2& a, const Vector2& b)
    {
        return Vector2{a.x - b.x, a.y - b.y}.SqrMagnitude();
    }
    /// Linear interpolation with t clamped to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Linear interpolation that extrapolates outside [0, 1].
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Moves current towards target by at most maxDistanceDelta without overshooting.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// The vector shortened to maxLength when longer.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    /// Unsigned angle in degrees in [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees, positive when turning counter-clockwise from from to to.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    /// The component of vector along onNormal; zero when onNormal is zero.
    static Vector2 Project(const Vector2& vector, const Vector2& onNormal);
    /// Mirrors a direction off a surface with the given unit normal.
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal)
    {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Rotates the direction of a towards b about the origin while the length moves linearly; t is clamped.
    /// Zero vectors interpolate linearly; opposite vectors turn counter-clockwise.
    static Vector2 Slerp(const Vector2& a, const Vector2& b, float t);
    /// Slerp that extrapolates outside [0, 1].
    static Vector2 SlerpUnclamped(const Vector2& a, const Vector2& b, float t);
    /// Critically damped spring towards target (see Mathf::SmoothDamp); the speed cap applies to the length.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::Up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::Down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::Left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::Right{1.0f, 0.0f};

/// Component-wise sum.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b)
{
    return {a.x + b.x, a.y + b.y};
}
/// Component-wise difference.
constexpr Vector2 operator-(const Vector2& a, const Vector2& b)
{
    return {a.x - b.x, a.y - b.y};
}
/// Negation.
constexpr Vector2 operator-(const Vector2& v)
{
    return {-v.x, -v.y};
}
/// Scale by a number.
constexpr Vector2 operator*(const Vector2& v, float s)
{
    return {v.x * s, v.y * s};
}
/// Scale by a number.
constexpr Vector2 operator*(float s, const Vector2& v)
{
    return {v.x * s, v.y * s};
}
/// Component-wise product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b)
{
    return {a.x * b.x, a.y * b.y};
}
/// Divide by a number.
constexpr Vector2 operator/(const Vector2& v, float s)
{
    return {v.x / s, v.y / s};
}
/// Component-wise quotient.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b)
{
    return {a.x / b.x, a.y / b.y};
}
/// Adds in place.
constexpr Vector2& operator+=(Vector2& a, const Vector2& b)
{
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector2& operator-=(Vector2& a, const Vector2& b)
{
    return a = a - b;
}
/// Scales in place.
constexpr Vector2& operator*=(Vector2& v, float s)
{
    return v = v * s;
}
/// Divides in place.
constexpr Vector2& operator/=(Vector2& v, float s)
{
    return v = v / s;
}
/// Approximate equality: squared distance below EQUALITY_SQR_EPSILON.
constexpr bool operator==(const Vector2& a, const Vector2& b)
{
    return Vector2::SqrDistance(a, b) < Vector2::EQUALITY_SQR_EPSILON;
}
/// Negation of ==.
constexpr bool operator!=(const Vector2& a, const Vector2& b)
{
    return !(a == b);
}

} // namespace engine
