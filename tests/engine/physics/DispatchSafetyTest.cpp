/*
 * Changes the world from inside contact callbacks and checks which of the remaining calls still
 * come. A probe logs each call and then runs its action if the call is the one named in actionIn,
 * so a test sets both before stepping. The log shows where dispatch of a pair was cut off, and
 * later steps show that nothing more comes from objects that have gone.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;
using silk::test::BodyKind;
using silk::test::ContactLog;
using silk::test::ContactProbe;
using silk::test::MakeSphere;
using silk::test::Probe;
using silk::test::TestWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

// A zone (registered first) and a projectile-like body inside it, each with two probes.
struct Overlap
{
    // Declared before the world so that it is destroyed after it: the probes in the world write to
    // this log.
    ContactLog log;
    TestWorld tw;
    GameObject* zone = nullptr;
    GameObject* body = nullptr;
    ContactProbe* zoneFirst = nullptr;

    Overlap()
    {
        // Both spheres share a centre, so they overlap from the first step on and no movement is
        // needed to make them meet.
        zone = MakeSphere(tw, "zone", {0, 5, 0}, 1.0f, true, BodyKind::Static);
        body = MakeSphere(tw, "body", {0, 5, 0}, 0.5f, false, BodyKind::Kinematic);
        // Calls go to the zone's probes and then the body's, in the order they were added. Acting
        // from the first one leaves three calls that may be stopped.
        zoneFirst = Probe(zone, log, "zone1");
        Probe(zone, log, "zone2");
        Probe(body, log, "body1");
        Probe(body, log, "body2");
    }
};

TEST(DispatchSafety, DestroyingTheOtherObjectMidDispatchStopsThePairAndFreesCleanly)
{
    Overlap o;
    o.zoneFirst->actionIn = "TriggerEnter";
    o.zoneFirst->action = [&](ContactProbe& self, Collider& other)
    { self.GetWorld().Destroy(&other.GetGameObject()); };
    o.tw.FixedSteps(1);
    // Even zone2, whose own object still lives, is not called: losing either side ends the whole
    // pair at once.
    EXPECT_THAT(o.log, ElementsAre("zone1.TriggerEnter:body"));
    o.log.clear();
    o.tw.FixedSteps(3); // the body is freed at the end of the first frame; nothing may touch it after
    EXPECT_THAT(o.log, IsEmpty());
    EXPECT_EQ(o.tw->Find("body"), nullptr);
    EXPECT_EQ(o.tw->Service<PhysicsWorld>().PairCount(), 0u);
}

TEST(DispatchSafety, DestroyingItsOwnObjectMidDispatchStopsThePair)
{
    Overlap o;
    o.zoneFirst->actionIn = "TriggerStay";
    o.zoneFirst->action = [&](ContactProbe& self, Collider&)
    { self.GetWorld().Destroy(&self.GetGameObject()); };
    // The first step brings the four Enter calls, which are cleared away; the action waits for the
    // Stay of the second.
    o.tw.FixedSteps(1);
    o.log.clear();
    o.tw.FixedSteps(1);
    EXPECT_THAT(o.log, ElementsAre("zone1.TriggerStay:body"));
    o.log.clear();
    o.tw.FixedSteps(2);
    EXPECT_THAT(o.log, IsEmpty());
}

TEST(DispatchSafety, DisablingATriggerInAStayEndsThePairWithoutExit)
{
    Overlap o;
    // As a purchase does: the area's trigger is switched off from the player's stay.
    ContactProbe* bodyProbe = o.body->GetComponents<ContactProbe>()[0];
    bodyProbe->actionIn = "TriggerStay";
    bodyProbe->action = [](ContactProbe&, Collider& other) { other.SetEnabled(false); };
    o.tw.FixedSteps(1);
    o.log.clear();
    o.tw.FixedSteps(1);
    EXPECT_THAT(o.log,
                ElementsAre("zone1.TriggerStay:body", "zone2.TriggerStay:body", "body1.TriggerStay:zone"));
    o.log.clear();
    o.tw.FixedSteps(2);
    EXPECT_THAT(o.log, IsEmpty());
}

TEST(DispatchSafety, HandlersThatAddCollidersAndComponentsMidDispatchAreSafe)
{
    Overlap o;
    o.zoneFirst->actionIn = "TriggerEnter";
    o.zoneFirst->action = [&](ContactProbe& self, Collider&)
    {
        // Many new components reallocate the object's list while it is being dispatched to.
        for (int i = 0; i < 16; ++i)
            silk::test::Probe(&self.GetGameObject(), o.log, "late");
        MakeSphere(o.tw, "newcomer", {0, 5, 0}, 0.5f, false, BodyKind::Kinematic);
    };
    o.tw.FixedSteps(1);
    // Components added during the call wait for the next step; so does the new collider.
    EXPECT_THAT(o.log, ElementsAre("zone1.TriggerEnter:body", "zone2.TriggerEnter:body",
                                   "body1.TriggerEnter:zone", "body2.TriggerEnter:zone"));
    o.log.clear();
    o.tw.FixedSteps(1);
    // The new collider makes a fresh pair with the zone, and the sixteen late probes hear its
    // Enter. That Enter also runs zone1's action again and adds sixteen more, but these wait for
    // the next step in turn, so the count is 16 and not 32.
    EXPECT_EQ(std::count(o.log.begin(), o.log.end(), "late.TriggerEnter:newcomer"), 16);
}

TEST(DispatchSafety, DeactivatingTheOtherObjectStopsItsRemainingCalls)
{
    Overlap o;
    o.zoneFirst->actionIn = "TriggerEnter";
    o.zoneFirst->action = [](ContactProbe&, Collider& other) { other.GetGameObject().SetActive(false); };
    o.tw.FixedSteps(1);
    EXPECT_THAT(o.log, ElementsAre("zone1.TriggerEnter:body"));
    o.log.clear();
    // Coming back active counts as a new meeting: Enter is sent again instead of Stay, and the
    // action cuts it off after zone1 once more.
    o.body->SetActive(true);
    o.tw.FixedSteps(1);
    EXPECT_THAT(o.log, ElementsAre("zone1.TriggerEnter:body"));
}

TEST(DispatchSafety, AFailingHandlerIsLoggedAndTheOthersStillRun)
{
    Overlap o;
    o.zoneFirst->actionIn = "TriggerEnter";
    o.zoneFirst->action = [](ContactProbe&, Collider&) { throw std::runtime_error("bad zone"); };
    o.tw.FixedSteps(1);
    // All four entries are there, zone1's included, because a probe logs before its action throws.
    EXPECT_EQ(o.log.size(), 4u);
    EXPECT_TRUE(o.tw.Log().Contains("ContactProbe.OnTriggerEnter on 'zone' failed: bad zone"));
}

TEST(DispatchSafety, AStepAskedForFromAHandlerIsRefused)
{
    Overlap o;
    o.zoneFirst->actionIn = "TriggerEnter";
    o.zoneFirst->action = [](ContactProbe& self, Collider&)
    { self.GetWorld().Service<PhysicsWorld>().Step(0.02f); };
    o.tw.FixedSteps(1);
    EXPECT_TRUE(o.tw.Log().Contains("inside a physics step"));
    // The refused call leaves no trace in the count: only the outer step is counted.
    EXPECT_EQ(o.tw->Service<PhysicsWorld>().StepCount(), 1);
}

TEST(DispatchSafety, DestroyingBothObjectsOfManyPairsInOneStep)
{
    ContactLog log;
    TestWorld tw;
    std::vector<GameObject*> zones;
    for (int i = 0; i < 8; ++i)
    {
        zones.push_back(MakeSphere(tw, "zone" + std::to_string(i), {0, 5, 0}, 1.0f, true, BodyKind::Static));
        ContactProbe* p = Probe(zones.back(), log, "zone");
        p->actionIn = "TriggerEnter";
        p->action = [](ContactProbe& self, Collider& other)
        {
            // The other object goes first, then the handler's own. Both drop out of the dispatch
            // at once.
            self.GetWorld().Destroy(&other.GetGameObject());
            self.GetWorld().Destroy(&self.GetGameObject());
        };
    }
    for (int i = 0; i < 8; ++i)
        Probe(MakeSphere(tw, "body" + std::to_string(i), {0, 5, 0}, 0.5f, false, BodyKind::Kinematic), log,
              "body");
    // Eight zones and eight bodies at one point make 64 pairs. Zone 0 meets body 0 and both go,
    // which ends its other seven pairs; zone 1 then passes over body 0 and meets body 1, and so
    // on. The bodies' own probes stay silent since the zone's side is called first.
    tw.FixedSteps(1);
    // Zone k ends itself and body k; every other pair has lost a side before its turn comes.
    ASSERT_EQ(log.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(log[static_cast<size_t>(k)], "zone.TriggerEnter:body" + std::to_string(k));
    tw.FixedSteps(2);
    // Objects and colliders must both be down to zero, so no collider may stay registered after
    // its object has gone.
    EXPECT_EQ(tw->ObjectCount(), 0u);
    EXPECT_EQ(tw->Service<PhysicsWorld>().ColliderCount(), 0u);
}

} // namespace
