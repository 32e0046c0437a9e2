/*
 * Checks integer vectors used as grid coordinates: arithmetic, measures, float conversion, hashing
 * and text. Many inputs sit at the ends of the int range, where plain int arithmetic would
 * overflow, and the expected results clamp to the nearest limit instead of wrapping. Each test
 * builds its own values and stands alone.
 */
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

using namespace engine;

namespace
{

TEST(VectorIntArithmetic, ComponentWiseOperators)
{
    const Vector2Int a{3, -4};
    EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
    EXPECT_EQ(a - Vector2Int(1, 1), Vector2Int(2, -5));
    EXPECT_EQ(-a, Vector2Int(-3, 4));
    EXPECT_EQ(a * 3, Vector2Int(9, -12));
    EXPECT_EQ(3 * a, Vector2Int(9, -12));
    EXPECT_EQ(a * Vector2Int(2, 3), Vector2Int(6, -12));
    // Division truncates towards zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_NE(a, Vector2Int(3, 4));

    // Adding one gives (2, 3, 4), subtracting up gives (2, 2, 4), and doubling gives (4, 4, 8).
    Vector3Int b{1, 2, 3};
    b += Vector3Int::One;
    b -= Vector3Int::Up;
    b *= 2;
    EXPECT_EQ(b, Vector3Int(4, 4, 8));
    EXPECT_EQ(Vector3Int::Forward + Vector3Int::Back, Vector3Int::Zero);
    EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, -2), Vector3Int(2, 3, -4)), Vector3Int(1, 3, -4));
    EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, -2), Vector3Int(2, 3, -4)), Vector3Int(2, 5, -2));
    EXPECT_EQ(Vector2Int::Clamp(Vector2Int(-5, 50), Vector2Int(0, 0), Vector2Int(10, 10)), Vector2Int(0, 10));
}

TEST(VectorIntArithmetic, SaturatesAtTheIntRangeAndDividesByZeroSafely)
{
    EXPECT_EQ(Vector2Int(INT_MAX, INT_MIN) + Vector2Int(1, -1), Vector2Int(INT_MAX, INT_MIN));
    EXPECT_EQ(Vector2Int(INT_MIN, 0) - Vector2Int(1, 0), Vector2Int(INT_MIN, 0));
    // Negating INT_MIN has no int result, so it becomes INT_MAX.
    EXPECT_EQ(-Vector2Int(INT_MIN, INT_MAX), Vector2Int(INT_MAX, -INT_MAX));
    // The first two products are 2 to the 40th in size and saturate by sign, while the third fits.
    EXPECT_EQ(Vector3Int(1 << 20, -(1 << 20), 2) * (1 << 20), Vector3Int(INT_MAX, INT_MIN, 1 << 21));
    // Every component becomes 0, whatever the sign of its dividend.
    EXPECT_EQ(Vector3Int(5, -5, 0) / 0, Vector3Int::Zero);
    EXPECT_EQ(Vector3Int(INT_MIN, 4, 0) / -1, Vector3Int(INT_MAX, -4, 0));
}

TEST(VectorIntMeasures, LengthsStayExactAtTheExtremes)
{
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector2Int(INT_MAX, 0).SqrMagnitude(), int64_t{INT_MAX} * INT_MAX);
    // Two squares of 2 to the 62nd add up to 2 to the 63rd, one more than int64_t holds, so the
    // sum saturates.
    EXPECT_EQ(Vector2Int(INT_MIN, INT_MIN).SqrMagnitude(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Vector3Int(INT_MIN, INT_MIN, INT_MIN).SqrMagnitude(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Vector3Int(1, 2, 2).SqrMagnitude(), 9);
    // The difference between the two x values does not fit an int and must be taken in a wider
    // type.
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(INT_MIN, 0, 0), Vector3Int(INT_MAX, 0, 0)),
                    4294967295.0f);
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(1, 1), Vector2Int(4, 5)), 5.0f);
}

TEST(VectorIntConversion, FromFloatsClampsAndMapsNaNToZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(1.5f, -1.5f, nan)), Vector3Int(1, -2, 0));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(1.5f, -1.5f, 1e20f)), Vector3Int(2, -1, INT_MAX));
    // Halves round to the even neighbour: 2.5 gives 2, while 1.5 below also gives 2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, -2.5f, -1e20f)), Vector3Int(2, -2, INT_MIN));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.1f, 0.9f)), Vector2Int(-1, 0));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.9f, 0.1f)), Vector2Int(0, 1));
    EXPECT_TRUE(static_cast<Vector3>(Vector3Int(1, -2, 3)) == Vector3(1.0f, -2.0f, 3.0f));
    EXPECT_TRUE(static_cast<Vector2>(Vector2Int(1, -2)) == Vector2(1.0f, -2.0f));
}

TEST(VectorIntHash, NeighbouringCellsAreDistinctKeys)
{
    std::unordered_set<Vector2Int> cells2;
    std::unordered_set<Vector3Int> cells3;
    for (int x = -8; x < 8; ++x)
    {
        for (int y = -8; y < 8; ++y)
        {
            cells2.insert({x, y});
            for (int z = -2; z < 2; ++z)
                cells3.insert({x, y, z});
        }
    }
    EXPECT_EQ(cells2.size(), 16u * 16u);
    EXPECT_EQ(cells3.size(), 16u * 16u * 4u);
    // A hash that merely summed or XORed the components would collide on swapped coordinates.
    EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));
    EXPECT_NE(std::hash<Vector3Int>{}({1, 2, 3}), std::hash<Vector3Int>{}({3, 2, 1}));

    std::unordered_map<Vector3Int, int> lookup{{{1, 2, 3}, 7}};
    EXPECT_EQ(lookup.at(Vector3Int(1, 2, 3)), 7);
    EXPECT_EQ(lookup.count(Vector3Int(1, 2, 4)), 0u);
}

TEST(VectorIntToString, PlainIntegers)
{
    EXPECT_EQ(Vector2Int(3, -4).ToString(), "(3, -4)");
    EXPECT_EQ(Vector3Int(INT_MIN, 0, 7).ToString(), "(-2147483648, 0, 7)");
}

} // namespace
