#pragma once

#include "engine/fields/Fields.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// One key of a curve: a value at a time, with the slopes coming in and going out.
struct Keyframe
{
    /// Time of the key.
    float time = 0.0f;
    /// Value at that time.
    float value = 0.0f;
    /// Slope arriving at the key (an infinite slope holds the previous value: a step).
    float inTangent = 0.0f;
    /// Slope leaving the key (an infinite slope holds this value until the next key).
    float outTangent = 0.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

/// What a curve does before its first key or after its last.
enum class CurveWrapMode : int32_t
{
    /// Holds the end value.
    Clamp = 0,
    /// Starts over.
    Loop = 1,
    /// Runs back and forth.
    PingPong = 2,
};

/// A value over time from keys joined by cubic Hermite segments (loading bars, authored easing).
struct AnimationCurve
{
    /// The keys, in time order (AddKey keeps them so; content must list them in order).
    std::vector<Keyframe> keys;
    /// Before the first key.
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    /// After the last key.
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("keys", keys);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
    }

    /// The value at a time: 0 with no keys, the key's value with one.
    float Evaluate(float time) const;
    /// Inserts a key in time order; returns its index.
    int AddKey(const Keyframe& key);
    /// Inserts a key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    /// Number of keys.
    int Length() const { return static_cast<int>(keys.size()); }

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A flat line.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
};

} // namespace engine
