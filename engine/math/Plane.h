#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine
{

/// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is unit length when built
/// with the constructors; the side it points to is the positive side.
struct Plane
{
    /// Unit normal.
    Vector3 normal = Vector3::Up;
    /// Signed distance from the plane to the origin, measured along the normal.
    float distance = 0.0f;

    /// The ground plane y = 0, facing up.
    constexpr Plane() = default;
    /// A plane from a normal (normalised here) and the distance value.
    Plane(const Vector3& inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance) {}
    /// The plane through point facing along inNormal (normalised here).
    Plane(const Vector3& inNormal, const Vector3& point)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point))
    {
    }
    /// The plane through three points; the normal follows Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a))
    {
    }

    /// Signed distance of point from the plane, positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& point) const
    {
        return Vector3::Dot(normal, point) + distance;
    }
    /// Whether point is strictly on the positive side.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    /// Whether two points are on the same side (points on the plane count as the negative side).
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    /// The point on the plane nearest to point.
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const
    {
        return point - normal * GetDistanceToPoint(point);
    }
    /// The same plane facing the other way.
    constexpr Plane Flipped() const { return Plane::Raw(-normal, -distance); }
    /// Intersects a ray. Returns true when it hits in front of the origin; enter is then the distance along
    /// the ray. A hit behind the origin returns false with enter negative; a ray parallel to the plane
    /// returns false with enter 0.
    bool Raycast(const Ray& ray, float& enter) const
    {
        const float along = Vector3::Dot(ray.Direction(), normal);
        const float toPlane = -Vector3::Dot(ray.Origin(), normal) - distance;
        if (Mathf::Approximately(along, 0.0f))
        {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
    /// "(normal:(..), distance:..)" with two decimals.
    std::string ToString() const;

    /// A plane from a normal and distance taken as they are (no normalising).
    static constexpr Plane Raw(const Vector3& normal, float distance)
    {
        Plane plane;
        plane.normal = normal;
        plane.distance = distance;
        return plane;
    }
};

} // namespace engine
