/*
 * Checks which contact callbacks a stepped physics world delivers, to whom and in what order.
 * Tests build a small scene of spheres in a TestWorld, attach probes that append lines such as
 * "zone.TriggerEnter:player" to a shared log, run frames or fixed steps, and compare the log with
 * an exact list. Because the log accumulates, a test clears it between phases so that an
 * expectation covers only the steps just run. Three tables drive the callback sequences, the pair
 * rules by body kind and the layer matrix; the single tests cover dispatch order, listeners coming
 * and going, and which body owns a collider.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"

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
using ::testing::IsEmpty;

namespace
{

// The two points are 10 apart on x. The widest zone placed at INSIDE has radius 2 and the spheres
// that visit it have radius 0.5, so contact needs a distance below 2.5 and OUTSIDE is well clear.
const Vector3 INSIDE{0, 5, 0};
const Vector3 OUTSIDE{10, 5, 0};

// What a frame does before it runs.
enum class Op
{
    // The frame runs with nothing changed, which shows whether a lasting overlap goes on as a stay
    // and an ended one stays quiet.
    Hold,
    MoveIn,
    MoveOut,
    DisablePlayerCollider,
    EnablePlayerCollider,
    DeactivatePlayer,
    ActivatePlayer,
    // The test keeps its player pointer after this, so later frames of the same case must not use
    // an op that touches the player.
    DestroyPlayer,
    DisableZoneCollider,
    EnableZoneCollider,
    Pause,
    Resume,
};

struct FrameStep
{
    // Applied before the frame runs, so its effect is already expected in this same entry's calls.
    Op op;
    std::vector<std::string> calls; // the callbacks this frame, in order
};

// One scenario, played frame by frame in a fresh world. The name serves only the failure message;
// the test's own name comes from the index.
struct SequenceCase
{
    const char* name;
    std::vector<FrameStep> frames;
};

// Each line reads listener, callback, then the other object's name. The zone's line comes first
// because its collider is registered before the player's.
const std::vector<std::string> ENTER = {"zone.TriggerEnter:player", "player.TriggerEnter:zone"};
const std::vector<std::string> STAY = {"zone.TriggerStay:player", "player.TriggerStay:zone"};
const std::vector<std::string> EXIT = {"zone.TriggerExit:player", "player.TriggerExit:zone"};
// A zone that joined the physics again is now the later collider, so the player's side is called first.
const std::vector<std::string> ENTER_AFTER_ZONE_REJOINED = {"player.TriggerEnter:zone",
                                                            "zone.TriggerEnter:player"};

class TriggerSequence : public ::testing::TestWithParam<SequenceCase>
{
};

// Applies one op, runs one frame and compares the whole log, so a missing, extra or reordered
// callback fails in the frame where it happens.
TEST_P(TriggerSequence, CallbacksPerStep)
{
    // The probes write here during the steps, so the log has to live as long as steps are run.
    ContactLog log;
    TestWorld tw;
    // After the position come the radius, the trigger flag and the body kind. The radii 1.0 and
    // 0.5 touch below a distance of 1.5: at INSIDE the distance is 0, at OUTSIDE it is 10.
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 1.0f, true, BodyKind::Static);
    GameObject* player = MakeSphere(tw, "player", OUTSIDE, 0.5f, false, BodyKind::Kinematic);
    Probe(zone, log, "zone");
    Probe(player, log, "player");

    int frame = 0;
    for (const FrameStep& step : GetParam().frames)
    {
        switch (step.op)
        {
        case Op::Hold:
            break;
        case Op::MoveIn:
            player->GetTransform().SetPosition(INSIDE);
            break;
        case Op::MoveOut:
            player->GetTransform().SetPosition(OUTSIDE);
            break;
        case Op::DisablePlayerCollider:
            player->GetComponent<SphereCollider>()->SetEnabled(false);
            break;
        case Op::EnablePlayerCollider:
            player->GetComponent<SphereCollider>()->SetEnabled(true);
            break;
        case Op::DeactivatePlayer:
            player->SetActive(false);
            break;
        case Op::ActivatePlayer:
            player->SetActive(true);
            break;
        case Op::DestroyPlayer:
            tw->Destroy(player);
            break;
        case Op::DisableZoneCollider:
            zone->GetComponent<SphereCollider>()->SetEnabled(false);
            break;
        case Op::EnableZoneCollider:
            zone->GetComponent<SphereCollider>()->SetEnabled(true);
            break;
        case Op::Pause:
            // The scale stays 0 for the following frames until a Resume, so ops in between change
            // the scene without a step seeing them.
            tw->GetTime().SetTimeScale(0);
            break;
        case Op::Resume:
            tw->GetTime().SetTimeScale(1);
            break;
        }
        // One fixed delta of frame time gives exactly one physics step at time scale 1 and none at
        // scale 0. A longer frame would run several steps and add stays to the expected lists.
        tw.Frame(Time::FIXED_DELTA_TIME);
        EXPECT_EQ(log, step.calls) << GetParam().name << ", frame " << frame;
        // Without this the next frame would be compared with the callbacks of the earlier frames
        // as well.
        log.clear();
        ++frame;
    }
}

// Leaving by movement gives an exit, while disabling, deactivating or destroying a side ends the
// pair without one. Overlap is only looked at in a step: in the time scale case the player moves
// in during frame 1, but the enter arrives with the Resume in frame 3. Re-enabling the player
// keeps the usual order, since it was the later collider already; re-enabling the zone reverses
// it. Tests are named by index because gtest names may not contain the spaces of the case names.
INSTANTIATE_TEST_SUITE_P(
    Steps, TriggerSequence,
    ::testing::Values(
        SequenceCase{
            "overlap begins, continues and ends",
            {{Op::MoveIn, ENTER}, {Op::Hold, STAY}, {Op::Hold, STAY}, {Op::MoveOut, EXIT}, {Op::Hold, {}}}},
        SequenceCase{"leaving and coming back gives a new enter",
                     {{Op::MoveIn, ENTER}, {Op::MoveOut, EXIT}, {Op::MoveIn, ENTER}, {Op::Hold, STAY}}},
        SequenceCase{
            "time scale 0 runs no step and no callback",
            {{Op::Pause, {}}, {Op::MoveIn, {}}, {Op::Hold, {}}, {Op::Resume, ENTER}, {Op::Hold, STAY}}},
        SequenceCase{"a pause inside an overlap resumes with stays",
                     {{Op::MoveIn, ENTER}, {Op::Pause, {}}, {Op::Hold, {}}, {Op::Resume, STAY}}},
        SequenceCase{
            "leaving while paused exits on the first step after",
            {{Op::MoveIn, ENTER}, {Op::Pause, {}}, {Op::MoveOut, {}}, {Op::Resume, EXIT}, {Op::Hold, {}}}},
        SequenceCase{"a disabled collider ends the pair silently and re-enters when enabled",
                     {{Op::MoveIn, ENTER},
                      {Op::DisablePlayerCollider, {}},
                      {Op::Hold, {}},
                      {Op::EnablePlayerCollider, ENTER},
                      {Op::Hold, STAY}}},
        SequenceCase{
            "a collider disabled and enabled between two steps still starts over",
            {{Op::MoveIn, ENTER}, {Op::DisablePlayerCollider, {}}, {Op::EnablePlayerCollider, ENTER}}},
        SequenceCase{"a deactivated object ends the pair silently",
                     {{Op::MoveIn, ENTER},
                      {Op::DeactivatePlayer, {}},
                      {Op::MoveOut, {}},
                      {Op::MoveIn, {}},
                      {Op::ActivatePlayer, ENTER}}},
        SequenceCase{"a destroyed object ends the pair silently",
                     {{Op::MoveIn, ENTER}, {Op::DestroyPlayer, {}}, {Op::Hold, {}}}},
        SequenceCase{"a disabled trigger ends the pair silently",
                     {{Op::MoveIn, ENTER},
                      {Op::DisableZoneCollider, {}},
                      {Op::EnableZoneCollider, ENTER_AFTER_ZONE_REJOINED}}},
        SequenceCase{"no overlap, no callback", {{Op::Hold, {}}, {Op::Hold, {}}}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return "Case" + std::to_string(info.index); });

// Which pairs form, by body kind and trigger flag of each side.
struct PairRuleCase
{
    BodyKind kindA;
    bool triggerA;
    BodyKind kindB;
    bool triggerB;
    const char* expected; // A's first callback, or "" for none
};

class PairRules : public ::testing::TestWithParam<PairRuleCase>
{
};

// Puts two overlapping spheres side by side, runs a single step and looks only at what A hears.
TEST_P(PairRules, FormOnlyWithABodyOnOneSide)
{
    const PairRuleCase& c = GetParam();
    ContactLog log;
    TestWorld tw;
    GameObject* a = MakeSphere(tw, "A", {0, 5, 0}, 0.5f, c.triggerA, c.kindA);
    // The centres are 0.5 apart and the radii add up to 1.0, so the shapes overlap in each case
    // and only the kinds and flags decide. B has no probe, which keeps its side out of the log.
    GameObject* b = MakeSphere(tw, "B", {0.5f, 5, 0}, 0.5f, c.triggerB, c.kindB);
    Probe(a, log, "A");
    // One step only: a second would append a stay, and the check below expects a single line.
    tw.FixedSteps(1);
    // Wrapped in a std::string because the field is a plain C string, which has to be compared by
    // content and not by pointer.
    if (std::string(c.expected).empty())
        EXPECT_THAT(log, IsEmpty());
    else
        EXPECT_THAT(log, ElementsAre(c.expected));
    (void)b;
}

// The table holds two rules. With a trigger on either side, one side that is not static is enough:
// a kinematic trigger reports a static solid. With two solids, one must be dynamic: kinematic
// against static and kinematic against kinematic give nothing, while kinematic against dynamic
// gives a collision.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PairRules,
    ::testing::Values(PairRuleCase{BodyKind::Static, true, BodyKind::Static, false, ""},
                      PairRuleCase{BodyKind::Static, true, BodyKind::Static, true, ""},
                      PairRuleCase{BodyKind::Static, true, BodyKind::Kinematic, false, "A.TriggerEnter:B"},
                      PairRuleCase{BodyKind::Static, true, BodyKind::Dynamic, false, "A.TriggerEnter:B"},
                      PairRuleCase{BodyKind::Kinematic, true, BodyKind::Static, false, "A.TriggerEnter:B"},
                      PairRuleCase{BodyKind::Kinematic, true, BodyKind::Kinematic, true, "A.TriggerEnter:B"},
                      PairRuleCase{BodyKind::Static, false, BodyKind::Dynamic, false, "A.CollisionEnter:B"},
                      PairRuleCase{BodyKind::Kinematic, false, BodyKind::Dynamic, false,
                                   "A.CollisionEnter:B"},
                      PairRuleCase{BodyKind::Dynamic, false, BodyKind::Dynamic, false, "A.CollisionEnter:B"},
                      PairRuleCase{BodyKind::Kinematic, false, BodyKind::Static, false, ""},
                      PairRuleCase{BodyKind::Kinematic, false, BodyKind::Kinematic, false, ""}));

// The layer matrix with layers 7 and 8 turned off, as the game sets it at start.
struct LayerCase
{
    int layerA;
    int layerB;
    // Applies to A alone. B is a solid dynamic sphere, so the pair is a trigger pair when this is
    // true and a collision pair when it is false.
    bool trigger;
    bool fires;
};

class LayerMatrix : public ::testing::TestWithParam<LayerCase>
{
};

TEST_P(LayerMatrix, IgnoredLayersMakeNoContact)
{
    const LayerCase& c = GetParam();
    ContactLog log;
    TestWorld tw;
    // Goes through the static interface, after the world has been made. The settings test below
    // reads the same matrix both this way and through the PhysicsWorld service.
    Physics::IgnoreLayerCollision(7, 8);
    GameObject* a = MakeSphere(tw, "A", {0, 5, 0}, 0.5f, c.trigger, BodyKind::Static);
    GameObject* b = MakeSphere(tw, "B", {0.5f, 5, 0}, 0.5f, false, BodyKind::Dynamic);
    // The layers are set after the colliders exist but before the first step, so no contact is
    // ever made under the default layers.
    a->SetLayer(c.layerA);
    b->SetLayer(c.layerB);
    Probe(a, log, "A");
    tw.FixedSteps(3);
    // Only whether something was heard counts. Over three steps a pair that fires may add stays,
    // and B is free to move, so the exact lines are not compared.
    EXPECT_EQ(!log.empty(), c.fires) << "layers " << c.layerA << " and " << c.layerB;
}

// Turning off 7 with 8 must work whichever side has which layer, for triggers and solids alike.
// The other rows guard against turning off too much: each layer still meets itself, 7 and 8 still
// meet layer 0, and the neighbours 6 and 9 still meet.
INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrix,
                         ::testing::Values(LayerCase{7, 8, true, false}, LayerCase{8, 7, true, false},
                                           LayerCase{7, 8, false, false}, LayerCase{8, 7, false, false},
                                           LayerCase{7, 7, true, true}, LayerCase{8, 8, true, true},
                                           LayerCase{0, 8, true, true}, LayerCase{7, 0, false, true},
                                           LayerCase{6, 9, true, true}));

TEST(LayerMatrixSettings, ReadsBackBothOrdersAndTurnsBackOn)
{
    TestWorld tw;
    PhysicsWorld& physics = tw->Service<PhysicsWorld>();
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(7, 8));
    physics.IgnoreLayerCollision(7, 8);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(7, 8));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 7));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 7));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(7, 7));
    // A set bit means that the layer does collide. Ignoring layer 8 clears bit 8 of layer 7's mask
    // and leaves the other 31 set, giving 0xFFFFFEFF.
    EXPECT_EQ(physics.LayerCollisionMask(7), ~(1u << 8));
    // The third argument turns the pair back on. The order is swapped on purpose: 8 with 7 must
    // also clear what was set as 7 with 8.
    physics.IgnoreLayerCollision(8, 7, false);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(7, 8));

    // Layers are bits of a 32-bit mask, so 32 and -1 lie just outside the range 0 to 31. Such a
    // call is reported in the log and does not mark the pair as ignored.
    physics.IgnoreLayerCollision(7, 32);
    physics.IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(tw.Log().Contains("layers must be 0 to 31"));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(7, 32));
}

// Both colliders stay enabled and in place here, so the pair ends with an exit, unlike the silent
// end when a collider is disabled.
TEST(LayerMatrixSettings, IgnoringLayersOfAnOverlappingPairEndsItWithAnExit)
{
    ContactLog log;
    TestWorld tw;
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 1.0f, true, BodyKind::Static);
    GameObject* player = MakeSphere(tw, "player", INSIDE, 0.5f, false, BodyKind::Kinematic);
    zone->SetLayer(7);
    player->SetLayer(8);
    Probe(zone, log, "zone");
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerEnter:player"));
    log.clear();
    Physics::IgnoreLayerCollision(7, 8);
    // Two steps, to show that the exit comes once and is not repeated.
    tw.FixedSteps(2);
    EXPECT_THAT(log, ElementsAre("zone.TriggerExit:player"));
}

TEST(TriggerDispatch, ReachesEveryContactComponentOnBothObjectsAndTheBodyObject)
{
    ContactLog log;
    TestWorld tw;
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 1.0f, true, BodyKind::Static);
    zone->SetTag("Barn");
    zone->SetLayer(4);
    Probe(zone, log, "zone1");
    Probe(zone, log, "zone2");
    ContactProbe* disabled = Probe(zone, log, "zoneDisabled");
    // A disabled probe stays on the object and is still found by GetComponents, which counts 3
    // below, but it gets no callback.
    disabled->SetEnabled(false);

    // The player's body is on the root; its trigger collider sits on a child object.
    GameObject* root = tw.Create("playerRoot");
    root->GetTransform().SetPosition(INSIDE);
    root->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* child = tw.Create("playerChild", root);
    // The child has no body of its own and belongs to the root's. Callbacks therefore reach the
    // child first, as the collider's object, and then the root, while the zone's probes are told
    // about the child and not the root.
    child->AddComponent<SphereCollider>()->SetTrigger(true);
    ContactProbe* rootProbe = Probe(root, log, "root");
    Probe(child, log, "child");

    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone1.TriggerEnter:playerChild", "zone2.TriggerEnter:playerChild",
                                 "child.TriggerEnter:zone", "root.TriggerEnter:zone"));
    // An assertion and not an expectation, because the lines below dereference the collider.
    ASSERT_TRUE(rootProbe->lastOther);
    EXPECT_EQ(rootProbe->lastOther->GetGameObject().Tag(), "Barn");
    EXPECT_EQ(rootProbe->lastOther->GetGameObject().Layer(), 4);
    EXPECT_EQ(rootProbe->lastOther->GetGameObject().GetComponents<ContactProbe>().size(), 3u);
}

TEST(TriggerDispatch, StaysGoColliderByColliderInRegistrationOrder)
{
    ContactLog log;
    TestWorld tw;
    GameObject* player = MakeSphere(tw, "player", {0, 5, 0}, 0.5f, false, BodyKind::Kinematic);
    Probe(player, log, "player");
    // Registered after the player, in the order c, a, b: their registration decides, not their names.
    for (const char* name : {"c", "a", "b"})
        MakeSphere(tw, name, {0, 5, 0}, 1.0f, true, BodyKind::Static);
    // The first step gives the three enters and the second the three stays, both in the order c,
    // a, b.
    tw.FixedSteps(2);
    EXPECT_THAT(log, ElementsAre("player.TriggerEnter:c", "player.TriggerEnter:a", "player.TriggerEnter:b",
                                 "player.TriggerStay:c", "player.TriggerStay:a", "player.TriggerStay:b"));
}

TEST(TriggerDispatch, ExitsOfAStepComeBeforeItsEntersAndStays)
{
    ContactLog log;
    TestWorld tw;
    GameObject* player = MakeSphere(tw, "player", {0, 5, 0}, 0.5f, false, BodyKind::Kinematic);
    Probe(player, log, "player");
    MakeSphere(tw, "first", {0, 5, 0}, 1.0f, true, BodyKind::Static);
    MakeSphere(tw, "second", {3, 5, 0}, 1.0f, true, BodyKind::Static);
    // The player's radius of 0.5 makes the reach 2.0 here and 1.5 for the other two. At x = 0 the
    // distances to first, second and third are 0, 3 and 1.6, so it touches the first and third. At
    // x = 3 they are 3, 0 and 1.4, so the first ends, the second begins and the third goes on.
    MakeSphere(tw, "third", {1.6f, 5, 0}, 1.5f, true, BodyKind::Static);
    tw.FixedSteps(1);
    // Drops the enters of the first and third, leaving only the step that mixes all three
    // callbacks.
    log.clear();
    // From the first and third into the second and third in one step.
    player->GetTransform().SetPosition({3, 5, 0});
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("player.TriggerExit:first", "player.TriggerEnter:second",
                                 "player.TriggerStay:third"));
}

// A trigger pair and a collision pair are different contacts, so changing the flag ends one with
// an exit and begins the other with an enter in the same step.
TEST(TriggerDispatch, SettingTheTriggerFlagSwitchesThePairKind)
{
    ContactLog log;
    TestWorld tw;
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 1.0f, true, BodyKind::Static);
    // The ball has to be dynamic: once the zone is solid, a kinematic ball against a static zone
    // would form no pair. Its centre is 0.5 from the zone's with a reach of 1.5, so the little it
    // falls in one step does not part them.
    MakeSphere(tw, "ball", INSIDE + Vector3(0, 0.5f, 0), 0.5f, false, BodyKind::Dynamic);
    Probe(zone, log, "zone");
    tw.FixedSteps(1);
    zone->GetComponent<SphereCollider>()->SetTrigger(false);
    tw.FixedSteps(1);
    EXPECT_THAT(log,
                ElementsAre("zone.TriggerEnter:ball", "zone.TriggerExit:ball", "zone.CollisionEnter:ball"));
}

} // namespace

namespace
{

TEST(TriggerDispatch, EveryFixedStepOfALongFrameReportsAndADestroyTakesEffectAtOnce)
{
    ContactLog log;
    TestWorld tw;
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 1.0f, true, BodyKind::Static);
    MakeSphere(tw, "player", INSIDE, 0.5f, false, BodyKind::Kinematic);
    ContactProbe* probe = Probe(zone, log, "zone");
    tw.Frame(3 * Time::FIXED_DELTA_TIME); // three steps in one frame
    EXPECT_THAT(
        log, ElementsAre("zone.TriggerEnter:player", "zone.TriggerStay:player", "zone.TriggerStay:player"));
    log.clear();

    // Destroyed in the first step of a frame: the object lives to the end of the frame, its pair does not.
    probe->actionIn = "TriggerStay";
    // Runs inside the zone's callback, in the middle of a frame that still has two steps to go.
    // The destroyed object must drop out of those steps, which is why the log below holds one stay
    // and not three.
    probe->action = [](ContactProbe& self, Collider& other)
    { self.GetWorld().Destroy(&other.GetGameObject()); };
    tw.Frame(3 * Time::FIXED_DELTA_TIME);
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:player"));
    // Three steps for each of the two frames: the later steps of the second frame did run and were
    // merely quiet.
    EXPECT_EQ(tw->Service<PhysicsWorld>().StepCount(), 6);
}

// Pairs that nobody hears are kept as pairs all the same: they read as in contact, and a listener that
// joins one while it lasts hears it go on (a stay, not an enter) and then end.
TEST(Triggers, APairNobodyHearsStillCountsAndALateListenerHearsItGoOnAndEnd)
{
    TestWorld tw;
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 2.0f, true, BodyKind::Static);
    GameObject* player = MakeSphere(tw, "player", INSIDE + Vector3(1, 0, 0), 0.5f, false, BodyKind::Kinematic);
    GameObject* far = MakeSphere(tw, "far", OUTSIDE, 0.5f, false, BodyKind::Kinematic);
    PhysicsWorld& physics = tw->Service<PhysicsWorld>();
    // No probe exists yet, so these steps build the pair with nobody to tell.
    tw.FixedSteps(2);
    const auto* zoneCollider = zone->GetComponent<SphereCollider>();
    const auto* playerCollider = player->GetComponent<SphereCollider>();
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *playerCollider));
    // The question is symmetric and must not depend on which collider was registered first.
    EXPECT_TRUE(physics.AreInContact(*playerCollider, *zoneCollider));
    EXPECT_FALSE(physics.AreInContact(*zoneCollider, *far->GetComponent<SphereCollider>()));
    // Only zone and player count, at a distance of 1 with a reach of 2.5. The far sphere is 10
    // away and adds nothing.
    EXPECT_EQ(physics.PairCount(), 1u);

    ContactLog log;
    Probe(zone, log, "zone");
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:player"));
    log.clear();
    player->GetTransform().SetPosition(OUTSIDE + Vector3(0, 3, 0));
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerExit:player"));
    EXPECT_FALSE(physics.AreInContact(*zoneCollider, *playerCollider));

    // Back in, and then the player's object is destroyed: no longer in contact from the request on.
    player->GetTransform().SetPosition(INSIDE);
    tw.FixedSteps(1);
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *playerCollider));
    tw->Destroy(player);
    // No step runs between the request and this check, so the answer has to take the pending
    // destroy into account and not just the pairs of the last step.
    EXPECT_FALSE(physics.AreInContact(*zoneCollider, *playerCollider));
}

} // namespace

namespace
{

// An object hears contacts while it has a component with contact handlers: a listener added while a pair
// lasts hears it go on, one destroyed hears nothing more, and the pair goes on unheard until a new one comes.
TEST(Triggers, ListenersComeAndGoWithTheirComponents)
{
    ContactLog log;
    TestWorld tw;
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 2.0f, true, BodyKind::Static);
    GameObject* player = MakeSphere(tw, "player", INSIDE, 0.5f, false, BodyKind::Kinematic);
    PhysicsWorld& physics = tw->Service<PhysicsWorld>();
    const auto* zoneCollider = zone->GetComponent<SphereCollider>();
    const auto* playerCollider = player->GetComponent<SphereCollider>();
    tw.FixedSteps(1);
    EXPECT_EQ(zone->ContactListenerCount(), 0);

    ContactProbe* first = Probe(zone, log, "first");
    // The count changes as soon as the component is added, without waiting for a step.
    EXPECT_EQ(zone->ContactListenerCount(), 1);
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("first.TriggerStay:player"));

    log.clear();
    tw->Destroy(first);
    tw.FixedSteps(1); // the destroy takes effect at the end of this frame, after its step
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(zone->ContactListenerCount(), 0);
    tw.FixedSteps(2);
    EXPECT_THAT(log, IsEmpty());
    // The pair outlives its listener: a probe added now would hear a stay. That is why the player
    // is moved out and back below, to give the second probe a real enter.
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *playerCollider));

    player->GetTransform().SetPosition(OUTSIDE);
    tw.FixedSteps(1);
    EXPECT_FALSE(physics.AreInContact(*zoneCollider, *playerCollider));
    Probe(zone, log, "second");
    player->GetTransform().SetPosition(INSIDE);
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("second.TriggerEnter:player"));

    // A listener on the body's object, above the collider's: removed, only the collider's object hears on.
    log.clear();
    GameObject* root = tw.Create("root");
    root->GetTransform().SetPosition(OUTSIDE);
    root->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* child = tw.Create("child", root);
    child->AddComponent<SphereCollider>()->SetRadius(0.5f);
    ContactProbe* rootProbe = Probe(root, log, "root");
    Probe(child, log, "child");
    // The child's sphere follows its root to a distance of 1 from the zone, within the reach of
    // 2.5. The player is in the zone too, but two kinematic solids form no pair, so the child and
    // root hear only the zone.
    root->GetTransform().SetPosition(INSIDE + Vector3(1, 0, 0));
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("second.TriggerStay:player", "second.TriggerEnter:child",
                                 "child.TriggerEnter:zone", "root.TriggerEnter:zone"));
    log.clear();
    tw->Destroy(rootProbe); // from the request on it hears nothing
    // Three lines for each step, twice. The child's own probe goes on hearing the zone although
    // the root's is gone.
    tw.FixedSteps(2);
    EXPECT_EQ(root->ContactListenerCount(), 0);
    EXPECT_THAT(log, ElementsAre("second.TriggerStay:player", "second.TriggerStay:child",
                                 "child.TriggerStay:zone", "second.TriggerStay:player",
                                 "second.TriggerStay:child", "child.TriggerStay:zone"));
}

// A collider belongs to the first live body on its object, else on the nearest ancestor with one: bodies
// joining, leaving, being destroyed and a move to another parent change it at once.
TEST(Triggers, AColliderBelongsToTheFirstLiveBodyOnItsWayUp)
{
    TestWorld tw;
    GameObject* root = tw.Create("root");
    auto* rootBody = root->AddComponent<Rigidbody>();
    GameObject* child = tw.Create("child", root);
    auto* collider = child->AddComponent<SphereCollider>();
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);
    EXPECT_EQ(root->PhysicsBodyCount(), 1);

    auto* own = child->AddComponent<Rigidbody>();
    auto* second = child->AddComponent<Rigidbody>();
    EXPECT_EQ(child->PhysicsBodyCount(), 2);
    EXPECT_EQ(collider->AttachedRigidbody(), own);
    own->SetEnabled(false);
    EXPECT_EQ(collider->AttachedRigidbody(), second);
    second->SetEnabled(false);
    EXPECT_EQ(child->PhysicsBodyCount(), 0);
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);
    // Its place among the object's components decides and not when it was enabled, so it comes
    // before the second body again.
    own->SetEnabled(true);
    EXPECT_EQ(collider->AttachedRigidbody(), own);
    tw->Destroy(own); // counts as gone from the request on
    // The second body is still disabled, so the search goes past the child up to the root.
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);
    tw.FixedSteps(1);
    EXPECT_EQ(child->PhysicsBodyCount(), 0);

    GameObject* shelf = tw.Create("shelf");
    // The shelf has no body, so on this new way up there is none to find and the collider counts
    // as static.
    child->GetTransform().SetParent(&shelf->GetTransform());
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    child->GetTransform().SetParent(&root->GetTransform());
    root->SetActive(false);
    EXPECT_EQ(root->PhysicsBodyCount(), 0);
    root->SetActive(true);
    EXPECT_EQ(collider->AttachedRigidbody(), rootBody);

    // A zone meets the collider only while a body carries it, and hears it leave when it stops being carried.
    ContactLog log;
    // The child has only its disabled second body left, so the root's body is what lets the
    // collider pair with a static trigger.
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 2.0f, true, BodyKind::Static);
    Probe(zone, log, "zone");
    root->GetTransform().SetPosition(INSIDE);
    tw.FixedSteps(1);
    // Leaves two static colliders, which form no pair. Both are still enabled and overlapping, so
    // the zone is told with an exit.
    rootBody->SetEnabled(false);
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerEnter:child", "zone.TriggerExit:child"));
}

// A body without parent or children keeps the list of its colliders from step to step: colliders joining,
// leaving and coming back between steps, and other colliders leaving so that the registration lists close up,
// are seen in the next step.
TEST(Triggers, ALoneBodySeesItsCollidersJoinLeaveAndMoveUpTheLists)
{
    ContactLog log;
    TestWorld tw;
    std::vector<GameObject*> crowd; // registered before the body, so that their leaving moves its slots
    // Forty static spheres stand 3 apart along z from OUTSIDE, away from the zone. They form no
    // pairs and serve only to fill the slots before it.
    for (int i = 0; i < 40; ++i)
        crowd.push_back(MakeSphere(tw, "crowd", OUTSIDE + Vector3(0, 0, 3.0f * static_cast<float>(i)), 0.5f,
                                   false, BodyKind::Static));
    GameObject* zone = MakeSphere(tw, "zone", INSIDE, 2.0f, true, BodyKind::Static);
    Probe(zone, log, "zone");
    GameObject* body = MakeSphere(tw, "body", INSIDE, 0.5f, false, BodyKind::Kinematic);
    PhysicsWorld& physics = tw->Service<PhysicsWorld>();
    const auto* zoneCollider = zone->GetComponent<SphereCollider>();
    auto* sphere = body->GetComponent<SphereCollider>();
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerEnter:body"));

    log.clear();
    // The log names objects and not colliders, so sphere and box both read as "body". The stay
    // below is the sphere's and the enter the box's.
    auto* box = body->AddComponent<BoxCollider>();
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:body", "zone.TriggerEnter:body"));
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *box));

    log.clear();
    sphere->SetEnabled(false); // its pair ends without an exit
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:body"));
    EXPECT_FALSE(physics.AreInContact(*zoneCollider, *sphere));
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *box));

    log.clear();
    sphere->SetEnabled(true); // registered again, after the box
    // The box is now the earlier collider, so its stay comes before the sphere's enter.
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:body", "zone.TriggerEnter:body"));
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *sphere));

    // The crowd goes: every collider after it moves to another slot, the body's among them.
    log.clear();
    for (GameObject* object : crowd)
        tw->Destroy(object);
    tw.FixedSteps(2);
    // The zone, the box and the sphere are left. Two body colliders over two steps make the four
    // stays expected below.
    EXPECT_EQ(physics.ColliderCount(), 3u);
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:body", "zone.TriggerStay:body", "zone.TriggerStay:body",
                                 "zone.TriggerStay:body"));
    // Props take the slots the crowd left, the body's old ones among them: they stay props, in no pair with
    // a zone of their own.
    ContactLog farLog;
    const Vector3 far{-20, 5, 0};
    Probe(MakeSphere(tw, "far zone", far, 3.0f, true, BodyKind::Static), farLog, "far");
    // There were 43 colliders before the crowd left: 40 spheres, the zone, the sphere and the box.
    // With the 3 that stayed and the far zone, 45 props make 49, enough to fill the slots that
    // were given up.
    for (int i = 0; i < 45; ++i)
        MakeSphere(tw, "prop", far, 0.5f, false, BodyKind::Static);
    log.clear();
    tw.FixedSteps(1);
    // If the body still used its old slots, the props in them would count as carried by a
    // kinematic body and the far zone would hear them enter.
    EXPECT_THAT(farLog, IsEmpty());
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:body", "zone.TriggerStay:body"));

    log.clear();
    tw->Destroy(box);
    tw.FixedSteps(2);
    // One stay for each step, the sphere's: the box is silent from the first step after the
    // request and gives no exit.
    EXPECT_THAT(log, ElementsAre("zone.TriggerStay:body", "zone.TriggerStay:body"));
    EXPECT_TRUE(physics.AreInContact(*zoneCollider, *sphere));

    log.clear();
    // Moving away ends the last pair by distance, so this time there is an exit, and a single one
    // because only the sphere is left on the body.
    body->GetTransform().SetPosition(OUTSIDE + Vector3(0, 0, -5));
    tw.FixedSteps(1);
    EXPECT_THAT(log, ElementsAre("zone.TriggerExit:body"));
}

} // namespace
