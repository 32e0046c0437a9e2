#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine
{

/// A 4x4 transform acting on column vectors (M * v), so in A * B the transform B applies first.
/// Fields are named mRowColumn and laid out column by column.
struct Matrix4x4
{
    /// Row 0, column 0.
    float m00 = 1.0f;
    /// Row 1, column 0.
    float m10 = 0.0f;
    /// Row 2, column 0.
    float m20 = 0.0f;
    /// Row 3, column 0.
    float m30 = 0.0f;
    /// Row 0, column 1.
    float m01 = 0.0f;
    /// Row 1, column 1.
    float m11 = 1.0f;
    /// Row 2, column 1.
    float m21 = 0.0f;
    /// Row 3, column 1.
    float m31 = 0.0f;
    /// Row 0, column 2.
    float m02 = 0.0f;
    /// Row 1, column 2.
    float m12 = 0.0f;
    /// Row 2, column 2.
    float m22 = 1.0f;
    /// Row 3, column 2.
    float m32 = 0.0f;
    /// Row 0, column 3 (translation x).
    float m03 = 0.0f;
    /// Row 1, column 3 (translation y).
    float m13 = 0.0f;
    /// Row 2, column 3 (translation z).
    float m23 = 0.0f;
    /// Row 3, column 3.
    float m33 = 1.0f;

    /// The identity.
    constexpr Matrix4x4() = default;
    /// A matrix from its four columns.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w)
    {
    }

    /// The identity.
    static const Matrix4x4 Identity;
    /// All zeros (also what Inverse gives for a singular matrix).
    static const Matrix4x4 Zero;

    /// Entry at (row, column), both 0..3; out-of-range indices read 0.
    float Get(int row, int column) const;
    /// Sets the entry at (row, column), both 0..3; out-of-range indices are ignored.
    void Set(int row, int column, float value);
    /// Column 0..3; out of range gives zero.
    Vector4 GetColumn(int index) const;
    /// Row 0..3; out of range gives zero.
    Vector4 GetRow(int index) const;
    /// Replaces column 0..3; out of range is ignored.
    void SetColumn(int index, const Vector4& column);
    /// Replaces row 0..3; out of range is ignored.
    void SetRow(int index, const Vector4& row);
    /// The translation part.
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    /// Determinant.
    float Determinant() const;
    /// The inverse; Zero when the matrix is singular.
    Matrix4x4 Inverse() const;
    /// Rows and columns swapped.
    Matrix4x4 Transpose() const;
    /// Whether every entry matches the identity exactly.
    bool IsIdentity() const;

    /// Transforms a point with the full matrix, dividing by the resulting w (skipped when w is 0).
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// Transforms a point by the affine part only (rotation, scale, translation); faster than MultiplyPoint.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const
    {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    /// Transforms a direction (no translation).
    constexpr Vector3 MultiplyVector(const Vector3& v) const
    {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }
    /// Rows as "(a, b, c, d)" lines with the given decimals.
    std::string ToString(int decimals = 5) const;

    /// Translation, then rotation, then scale as one matrix: points are scaled first, then rotated, then
    /// moved.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// A pure translation.
    static Matrix4x4 Translate(const Vector3& offset);
    /// A pure rotation.
    static Matrix4x4 Rotate(const Quaternion& rotation);
    /// A pure scale.
    static Matrix4x4 Scale(const Vector3& scale);
};

inline constexpr Matrix4x4 Matrix4x4::Identity{};
inline constexpr Matrix4x4 Matrix4x4::Zero{Vector4::Zero, Vector4::Zero, Vector4::Zero, Vector4::Zero};

/// Matrix product: the right-hand transform applies first.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
/// Transforms a four-component vector.
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
/// Approximate equality, column by column as Vector4 compares.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
/// Negation of ==.
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b)
{
    return !(a == b);
}

} // namespace engine
