/*
 * Gives the math tests approximate comparisons for vectors and rotations that print both values on
 * failure. Each macro at the end hands its arguments to a predicate formatter, which GoogleTest
 * calls with the source text of the three arguments followed by their values. The formatters only
 * return a result; the EXPECT form of the macro reports a mismatch and lets the test go on.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace silk::test
{

// Component-wise closeness with the values printed on failure, for EXPECT_PRED_FORMAT3.
inline ::testing::AssertionResult Near3(const char* aExpr, const char* bExpr, const char*,
                                        const engine::Vector3& a, const engine::Vector3& b, float tolerance)
{
    // The bound itself passes, so a tolerance of 0 demands equal values. A NaN component makes its
    // comparison false and therefore fails.
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
        std::fabs(a.z - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aExpr << " = " << a.ToString(6) << " but " << bExpr << " = "
                                         << b.ToString(6) << " (tolerance " << tolerance << ")";
}

inline ::testing::AssertionResult Near2(const char* aExpr, const char* bExpr, const char*,
                                        const engine::Vector2& a, const engine::Vector2& b, float tolerance)
{
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aExpr << " = " << a.ToString(6) << " but " << bExpr << " = "
                                         << b.ToString(6) << " (tolerance " << tolerance << ")";
}

// Same rotation (q and -q count as the same) within a tolerance in degrees.
inline ::testing::AssertionResult SameRotation(const char* aExpr, const char* bExpr, const char*,
                                               const engine::Quaternion& a, const engine::Quaternion& b,
                                               float degrees)
{
    // Computed here in double: Quaternion::Angle snaps anything under ~0.16 degrees to 0.
    const double dot = double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w;
    // Dividing by both lengths lets quaternions that are slightly off unit length compare by
    // rotation alone.
    const double lengths =
        std::sqrt((double{a.x} * a.x + double{a.y} * a.y + double{a.z} * a.z + double{a.w} * a.w) *
                  (double{b.x} * b.x + double{b.y} * b.y + double{b.z} * b.z + double{b.w} * b.w));
    // fabs makes q and -q agree, and fmin stops rounding from pushing the cosine above 1, where
    // acos gives NaN. A zero quaternion gets cosine 0, that is 180 degrees, so it fails under any
    // smaller tolerance.
    const double cosine = lengths > 0.0 ? std::fmin(1.0, std::fabs(dot) / lengths) : 0.0;
    // The dot product is the cosine of half the turn, hence the factor 2: rotations 90 degrees
    // apart give 0.7071, whose acos is 45 degrees.
    const double angle = 2.0 * std::acos(cosine) * 180.0 / 3.14159265358979323846;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aExpr << " = " << a.ToString(6) << " and " << bExpr << " = "
                                         << b.ToString(6) << " differ by " << angle << " degrees";
}

} // namespace silk::test

#define EXPECT_VEC3_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::silk::test::Near3, a, b, tol)
#define EXPECT_VEC2_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(::silk::test::Near2, a, b, tol)
#define EXPECT_SAME_ROTATION(a, b, deg) EXPECT_PRED_FORMAT3(::silk::test::SameRotation, a, b, deg)
