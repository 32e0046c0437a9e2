/*
 * Pins the scalar helpers at values where plain float or int arithmetic goes wrong: ties in
 * rounding, NaN and infinity, the limits of int, zero lengths and angles that cross a full turn.
 * The tests are tables or single calls with hand-worked results, except for one smoothing run that
 * feeds position and velocity from each frame into the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace engine;

namespace
{
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(MathfRounding, RoundToIntRoundsHalvesToEven)
{
    struct Case
    {
        float value;
        int expected;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The floats next to 0.5 catch the
    // shortcut of adding 0.5 and flooring, because 0.49999997 + 0.5 rounds to 1 in float. The last
    // value is exact, since floats of that size lie 64 apart.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},        {2.5f, 2},        {3.5f, 4}, {-0.5f, 0},  {-1.5f, -2},
        {-2.5f, -2}, {0.49999997f, 0}, {0.50000006f, 1}, {3.7f, 4}, {-3.7f, -4}, {1e9f + 64.0f, 1000000064},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << "value " << c.value;
}

TEST(MathfRounding, RoundHalfEvenKeepsSignAndPassesNonFinite)
{
    EXPECT_EQ(Mathf::RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(Mathf::RoundHalfEven(-3.5), -4.0);
    // EXPECT_EQ treats -0 and 0 as equal, so the sign bit is read instead.
    EXPECT_TRUE(std::signbit(Mathf::RoundHalfEven(-0.5))) << "rounding -0.5 should keep the sign and give -0";
    // Beyond 2^52 every double is an integer and must come back unchanged.
    EXPECT_EQ(Mathf::RoundHalfEven(4503599627370497.0), 4503599627370497.0);
    EXPECT_TRUE(std::isnan(Mathf::RoundHalfEven(std::nan(""))));
    EXPECT_EQ(Mathf::RoundHalfEven(-HUGE_VAL), -HUGE_VAL);
    EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
}

TEST(MathfRounding, FloatToIntConversionsClampAndMapNaNToZero)
{
    // truncated is checked on the double itself, floored and ceiled after narrowing to float, so
    // rows near the limits need values that a float holds exactly.
    struct Case
    {
        double value;
        int truncated;
        int floored;
        int ceiled;
    };
    // 2147483648 is one past INT_MAX and must clamp, while -2147483648 is INT_MIN itself and
    // -2147483904 is the next float below it. A plain cast of NaN or an out-of-range value to int
    // is undefined in C++, so the helpers need results of their own here.
    const Case cases[] = {
        {1e20, INT_MAX, INT_MAX, INT_MAX},
        {-1e20, INT_MIN, INT_MIN, INT_MIN},
        {std::nan(""), 0, 0, 0},
        {HUGE_VAL, INT_MAX, INT_MAX, INT_MAX},
        {-HUGE_VAL, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0, INT_MIN, INT_MIN, INT_MIN},
        {-2147483904.0, INT_MIN, INT_MIN, INT_MIN},
        {3.75, 3, 3, 4},
        {-3.75, -3, -4, -3},
        {-0.5, 0, -1, 0},
        {0.0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::ClampToInt(c.value), c.truncated) << "value " << c.value;
        EXPECT_EQ(Mathf::FloorToInt(static_cast<float>(c.value)), c.floored) << "value " << c.value;
        EXPECT_EQ(Mathf::CeilToInt(static_cast<float>(c.value)), c.ceiled) << "value " << c.value;
    }
    // Just inside the range the conversion is exact, not clamped early.
    EXPECT_EQ(Mathf::ClampToInt(2147483646.9), 2147483646);
    // Truncation goes toward zero, so the result is one above INT_MIN.
    EXPECT_EQ(Mathf::ClampToInt(-2147483647.9), -2147483647);
    EXPECT_EQ(Mathf::RoundToInt(NaN), 0);
    EXPECT_EQ(Mathf::RoundToInt(Inf), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
}

TEST(MathfInterpolation, LerpClampsAndLerpUnclampedExtrapolates)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    // 10 + 2 * (20 - 10) = 30; the same formula with -1 gives 0.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, -1.0f), 0.0f);
}

TEST(MathfInterpolation, InverseLerpClampsAndHandlesEqualEnds)
{
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // Reversed ends work because both differences change sign: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 5.0f), 0.0f);
    // Equal ends would make this 0 / 0, so the result is fixed at 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(MathfInterpolation, ClampHandlesBothSidesAndInts)
{
    EXPECT_FLOAT_EQ(Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(2.0f, -1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.3f), 0.3f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 5), 0);
}

TEST(MathfInterpolation, MoveTowardsNeverOvershoots)
{
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left to go, so a step of 3 lands on the target instead of at 12.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.0f, 10.0f, 0.0f), 10.0f);
}

TEST(MathfInterpolation, ApproximatelyIsRelativeToMagnitude)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Half a unit at a million is a relative difference of 5e-7 and passes, while the much smaller
    // 1e-6 fails against 0, where there is no magnitude to scale by.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfInterpolation, SignTreatsZeroAsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // -0 compares equal to 0, so it counts as positive; reading the sign bit would give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfWrapping, RepeatAndPingPong)
{
    struct Case
    {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // Repeat takes off whole lengths rounded down, so -1 in 3 gives 2 and 3 in 3 gives 0. PingPong
    // wraps over twice the length and folds the second half back: -1 in 3 is 5 in 6, which folds
    // to 6 - 5 = 1.
    const Case cases[] = {
        {7.0f, 3.0f, 1.0f, 1.0f}, {-1.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
        {2.5f, 2.0f, 0.5f, 1.5f}, {5.0f, 2.0f, 1.0f, 1.0f},  {0.0f, 2.0f, 0.0f, 0.0f},
        {4.0f, 0.0f, 0.0f, 0.0f}, // a zero length must not divide by zero
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t << " in " << c.length;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t << " in " << c.length;
    }
}

TEST(MathfAngles, DeltaAngleTakesTheShortWayRound)
{
    struct Case
    {
        float current;
        float target;
        float expected;
    };
    // A half turn is reported as +180 whichever sign the target has. From 350 to 10 the raw
    // difference is -340, and a full turn added gives 20; 1080 is three full turns and counts as
    // 0.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
        {1080.0f, 90.0f, 90.0f}, {-90.0f, 90.0f, 180.0f}, {45.0f, 45.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
}

TEST(MathfAngles, LerpAngleAndMoveTowardsAngleCrossZero)
{
    // The short difference of 20 is added to the start without wrapping, so halfway is 360, not 0.
    // The factor 2 below is clamped to 1, giving 370 rather than 390.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // Within reach it lands on the target as given, not on an equivalent angle.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 25.0f), 10.0f);
}

TEST(MathfSmoothDamp, ApproachesWithoutOvershootingAndStops)
{
    // Both values live outside the loop because each call continues from the position and velocity
    // left by the one before.
    float current = 0.0f;
    float velocity = 0.0f;
    float previous = current;
    for (int frame = 0; frame < 600; ++frame)
    {
        // 600 frames of 1/60 second make 10 seconds, over thirty times the smoothing time of 0.3,
        // so the value has ample time to settle.
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::INFINITY_F, 1.0f / 60.0f);
        ASSERT_LE(current, 10.0f) << "overshot on frame " << frame;
        ASSERT_GE(current, previous) << "moved backwards on frame " << frame;
        previous = current;
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);
}

TEST(MathfSmoothDamp, MaxSpeedCapsTheStep)
{
    float velocity = 0.0f;
    const float step = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
    // At speed 5 a step of 0.1 seconds covers at most 0.5, with 1e-4 left for rounding. The next
    // check rules out a cap that stops all movement.
    EXPECT_LE(step, 5.0f * 0.1f + 1e-4f);
    EXPECT_GT(step, 0.0f);
}

TEST(MathfSmoothDamp, ZeroDeltaTimeChangesNothing)
{
    float velocity = 2.0f;
    // A velocity worked out as distance over time would be 0 / 0 here; instead the 2 must survive
    // the call.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, Mathf::INFINITY_F, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(MathfSaturating, IntArithmeticClampsInsteadOfOverflowing)
{
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Mathf::SaturatingSubtract(INT_MIN, 1), INT_MIN);
    // The true result is 2147483648, one more than INT_MAX; dividing INT_MIN by -1, negating it
    // and taking its absolute value meet the same limit.
    EXPECT_EQ(Mathf::SaturatingMultiply(INT_MIN, -1), INT_MAX);
    // The product is 2^32, whose low 32 bits are all zero, so a wrapped result would be 0.
    EXPECT_EQ(Mathf::SaturatingMultiply(65536, 65536), INT_MAX);
    EXPECT_EQ(Mathf::SaturatingDivide(INT_MIN, -1), INT_MAX);
    // Division by zero is answered with 0. Ordinary division truncates, so -7 / 2 below is -3, not
    // -4.
    EXPECT_EQ(Mathf::SaturatingDivide(7, 0), 0);
    EXPECT_EQ(Mathf::SaturatingDivide(-7, 2), -3);
    EXPECT_EQ(Mathf::SaturatingNegate(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::SaturatingAdd(2, 3), 5);
}

} // namespace
