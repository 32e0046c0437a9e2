#include "engine/math/Quaternion.h"

#include "engine/log/Log.h"
#include "engine/math/MathFormat.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
// Intermediate maths runs in double so conversions to and from angles and matrices keep float precision.
struct QuatD
{
    double x = 0.0, y = 0.0, z = 0.0, w = 1.0;
};

QuatD Multiply(const QuatD& a, const QuatD& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double DotD(const QuatD& a, const QuatD& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

QuatD ToDouble(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}

// Unit-length float quaternion; the identity when the length is zero or not finite.
Quaternion ToUnitFloat(const QuatD& q)
{
    const double length = std::sqrt(DotD(q, q));
    if (!(length > 0.0) || !std::isfinite(length)) return Quaternion::Identity;
    return {static_cast<float>(q.x / length), static_cast<float>(q.y / length),
            static_cast<float>(q.z / length), static_cast<float>(q.w / length)};
}

QuatD UnitDouble(const Quaternion& q)
{
    const Quaternion unit = q.Normalized();
    return {unit.x, unit.y, unit.z, unit.w};
}

QuatD AxisRotation(double degrees, double ax, double ay, double az)
{
    const double half = degrees * (std::numbers::pi / 360.0);
    const double s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Rotation whose columns are the images of X, Y and Z (all unit length and mutually perpendicular).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward)
{
    const double m00 = right.x, m10 = right.y, m20 = right.z;
    const double m01 = up.x, m11 = up.y, m21 = up.z;
    const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    QuatD q;
    // Pick the largest diagonal term to divide by, so the square root never sees a tiny value.
    if (trace > 0.0)
    {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToUnitFloat(q);
}

// Degrees wrapped into [0, 360), including values that would round up to 360 as a float.
float WrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}
} // namespace

Vector3 Quaternion::EulerAngles() const
{
    // Below this cos(pitch) yaw and roll share an axis and only their sum (or difference) is defined.
    constexpr double gimbalCosine = 1e-5;
    const QuatD q = UnitDouble(*this);
    // The rotation matrix entries the Y * X * Z order needs (row, column).
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m01 = 2.0 * (q.x * q.y - q.w * q.z);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m21 = 2.0 * (q.y * q.z + q.w * q.x);

    // m10 = cos(pitch) sin(roll), m11 = cos(pitch) cos(roll), m12 = -sin(pitch).
    const double cosPitch = std::hypot(m10, m11);
    double pitch;
    double roll;
    if (cosPitch < gimbalCosine)
    {
        pitch = m12 < 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
        roll = 0.0;
    }
    else
    {
        pitch = std::atan2(-m12, cosPitch);
        roll = std::atan2(m10, m11);
    }
    // Yaw from the entries of R * Rz^-1 = Ry * Rx, which stay well conditioned even near the poles.
    const double sinRoll = std::sin(roll);
    const double cosRoll = std::cos(roll);
    const double yaw = std::atan2(m21 * sinRoll - m20 * cosRoll, m00 * cosRoll - m01 * sinRoll);

    constexpr double toDegrees = 180.0 / std::numbers::pi;
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    // Below this the vector part is too short to give a direction.
    constexpr double minSine = 1e-12;
    const QuatD q = UnitDouble(*this);
    const double sine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angle = static_cast<float>(2.0 * std::atan2(sine, q.w) * (180.0 / std::numbers::pi));
    if (sine < minSine)
    {
        axis = Vector3::Right;
        return;
    }
    axis = {static_cast<float>(q.x / sine), static_cast<float>(q.y / sine), static_cast<float>(q.z / sine)};
}

Quaternion Quaternion::Normalized() const
{
    return ToUnitFloat(ToDouble(*this));
}

std::string Quaternion::ToString(int decimals) const
{
    return FormatTuple({x, y, z, w}, decimals);
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const QuatD qx = AxisRotation(x, 1.0, 0.0, 0.0);
    const QuatD qy = AxisRotation(y, 0.0, 1.0, 0.0);
    const QuatD qz = AxisRotation(z, 0.0, 0.0, 1.0);
    return ToUnitFloat(Multiply(Multiply(qy, qx), qz));
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis)
{
    const double length =
        std::sqrt(double{axis.x} * axis.x + double{axis.y} * axis.y + double{axis.z} * axis.z);
    if (!(length > 0.0) || !std::isfinite(length)) return Identity;
    return ToUnitFloat(AxisRotation(angle, axis.x / length, axis.y / length, axis.z / length));
}

Quaternion Quaternion::Inverse(const Quaternion& rotation)
{
    const double sqrLength = DotD(ToDouble(rotation), ToDouble(rotation));
    if (!(sqrLength > 0.0)) return Identity;
    return {static_cast<float>(-rotation.x / sqrLength), static_cast<float>(-rotation.y / sqrLength),
            static_cast<float>(-rotation.z / sqrLength), static_cast<float>(rotation.w / sqrLength)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - DOT_EPSILON) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::RAD2DEG;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    // Below this |up x forward| the two are taken as parallel.
    constexpr float minCrossLength = 1e-6f;
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
    {
        Log::Warning("Quaternion::LookRotation: the forward vector is zero; using the identity");
        return Identity;
    }
    const Vector3 right = Vector3::Cross(up.Normalized(), f);
    const float rightLength = right.Magnitude();
    if (rightLength < minCrossLength) return FromToRotation(Vector3::Forward, f);
    const Vector3 r = right / rightLength;
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    // Closer to -1 than this the directions are taken as opposite and the cross product is no guide.
    constexpr double oppositeDot = -1.0 + 1e-6;
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f.SqrMagnitude() == 0.0f || t.SqrMagnitude() == 0.0f) return Identity;
    const double dot = double{f.x} * t.x + double{f.y} * t.y + double{f.z} * t.z;
    if (dot < oppositeDot)
    {
        const Vector3 axis = Vector3::OrthogonalAxis(f);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The half-way quaternion: (from x to, 1 + from . to) normalised.
    const double cx = double{f.y} * t.z - double{f.z} * t.y;
    const double cy = double{f.z} * t.x - double{f.x} * t.z;
    const double cz = double{f.x} * t.y - double{f.y} * t.x;
    return ToUnitFloat({cx, cy, cz, 1.0 + dot});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    // Above this dot the arc is so short that normalised lerp is as accurate and avoids dividing by ~0.
    constexpr double nearlyEqualDot = 0.9995;
    const QuatD qa = UnitDouble(a);
    QuatD qb = UnitDouble(b);
    double dot = DotD(qa, qb);
    if (dot < 0.0)
    {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        dot = -dot;
    }
    double weightA;
    double weightB;
    if (dot > nearlyEqualDot)
    {
        weightA = 1.0 - t;
        weightB = t;
    }
    else
    {
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        weightA = std::sin((1.0 - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    }
    return ToUnitFloat({qa.x * weightA + qb.x * weightB, qa.y * weightA + qb.y * weightB,
                        qa.z * weightA + qb.z * weightB, qa.w * weightA + qb.w * weightB});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    const QuatD qa = ToDouble(a);
    QuatD qb = ToDouble(b);
    if (DotD(qa, qb) < 0.0) qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    const double s = 1.0 - t;
    return ToUnitFloat({qa.x * s + qb.x * t, qa.y * s + qb.y * t, qa.z * s + qb.z * t, qa.w * s + qb.w * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace engine
