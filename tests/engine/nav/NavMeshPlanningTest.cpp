#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/nav/NavFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using silk::test::AreaPatch;
using silk::test::BoxShape;
using silk::test::Clearance;
using silk::test::FlatDistance;
using silk::test::GroundPlane;
using silk::test::NavWorld;

// An obstacle component on its own object, enabled.
NavMeshObstacle* AddRock(NavWorld& nav, const Vector3& at, const Vector3& size, float yaw = 0)
{
    GameObject* rock = nav.tw.Create("Rock");
    rock->GetTransform().SetPosition(at);
    rock->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    auto* obstacle = rock->AddComponent<NavMeshObstacle>();
    obstacle->SetSize(size);
    return obstacle;
}

// The least clearance of a path's legs from a box on the ground.
float PathClearance(const NavMeshPath& path, const Vector3& centre, const Vector3& size)
{
    float least = 1e9f;
    for (size_t i = 1; i < path.CornerCount(); ++i)
        least = std::min(least, Clearance(path.Corners()[i - 1], path.Corners()[i], centre, size));
    return least;
}

struct CarveCase
{
    const char* name;
    Vector3 centre;
    Vector3 size;
    float yaw;
};

class CarvedObstacles : public ::testing::TestWithParam<CarveCase>
{
};

// A carved obstacle bends paths round it as one built into the ground does, keeping the agent radius; taken
// away, the straight path comes back, and paths elsewhere are left as they were.
TEST_P(CarvedObstacles, BendPathsRoundThemAsBuiltInOnesDoAndGiveTheGroundBack)
{
    const CarveCase& c = GetParam();
    NavWorld baked({GroundPlane(), BoxShape(c.centre, c.size, NavMeshShapeUse::Obstacle)});
    NavMeshPath bakedPath;
    // Turned boxes are compared by clearance only: the built-in shapes have no turn of their own here.
    ASSERT_TRUE(baked.System().CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::ALL_AREAS, bakedPath));

    NavWorld nav({GroundPlane(30)});
    NavMeshAgent* agent = nav.Agent({-8, 0, 0});
    NavMeshAgent* far = nav.Agent({-12, 0, 13}, "Far");
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    ASSERT_TRUE(far->SetDestination({12, 0, 13}));
    EXPECT_EQ(agent->Path().CornerCount(), 2u);
    const std::vector<Vector3> farBefore = far->Path().Corners();
    const int builds = nav.System().BuildCount();

    NavMeshObstacle* rock = AddRock(nav, c.centre, c.size, c.yaw);
    nav.tw.Frame();
    EXPECT_EQ(nav.System().BuildCount(), builds + 1);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_GT(agent->Path().CornerCount(), 2u);
    if (c.yaw == 0)
    {
        EXPECT_GT(PathClearance(agent->Path(), c.centre, c.size), 0.3f);
        EXPECT_NEAR(agent->Path().Length(), bakedPath.Length(), 1.0f);
    }
    // Nothing to plan through the box: the path ends where it was sent.
    EXPECT_LT(FlatDistance(agent->Path().Corners().back(), {8, 0, 0}), 0.01f);
    NavMeshHit hit;
    EXPECT_FALSE(nav.System().SamplePosition(c.centre - Vector3(0, 1, 0), 0.1f, NavMesh::ALL_AREAS, hit));
    // The far agent's path never met the rebuilt tiles: it is the same path.
    ASSERT_EQ(far->Path().Corners().size(), farBefore.size());
    for (size_t i = 1; i < farBefore.size(); ++i)
        EXPECT_EQ(far->Path().Corners()[i], farBefore[i]);

    rock->SetEnabled(false);
    nav.tw.Frame();
    EXPECT_EQ(nav.System().BuildCount(), builds + 2);
    ASSERT_TRUE(agent->SetDestination({8, 0, 1}));
    EXPECT_EQ(agent->Path().CornerCount(), 2u);
    EXPECT_TRUE(nav.System().SamplePosition(c.centre - Vector3(0, 1, 0), 0.1f, NavMesh::ALL_AREAS, hit));
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, CarvedObstacles,
    ::testing::Values(CarveCase{"Small", {0, 1, 0}, {2, 2, 6}, 0},
                      // Wider than a tile: carved in pieces.
                      CarveCase{"WiderThanATile", {0, 1, 0}, {2, 2, 16}, 0},
                      CarveCase{"Turned", {0, 1, 0}, {1, 2, 8}, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarvedObstacle, MovedAndMarkedDirtyCarvesItsNewPlaceOnly)
{
    NavWorld nav({GroundPlane()});
    NavMeshObstacle* rock = AddRock(nav, {0, 1, 0}, {2, 2, 2});
    NavMeshHit hit;
    EXPECT_FALSE(nav.System().SamplePosition({0, 0, 0}, 0.1f, NavMesh::ALL_AREAS, hit));
    rock->GetTransform().SetPosition({5, 1, 5});
    nav.System().MarkDirty();
    EXPECT_TRUE(nav.System().SamplePosition({0, 0, 0}, 0.1f, NavMesh::ALL_AREAS, hit));
    EXPECT_FALSE(nav.System().SamplePosition({5, 0, 5}, 0.1f, NavMesh::ALL_AREAS, hit));
    // Marked dirty without a move: nothing to rebuild.
    const int builds = nav.System().BuildCount();
    nav.System().MarkDirty();
    nav.tw.Frame();
    EXPECT_EQ(nav.System().BuildCount(), builds);
}

// Enough agents sent off in one frame to use up the planning budget.
struct Crowd
{
    NavWorld nav;
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> targets;

    explicit Crowd(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const float z = -8.0f + 16.0f * static_cast<float>(i % 40) / 39.0f;
            agents.push_back(nav.Agent({-8, 0, z}, "Agent" + std::to_string(i)));
            targets.push_back({8, 0, -z});
        }
        nav.tw.Frame();
    }

    size_t SendAll()
    {
        size_t pending = 0;
        for (size_t i = 0; i < agents.size(); ++i)
        {
            EXPECT_TRUE(agents[i]->SetDestination(targets[i]));
            pending += agents[i]->PathPending() ? 1 : 0;
        }
        return pending;
    }
};

TEST(QueuedPaths, BeyondTheFramesBudgetWaitPendingWithTheirReadsThenWalkThePlannedPath)
{
    Crowd crowd(400);
    const size_t pending = crowd.SendAll();
    ASSERT_GT(pending, 0u) << "the budget should run out";
    ASSERT_LT(pending, crowd.agents.size()) << "the first requests are planned at once";
    EXPECT_EQ(crowd.nav.System().PendingCount(), pending);
    // Planned at once: the first agent reads its path as before.
    NavMeshAgent* first = crowd.agents.front();
    EXPECT_FALSE(first->PathPending());
    EXPECT_TRUE(first->HasPath());
    EXPECT_NEAR(first->RemainingDistance(), first->Path().Length(), 1e-4f);

    NavMeshAgent* last = crowd.agents.back();
    ASSERT_TRUE(last->PathPending());
    EXPECT_FALSE(last->HasPath());
    EXPECT_LT(FlatDistance(last->Destination(), crowd.targets.back()), 0.01f);
    EXPECT_EQ(last->RemainingDistance(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(last->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(last->Velocity(), Vector3::Zero);
    const Vector3 standing = last->GetTransform().Position();

    // Later frames plan the waiting requests in order; each gets the path a query gives.
    int frames = 0;
    while (last->PathPending() && frames < 100)
    {
        crowd.nav.tw.Frame();
        ++frames;
    }
    ASSERT_FALSE(last->PathPending());
    EXPECT_GE(frames, 1);
    EXPECT_TRUE(last->HasPath());
    NavMeshPath expected;
    ASSERT_TRUE(crowd.nav.System().CalculatePath(standing, crowd.targets.back(), NavMesh::ALL_AREAS, expected));
    EXPECT_EQ(last->Path().CornerCount(), expected.CornerCount());
    EXPECT_LT(FlatDistance(last->Path().Corners().back(), expected.Corners().back()), 1e-3f);
    EXPECT_LT(last->RemainingDistance(), expected.Length() + 1e-3f);
    EXPECT_EQ(crowd.nav.System().PendingCount(), 0u);
}

TEST(QueuedPaths, APendingRequestEndsWithResetWarpDisableOrDestroy)
{
    Crowd crowd(400);
    ASSERT_GT(crowd.SendAll(), 4u);
    std::vector<NavMeshAgent*> waiting;
    for (NavMeshAgent* agent : crowd.agents)
        if (agent->PathPending()) waiting.push_back(agent);
    const size_t before = crowd.nav.System().PendingCount();

    NavMeshAgent* reset = waiting[waiting.size() - 1];
    reset->ResetPath();
    EXPECT_FALSE(reset->PathPending());
    EXPECT_EQ(reset->Destination(), reset->GetTransform().Position());
    EXPECT_FLOAT_EQ(reset->RemainingDistance(), 0);

    NavMeshAgent* warped = waiting[waiting.size() - 2];
    ASSERT_TRUE(warped->Warp({0, 0, 9}));
    EXPECT_FALSE(warped->PathPending());

    NavMeshAgent* disabled = waiting[waiting.size() - 3];
    disabled->SetEnabled(false);
    EXPECT_FALSE(disabled->PathPending());

    crowd.nav.tw->Destroy(&waiting[waiting.size() - 4]->GetGameObject());
    crowd.nav.tw.Frame(); // the destroyed agent leaves the queue before it is freed
    EXPECT_LE(crowd.nav.System().PendingCount(), before - 4);
    for (int i = 0; i < 100 && crowd.nav.System().PendingCount() > 0; ++i)
        crowd.nav.tw.Frame();
    EXPECT_EQ(crowd.nav.System().PendingCount(), 0u);
    EXPECT_FALSE(reset->HasPath());
    EXPECT_FALSE(warped->HasPath());
}

TEST(QueuedPaths, ASentOnPendingRequestIsPlannedToItsLatestDestination)
{
    Crowd crowd(400);
    crowd.SendAll();
    NavMeshAgent* last = crowd.agents.back();
    ASSERT_TRUE(last->PathPending());
    ASSERT_TRUE(last->SetDestination({8, 0, 8}));
    EXPECT_TRUE(last->PathPending());
    EXPECT_LT(FlatDistance(last->Destination(), {8, 0, 8}), 0.01f);
    for (int i = 0; i < 100 && last->PathPending(); ++i)
        crowd.nav.tw.Frame();
    ASSERT_TRUE(last->HasPath());
    EXPECT_LT(FlatDistance(last->Path().Corners().back(), {8, 0, 8}), 0.01f);
}

// A chase: the target moves a little every frame. The end of the path follows at once, with no pending
// state, and the corridor straightens round the wall as the target goes behind it.
TEST(FollowedTargets, MoveThePathsEndAtOnceAndKeepClearOfWalls)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, 0});
    agent->SetSpeed(2);
    ASSERT_TRUE(agent->SetDestination({-3, 0, -8}));
    // The target walks round the south end of the wall (x 0, z -6 to 6) and up its far side.
    Vector3 target{-3, 0, -8};
    Vector3 last = agent->GetTransform().Position();
    for (int frame = 0; frame < 400; ++frame)
    {
        if (target.x < 4)
            target.x += 0.05f;
        else if (target.z < 4)
            target.z += 0.05f;
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_FALSE(agent->PathPending());
        EXPECT_LT(FlatDistance(agent->Destination(), target), 0.01f) << frame;
        if (agent->HasPath())
        {
            EXPECT_LT(FlatDistance(agent->Path().Corners().back(), target), 0.01f) << frame;
            EXPECT_GE(agent->RemainingDistance() + 1e-3f, FlatDistance(agent->GetTransform().Position(), target));
        }
        nav.tw.Frame();
        const Vector3 now = agent->GetTransform().Position();
        EXPECT_GT(Clearance(last, now, {0, 0, 0}, {1, 0, 12}), 0.3f) << frame;
        last = now;
    }
    nav.RunUntilArrived(*agent);
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), target), 0.01f);
}

// Length along a list of corners.
float PathLength(const std::vector<Vector3>& corners)
{
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

// A target that jumps further than the follow distance is planned afresh (round the wall, not slid through
// it), while one that moves a little only moves the path's end; either way the reads give the new target.
TEST(FollowedTargets, BeyondTheFollowDistanceArePlannedAfreshAndReadBackTheNewTarget)
{
    NavWorld nav;
    NavMeshAgent* agent = nav.Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({-5, 0, -8}));
    nav.tw.Frame();
    ASSERT_TRUE(agent->HasPath());

    struct Step
    {
        const char* name;
        Vector3 target;
        bool followed;
    };
    const float justBeyond = NavMeshAgent::FOLLOW_DISTANCE + 0.25f;
    const Step steps[] = {
        {"a step", {-4.5f, 0, -8}, true},
        {"just beyond", {-4.5f + justBeyond, 0, -8}, false},
        {"behind the wall", {5, 0, 0}, false},
        {"a step behind it", {5, 0, 0.5f}, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        const std::vector<Vector3> before = agent->Path().Corners();
        ASSERT_TRUE(agent->SetDestination(step.target));
        EXPECT_FALSE(agent->PathPending()) << "planned within the budget";
        ASSERT_TRUE(agent->HasPath());
        EXPECT_LT(FlatDistance(agent->Destination(), step.target), 0.01f);
        EXPECT_LT(FlatDistance(agent->Path().Corners().back(), step.target), 0.01f);
        const std::vector<Vector3>& now = agent->Path().Corners();
        if (step.followed)
        {
            // The corridor straightened to the moved end, from where the agent stands: no longer than the
            // old path with the new end leg.
            ASSERT_GE(before.size(), 2u);
            const Vector3 lastCorner = before[before.size() - 2];
            const float oldLength = PathLength(before) - Vector3::Distance(lastCorner, before.back()) +
                                    Vector3::Distance(lastCorner, now.back());
            EXPECT_LE(agent->Path().Length(), oldLength + 1e-3f);
        }
        else
        {
            // The path a query gives from where the agent stands.
            NavMeshPath expected;
            ASSERT_TRUE(nav.System().CalculatePath(agent->GetTransform().Position(), step.target,
                                                   NavMesh::ALL_AREAS, expected));
            ASSERT_EQ(now.size(), expected.CornerCount());
            for (size_t i = 0; i < now.size(); ++i)
                EXPECT_LT(FlatDistance(now[i], expected.Corners()[i]), 1e-3f) << i;
            EXPECT_GT(PathClearance(agent->Path(), {0, 0, 0}, {1, 0, 12}), 0.3f);
        }
        EXPECT_NEAR(agent->RemainingDistance(), agent->Path().Length(), 0.05f);
        nav.tw.Frame();
    }
}

// A followed target that steps onto ground of an area the agent does not walk is put where a query with
// the agent's mask puts it (beside that ground), not on it.
TEST(FollowedTargets, StayOffGroundOfAreasTheAgentDoesNotWalk)
{
    NavWorld nav({GroundPlane(), AreaPatch({5, 0, 5}, 4, 3)});
    NavMeshAgent* agent = nav.Agent({-8, 0, 5});
    const int mask = NavMesh::ALL_AREAS & ~NavMesh::AreaMask(3);
    agent->SetAreaMask(mask);
    ASSERT_TRUE(agent->SetDestination({1, 0, 5}));
    nav.tw.Frame();
    for (float x = 1.2f; x <= 5.0f; x += 0.2f)
    {
        const Vector3 target{x, 0, 5};
        ASSERT_TRUE(agent->SetDestination(target)) << x;
        NavMeshHit expected;
        ASSERT_TRUE(nav.System().Mesh().Project(target, mask, expected)) << x;
        EXPECT_LT(FlatDistance(agent->Destination(), expected.position), 1e-3f) << x;
        NavMeshHit under;
        ASSERT_TRUE(nav.System().SamplePosition(agent->Destination(), 0.1f, NavMesh::ALL_AREAS, under)) << x;
        EXPECT_NE(under.area, 3) << x;
    }
}

// An obstacle carved where a followed target goes: the target is put beside it, as a query of the new mesh
// puts it, and the path goes on to there.
TEST(FollowedTargets, AfterAnObstacleIsCarvedUnderTheTargetArePutBesideIt)
{
    NavWorld nav({GroundPlane()});
    NavMeshAgent* agent = nav.Agent({-8, 0, 8});
    ASSERT_TRUE(agent->SetDestination({5, 0, 8}));
    nav.tw.Frame();
    ASSERT_TRUE(agent->SetDestination({5.2f, 0, 8}));
    nav.tw.Frame();
    AddRock(nav, {6, 1, 8}, {2, 2, 2});
    Vector3 beside;
    for (int frame = 0; frame < 5; ++frame)
    {
        const Vector3 target{5.4f + 0.1f * static_cast<float>(frame), 0, 8};
        ASSERT_TRUE(agent->SetDestination(target)) << frame;
        NavMeshHit expected;
        ASSERT_TRUE(nav.System().Mesh().Project(target, NavMesh::ALL_AREAS, expected));
        EXPECT_GT(FlatDistance(expected.position, target), 0.3f) << "the target stands in the carved rock";
        EXPECT_LT(FlatDistance(agent->Destination(), expected.position), 1e-3f) << frame;
        beside = expected.position;
        nav.tw.Frame();
    }
    nav.RunUntilArrived(*agent);
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), beside), 0.01f);
}

} // namespace
