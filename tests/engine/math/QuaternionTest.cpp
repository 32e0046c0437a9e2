/*
 * Checks quaternion rotations by turning known vectors and comparing where they land, so most
 * expectations read as directions instead of raw components. Rotations are compared through
 * EXPECT_SAME_ROTATION, while single components are read where sign, length or an exact result
 * matters. Two parameterised suites feed named cases through Euler readback and look rotations,
 * and one fixture supplies the start and end for the interpolation tests. The tests share no
 * mutable state, so they can run in any order. Degenerate input such as zero axes, zero
 * quaternions and opposite directions is covered next to the ordinary cases.
 */
#include "engine/math/Quaternion.h"

#include "MathTestUtil.h"
#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace engine;

namespace
{
// One over the square root of two, the size of both components of a unit vector halfway between
// two axes.
constexpr float HALF_SQRT2 = 0.70710678f;

// Flips all four components. The result turns vectors exactly as q does, because the rotation
// formula uses the quaternion twice and the signs cancel, so tests use it to tell rotation
// equality from component equality.
Quaternion Negated(const Quaternion& q)
{
    return {-q.x, -q.y, -q.z, -q.w};
}

// A quaternion's dot product with itself is its squared length, so the root is 1 for a valid
// rotation.
float Length(const Quaternion& q)
{
    return std::sqrt(Quaternion::Dot(q, q));
}

TEST(QuaternionBasics, IdentityAndDefaultLeaveVectorsAlone)
{
    const Vector3 v{1.0f, -2.0f, 3.0f};
    // The zero tolerance demands exact components: neither identity nor a default-constructed
    // quaternion may add rounding error.
    EXPECT_VEC3_NEAR(Quaternion::Identity * v, v, 0.0f);
    EXPECT_VEC3_NEAR(Quaternion() * v, v, 0.0f);
    EXPECT_EQ(Quaternion::Identity.ToString(), "(0.00, 0.00, 0.00, 1.00)");
}

TEST(QuaternionBasics, PositiveAnglesTurnClockwiseSeenFromTheAxisTip)
{
    // Left-handed, Y up: yaw right, pitch down and roll left are the positive directions.
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(90.0f, Vector3::Up) * Vector3::Forward, Vector3::Right, 1e-6f);
    // Forward going to down on a positive turn about X is what makes positive pitch mean looking
    // down; the Euler checks below must agree with these axis turns.
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(90.0f, Vector3::Right) * Vector3::Forward, Vector3::Down, 1e-6f);
    EXPECT_VEC3_NEAR(Quaternion::AngleAxis(90.0f, Vector3::Forward) * Vector3::Right, Vector3::Up, 1e-6f);
    EXPECT_VEC3_NEAR(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::Forward, Vector3::Right, 1e-6f);
    EXPECT_VEC3_NEAR(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::Forward, Vector3::Down, 1e-6f);
    EXPECT_VEC3_NEAR(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::Right, Vector3::Up, 1e-6f);
}

TEST(QuaternionBasics, CompositionAppliesTheRightHandSideFirst)
{
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    // Pitch first: forward dips to down, and yawing down leaves it down.
    EXPECT_VEC3_NEAR((yaw * pitch) * Vector3::Forward, Vector3::Down, 1e-6f);
    // Yaw first: forward swings to right, which pitching about X leaves alone.
    EXPECT_VEC3_NEAR((pitch * yaw) * Vector3::Forward, Vector3::Right, 1e-6f);
    Quaternion accumulated = yaw;
    // The in-place product multiplies on the right, so pitch becomes the rotation applied first,
    // just as in yaw * pitch.
    accumulated *= pitch;
    EXPECT_SAME_ROTATION(accumulated, yaw * pitch, 1e-4f);
}

// Builds the expected rotation from three single-axis turns. The rightmost factor acts first, so
// the product Y * X * Z rolls, then pitches, then yaws, and both Euler overloads must match it.
TEST(QuaternionEuler, OrderIsZThenXThenY)
{
    // All three angles are non-zero in each case, since a wrong order could go unnoticed if only
    // one axis turned.
    const Vector3 cases[] = {{30.0f, 40.0f, 50.0f}, {-60.0f, 200.0f, 15.0f}, {89.0f, -45.0f, 170.0f}};
    for (const Vector3& e : cases)
    {
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward);
        EXPECT_SAME_ROTATION(Quaternion::Euler(e), expected, 1e-4f) << e.ToString();
        EXPECT_SAME_ROTATION(Quaternion::Euler(e.x, e.y, e.z), expected, 1e-4f) << e.ToString();
    }
}

struct EulerCase
{
    // Becomes the test's name suffix as well as its failure text, so GoogleTest needs it unique
    // within the suite and free of spaces or punctuation.
    const char* name;
    Vector3 input;
    Vector3 expected; // as EulerAngles should read it back, each in [0, 360)
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const EulerCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuaternionEulerRoundTrip : public ::testing::TestWithParam<EulerCase>
{
};

// Converts the input to a quaternion and back, then checks range, angles and rotation separately.
// The angles may differ from the input because several triples describe one rotation, so expected
// holds the chosen form.
TEST_P(QuaternionEulerRoundTrip, ReadsBackCanonicalAngles)
{
    const EulerCase& c = GetParam();
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 angles = q.EulerAngles();
    // The range is half open: 0 is allowed and 360 is not, so a full turn has just one spelling.
    for (float a : {angles.x, angles.y, angles.z})
    {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // Comparing through DeltaAngle measures the gap around the circle, so 359.999 counts as 0.001
    // away from 0 and not as nearly a full turn.
    EXPECT_NEAR(Mathf::DeltaAngle(angles.x, c.expected.x), 0.0f, 0.01f) << angles.ToString(4);
    EXPECT_NEAR(Mathf::DeltaAngle(angles.y, c.expected.y), 0.0f, 0.01f) << angles.ToString(4);
    EXPECT_NEAR(Mathf::DeltaAngle(angles.z, c.expected.z), 0.0f, 0.01f) << angles.ToString(4);
    EXPECT_SAME_ROTATION(Quaternion::Euler(angles), q, 0.01f);
}

// Pitch 100 reads back as 80 with yaw and roll both turned by 180. Straight up or down, yaw and
// roll share one axis, so roll is reported as 0 and folded into yaw: at pitch 90, 30 - 20 gives
// 10; at pitch -90, 45 + 10 gives 55. Yaw 725 loses two turns and becomes 5. For yaw -1e-5, adding
// 360 in float rounds to exactly 360, as neighbouring floats there are about 3e-5 apart, so the
// readback must still bring it to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionEulerRoundTrip,
    ::testing::Values(EulerCase{"Identity", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      EulerCase{"AllThree", {10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
                      EulerCase{"NegativesWrap", {-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
                      EulerCase{"LargeWrap", {0.0f, 725.0f, -370.0f}, {0.0f, 5.0f, 350.0f}},
                      EulerCase{"YawOnly", {0.0f, 270.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
                      EulerCase{"RollOnly", {0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
                      EulerCase{"PitchPastVertical", {100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
                      EulerCase{"NearlyVertical", {89.9f, 10.0f, 20.0f}, {89.9f, 10.0f, 20.0f}},
                      EulerCase{"NearlyVerticalDown", {-89.9f, 300.0f, 45.0f}, {270.1f, 300.0f, 45.0f}},
                      EulerCase{"GimbalUp", {90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
                      EulerCase{"GimbalUpWithRoll", {90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
                      EulerCase{"GimbalDown", {-90.0f, 45.0f, 0.0f}, {270.0f, 45.0f, 0.0f}},
                      EulerCase{"GimbalDownWithRoll", {-90.0f, 45.0f, 10.0f}, {270.0f, 55.0f, 0.0f}},
                      EulerCase{"TinyNegativeYawStaysBelow360", {0.0f, -1e-5f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return std::string(info.param.name); });

// Covers 17 pitches, 11 yaws and 9 rolls, 1683 rotations in all. No particular angles are
// expected, only values in range that rebuild the same rotation.
TEST(QuaternionEuler, SweepRebuildsTheSameRotation)
{
    // Steps of 22.5 are exact in float, so the loop meets -90 and 90 precisely and exercises both
    // poles where yaw and roll merge.
    for (float x = -180.0f; x <= 180.0f; x += 22.5f)
    {
        for (float y = -180.0f; y <= 180.0f; y += 36.0f)
        {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f)
            {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 angles = q.EulerAngles();
                // ASSERT ends the test at the first angle out of range, which spares the log
                // hundreds of repeats; the rotation check below continues after a failure.
                ASSERT_TRUE(angles.x >= 0.0f && angles.x < 360.0f && angles.y >= 0.0f && angles.y < 360.0f &&
                            angles.z >= 0.0f && angles.z < 360.0f)
                    << angles.ToString(4);
                EXPECT_SAME_ROTATION(Quaternion::Euler(angles), q, 0.01f) << x << " " << y << " " << z;
            }
        }
    }
}

TEST(QuaternionAngleAxis, RoundTripsAndHandlesDegenerateInput)
{
    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 2 and must come back as a unit vector, with the angle unaffected by that
    // length.
    Quaternion::AngleAxis(75.0f, Vector3(0.0f, 0.0f, 2.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-4f);
    EXPECT_VEC3_NEAR(axis, Vector3::Forward, 1e-6f);

    // A turn of -40 about an axis equals +40 about the opposite axis. Readback gives the positive
    // angle, so the axis comes back negated as well as normalised.
    Quaternion::AngleAxis(-40.0f, Vector3(1.0f, 1.0f, 0.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-4f);
    EXPECT_VEC3_NEAR(axis, Vector3(-HALF_SQRT2, -HALF_SQRT2, 0.0f), 1e-6f);

    // Identity has no axis of its own. Right is the agreed answer, so callers still receive a
    // usable unit vector along with the zero angle.
    Quaternion::Identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_VEC3_NEAR(axis, Vector3::Right, 0.0f);

    // A zero axis gives no direction to turn about, so the 45 degrees are dropped and the result
    // is identity.
    EXPECT_SAME_ROTATION(Quaternion::AngleAxis(45.0f, Vector3::Zero), Quaternion::Identity, 0.0f);
}

TEST(QuaternionInverse, UndoesTheRotation)
{
    const Quaternion q = Quaternion::Euler(20.0f, 130.0f, -70.0f);
    const Vector3 v{1.0f, 2.0f, 3.0f};
    // The product in brackets must run first; the inverse then brings the turned vector back to
    // where it began.
    EXPECT_VEC3_NEAR(Quaternion::Inverse(q) * (q * v), v, 1e-5f);
    EXPECT_SAME_ROTATION(q * Quaternion::Inverse(q), Quaternion::Identity, 1e-3f);
    // A non-unit quaternion still inverts as a quaternion.
    const Quaternion scaled{0.0f, 0.0f, 0.0f, 2.0f};
    // The inverse divides the conjugate by the squared length, here 2 / 4 = 0.5. Returning the
    // conjugate alone would give 2 and pass only for unit input.
    EXPECT_FLOAT_EQ(Quaternion::Inverse(scaled).w, 0.5f);
    // The squared length is zero here, so there is nothing to divide by and identity is returned
    // instead.
    EXPECT_SAME_ROTATION(Quaternion::Inverse({0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::Identity, 0.0f);
}

TEST(QuaternionCompare, AngleIgnoresSignButEqualityDoesNot)
{
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
    // The exact zero requires that the sign is ignored and that rounding in the dot product does
    // not surface as a tiny angle.
    EXPECT_EQ(Quaternion::Angle(q, Negated(q)), 0.0f);
    EXPECT_TRUE(q == q);
    // Equality has a tolerance: a difference of 0.01 degrees in roll still counts as equal, while
    // the full degree of yaw further down does not.
    EXPECT_TRUE(q == Quaternion::Euler(10.0f, 20.0f, 30.01f));
    // -q rotates alike but compares unequal: equality looks at the dot product's sign.
    EXPECT_TRUE(q != Negated(q));
    EXPECT_TRUE(q != Quaternion::Euler(10.0f, 21.0f, 30.0f));
}

// Length 2 turns components of 1 into 0.5, and w of -3 becomes -1 because scaling keeps the sign.
// In the last check 3e-30 squared is about 9e-60, which a float cannot hold, so summing squares in
// float would see a zero length; the 3-4-5 ratio must still give 3 / 5 = 0.6.
TEST(QuaternionNormalize, ScalesToUnitOrFallsBackToIdentity)
{
    Quaternion q{1.0f, 1.0f, 1.0f, 1.0f};
    q.Normalize();
    EXPECT_FLOAT_EQ(q.x, 0.5f);
    EXPECT_FLOAT_EQ(q.w, 0.5f);
    EXPECT_FLOAT_EQ(Quaternion(0.0f, 0.0f, 0.0f, -3.0f).Normalized().w, -1.0f);
    // With no length to divide by, the result is identity and not a quaternion of zeros or NaNs.
    const Quaternion zero = Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized();
    EXPECT_EQ(zero.w, 1.0f);
    EXPECT_EQ(zero.x, 0.0f);
    // Components far below float's normal range still normalise rather than collapsing.
    EXPECT_NEAR(Quaternion(0.0f, 3e-30f, 0.0f, 4e-30f).Normalized().y, 0.6f, 1e-6f);
}

// Input for one look rotation. Neither vector needs unit length or a right angle to the other, but
// they must not be parallel, or the test's own projected up would be zero.
struct LookCase
{
    const char* name;
    Vector3 forward;
    Vector3 up;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuaternionLookRotation : public ::testing::TestWithParam<LookCase>
{
};

// Rebuilds the expected basis from the inputs with vector maths alone and checks that the
// quaternion carries each of the three axes onto it. Checking forward alone would leave the roll
// about it untested.
TEST_P(QuaternionLookRotation, ForwardFollowsAndUpStaysAsUprightAsPossible)
{
    const LookCase& c = GetParam();
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_NEAR(Length(q), 1.0f, 1e-5f);
    const Vector3 f = c.forward.Normalized();
    EXPECT_VEC3_NEAR(q * Vector3::Forward, f, 1e-5f);
    // The new up is the requested up with its forward component removed, and right completes the basis.
    const Vector3 expectedUp = Vector3::ProjectOnPlane(c.up, f).Normalized();
    EXPECT_VEC3_NEAR(q * Vector3::Up, expectedUp, 1e-5f);
    // Up crossed with forward gives right under this axis convention; swapping the operands would
    // give left.
    EXPECT_VEC3_NEAR(q * Vector3::Right, Vector3::Cross(expectedUp, f), 1e-5f);
}

// LongForward and SlopedUp use lengths other than 1. In SlopedUp, removing the forward part of (0,
// 3, 0) leaves (0, 2.4, 1.2), which normalises to about (0, 0.894, 0.447). OnAWall and Ceiling
// check that the requested up is honoured even when it is not the world's.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionLookRotation,
                         ::testing::Values(LookCase{"Forward", Vector3::Forward, Vector3::Up},
                                           LookCase{"Right", Vector3::Right, Vector3::Up},
                                           LookCase{"Back", Vector3::Back, Vector3::Up},
                                           LookCase{"LongForward", Vector3(0.0f, 0.0f, 5.0f), Vector3::Up},
                                           LookCase{"Diagonal", Vector3(1.0f, 1.0f, 1.0f), Vector3::Up},
                                           LookCase{"SlopedUp", Vector3(0.0f, -1.0f, 2.0f),
                                                    Vector3(0.0f, 3.0f, 0.0f)},
                                           LookCase{"OnAWall", Vector3::Forward, Vector3::Right},
                                           LookCase{"Ceiling", Vector3(1.0f, 0.0f, 1.0f), Vector3::Down}),
                         [](const ::testing::TestParamInfo<LookCase>& info)
                         { return std::string(info.param.name); });

TEST(QuaternionLookRotationEdges, KnownRotations)
{
    // Leaving out the second argument must behave as if world up had been passed, otherwise these
    // would differ by a roll.
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Forward), Quaternion::Identity, 1e-4f);
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Right), Quaternion::Euler(0.0f, 90.0f, 0.0f),
                         1e-4f);
    // A half turn has w equal to 0, so a conversion that divides by w would fail here.
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Back), Quaternion::Euler(0.0f, 180.0f, 0.0f),
                         1e-4f);
}

// With forward along up, their cross product is zero and cannot supply the right axis. Any roll is
// accepted, so only unit length and the forward direction are checked.
TEST(QuaternionLookRotationEdges, ForwardParallelToUpStillFacesForward)
{
    for (const Vector3& forward : {Vector3::Up, Vector3::Down, Vector3(0.0f, 7.0f, 0.0f)})
    {
        const Quaternion q = Quaternion::LookRotation(forward, Vector3::Up);
        EXPECT_NEAR(Length(q), 1.0f, 1e-5f);
        EXPECT_VEC3_NEAR(q * Vector3::Forward, forward.Normalized(), 1e-5f);
    }
    // A zero up gives no preference; forward must still be honoured.
    EXPECT_VEC3_NEAR(Quaternion::LookRotation(Vector3::Left, Vector3::Zero) * Vector3::Forward, Vector3::Left,
                     1e-5f);
}

TEST(QuaternionLookRotationEdges, ZeroForwardWarnsAndGivesIdentity)
{
    // Created before the call so that the warning is there for Contains to find afterwards.
    silk::test::QuietLog log;
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity, 0.0f);
    EXPECT_TRUE(log.Contains("forward vector is zero", LogLevel::Warning));
}

TEST(QuaternionFromTo, TakesTheShortestArc)
{
    // The target has length 5, so only its direction may count. The turn is 90 degrees about
    // forward, which is why forward stays put.
    const Quaternion q = Quaternion::FromToRotation(Vector3::Right, Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_VEC3_NEAR(q * Vector3::Right, Vector3::Up, 1e-6f);
    EXPECT_VEC3_NEAR(q * Vector3::Forward, Vector3::Forward, 1e-6f) << "the turn axis itself must not move";
    // Together with the checks above, this rules out a longer turn that also ends at up.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, q), 90.0f, 1e-3f);

    const Vector3 from = Vector3(1.0f, 2.0f, 3.0f).Normalized();
    const Vector3 to = Vector3(-2.0f, 0.5f, 1.0f).Normalized();
    EXPECT_VEC3_NEAR(Quaternion::FromToRotation(from, to) * from, to, 1e-5f);
    EXPECT_SAME_ROTATION(Quaternion::FromToRotation(from, from), Quaternion::Identity, 1e-3f);
}

TEST(QuaternionFromTo, OppositeAndZeroDirections)
{
    // Opposite directions have a zero cross product and endlessly many half turns between them.
    // For horizontal input the axis must be up; for up to down that axis is useless, so just the
    // landing point is checked.
    const Quaternion turn = Quaternion::FromToRotation(Vector3::Forward, Vector3::Back);
    EXPECT_VEC3_NEAR(turn * Vector3::Forward, Vector3::Back, 1e-6f);
    EXPECT_VEC3_NEAR(turn * Vector3::Up, Vector3::Up, 1e-6f) << "turning round should stay upright";
    EXPECT_VEC3_NEAR(Quaternion::FromToRotation(Vector3::Up, Vector3::Down) * Vector3::Up, Vector3::Down,
                     1e-6f);
    const Vector3 d = Vector3(1.0f, -2.0f, 0.5f).Normalized();
    EXPECT_VEC3_NEAR(Quaternion::FromToRotation(d, -d) * d, -d, 1e-5f);
    // A zero vector on either side has no direction to turn from or to, so both orders give
    // identity.
    EXPECT_SAME_ROTATION(Quaternion::FromToRotation(Vector3::Zero, Vector3::Up), Quaternion::Identity, 0.0f);
    EXPECT_SAME_ROTATION(Quaternion::FromToRotation(Vector3::Up, Vector3::Zero), Quaternion::Identity, 0.0f);
}

// Supplies two rotations 90 degrees of yaw apart. GoogleTest builds a fresh fixture for each test,
// and the members are const, so no test can affect another.
class QuaternionInterpolation : public ::testing::Test
{
protected:
    const Quaternion a = Quaternion::Identity;
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
};

TEST_F(QuaternionInterpolation, SlerpHitsEndsAndMiddle)
{
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.0f), a, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 1.0f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    // The quarter point tells slerp from a normalised lerp, which would reach only about 21.6
    // degrees here; at the midpoint the two agree.
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f), 1e-3f);
}

TEST_F(QuaternionInterpolation, SlerpClampsTAndUnclampedExtrapolates)
{
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 1.5f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, -0.5f), a, 1e-3f);
    // Without the clamp the same turning rate carries on: t of 2 doubles 90 to 180, and -0.5 goes
    // back past the start to -45.
    EXPECT_SAME_ROTATION(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f),
                         1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0.0f, -45.0f, 0.0f),
                         1e-3f);
}

TEST_F(QuaternionInterpolation, SlerpTakesTheShortWayAndStaysUnit)
{
    // The negated end has a negative dot product with the start. Without flipping one sign, the
    // blend would follow the long arc and be at -135 degrees of yaw halfway instead of 45.
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, Negated(b), 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    // Only 0.01 degrees from the start, where the usual slerp weights divide by a sine close to
    // zero; the length must still be 1.
    const Quaternion nearly = Quaternion::Euler(0.0f, 0.01f, 0.0f);
    for (float t : {0.0f, 0.3f, 1.0f})
    {
        EXPECT_NEAR(Length(Quaternion::Slerp(a, nearly, t)), 1.0f, 1e-6f);
        EXPECT_NEAR(Length(Quaternion::Slerp(a, b, t)), 1.0f, 1e-6f);
    }
    // A half turn apart there are two shortest ways; either one must still interpolate evenly.
    const Quaternion halfTurn = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, halfTurn, 0.5f)), 90.0f, 1e-2f);
}

TEST_F(QuaternionInterpolation, ZeroQuaternionsCountAsIdentity)
{
    const Quaternion zero{0.0f, 0.0f, 0.0f, 0.0f};
    // The zero start behaves as identity, so this equals the halfway point of the fixture's own
    // pair.
    EXPECT_SAME_ROTATION(Quaternion::Slerp(zero, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(zero, zero, 0.5f), Quaternion::Identity, 0.0f);
}

TEST_F(QuaternionInterpolation, LerpClampsNormalisesAndTakesTheShortWay)
{
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 4.0f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, Negated(b), 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    // A plain blend at 0.3 would have a length of about 0.94, so a length of 1 shows that the
    // result is normalised.
    EXPECT_NEAR(Length(Quaternion::Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

TEST_F(QuaternionInterpolation, RotateTowardsCapsTheStep)
{
    struct Case
    {
        float maxDegrees;
        // Angle carries no sign, so a step of -10 shows up here as 10.
        float expectedFromStart;
    };
    // The 120 row is capped at the 90 degrees available, and a negative maximum turns away from
    // the target.
    const Case cases[] = {{30.0f, 30.0f},  {89.0f, 89.0f}, {90.0f, 90.0f},
                          {120.0f, 90.0f}, {0.0f, 0.0f},   {-10.0f, 10.0f}};
    for (const Case& c : cases)
    {
        const Quaternion step = Quaternion::RotateTowards(a, b, c.maxDegrees);
        EXPECT_NEAR(Quaternion::Angle(a, step), c.expectedFromStart, 0.2f) << "max " << c.maxDegrees;
        // Away from the target the gap grows, 90 + 10 = 100 for the last row; towards it the gap
        // shrinks, so 30 leaves 60 and 120 leaves 0.
        const float remaining = c.maxDegrees < 0.0f ? 90.0f - c.maxDegrees : 90.0f - c.expectedFromStart;
        EXPECT_NEAR(Quaternion::Angle(step, b), remaining, 0.2f) << "max " << c.maxDegrees;
    }
    // Within reach it lands exactly on the target, not on an approximation of it.
    const Quaternion landed = Quaternion::RotateTowards(a, b, 500.0f);
    EXPECT_EQ(landed.y, b.y);
    EXPECT_EQ(landed.w, b.w);
    // Start and target coincide, so the angle between them is zero and must not be divided by.
    const Quaternion same = Quaternion::RotateTowards(b, b, 5.0f);
    EXPECT_EQ(same.y, b.y);
}

} // namespace
