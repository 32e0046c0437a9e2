/*
 * Forwards Vector4's text and geometry helpers to shared code, so the templates in detail decide
 * their edge cases.
 */
#include "engine/math/Vector4.h"

#include "engine/math/MathFormat.h"
#include "engine/math/VectorCommon.h"

namespace engine
{

std::string Vector4::ToString(int decimals) const
{
    return FormatTuple({x, y, z, w}, decimals);
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::ClampMagnitude(const Vector4& vector, float maxLength)
{
    return detail::ClampMagnitude(vector, maxLength);
}

Vector4 Vector4::Project(const Vector4& vector, const Vector4& onNormal)
{
    // Any onNormal whose squared length is below Mathf::EPSILON gives zero, not just an exact
    // zero.
    return detail::Project(vector, onNormal);
}

} // namespace engine
