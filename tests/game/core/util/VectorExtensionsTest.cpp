// Points around a centre and random offsets, drawn from the shared random source.

#include "game/core/util/VectorExtensions.h"
#include "game/core/util/Vector3Extension.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/game/core/util/ScriptedSharedRandom.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;

constexpr float EPS = 1e-5f;

// Angles are in degrees from +X towards +Z, and the centre's height is kept: 90 degrees at radius
// 3 turns z = 2 into 5 and leaves x at 1.
TEST(VectorExtensions, PointsLieOnTheGroundAroundTheCentre)
{
    const Vector3 centre(1.0f, 5.0f, 2.0f);
    EXPECT_VEC3_NEAR(VectorExtensions::GetPointInRadius(centre, 0.0f, 3.0f), Vector3(4.0f, 5.0f, 2.0f), EPS);
    EXPECT_VEC3_NEAR(VectorExtensions::GetPointInRadius(centre, 90.0f, 3.0f), Vector3(1.0f, 5.0f, 5.0f), EPS);
    EXPECT_VEC3_NEAR(VectorExtensions::GetPointInRadius(centre, 180.0f, 3.0f), Vector3(-2.0f, 5.0f, 2.0f),
                     1e-4f);

    // The radius comes from the shared source: its lowest and highest draws give the two ends.
    silk::test::ScriptedSharedRandom random;
    // Draws of 0, 1 and 0.5 over the range 2 to 4 give radii 2, 4 and 3, consumed in call order by
    // the three checks below.
    random.Source().QueueUnits({0.0, 1.0, 0.5});
    EXPECT_VEC3_NEAR(VectorExtensions::GetPointInRandomRadius(centre, 0.0f, 2.0f, 4.0f),
                     Vector3(3.0f, 5.0f, 2.0f), EPS);
    EXPECT_VEC3_NEAR(VectorExtensions::GetPointInRandomRadius(centre, 0.0f, 2.0f, 4.0f),
                     Vector3(5.0f, 5.0f, 2.0f), EPS);
    EXPECT_VEC3_NEAR(VectorExtensions::GetPointInRandomRadius(centre, 90.0f, 2.0f, 4.0f),
                     Vector3(1.0f, 5.0f, 5.0f), EPS);
}

TEST(Vector3Extension, RandomizeOffsetsEachAxisInTurnWithinHalfTheValue)
{
    silk::test::ScriptedSharedRandom random;
    random.Source().QueueUnits({0.0, 1.0, 0.5});
    // A value of 2 allows offsets from -1 to +1. The draws 0, 1, 0.5 become -1, +1 and 0 for x, y
    // and z, so a different axis order would change the result.
    EXPECT_VEC3_NEAR(Vector3Extension::Randomize(Vector3(1.0f, 2.0f, 3.0f), 2.0f), Vector3(0.0f, 3.0f, 3.0f),
                     EPS);
}

} // namespace
