/*
 * Checks 4x4 matrices as transforms of column vectors: translation sits in the last column, and a
 * product applies its right-hand factor first. Element access comes before points, directions and
 * products, and inverses are judged by multiplying back instead of by listed numbers. Rotations
 * are built from quaternions, so the two types must agree on which way a turn goes.
 */
#include "engine/math/Matrix4x4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace
{

// EXPECT does not stop at a mismatch, so one failing comparison lists every wrong element with its
// place.
void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance)
{
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(a.Get(row, column), b.Get(row, column), tolerance)
                << "at (" << row << ", " << column << ")";
    }
}

TEST(Matrix4x4Basics, DefaultIsIdentityAndAccessorsAgree)
{
    const Matrix4x4 m;
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_TRUE(Matrix4x4::Identity.IsIdentity());
    EXPECT_FALSE(Matrix4x4::Zero.IsIdentity());

    Matrix4x4 n;
    n.Set(1, 3, 7.0f);
    // The first digit is the row and the second the column, so the value shows up as y of column 3
    // and as w of row 1. Mixed-up indices would fail here.
    EXPECT_EQ(n.m13, 7.0f);
    EXPECT_EQ(n.GetColumn(3).y, 7.0f);
    EXPECT_EQ(n.GetRow(1).w, 7.0f);
    n.SetRow(2, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(n.m20, 1.0f);
    EXPECT_EQ(n.m23, 4.0f);
    n.SetColumn(0, {9.0f, 8.0f, 7.0f, 6.0f});
    EXPECT_EQ(n.m30, 6.0f);
    EXPECT_EQ(n.Transpose().Transpose(), n);
    EXPECT_EQ(n.Transpose().m32, n.m23);

    // Out-of-range indices are harmless.
    EXPECT_EQ(n.Get(4, 0), 0.0f);
    EXPECT_EQ(n.Get(0, -1), 0.0f);
    n.Set(-1, 9, 5.0f);
    n.SetColumn(7, Vector4::One);
    EXPECT_TRUE(n.GetRow(4) == Vector4::Zero);
}

TEST(Matrix4x4Transform, TRSScalesThenRotatesThenMoves)
{
    const Matrix4x4 m =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    // The scale takes Forward to z = 2, the 90 degree turn makes that x = 2, and the move adds (1,
    // 2, 3) for (3, 2, 3). MultiplyVector below leaves out the move and stops at (2, 0, 0).
    EXPECT_VEC3_NEAR(m.MultiplyPoint3x4(Vector3::Forward), Vector3(3.0f, 2.0f, 3.0f), 1e-5f);
    EXPECT_VEC3_NEAR(m.MultiplyPoint(Vector3::Forward), Vector3(3.0f, 2.0f, 3.0f), 1e-5f);
    EXPECT_VEC3_NEAR(m.MultiplyVector(Vector3::Forward), Vector3(2.0f, 0.0f, 0.0f), 1e-5f);
    EXPECT_VEC3_NEAR(m.GetPosition(), Vector3(1.0f, 2.0f, 3.0f), 0.0f);

    const Quaternion q = Quaternion::Euler(30.0f, -50.0f, 10.0f);
    const Vector3 p{0.5f, -1.0f, 2.0f};
    EXPECT_VEC3_NEAR(Matrix4x4::Rotate(q).MultiplyVector(p), q * p, 1e-5f);
    EXPECT_VEC3_NEAR(Matrix4x4::Scale({1.0f, 2.0f, 3.0f}).MultiplyPoint(p), Vector3(0.5f, -2.0f, 6.0f),
                     1e-6f);
    EXPECT_VEC3_NEAR(Matrix4x4::Translate({1.0f, 1.0f, 1.0f}).MultiplyVector(p), p, 0.0f);
}

TEST(Matrix4x4Transform, ProductAppliesTheRightHandSideFirst)
{
    const Matrix4x4 move = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Turning first gives x = 1, and the move makes it 11. In the other order the point (10, 0, 1)
    // is turned, which sends x to -z and z to x, giving (1, 0, -10).
    EXPECT_VEC3_NEAR((move * turn).MultiplyPoint(Vector3::Forward), Vector3(11.0f, 0.0f, 0.0f), 1e-5f);
    EXPECT_VEC3_NEAR((turn * move).MultiplyPoint(Vector3::Forward), Vector3(1.0f, 0.0f, -10.0f), 1e-5f);
    const Vector4 v = move * Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(v == Vector4(10.0f, 0.0f, 0.0f, 1.0f));
    ExpectMatrixNear(Matrix4x4::Identity * turn, turn, 0.0f);
}

TEST(Matrix4x4Transform, MultiplyPointDividesByW)
{
    Matrix4x4 projective;
    projective.SetRow(3, {0.0f, 0.0f, 1.0f, 0.0f}); // w = z, as a perspective projection does
    EXPECT_VEC3_NEAR(projective.MultiplyPoint({2.0f, 4.0f, 2.0f}), Vector3(1.0f, 2.0f, 1.0f), 1e-6f);
    // w = 0 would divide by zero; the undivided point comes back instead.
    EXPECT_VEC3_NEAR(projective.MultiplyPoint({2.0f, 4.0f, 0.0f}), Vector3(2.0f, 4.0f, 0.0f), 0.0f);
    // MultiplyPoint3x4 leaves out the last row and never divides, so it suits only matrices whose
    // last row is (0, 0, 0, 1).
    EXPECT_VEC3_NEAR(projective.MultiplyPoint3x4({2.0f, 4.0f, 2.0f}), Vector3(2.0f, 4.0f, 2.0f), 0.0f);
}

TEST(Matrix4x4Inverse, RoundTripsForTypicalMatrices)
{
    // The last row is not (0, 0, 0, 1), so an inverse that handles only moves, turns and scales
    // would fail on this matrix.
    Matrix4x4 general{{2.0f, 0.5f, 0.0f, 0.1f},
                      {0.0f, 1.0f, -1.0f, 0.0f},
                      {1.0f, 0.0f, 3.0f, 0.2f},
                      {4.0f, -2.0f, 1.0f, 1.0f}};
    const Matrix4x4 cases[] = {
        Matrix4x4::Identity,
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {1.0f, 1.0f, 1.0f}),
        Matrix4x4::TRS({-5.0f, 0.0f, 8.0f}, Quaternion::Euler(-80.0f, 135.0f, 0.0f), {0.5f, 3.0f, -2.0f}),
        Matrix4x4::Scale({100.0f, 0.01f, 1.0f}),
        general,
    };
    const Vector3 p{0.3f, -1.2f, 2.5f};
    for (const Matrix4x4& m : cases)
    {
        const Matrix4x4 inverse = m.Inverse();
        // In exact arithmetic one product would be enough, but rounding errors differ between the
        // two orders, and both must stay within tolerance.
        ExpectMatrixNear(m * inverse, Matrix4x4::Identity, 1e-5f);
        ExpectMatrixNear(inverse * m, Matrix4x4::Identity, 1e-5f);
        EXPECT_VEC3_NEAR(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f);
    }
}

TEST(Matrix4x4Inverse, SingularGivesZero)
{
    // A zero scale flattens one axis, so the determinant is 0 and nothing can undo it. The zero
    // matrix is returned, which callers can test for.
    EXPECT_TRUE(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).Inverse() == Matrix4x4::Zero);
    EXPECT_TRUE(Matrix4x4::Zero.Inverse() == Matrix4x4::Zero);
}

TEST(Matrix4x4Inverse, DeterminantMatchesScale)
{
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f);
    // A rotation keeps volume, so its determinant is 1; mirroring one axis, as below, gives -1.
    EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(33.0f, 44.0f, 55.0f)).Determinant(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({-1.0f, 1.0f, 1.0f}).Determinant(), -1.0f);
}

TEST(Matrix4x4Format, RowsOnSeparateLines)
{
    // The argument sets the number of decimals. The move fills the last column, so its parts end
    // the first three rows, and no newline follows the last one.
    const std::string text = Matrix4x4::Translate({1.0f, 2.0f, 3.0f}).ToString(1);
    EXPECT_EQ(text, "(1.0, 0.0, 0.0, 1.0)\n(0.0, 1.0, 0.0, 2.0)\n(0.0, 0.0, 1.0, 3.0)\n(0.0, 0.0, 0.0, 1.0)");
}

} // namespace
