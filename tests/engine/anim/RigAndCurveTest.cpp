/*
 * Checks how a rig's weight is limited and loaded, and how animation curves turn a time into a
 * value. The rig tests need a TestWorld because a rig is a component on an object, while the curve
 * tests work on plain values with no world. Input comes both from code and from content, so the
 * two ways in have to agree on weights, keys and wrap modes.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Rig.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using silk::test::TestWorld;

namespace
{

TEST(Rig, WeightStaysBetweenZeroAndOne)
{
    TestWorld tw;
    auto* rig = tw.Add<Rig>("Legs");
    EXPECT_FLOAT_EQ(rig->Weight(), 1.0f);
    const struct
    {
        float set;
        // NaN has to read back as 0. An ordinary clamp would let it through, because both of its
        // comparisons are false for NaN.
        float read;
    } cases[] = {{0.2f, 0.2f}, {-1.0f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases)
    {
        rig->SetWeight(c.set);
        EXPECT_FLOAT_EQ(rig->Weight(), c.read) << "set " << c.set;
    }
}

TEST(Rig, ContentAuthorsTheWeight)
{
    TestWorld tw;
    tw.LoadSceneText("Nest", R"({"objects": [{"name": "Spider", "components": [
        {"type": "Rig", "fields": {"weight": 0.25}}]}]})");
    auto* rig = tw->Find("Spider")->GetComponent<Rig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_FLOAT_EQ(rig->Weight(), 0.25f);
}

TEST(AnimationCurve, EvaluatesKeysSegmentsAndEnds)
{
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve looped = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    looped.postWrapMode = CurveWrapMode::Loop;
    AnimationCurve bounced = looped;
    bounced.postWrapMode = CurveWrapMode::PingPong;
    // The ease quarter is 3*t*t - 2*t*t*t at t = 0.25, so 0.1875 - 0.03125 = 0.15625. At time 1.25
    // the loop wraps to 0.25, while ping-pong runs back to 2 - 1.25 = 0.75.
    const struct
    {
        const char* name;
        // A reference, so the curves above have to outlive the table.
        const AnimationCurve& curve;
        float time;
        float value;
    } cases[] = {
        {"linear middle", linear, 1.0f, 0.5f},   {"linear before", linear, -3.0f, 0.0f},
        {"linear after", linear, 9.0f, 1.0f},    {"ease middle", ease, 0.5f, 0.5f},
        {"ease quarter", ease, 0.25f, 0.15625f}, {"loop", looped, 1.25f, 0.25f},
        {"ping-pong", bounced, 1.25f, 0.75f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
}

TEST(AnimationCurve, FewKeysStepsAndInsertionOrder)
{
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
    curve.AddKey(1.0f, 4.0f);
    EXPECT_EQ(curve.Evaluate(-5.0f), 4.0f);
    EXPECT_EQ(curve.AddKey(0.0f, 2.0f), 0); // goes first
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    // An infinite tangent has to be handled apart from the others, since interpolating with it
    // gives no finite value.
    curve.keys[0].outTangent = INFINITY;
    EXPECT_EQ(curve.Evaluate(0.9f), 2.0f); // a step holds the first value
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 2.0f);
}

TEST(AnimationCurve, ReadsFromContent)
{
    AnimationCurve curve;
    ReadRecord(Json::parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 1},
                                         {"time": 1, "value": 1, "inTangent": 1}], "postWrapMode": 1})"),
               curve);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(curve.postWrapMode, CurveWrapMode::Loop);
}

} // namespace
