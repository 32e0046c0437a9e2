/*
 * Checks how rigid bodies turn forces, velocities, gravity, drag and constraints into motion over
 * fixed steps, and which inputs they refuse. Forces and kinematic move targets wait for the next
 * step, while a velocity or a transform set directly counts at once, so the tests look at the
 * state before and after stepping. Expected values come from the step length and simple sums
 * rather than from recorded results. Several tests also read the record of applied forces, which
 * is kept apart from the motion.
 */
#include "PhysicsFixture.h"
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::BodyKind;
using silk::test::MakeSphere;
using silk::test::TestWorld;

namespace
{

// The force table below has whole-number results that hold for a step of 0.02 s.
constexpr float STEP = static_cast<float>(Time::FIXED_DELTA_TIME);

// Compares axis by axis, so a failure shows which one is off. A tolerance of 0 demands equality.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Makes a body with no collider and no gravity, so that nothing but what the test applies can
// change its velocity.
Rigidbody* FreeBody(TestWorld& tw, const std::string& name, float mass)
{
    GameObject* object = tw.Create(name);
    object->GetTransform().SetPosition({0, 10, 0});
    auto* body = object->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(mass);
    return body;
}

struct ForceCase
{
    ForceMode mode;
    Vector3 value;
    float mass;
    Vector3 velocityChange;
};

class ForceModes : public ::testing::TestWithParam<ForceCase>
{
};

TEST_P(ForceModes, ChangeTheVelocityAtTheNextStep)
{
    const ForceCase& c = GetParam();
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "body", c.mass);
    // A starting velocity across or along the force shows that the change is added to it and does
    // not replace it.
    body->SetVelocity({1, 0, 0});
    body->AddForce(c.value, c.mode);
    // AddForce only queues: the velocity stays the same until a step runs.
    ExpectNear(body->Velocity(), {1, 0, 0}, 0.0f, "before the step");
    tw.FixedSteps(1);
    ExpectNear(body->Velocity(), Vector3(1, 0, 0) + c.velocityChange, 1e-5f, "after one step");
    // A second step must change nothing, since the first one used up the queued force.
    tw.FixedSteps(1);
    ExpectNear(body->Velocity(), Vector3(1, 0, 0) + c.velocityChange, 1e-5f, "applied once");
}

// With a step of 0.02 s, Force gives 100 × 0.02 / 2 = 1 and Acceleration gives 50 × 0.02 = 1,
// while Impulse and VelocityChange do not depend on the step.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(ForceCase{ForceMode::Impulse, {0, 0, 6}, 2.0f, {0, 0, 3}}, // Δv = J / m
                      ForceCase{ForceMode::Impulse, {4, 0, 0}, 0.5f, {8, 0, 0}},
                      ForceCase{ForceMode::VelocityChange, {0, 2, 0}, 7.0f, {0, 2, 0}}, // whatever the mass
                      ForceCase{ForceMode::Force, {0, 0, 100}, 2.0f, {0, 0, 1}},        // F × step / m
                      ForceCase{ForceMode::Acceleration, {50, 0, 0}, 9.0f, {1, 0, 0}}   // a × step
                      ));

TEST(Rigidbodies, DragBoundsTheSpeedASteadyImpulseBuilds)
{
    // The movement state's rule: each step an impulse of step × speed along the stick.
    struct Case
    {
        float speedParameter;
        float mass;
        float drag;
    };
    for (const Case& c : {Case{2, 0.1f, 4}, Case{2, 1, 1}, Case{680, 10, 8}})
    {
        TestWorld tw;
        Rigidbody* body = FreeBody(tw, "spider", c.mass);
        body->SetDrag(c.drag);
        // 2000 steps are 40 s, many times the 1 s time constant of the weakest drag, so the speed
        // has settled.
        for (int i = 0; i < 2000; ++i)
        {
            body->AddForce(Vector3(1, 0, 0) * (STEP * c.speedParameter), ForceMode::Impulse);
            tw.FixedSteps(1);
        }
        // At the limit the gain per step, step × speed / mass, equals the loss, step × drag × v.
        // The step cancels out, leaving 5, 2 and 8.5 for the three cases.
        const float bound = c.speedParameter / (c.mass * c.drag);
        EXPECT_NEAR(body->Speed(), bound, bound * 1e-3f) << "mass " << c.mass << ", drag " << c.drag;
        EXPECT_TRUE(body->IsMoving());
        // Unlike a force, a set velocity shows without a step.
        body->SetVelocity(Vector3::Zero); // releasing the stick stops the spider at once
        EXPECT_FALSE(body->IsMoving());
        EXPECT_EQ(body->Speed(), 0.0f);
    }
}

TEST(Rigidbodies, GravityPullsUntilTheGroundAndTheSwitchTurnsItOff)
{
    TestWorld tw;
    GameObject* ball = MakeSphere(tw, "ball", {0, 10, 0}, 0.5f, false, BodyKind::Dynamic);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(true);
    GameObject* floater = MakeSphere(tw, "floater", {3, 10, 0}, 0.5f, false, BodyKind::Dynamic);

    tw.FixedSteps(10);
    // Ten steps add up to ten times gravity × step. The fall is the sum 1 + 2 + ... + 10 = 55 of
    // these velocity steps, each times the step again, about 0.216.
    EXPECT_NEAR(body->Velocity().y, -9.81f * STEP * 10, 1e-4f);
    // Each step moves by the velocity after that step's change.
    EXPECT_NEAR(ball->GetTransform().Position().y, 10 - 9.81f * STEP * STEP * 55, 1e-4f);
    EXPECT_FLOAT_EQ(floater->GetTransform().Position().y, 10.0f);

    // Another 4 s is ample: falling 9.5 takes about 1.4 s. The scene has no ground object, yet the
    // ball must come to rest one radius above y 0.
    tw.FixedSteps(200);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0.0f);
}

TEST(Rigidbodies, KinematicBodiesMoveOnlyWhereTheyArePut)
{
    TestWorld tw;
    GameObject* worker = MakeSphere(tw, "worker", {0, 5, 0}, 0.5f, false, BodyKind::Kinematic);
    auto* body = worker->GetComponent<Rigidbody>();
    body->SetUseGravity(true);
    body->SetVelocity({3, 0, 0});
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    tw.FixedSteps(5);
    EXPECT_FLOAT_EQ(worker->GetTransform().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(worker->GetTransform().Position().y, 5.0f);
    EXPECT_EQ(body->AppliedForceCount(), 1); // recorded all the same

    // This only sets a target, which the next step carries out.
    body->MovePosition({2, 5, 0});
    EXPECT_FLOAT_EQ(worker->GetTransform().Position().x, 0.0f); // at the next step, not at once
    tw.FixedSteps(1);
    EXPECT_FLOAT_EQ(worker->GetTransform().Position().x, 2.0f);
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    tw.FixedSteps(1);
    EXPECT_NEAR(worker->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

    // An agent or a tween sets the transform directly.
    worker->GetTransform().SetPosition({-4, 5, 1});
    // The step must accept the new place and not pull the body back to its earlier target at x 2.
    tw.FixedSteps(1);
    EXPECT_FLOAT_EQ(worker->GetTransform().Position().x, -4.0f);

    // Made dynamic again it integrates the velocity it kept.
    body->SetUseGravity(false);
    body->SetKinematic(false);
    tw.FixedSteps(1);
    // The velocity of 3 set while kinematic now counts: one step moves x by 0.06, to -3.94.
    EXPECT_NEAR(worker->GetTransform().Position().x, -4.0f + 3 * STEP, 1e-5f);
}

TEST(Rigidbodies, SettingTheTransformMovesADynamicBody)
{
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "spider", 1);
    body->SetVelocity({0, 0, 1});
    tw.FixedSteps(1);
    body->GetTransform().SetPosition({5, 2, 0});
    // The step must start from the place just set, not from a position kept from the step before,
    // and then add 0.02 along z.
    tw.FixedSteps(1);
    ExpectNear(body->GetTransform().Position(), {5, 2, STEP}, 1e-6f, "moved from where it was put");
}

TEST(Rigidbodies, TimeScaleZeroStopsMotionAndKeepsTheVelocity)
{
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "spider", 1);
    body->SetVelocity({2, 0, 0});
    tw->GetTime().SetTimeScale(0);
    // Whole frames are run here, not fixed steps: at scale 0 they gather no time, so the step
    // count stays 0.
    tw.Frames(30);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(body->Velocity().x, 2.0f);
    EXPECT_EQ(tw->Service<PhysicsWorld>().StepCount(), 0);
}

TEST(Rigidbodies, ConstraintsFreezeAxes)
{
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "pinned", 1);
    body->SetUseGravity(true);
    body->SetConstraints(Rigidbody::FREEZE_POSITION_Y | Rigidbody::FREEZE_ROTATION);
    body->SetVelocity({1, 0, 0});
    body->SetAngularVelocity({0, 3, 0});
    // Gravity and spin would move the body if the flags were ignored. Only x is left free, and it
    // covers 10 × 0.02 = 0.2.
    tw.FixedSteps(10);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 10.0f);
    EXPECT_NEAR(body->GetTransform().Position().x, 10 * STEP, 1e-5f);
    EXPECT_TRUE(body->GetTransform().Rotation() == Quaternion::Identity);
}

TEST(Rigidbodies, AngularVelocityTurnsTheBody)
{
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "top", 1);
    // Any angular drag would slow the spin and leave the turn short of 90 degrees after the 50
    // steps, which make one second.
    body->SetAngularDrag(0);
    body->SetAngularVelocity({0, Mathf::PI / 2, 0}); // a quarter turn a second
    tw.FixedSteps(50);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 90.0f, 0.05f);
}

TEST(Rigidbodies, RagdollBodiesGoLiveWhenShownAndRecordTheirImpulses)
{
    TestWorld tw;
    // Puts the ground far below so that it cannot stop the falling bones.
    tw->Service<PhysicsWorld>().SetGround(true, -100);
    // A cocoon: its ragdoll bones hang one below the other under a hidden "joints" object.
    GameObject* joints = tw.Create("joints");
    // Hidden before the bones are added, so their bodies start out unregistered.
    joints->SetActive(false);
    GameObject* spine = tw.Create("spine", joints);
    spine->GetTransform().SetPosition({0, 2, 0});
    auto* spineBody = spine->AddComponent<Rigidbody>();
    GameObject* head = tw.Create("head", spine);
    head->GetTransform().SetPosition({0, 3, 0});
    auto* headBody = head->AddComponent<Rigidbody>();
    EXPECT_FALSE(spineBody->IsRegistered());

    // The steps pass without moving the bones but still advance the step counter, which the force
    // record reads later.
    tw.FixedSteps(5);
    EXPECT_FLOAT_EQ(spine->GetTransform().Position().y, 2.0f);

    joints->SetActive(true);
    EXPECT_TRUE(spineBody->IsRegistered());
    headBody->AddForce({0.5f, 0, 0}, ForceMode::Impulse);
    tw.FixedSteps(10);
    // Each bone falls under gravity on its own: the child is not carried twice by its parent.
    const float drop = 9.81f * STEP * STEP * 55;
    EXPECT_NEAR(spine->GetTransform().Position().y, 2 - drop, 1e-4f);
    EXPECT_NEAR(head->GetTransform().Position().y, 3 - drop, 1e-4f);
    // The impulse gives the head a speed of 0.5, so it drifts 0.1 in ten steps. The spine must
    // stay at x 0, as nothing passes the push on to the parent.
    EXPECT_NEAR(head->GetTransform().Position().x, 0.5f * STEP * 10, 1e-4f);
    EXPECT_FLOAT_EQ(spine->GetTransform().Position().x, 0.0f);

    EXPECT_EQ(headBody->AppliedForceCount(), 1);
    EXPECT_EQ(headBody->LastAppliedForce().mode, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(headBody->LastAppliedForce().value.x, 0.5f);
    // The record outlives the step that used the force and holds the number of steps already run
    // when it was added: the five from before the bones were shown.
    EXPECT_EQ(headBody->LastAppliedForce().fixedStep, 5);
    headBody->AddForce({0, 0, 1}, ForceMode::Impulse);
    // The total counts the new impulse at once, before a step has applied it.
    ExpectNear(headBody->TotalImpulse(), {0.5f, 0, 1}, 1e-6f, "summed");
    headBody->ClearForceRecord();
    EXPECT_EQ(headBody->AppliedForceCount(), 0);
    EXPECT_EQ(spineBody->AppliedForceCount(), 0);
}

TEST(Rigidbodies, ExplosionForcePushesFromTheNearestPoint)
{
    TestWorld tw;
    GameObject* ball = MakeSphere(tw, "ball", {0, 5, 0}, 0.5f, false, BodyKind::Dynamic);
    auto* body = ball->GetComponent<Rigidbody>();
    body->AddExplosionForce(10, {0, 5, -2}, 5);
    // Nearest point (0, 5, -0.5) at 1.5 of 5: (1 - 0.3) × 10 along +z, at that point.
    EXPECT_EQ(body->AppliedForceCount(), 1);
    ExpectNear(body->LastAppliedForce().value, {0, 0, 7}, 1e-5f, "force");
    ExpectNear(body->LastAppliedForce().position, {0, 5, -0.5f}, 1e-5f, "point");
    // The nearest point is 5.5 away, over the radius of 5. Neither this call nor the one with no
    // radius may leave a record.
    body->AddExplosionForce(10, {0, 5, -6}, 5); // out of reach
    body->AddExplosionForce(10, {0, 5, -2}, 0); // no radius
    EXPECT_EQ(body->AppliedForceCount(), 1);
}

TEST(Rigidbodies, RefusesNonFiniteValuesAndClampsTheMass)
{
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "body", 0);
    EXPECT_FLOAT_EQ(body->Mass(), Rigidbody::MIN_MASS);
    body->SetMass(std::nanf(""));
    EXPECT_FLOAT_EQ(body->Mass(), Rigidbody::MIN_MASS);
    body->SetMass(2);
    // A negative drag would speed the body up, so it is raised to 0.
    body->SetDrag(-3);
    EXPECT_FLOAT_EQ(body->Drag(), 0.0f);

    const float inf = std::numeric_limits<float>::infinity();
    body->SetVelocity({inf, 0, 0});
    body->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    body->MovePosition({0, inf, 0});
    EXPECT_FLOAT_EQ(body->Velocity().x, 0.0f);
    EXPECT_EQ(body->AppliedForceCount(), 0);
    // The refused velocity, force and move account for the three warnings; the corrected mass and
    // drag add none.
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 3);
    EXPECT_TRUE(tw.Log().Contains("refused a non-finite velocity"));
    tw.FixedSteps(2);
    ExpectNear(body->GetTransform().Position(), {0, 10, 0}, 0.0f, "unmoved");
}

TEST(Rigidbodies, ForcesOfADisabledBodyAreDropped)
{
    TestWorld tw;
    Rigidbody* body = FreeBody(tw, "body", 1);
    body->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    body->SetEnabled(false);
    tw.FixedSteps(1);
    // The pending force is dropped with the disabling and must not come back here. The body count
    // of 1 shows that registering again leaves no duplicate.
    body->SetEnabled(true);
    tw.FixedSteps(1);
    EXPECT_FLOAT_EQ(body->Velocity().z, 0.0f);
    EXPECT_EQ(tw->Service<PhysicsWorld>().BodyCount(), 1u);
}

} // namespace
