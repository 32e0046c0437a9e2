#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <string>

namespace engine
{

/// Four floats: homogeneous points, shader parameters, packed tuning values. Division by zero follows IEEE
/// rules.
struct Vector4
{
    /// Below this length a vector counts as zero when normalising.
    static constexpr float NORMALIZE_EPSILON = 0.00001f;
    /// Two vectors are equal when their squared distance is below this.
    static constexpr float EQUALITY_SQR_EPSILON = NORMALIZE_EPSILON * NORMALIZE_EPSILON;

    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;
    /// Z component.
    float z = 0.0f;
    /// W component.
    float w = 0.0f;

    /// The zero vector.
    constexpr Vector4() = default;
    /// A vector from components.
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// A vector from a 3D one with the given w (1 for a point, 0 for a direction).
    constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    /// The xyz part.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    /// The xy part.
    constexpr explicit operator Vector2() const { return {x, y}; }

    /// (0, 0, 0, 0).
    static const Vector4 Zero;
    /// (1, 1, 1, 1).
    static const Vector4 One;

    /// Squared length.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the length is at most NORMALIZE_EPSILON.
    Vector4 Normalized() const
    {
        const float length = Magnitude();
        if (length > NORMALIZE_EPSILON) return {x / length, y / length, z / length, w / length};
        return {};
    }
    /// Normalises in place (see Normalized).
    void Normalize() { *this = Normalized(); }
    /// "(x, y, z, w)" with two decimals.
    std::string ToString() const { return ToString(2); }
    /// "(x, y, z, w)" with the given decimals.
    std::string ToString(int decimals) const;

    /// Dot product.
    static constexpr float Dot(const Vector4& a, const Vector4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Distance between two points.
    static float Distance(const Vector4& a, const Vector4& b)
    {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude();
    }
    /// Squared distance between two points.
    static constexpr float SqrDistance(const Vector4& a, const Vector4& b)
    {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.SqrMagnitude();
    }
    /// Linear interpolation with t clamped to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Linear interpolation that extrapolates outside [0, 1].
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    /// Moves current towards target by at most maxDistanceDelta without overshooting.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    /// The vector shortened to maxLength when longer.
    static Vector4 ClampMagnitude(const Vector4& vector, float maxLength);
    /// The component of vector along onNormal; zero when onNormal is zero.
    static Vector4 Project(const Vector4& vector, const Vector4& onNormal);
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// Component-wise minimum.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    /// Component-wise maximum.
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};

/// Component-wise sum.
constexpr Vector4 operator+(const Vector4& a, const Vector4& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
/// Component-wise difference.
constexpr Vector4 operator-(const Vector4& a, const Vector4& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
/// Negation.
constexpr Vector4 operator-(const Vector4& v)
{
    return {-v.x, -v.y, -v.z, -v.w};
}
/// Scale by a number.
constexpr Vector4 operator*(const Vector4& v, float s)
{
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Scale by a number.
constexpr Vector4 operator*(float s, const Vector4& v)
{
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Divide by a number.
constexpr Vector4 operator/(const Vector4& v, float s)
{
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
/// Adds in place.
constexpr Vector4& operator+=(Vector4& a, const Vector4& b)
{
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector4& operator-=(Vector4& a, const Vector4& b)
{
    return a = a - b;
}
/// Scales in place.
constexpr Vector4& operator*=(Vector4& v, float s)
{
    return v = v * s;
}
/// Divides in place.
constexpr Vector4& operator/=(Vector4& v, float s)
{
    return v = v / s;
}
/// Approximate equality: squared distance below EQUALITY_SQR_EPSILON.
constexpr bool operator==(const Vector4& a, const Vector4& b)
{
    return Vector4::SqrDistance(a, b) < Vector4::EQUALITY_SQR_EPSILON;
}
/// Negation of ==.
constexpr bool operator!=(const Vector4& a, const Vector4& b)
{
    return !(a == b);
}

} // namespace engine
