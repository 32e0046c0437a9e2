#include "engine/math/Vector2.h"

#include "engine/math/MathFormat.h"
#include "engine/math/VectorCommon.h"

namespace engine
{

std::string Vector2::ToString(int decimals) const
{
    return FormatTuple({x, y}, decimals);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength)
{
    return detail::ClampMagnitude(vector, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    return detail::Angle(from, to);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to)
{
    // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives 1, so +90, and the swapped
    // pair gives -1, so -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Project(const Vector2& vector, const Vector2& onNormal)
{
    return detail::Project(vector, onNormal);
}

Vector2 Vector2::Slerp(const Vector2& a, const Vector2& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::SlerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // Must come before the divisions below, since a vector without length has no direction to
    // turn.
    if (lengthA <= NORMALIZE_EPSILON || lengthB <= NORMALIZE_EPSILON) return LerpUnclamped(a, b, t);
    const Vector2 directionA = a / lengthA;
    const Vector2 directionB = b / lengthB;
    // Signed angle from a to b in (-pi, pi]; exactly opposite vectors come out as +pi (counter-clockwise).
    const float cross = directionA.x * directionB.y - directionA.y * directionB.x;
    const float dot = Dot(directionA, directionB);
    // A cross of negative zero would make atan2 return -pi, hence the explicit case.
    const float fullAngle = (cross == 0.0f && dot < 0.0f) ? Mathf::PI : std::atan2(cross, dot);
    const float angle = fullAngle * t;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vector2 direction{directionA.x * c - directionA.y * s, directionA.x * s + directionA.y * c};
    // From (2, 0) to (0, 4) at t 0.5, the turn is 45 degrees and the length 3.
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
