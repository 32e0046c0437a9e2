#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine
{

/// An axis-aligned box from its center and half-size (extents): colliders, culling, spawn volumes.
struct Bounds
{
    /// The middle of the box.
    Vector3 center;
    /// Half the size along each axis; never negative for a box built by the constructors.
    Vector3 extents;

    /// An empty box at the origin.
    constexpr Bounds() = default;
    /// A box from its center and its full size (not the extents).
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    /// A box from its smallest and largest corners.
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max)
    {
        return Bounds((min + max) * 0.5f, max - min);
    }

    /// The full size (twice the extents).
    constexpr Vector3 Size() const { return extents * 2.0f; }
    /// The smallest corner.
    constexpr Vector3 Min() const { return center - extents; }
    /// The largest corner.
    constexpr Vector3 Max() const { return center + extents; }
    /// Replaces the box with the one spanning min to max.
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }
    /// Grows the box just enough to hold point.
    constexpr void Encapsulate(const Vector3& point)
    {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    /// Grows the box just enough to hold other.
    constexpr void Encapsulate(const Bounds& other)
    {
        SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    /// Grows the size by amount on every axis (half on each side).
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    /// Grows the size by amount per axis (half on each side).
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    /// Whether point is inside or on the surface.
    constexpr bool Contains(const Vector3& point) const
    {
        const Vector3 min = Min();
        const Vector3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    /// Whether the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const
    {
        const Vector3 min = Min();
        const Vector3 max = Max();
        const Vector3 otherMin = other.Min();
        const Vector3 otherMax = other.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }
    /// The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const
    {
        return Vector3::Min(Vector3::Max(point, Min()), Max());
    }
    /// Squared distance from point to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const
    {
        return Vector3::SqrDistance(point, ClosestPoint(point));
    }
    /// Whether the ray hits the box (a ray starting inside hits at once).
    bool IntersectRay(const Ray& ray) const
    {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    /// Whether the ray hits the box; distance is then how far along the ray it enters (0 from inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    /// "Center: (..), Extents: (..)" with two decimals.
    std::string ToString() const
    {
        return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
    }
};

/// Equality of center and extents (approximate, as for Vector3).
constexpr bool operator==(const Bounds& a, const Bounds& b)
{
    return a.center == b.center && a.extents == b.extents;
}
/// Negation of ==.
constexpr bool operator!=(const Bounds& a, const Bounds& b)
{
    return !(a == b);
}

} // namespace engine
