// The breakable prop: hits counted only while whole, the break itself, the parts' shrink on game time and
// the switch-off on real time.

#include "game/core/effects/BreakableObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/game/core/util/ScriptedSharedRandom.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::Vector3;
using silk::test::TestWorld;

/// A crate high above the ground (no gravity anywhere) with its mesh, body, collider, a burst effect and,
/// when asked, three parts in a hidden container.
struct Crate
{
    engine::GameObject* object = nullptr;
    BreakableObject* breakable = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::GameObject* container = nullptr;
    // Plain pointers to objects made in the test world; the crate does not delete them. An entry
    // must not be used once its part has been destroyed.
    std::vector<engine::GameObject*> parts;

    Crate(TestWorld& tw, bool withParts)
    {
        object = tw.Create("Crate");
        object->GetTransform().SetPosition({0, 5, 0});
        mesh = object->AddComponent<engine::MeshRenderer>();
        collider = object->AddComponent<engine::BoxCollider>();
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        engine::GameObject* burstObject = tw.Create("Burst", object);
        burst = burstObject->AddComponent<engine::ParticleSystem>();
        // The effect is kept from starting by itself and is then stopped and cleared, so if it
        // plays later, the break has started it.
        burst->SetPlayOnAwake(false);
        burst->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);

        breakable = object->AddComponent<BreakableObject>();
        breakable->mainRigidbody = body;
        breakable->mainCollider = collider;
        breakable->mainMesh = mesh;
        breakable->particle = burst;
        if (!withParts) return;

        container = tw.Create("Parts", object);
        // The parts wait in an inactive container, which keeps their bodies and colliders out of
        // the simulation until the break switches it on.
        container->SetActive(false);
        for (int i = 0; i < 3; ++i)
        {
            engine::GameObject* part = tw.Create("Part" + std::to_string(i), container);
            // The parts sit at x = -2, 0 and 2. Being half a unit wide, they leave gaps of 1.5 and
            // do not push each other.
            part->GetTransform().SetLocalPosition({-2.0f + 2.0f * static_cast<float>(i), 0, 0});
            part->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            part->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            parts.push_back(part);
        }
        breakable->partsContainer = &container->GetTransform();
    }

    engine::Rigidbody* PartBody(int i) const { return parts[i]->GetComponent<engine::Rigidbody>(); }
    engine::Collider* PartCollider(int i) const { return parts[i]->GetComponent<engine::Collider>(); }
    float PartScale(int i) const { return parts[i]->GetTransform().LocalScale().x; }
};

/// A contact as the physics would hand it over (the breakable never reads its sides).
void Hit(BreakableObject& breakable)
{
    engine::Collision collision;
    breakable.OnCollisionEnter(collision);
}

struct HitCase
{
    float health;
    float damageOnHit;
    int hitsToBreak; // 0: never within the hits tried
};

class BreakableHits : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(BreakableHits, BreaksOnTheContactThatEmptiesTheHealthAndIgnoresLaterOnes)
{
    const HitCase c = GetParam();
    TestWorld tw;
    Crate crate(tw, false);
    crate.breakable->health = c.health;
    crate.breakable->damageOnHit = c.damageOnHit;
    // The health and damage are set before the first frame, so they are in place when the
    // component starts.
    tw.Frame();

    // More tries than the slowest breaking case needs, which is six. Reaching the end without a
    // break leaves brokeAt at 0, the value the cases use for "never".
    constexpr int TRIES = 12;
    int brokeAt = 0;
    for (int hit = 1; hit <= TRIES && brokeAt == 0; ++hit)
    {
        Hit(*crate.breakable);
        if (!crate.breakable->isLeave) brokeAt = hit;
    }
    EXPECT_EQ(brokeAt, c.hitsToBreak);
    if (brokeAt == 0) return;

    const float healthAtBreak = crate.breakable->health;
    EXPECT_LE(healthAtBreak, 0.0f);
    Hit(*crate.breakable);
    Hit(*crate.breakable);
    // Later contacts must leave the health alone as well as the flag: with 100 health and 30
    // damage it stays at -20.
    EXPECT_EQ(crate.breakable->health, healthAtBreak);
    EXPECT_FALSE(crate.breakable->isLeave);
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakableHits,
                         ::testing::Values(HitCase{100, 20, 5}, HitCase{100, 30, 4}, HitCase{100, 100, 1},
                                           HitCase{20, 20, 1}, HitCase{0, 20, 1}, HitCase{100, 19.5f, 6},
                                           HitCase{100, 0, 0}, HitCase{100, -5, 0}));

TEST(BreakableObject, RealContactsBreakItOnTheFifthAndTheBreakShutsItsBodyDown)
{
    TestWorld tw;
    Crate crate(tw, true);
    engine::GameObject* rock = tw.Create("Rock");
    rock->GetTransform().SetPosition({10, 5, 0});
    rock->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* rockBody = rock->AddComponent<engine::Rigidbody>();
    rockBody->SetUseGravity(false);
    // A kinematic rock is not pushed by the contact, so it stays where the test puts it.
    rockBody->SetKinematic(true);
    tw.Frame();
    EXPECT_FALSE(crate.burst->IsPlaying());

    for (int knock = 1; knock <= 5; ++knock)
    {
        SCOPED_TRACE(knock);
        EXPECT_TRUE(crate.breakable->isLeave);
        // The previous knock may have pushed the crate, so its place and velocity are reset to
        // make each contact the same.
        crate.object->GetTransform().SetPosition({0, 5, 0});
        crate.body->SetVelocity(Vector3::Zero);
        // With a radius of 0.5 the rock reaches back to x = 0.4, into the side of the crate.
        rock->GetTransform().SetPosition({0.9f, 5, 0});
        tw.FixedSteps(1);
        rock->GetTransform().SetPosition({10, 5, 0});
        // This step lets the physics see the two apart. Without it the next knock would continue
        // the old contact, and no new enter event would come.
        tw.FixedSteps(1);
        // The health goes 80, 60, 40, 20, 0, so each touch counts once.
        EXPECT_FLOAT_EQ(crate.breakable->health, 100.0f - 20.0f * static_cast<float>(knock));
    }

    EXPECT_FALSE(crate.breakable->isLeave);
    EXPECT_FALSE(crate.mesh->IsEnabled());
    EXPECT_TRUE(crate.body->IsKinematic());
    EXPECT_FALSE(crate.collider->IsEnabled());
    EXPECT_TRUE(crate.burst->IsPlaying());
    EXPECT_TRUE(crate.container->ActiveSelf());
    // The object itself has to stay active, because the burst and the parts are its children and
    // would disappear with it.
    EXPECT_TRUE(crate.object->ActiveSelf());
}

TEST(BreakableObject, PartsFlyOnWithTheLastVelocityThenShrinkOneByOneAndTheObjectSwitchesOff)
{
    silk::test::ScriptedSharedRandom random;
    random.Source().QueueUnits({0.0, 0.5, 1.0}); // the parts wait 3, 3.15 and 3.3 s
    TestWorld tw;
    Crate crate(tw, true);
    tw.Frame();
    // The velocity is set before the break because the parts take it over from the main body at
    // that moment.
    crate.body->SetVelocity({1, 0, 2});
    crate.breakable->Break();

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(crate.PartBody(i)->Velocity(), Vector3(1, 0, 2));
        EXPECT_TRUE(crate.PartBody(i)->IsRegistered());
    }

    // 2.95 s is just short of the shortest wait of 3 s, so all the parts must still be full size
    // and flying.
    tw.AdvanceScaled(2.95);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(crate.PartScale(i), 1.0f);
        EXPECT_TRUE(crate.PartCollider(i)->IsEnabled());
        EXPECT_FALSE(crate.PartBody(i)->IsKinematic());
    }
    // The first part has started to shrink: it stops and no longer collides; the later two still fly.
    tw.AdvanceScaled(0.12);
    EXPECT_LT(crate.PartScale(0), 1.0f);
    EXPECT_FALSE(crate.PartCollider(0)->IsEnabled());
    EXPECT_TRUE(crate.PartBody(0)->IsKinematic());
    EXPECT_FLOAT_EQ(crate.PartScale(2), 1.0f);
    EXPECT_TRUE(crate.PartCollider(2)->IsEnabled());
    EXPECT_FALSE(crate.PartBody(2)->IsKinematic());

    // Every part is gone after 3.3 + 0.6 s; the object stays until 3 + 0.6 + 0.31 s.
    tw.AdvanceScaled(3.85 - tw->GetTime().FrameTime());
    EXPECT_TRUE(crate.object->ActiveSelf());
    // This carries the clock from 3.85 to about 3.93 s, past the end of the last shrink and past
    // the switch-off. The time scale is 1 here, so game time and real time run together.
    tw.AdvanceScaled(0.08);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(crate.parts[i]->GetTransform().LocalScale(), Vector3::Zero);
    EXPECT_FALSE(crate.object->ActiveSelf());
}

struct PauseCase
{
    bool withParts;
    // Real seconds from the break to the switch-off, which comes sooner when there are no parts to
    // shrink.
    double switchOffSeconds;
};

class BreakableWhilePaused : public ::testing::TestWithParam<PauseCase>
{
};

TEST_P(BreakableWhilePaused, SwitchesOffOnRealTimeWhileThePartsWait)
{
    const PauseCase c = GetParam();
    TestWorld tw;
    Crate crate(tw, c.withParts);
    tw.Frame();
    crate.breakable->Break();
    // With the time scale at 0 the parts' wait makes no progress, while the switch-off keeps
    // counting in real time.
    tw->GetTime().SetTimeScale(0.0f);

    // The two steps close in on the moment from both sides: without parts the object is still on
    // at 3.05 s and off at 3.15 s.
    tw.AdvanceReal(c.switchOffSeconds - 0.05);
    EXPECT_TRUE(crate.object->ActiveSelf());
    tw.AdvanceReal(0.1);
    EXPECT_FALSE(crate.object->ActiveSelf());
    // The parts are still full size because their shrink never started. Without parts the list is
    // empty and this loop checks nothing.
    for (engine::GameObject* part : crate.parts)
        EXPECT_EQ(part->GetTransform().LocalScale(), Vector3::One);
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakableWhilePaused,
                         ::testing::Values(PauseCase{true, 3.0 + 0.6 + 0.31}, PauseCase{false, 3.0 + 0.1}));

TEST(BreakableObject, BreaksWithNothingWiredAndSurvivesPartsRemovedOnTheWay)
{
    TestWorld tw;
    // None of the references are set on this one, so the break has to manage without a body,
    // collider, mesh, effect or parts.
    auto* bare = tw.Add<BreakableObject>("Bare");
    Crate crate(tw, true);
    tw.Frame();

    bare->Break();
    crate.breakable->Break();
    // One part loses its collider, another goes altogether before their shrink starts.
    tw->Destroy(crate.PartCollider(0));
    // From here on parts[1] no longer points to a usable object, so the checks below read only
    // parts 0 and 2.
    tw->Destroy(crate.parts[1]);
    tw.AdvanceScaled(3.5);
    // At 3.5 s even the longest wait of 3.3 s is over. The missing collider must not keep the
    // first part's body from being stopped.
    EXPECT_TRUE(crate.PartBody(0)->IsKinematic());
    EXPECT_FALSE(bare->GetGameObject().ActiveSelf());
    tw.AdvanceScaled(0.5);
    // 4 s in total is past the 3.91 s switch-off, so the destroyed part has not held up the rest
    // of the sequence.
    EXPECT_FALSE(crate.object->ActiveSelf());
    EXPECT_EQ(crate.parts[2]->GetTransform().LocalScale(), Vector3::Zero);
}

TEST(BreakableObject, BreakingTwiceSchedulesOneSwitchOff)
{
    TestWorld tw;
    Crate crate(tw, false);
    tw.Frame();
    crate.breakable->Break();
    tw.AdvanceReal(3.2);
    EXPECT_FALSE(crate.object->ActiveSelf());

    // Shown again by the scene, a broken prop stays shown: its one switch-off has run.
    crate.object->SetActive(true);
    crate.breakable->Break();
    Hit(*crate.breakable);
    // Another 4 s is well over the 3.1 s delay, so a second switch-off scheduled by the repeated
    // break or the hit would have run by now.
    tw.AdvanceReal(4.0);
    EXPECT_TRUE(crate.object->ActiveSelf());
}

} // namespace
