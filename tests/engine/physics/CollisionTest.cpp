/*
 * Runs small scenes through fixed physics steps and compares the contacts, positions and
 * velocities that come out. Probes on the objects write each callback into a shared log as
 * "probe.Event:other", and the last Collision kept by a probe gives the normal, depth and relative
 * velocity. The log only grows, so a test clears it before the steps whose events it wants alone.
 * Most expectations are worked out from the step of 0.02 seconds and the sizes of the shapes.
 */
#include "PhysicsFixture.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::BodyKind;
using silk::test::ContactLog;
using silk::test::ContactProbe;
using silk::test::MakeSphere;
using silk::test::Probe;
using silk::test::TestWorld;
using ::testing::ElementsAre;

namespace
{

// Counts whole entries that match exactly, for tests where the number of events matters but not
// their order or the step they came in.
int Count(const ContactLog& log, const std::string& entry)
{
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Follows one contact through Enter, Stay and Exit. Both objects carry a probe, so each event must
// come twice, first from a's side and then from b's, with normal and relative velocity of opposite
// sign.
TEST(Collisions, TwoBodiesMeetOnceWithTheContactSeenFromEachSide)
{
    ContactLog log;
    TestWorld tw;
    GameObject* a = MakeSphere(tw, "a", {0, 5, 0}, 0.5f, false, BodyKind::Dynamic);
    GameObject* b = MakeSphere(tw, "b", {3.1f, 5, 0}, 0.5f, false, BodyKind::Dynamic);
    ContactProbe* probeA = Probe(a, log, "a");
    ContactProbe* probeB = Probe(b, log, "b");
    auto* bodyA = a->GetComponent<Rigidbody>();
    auto* bodyB = b->GetComponent<Rigidbody>();
    bodyA->SetVelocity({5, 0, 0});
    bodyB->SetVelocity({-5, 0, 0});

    int firstContactStep = -1;
    // Stops at the first step that logs something, so the log holds the Enter events alone and no
    // Stay from a later step.
    for (int step = 0; step < 30 && firstContactStep < 0; ++step)
    {
        tw.FixedSteps(1);
        if (!log.empty()) firstContactStep = step;
    }
    // They close 0.2 units a step from 2.1 units apart: the overlap shows in the eleventh step.
    EXPECT_EQ(firstContactStep, 10);
    // The centres start 3.1 apart and the radii add up to 1. Ten steps close 2.0 and leave a gap
    // of 0.1; the eleventh, index 10, closes 2.2 and gives an overlap of 0.1.
    EXPECT_THAT(log, ElementsAre("a.CollisionEnter:b", "b.CollisionEnter:a"));

    const Collision& seenByA = probeA->lastCollision;
    EXPECT_NEAR(seenByA.normal.x, -1.0f, 1e-5f); // from b towards a
    // The probe's own velocity less the other's, 5 - (-5) = 10, as it was before the contact
    // stopped them: the bodies themselves are at rest by now.
    EXPECT_NEAR(seenByA.relativeVelocity.x, 10.0f, 1e-4f);
    EXPECT_NEAR(probeB->lastCollision.normal.x, 1.0f, 1e-5f);
    EXPECT_NEAR(probeB->lastCollision.relativeVelocity.x, -10.0f, 1e-4f);
    EXPECT_GT(seenByA.depth, 0.0f);
    // Equal masses meeting head on stop: no bounce.
    EXPECT_NEAR(bodyA->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(bodyB->Velocity().x, 0.0f, 1e-4f);
    // Pushed apart but for the resting slop.
    const float gap = Vector3::Distance(a->GetTransform().Position(), b->GetTransform().Position());
    EXPECT_NEAR(gap, 1.0f - PhysicsWorld::CONTACT_SLOP, 1e-4f);

    // The slop left between the spheres keeps them overlapping at rest, which is why the contact
    // goes on as Stay instead of ending after the push.
    log.clear();
    tw.FixedSteps(2);
    EXPECT_THAT(
        log, ElementsAre("a.CollisionStay:b", "b.CollisionStay:a", "a.CollisionStay:b", "b.CollisionStay:a"));
    log.clear();
    // Moves b far out of reach in one go, so the next step finds the pair gone and reports Exit to
    // both sides.
    b->GetTransform().SetPosition({10, 5, 0});
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("a.CollisionExit:b", "b.CollisionExit:a"));
}

TEST(Collisions, ABodyFallingOnAStaticBoxRestsOnItWithOneEnter)
{
    ContactLog log;
    TestWorld tw;
    // The built-in ground plane also lies at height 0 and holds bodies up without contacts. Left
    // on, it could carry the ball in place of the box.
    tw->Service<PhysicsWorld>().SetGround(false);
    GameObject* floor = tw.Create("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    // Centred at -0.5 and 1 high, the box has its top at 0, so a ball of radius 0.5 rests with its
    // centre at 0.5.
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    GameObject* ball = tw.Create("ball");
    ball->GetTransform().SetPosition({0, 2, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    ContactProbe* probe = Probe(ball, log, "ball");

    tw.FixedSteps(100);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:floor"), 1);
    EXPECT_EQ(Count(log, "ball.CollisionExit:floor"), 0);
    // Part of the hundred steps goes into the fall of 1.5 units, so only a lower bound is set for
    // the Stay events.
    EXPECT_GT(Count(log, "ball.CollisionStay:floor"), 50);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(std::fabs(body->Velocity().y), 0.25f);
    EXPECT_EQ(probe->lastCollision.rigidbody, nullptr); // the floor is static
    EXPECT_NEAR(probe->lastCollision.normal.y, 1.0f, 1e-4f);
}

TEST(Collisions, AKinematicBodyPushesADynamicOneAndIsNotPushedBack)
{
    ContactLog log;
    TestWorld tw;
    GameObject* pusher = MakeSphere(tw, "pusher", {0, 5, 0}, 0.5f, false, BodyKind::Kinematic);
    GameObject* crate = tw.Create("crate");
    crate->GetTransform().SetPosition({1.2f, 5, 0});
    crate->AddComponent<BoxCollider>();
    // Without gravity the crate stays level with the pusher, and only the push can move it.
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    Probe(crate, log, "crate");

    for (int i = 1; i <= 10; ++i)
    {
        // The target is an absolute position, set anew before each step: 0.1 further each time,
        // 1.0 after the tenth. The crate's near face starts at 0.7 and the sphere reaches 0.5
        // ahead of its centre, so they touch at about the second step and the crate is pushed from
        // there on.
        pusher->GetComponent<Rigidbody>()->MovePosition({0.1f * static_cast<float>(i), 5, 0});
        tw.FixedSteps(1);
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 1.0f, 1e-5f);
    // The crate's face keeps to the sphere's reach: the push hands the crate the pusher's speed.
    EXPECT_NEAR(crate->GetTransform().Position().x, 1.0f + 0.5f + 0.5f, PhysicsWorld::CONTACT_OFFSET);
    EXPECT_EQ(Count(log, "crate.CollisionEnter:pusher"), 1);
}

TEST(Collisions, TheGroundPlaneHoldsBodiesUpWithoutContacts)
{
    ContactLog log;
    TestWorld tw;
    GameObject* ball = tw.Create("ball");
    ball->GetTransform().SetPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* body = ball->AddComponent<Rigidbody>();
    Probe(ball, log, "ball");
    // A body without a solid collider stands on the plane by its position.
    GameObject* spark = tw.Create("spark");
    spark->GetTransform().SetPosition({5, 1, 0});
    spark->AddComponent<Rigidbody>();

    tw.FixedSteps(100);
    // The plane sets the height exactly, radius above ground, where resting on a box leaves a
    // small tolerance.
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 0.25f);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(spark->GetTransform().Position().y, 0.0f);
    EXPECT_TRUE(log.empty());

    // Lowering the plane under resting bodies must let them fall again: the ball ends at -2 + 0.25
    // = -1.75.
    tw->Service<PhysicsWorld>().SetGround(true, -2.0f);
    tw.FixedSteps(100);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, -1.75f);
}

TEST(Collisions, CollidersOfOneBodyNeverMeet)
{
    ContactLog log;
    TestWorld tw;
    GameObject* root = MakeSphere(tw, "root", {0, 5, 0}, 0.5f, false, BodyKind::Dynamic);
    // The leg has no Rigidbody of its own, so its trigger and its box both belong to the root's
    // body and must not meet the root's sphere.
    GameObject* leg = tw.Create("leg", root);
    leg->AddComponent<SphereCollider>()->SetTrigger(true);
    leg->AddComponent<BoxCollider>();
    Probe(root, log, "root");
    Probe(leg, log, "leg");
    tw.FixedSteps(3);
    EXPECT_TRUE(log.empty());
    // Catches a push between the root's sphere and the leg's box even if no event was logged for
    // it.
    EXPECT_FLOAT_EQ(root->GetTransform().Position().x, 0.0f);
}

// Sends each of the four shapes into each of the four, sixteen pairings, so that both orders of
// every mixed pair are covered.
TEST(Collisions, ShapesMeetAcrossKinds)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject&)> shape;
    };
    const std::vector<Case> cases = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(); }},
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(); }},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>()->SetHeight(2); }},
        {"turned box",
         [](GameObject& o)
         {
             // Turned by 45 degrees about y, the box meets a body coming along x with an edge
             // instead of a face.
             o.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
             o.AddComponent<BoxCollider>();
         }},
    };
    for (const Case& still : cases)
        for (const Case& moving : cases)
        {
            // Every pairing gets its own world and log, as all of them use the same places and
            // names.
            ContactLog log;
            TestWorld tw;
            GameObject* target = tw.Create("target");
            target->GetTransform().SetPosition({0, 5, 0});
            still.shape(*target);
            GameObject* body = tw.Create("body");
            body->GetTransform().SetPosition({-3, 5, 0});
            moving.shape(*body);
            auto* rb = body->AddComponent<Rigidbody>();
            rb->SetUseGravity(false);
            Probe(body, log, "body");
            rb->SetVelocity({5, 0, 0});
            // Unhindered, 40 steps at 5 units a second cover 4 units, from -3 to +1. Ending below
            // 0 therefore shows that the target stopped the body.
            tw.FixedSteps(40);
            EXPECT_EQ(Count(log, "body.CollisionEnter:target"), 1) << moving.name << " into " << still.name;
            // Stopped against the target, not through it.
            EXPECT_LT(body->GetTransform().Position().x, 0.0f) << moving.name << " into " << still.name;
        }
}

// A body with nothing above or below it in the hierarchy is gathered with its colliders in one visit; one
// with a child takes the general way. Both must move, stand on the ground and report contacts to the bit.
TEST(Collisions, ABodyWithAChildMovesAndMeetsExactlyAsOneWithout)
{
    struct Run
    {
        ContactLog log;
        std::vector<Vector3> positions;
        std::vector<Vector3> velocities;
    };
    auto run = [](bool withChildren)
    {
        Run result;
        TestWorld tw;
        std::vector<GameObject*> objects;
        std::vector<Rigidbody*> bodies;
        // The seed is set inside the run, so both runs draw the same numbers and build the same
        // scene.
        uint64_t random = 99;
        auto next = [&random]
        {
            // The product wraps modulo 2^64, which is defined for unsigned types. The top 24 bits
            // divided by 2^24 give a value from 0 up to but not including 1, and a float holds 24
            // bits exactly, so nothing is rounded.
            random = random * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<float>(random >> 40) / static_cast<float>(1ull << 24);
        };
        for (int i = 0; i < 40; ++i)
        {
            GameObject* object = tw.Create("body" + std::to_string(i));
            // Inside braces the three draws are made from left to right.
            object->GetTransform().SetPosition({next() * 6.0f, 0.3f + next() * 2.0f, next() * 6.0f});
            switch (i % 4)
            {
            case 0: object->AddComponent<SphereCollider>()->SetRadius(0.4f); break;
            case 1: object->AddComponent<BoxCollider>()->SetSize({0.7f, 0.5f, 0.9f}); break;
            case 2: object->AddComponent<CapsuleCollider>()->SetRadius(0.3f); break;
            default: // two colliders on one body, one of them a trigger
                object->AddComponent<SphereCollider>()->SetRadius(0.3f);
                object->AddComponent<SphereCollider>()->SetTrigger(true);
                break;
            }
            auto* body = object->AddComponent<Rigidbody>();
            // These remainders cut across the four shapes, so that kinematic, frozen and probed
            // bodies come in different kinds: body 5, for one, is a box that is both frozen in y
            // and probed.
            if (i % 7 == 3) body->SetKinematic(true);
            if (i % 9 == 5) body->SetConstraints(Rigidbody::FREEZE_POSITION_Y);
            if (i % 5 == 0) Probe(object, result.log, object->Name());
            // The only difference between the runs: an empty child, without collider or body, that
            // must change nothing in the physics.
            if (withChildren) tw.Create("tag", object);
            objects.push_back(object);
            bodies.push_back(body);
        }
        GameObject* zone = tw.Create("zone");
        zone->GetTransform().SetPosition({3, 0.5f, 3});
        auto* trigger = zone->AddComponent<SphereCollider>();
        trigger->SetRadius(2.0f);
        trigger->SetTrigger(true);
        Probe(zone, result.log, "zone");
        for (int step = 0; step < 60; ++step)
        {
            for (size_t i = 0; i < bodies.size(); ++i)
            {
                // Depends on step and index alone, so each body has its own circling path and that
                // path is the same in both runs.
                const float angle = 0.1f * static_cast<float>(step) + static_cast<float>(i);
                if (bodies[i]->IsKinematic())
                    objects[i]->GetTransform().SetPosition(objects[i]->GetTransform().Position() +
                                                          Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 0.05f);
                else
                    bodies[i]->AddForce(Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 3.0f);
            }
            tw.FixedSteps(1);
        }
        for (size_t i = 0; i < bodies.size(); ++i)
        {
            result.positions.push_back(objects[i]->GetTransform().Position());
            result.velocities.push_back(bodies[i]->Velocity());
        }
        return result;
    };
    const Run plain = run(false);
    const Run parents = run(true);
    // Two empty logs would also be equal, so the scene must first be shown to make contacts at
    // all.
    EXPECT_FALSE(plain.log.empty());
    EXPECT_EQ(plain.log, parents.log);
    ASSERT_EQ(plain.positions.size(), parents.positions.size());
    for (size_t i = 0; i < plain.positions.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Compared without tolerance: even a sum taken in another order on one of the two ways
        // could change the last bit, and that has to show.
        EXPECT_EQ(plain.positions[i].x, parents.positions[i].x);
        EXPECT_EQ(plain.positions[i].y, parents.positions[i].y);
        EXPECT_EQ(plain.positions[i].z, parents.positions[i].z);
        EXPECT_EQ(plain.velocities[i].x, parents.velocities[i].x);
        EXPECT_EQ(plain.velocities[i].y, parents.velocities[i].y);
        EXPECT_EQ(plain.velocities[i].z, parents.velocities[i].z);
    }
}

} // namespace
