#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine
{

/// Scalar helpers in the flavour gameplay code expects: angles in degrees, clamped interpolation, and
/// float-to-int conversions that never overflow (NaN becomes 0, out-of-range values clamp).
namespace Mathf
{

/// Pi as a float.
inline constexpr float PI = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float DEG2RAD = PI / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float RAD2DEG = 180.0f / PI;
/// The smallest positive float. Not a tolerance: compare with Approximately.
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
/// Positive infinity.
inline constexpr float INFINITY_F = std::numeric_limits<float>::infinity();

/// Absolute value.
inline float Abs(float value)
{
    return std::fabs(value);
}
/// Absolute value of an int; the most negative int saturates to the most positive one.
inline int Abs(int value)
{
    if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return value < 0 ? -value : value;
}
/// The smaller of two floats.
constexpr float Min(float a, float b)
{
    return a < b ? a : b;
}
/// The larger of two floats.
constexpr float Max(float a, float b)
{
    return a > b ? a : b;
}
/// The smaller of two ints.
constexpr int Min(int a, int b)
{
    return a < b ? a : b;
}
/// The larger of two ints.
constexpr int Max(int a, int b)
{
    return a > b ? a : b;
}

/// Value limited to [min, max]; NaN passes through.
constexpr float Clamp(float value, float min, float max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
/// Int value limited to [min, max].
constexpr int Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
/// Value limited to [0, 1].
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Linear interpolation with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
/// Linear interpolation that extrapolates outside [0, 1].
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
/// Where value sits between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value)
{
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Steps current towards target by at most maxDelta without overshooting.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

/// Float equality with a tolerance relative to the magnitudes involved.
inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), EPSILON * 8.0f);
}

/// Wraps t into [0, length]; 0 when length is 0 (avoids a division by zero).
inline float Repeat(float t, float length)
{
    if (length == 0.0f) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// Bounces t back and forth between 0 and length.
inline float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

/// Shortest signed difference from current to target in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

/// Interpolates between angles in degrees along the shortest way round; t is clamped.
inline float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// MoveTowards for angles in degrees, taking the shortest way round.
inline float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

/// Critically damped spring towards target. velocity carries state between calls; smoothTime is roughly the
/// time to reach the target; the speed is capped at maxSpeed. A zero deltaTime leaves everything unchanged.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    if (deltaTime <= 0.0f) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: the spring settles on the target from the side it started.
    if ((originalTarget - current > 0.0f) == (output > originalTarget))
    {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

/// Rounds to the nearest integer value, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
/// NaN and infinities pass through.
inline double RoundHalfEven(double value)
{
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double result;
    if (fraction < 0.5)
        result = floor;
    else if (fraction > 0.5)
        result = floor + 1.0;
    else
        result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    return std::copysign(result, value);
}

/// Float rounding, halves to even.
inline float Round(float value)
{
    return static_cast<float>(RoundHalfEven(value));
}
/// Largest integer value not above value.
inline float Floor(float value)
{
    return std::floor(value);
}
/// Smallest integer value not below value.
inline float Ceil(float value)
{
    return std::ceil(value);
}

/// Truncates towards zero and clamps to the int range; NaN gives 0.
inline int ClampToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

/// Nearest int, halves to even, clamped to the int range; NaN gives 0.
inline int RoundToInt(float value)
{
    return ClampToInt(RoundHalfEven(value));
}
/// Floor as an int, clamped to the int range; NaN gives 0.
inline int FloorToInt(float value)
{
    return ClampToInt(std::floor(static_cast<double>(value)));
}
/// Ceiling as an int, clamped to the int range; NaN gives 0.
inline int CeilToInt(float value)
{
    return ClampToInt(std::ceil(static_cast<double>(value)));
}

/// A 64-bit value clamped to the int range.
constexpr int SaturateToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
/// a + b, clamped to the int range instead of overflowing.
constexpr int SaturatingAdd(int a, int b)
{
    return SaturateToInt(int64_t{a} + int64_t{b});
}
/// a - b, clamped to the int range instead of overflowing.
constexpr int SaturatingSubtract(int a, int b)
{
    return SaturateToInt(int64_t{a} - int64_t{b});
}
/// a * b, clamped to the int range instead of overflowing.
constexpr int SaturatingMultiply(int a, int b)
{
    return SaturateToInt(int64_t{a} * int64_t{b});
}
/// a / b rounded towards zero; 0 when b is 0, and the one overflowing case (min / -1) clamps.
constexpr int SaturatingDivide(int a, int b)
{
    if (b == 0) return 0;
    return SaturateToInt(int64_t{a} / int64_t{b});
}
/// -a, clamped to the int range (the most negative int gives the most positive).
constexpr int SaturatingNegate(int a)
{
    return SaturateToInt(-int64_t{a});
}

} // namespace Mathf

} // namespace engine
