#pragma once

// Shared bodies of the float vector helpers; every vector type provides +, -, * by scalar, Dot and
// SqrMagnitude.

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine::detail
{

/// Steps current towards target by at most maxDistanceDelta.
template <typename V> V MoveTowards(const V& current, const V& target, float maxDistanceDelta)
{
    const V toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget * (maxDistanceDelta / distance);
}

/// The vector shortened to maxLength when longer.
template <typename V> V ClampMagnitude(const V& vector, float maxLength)
{
    const float sqrLength = vector.SqrMagnitude();
    if (sqrLength > maxLength * maxLength) return vector * (maxLength / std::sqrt(sqrLength));
    return vector;
}

/// The component of vector along onNormal; zero for a zero onNormal.
template <typename V> V Project(const V& vector, const V& onNormal)
{
    const float sqrLength = V::Dot(onNormal, onNormal);
    if (sqrLength < Mathf::EPSILON) return V{};
    return onNormal * (V::Dot(vector, onNormal) / sqrLength);
}

/// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
template <typename V> float Angle(const V& from, const V& to)
{
    // Below this the product of the lengths is too small for a meaningful direction.
    constexpr float minDenominator = 1e-15f;
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < minDenominator) return 0.0f;
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

/// Critically damped spring towards target with the length of each step capped by maxSpeed.
template <typename V>
V SmoothDamp(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    if (deltaTime <= 0.0f) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    V change = current - target;
    const float sqrChange = change.SqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change * (maxChange / std::sqrt(sqrChange));
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot: stop on the target once the spring would carry past it.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f)
    {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

} // namespace engine::detail
