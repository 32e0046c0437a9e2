/*
 * Checks rectangles, axis-aligned boxes, rays and planes against hand-worked coordinates, with
 * weight on the edge cases where the shapes differ: a rectangle leaves out its max edges, while a
 * box counts its surface as inside. A tolerance of 0 asks for equal values; small tolerances leave
 * room for rounding. The plane raycast is driven by a table, where each named case runs as its own
 * test against the one plane held by the fixture.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace engine;

namespace
{

TEST(RectShape, EdgesCenterAndConstruction)
{
    const Rect r{1.0f, 2.0f, 4.0f, 6.0f};
    EXPECT_EQ(r.XMin(), 1.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.YMin(), 2.0f);
    EXPECT_EQ(r.YMax(), 8.0f);
    EXPECT_VEC2_NEAR(r.Center(), Vector2(3.0f, 5.0f), 0.0f);
    EXPECT_VEC2_NEAR(r.Min(), Vector2(1.0f, 2.0f), 0.0f);
    EXPECT_VEC2_NEAR(r.Max(), Vector2(5.0f, 8.0f), 0.0f);
    EXPECT_VEC2_NEAR(r.Size(), Vector2(4.0f, 6.0f), 0.0f);
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), r);
    EXPECT_EQ(Rect(Vector2(1.0f, 2.0f), Vector2(4.0f, 6.0f)), r);
    // Starts at the far corner with negative sizes: 5 - 4 = 1 and 8 - 6 = 2 become the position,
    // and the sizes turn positive.
    EXPECT_EQ(Rect(5.0f, 8.0f, -4.0f, -6.0f).Normalized(), r);
    EXPECT_EQ(r.ToString(), "(x:1.00, y:2.00, width:4.00, height:6.00)");
}

TEST(RectShape, ContainsIncludesMinEdgesOnly)
{
    const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    // Low edges are in and high edges are out, so a point on the edge shared by two adjoining
    // rectangles belongs to only one of them.
    const Case cases[] = {
        {{5.0f, 2.0f}, true},    {{0.0f, 0.0f}, true},   {{10.0f, 2.0f}, false}, {{5.0f, 5.0f}, false},
        {{-0.01f, 2.0f}, false}, {{9.99f, 4.99f}, true}, {{5.0f, -1.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.ToString();

    // A flipped rectangle only contains points when asked to allow it.
    const Rect flipped{10.0f, 5.0f, -10.0f, -5.0f};
    // With width -10 the min edge is 10 and the max edge 0, so no x satisfies min <= x < max. The
    // flag lets points between the swapped edges count, and leaving it out equals passing false.
    EXPECT_FALSE(flipped.Contains(Vector2(5.0f, 2.0f)));
    EXPECT_TRUE(flipped.Contains(Vector2(5.0f, 2.0f), true));
    EXPECT_FALSE(flipped.Contains(Vector2(5.0f, 2.0f), false));
}

TEST(RectShape, OverlapsNeedsSharedArea)
{
    const Rect r{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_TRUE(r.Overlaps(Rect(5.0f, 5.0f, 10.0f, 10.0f)));
    // A rectangle wholly inside the other shares area although no edges cross.
    EXPECT_TRUE(r.Overlaps(Rect(2.0f, 2.0f, 1.0f, 1.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f))) << "touching edges share no area";
    EXPECT_FALSE(r.Overlaps(Rect(0.0f, -5.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(20.0f, 20.0f, 1.0f, 1.0f)));
    // Covers 5 to 15 on both axes, so it shares the square from 5 to 10 with r, but this counts
    // only when the flag allows negative sizes.
    const Rect flipped{15.0f, 15.0f, -10.0f, -10.0f};
    EXPECT_FALSE(r.Overlaps(flipped));
    EXPECT_TRUE(r.Overlaps(flipped, true));
}

TEST(BoundsShape, ConstructorTakesTheFullSize)
{
    // Half of the given size is stored as extents, so a centre of (1, 2, 3) with size (2, 4, 6)
    // puts the low corner at the origin.
    const Bounds b{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}};
    EXPECT_VEC3_NEAR(b.extents, Vector3(1.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_VEC3_NEAR(b.Size(), Vector3(2.0f, 4.0f, 6.0f), 0.0f);
    EXPECT_VEC3_NEAR(b.Min(), Vector3(0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_VEC3_NEAR(b.Max(), Vector3(2.0f, 4.0f, 6.0f), 0.0f);
    EXPECT_EQ(Bounds::FromMinMax(b.Min(), b.Max()), b);
}

TEST(BoundsShape, EncapsulateAndExpandGrowTheBox)
{
    // A box without size still holds its centre, so the first Encapsulate stretches from the
    // origin instead of jumping to the new point.
    Bounds b{Vector3::Zero, Vector3::Zero};
    b.Encapsulate(Vector3(1.0f, -2.0f, 3.0f));
    EXPECT_VEC3_NEAR(b.Min(), Vector3(0.0f, -2.0f, 0.0f), 0.0f);
    EXPECT_VEC3_NEAR(b.Max(), Vector3(1.0f, 0.0f, 3.0f), 0.0f);
    b.Encapsulate(Vector3(0.5f, -1.0f, 1.0f)); // already inside: no change
    EXPECT_VEC3_NEAR(b.Max(), Vector3(1.0f, 0.0f, 3.0f), 0.0f);
    // This box covers x 4 to 6, y -1 to 1 and z -1 to 1, so only min z, max x and max y move.
    b.Encapsulate(Bounds({5.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_VEC3_NEAR(b.Min(), Vector3(0.0f, -2.0f, -1.0f), 0.0f);
    EXPECT_VEC3_NEAR(b.Max(), Vector3(6.0f, 1.0f, 3.0f), 0.0f);
    // The amount is added to the whole size, so each face moves by half of it: 2 moves every face
    // by 1, and the later 4 in z takes max z from 4 to 6.
    b.Expand(2.0f);
    EXPECT_VEC3_NEAR(b.Min(), Vector3(-1.0f, -3.0f, -2.0f), 1e-6f);
    b.Expand(Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_VEC3_NEAR(b.Max(), Vector3(7.0f, 2.0f, 6.0f), 1e-6f);
}

TEST(BoundsShape, ContainsIntersectsAndDistances)
{
    const Bounds b = Bounds::FromMinMax({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(b.Contains({2.0f, 0.0f, 2.0f})) << "the surface counts as inside";
    EXPECT_FALSE(b.Contains({2.01f, 1.0f, 1.0f}));

    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({1.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 3.0f})));
    // Boxes that merely touch do intersect, unlike rectangles in Overlaps.
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f}))) << "touching faces";
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({2.5f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f})));
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 4.0f})));

    EXPECT_VEC3_NEAR(b.ClosestPoint({1.0f, 1.5f, 0.5f}), Vector3(1.0f, 1.5f, 0.5f), 0.0f);
    EXPECT_VEC3_NEAR(b.ClosestPoint({5.0f, 1.0f, -3.0f}), Vector3(2.0f, 1.0f, 0.0f), 0.0f);
    // The nearest point is (2, 1, 0), which gives 3 * 3 + 0 + 3 * 3 = 18; no root is taken.
    EXPECT_FLOAT_EQ(b.SqrDistance({5.0f, 1.0f, -3.0f}), 18.0f);
    EXPECT_FLOAT_EQ(b.SqrDistance({1.0f, 1.0f, 1.0f}), 0.0f);
}

TEST(BoundsRay, SlabTest)
{
    const Bounds b = Bounds::FromMinMax({-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
    float distance = -1.0f;
    EXPECT_TRUE(b.IntersectRay(Ray({0.0f, 0.0f, -5.0f}, Vector3::Forward), distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::Zero, Vector3::Up), distance));
    EXPECT_FLOAT_EQ(distance, 0.0f) << "a ray from inside hits at once";
    EXPECT_FALSE(b.IntersectRay(Ray({0.0f, 0.0f, -5.0f}, Vector3::Back))) << "box behind the ray";
    EXPECT_FALSE(b.IntersectRay(Ray({0.0f, 2.0f, -5.0f}, Vector3::Forward))) << "parallel and outside";
    // The origin lies on the face y = 1 and the ray has no y movement, so a plain slab division
    // would give 0 / 0. The face must still count as hit.
    EXPECT_TRUE(b.IntersectRay(Ray({0.0f, 1.0f, -5.0f}, Vector3::Forward))) << "parallel along a face";
    // The distance is in world units along the normalised direction: from (-5, -5) to the corner
    // (-1, -1) it is sqrt(4 * 4 + 4 * 4), not 4.
    EXPECT_TRUE(b.IntersectRay(Ray({-5.0f, -5.0f, 0.0f}, Vector3(1.0f, 1.0f, 0.0f)), distance));
    EXPECT_NEAR(distance, std::sqrt(32.0f), 1e-5f);
    // When x reaches -1, y has already gone from -4 to -8, so the ray is never inside the x and y
    // slabs at once.
    EXPECT_FALSE(b.IntersectRay(Ray({-5.0f, -4.0f, 0.0f}, Vector3(1.0f, -1.0f, 0.0f))));
}

TEST(RayShape, DirectionIsNormalised)
{
    Ray ray({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 10.0f});
    EXPECT_VEC3_NEAR(ray.Direction(), Vector3::Forward, 0.0f);
    // GetPoint measures in world units, so 3 + 2 = 5 although the direction was given with length
    // 10.
    EXPECT_VEC3_NEAR(ray.GetPoint(2.0f), Vector3(1.0f, 2.0f, 5.0f), 0.0f);
    ray.SetDirection({0.0f, -3.0f, 0.0f});
    EXPECT_VEC3_NEAR(ray.Direction(), Vector3::Down, 0.0f);
    ray.SetOrigin(Vector3::Zero);
    EXPECT_VEC3_NEAR(ray.GetPoint(-1.0f), Vector3::Up, 0.0f);
    // A zero direction has no length to divide by and stays zero, while a ray built without
    // arguments points Forward.
    EXPECT_VEC3_NEAR(Ray(Vector3::Zero, Vector3::Zero).Direction(), Vector3::Zero, 0.0f);
    EXPECT_VEC3_NEAR(Ray().Direction(), Vector3::Forward, 0.0f);
    EXPECT_EQ(Ray(Vector3::Zero, Vector3::Up).ToString(),
              "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 1.00, 0.00)");
}

// One ray against the fixture's plane. The name becomes part of the test name, so it must be
// unique and use only letters, digits and underscores. The enter value is checked on misses too: 0
// for a ray that is parallel or starts on the plane, negative when the plane lies behind.
struct PlaneRaycastCase
{
    const char* name;
    Ray ray;
    bool hits;
    float enter;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const PlaneRaycastCase& c, std::ostream* os)
{
    *os << c.name;
}

// GoogleTest builds a new fixture for each case, so no case can affect the plane seen by another.
class PlaneRaycast : public ::testing::TestWithParam<PlaneRaycastCase>
{
protected:
    const Plane ground{Vector3::Up, Vector3(0.0f, 1.0f, 0.0f)}; // y = 1, facing up
};

TEST_P(PlaneRaycast, ReportsHitAndDistance)
{
    const PlaneRaycastCase& c = GetParam();
    // No case expects this value, so a Raycast that leaves its output untouched on a miss is
    // caught.
    float enter = 123.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
    // On a miss, enter need not lead to the plane: in the parallel case it is 0, and the ray's
    // point there is still 4 units above.
    if (c.hits)
    {
        EXPECT_NEAR(ground.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.0f, 1e-5f);
    }
}

// The slanted ray drops 2 units at 45 degrees, so it travels 2 * sqrt(2). The one pointing away
// starts 4 units above the plane and reports -4. The lambda at the end supplies the readable test
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneRaycast,
    ::testing::Values(PlaneRaycastCase{"StraightDown", Ray({0.0f, 5.0f, 0.0f}, Vector3::Down), true, 4.0f},
                      PlaneRaycastCase{"FromBelow", Ray({3.0f, -1.0f, 0.0f}, Vector3::Up), true, 2.0f},
                      PlaneRaycastCase{"Slanted", Ray({0.0f, 3.0f, 0.0f}, Vector3(0.0f, -1.0f, 1.0f)), true,
                                       2.0f * 1.41421356f},
                      PlaneRaycastCase{"Parallel", Ray({0.0f, 5.0f, 0.0f}, Vector3::Forward), false, 0.0f},
                      PlaneRaycastCase{"PointingAway", Ray({0.0f, 5.0f, 0.0f}, Vector3::Up), false, -4.0f},
                      PlaneRaycastCase{"StartingOnThePlane", Ray({0.0f, 1.0f, 0.0f}, Vector3::Down), false,
                                       0.0f}),
    [](const ::testing::TestParamInfo<PlaneRaycastCase>& info) { return std::string(info.param.name); });

TEST(PlaneShape, DistanceSideAndClosestPoint)
{
    // The 5 is not divided by the normal's length of 2. With normal (0, 0, -1) a point's distance
    // is 5 - z: 5 at the origin, -2 at z = 7.
    const Plane wall{Vector3(0.0f, 0.0f, -2.0f), 5.0f}; // normal normalised to Back; z = 5
    EXPECT_VEC3_NEAR(wall.normal, Vector3::Back, 0.0f);
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({0.0f, 0.0f, 0.0f}), 5.0f);
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({0.0f, 0.0f, 5.0f}), 0.0f);
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({0.0f, 0.0f, 7.0f}), -2.0f);
    EXPECT_TRUE(wall.GetSide({0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(wall.GetSide({0.0f, 0.0f, 9.0f}));
    EXPECT_FALSE(wall.GetSide({0.0f, 0.0f, 5.0f})) << "points on the plane are not on the positive side";
    // The distances here are 5 and 4, both positive; in the next pair they are 5 and -3.
    EXPECT_TRUE(wall.SameSide({1.0f, 1.0f, 0.0f}, {-4.0f, 2.0f, 1.0f}));
    EXPECT_FALSE(wall.SameSide({1.0f, 1.0f, 0.0f}, {-4.0f, 2.0f, 8.0f}));
    EXPECT_VEC3_NEAR(wall.ClosestPointOnPlane({3.0f, 4.0f, -1.0f}), Vector3(3.0f, 4.0f, 5.0f), 1e-6f);
    // The plane stays where it is but faces the other way, so the origin goes from 5 in front to 5
    // behind.
    const Plane flipped = wall.Flipped();
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({0.0f, 0.0f, 0.0f}), -5.0f);
}

TEST(PlaneShape, ThreePointsFollowTheCrossProduct)
{
    // The order of the points decides which way the plane faces; swapping the last two would turn
    // the normal up.
    const Plane p{Vector3(0.0f, 2.0f, 0.0f), Vector3(1.0f, 2.0f, 0.0f), Vector3(0.0f, 2.0f, 1.0f)};
    // Cross(Right, Forward) points down in our left-handed world.
    EXPECT_VEC3_NEAR(p.normal, Vector3::Down, 1e-6f);
    // The point lies 2 below the plane y = 2, which is the positive side because the normal points
    // down.
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5.0f, 0.0f, 5.0f}), 2.0f);
    EXPECT_EQ(Plane().ToString(), "(normal:(0.00, 1.00, 0.00), distance:0.00)");
}

} // namespace
