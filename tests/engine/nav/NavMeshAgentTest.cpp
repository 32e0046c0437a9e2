/*
 * Builds small worlds with NavWorld, sets agents walking by SetDestination and then steps frames,
 * checking position, path, speed and status along the way. The default arena is a 20 x 20 ground
 * whose wall blocks x -0.5 to 0.5 between z -6 and 6, so routes at z -8 run straight and routes at
 * z 0 must bend. Movement happens only when frames run, while placing, warping and path requests
 * show their result at once. Checks made before and after a frame therefore test different
 * promises. Later tests cover the turning rate, the order within a frame, repeatability,
 * rebuilding of the mesh and the static NavMesh queries.
 */
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/nav/NavFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using namespace engine;
using silk::test::Clearance;
using silk::test::FlatDistance;
using silk::test::NavWorld;

// Follows one walk frame by frame, so that a short cut through the wall, a frame without progress
// or too high a speed shows up where it happens and not just at the end.
TEST(NavMeshAgents, WalkRoundTheWallToTheDestinationAndArrive)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, 0});
    agent->SetSpeed(4);
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->RemainingDistance(), agent->Path().Length(), 1e-4f);
    // Straight through the wall would be 10 units. Touching the wall's corners at z 6 costs 7.5 +
    // 1 + 7.5 = 16, so a length over 14 can only come from a route round an end.
    EXPECT_GT(agent->RemainingDistance(), 14.0f);
    EXPECT_LT(FlatDistance(agent->Destination(), {5, 0, 0}), 0.01f);

    float previous = agent->RemainingDistance();
    float topSpeed = 0;
    Vector3 last = agent->GetTransform().Position();
    // The time limit keeps the loop finite if the agent does not arrive; the HasPath check after
    // it then reports the failure.
    while (agent->HasPath() && nav.tw->GetTime().FrameTime() < 20)
    {
        nav.tw.Frame();
        const Vector3 now = agent->GetTransform().Position();
        // Tests the whole step from the last position to this one, not just its end, so cutting a
        // wall corner between two frames is caught as well.
        EXPECT_GT(Clearance(last, now, {0, 0, 0}, {1, 0, 12}), 0.3f);
        if (agent->HasPath())
        {
            // The comparison is strict: a single frame in which the agent stands still or strays
            // from its path fails.
            EXPECT_LT(agent->RemainingDistance(), previous);
            previous = agent->RemainingDistance();
        }
        // The highest speed of the walk must come out at 4, which shows both that the agent got up
        // to full speed and that it did not exceed it.
        topSpeed = std::max(topSpeed, agent->Velocity().Magnitude());
        last = now;
    }
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {5, 0, 0}), 0.01f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    EXPECT_NEAR(topSpeed, 4.0f, 1e-3f);
    // About 15 units at 4 per second, plus speeding up and braking.
    EXPECT_GT(nav.tw->GetTime().FrameTime(), 3.5);
    EXPECT_LT(nav.tw->GetTime().FrameTime(), 6.0);
}

// The route at z -8 passes the wall's end at z -6, so it is a straight 10 units and the agent
// should halt near x 3, two units short of x 5.
TEST(NavMeshAgents, StopTheStoppingDistanceShortOfTheDestination)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, -8});
    agent->SetStoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    nav.tw.Frames(30);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), agent->StoppingDistance());
    nav.RunUntilArrived(*agent);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(FlatDistance(agent->GetTransform().Position(), {5, 0, -8}), 2.0f, 0.01f);
    EXPECT_LE(agent->RemainingDistance(), agent->StoppingDistance());

    // Already within the stopping distance: arrives on the next move without walking.
    ASSERT_TRUE(agent->SetDestination({4.5f, 0, -8}));
    // The agent stands near x 3, so the new target at x 4.5 is about 1.5 away, inside the stopping
    // distance of 2. SetDestination still succeeds, and the path is dropped in the following frame
    // with the position unchanged.
    const Vector3 at = agent->GetTransform().Position();
    nav.tw.Frame();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->GetTransform().Position(), at);
}

TEST(NavMeshAgents, WithoutAutoBrakingStopDeadAtTheEnd)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, -8});
    agent->SetAutoBraking(false);
    agent->SetAcceleration(100);
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    float speedNearEnd = 0;
    while (agent->HasPath())
    {
        // Speed is sampled before the frame runs, while the path still exists, because arrival
        // ends the walk. At least one frame has to begin within the last 0.5 units; otherwise
        // speedNearEnd stays 0 and the check below fails.
        if (agent->RemainingDistance() < 0.5f)
            speedNearEnd = std::max(speedNearEnd, agent->Velocity().Magnitude());
        nav.tw.Frame();
    }
    EXPECT_FLOAT_EQ(speedNearEnd, agent->Speed());
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {5, 0, -8}), 1e-3f);
}

// What an agent reports after each way a walk can end.
struct EndCase
{
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // it must be unique and hold just letters and digits.
    const char* name;
    // Brings the agent into the state to be checked. It gets the world as well because most cases
    // have to step frames.
    std::function<void(NavWorld&, NavMeshAgent&)> act;
    // True when Destination() must equal the agent's position after `act`; false when it must lie
    // more than 1 unit away.
    bool destinationIsOwnPosition;
    bool hasPath;
    // True when RemainingDistance() must be 0; false demands more than 1 unit, so a walking case
    // must not run so many frames that it comes close to its end.
    bool remainingIsZero;
    // The status outlives the path: a finished walk has no path but still tells a complete one
    // from a partial one.
    NavMeshPathStatus status;
};

class WalkEnds : public ::testing::TestWithParam<EndCase>
{
};

TEST_P(WalkEnds, ReportDestinationRemainingDistanceAndStatus)
{
    const EndCase& c = GetParam();
    // The split arena: a target across the wall can only be approached.
    NavWorld nav({silk::test::GroundPlane(), silk::test::SplittingWall()});
    NavMeshAgent* agent = nav.Agent({-5, 0, 2});
    c.act(nav, *agent);
    // Read after `act`, since the walk has moved the agent: Destination() is compared with where
    // it is now, not with where it began.
    const Vector3 own = agent->GetTransform().Position();
    if (c.destinationIsOwnPosition)
        EXPECT_EQ(agent->Destination(), own);
    else
        EXPECT_GT(FlatDistance(agent->Destination(), own), 1.0f);
    EXPECT_EQ(agent->HasPath(), c.hasPath);
    if (c.remainingIsZero)
        EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0);
    else
        EXPECT_GT(agent->RemainingDistance(), 1.0f);
    EXPECT_EQ(agent->PathStatus(), c.status);
}

// After the action, the values of each case are: destination is the own position, has a path,
// remaining is zero, and the status.
INSTANTIATE_TEST_SUITE_P(Agents, WalkEnds,
                         ::testing::Values(EndCase{"Walking",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       // Start and target are on the same side of the wall,
                                                       // 8 units apart, so after 10 frames the agent is
                                                       // still well on its way.
                                                       a.SetDestination({-5, 0, -6});
                                                       nav.tw.Frames(10);
                                                   },
                                                   false, true, false, NavMeshPathStatus::PathComplete},
                                           EndCase{"PathCleared",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       a.SetDestination({-5, 0, -6});
                                                       nav.tw.Frames(10);
                                                       a.ResetPath();
                                                       a.SetVelocity(Vector3::Zero);
                                                   },
                                                   true, false, true, NavMeshPathStatus::PathComplete},
                                           EndCase{"Reached",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       a.SetDestination({-5, 0, -6});
                                                       nav.RunUntilArrived(a);
                                                   },
                                                   true, false, true, NavMeshPathStatus::PathComplete},
                                           EndCase{"PartialOnTheWay",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       // The target is behind the wall that cuts the arena
                                                       // in two. The call still gives a path, which ends on
                                                       // the near side, and the status says so from the
                                                       // start.
                                                       a.SetDestination({5, 0, 2});
                                                       nav.tw.Frames(5);
                                                   },
                                                   false, true, false, NavMeshPathStatus::PathPartial},
                                           EndCase{"PartialReached",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       // On arrival the destination falls back to the
                                                       // agent's own position, as for a complete walk. Only
                                                       // PathPartial still shows that the target was not
                                                       // reached.
                                                       a.SetDestination({5, 0, 2});
                                                       nav.RunUntilArrived(a);
                                                   },
                                                   true, false, true, NavMeshPathStatus::PathPartial},
                                           EndCase{"TargetOffTheMesh",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       a.SetDestination({-5, 0, -6});
                                                       nav.tw.Frames(5);
                                                       // The ground ends at 10 on both axes, so the target
                                                       // is 30 units beyond it. The refused call does not
                                                       // leave the earlier walk running: its path is gone
                                                       // and the status is PathInvalid.
                                                       EXPECT_FALSE(a.SetDestination({40, 0, 40}));
                                                   },
                                                   true, false, true, NavMeshPathStatus::PathInvalid},
                                           EndCase{"AgentDisabled",
                                                   [](NavWorld& nav, NavMeshAgent& a)
                                                   {
                                                       a.SetDestination({-5, 0, -6});
                                                       nav.tw.Frames(5);
                                                       // Disabling in mid-walk drops the path, yet the
                                                       // status reads PathComplete and not PathInvalid,
                                                       // which sets this case apart from a refused target.
                                                       a.SetEnabled(false);
                                                   },
                                                   true, false, true, NavMeshPathStatus::PathComplete}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshAgents, ThreeAgentsAmongTwoObstaclesReachTheirTargetsOrTheNearestPoint)
{
    using silk::test::BoxShape;
    // Two walls that fence off the south-east quarter.
    const Vector3 westCentre{0, 1, -2}, westSize{1, 2, 16};
    // The west wall covers z -10 to 6 and this one x 0 to 10 at z 5.5 to 6.5. They overlap at the
    // corner, so no gap is left between them and the quarter is closed.
    const Vector3 northCentre{5, 1, 6}, northSize{10, 2, 1};
    NavWorld nav({silk::test::GroundPlane(), BoxShape(westCentre, westSize, NavMeshShapeUse::Obstacle),
                  BoxShape(northCentre, northSize, NavMeshShapeUse::Obstacle)});
    NavMeshAgent* walker = nav.Agent({-5, 0, 0}, "Walker");
    NavMeshAgent* shutOut = nav.Agent({-5, 0, -5}, "ShutOut");
    NavMeshAgent* inside = nav.Agent({5, 0, -5}, "Inside");
    // The three targets differ in kind: the walker's lies north of the fence and can be reached
    // round it, the second is inside the fence while its agent is outside, and the third shares
    // the fenced quarter with its agent.
    ASSERT_TRUE(walker->SetDestination({5, 0, 8}));
    ASSERT_TRUE(shutOut->SetDestination({5, 0, -5}));
    ASSERT_TRUE(inside->SetDestination({8, 0, -8}));
    EXPECT_EQ(walker->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(shutOut->PathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_EQ(inside->PathStatus(), NavMeshPathStatus::PathComplete);

    std::vector<NavMeshAgent*> agents = {walker, shutOut, inside};
    std::vector<Vector3> last;
    for (auto* agent : agents)
        last.push_back(agent->GetTransform().Position());
    // A fixed number of frames, because the agents finish at different times. Those that have
    // arrived go on being checked against both walls while the others walk.
    for (int frame = 0; frame < 600; ++frame)
    {
        nav.tw.Frame();
        for (size_t i = 0; i < agents.size(); ++i)
        {
            const Vector3 now = agents[i]->GetTransform().Position();
            EXPECT_GT(Clearance(last[i], now, westCentre, westSize), 0.3f) << agents[i]->Name();
            EXPECT_GT(Clearance(last[i], now, northCentre, northSize), 0.3f) << agents[i]->Name();
            last[i] = now;
        }
    }
    for (auto* agent : agents)
        EXPECT_FALSE(agent->HasPath()) << agent->Name();
    EXPECT_LT(FlatDistance(walker->GetTransform().Position(), {5, 0, 8}), 0.01f);
    EXPECT_LT(FlatDistance(inside->GetTransform().Position(), {8, 0, -8}), 0.01f);
    // The wall's west face is at x -0.5 and the agent keeps clear of it, so it should end near x
    // -1, level with its target at z -5.
    EXPECT_NEAR(shutOut->GetTransform().Position().x, -1, 0.3f);
    EXPECT_NEAR(shutOut->GetTransform().Position().z, -5, 0.3f);
    EXPECT_EQ(shutOut->PathStatus(), NavMeshPathStatus::PathPartial);
}

TEST(NavMeshAgents, APartialWalkEndsAtTheReachablePointNearestTheTarget)
{
    NavWorld nav({silk::test::GroundPlane(), silk::test::SplittingWall()});
    NavMeshAgent* agent = nav.Agent({-5, 0, 2});
    ASSERT_TRUE(agent->SetDestination({5, 0, 2}));
    // Must be checked before the walk: on the way the destination is the point asked for, across
    // the wall, but after arrival it reads as the agent's own position.
    EXPECT_LT(FlatDistance(agent->Destination(), {5, 0, 2}), 0.01f);
    nav.RunUntilArrived(*agent);
    const Vector3 at = agent->GetTransform().Position();
    // The near face of the wall is at x -0.5. The agent must come within one unit of it without
    // passing it, and stay about level with the target's z of 2.
    EXPECT_GT(at.x, -1.5f);
    EXPECT_LT(at.x, -0.5f);
    EXPECT_NEAR(at.z, 2, 0.3f);
}

TEST(NavMeshAgents, ADisabledAgentIgnoresEveryOperation)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, -8});
    agent->SetEnabled(false);
    const Vector3 at = agent->GetTransform().Position();
    EXPECT_FALSE(agent->SetDestination({5, 0, -8}));
    EXPECT_FALSE(agent->Warp({3, 0, 3}));
    // These three calls return nothing, so their being ignored is checked further down: IsStopped
    // stays false, the velocity stays zero and the position does not change over 30 frames.
    agent->SetIsStopped(true);
    agent->SetVelocity({1, 0, 0});
    agent->ResetPath();
    nav.tw.Frames(30);
    EXPECT_EQ(agent->GetTransform().Position(), at);
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    EXPECT_EQ(agent->Destination(), at);
    // A disabled agent is not counted by the system, although its component is still on the
    // object.
    EXPECT_EQ(nav.System().AgentCount(), 0u);
    // Settings still take.
    agent->SetSpeed(7);
    EXPECT_FLOAT_EQ(agent->Speed(), 7);

    // Moved while disabled, then enabled: it starts from where it was put.
    agent->GetTransform().SetPosition({2, 0.5f, 2});
    // Enabling places the agent at once, with no frame in between: its height of 0.5 drops to the
    // ground at 0, and a path can be asked for straight away.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {2, 0, 2}), 1e-4f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f);
    EXPECT_TRUE(agent->SetDestination({5, 0, 2}));
}

TEST(NavMeshAgents, EnablingPutsTheAgentOnTheMeshAtItsBaseOffset)
{
    NavWorld nav;
    GameObject* object = nav.tw.Create("Lifted");
    object->GetTransform().SetPosition({3, 1.2f, 4});
    // The object is inactive while the agent is added and set up, so the offset is known when
    // activation puts it on the mesh. The height goes from 1.2 to the ground's 0 plus the offset
    // of 0.5.
    object->SetActive(false);
    auto* agent = object->AddComponent<NavMeshAgent>();
    agent->SetBaseOffset(0.5f);
    object->SetActive(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(object->GetTransform().Position().x, 3, 1e-4f);
    EXPECT_NEAR(object->GetTransform().Position().z, 4, 1e-4f);
    EXPECT_NEAR(object->GetTransform().Position().y, 0.5f, 0.01f);

    // Beside the wall: pushed out to the walkable edge.
    NavMeshAgent* inWall = nav.Agent({0.2f, 0, 0});
    // At x 0.2 the start lies within the wall, which reaches to 0.5. The agent must end more than
    // 0.9 from the centre line; the absolute value accepts either side.
    EXPECT_TRUE(inWall->IsOnNavMesh());
    EXPECT_GT(std::fabs(inWall->GetTransform().Position().x), 0.9f);
}

TEST(NavMeshAgents, FarFromTheMeshAnAgentStaysOffItWithOneWarning)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({50, 0, 50}, "Lost");
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    // Gives a repeated warning the chance to appear: the message must still occur once after the
    // placement, a refused destination and five frames.
    nav.tw.Frames(5);
    int warnings = 0;
    for (const auto& line : nav.tw.Log().Lines())
        warnings += line.text.find("NavMeshAgent on 'Lost' is not close enough to the navigation mesh") !=
                    std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(50, 0, 50));
    // Brought near the ground, it joins the mesh on its next move.
    agent->GetTransform().SetPosition({8, 0, 8});
    // No call asks for the placement here. The frame itself tries again for an agent that is off
    // the mesh, so moving the transform is enough.
    nav.tw.Frame();
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST(NavMeshAgents, WarpMovesAtOnceAndClearsThePath)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    nav.tw.Frames(10);
    ASSERT_TRUE(agent->Warp({6, 0.3f, 6}));
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {6, 0, 6}), 1e-4f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0, 0.01f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    // Further frames show that the old walk to x 5 does not resume after the warp.
    nav.tw.Frames(10);
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {6, 0, 6}), 1e-4f);

    // Nowhere near the mesh: refused, nothing moves.
    const Vector3 at = agent->GetTransform().Position();
    // A refused warp leaves the agent as it was: same position, and still on the mesh.
    EXPECT_FALSE(agent->Warp({60, 0, 60}));
    EXPECT_EQ(agent->GetTransform().Position(), at);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST(NavMeshAgents, SettingThePositionWhileEnabledWarps)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    nav.tw.Frames(10);
    agent->GetTransform().SetPosition({-6, 0.2f, 7});
    // A path asked for right after starts from the new place.
    ASSERT_TRUE(agent->SetDestination({-6, 0, 3}));
    // No frame has run since the transform was set, so SetDestination itself must take up the new
    // position before it plans. From z 7 to z 3 at x -6 is a straight 4 units.
    EXPECT_LT(FlatDistance(agent->Path().Corners().front(), {-6, 0, 7}), 1e-4f);
    EXPECT_NEAR(agent->RemainingDistance(), 4, 0.01f);

    // Set between frames: the next move starts there, with the path cleared.
    agent->GetTransform().SetPosition({7, 0, -7});
    // This time a path is under way when the transform is set, and no new destination follows. The
    // frame must start from the new place and drop the path, not pull the agent back to it.
    nav.tw.Frame();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {7, 0, -7}), 1e-4f);
}

TEST(NavMeshAgents, TimeScaleZeroHoldsAgentsStill)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, -8});
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    nav.tw.Frames(20);
    nav.tw->GetTime().SetTimeScale(0);
    const Vector3 at = agent->GetTransform().Position();
    const float remaining = agent->RemainingDistance();
    // A fixed count of frames is needed here: RunUntilArrived measures its limit in scaled time,
    // which stands still at scale 0.
    nav.tw.Frames(60);
    EXPECT_EQ(agent->GetTransform().Position(), at);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), remaining);
    EXPECT_TRUE(agent->HasPath());
    nav.tw->GetTime().SetTimeScale(2);
    // No new destination is set: the path kept during the pause is simply walked on.
    nav.tw.Frames(10);
    EXPECT_LT(agent->RemainingDistance(), remaining);
}

TEST(NavMeshAgents, StoppingBrakesOnThePathAndResumingGoesOn)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    nav.tw.Frames(60);
    agent->SetIsStopped(true);
    // Stopping is not instant. These frames give the agent time to brake; only then is its
    // position recorded and expected to hold.
    nav.tw.Frames(60);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    const Vector3 at = agent->GetTransform().Position();
    nav.tw.Frames(10);
    EXPECT_EQ(agent->GetTransform().Position(), at);
    EXPECT_TRUE(agent->HasPath());
    // The path survived the stop, so clearing the flag is enough to finish the walk to the first
    // destination.
    agent->SetIsStopped(false);
    nav.RunUntilArrived(*agent);
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {8, 0, -8}), 0.01f);
}

TEST(NavMeshAgents, ZeroVelocityAndZeroSpeedHold)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    nav.tw.Frames(60);
    ASSERT_GT(agent->Velocity().Magnitude(), 1.0f);
    agent->SetVelocity(Vector3::Zero);
    // Zero velocity alone would not hold the agent, since it still has a path and would speed up
    // again. The zero speed keeps it in place.
    agent->SetSpeed(0);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    const Vector3 at = agent->GetTransform().Position();
    nav.tw.Frames(30);
    EXPECT_EQ(agent->GetTransform().Position(), at);
    // Raising the speed sets the agent moving again without a new SetDestination.
    agent->SetSpeed(3.5f);
    nav.tw.Frames(5);
    EXPECT_GT(agent->Velocity().Magnitude(), 0.0f);
}

TEST(NavMeshAgents, TurnTowardsWhereTheyWalkAtTheirAngularSpeed)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-8, 0, -8});
    agent->SetAngularSpeed(90);
    // Facing +z; the walk goes +x: a quarter turn takes a second.
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    nav.tw.AdvanceScaled(0.5);
    EXPECT_NEAR(Vector3::Angle(agent->GetTransform().Forward(), Vector3::Right), 45, 2.0f);
    // In all 1.1 seconds have now passed, enough for 99 degrees at 90 per second. An angle near 0
    // shows that the turn ends at the walking direction and does not overshoot.
    nav.tw.AdvanceScaled(0.6);
    EXPECT_NEAR(Vector3::Angle(agent->GetTransform().Forward(), Vector3::Right), 0, 0.1f);

    agent->SetUpdateRotation(false);
    const Quaternion held = agent->GetTransform().Rotation();
    // The new target is behind the agent, so with rotation updates on it would have to turn round.
    // The unchanged rotation shows that the setting is obeyed.
    ASSERT_TRUE(agent->SetDestination({-8, 0, -8}));
    nav.tw.Frames(30);
    EXPECT_EQ(agent->GetTransform().Rotation(), held);
}

// A component that reads an agent during its update.
class AgentWatcher : public Component
{
    SILK_TYPE(AgentWatcher)

    NavMeshAgent* agent = nullptr;
    // Owned by the test. Both pointers must be set before the first frame, because Update uses
    // them unchecked.
    std::vector<Vector3>* seen = nullptr;
    void Update() override { seen->push_back(agent->GetTransform().Position()); }
};

TEST(NavMeshAgents, MoveBeforeTheFramesUpdates)
{
    // Declared before the world so that it is destroyed after it: the watcher inside the world
    // keeps a pointer to this vector.
    std::vector<Vector3> seen;
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-8, 0, -8});
    auto* watcher = nav.tw.Add<AgentWatcher>("Watcher");
    watcher->agent = agent;
    watcher->seen = &seen;
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    for (int i = 0; i < 10; ++i)
    {
        nav.tw.Frame();
        ASSERT_EQ(seen.size(), static_cast<size_t>(i + 1));
        // The position seen during Update equals the one after the whole frame. Had the agent
        // moved after the updates, the watcher would lag one step behind.
        EXPECT_EQ(seen.back(), agent->GetTransform().Position());
    }
    // Makes sure the agent really walked; standing still would satisfy the comparison above in
    // every frame.
    EXPECT_GT(seen.back().x, seen.front().x);
}

TEST(NavMeshAgents, SameInputsGiveTheSameWalk)
{
    // Each call builds a world of its own, so the two runs share no state and any difference comes
    // from the simulation itself.
    auto run = []
    {
        NavWorld nav({silk::test::GroundPlane(), silk::test::Wall(),
                      silk::test::BoxShape({4, 1, 4}, {2, 2, 3}, NavMeshShapeUse::Obstacle)});
        std::vector<NavMeshAgent*> agents = {nav.Agent({-5, 0, 0}), nav.Agent({-6, 0, 5}),
                                             nav.Agent({6, 0, -6})};
        const Vector3 targets[] = {{5, 0, 0}, {7, 0, 7}, {-7, 0, 6}};
        std::vector<Vector3> trace;
        for (int frame = 0; frame < 240; ++frame)
        {
            if (frame % 60 == 0)
            {
                // Targets rotate by one every 60 frames: agent 0 heads for target 0 at frame 0,
                // target 1 at frame 60, target 2 at frame 120 and target 0 again at frame 180.
                // This brings in replanning under way as well as plain walking.
                for (size_t i = 0; i < agents.size(); ++i)
                    agents[i]->SetDestination(targets[(i + static_cast<size_t>(frame / 60)) % 3]);
            }
            nav.tw.Frame();
            for (auto* agent : agents)
                trace.push_back(agent->GetTransform().Position());
        }
        return trace;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        // Compares the plain floats for equality, with no tolerance, so even a rounding difference
        // between the runs fails. The index printed counts three positions per frame.
        ASSERT_EQ(first[i].x, second[i].x) << i;
        ASSERT_EQ(first[i].y, second[i].y) << i;
        ASSERT_EQ(first[i].z, second[i].z) << i;
    }
}

TEST(NavMeshAgents, ReplanWhenAnObstacleAppears)
{
    NavWorld nav({silk::test::GroundPlane()});
    NavMeshAgent* agent = nav.Agent({-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    EXPECT_EQ(agent->Path().CornerCount(), 2u);
    // Taken after the first path request, so that the build behind that path is not counted among
    // those caused by the rock.
    const int builds = nav.System().BuildCount();

    GameObject* rock = nav.tw.Create("Rock");
    rock->GetTransform().SetPosition({0, 1, 0});
    rock->AddComponent<NavMeshObstacle>()->SetSize({2, 2, 6});
    // Adding the obstacle and then changing its size only marks the mesh as out of date. The
    // rebuild waits for the next use, so both changes together cost one build.
    EXPECT_TRUE(nav.System().IsDirty());
    nav.tw.Frame();
    EXPECT_EQ(nav.System().BuildCount(), builds + 1);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_GT(agent->Path().CornerCount(), 2u);
    // Checks the replanned path itself and not the steps walked: each stretch between neighbouring
    // corners must stay clear of the rock's footprint, x -1 to 1 and z -3 to 3.
    for (size_t i = 1; i < agent->Path().CornerCount(); ++i)
        EXPECT_GT(Clearance(agent->Path().Corners()[i - 1], agent->Path().Corners()[i], {0, 0, 0}, {2, 0, 6}),
                  0.3f);

    // Gone again: the next use rebuilds without it.
    rock->SetActive(false);
    // No frame runs in between, so the request itself must bring the mesh up to date. The line to
    // the new target crosses the place where the rock stood, and two corners are possible only if
    // that ground is walkable again.
    EXPECT_TRUE(agent->SetDestination({8, 0, 1}));
    EXPECT_EQ(agent->Path().CornerCount(), 2u);
}

TEST(NavMeshAgents, TheMeshQueriesOfTheCurrentWorldSeeItsSurfaces)
{
    NavMeshPath path;
    NavMeshHit hit;
    {
        NavWorld nav;
        EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::ALL_AREAS, path));
        EXPECT_GT(path.CornerCount(), 2u);
        EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, 0.1f, NavMesh::ALL_AREAS, hit));
        // Without surfaces there is no ground.
        nav.surface->SetEnabled(false);
        // Disabling the surface takes effect on the next query without a frame; the same point was
        // found just before.
        EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 0.1f, NavMesh::ALL_AREAS, hit));
        EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::ALL_AREAS, path));
        // The path object still held the earlier success, so this shows that a failed query
        // overwrites its status.
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    }
}

} // namespace
