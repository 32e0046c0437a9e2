/*
 * Checks the geometry beneath the physics without any world: overlap tests between pairs of
 * shapes, bounds and closest points, and the grid that proposes pairs of boxes. Each overlap case
 * is run in both orders, which must agree on depth and give opposite normals. The grid is compared
 * with a brute-force search over the same pseudo-random boxes, so a missing, extra or repeated
 * pair shows up.
 */
#include "engine/physics/Broadphase.h"
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace engine;

namespace
{

ColliderShape Ball(float x, float y, float z, float r)
{
    return ColliderShape::Sphere({x, y, z}, r);
}
// The size is given as half a side, so a half of 1 reaches from -1 to 1; yaw is in degrees about
// the y axis.
ColliderShape Cube(float x, float y, float z, float half, float yaw = 0)
{
    return ColliderShape::Box({x, y, z}, Quaternion::Euler(0, yaw, 0), {half, half, half});
}
// The points a and b end the inner segment, and the surface reaches r beyond them.
ColliderShape Pill(const Vector3& a, const Vector3& b, float r)
{
    return ColliderShape::Capsule(a, b, r);
}

struct OverlapCase
{
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlap;
    float depth;    // checked when overlapping
    Vector3 normal; // from a towards b
};

class Overlaps : public ::testing::TestWithParam<OverlapCase>
{
};

TEST_P(Overlaps, DepthAndNormalBothWays)
{
    const OverlapCase& c = GetParam();
    ShapeContact ab;
    ShapeContact ba;
    // Assertions stop the test here, because depth and normal are compared only after both orders
    // agree that there is an overlap.
    ASSERT_EQ(ShapesOverlap(c.a, c.b, ab), c.overlap) << c.name;
    ASSERT_EQ(ShapesOverlap(c.b, c.a, ba), c.overlap) << c.name;
    if (!c.overlap) return;
    EXPECT_NEAR(ab.depth, c.depth, 1e-3f) << c.name;
    EXPECT_NEAR(ba.depth, c.depth, 1e-3f) << c.name;
    EXPECT_NEAR(ab.normal.x, c.normal.x, 1e-3f) << c.name;
    EXPECT_NEAR(ab.normal.y, c.normal.y, 1e-3f) << c.name;
    EXPECT_NEAR(ab.normal.z, c.normal.z, 1e-3f) << c.name;
    EXPECT_NEAR(ba.normal.x, -c.normal.x, 1e-3f) << c.name;
    EXPECT_NEAR(ba.normal.y, -c.normal.y, 1e-3f) << c.name;
    EXPECT_NEAR(ba.normal.z, -c.normal.z, 1e-3f) << c.name;
}

// Touching counts as overlap with depth 0. For the sphere centre inside a box, the face at x 1 is
// 0.2 away and the radius adds 0.5, giving 0.7. A box turned by 45 degrees reaches 1.414 along x,
// so against a plain box it overlaps at a distance of 2.3 but not at 2.5. The crossing capsules
// have axes 0.8 apart and radii summing to 1, hence 0.2. Tests are named by index because gtest
// allows no spaces in names.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Overlaps,
    ::testing::Values(
        OverlapCase{"spheres apart", Ball(0, 0, 0, 1), Ball(2.5f, 0, 0, 1), false, 0, {}},
        OverlapCase{"spheres overlapping", Ball(0, 0, 0, 1), Ball(1.5f, 0, 0, 1), true, 0.5f, {1, 0, 0}},
        OverlapCase{"spheres touching", Ball(0, 0, 0, 1), Ball(0, 2, 0, 1), true, 0, {0, 1, 0}},
        OverlapCase{"sphere on a box face", Ball(0, 1.4f, 0, 0.5f), Cube(0, 0, 0, 1), true, 0.1f, {0, -1, 0}},
        OverlapCase{"sphere off a box corner", Ball(1.5f, 1.5f, 1.5f, 0.5f), Cube(0, 0, 0, 1), false, 0, {}},
        OverlapCase{
            "sphere centre inside a box", Ball(0.8f, 0, 0, 0.5f), Cube(0, 0, 0, 1), true, 0.7f, {-1, 0, 0}},
        OverlapCase{"sphere by a turned box's corner",
                    Ball(1.7f, 0, 0, 0.5f),
                    Cube(0, 0, 0, 1, 45),
                    true,
                    1.414f + 0.5f - 1.7f,
                    {-1, 0, 0}},
        OverlapCase{
            "sphere past a turned box's corner", Ball(2.0f, 0, 0, 0.5f), Cube(0, 0, 0, 1, 45), false, 0, {}},
        OverlapCase{"boxes side by side", Cube(0, 0, 0, 1), Cube(1.8f, 0.3f, 0, 1), true, 0.2f, {1, 0, 0}},
        OverlapCase{"boxes apart", Cube(0, 0, 0, 1), Cube(2.1f, 0, 0, 1), false, 0, {}},
        OverlapCase{"turned box against a box",
                    Cube(0, 0, 0, 1),
                    Cube(2.3f, 0, 0, 1, 45),
                    true,
                    1 + 1.414f - 2.3f,
                    {1, 0, 0}},
        OverlapCase{"turned box just apart", Cube(0, 0, 0, 1), Cube(2.5f, 0, 0, 1, 45), false, 0, {}},
        OverlapCase{"capsule side on a sphere",
                    Pill({-1, 0, 0}, {1, 0, 0}, 0.5f),
                    Ball(0.3f, 0.9f, 0, 0.5f),
                    true,
                    0.1f,
                    {0, 1, 0}},
        OverlapCase{"capsules crossing",
                    Pill({-1, 0, 0}, {1, 0, 0}, 0.5f),
                    Pill({0, 0.8f, -1}, {0, 0.8f, 1}, 0.5f),
                    true,
                    0.2f,
                    {0, 1, 0}},
        OverlapCase{"capsules parallel apart",
                    Pill({-1, 0, 0}, {1, 0, 0}, 0.5f),
                    Pill({-1, 1.1f, 0}, {1, 1.1f, 0}, 0.5f),
                    false,
                    0,
                    {}},
        OverlapCase{"capsule lying on a box",
                    Pill({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f),
                    Cube(0, 0, 0, 1),
                    true,
                    0.1f,
                    {0, -1, 0}},
        OverlapCase{"capsule end by a box",
                    Pill({1.3f, 0, 0}, {4, 0, 0}, 0.5f),
                    Cube(0, 0, 0, 1),
                    true,
                    0.2f,
                    {-1, 0, 0}},
        OverlapCase{
            "capsule above a box", Pill({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), Cube(0, 0, 0, 1), false, 0, {}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return "Case" + std::to_string(info.index); });

TEST(Shapes, ACapsuleThroughABoxLeavesFromItsDeepestPoint)
{
    // The deepest points sit where two faces are equally near, so only the depth is certain.
    ShapeContact contact;
    ASSERT_TRUE(ShapesOverlap(Pill({0, -3, 0.5f}, {0, 3, 0.5f}, 0.25f), Cube(0, 0, 0, 1), contact));
    // The axis runs at z 0.5, so the nearest face is 0.5 away, and the radius adds 0.25.
    EXPECT_NEAR(contact.depth, 0.75f, 1e-3f);
    EXPECT_NEAR(contact.normal.Magnitude(), 1.0f, 1e-5f);
}

TEST(Shapes, BoundsClosestPointAndDistance)
{
    const ColliderShape box = Cube(0, 0, 0, 1, 45);
    const Bounds b = box.WorldBounds();
    // The turn widens the bounds to √2 along x and leaves y as it was.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-5f);
    EXPECT_NEAR(box.Distance({3, 0, 0}), 3 - std::sqrt(2.0f), 1e-4f);
    // A point inside has distance exactly 0, not a negative depth.
    EXPECT_EQ(box.Distance({0.2f, 0.3f, 0}), 0.0f);

    const ColliderShape pill = Pill({0, 0, 0}, {0, 2, 0}, 0.5f);
    EXPECT_NEAR(pill.WorldBounds().Max().y, 2.5f, 1e-6f);
    // The nearest point of the segment is (0, 1, 0), and the surface lies one radius from it
    // towards the query point.
    EXPECT_NEAR(pill.ClosestPoint({3, 1, 0}).x, 0.5f, 1e-6f);
    // Above the end at y 2 the rounded cap adds 0.5, leaving 4 - 2.5 = 1.5.
    EXPECT_NEAR(pill.Distance({0, 4, 0}), 1.5f, 1e-6f);

    ColliderShape moved = Ball(0, 0, 0, 1);
    moved.Translate({1, 2, 3});
    // The centre is now at y 2 and the radius is 1, so the top is at y 3.
    EXPECT_NEAR(moved.ClosestPoint({1, 10, 3}).y, 3.0f, 1e-6f);
    ColliderShape nan = Ball(std::nanf(""), 0, 0, 1);
    EXPECT_FALSE(nan.IsFinite());
    EXPECT_TRUE(moved.IsFinite());
}

// A small deterministic generator so the broadphase check sees the same boxes every run.
struct Lcg
{
    uint64_t state = 0x9E3779B97F4A7C15ull;
    float Next(float lo, float hi)
    {
        // The product is meant to wrap: unsigned overflow is defined as arithmetic modulo 2^64, so
        // the sequence is the same on every platform.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the top 24 bits, since the low bits of such a generator repeat quickly. 24 bits
        // fit a float exactly, so unit stays below 1.
        const float unit = static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
        return lo + (hi - lo) * unit;
    }
};

TEST(Broadphase, FindsExactlyTheOverlappingPairsWithAMobileSide)
{
    // The pairs found must not depend on the cell size, so fine and coarse grids face the same
    // boxes.
    for (float cellSize : {0.5f, 2.0f, 7.0f})
    {
        // Created inside the loop so that the sequence restarts for each cell size.
        Lcg random;
        std::vector<Bounds> boxes;
        std::vector<uint8_t> mobile;
        for (int i = 0; i < 400; ++i)
        {
            // Braces fix the order of the three calls from left to right; in plain call
            // parentheses it would be unspecified and the boxes could differ between compilers.
            const Vector3 centre{random.Next(-30, 30), random.Next(-2, 4), random.Next(-30, 30)};
            const float size = random.Next(0.1f, 3.0f);
            boxes.emplace_back(centre, Vector3(size, size * 0.5f, size));
            mobile.push_back(random.Next(0, 1) < 0.6f ? 1 : 0);
        }
        // A floor and a wide zone sit on coarser levels.
        boxes.emplace_back(Vector3(0, -1, 0), Vector3(80, 1, 80));
        mobile.push_back(0);
        boxes.emplace_back(Vector3(5, 0, 5), Vector3(30, 4, 30));
        mobile.push_back(1);

        // The reference answer tests every pair with i < j and skips those where neither side is
        // mobile.
        std::set<std::pair<uint32_t, uint32_t>> expected;
        for (uint32_t i = 0; i < boxes.size(); ++i)
            for (uint32_t j = i + 1; j < boxes.size(); ++j)
                if ((mobile[i] || mobile[j]) && boxes[i].Intersects(boxes[j])) expected.insert({i, j});

        Broadphase grid;
        grid.SetCellSize(cellSize);
        // Proxy ids must come out as 0, 1, 2 and so on, because the found pairs are compared with
        // box indices.
        for (size_t i = 0; i < boxes.size(); ++i)
            ASSERT_EQ(grid.CreateProxy(boxes[i], mobile[i] != 0), i);
        std::vector<Broadphase::Candidate> found;
        grid.FindPairs(found);
        std::set<std::pair<uint32_t, uint32_t>> got;
        for (const auto& c : found)
        {
            EXPECT_LT(c.first, c.second);
            // insert reports false for a pair already in the set, which catches a pair found
            // through several shared cells.
            EXPECT_TRUE(got.insert({c.first, c.second}).second)
                << "reported twice: " << c.first << ", " << c.second;
        }
        EXPECT_EQ(got, expected) << "cell size " << cellSize;
        // Guards against a pass on a scene with hardly any overlaps.
        EXPECT_GT(expected.size(), 100u);

        // The same input gives the same order.
        std::vector<Broadphase::Candidate> again;
        grid.FindPairs(again);
        // Asserted first because the loop indexes both lists together.
        ASSERT_EQ(again.size(), found.size());
        for (size_t k = 0; k < found.size(); ++k)
            EXPECT_TRUE(again[k].first == found[k].first && again[k].second == found[k].second);
    }
}

TEST(Broadphase, FarAwayBoxesAndBadCellSizes)
{
    Broadphase grid;
    grid.SetCellSize(0);
    grid.SetCellSize(-1);
    grid.SetCellSize(std::nanf(""));
    // Zero, negative and NaN sizes are ignored, and the default stays in place.
    EXPECT_EQ(grid.CellSize(), Broadphase::DEFAULT_CELL_SIZE);
    // Beyond the int range of cells the boxes share the edge cells and are still told apart exactly.
    const std::vector<Bounds> boxes = {Bounds({1e30f, 0, 0}, {1, 1, 1}), Bounds({1e30f, 0, 0}, {1, 1, 1}),
                                       Bounds({-1e30f, 0, 0}, {1, 1, 1})};
    for (const Bounds& box : boxes)
        grid.CreateProxy(box, true);
    std::vector<Broadphase::Candidate> found;
    grid.FindPairs(found);
    // All three boxes are mobile, so only geometry decides: the two equal boxes pair up, and the
    // one at the opposite end joins neither.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, 0u);
    EXPECT_EQ(found[0].second, 1u);
}

} // namespace
