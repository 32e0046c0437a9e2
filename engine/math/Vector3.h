#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <string>

namespace engine
{

/// A 3D point or direction in world space: left-handed, Y up, +Z forward, +X right.
/// Division by zero follows IEEE rules.
struct Vector3
{
    /// Below this length a vector counts as zero when normalising.
    static constexpr float NORMALIZE_EPSILON = 0.00001f;
    /// Two vectors are equal when their squared distance is below this.
    static constexpr float EQUALITY_SQR_EPSILON = NORMALIZE_EPSILON * NORMALIZE_EPSILON;

    /// X component (right).
    float x = 0.0f;
    /// Y component (up).
    float y = 0.0f;
    /// Z component (forward).
    float z = 0.0f;

    /// The zero vector.
    constexpr Vector3() = default;
    /// A vector from components.
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// A vector from the xy of a 2D one, with the given z.
    constexpr explicit Vector3(const Vector2& v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
    /// The xy part.
    constexpr explicit operator Vector2() const { return {x, y}; }

    /// (0, 0, 0).
    static const Vector3 Zero;
    /// (1, 1, 1).
    static const Vector3 One;
    /// (0, 1, 0).
    static const Vector3 Up;
    /// (0, -1, 0).
    static const Vector3 Down;
    /// (-1, 0, 0).
    static const Vector3 Left;
    /// (1, 0, 0).
    static const Vector3 Right;
    /// (0, 0, 1).
    static const Vector3 Forward;
    /// (0, 0, -1).
    static const Vector3 Back;

    /// Squared length (cheap; use for comparisons).
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the length is at most NORMALIZE_EPSILON.
    Vector3 Normalized() const
    {
        const float length = Magnitude();
        if (length > NORMALIZE_EPSILON) return {x / length, y / length, z / length};
        return {};
    }
    /// Normalises in place (see Normalized).
    void Normalize() { *this = Normalized(); }
    /// "(x, y, z)" with two decimals.
    std::string ToString() const { return ToString(2); }
    /// "(x, y, z)" with the given decimals.
    std::string ToString(int decimals) const;

    /// Dot product.
    static constexpr float Dot(const Vector3& a, const Vector3& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// Cross product; Cross(Right, Up) is Forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float Distance(const Vector3& a, const Vector3& b)
    {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    /// Squared distance between two points.
    static constexpr float SqrDistance(const Vector3& a, const Vector3& b)
    {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.SqrMagnitude();
    }
    /// Linear interpolation with t clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Linear interpolation that extrapolates outside [0, 1].
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Moves current towards target by at most maxDistanceDelta without overshooting.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// The vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    /// Unsigned angle in degrees in [0, 180]; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees, signed by which way round axis the turn from from to to goes.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// The component of vector along onNormal; zero when onNormal is zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    /// The vector with its component along planeNormal removed; unchanged when planeNormal is zero.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    /// Mirrors a direction off a surface with the given unit normal.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal)
    {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y,
                factor * normal.z + direction.z};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Component-wise minimum.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Rotates the direction of a towards b about the origin while the length moves linearly; t is clamped.
    /// Zero vectors interpolate linearly; opposite vectors turn about OrthogonalAxis(a).
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    /// Slerp that extrapolates outside [0, 1].
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// A unit vector perpendicular to direction: the part of Up across it, or of Right when direction is
    /// vertical, so turns between opposite horizontal directions stay horizontal.
    static Vector3 OrthogonalAxis(const Vector3& direction);
    /// Critically damped spring towards target (see Mathf::SmoothDamp); the speed cap applies to the length.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};

/// Component-wise sum.
constexpr Vector3 operator+(const Vector3& a, const Vector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Component-wise difference.
constexpr Vector3 operator-(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Negation.
constexpr Vector3 operator-(const Vector3& v)
{
    return {-v.x, -v.y, -v.z};
}
/// Scale by a number.
constexpr Vector3 operator*(const Vector3& v, float s)
{
    return {v.x * s, v.y * s, v.z * s};
}
/// Scale by a number.
constexpr Vector3 operator*(float s, const Vector3& v)
{
    return {v.x * s, v.y * s, v.z * s};
}
/// Divide by a number.
constexpr Vector3 operator/(const Vector3& v, float s)
{
    return {v.x / s, v.y / s, v.z / s};
}
/// Adds in place.
constexpr Vector3& operator+=(Vector3& a, const Vector3& b)
{
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector3& operator-=(Vector3& a, const Vector3& b)
{
    return a = a - b;
}
/// Scales in place.
constexpr Vector3& operator*=(Vector3& v, float s)
{
    return v = v * s;
}
/// Divides in place.
constexpr Vector3& operator/=(Vector3& v, float s)
{
    return v = v / s;
}
/// Approximate equality: squared distance below EQUALITY_SQR_EPSILON.
constexpr bool operator==(const Vector3& a, const Vector3& b)
{
    return Vector3::SqrDistance(a, b) < Vector3::EQUALITY_SQR_EPSILON;
}
/// Negation of ==.
constexpr bool operator!=(const Vector3& a, const Vector3& b)
{
    return !(a == b);
}

} // namespace engine
