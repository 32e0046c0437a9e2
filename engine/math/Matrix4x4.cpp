/*
 * Implements 4x4 transform matrices: element access, inversion, multiplication, and building from
 * position, rotation and scale. The state is sixteen float fields, and columns are the usual unit
 * of work: Get, Set, the matrix product and the comparison go through GetColumn or SetColumn.
 * Determinant and Inverse instead copy the fields into a flat array of doubles, run one shared
 * cofactor routine and narrow to float at the end. TRS does the arithmetic for the builders;
 * Translate, Rotate and Scale call it with neutral values for the parts they leave out.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/MathFormat.h"

#include <array>
#include <cmath>

namespace engine
{
namespace
{
using Entries = std::array<double, 16>; // column-major: index = column * 4 + row

// Widens the fields to double in the index order of Entries, so m12 (row 1, column 2) lands at 2 *
// 4 + 1 = 9. Adjugate and FromEntries rely on this same order.
Entries ToEntries(const Matrix4x4& m)
{
    return {m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31,
            m.m02, m.m12, m.m22, m.m32, m.m03, m.m13, m.m23, m.m33};
}

Matrix4x4 FromEntries(const Entries& e)
{
    auto f = [&e](int i) { return static_cast<float>(e[i]); };
    // Each brace group is one column for the constructor, so the groups follow the array order
    // directly.
    return {{f(0), f(1), f(2), f(3)},
            {f(4), f(5), f(6), f(7)},
            {f(8), f(9), f(10), f(11)},
            {f(12), f(13), f(14), f(15)}};
}

// Lets a loop or caller pick a named field by number; when v is a matrix column, the index is the
// row.
float Component(const Vector4& v, int index)
{
    switch (index)
    {
    case 0:
        return v.x;
    case 1:
        return v.y;
    case 2:
        return v.z;
    case 3:
        return v.w;
    default:
        return 0.0f;
    }
}

void SetComponent(Vector4& v, int index, float value)
{
    switch (index)
    {
    case 0:
        v.x = value;
        break;
    case 1:
        v.y = value;
        break;
    case 2:
        v.z = value;
        break;
    case 3:
        v.w = value;
        break;
    default:
        break;
    }
}

bool InRange(int index)
{
    return index >= 0 && index < 4;
}

// Cofactors of the 4x4 matrix (the adjugate, transposed into place) and the determinant, in double.
double Adjugate(const Entries& m, Entries& inv)
{
    // Every term reads m while inv is being filled, so the two must be different arrays. inv keeps
    // the column-major layout: inv[4] is row 0, column 1 of the adjugate.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Row 0 of the adjugate times column 0 of the matrix gives the determinant, reusing cofactors
    // already computed. For a diagonal of 2, 3, 4, 1 this is 2 * 12 = 24, the other products being
    // 0.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}
} // namespace

float Matrix4x4::Get(int row, int column) const
{
    if (!InRange(row) || !InRange(column)) return 0.0f;
    return Component(GetColumn(column), row);
}

void Matrix4x4::Set(int row, int column, float value)
{
    if (!InRange(row) || !InRange(column)) return;
    // The column is copied, changed in one slot and written back, so its other three entries keep
    // their values.
    Vector4 c = GetColumn(column);
    SetComponent(c, row, value);
    SetColumn(column, c);
}

Vector4 Matrix4x4::GetColumn(int index) const
{
    switch (index)
    {
    case 0:
        return {m00, m10, m20, m30};
    case 1:
        return {m01, m11, m21, m31};
    case 2:
        return {m02, m12, m22, m32};
    case 3:
        return {m03, m13, m23, m33};
    default:
        return {};
    }
}

Vector4 Matrix4x4::GetRow(int index) const
{
    switch (index)
    {
    case 0:
        return {m00, m01, m02, m03};
    case 1:
        return {m10, m11, m12, m13};
    case 2:
        return {m20, m21, m22, m23};
    case 3:
        return {m30, m31, m32, m33};
    default:
        return {};
    }
}

void Matrix4x4::SetColumn(int index, const Vector4& c)
{
    switch (index)
    {
    case 0:
        m00 = c.x, m10 = c.y, m20 = c.z, m30 = c.w;
        break;
    case 1:
        m01 = c.x, m11 = c.y, m21 = c.z, m31 = c.w;
        break;
    case 2:
        m02 = c.x, m12 = c.y, m22 = c.z, m32 = c.w;
        break;
    case 3:
        m03 = c.x, m13 = c.y, m23 = c.z, m33 = c.w;
        break;
    default:
        break;
    }
}

void Matrix4x4::SetRow(int index, const Vector4& r)
{
    switch (index)
    {
    case 0:
        m00 = r.x, m01 = r.y, m02 = r.z, m03 = r.w;
        break;
    case 1:
        m10 = r.x, m11 = r.y, m12 = r.z, m13 = r.w;
        break;
    case 2:
        m20 = r.x, m21 = r.y, m22 = r.z, m23 = r.w;
        break;
    case 3:
        m30 = r.x, m31 = r.y, m32 = r.z, m33 = r.w;
        break;
    default:
        break;
    }
}

float Matrix4x4::Determinant() const
{
    Entries adjugate{};
    // Narrowing can turn a tiny determinant into 0 although Inverse, which tests the double, still
    // succeeds: a uniform scale of 1e-16 gives 1e-48, below the smallest float.
    return static_cast<float>(Adjugate(ToEntries(*this), adjugate));
}

Matrix4x4 Matrix4x4::Inverse() const
{
    Entries adjugate{};
    const double determinant = Adjugate(ToEntries(*this), adjugate);
    // The zero test is exact, so a nearly singular matrix is still inverted, possibly with very
    // large entries. The finite test catches a NaN or infinite determinant, which would pass the
    // comparison with 0 and spread through the division.
    if (determinant == 0.0 || !std::isfinite(determinant)) return Zero;
    for (double& value : adjugate)
        value /= determinant;
    return FromEntries(adjugate);
}

Matrix4x4 Matrix4x4::Transpose() const
{
    // The constructor takes columns, so handing it rows swaps the axes: the old m10 ends up in
    // m01.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

bool Matrix4x4::IsIdentity() const
{
    const Entries e = ToEntries(*this);
    for (int i = 0; i < 16; ++i)
    {
        // The diagonal sits at indices 0, 5, 10 and 15, the multiples of 5.
        const double expected = (i % 5 == 0) ? 1.0 : 0.0;
        if (e[i] != expected) return false;
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    const Vector3 affine = MultiplyPoint3x4(p);
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // A bottom row of 0, 0, 0, 1 gives w = 1 and the division changes nothing; a projective one
    // gives other values. At w = 0 the undivided affine result is returned.
    if (w == 0.0f) return affine;
    return affine / w;
}

std::string Matrix4x4::ToString(int decimals) const
{
    std::string text;
    for (int row = 0; row < 4; ++row)
    {
        const Vector4 r = GetRow(row);
        text += FormatTuple({r.x, r.y, r.z, r.w}, decimals);
        // Newlines go between rows only, so the text does not end with one.
        if (row < 3) text += '\n';
    }
    return text;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    // The formulas below hold only for a unit quaternion. A zero one normalises to the identity
    // and so adds no rotation.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column is the image of one axis times that axis's own scale, which makes scale act
    // before rotation. For 90 degrees about Y, yy and wy are about 0.5, so at scale 1 right
    // becomes (0, 0, -1) and forward (1, 0, 0).
    const Vector4 right{(1.0f - 2.0f * (yy + zz)) * scale.x, 2.0f * (xy + wz) * scale.x,
                        2.0f * (xz - wy) * scale.x, 0.0f};
    const Vector4 up{2.0f * (xy - wz) * scale.y, (1.0f - 2.0f * (xx + zz)) * scale.y,
                     2.0f * (yz + wx) * scale.y, 0.0f};
    const Vector4 forward{2.0f * (xz + wy) * scale.z, 2.0f * (yz - wx) * scale.z,
                          (1.0f - 2.0f * (xx + yy)) * scale.z, 0.0f};
    // The zeros in the axis columns and the 1 here keep the bottom row at 0, 0, 0, 1, so a point's
    // w stays 1.
    return {right, up, forward, {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset)
{
    return TRS(offset, Quaternion::Identity, Vector3::One);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation)
{
    return TRS(Vector3::Zero, rotation, Vector3::One);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale)
{
    return TRS(Vector3::Zero, Quaternion::Identity, scale);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    // Each column of the product is a applied to the same column of b. With a moving x by 5 and b
    // scaling by 2, the point x = 1 goes to 2 + 5 = 7.
    Matrix4x4 result = Matrix4x4::Zero;
    for (int column = 0; column < 4; ++column)
        result.SetColumn(column, a * b.GetColumn(column));
    return result;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v)
{
    // Each component is one row dotted with v, so v.w weights the translation column: 1 moves a
    // point, 0 leaves a direction unmoved.
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int column = 0; column < 4; ++column)
    {
        // Any tolerance comes from Vector4's comparison, so a matrix can equal Identity here and
        // still fail IsIdentity.
        if (a.GetColumn(column) != b.GetColumn(column)) return false;
    }
    return true;
}

} // namespace engine
