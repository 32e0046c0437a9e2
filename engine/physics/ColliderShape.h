#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine
{

/// The kinds of collider shape.
enum class ShapeKind : uint8_t
{
    Sphere,
    Box,
    Capsule,
};

/// A collider's shape placed in world space, with scale applied: what the contact search and the queries
/// work on. Plain data, rebuilt from the transform every physics step.
struct ColliderShape
{
    /// Which shape this is.
    ShapeKind kind = ShapeKind::Sphere;
    /// World centre.
    Vector3 center;
    /// Boxes: the box's own axes in world space (right, up, forward), unit length.
    Vector3 axes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    /// Boxes: half the size along each of its own axes (never negative).
    Vector3 halfExtents;
    /// Spheres and capsules: the radius (never negative).
    float radius = 0.0f;
    /// Capsules: the ends of the core segment, in world space (the caps are spheres around them).
    Vector3 segmentA;
    /// Capsules: the other end of the core segment.
    Vector3 segmentB;

    /// A sphere.
    static ColliderShape Sphere(const Vector3& center, float radius);
    /// A box from its centre, world rotation and half size.
    static ColliderShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    /// A capsule from the ends of its core segment and its radius.
    static ColliderShape Capsule(const Vector3& a, const Vector3& b, float radius);

    /// Whether every number in the shape is finite (a shape at a NaN position takes no part).
    bool IsFinite() const;
    /// The world axis-aligned box around the shape.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to point; point itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Distance from point to the shape; 0 inside.
    float Distance(const Vector3& point) const;
    /// Moves the shape by a world offset.
    void Translate(const Vector3& offset);
    /// The shape grown by amount on every side (radius or half size).
    ColliderShape Inflated(float amount) const;
};

/// How two overlapping shapes touch.
struct ShapeContact
{
    /// Unit normal from the first shape towards the second: moving the second along it separates them.
    Vector3 normal = Vector3::Up;
    /// A world point inside the overlap.
    Vector3 point;
    /// How far the shapes interpenetrate along the normal (0 when they just touch).
    float depth = 0.0f;
};

/// Whether two spheres (centre and radius) overlap or touch; fills the contact, its normal from the first
/// towards the second, when they do. ShapesOverlap gives the same answer for two sphere shapes.
bool SpheresOverlap(const Vector3& ca, float ra, const Vector3& cb, float rb, ShapeContact& contact);

/// Whether two shapes overlap or touch; fills the contact when they do.
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b, ShapeContact& contact);

/// Casts a ray (unit direction) at a shape. A ray that starts inside the shape does not hit it. On a hit,
/// distance is how far along the ray the surface is and normal the outward surface normal there.
bool RaycastShape(const ColliderShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal);

/// Sweeps a sphere of the given radius along a ray (unit direction) against a shape. A shape the sphere
/// already overlaps at the origin is not hit. On a hit, distance is how far the sphere's centre travelled,
/// point the touching point on the shape and normal the unit direction from that point to the centre.
bool SphereCastShape(const ColliderShape& shape, const Vector3& origin, float radius,
                     const Vector3& direction, float maxDistance, float& distance, Vector3& point,
                     Vector3& normal);

} // namespace engine
