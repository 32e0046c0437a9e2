/*
 * Evaluates keyed curves by finding the pair of keys around a time and blending them with a cubic
 * Hermite polynomial. Times outside the keys are first folded back by the wrap mode of that side.
 * The search is binary, so it relies on keys being in time order; AddKey preserves that order, and
 * the factory functions store their two points as given.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// With keys from 0 to 2, time 2.5 becomes 0.5 under Loop and 1.5 under PingPong. A zero or NaN
// length has no period to fold by, so the start is returned.
float Wrap(float time, float start, float end, CurveWrapMode mode)
{
    const float length = end - start;
    if (!(length > 0.0f)) return start;
    switch (mode)
    {
    case CurveWrapMode::Loop:
        return start + Mathf::Repeat(time - start, length);
    case CurveWrapMode::PingPong:
        return start + Mathf::PingPong(time - start, length);
    case CurveWrapMode::Clamp:
        break;
    }
    return Mathf::Clamp(time, start, end);
}

} // namespace

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1 || std::isnan(time)) return keys.front().value;
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start)
        time = Wrap(time, start, end, preWrapMode);
    else if (time > end)
        time = Wrap(time, start, end, postWrapMode);

    // The segment holding time: the last key whose time is not after it.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    // Past these two checks both neighbours exist, so stepping back from after is valid.
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    // Must come before the polynomial, where an infinite tangent would yield infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value; // a step
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. EaseInOut(0, 0, 1, 1) at 0.25
    // gives 0.15625.
    return a.value * (2.0f * s3 - 3.0f * s2 + 1.0f) + a.outTangent * span * (s3 - 2.0f * s2 + s) +
           b.value * (-2.0f * s3 + 3.0f * s2) + b.inTangent * span * (s3 - s2);
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    // A key with an equal time goes after the existing ones: adding time 1 to keys at 0, 1, 2
    // returns 2.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    at = keys.insert(at, key);
    return static_cast<int>(at - keys.begin());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    AnimationCurve curve;
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    curve.keys = {{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    AnimationCurve curve;
    curve.keys = {{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
    return curve;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    AnimationCurve curve;
    curve.keys = {{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
    return curve;
}

} // namespace engine
