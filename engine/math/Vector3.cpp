#include "engine/math/Vector3.h"

#include "engine/math/MathFormat.h"
#include "engine/math/VectorCommon.h"

namespace engine
{

std::string Vector3::ToString(int decimals) const
{
    return FormatTuple({x, y, z}, decimals);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength)
{
    return detail::ClampMagnitude(vector, maxLength);
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    // From Right to Up the cross product is Forward, so the angle is +90 about Forward and -90
    // about Back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal)
{
    return detail::Project(vector, onNormal);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal)
{
    const float sqrLength = Dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::EPSILON) return vector;
    // Dividing by the squared length lets planeNormal have a length other than 1: (3, 4, 0) with
    // normal (0, 2, 0) removes (0, 4, 0).
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::OrthogonalAxis(const Vector3& direction)
{
    // Below this squared length the projected reference axis is too short to trust.
    constexpr float minSqrLength = 1e-4f;
    const Vector3 d = direction.Normalized();
    Vector3 axis = Up - d * Dot(Up, d);
    // The squared length here is 1 - d.y * d.y, so Right takes over only near vertical. A zero
    // direction leaves Up unchanged.
    if (axis.SqrMagnitude() < minSqrLength) axis = Right - d * Dot(Right, d);
    return axis.Normalized();
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    // Below this the two directions are taken as parallel or opposite.
    constexpr float minCrossLength = 1e-6f;
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= NORMALIZE_EPSILON || lengthB <= NORMALIZE_EPSILON) return LerpUnclamped(a, b, t);
    const Vector3 directionA = a / lengthA;
    const Vector3 directionB = b / lengthB;
    const float dot = Dot(directionA, directionB);
    const Vector3 cross = Cross(directionA, directionB);
    const float crossLength = cross.Magnitude();

    Vector3 turnAxis;
    float fullAngle;
    if (crossLength < minCrossLength)
    {
        // Parallel inputs need no turn, and a straight line between them already changes only the
        // length.
        if (dot > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite inputs have no usable cross product, so any perpendicular axis would reach b;
        // this choice makes the path repeatable.
        turnAxis = OrthogonalAxis(directionA);
        fullAngle = Mathf::PI;
    }
    else
    {
        turnAxis = cross / crossLength;
        // crossLength is never negative, so the angle stays within 0 to pi and turnAxis alone
        // carries the turn's direction.
        fullAngle = std::atan2(crossLength, dot);
    }
    // Rodrigues' rotation with the axis perpendicular to directionA.
    const float angle = fullAngle * t;
    const Vector3 direction = directionA * std::cos(angle) + Cross(turnAxis, directionA) * std::sin(angle);
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
