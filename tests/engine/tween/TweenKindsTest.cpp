/*
 * Checks what the tween manager's calls do to a transform, or to a value reached through a getter
 * and a setter. The parameterised test lets a KindCase start its tween, steps time by hand in
 * ticks of 1/64 s and passes the transform to the case's end check once the tween is over. The
 * plain tests after it follow single traits over time: shake bounds, jump height, loops that add
 * up, the way round of a rotation, function-backed values and speed-based durations. The fixture
 * supplies the manager, the objects and the clock, so a test sees movement by calling Seconds or
 * Ticks.
 */
#include "TweenFixture.h"

#include <cctype>
#include <functional>

using namespace engine;
using silk::test::SameRotation;
using silk::test::TweenTest;

namespace
{

// Every kind runs for 1 s on an object under a moved and turned parent, so world and local values differ.
struct KindCase
{
    // Also becomes part of the test's name, so two names must still differ once blanks have turned
    // into underscores.
    const char* name;
    // Called after the test has recorded the start pose, so a case that writes to the transform at
    // once doesn't shift what counts as the start.
    std::function<TweenHandle(TweenManager&, Transform&)> make;
    // Local values are compared exactly; world values get a tolerance because they pass through
    // the parent's rotation.
    std::function<void(const Transform&)> checkEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KindCase's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both x and y are non-zero, so a tween that confused local with world space would end in the
// wrong place. The relative cases also add their offsets to this value.
const Vector3 START_LOCAL{1.0f, 3.0f, 0.0f};

// Goes axis by axis, so a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Equality is exact because the test asks whether anything changed at all; one differing component
// is enough.
struct Pose
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool operator==(const Pose& o) const
    {
        return position == o.position && rotation == o.rotation && scale == o.scale;
    }
};

// Local values are enough to detect movement, since the parent stays still while the tween runs.
Pose PoseOf(const Transform& t)
{
    return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
}

class TransformKinds : public TweenTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(TransformKinds, MovesDuringItsDurationAndLandsOnItsEndValue)
{
    Transform& parent = Make("parent");
    parent.SetPosition({0.0f, 1.0f, 0.0f});
    parent.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Transform& t = Make("mover", &parent);
    t.SetLocalPosition(START_LOCAL);
    const Pose start = PoseOf(t);

    TweenHandle tween = GetParam().make(tweens, t);
    // Stops here on failure, as the checks below mean nothing without a running tween.
    ASSERT_TRUE(tween.IsActive());
    Seconds(0.5);
    EXPECT_FALSE(PoseOf(t) == start) << "nothing moved half way";
    // 32 ticks for the half second plus 31 make 63, or 0.984375 s. The next tick reaches exactly 1
    // s, and since 1/64 is exact in binary, adding up ticks brings no rounding error.
    Ticks(31);
    EXPECT_TRUE(tween.IsPlaying()) << "ended before its duration";
    Ticks(1);
    EXPECT_FALSE(tween.IsActive()) << "still running after its duration";
    // The manager must have let go of the tween too, beyond the handle reporting it as ended.
    EXPECT_EQ(tweens.ActiveCount(), 0);
    GetParam().checkEnd(t);
}

// START_LOCAL as seen in the world: y is 3 plus the parent's 1. A change to START_LOCAL or to the
// parent's pose in the test has to be repeated here.
Vector3 WorldStart()
{
    // The parent's turn of 90 degrees about y takes local +x to world -z.
    return {0.0f, 4.0f, -1.0f};
}

// All cases use a duration of 1, on which the tick counts in the test body depend.
INSTANTIATE_TEST_SUITE_P(
    Tweens, TransformKinds,
    ::testing::Values(
        KindCase{"Move",
                 [](TweenManager& m, Transform& t) {
                     return m.Move(t, {1, 2, 3}, 1);
                 },
                 [](const Transform& t) {
                     ExpectNear(t.Position(), {1, 2, 3});
                 }},
        KindCase{"MoveY", [](TweenManager& m, Transform& t) { return m.MoveY(t, 5, 1); },
                 [](const Transform& t) {
                     // World x and z must hold while y moves, so the object ends at (0, 5, -1)
                     // even though its parent is turned.
                     ExpectNear(t.Position(), {WorldStart().x, 5, WorldStart().z});
                 }},
        KindCase{"LocalMoveX", [](TweenManager& m, Transform& t) { return m.LocalMoveX(t, 4, 1); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(4, 3, 0)); }},
        KindCase{"LocalMove",
                 [](TweenManager& m, Transform& t) {
                     return m.LocalMove(t, {1, 1, 1}, 1);
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 1)); }},
        KindCase{"LocalMoveY down by 2",
                 [](TweenManager& m, Transform& t) { return m.LocalMoveY(t, -2, 1).SetRelative(); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 0)); }},
        KindCase{"Scale uniformly", [](TweenManager& m, Transform& t) { return m.Scale(t, 2.0f, 1); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2)); }},
        KindCase{"ScaleY", [](TweenManager& m, Transform& t) { return m.ScaleY(t, 3, 1); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3(1, 3, 1)); }},
        KindCase{"Scale from zero",
                 [](TweenManager& m, Transform& t)
                 {
                     // The start pose has scale 1. A linear ease from 0 to 2 would be back at 1
                     // after 0.5 s and look unmoved to the half-way check, so this case relies on
                     // the default ease being elsewhere by then.
                     auto tween = m.Scale(t, Vector3(2, 2, 2), 1).From(Vector3::Zero);
                     EXPECT_EQ(t.LocalScale(), Vector3::Zero) << "the start value is shown at once";
                     return tween;
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2)); }},
        KindCase{"LocalRotate to Euler",
                 [](TweenManager& m, Transform& t) {
                     return m.LocalRotate(t, {0, 0, 90}, 1);
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(0, 0, 90)); }},
        KindCase{"Rotate to world Euler",
                 [](TweenManager& m, Transform& t) {
                     // The parent already turns 90 degrees about y, so the local rotation has to
                     // end at 45 - 90 = -45 degrees for the world one to be 45.
                     return m.Rotate(t, {0, 45, 0}, 1);
                 },
                 [](const Transform& t)
                 { EXPECT_TRUE(SameRotation(t.Rotation(), Quaternion::Euler(0, 45, 0))); }},
        KindCase{"LocalRotateQuaternion",
                 [](TweenManager& m, Transform& t)
                 { return m.LocalRotateQuaternion(t, Quaternion::Euler(30, 0, 10), 1); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(30, 0, 10)); }},
        KindCase{"RotateQuaternion",
                 [](TweenManager& m, Transform& t)
                 { return m.RotateQuaternion(t, Quaternion::Euler(0, 0, 45), 1); },
                 [](const Transform& t)
                 { EXPECT_TRUE(SameRotation(t.Rotation(), Quaternion::Euler(0, 0, 45))); }},
        KindCase{"LookAt",
                 [](TweenManager& m, Transform& t)
                 { return m.LookAt(t, WorldStart() + Vector3(0, 0, -5), 1); },
                 [](const Transform& t) {
                     // The target lies 5 units along world -z from the object, which makes the
                     // wanted direction (0, 0, -1). Roll about that direction isn't checked.
                     ExpectNear(t.Forward(), {0, 0, -1});
                 }},
        KindCase{"Jump",
                 [](TweenManager& m, Transform& t) {
                     // The object starts at world y 4 and must finish at y 0 with nothing of the
                     // hop left over.
                     return m.Jump(t, {4, 0, 0}, 2, 1, 1);
                 },
                 [](const Transform& t) {
                     ExpectNear(t.Position(), {4, 0, 0});
                 }},
        KindCase{"LocalJump relative",
                 [](TweenManager& m, Transform& t) {
                     // The relative end is (1, 3, 0) + (0, 0, 3) = (1, 3, 3); the hops add nothing
                     // to the final height.
                     return m.LocalJump(t, {0, 0, 3}, 1, 2, 1).SetRelative();
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(1, 3, 3)); }},
        KindCase{"PunchRotation",
                 [](TweenManager& m, Transform& t) {
                     // A punch swings away and comes back, so its end check is the start value.
                     // The swing must not be passing through that value at 0.5 s, or the half-way
                     // check would see no movement.
                     return m.PunchRotation(t, {0, 0, 30}, 1, 10, 1);
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalRotation(), Quaternion::Identity); }},
        KindCase{"PunchPosition",
                 [](TweenManager& m, Transform& t) {
                     return m.PunchPosition(t, {0, 1, 0}, 1);
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), START_LOCAL); }},
        KindCase{"PunchScale",
                 [](TweenManager& m, Transform& t) {
                     return m.PunchScale(t, {0.5f, 0.5f, 0.5f}, 1);
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3::One); }},
        KindCase{"ShakePosition",
                 [](TweenManager& m, Transform& t) { return m.ShakePosition(t, 1, 0.5f, 20); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), START_LOCAL); }},
        KindCase{"ShakeScale on y",
                 [](TweenManager& m, Transform& t)
                 { return m.ShakeScale(t, 1, Vector3(0, 0.3f, 0), 20, 90, false); },
                 [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3::One); }},
        KindCase{"ShakeRotation",
                 [](TweenManager& m, Transform& t) {
                     // Like the other shakes, it must restore the start value exactly; even a tiny
                     // leftover offset fails.
                     return m.ShakeRotation(t, 1, {10, 10, 10});
                 },
                 [](const Transform& t) { EXPECT_EQ(t.LocalRotation(), Quaternion::Identity); }}),
    [](const ::testing::TestParamInfo<KindCase>& info)
    {
        // GoogleTest doesn't accept blanks in parameter names: "LocalMoveY down by 2" becomes
        // "LocalMoveY_down_by_2".
        std::string name = info.param.name;
        // The cast is needed because std::isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A shake stays within its strength on each axis and only moves the axes it is given.
TEST_F(TweenTest, ShakeStaysWithinItsStrength)
{
    Transform& t = Make("shaken");
    tweens.ShakePosition(t, 1, Vector3(0.0f, 0.5f, 0.0f), 30, 90, false);
    float largest = 0.0f;
    // 63 ticks stop one short of the 1 s duration, so the samples are all taken while the shake
    // runs.
    for (int i = 0; i < 63; ++i)
    {
        Ticks(1);
        EXPECT_EQ(t.LocalPosition().x, 0.0f);
        EXPECT_EQ(t.LocalPosition().z, 0.0f);
        EXPECT_LE(std::fabs(t.LocalPosition().y), 0.5f + 1e-5f);
        largest = std::max(largest, std::fabs(t.LocalPosition().y));
    }
    // The bounds alone would also pass for a shake that never moved.
    EXPECT_GT(largest, 0.1f);
}

// A jump hops to about its power above the straight path.
TEST_F(TweenTest, JumpRisesToItsPower)
{
    Transform& t = Make("jumper");
    // Start and end both have y 0, so y is the height of the hop itself. With a linear ease the
    // top falls at 0.5 s, which is tick 32 and therefore sampled.
    tweens.Jump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    float highest = 0.0f;
    for (int i = 0; i < 64; ++i)
    {
        Ticks(1);
        highest = std::max(highest, t.Position().y);
    }
    EXPECT_NEAR(highest, 2.0f, 0.01f);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
}

// The endless additive spin of a rect: each loop adds the turn again, past 360 degrees.
TEST_F(TweenTest, IncrementalEndlessRotationKeepsAdding)
{
    Transform& t = Make("spinner");
    auto spin = tweens.LocalRotate(t, {0, 0, -90}, 1, RotateMode::FastBeyond360)
                    .SetRelative()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
    // 2.5 loops of -90 degrees give -225.
    Seconds(2.5);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), Quaternion::Euler(0, 0, -225)));
    // 4.5 loops in all give -405; four are complete and the fifth is half done.
    Seconds(2.0);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), Quaternion::Euler(0, 0, -405)));
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(spin.CompletedLoops(), 4);
}

// The fast way round never turns more than half a turn; beyond-360 turns the whole difference.
TEST_F(TweenTest, FastRotationTakesTheShortWay)
{
    Transform& fast = Make("fast");
    Transform& full = Make("full");
    fast.SetLocalRotation(Quaternion::Euler(0, 0, 350));
    full.SetLocalRotation(Quaternion::Euler(0, 0, 350));
    // From 350 up through 360 to 10 is 20 degrees, so half way is 360, the same as 0.
    tweens.LocalRotate(fast, {0, 0, 10}, 1).SetEase(Ease::Linear);
    // The plain difference is 10 - 350 = -340 degrees, so half way is 350 - 170 = 180.
    tweens.LocalRotate(full, {0, 0, 10}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_TRUE(SameRotation(fast.LocalRotation(), Quaternion::Euler(0, 0, 0)));
    EXPECT_TRUE(SameRotation(full.LocalRotation(), Quaternion::Euler(0, 0, 180)));
    Seconds(0.5);
    EXPECT_EQ(fast.LocalRotation(), Quaternion::Euler(0, 0, 10));
    EXPECT_EQ(full.LocalRotation(), Quaternion::Euler(0, 0, 10));
}

// Values through functions: the interface's fills and alphas, a material colour, a camera's field of view.
TEST_F(TweenTest, ValuesThroughFunctionsReachTheirEnds)
{
    // The tweens hold references to these locals. They end at 0.5 s, which the test reaches before
    // the locals go out of scope.
    float fill = 0.25f;
    Color colour = Color::White;
    Vector2 anchored{10, 20};
    double fieldOfView = 60;
    tweens.To<float>([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f);
    tweens.To<Color>([&] { return colour; }, [&](const Color& v) { colour = v; }, Color::Red, 0.5f);
    tweens.To<Vector2>([&] { return anchored; }, [&](const Vector2& v) { anchored = v; }, Vector2{0, -60},
                       0.5f);
    tweens.To<double>([&] { return fieldOfView; }, [&](double v) { fieldOfView = v; }, 30.0, 0.5f)
        .SetEase(Ease::InOutCubic);
    Seconds(0.25);
    // Strict bounds on both sides show that the fill is on its way, neither untouched nor already
    // finished.
    EXPECT_GT(fill, 0.25f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_LT(fieldOfView, 60.0);
    Seconds(0.25);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(colour, Color::Red);
    EXPECT_EQ(anchored, Vector2(0, -60));
    EXPECT_EQ(fieldOfView, 30.0);
}

// A value from one number to another with a per-step callback (the blink, the arrow fade).
TEST_F(TweenTest, ValueHandsEveryStepToItsCallback)
{
    std::vector<float> steps;
    // 0.4 s is 25.6 ticks, so the tween ends in the 26th; the check for at least 25 steps leaves
    // room for one.
    tweens.Value<float>(1.0f, 0.0f, 0.4f, [&](float v) { steps.push_back(v); });
    Seconds(1.0);
    ASSERT_GE(steps.size(), 25u);
    EXPECT_EQ(steps.back(), 0.0f);
    // Going from 1 to 0 the steps may repeat but never rise. With the checks on the first and last
    // step, this keeps the whole list between 0 and 1.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1]);
    EXPECT_LE(steps.front(), 1.0f);
}

// A speed-based tween takes as long as its distance at that speed.
TEST_F(TweenTest, SpeedBasedTweenTakesItsDistanceOverItsSpeed)
{
    Transform& t = Make("walker");
    // With SetSpeedBased the 2.0f is units per second: 4 units at that speed take 2 s.
    auto walk = tweens.LocalMoveX(t, 4.0f, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_EQ(walk.Duration(), 2.0);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f);
    // 64 + 63 = 127 ticks, one short of the 128 that make 2 s.
    Ticks(63);
    EXPECT_TRUE(walk.IsActive());
    Ticks(1);
    EXPECT_FALSE(walk.IsActive());
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
}

} // namespace
