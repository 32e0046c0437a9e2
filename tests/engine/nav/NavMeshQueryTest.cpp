/*
 * Builds navigation meshes straight from lists of shapes, with no scene or agents, and checks the
 * answers they give to path, sampling and projection queries. A fixture supplies a walled arena to
 * the tests that need nothing special, while others build a mesh with their own patches, strips or
 * boxes. Expected positions follow from the shapes' sizes plus the agent radius, with slack for
 * the voxel grid. Path and hit objects are often reused from one query to the next, so a later
 * check also depends on each query overwriting what the last one left. The closing tests cover
 * repeatable builds and input that the builder refuses or skips.
 */
#include "tests/engine/nav/NavFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

using namespace engine;
using silk::test::AreaPatch;
using silk::test::BoxShape;
using silk::test::Clearance;
using silk::test::GroundPlane;
using silk::test::ShapesInput;
using silk::test::SplittingWall;
using silk::test::Wall;

// GoogleTest makes a new fixture object for each test, so each one gets a freshly built arena and
// a cost or plan set on one mesh cannot leak into another test.
class NavMeshQueries : public ::testing::Test
{
protected:
    // Declared before the arena because members are initialised in order: the log has to exist by
    // the time the arena's initialiser runs the build.
    silk::test::QuietLog log;
    std::unique_ptr<NavMeshData> arena = NavMeshData::Build(ShapesInput({GroundPlane(), Wall()}));
};

TEST_F(NavMeshQueries, APathGoesRoundAnObstacleAndKeepsTheAgentRadiusFromIt)
{
    ASSERT_FALSE(arena->IsEmpty());
    NavMeshPath path;
    ASSERT_TRUE(arena->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Vector3::Distance(corners.front(), {-5, 0, 0}), 0.05f);
    EXPECT_LT(Vector3::Distance(corners.back(), {5, 0, 0}), 0.05f);
    // Round an end of the wall rather than through it, about the agent radius (0.5) away: the mesh outline
    // is simplified to within 1.3 voxels, which may shave a corner.
    float widest = 0;
    for (size_t i = 1; i < corners.size(); ++i)
    {
        EXPECT_GT(Clearance(corners[i - 1], corners[i], {0, 0, 0}, {1, 0, 12}), 0.3f) << "segment " << i;
        // The absolute value lets the path choose either end of the wall, since both are equally
        // long from here.
        widest = std::max(widest, std::fabs(corners[i].z));
    }
    // The wall ends at z 6 and the radius pushes the path out to about 6.5; 6.4 leaves room for
    // the simplified outline.
    EXPECT_GT(widest, 6.4f);
    // Out to z 6.4 and back over 5 units each way is 2 * 8.12, about 16.2, against 10 for the
    // straight line through the wall.
    EXPECT_GT(path.Length(), 2 * std::hypot(5.0f, 6.4f) - 0.1f);
}

TEST_F(NavMeshQueries, AStraightRunHasJustItsTwoEnds)
{
    NavMeshPath path;
    // At z -8 the line passes 2 units beyond the wall's end at z -6, well outside the agent
    // radius, so nothing should add a corner.
    ASSERT_TRUE(arena->CalculatePath({-5, 0, -8}, {5, 0, -8}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.CornerCount(), 2u);
    EXPECT_NEAR(path.Length(), 10.0f, 0.01f);
}

TEST_F(NavMeshQueries, ATargetOnTheFarSideOfASplitGivesAPartialPathToTheNearestReachablePoint)
{
    auto split = NavMeshData::Build(ShapesInput({GroundPlane(), SplittingWall()}));
    NavMeshPath path;
    ASSERT_TRUE(split->CalculatePath({-5, 0, 2}, {5, 0, 2}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.Corners().empty());
    const Vector3 end = path.Corners().back();
    // The start is at x -5, so the end must stay on the negative side, close to the wall, and
    // level with the target's z of 2.
    EXPECT_LT(end.x, -0.5f);
    EXPECT_GT(end.x, -1.5f);
    EXPECT_NEAR(end.z, 2.0f, 0.3f);
}

struct InvalidCase
{
    const char* name;
    Vector3 from;
    Vector3 to;
    bool emptyMesh;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one NavMeshQueries already has.
class InvalidPaths : public NavMeshQueries, public ::testing::WithParamInterface<InvalidCase>
{
};

TEST_P(InvalidPaths, AreRefusedWithNoCorners)
{
    const InvalidCase& c = GetParam();
    auto empty = NavMeshData::Build(NavMeshBuildInput{});
    const NavMeshData& mesh = c.emptyMesh ? *empty : *arena;
    NavMeshPath path;
    // The path starts out holding one corner, (1, 2, 3), and a complete status, so a refusal that
    // merely returned false and left the old result behind would be caught.
    path.Assign(std::vector<float>{1, 2, 3}.data(), 1, NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(mesh.CalculatePath(c.from, c.to, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Queries, InvalidPaths,
    ::testing::Values(InvalidCase{"TargetFarOffTheMesh", {-5, 0, 0}, {60, 0, 60}, false},
                      InvalidCase{"StartFarOffTheMesh", {-60, 0, 0}, {5, 0, 0}, false},
                      InvalidCase{"TargetHighAboveTheGround", {-5, 0, 0}, {5, 30, 0}, false},
                      InvalidCase{"NotANumber", {-5, 0, 0}, {std::nanf(""), 0, 0}, false},
                      InvalidCase{"NoMesh", {0, 0, 0}, {1, 0, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshQueries, ATargetJustOffTheMeshIsPutOnItFirst)
{
    // Inside the wall: the nearest walkable point is beside it.
    NavMeshPath path;
    ASSERT_TRUE(arena->CalculatePath({-5, 0, 0}, {0, 0, 3}, NavMesh::ALL_AREAS, path));
    // Complete is judged against the target after it was moved onto the mesh, not against the
    // point asked for.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const Vector3 end = path.Corners().back();
    // Half the wall's width, 0.5, plus the agent radius of 0.5 puts the nearest ground at x 1 or
    // -1; both sides are equally near.
    EXPECT_NEAR(std::fabs(end.x), 1.0f, 0.2f);
    EXPECT_NEAR(end.z, 3.0f, 0.1f);
}

TEST_F(NavMeshQueries, SamplingFindsTheGroundWithinTheDistanceAndNamesItsArea)
{
    auto mesh = NavMeshData::Build(ShapesInput({GroundPlane(), AreaPatch({-5, 0, -5}, 4, 3)}));
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({2, 0.05f, 2}, 0.1f, NavMesh::ALL_AREAS, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.position.z, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.01f);
    EXPECT_LE(hit.distance, 0.1f);
    EXPECT_EQ(hit.area, NavMesh::WALKABLE_AREA);
    EXPECT_EQ(hit.mask, 1);

    ASSERT_TRUE(mesh->SamplePosition({-5, 0, -5}, 0.1f, NavMesh::ALL_AREAS, hit));
    EXPECT_EQ(hit.area, 3);
    EXPECT_EQ(hit.mask, 1 << 3);

    // Too high for 0.1, found with more room; nothing off the edge of the ground.
    EXPECT_FALSE(mesh->SamplePosition({2, 0.5f, 2}, 0.1f, NavMesh::ALL_AREAS, hit));
    // The hit still held the area 3 result from above, so a miss has to reset it: no hit, and area
    // -1, which is no valid area.
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.area, -1);
    EXPECT_TRUE(mesh->SamplePosition({2, 0.5f, 2}, 1.0f, NavMesh::ALL_AREAS, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 0.01f);
    EXPECT_FALSE(mesh->SamplePosition({30, 0, 0}, 0.1f, NavMesh::ALL_AREAS, hit));
    // A mask without the area finds nothing there.
    EXPECT_FALSE(mesh->SamplePosition({-5, 0, -5}, 0.1f, NavMesh::AreaMask(0), hit));
    // The point lies right on the ground, so only the negative distance can make this fail.
    EXPECT_FALSE(mesh->SamplePosition({2, 0, 2}, -1.0f, NavMesh::ALL_AREAS, hit));
}

// A path planned in slices, with the corridor of polygons it crosses.
bool PlanInSlices(NavMeshData& mesh, const Vector3& from, const Vector3& to, NavMeshPath& path,
                  NavMeshCorridor& corridor)
{
    // The three calls go in this order: begin, continue until done, then finish. No handle passes
    // between them, so the plan in progress belongs to the mesh, which is why it is taken as
    // non-const. If the plan cannot begin, the loop is never entered.
    if (!mesh.BeginPlan(from, to, NavMesh::ALL_AREAS)) return false;
    bool done = false;
    while (!done)
        mesh.ContinuePlan(64, done);
    return mesh.FinishPlan(path, corridor);
}

// A flat polygon copied out of the mesh puts points on itself exactly as the mesh does with that polygon,
// and a sloped one is copied with no outline (the mesh then answers).
TEST_F(NavMeshQueries, ACopiedFlatPolygonPlacesPointsAsTheMeshDoes)
{
    auto mesh = NavMeshData::Build(ShapesInput({GroundPlane(), AreaPatch({-5, 0, -5}, 4, 3), Wall()}));
    // The polygons of a path across the ground.
    NavMeshPath path;
    NavMeshCorridor corridor;
    ASSERT_TRUE(PlanInSlices(*mesh, {-9, 0, -9}, {9, 0, 9}, path, corridor));
    ASSERT_GT(corridor.polygons.size(), 2u);

    // Between them the masks admit and exclude both plain ground and the patch, so the copy's area
    // test is compared as well as its geometry.
    const int masks[] = {NavMesh::ALL_AREAS, NavMesh::AreaMask(NavMesh::WALKABLE_AREA), NavMesh::AreaMask(3)};
    const float heights[] = {0.0f, 0.08f, -0.05f, 0.3f};
    int placed = 0;
    for (const uint64_t polygon : corridor.polygons)
    {
        NavMeshFlatPolygon copy;
        ASSERT_TRUE(mesh->CopyFlatPolygon(polygon, copy));
        EXPECT_EQ(copy.polygon, polygon);
        ASSERT_GE(copy.vertexCount, 3) << "the ground is flat";
        // The steps run from -9.75 to 9.75, giving 40 by 40 points. With 4 heights and 3 masks
        // that is 19200 comparisons for each polygon, both on it and off it.
        for (float x = -9.75f; x < 10; x += 0.5f)
            for (float z = -9.75f; z < 10; z += 0.5f)
                for (const float y : heights)
                    for (const int mask : masks)
                    {
                        const Vector3 point{x, y, z};
                        Vector3 fromCopy;
                        const bool quick = NavMeshData::ProjectOnFlatPolygon(copy, point, mask, fromCopy);
                        // The mesh reads this as the polygon to start from and may change it to
                        // the one where the point landed, so it must be set again for each point.
                        uint64_t landed = polygon;
                        Vector3 fromMesh;
                        const bool meshPlaced = mesh->ProjectOnPolygon(landed, point, mask, fromMesh);
                        // The mesh tries the polygon itself first: placed there exactly when the copy places.
                        ASSERT_EQ(quick, meshPlaced && landed == polygon) << x << " " << y << " " << z;
                        if (!quick) continue;
                        ++placed;
                        // Compared exactly, not nearly: the copy can stand in for the mesh only if
                        // switching between the two never shifts a point.
                        EXPECT_EQ(fromCopy.x, fromMesh.x);
                        EXPECT_EQ(fromCopy.y, fromMesh.y);
                        EXPECT_EQ(fromCopy.z, fromMesh.z);
                    }
    }
    // Keeps the loops from passing emptily if both sides refused nearly every point.
    EXPECT_GT(placed, 100);

    // A polygon that is gone (an id of no tile) copies nothing.
    NavMeshFlatPolygon gone;
    EXPECT_FALSE(mesh->CopyFlatPolygon(0, gone));
    EXPECT_EQ(gone.polygon, 0u);

    // A ramp: its polygons are not flat, so they keep no outline and place nothing from the copy.
    NavMeshShape ramp = GroundPlane(10);
    ramp.rotation = {12, 0, 0};
    auto sloped = NavMeshData::Build(ShapesInput({ramp}));
    ASSERT_TRUE(PlanInSlices(*sloped, {0, 0, -4}, {0, 0, 4}, path, corridor));
    NavMeshFlatPolygon slope;
    // True means the polygon exists; a vertex count of 0 then says it has no flat outline, which
    // differs from the refusal for a missing polygon above.
    ASSERT_TRUE(sloped->CopyFlatPolygon(corridor.polygons.front(), slope));
    EXPECT_EQ(slope.vertexCount, 0);
    Vector3 onMesh;
    // The point is the path's own first corner, so it fails for want of an outline and not because
    // it lies away from the ramp.
    EXPECT_FALSE(NavMeshData::ProjectOnFlatPolygon(slope, path.Corners().front(), NavMesh::ALL_AREAS, onMesh));
}

// The flight cut: walking a path's corners, a corner whose sampled area (within 0.1, any area) is not in the
// agent's mask, or that samples nothing, ends the walk.
struct CutCase
{
    const char* name;
    Vector3 point;
    int agentMask;
    bool cut;
};

class FlightCut : public NavMeshQueries, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(FlightCut, CutsWhenTheSampledAreaIsNotInTheMaskOrNothingIsFound)
{
    const CutCase& c = GetParam();
    auto mesh = NavMeshData::Build(
        ShapesInput({GroundPlane(), AreaPatch({-5, 0, -5}, 4, 3), AreaPatch({5, 0, 5}, 4, 15)}));
    NavMeshHit hit;
    // The result is ignored on purpose: a miss must leave a hit that is in no mask, so the cut
    // needs no separate test for it.
    mesh->SamplePosition(c.point, 0.1f, NavMesh::ALL_AREAS, hit);
    EXPECT_EQ(!hit.InMask(c.agentMask), c.cut);
    if (hit.hit)
    {
        // With ground found, the hit's own mask test and the one by area number must agree.
        EXPECT_EQ(NavMesh::IsAreaInMask(hit.area, c.agentMask), !c.cut);
    }
}

// The top area, 15, has the mask 1 << 15, or 0x8000, while 0x7fff holds bits 0 to 14 and so just
// misses it. The two NoHit cases use ALL_AREAS to show that a miss cuts even there.
INSTANTIATE_TEST_SUITE_P(
    Queries, FlightCut,
    ::testing::Values(CutCase{"WalkableInAllAreas", {2, 0, 2}, NavMesh::ALL_AREAS, false},
                      CutCase{"WalkableInWalkableOnly", {2, 0, 2}, 1, false},
                      CutCase{"WalkableNotInMask", {2, 0, 2}, 1 << 3, true},
                      CutCase{"AreaThreeInWalkableOnly", {-5, 0, -5}, 1, true},
                      CutCase{"AreaThreeInItsOwnMask", {-5, 0, -5}, 1 << 3, false},
                      CutCase{"AreaThreeAmongOthers", {-5, 0, -5}, 1 | 1 << 3, false},
                      CutCase{"AreaThreeInAllAreas", {-5, 0, -5}, NavMesh::ALL_AREAS, false},
                      CutCase{"TopAreaByTheHighBit", {5, 0, 5}, 1 << 15, false},
                      CutCase{"TopAreaNotInMask", {5, 0, 5}, 0x7fff, true},
                      CutCase{"EmptyMask", {2, 0, 2}, 0, true},
                      CutCase{"NoHitOffTheGround", {40, 0, 0}, NavMesh::ALL_AREAS, true},
                      CutCase{"NoHitTooHigh", {2, 0.3f, 2}, NavMesh::ALL_AREAS, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshAreas, TheMaskTestIsABitTest)
{
    EXPECT_EQ(NavMesh::AreaMask(0), 1);
    EXPECT_EQ(NavMesh::AreaMask(15), 1 << 15);
    // Areas out of range give an empty mask; shifting by a negative count would be undefined in
    // C++.
    EXPECT_EQ(NavMesh::AreaMask(-1), 0);
    EXPECT_EQ(NavMesh::AreaMask(NavMesh::MAX_AREAS), 0);
    EXPECT_TRUE(NavMesh::IsAreaInMask(15, NavMesh::ALL_AREAS));
    // 1 | 2 | 8 sets bits 0, 1 and 3. Area 2 needs bit 2, whose value is 4, so it is out although
    // the value 2 is in the mask.
    EXPECT_FALSE(NavMesh::IsAreaInMask(2, 1 | 2 | 8));
    EXPECT_TRUE(NavMesh::IsAreaInMask(3, 1 | 2 | 8));
    EXPECT_FALSE(NavMesh::IsAreaInMask(40, NavMesh::ALL_AREAS));
}

TEST_F(NavMeshQueries, AnAreaOutsideTheMaskIsWalkedRoundOrEndsThePath)
{
    // A strip of area 4 across the arena's middle, with a gap at its north end.
    auto mesh = NavMeshData::Build(
        ShapesInput({GroundPlane(), BoxShape({0, 0, -2}, {2, 2, 16}, NavMeshShapeUse::AreaVolume, 4)}));
    // The strip spans z -10 to 6, so a path without area 4 has to pass beyond z 6.
    const int noStrip = NavMesh::ALL_AREAS & ~NavMesh::AreaMask(4);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.CornerCount(), 2u);
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, noStrip, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    for (size_t i = 1; i < path.CornerCount(); ++i)
        EXPECT_GT(Clearance(path.Corners()[i - 1], path.Corners()[i], {0, 0, -2}, {1.6f, 0, 15.6f}), 0.0f);

    // A strip right across cuts the arena for that mask.
    auto cut = NavMeshData::Build(
        ShapesInput({GroundPlane(), BoxShape({0, 0, 0}, {2, 2, 30}, NavMeshShapeUse::AreaVolume, 4)}));
    // First a target on the start's own side, to show that this mask still allows paths and that
    // only crossing the strip fails.
    ASSERT_TRUE(cut->CalculatePath({-5, 0, 0}, {-2, 0, 0}, noStrip, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(cut->CalculatePath({-5, 0, 0}, {5, 0, 0}, noStrip, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshQueries, ACostlyAreaIsAvoidedWhenARoundaboutIsCheaper)
{
    auto mesh = NavMeshData::Build(
        ShapesInput({GroundPlane(), BoxShape({0, 0, 0}, {2, 2, 4}, NavMeshShapeUse::AreaVolume, 5)}));
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.CornerCount(), 2u);
    // Crossing 2 units at cost 20 comes to 40, plus 8 for the rest, against about 11 for going
    // round the strip's end at z 2 or -2.
    mesh->SetAreaCost(5, 20);
    EXPECT_FLOAT_EQ(mesh->GetAreaCost(5), 20);
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_GT(path.CornerCount(), 2u);
    mesh->SetAreaCost(5, 0.1f);
    // A cost below 1 is raised to 1.
    EXPECT_FLOAT_EQ(mesh->GetAreaCost(5), 1);
}

TEST_F(NavMeshQueries, NotWalkableGroundAndObstaclesAreCutOut)
{
    auto mesh = NavMeshData::Build(
        ShapesInput({GroundPlane(),
                     BoxShape({5, 0, 5}, {4, 2, 4}, NavMeshShapeUse::AreaVolume, NavMesh::NOT_WALKABLE_AREA),
                     BoxShape({-5, 1, -5}, {4, 2, 4}, NavMeshShapeUse::Obstacle)}));
    NavMeshHit hit;
    // The box reaches 2 units from its centre, so a search of 1 cannot find the ground beyond its
    // edge.
    EXPECT_FALSE(mesh->SamplePosition({5, 0, 5}, 1.0f, NavMesh::ALL_AREAS, hit));
    // Nothing stands on the obstacle's top.
    EXPECT_FALSE(mesh->SamplePosition({-5, 2, -5}, 1.0f, NavMesh::ALL_AREAS, hit));
    EXPECT_FALSE(mesh->SamplePosition({-5, 0, -5}, 1.0f, NavMesh::ALL_AREAS, hit));
    // The obstacle ends at z -3 and the radius takes the cut to about -2.5, so z -2 is ground
    // again.
    EXPECT_TRUE(mesh->SamplePosition({-5, 0, -2}, 0.1f, NavMesh::ALL_AREAS, hit));
}

TEST_F(NavMeshQueries, AWalkableBoxIsGroundOnTopAndAnObstacleAtItsSides)
{
    // A low platform (a step the agent climbs) and a tall block (its top out of reach).
    auto mesh = NavMeshData::Build(
        ShapesInput({GroundPlane(), BoxShape({-5, 0.15f, 0}, {4, 0.3f, 4}, NavMeshShapeUse::Walkable),
                     BoxShape({5, 1.5f, 0}, {4, 3, 4}, NavMeshShapeUse::Walkable)}));
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({-5, 0.3f, 0}, 0.1f, NavMesh::ALL_AREAS, hit));
    EXPECT_NEAR(hit.position.y, 0.3f, 0.1f);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-9, 0, 0}, {-5, 0.3f, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.Corners().back().y, hit.position.y);
    // The tall block's top is ground of its own that nothing climbs to.
    ASSERT_TRUE(mesh->SamplePosition({5, 3, 0}, 0.1f, NavMesh::ALL_AREAS, hit));
    ASSERT_TRUE(mesh->CalculatePath({9, 0, 0}, {5, 3, 0}, NavMesh::ALL_AREAS, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    // The path stops on the ground beside the block, not at its top 3 units up.
    EXPECT_LT(path.Corners().back().y, 0.1f);
}

TEST(NavMeshBuilds, AreDeterministic)
{
    silk::test::QuietLog log;
    const auto input = ShapesInput({GroundPlane(), Wall(), AreaPatch({-5, 0, -5}, 4, 3),
                                    BoxShape({4, 1, 4}, {2, 2, 3}, NavMeshShapeUse::Obstacle)});
    auto first = NavMeshData::Build(input);
    auto second = NavMeshData::Build(input);
    ASSERT_EQ(first->PolygonCount(), second->PolygonCount());
    const Vector3 targets[] = {{5, 0, 0}, {6, 0, 6}, {-8, 0, 8}, {0, 0, 9}};
    NavMeshPath a;
    NavMeshPath b;
    NavMeshPath again;
    for (const Vector3& target : targets)
    {
        ASSERT_TRUE(first->CalculatePath({-5, 0, 1}, target, NavMesh::ALL_AREAS, a));
        ASSERT_TRUE(second->CalculatePath({-5, 0, 1}, target, NavMesh::ALL_AREAS, b));
        // Asking the first mesh again shows that earlier queries leave nothing behind that alters
        // a later answer.
        ASSERT_TRUE(first->CalculatePath({-5, 0, 1}, target, NavMesh::ALL_AREAS, again));
        ASSERT_EQ(a.CornerCount(), b.CornerCount());
        ASSERT_EQ(a.CornerCount(), again.CornerCount());
        // Corners must match bit for bit. The counts are asserted equal first, so the byte length
        // fits both arrays.
        EXPECT_EQ(std::memcmp(a.Corners().data(), b.Corners().data(), a.CornerCount() * sizeof(Vector3)), 0);
        EXPECT_EQ(std::memcmp(a.Corners().data(), again.Corners().data(), a.CornerCount() * sizeof(Vector3)),
                  0);
    }
}

TEST(NavMeshBuilds, RefuseGroundTooLargeForTheCellSizeAndSkipBrokenShapes)
{
    silk::test::QuietLog log;
    engine::LogCapture capture;
    NavMeshBuildInput huge = ShapesInput({GroundPlane(100000)});
    auto mesh = NavMeshData::Build(huge);
    // Refused ground still yields a mesh object, an empty one, and not a null pointer.
    EXPECT_TRUE(mesh->IsEmpty());
    EXPECT_TRUE(capture.Contains("too large for cell size"));

    NavMeshShape broken = GroundPlane();
    broken.center.x = std::nanf("");
    NavMeshShape badArea = AreaPatch({0, 0, 0}, 2, 99);
    // The sound plane stands between the two broken shapes, so skipping one must not end the build
    // for those after it.
    auto partly = NavMeshData::Build(ShapesInput({broken, GroundPlane(), badArea}));
    EXPECT_FALSE(partly->IsEmpty());
    EXPECT_TRUE(capture.Contains("non-finite"));
    EXPECT_TRUE(capture.Contains("area 99 is out of range"));
    NavMeshHit hit;
    ASSERT_TRUE(partly->SamplePosition({0, 0, 0}, 0.1f, NavMesh::ALL_AREAS, hit));
    // The patch with area 99 lies over this very point, so plain walkable ground here shows it
    // left no mark.
    EXPECT_EQ(hit.area, NavMesh::WALKABLE_AREA);
}

} // namespace
