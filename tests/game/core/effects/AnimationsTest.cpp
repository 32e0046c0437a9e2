// The four procedural animations: their waves and spin, the random phases they start at, and the time they
// run on (game time, or real time when they ignore the time scale).

#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/effects/animations/AnimationFlyAround.h"
#include "game/core/effects/animations/AnimationRotate.h"
#include "game/core/effects/animations/AnimationSinRotate.h"
#include "game/core/effects/animations/AnimationSinScale.h"
#include "tests/game/core/util/ScriptedSharedRandom.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using silk::test::TestWorld;
using namespace Tessarin::Animations;

// The length of one test frame in seconds; the expected times below are a number of frames times
// the speed times this step.
constexpr float FRAME = 1.0f / 60.0f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Whether two rotations turn the same way (q and -q are one rotation).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, so 1 or
    // -1 means the same rotation. The tolerance of 1e-5 lets through a difference of about half a
    // degree.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

TEST(ProceduralAnimations, FlyAroundDriftsOnTwoWavesAroundItsPlace)
{
    // The scripted source is declared before the world, so it is in place when the component draws
    // its phases and is destroyed after the world.
    silk::test::ScriptedSharedRandom random;
    random.Source().QueueUnits({0.25, 0.5}); // phases 250 and 500
    TestWorld tw;
    engine::GameObject* object = tw.Create("Moth");
    object->GetTransform().SetLocalPosition({1, 2, 3});
    auto* fly = object->AddComponent<AnimationFlyAround>();
    fly->speedXY = {2, 3};
    tw.Frames(3);

    EXPECT_EQ(fly->basePosition, Vector3(1, 2, 3));
    // The phase is the drawn unit times 1000, and each frame adds the speed times the frame
    // length: x reaches 250 + 3 * 2 / 60 = 250.1 and y reaches 500 + 3 * 3 / 60 = 500.15.
    const float tx = 250.0f + 3 * 2 * FRAME;
    const float ty = 500.0f + 3 * 3 * FRAME;
    EXPECT_NEAR(fly->time.x, tx, 1e-3f);
    EXPECT_NEAR(fly->time.y, ty, 1e-3f);
    // The offset is measured from the base position and not from the last frame's place, so the
    // drift cannot build up. The waves are taken from the component's own time, which keeps
    // rounding at large phases out of this check. Z is not moved.
    ExpectNear(object->GetTransform().LocalPosition(),
               {1 + 1.5f * std::sin(fly->time.x), 2 + 1.5f * std::sin(fly->time.y), 3});
}

TEST(ProceduralAnimations, SinScaleSharesOnePhaseOnlyWhenTheAxesAreSynced)
{
    for (bool sync : {false, true})
    {
        SCOPED_TRACE(sync);
        silk::test::ScriptedSharedRandom random;
        random.Source().QueueUnits({0.1, 0.7});
        TestWorld tw;
        engine::GameObject* object = tw.Create("Blob");
        object->GetTransform().SetLocalScale({2, 2, 5});
        auto* pulse = object->AddComponent<AnimationSinScale>();
        // The flag is set after the component is added but before its first frame, and it must
        // still decide whether y gets a phase of its own.
        pulse->syncAxis = sync;
        pulse->powerXY = {0.5f, 0.25f};
        tw.Frame();

        EXPECT_EQ(pulse->baseScale, Vector3(2, 2, 5));
        EXPECT_NEAR(pulse->time.x, 100.0f + 0.05f * FRAME, 1e-3f);
        // Unsynced axes take one unit each, 100 and 700. Synced axes both start at 100 and the
        // queued 0.7 has no effect, though each axis keeps its own power.
        EXPECT_NEAR(pulse->time.y, (sync ? 100.0f : 700.0f) + 0.05f * FRAME, 1e-3f);
        ExpectNear(object->GetTransform().LocalScale(),
                   {2 + 0.5f * std::sin(pulse->time.x), 2 + 0.25f * std::sin(pulse->time.y), 5});
    }
}

struct AxisCase
{
    Axis axis;
    Vector3 euler; // the turn one second of 180 degrees a second adds, as Euler angles
};

class RotateAxes : public ::testing::TestWithParam<AxisCase>
{
};

TEST_P(RotateAxes, TurnsAboutItsOwnAxisAfterItsCurrentRotation)
{
    const AxisCase c = GetParam();
    TestWorld tw;
    engine::GameObject* object = tw.Create("Fan");
    // A start that is tilted about two axes makes the order of multiplication visible; from an
    // unrotated start both orders would give the same result.
    const Quaternion start = Quaternion::Euler(0, 90, 30);
    object->GetTransform().SetLocalRotation(start);
    auto* spin = object->AddComponent<AnimationRotate>();
    spin->axis = c.axis;
    spin->speed = 90.0f;
    tw.Frames(60); // 90 degrees

    // With the new turn on the right, the object spins about its own axes. With the turn on the
    // left it would spin about its parent's axes.
    ExpectSameRotation(object->GetTransform().LocalRotation(), start * Quaternion::Euler(c.euler));
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateAxes,
                         ::testing::Values(AxisCase{Axis::X, {90, 0, 0}}, AxisCase{Axis::Y, {0, 90, 0}},
                                           AxisCase{Axis::Z, {0, 0, 90}}));

TEST(ProceduralAnimations, AnAxisOutsideTheListLeavesTheObjectAsItWas)
{
    TestWorld tw;
    engine::GameObject* object = tw.Create("Fan");
    const Quaternion start = Quaternion::Euler(10, 20, 30);
    object->GetTransform().SetLocalRotation(start);
    // The value 7 matches no axis, so no turn may be applied. At the default 180 degrees a second,
    // ten frames about a real axis would show as 30 degrees.
    object->AddComponent<AnimationRotate>()->axis = static_cast<Axis>(7);
    auto* rock = object->AddComponent<AnimationSinRotate>();
    rock->axis = static_cast<Axis>(-1);
    tw.Frames(10);
    ExpectSameRotation(object->GetTransform().LocalRotation(), start);
}

TEST(ProceduralAnimations, SinRotateSwingsOneAngleAroundItsPlacedRotation)
{
    silk::test::ScriptedSharedRandom random;
    random.Source().QueueUnits({0.002}); // phase 2
    TestWorld tw;
    engine::GameObject* object = tw.Create("Sign");
    object->GetTransform().SetLocalEulerAngles({0, 350, 0});
    auto* rock = object->AddComponent<AnimationSinRotate>();
    rock->axis = Axis::X;
    rock->speed = 2.0f;
    rock->power = 20.0f;
    tw.Frames(4);

    ExpectNear(rock->baseRotation, {0, 350, 0}, 1e-3f);
    // Four frames at speed 2 take the time from 2 to about 2.133, so the rocking angle is 20 *
    // sin(2.133), about 16.9 degrees. It is added to the x Euler angle of the placed rotation.
    EXPECT_NEAR(rock->time, 2.0f + 4 * 2 * FRAME, 1e-4f);
    const Quaternion expected = Quaternion::Euler(20.0f * std::sin(rock->time), 350, 0);
    ExpectSameRotation(object->GetTransform().LocalRotation(), expected);
}

TEST(ProceduralAnimations, OnlyAnimationsThatIgnoreTheTimeScaleRunThroughAPause)
{
    for (bool ignore : {false, true})
    {
        SCOPED_TRACE(ignore);
        TestWorld tw;
        engine::GameObject* object = tw.Create("Props");
        auto* fly = object->AddComponent<AnimationFlyAround>();
        auto* pulse = object->AddComponent<AnimationSinScale>();
        auto* rock = object->AddComponent<AnimationSinRotate>();
        fly->ignoreTimescale = pulse->ignoreTimescale = rock->ignoreTimescale = ignore;
        // One frame runs at normal speed so that the base rotation and the random phases are taken
        // before the pause.
        tw.Frame();
        tw->GetTime().SetTimeScale(0.0f);

        // The phases are random here, so the test compares how far each time moves from this point
        // and not its absolute value.
        const Vector2 flyTime = fly->time;
        const Vector2 pulseTime = pulse->time;
        const float rockTime = rock->time;
        const Quaternion before = object->GetTransform().LocalRotation();
        tw.Frames(30); // half a real second
        const float step = ignore ? 0.5f : 0.0f;
        EXPECT_NEAR(fly->time.x - flyTime.x, 0.05f * step, 1e-3f);
        EXPECT_NEAR(pulse->time.y - pulseTime.y, 0.05f * step, 1e-3f);
        EXPECT_NEAR(rock->time - rockTime, step, 1e-3f);
        // The angle is rebuilt from the time reached, using the defaults of the z axis and a power
        // of 180. The other two animations change position and scale, so all three can share one
        // object without disturbing its rotation.
        const Quaternion rocked =
            Quaternion::Euler(rock->baseRotation + Vector3(0, 0, 180 * std::sin(rock->time)));
        ExpectSameRotation(object->GetTransform().LocalRotation(), ignore ? rocked : before);
    }
}

TEST(ProceduralAnimations, RotateAloneSpinsThroughAPauseOnlyOnRealTime)
{
    for (bool ignore : {false, true})
    {
        SCOPED_TRACE(ignore);
        TestWorld tw;
        auto* spin = tw.Add<AnimationRotate>("Fan");
        spin->ignoreTimescale = ignore;
        // The pause starts before the first frame, so an animation on game time must not turn at
        // all.
        tw->GetTime().SetTimeScale(0.0f);
        tw.Frames(30); // 90 degrees of real time at 180 a second
        ExpectSameRotation(spin->GetTransform().LocalRotation(),
                           Quaternion::Euler(0, 0, ignore ? 90.0f : 0.0f));
    }
}

} // namespace
