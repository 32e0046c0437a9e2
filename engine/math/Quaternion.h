#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace engine
{

/// A rotation. Angles are in degrees; positive angles turn clockwise as seen from the tip of the axis looking
/// back at the origin, so in our left-handed Y-up world AngleAxis(90, Up) turns Forward into Right.
/// Euler angles apply Z (roll) first, then X (pitch), then Y (yaw): Euler(x, y, z) = Qy * Qx * Qz.
struct Quaternion
{
    /// Two rotations are equal when their dot product is above 1 - this.
    static constexpr float DOT_EPSILON = 0.000001f;

    /// X component of the vector part.
    float x = 0.0f;
    /// Y component of the vector part.
    float y = 0.0f;
    /// Z component of the vector part.
    float z = 0.0f;
    /// Scalar part.
    float w = 1.0f;

    /// The identity (unlike an all-zero value, rotating by it is harmless).
    constexpr Quaternion() = default;
    /// A quaternion from raw components; not normalised.
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// No rotation.
    static const Quaternion Identity;

    /// Euler angles in degrees, each in [0, 360), that rebuild this rotation with Euler. At ±90 pitch,
    /// where yaw and roll turn about the same axis, the roll comes back as 0 and the yaw carries the turn.
    Vector3 EulerAngles() const;
    /// The rotation as an angle in degrees in [0, 360] about a unit axis; Right for (near) identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// Unit-length copy; the identity when the length is zero.
    Quaternion Normalized() const;
    /// Normalises in place (see Normalized).
    void Normalize() { *this = Normalized(); }
    /// "(x, y, z, w)" with two decimals.
    std::string ToString() const { return ToString(2); }
    /// "(x, y, z, w)" with the given decimals.
    std::string ToString(int decimals) const;

    /// Rotation by z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float x, float y, float z);
    /// Euler with the angles in a vector.
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    /// Rotation by angle degrees about axis; the identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// The inverse rotation; the identity for a zero quaternion.
    static Quaternion Inverse(const Quaternion& rotation);
    /// Four-component dot product.
    static constexpr float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Rotation whose forward (+Z) is along forward and whose up is as close to up as possible.
    /// A zero forward logs a warning and gives the identity; forward parallel to up turns Forward onto it
    /// along the shortest arc instead.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up);
    /// Shortest-arc rotation taking the direction from onto to; the identity when either is zero, and a half
    /// turn about Vector3::OrthogonalAxis(from) when they are opposite.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1]; the result is unit length.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Slerp that keeps turning past the ends for t outside [0, 1].
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc, t clamped; cheaper than Slerp.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation that extrapolates outside [0, 1].
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from towards to by at most maxDegrees (negative turns away); lands exactly on to when within
    /// reach.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

/// Composition: (a * b) rotates by b first, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
/// Composes in place: rotates by b first, then by the old value.
constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b)
{
    return a = a * b;
}

/// Rotates a vector (the rotation should be unit length).
constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& v)
{
    // v + 2w(q x v) + 2q x (q x v), written with t = 2(q x v).
    const Vector3 q{rotation.x, rotation.y, rotation.z};
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * rotation.w + Vector3::Cross(q, t);
}

/// Same rotation within DOT_EPSILON (q and -q, which rotate alike, compare unequal).
constexpr bool operator==(const Quaternion& a, const Quaternion& b)
{
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::DOT_EPSILON;
}
/// Negation of ==.
constexpr bool operator!=(const Quaternion& a, const Quaternion& b)
{
    return !(a == b);
}

} // namespace engine
