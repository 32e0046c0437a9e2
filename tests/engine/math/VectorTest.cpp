/*
 * Checks the float vectors of two, three and four components against hand-worked results, from
 * operators and normalising to interpolation and text output. Cases with a zero tolerance ask for
 * exact results, and the others allow for rounding. Much of the attention goes to vectors with no
 * usable direction and to opposite directions, where the plain formulas would divide by zero. The
 * last test changes the process-wide locale and puts it back; the others work on local values
 * alone.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <ostream>
#include <string>

using namespace engine;

namespace
{
constexpr float HALF_SQRT2 = 0.70710678f;

// Vectors compare equal when they are close enough together, not bit for bit. An offset of 5e-6
// passes and 2e-5 fails; both are well above the float spacing near 4, about 5e-7, so neither
// vanishes in the addition.
TEST(VectorEquality, UsesSquaredDistanceThreshold)
{
    const Vector3 a{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(a == a + Vector3(5e-6f, 0.0f, 0.0f));
    EXPECT_TRUE(a != a + Vector3(2e-5f, 0.0f, 0.0f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.0f, 2.0f + 5e-6f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) != Vector2(1.0f, 2.0f + 2e-5f));
    EXPECT_TRUE(Vector4(1.0f, 2.0f, 3.0f, 4.0f) == Vector4(1.0f, 2.0f, 3.0f, 4.0f + 5e-6f));
    EXPECT_TRUE(Vector4(1.0f, 2.0f, 3.0f, 4.0f) != Vector4(1.0f, 2.0f, 3.0f, 4.0f + 2e-5f));
}

TEST(VectorArithmetic, OperatorsWorkComponentWise)
{
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_VEC3_NEAR(v + Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 3.0f, 4.0f), 0.0f);
    EXPECT_VEC3_NEAR(v - Vector3(1.0f, 1.0f, 1.0f), Vector3(0.0f, 1.0f, 2.0f), 0.0f);
    EXPECT_VEC3_NEAR(-v, Vector3(-1.0f, -2.0f, -3.0f), 0.0f);
    EXPECT_VEC3_NEAR(v * 2.0f, 2.0f * v, 0.0f);
    EXPECT_VEC3_NEAR(v / 2.0f, Vector3(0.5f, 1.0f, 1.5f), 0.0f);
    // Adding one gives (2, 3, 4), then doubling gives (4, 6, 8).
    v += Vector3::One;
    v *= 2.0f;
    EXPECT_VEC3_NEAR(v, Vector3(4.0f, 6.0f, 8.0f), 0.0f);
    EXPECT_VEC2_NEAR(Vector2(1.0f, 2.0f) * Vector2(3.0f, 4.0f), Vector2(3.0f, 8.0f), 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Scale(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 3.0f, 4.0f)),
                     Vector3(2.0f, 6.0f, 12.0f), 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Min(Vector3(1.0f, 5.0f, -1.0f), Vector3(2.0f, 3.0f, -4.0f)),
                     Vector3(1.0f, 3.0f, -4.0f), 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Max(Vector3(1.0f, 5.0f, -1.0f), Vector3(2.0f, 3.0f, -4.0f)),
                     Vector3(2.0f, 5.0f, -1.0f), 0.0f);
}

TEST(VectorAxes, LeftHandedYUpCross)
{
    // These three products follow the cycle right, up, forward; swapping the operands of any of
    // them would flip the sign.
    EXPECT_VEC3_NEAR(Vector3::Cross(Vector3::Right, Vector3::Up), Vector3::Forward, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Cross(Vector3::Up, Vector3::Forward), Vector3::Right, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Cross(Vector3::Forward, Vector3::Right), Vector3::Up, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Left, -Vector3::Right, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Back, -Vector3::Forward, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Down, -Vector3::Up, 0.0f);
    // 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, -5.0f, 6.0f)), 12.0f);
}

// A vector of length 1e-5 or less normalises to zero, and one slightly longer becomes a unit
// vector. The boundary itself counts as too short, which the 1e-5 and 1.1e-5 rows pin down from
// both sides.
TEST(VectorNormalize, ThresholdAtOneHundredThousandth)
{
    struct Case
    {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {Vector3::Zero, Vector3::Zero},
        {Vector3(1e-5f, 0.0f, 0.0f), Vector3::Zero},
        {Vector3(0.0f, -9e-6f, 0.0f), Vector3::Zero},
        {Vector3(0.0f, 0.0f, 1.1e-5f), Vector3::Forward},
        {Vector3(3.0f, 0.0f, 4.0f), Vector3(0.6f, 0.0f, 0.8f)},
        {Vector3(0.0f, -20.0f, 0.0f), Vector3::Down},
    };
    for (const Case& c : cases)
    {
        EXPECT_VEC3_NEAR(c.input.Normalized(), c.expected, 1e-6f);
        // Works on a copy because Normalize changes its object, and shows that it agrees with
        // Normalized on the same input.
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_VEC3_NEAR(inPlace, c.expected, 1e-6f);
    }
    EXPECT_VEC2_NEAR(Vector2(1e-5f, 0.0f).Normalized(), Vector2::Zero, 0.0f);
    EXPECT_VEC2_NEAR(Vector2(0.0f, 1.1e-5f).Normalized(), Vector2::Up, 1e-6f);
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 1e-5f).Normalized() == Vector4::Zero);
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 2.0f).Normalized() == Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(VectorMeasures, MagnitudeAndDistance)
{
    EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).Magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).SqrMagnitude(), 49.0f);
    // The points differ by (2, 3, 6), whose squares 4 + 9 + 36 add up to 49, hence 7 here and 49
    // for the squared form.
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(3.0f, 4.0f, 7.0f)), 7.0f);
    EXPECT_FLOAT_EQ(Vector3::SqrDistance(Vector3(1.0f, 1.0f, 1.0f), Vector3(3.0f, 4.0f, 7.0f)), 49.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(0.0f, 0.0f), Vector2(3.0f, 4.0f)), 5.0f);
    EXPECT_FLOAT_EQ(Vector4::Distance(Vector4(1.0f, 1.0f, 1.0f, 1.0f), Vector4(2.0f, 2.0f, 2.0f, 2.0f)),
                    2.0f);
}

TEST(VectorAngle, UnsignedAndSignedAngles)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
        float expected;
    };
    // Lengths must not matter, as the row with a factor of 5 shows, but a vector that is zero or
    // nearly so gives 0 instead of NaN.
    const Case cases[] = {
        {Vector3::Right, Vector3::Up, 90.0f},
        {Vector3::Right, Vector3::Right * 5.0f, 0.0f},
        {Vector3::Right, Vector3::Left, 180.0f},
        {Vector3(1.0f, 1.0f, 0.0f), Vector3::Right, 45.0f},
        {Vector3::Zero, Vector3::Up, 0.0f},
        {Vector3(1e-9f, 0.0f, 0.0f), Vector3(0.0f, 1e-9f, 0.0f), 0.0f}, // too short to have a direction
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f)
            << c.from.ToString() << " " << c.to.ToString();

    // The sign is positive when from crossed with to points along the given axis. Forward crossed
    // with right is up, so this is 90; going left flips the sign, and flipping the axis as well
    // restores it.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Down), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right, Vector2::Up), 90.0f, 1e-3f);
    // In two dimensions counterclockwise is positive, so swapping the arguments negates the angle.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right, Vector2::Up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up, Vector2::Right), -90.0f, 1e-3f);
}

TEST(VectorProjection, ProjectProjectOnPlaneAndReflect)
{
    // The vector projected onto need not be unit length: the dot product 8 over the squared length
    // 4 gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_VEC3_NEAR(Vector3::Project(Vector3(3.0f, 4.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f)),
                     Vector3(0.0f, 4.0f, 0.0f), 1e-6f);
    EXPECT_VEC3_NEAR(Vector3::Project(Vector3(3.0f, 4.0f, 0.0f), Vector3::Zero), Vector3::Zero, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::ProjectOnPlane(Vector3(3.0f, 4.0f, 5.0f), Vector3(0.0f, 3.0f, 0.0f)),
                     Vector3(3.0f, 0.0f, 5.0f), 1e-6f);
    // A zero normal defines no plane, so nothing is removed and the input comes back unchanged,
    // whereas Project onto zero gives zero.
    EXPECT_VEC3_NEAR(Vector3::ProjectOnPlane(Vector3(3.0f, 4.0f, 5.0f), Vector3::Zero),
                     Vector3(3.0f, 4.0f, 5.0f), 0.0f);
    // Reflection subtracts twice the part along the normal: that part is -1, so y goes from -1 to
    // 1 and x is kept.
    EXPECT_VEC3_NEAR(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::Up), Vector3(1.0f, 1.0f, 0.0f),
                     1e-6f);
    EXPECT_VEC2_NEAR(Vector2::Reflect(Vector2(1.0f, -2.0f), Vector2::Up), Vector2(1.0f, 2.0f), 1e-6f);
    EXPECT_VEC2_NEAR(Vector2::Project(Vector2(3.0f, 4.0f), Vector2(5.0f, 0.0f)), Vector2(3.0f, 0.0f), 1e-6f);
    EXPECT_VEC2_NEAR(Vector2::Perpendicular(Vector2::Right), Vector2::Up, 0.0f);
}

TEST(VectorMovement, MoveTowardsStepsWithoutOvershoot)
{
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 target{0.0f, 0.0f, 10.0f};
    EXPECT_VEC3_NEAR(Vector3::MoveTowards(start, target, 4.0f), Vector3(0.0f, 0.0f, 4.0f), 1e-6f);
    // Within reach the target itself is returned, hence the zero tolerance.
    EXPECT_VEC3_NEAR(Vector3::MoveTowards(start, target, 40.0f), target, 0.0f);
    // The distance is zero here, so the direction to the target must not be worked out by dividing
    // by it.
    EXPECT_VEC3_NEAR(Vector3::MoveTowards(target, target, 1.0f), target, 0.0f);
    // A negative step moves directly away from the target.
    EXPECT_VEC3_NEAR(Vector3::MoveTowards(start, target, -2.0f), Vector3(0.0f, 0.0f, -2.0f), 1e-6f);
    // The target is 5 away, so a step of 2.5 covers half of each component.
    EXPECT_VEC2_NEAR(Vector2::MoveTowards(Vector2::Zero, Vector2(3.0f, 4.0f), 2.5f), Vector2(1.5f, 2.0f),
                     1e-6f);
}

// Length 5 limited to 2.5 halves each component, while a limit of 10 leaves the vector exactly as
// it was. A zero vector with a zero limit must stay zero instead of becoming 0 / 0.
TEST(VectorMovement, ClampMagnitudeOnlyShortens)
{
    EXPECT_VEC3_NEAR(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 2.5f), Vector3(1.5f, 2.0f, 0.0f),
                     1e-6f);
    EXPECT_VEC3_NEAR(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 10.0f), Vector3(3.0f, 4.0f, 0.0f),
                     0.0f);
    EXPECT_VEC3_NEAR(Vector3::ClampMagnitude(Vector3::Zero, 0.0f), Vector3::Zero, 0.0f);
    EXPECT_VEC2_NEAR(Vector2::ClampMagnitude(Vector2(0.0f, -8.0f), 2.0f), Vector2(0.0f, -2.0f), 1e-6f);
}

TEST(VectorMovement, LerpClampsTAndLerpUnclampedDoesNot)
{
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{2.0f, 4.0f, 6.0f};
    EXPECT_VEC3_NEAR(Vector3::Lerp(a, b, 0.5f), Vector3(1.0f, 2.0f, 3.0f), 1e-6f);
    // Clamped t must land on the end exactly, without rounding left over from the blend.
    EXPECT_VEC3_NEAR(Vector3::Lerp(a, b, 3.0f), b, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::Lerp(a, b, -3.0f), a, 0.0f);
    EXPECT_VEC3_NEAR(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4.0f, 8.0f, 12.0f), 1e-6f);
    EXPECT_VEC2_NEAR(Vector2::Lerp(Vector2::Zero, Vector2::One, 1.5f), Vector2::One, 0.0f);
    EXPECT_TRUE(Vector4::Lerp(Vector4::Zero, Vector4::One, -1.0f) == Vector4::Zero);
}

// Runs ten seconds of 60 Hz frames with a smoothing time of a quarter second, long enough to
// settle. Velocity is handed back to each call, since it carries the motion from one frame to the
// next.
TEST(VectorMovement, SmoothDampSettlesOnTheTarget)
{
    Vector3 current{0.0f, 0.0f, 0.0f};
    const Vector3 target{3.0f, 0.0f, 4.0f};
    Vector3 velocity;
    for (int frame = 0; frame < 600; ++frame)
    {
        current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::INFINITY_F, 1.0f / 60.0f);
        // The dot product is negative while the position is short of the target and turns positive
        // once past it. ASSERT stops at the first such frame, so the message names the frame where
        // it went wrong.
        ASSERT_LE(Vector3::Dot(current - target, target), 1e-4f) << "passed the target on frame " << frame;
    }
    EXPECT_VEC3_NEAR(current, target, 1e-3f);

    Vector2 velocity2;
    const Vector2 capped =
        Vector2::SmoothDamp(Vector2::Zero, Vector2(100.0f, 0.0f), velocity2, 0.1f, 2.0f, 0.1f);
    // A top speed of 2 over a step of 0.1 allows at most 0.2 of travel, however far off the target
    // is.
    EXPECT_LE(capped.Magnitude(), 2.0f * 0.1f + 1e-4f);
}

// One slerp call and its result. The t field may lie outside 0 to 1, in which case expected is the
// nearer end.
struct SlerpCase
{
    const char* name;
    Vector3 a;
    Vector3 b;
    float t;
    Vector3 expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SlerpCase& c, std::ostream* os)
{
    *os << c.name;
}

class VectorSlerp : public ::testing::TestWithParam<SlerpCase>
{
};

TEST_P(VectorSlerp, InterpolatesDirectionAndLength)
{
    const SlerpCase& c = GetParam();
    EXPECT_VEC3_NEAR(Vector3::Slerp(c.a, c.b, c.t), c.expected, 1e-5f);
}

// Direction turns at an even rate while length changes linearly, so lengths 2 and 4 meet halfway
// at 3. With a zero end there is no direction to turn, so the blend is linear: 4 * 0.75 = 3 in
// ZeroEndLerps. Opposite horizontal vectors turn about up in the positive direction, which takes
// forward through right and right through back.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorSlerp,
    ::testing::Values(
        SlerpCase{"QuarterTurnHalfway", Vector3::Right, Vector3::Up, 0.5f,
                  Vector3(HALF_SQRT2, HALF_SQRT2, 0.0f)},
        SlerpCase{"LengthMovesLinearly", Vector3::Right * 2.0f, Vector3::Up * 4.0f, 0.5f,
                  Vector3(HALF_SQRT2, HALF_SQRT2, 0.0f) * 3.0f},
        SlerpCase{"StartAtZero", Vector3::Right, Vector3::Forward, 0.0f, Vector3::Right},
        SlerpCase{"EndAtOne", Vector3::Right, Vector3::Forward * 2.0f, 1.0f, Vector3::Forward * 2.0f},
        SlerpCase{"TAboveOneClamps", Vector3::Right, Vector3::Up, 1.5f, Vector3::Up},
        SlerpCase{"TBelowZeroClamps", Vector3::Right, Vector3::Up, -0.5f, Vector3::Right},
        SlerpCase{"ZeroStartLerps", Vector3::Zero, Vector3::Up * 2.0f, 0.5f, Vector3::Up},
        SlerpCase{"ZeroEndLerps", Vector3::Right * 4.0f, Vector3::Zero, 0.25f, Vector3::Right * 3.0f},
        SlerpCase{"ParallelLerps", Vector3::Right, Vector3::Right * 3.0f, 0.5f, Vector3::Right * 2.0f},
        SlerpCase{"OppositeHorizontalTurnsAboutUp", Vector3::Forward, Vector3::Back, 0.5f, Vector3::Right},
        SlerpCase{"OppositeWithLengths", Vector3::Right * 2.0f, Vector3::Left * 4.0f, 0.5f,
                  Vector3::Back * 3.0f}),
    [](const ::testing::TestParamInfo<SlerpCase>& info) { return std::string(info.param.name); });

// Up cannot serve as the turn axis here, and any horizontal side is acceptable. The test therefore
// fixes only the length and the angle from the start: 18, 90 and 162 degrees.
TEST(VectorSlerpEdges, OppositeVerticalStaysOnTheUnitCircle)
{
    for (float t : {0.1f, 0.5f, 0.9f})
    {
        const Vector3 result = Vector3::Slerp(Vector3::Up, Vector3::Down, t);
        EXPECT_NEAR(result.Magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Angle(Vector3::Up, result), 180.0f * t, 1e-3f);
    }
}

TEST(VectorSlerpEdges, UnclampedKeepsTurning)
{
    // Twice a quarter turn from right through up ends at left, and a t of -1 turns the same
    // quarter the other way, to down.
    EXPECT_VEC3_NEAR(Vector3::SlerpUnclamped(Vector3::Right, Vector3::Up, 2.0f), Vector3::Left, 1e-5f);
    EXPECT_VEC3_NEAR(Vector3::SlerpUnclamped(Vector3::Right, Vector3::Up, -1.0f), Vector3::Down, 1e-5f);
}

TEST(VectorSlerpEdges, Vector2TurnsCounterClockwiseWhenOpposite)
{
    EXPECT_VEC2_NEAR(Vector2::Slerp(Vector2::Right, Vector2::Up, 0.5f), Vector2(HALF_SQRT2, HALF_SQRT2),
                     1e-5f);
    // Both ways round are equally short, so the counterclockwise one, through up, is the fixed
    // choice.
    EXPECT_VEC2_NEAR(Vector2::Slerp(Vector2::Right, Vector2::Left, 0.5f), Vector2::Up, 1e-5f);
    // The length goes from 1 to 3 and is 2 halfway.
    EXPECT_VEC2_NEAR(Vector2::Slerp(Vector2::Up, Vector2::Right * 3.0f, 0.5f),
                     Vector2(HALF_SQRT2, HALF_SQRT2) * 2.0f, 1e-5f);
    EXPECT_VEC2_NEAR(Vector2::Slerp(Vector2::Zero, Vector2::Up, 0.5f), Vector2(0.0f, 0.5f), 1e-6f);
    EXPECT_VEC2_NEAR(Vector2::Slerp(Vector2::Right, Vector2::Up, 7.0f), Vector2::Up, 1e-6f);
}

TEST(VectorConversion, Vector2AndVector3ShareXY)
{
    const Vector3 fromTwo{Vector2(1.0f, 2.0f)};
    EXPECT_VEC3_NEAR(fromTwo, Vector3(1.0f, 2.0f, 0.0f), 0.0f);
    EXPECT_VEC3_NEAR(Vector3(Vector2(1.0f, 2.0f), 5.0f), Vector3(1.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_VEC2_NEAR(static_cast<Vector2>(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f), 0.0f);
    // Narrowing drops w without dividing by it, so (1, 2, 3, 4) keeps its first three components
    // unscaled.
    EXPECT_VEC3_NEAR(static_cast<Vector3>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_TRUE(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f) == Vector4(1.0f, 2.0f, 3.0f, 1.0f));
}

TEST(VectorToString, TwoDecimalsWithoutNegativeZero)
{
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.00, 2.00, 3.00)");
    // Rounding -0.001 to two places leaves zero, which must print without a minus sign.
    EXPECT_EQ(Vector3(-1.5f, -0.001f, 2.254f).ToString(), "(-1.50, 0.00, 2.25)");
    EXPECT_EQ(Vector2(0.126f, -7.0f).ToString(), "(0.13, -7.00)");
    EXPECT_EQ(Vector4(1.0f, 0.0f, 0.0f, 1.0f).ToString(), "(1.00, 0.00, 0.00, 1.00)");
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToString(1), "(1.0, 2.0, 3.0)");
    // The output is over thirty digits long, so a small fixed buffer would not do. Only the start
    // is compared, because the float nearest to 1e30 is not exactly that power of ten and its
    // later digits differ.
    EXPECT_EQ(Vector3(1e30f, 0.0f, 0.0f).ToString(0).substr(0, 5), "(1000");
}

// A global locale with a decimal comma must not leak into log text.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

TEST(VectorToString, IgnoresTheGlobalLocale)
{
    // The locale takes ownership of the facet and deletes it with its last user, so there is no
    // matching delete. Setting the global locale returns the old one, which is kept for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = Vector3(1.5f, 2.0f, 3.25f).ToString();
    // Restored before the check, so the failure text and later tests do not run with decimal
    // commas.
    std::locale::global(previous);
    EXPECT_EQ(text, "(1.50, 2.00, 3.25)");
}

} // namespace
