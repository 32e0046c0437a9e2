/*
 * Answers geometric queries about spheres, oriented boxes and capsules: bounds, closest points,
 * overlap contacts, ray casts and sphere casts. The queries branch on a shape's kind and read the
 * fields that kind uses. Overlap tests put each pair into one order of kinds, and a capsule takes
 * part as a sphere at one chosen point of its core. Directions given to the casts must have unit
 * length, because ray parameters are returned as distances. Contacts and cast results are written
 * only when a function returns true.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

namespace
{

// Below this squared length a direction counts as zero.
constexpr float TINY_SQR = 1e-12f;
// Iterations of the ternary searches along a capsule's core (each keeps two thirds of the interval).
constexpr int SEGMENT_SEARCH_STEPS = 40;
// Sphere casts march at most this many times before giving up on a grazing sweep.
constexpr int SPHERE_CAST_STEPS = 64;
// A sphere cast counts as touching within this distance.
constexpr float SPHERE_CAST_TOLERANCE = 1e-4f;

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Component(const Vector3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Projects the point onto the line and clamps to the ends: on a segment from 0 to 4, a point at 6
// gives t = 1.5, held at 1. A segment too short to divide by counts as its first end.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point)
{
    const Vector3 ab = b - a;
    const float lengthSqr = ab.SqrMagnitude();
    if (lengthSqr <= TINY_SQR) return a;
    const float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSqr);
    return a + ab * t;
}

// The closest points of two segments p1-q1 and p2-q2 (written after the classic clamped solution).
void ClosestBetweenSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                            Vector3& c1, Vector3& c2)
{
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.SqrMagnitude();
    const float e = d2.SqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= TINY_SQR && e <= TINY_SQR)
    {
        s = t = 0.0f;
    }
    else if (a <= TINY_SQR)
    {
        t = Mathf::Clamp01(f / e);
    }
    else
    {
        const float c = Vector3::Dot(d1, r);
        if (e <= TINY_SQR)
        {
            s = Mathf::Clamp01(-c / a);
        }
        else
        {
            const float b = Vector3::Dot(d1, d2);
            // Near zero when the segments run parallel and s has no unique solution; s then starts
            // at p1. For (0,0,0)-(2,0,0) against (1,1,-1)-(1,1,3), a = 4, e = 16, b = 0, c = -2
            // and f = 4, so s = 32/64 = 0.5 and t = 4/16 = 0.25.
            const float denominator = a * e - b * b;
            s = denominator > TINY_SQR ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
            // t is solved for the clamped s. If it falls off the second segment, it is held at
            // that end and s is solved again for it; the earlier s could give a point that is not
            // the closest.
            t = (b * s + f) / e;
            if (t < 0.0f)
            {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            }
            else if (t > 1.0f)
            {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

} // namespace

// Touching spheres count as overlapping, with a depth of zero. Sphere-capsule and capsule-capsule
// pairs end here too, with points of their cores passed as centres.
bool SpheresOverlap(const Vector3& ca, float ra, const Vector3& cb, float rb, ShapeContact& contact)
{
    const Vector3 d = cb - ca;
    const float distanceSqr = d.SqrMagnitude();
    const float reach = ra + rb;
    if (distanceSqr > reach * reach) return false;
    const float distance = std::sqrt(distanceSqr);
    // Coincident centres have no direction; push upwards so the answer is still deterministic.
    contact.normal = distance > 1e-6f ? d / distance : Vector3::Up;
    contact.depth = reach - distance;
    // Halfway through the overlap: radii of 1 with centres 1.5 apart give a depth of 0.5 and a
    // point 0.75 from the first centre, midway between the surfaces at 0.5 and 1.
    contact.point = ca + contact.normal * (ra - contact.depth * 0.5f);
    return true;
}

namespace
{

// A sphere against a box; the normal points from the box towards the sphere.
bool BoxSphere(const ColliderShape& box, const Vector3& center, float radius, ShapeContact& contact)
{
    const Vector3 d = center - box.center;
    float local[3];
    float clamped[3];
    bool inside = true;
    for (int i = 0; i < 3; ++i)
    {
        const float half = Component(box.halfExtents, i);
        local[i] = Vector3::Dot(d, box.axes[i]);
        clamped[i] = Mathf::Clamp(local[i], -half, half);
        if (std::fabs(local[i]) > half) inside = false;
    }
    if (!inside)
    {
        const Vector3 closest =
            box.center + box.axes[0] * clamped[0] + box.axes[1] * clamped[1] + box.axes[2] * clamped[2];
        const Vector3 out = center - closest;
        const float distanceSqr = out.SqrMagnitude();
        if (distanceSqr > radius * radius) return false;
        const float distance = std::sqrt(distanceSqr);
        // A centre almost on the surface gives no usable direction, so the direction from the box
        // centre to the surface point stands in, and up if that is zero too.
        contact.normal = distance > 1e-6f ? out / distance : (closest - box.center).Normalized();
        if (contact.normal.SqrMagnitude() <= TINY_SQR) contact.normal = Vector3::Up;
        contact.depth = radius - distance;
        contact.point = closest;
        return true;
    }
    // The centre is inside: leave through the nearest face.
    int best = 0;
    // Half extents (1, 2, 3) and a local centre of (0.5, 0, 0) leave gaps of 0.5, 2 and 3, so the
    // way out is along the first axis and a sphere of radius 1 gets a depth of 1.5.
    float bestGap = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i)
    {
        const float gap = Component(box.halfExtents, i) - std::fabs(local[i]);
        if (gap < bestGap)
        {
            bestGap = gap;
            best = i;
        }
    }
    contact.normal = box.axes[best] * (local[best] >= 0.0f ? 1.0f : -1.0f);
    // The radius is added because the whole sphere has to clear the face, not only its centre.
    contact.depth = radius + bestGap;
    contact.point = center + contact.normal * bestGap;
    return true;
}

// How deep a point lies inside a box (negative outside): the gap to the nearest face.
float BoxInsideDepth(const ColliderShape& box, const Vector3& point)
{
    const Vector3 d = point - box.center;
    float depth = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i)
        depth = Mathf::Min(depth, Component(box.halfExtents, i) - std::fabs(Vector3::Dot(d, box.axes[i])));
    return depth;
}

// The point of a capsule's core that matters most against a box: the nearest one when the core stays
// outside, else the deepest one. Both measures are convex or concave along the segment, so a ternary
// search finds them.
Vector3 CapsuleCoreAgainstBox(const ColliderShape& capsule, const ColliderShape& box)
{
    const Vector3 a = capsule.segmentA;
    const Vector3 ab = capsule.segmentB - capsule.segmentA;
    float lo = 0.0f;
    float hi = 1.0f;
    // The probes split the interval in thirds and the third beyond the worse probe is dropped;
    // after 40 rounds about 1e-7 of the core remains. Equal values keep the part nearer segmentA.
    for (int i = 0; i < SEGMENT_SEARCH_STEPS; ++i)
    {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (box.Distance(a + ab * m1) <= box.Distance(a + ab * m2))
            hi = m2;
        else
            lo = m1;
    }
    const Vector3 nearest = a + ab * ((lo + hi) * 0.5f);
    // The zero plateau of an inner stretch draws the search to its edge; a core that only just reaches the
    // box is searched again for its deepest point as well.
    if (box.Distance(nearest) > 1e-5f) return nearest;
    // Here the larger value wins, the reverse of the first search. Distance is zero all through
    // the box and cannot rank inner points, so the depth is compared instead.
    lo = 0.0f;
    hi = 1.0f;
    for (int i = 0; i < SEGMENT_SEARCH_STEPS; ++i)
    {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (BoxInsideDepth(box, a + ab * m1) >= BoxInsideDepth(box, a + ab * m2))
            hi = m2;
        else
            lo = m1;
    }
    return a + ab * ((lo + hi) * 0.5f);
}

// Separating-axis test of two boxes; the normal points from a to b along the axis of least overlap.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b, ShapeContact& contact)
{
    const Vector3 d = b.center - a.center;
    float bestOverlap = std::numeric_limits<float>::infinity();
    Vector3 bestAxis = Vector3::Up;
    // Returns false when the axis separates the boxes, which ends the whole test. Axes are brought
    // to unit length because overlaps along axes of different lengths could not be compared.
    auto test = [&](Vector3 axis)
    {
        const float lengthSqr = axis.SqrMagnitude();
        if (lengthSqr <= 1e-10f) return true; // parallel edges give no axis; the face axes cover that case
        axis = axis / std::sqrt(lengthSqr);
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            // Half the width of each box's shadow on the axis. Aligned boxes with half extents of
            // 1, set 1.5 apart along x, overlap by 1 + 1 - 1.5 = 0.5 on x and by 2 on y and z, so
            // x gives the normal.
            ra += Component(a.halfExtents, i) * std::fabs(Vector3::Dot(a.axes[i], axis));
            rb += Component(b.halfExtents, i) * std::fabs(Vector3::Dot(b.axes[i], axis));
        }
        const float distance = Vector3::Dot(d, axis);
        const float overlap = ra + rb - std::fabs(distance);
        if (overlap < 0.0f) return false;
        if (overlap < bestOverlap)
        {
            bestOverlap = overlap;
            bestAxis = distance < 0.0f ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(b.axes[i])) return false;
    // Face axes alone miss the gap between boxes that pass edge to edge. The edge pairs come last
    // and need a strictly smaller overlap to win, so ties stay with the faces.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
    contact.normal = bestAxis;
    contact.depth = bestOverlap;
    contact.point = (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f;
    return true;
}

// The ordered pairs below are written once; the reverse order flips the normal.
bool OverlapOrdered(const ColliderShape& a, const ColliderShape& b, ShapeContact& contact)
{
    // Expects the kinds in KindRank order; a pair of different kinds in the reverse order falls
    // through to the false at the end and would read as no overlap.
    switch (a.kind)
    {
    case ShapeKind::Sphere:
        switch (b.kind)
        {
        case ShapeKind::Sphere:
            return SpheresOverlap(a.center, a.radius, b.center, b.radius, contact);
        case ShapeKind::Box:
            if (!BoxSphere(b, a.center, a.radius, contact)) return false;
            contact.normal = -contact.normal;
            return true;
        case ShapeKind::Capsule:
            return SpheresOverlap(a.center, a.radius, ClosestOnSegment(b.segmentA, b.segmentB, a.center),
                                  b.radius, contact);
        }
        break;
    case ShapeKind::Box:
        if (b.kind == ShapeKind::Box) return BoxesOverlap(a, b, contact);
        break;
    case ShapeKind::Capsule:
        switch (b.kind)
        {
        case ShapeKind::Capsule:
        {
            Vector3 ca;
            Vector3 cb;
            ClosestBetweenSegments(a.segmentA, a.segmentB, b.segmentA, b.segmentB, ca, cb);
            return SpheresOverlap(ca, a.radius, cb, b.radius, contact);
        }
        case ShapeKind::Box:
        {
            if (!BoxSphere(b, CapsuleCoreAgainstBox(a, b), a.radius, contact)) return false;
            contact.normal = -contact.normal;
            return true;
        }
        default:
            break;
        }
        break;
    }
    return false;
}

int KindRank(ShapeKind kind)
{
    // Sphere first, then capsule, then box: each handled pair has its simpler shape first.
    return kind == ShapeKind::Sphere ? 0 : (kind == ShapeKind::Capsule ? 1 : 2);
}

// Solves t*t + 2bt + c = 0 for the entry point, a form that holds only for a unit direction. From
// 5 away towards a sphere of radius 1, b = -5 and c = 24, so the discriminant is 1 and t = 4. A
// start on the surface counts as inside and misses.
bool RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& direction,
               float maxDistance, float& distance, Vector3& normal)
{
    const Vector3 m = origin - center;
    const float c = m.SqrMagnitude() - radius * radius;
    if (c <= 0.0f) return false; // starts inside
    const float b = Vector3::Dot(m, direction);
    if (b > 0.0f) return false; // outside and pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    const float t = Mathf::Max(0.0f, -b - std::sqrt(discriminant));
    if (t > maxDistance) return false;
    distance = t;
    normal = (origin + direction * t - center).Normalized();
    return true;
}

// Each axis gives the stretch of the ray between two opposite faces, and the box is hit where all
// three stretches overlap. The latest entry decides the distance and the face. With half = 1,
// start = -3 and along = 1, the stretch is 2 to 4, entered through the negative face.
bool RayBox(const ColliderShape& box, const Vector3& origin, const Vector3& direction, float maxDistance,
            float& distance, Vector3& normal)
{
    const Vector3 d = origin - box.center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i)
    {
        const float half = Component(box.halfExtents, i);
        const float start = Vector3::Dot(d, box.axes[i]);
        const float along = Vector3::Dot(direction, box.axes[i]);
        if (std::fabs(start) > half) inside = false;
        if (std::fabs(along) < 1e-12f)
        {
            if (std::fabs(start) > half) return false;
            continue;
        }
        float t1 = (-half - start) / along;
        float t2 = (half - start) / along;
        float sign = -1.0f; // entering through the negative face
        if (t1 > t2)
        {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter)
        {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = Mathf::Min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // An entry behind the origin means that the box lies behind the ray. A start inside or exactly
    // on the surface is a miss, as in the other ray tests.
    if (inside || enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;
    distance = tEnter;
    normal = box.axes[enterAxis] * enterSign;
    return true;
}

// Takes the earliest hit among the two end spheres and the cylinder's side. Whole spheres will do
// for the caps, since a hit on the half buried in the capsule comes after the ray's entry
// elsewhere.
bool RayCapsule(const ColliderShape& capsule, const Vector3& origin, const Vector3& direction,
                float maxDistance, float& distance, Vector3& normal)
{
    const Vector3 a = capsule.segmentA;
    const Vector3 b = capsule.segmentB;
    const float r = capsule.radius;
    if (Vector3::SqrDistance(ClosestOnSegment(a, b, origin), origin) <= r * r) return false; // starts inside
    bool hit = false;
    float best = maxDistance;
    Vector3 bestNormal;
    float t = 0.0f;
    Vector3 n;
    if (RaySphere(a, r, origin, direction, best, t, n))
    {
        hit = true;
        best = t;
        bestNormal = n;
    }
    if (RaySphere(b, r, origin, direction, best, t, n) && (!hit || t < best))
    {
        hit = true;
        best = t;
        bestNormal = n;
    }
    const Vector3 ab = b - a;
    const float length = ab.Magnitude();
    if (length > 1e-6f)
    {
        const Vector3 axis = ab / length;
        const Vector3 m = origin - a;
        // With the parts along the axis removed, the side becomes a circle test in the plane
        // across it. dRadial is shorter than a unit vector unless the ray is square to the axis,
        // so qa stays in the quadratic.
        const Vector3 mRadial = m - axis * Vector3::Dot(m, axis);
        const Vector3 dRadial = direction - axis * Vector3::Dot(direction, axis);
        const float qa = dRadial.SqrMagnitude();
        if (qa > 1e-12f)
        {
            const float qb = Vector3::Dot(mRadial, dRadial);
            const float qc = mRadial.SqrMagnitude() - r * r;
            const float discriminant = qb * qb - qa * qc;
            if (discriminant >= 0.0f)
            {
                const float tc = (-qb - std::sqrt(discriminant)) / qa;
                const float along = Vector3::Dot(m + direction * tc, axis);
                // A hit on the endless cylinder counts only between the ends of the core; beyond
                // them the caps decide.
                if (tc >= 0.0f && tc <= best && along >= 0.0f && along <= length && (!hit || tc < best))
                {
                    hit = true;
                    best = tc;
                    bestNormal = (mRadial + dRadial * tc).Normalized();
                }
            }
        }
    }
    if (!hit) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

} // namespace

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius)
{
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = std::fabs(radius);
    return shape;
}

ColliderShape ColliderShape::Box(const Vector3& center, const Quaternion& rotation,
                                 const Vector3& halfExtents)
{
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.axes[0] = rotation * Vector3::Right;
    shape.axes[1] = rotation * Vector3::Up;
    shape.axes[2] = rotation * Vector3::Forward;
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return shape;
}

ColliderShape ColliderShape::Capsule(const Vector3& a, const Vector3& b, float radius)
{
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = (a + b) * 0.5f;
    shape.segmentA = a;
    shape.segmentB = b;
    shape.radius = std::fabs(radius);
    return shape;
}

bool ColliderShape::IsFinite() const
{
    switch (kind)
    {
    case ShapeKind::Sphere:
        return Finite(center) && std::isfinite(radius);
    case ShapeKind::Box:
        return Finite(center) && Finite(halfExtents) && Finite(axes[0]) && Finite(axes[1]) && Finite(axes[2]);
    case ShapeKind::Capsule:
        return Finite(segmentA) && Finite(segmentB) && std::isfinite(radius);
    }
    return false;
}

Bounds ColliderShape::WorldBounds() const
{
    switch (kind)
    {
    case ShapeKind::Sphere:
        return Bounds(center, Vector3::One * (radius * 2.0f));
    case ShapeKind::Box:
    {
        Vector3 extents;
        for (int i = 0; i < 3; ++i)
        {
            // Each half axis adds its reach in x, y and z. A box with half extents of 1 turned 45
            // degrees about one axis reaches 0.707 + 0.707 = 1.414 in the two other directions.
            const Vector3 axis = axes[i] * Component(halfExtents, i);
            extents += Vector3(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z));
        }
        return Bounds(center, extents * 2.0f);
    }
    case ShapeKind::Capsule:
    {
        const Vector3 pad = Vector3::One * radius;
        return Bounds::FromMinMax(Vector3::Min(segmentA, segmentB) - pad,
                                  Vector3::Max(segmentA, segmentB) + pad);
    }
    }
    return Bounds();
}

// A point inside or on the shape comes back unchanged, so Distance is exactly zero there;
// CapsuleCoreAgainstBox relies on that to tell when the core reaches the box.
Vector3 ColliderShape::ClosestPoint(const Vector3& point) const
{
    switch (kind)
    {
    case ShapeKind::Sphere:
    {
        const Vector3 d = point - center;
        const float distanceSqr = d.SqrMagnitude();
        if (distanceSqr <= radius * radius) return point;
        return center + d * (radius / std::sqrt(distanceSqr));
    }
    case ShapeKind::Box:
    {
        const Vector3 d = point - center;
        Vector3 result = center;
        bool inside = true;
        for (int i = 0; i < 3; ++i)
        {
            const float half = Component(halfExtents, i);
            const float along = Vector3::Dot(d, axes[i]);
            inside = inside && std::fabs(along) <= half;
            result += axes[i] * Mathf::Clamp(along, -half, half);
        }
        // Rebuilding an inner point from the axes would move it by rounding; inside, it is its own answer.
        return inside ? point : result;
    }
    case ShapeKind::Capsule:
    {
        const Vector3 core = ClosestOnSegment(segmentA, segmentB, point);
        const Vector3 d = point - core;
        const float distanceSqr = d.SqrMagnitude();
        if (distanceSqr <= radius * radius) return point;
        return core + d * (radius / std::sqrt(distanceSqr));
    }
    }
    return point;
}

float ColliderShape::Distance(const Vector3& point) const
{
    return Vector3::Distance(point, ClosestPoint(point));
}

// Every position moves whatever the kind, so a capsule's centre stays midway between its ends.
void ColliderShape::Translate(const Vector3& offset)
{
    center += offset;
    segmentA += offset;
    segmentB += offset;
}

// A box grows by pushing its faces out and keeps sharp corners, so an amount of 1 moves a corner
// by about 1.73. Spheres and capsules grow evenly all round.
ColliderShape ColliderShape::Inflated(float amount) const
{
    ColliderShape grown = *this;
    if (kind == ShapeKind::Box)
        grown.halfExtents += Vector3::One * amount;
    else
        grown.radius += amount;
    return grown;
}

// The pair is solved with the simpler shape first, and a swapped pair has its normal turned back,
// so callers get a normal from a to b in either order.
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b, ShapeContact& contact)
{
    if (KindRank(a.kind) <= KindRank(b.kind)) return OverlapOrdered(a, b, contact);
    if (!OverlapOrdered(b, a, contact)) return false;
    contact.normal = -contact.normal;
    return true;
}

bool RaycastShape(const ColliderShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal)
{
    // Written as a negation so that NaN is refused together with negative values; an infinite
    // distance passes.
    if (!(maxDistance >= 0.0f)) return false;
    switch (shape.kind)
    {
    case ShapeKind::Sphere:
        return RaySphere(shape.center, shape.radius, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Box:
        return RayBox(shape, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Capsule:
        return RayCapsule(shape, origin, direction, maxDistance, distance, normal);
    }
    return false;
}

// A sphere of radius 0.5 that starts 5 from the centre of a sphere of radius 1 and heads for it
// sees a gap of 3.5, moves by that much and finds a gap of 0, so distance is 3.5. The normal runs
// from the touched point to the moving sphere's centre.
bool SphereCastShape(const ColliderShape& shape, const Vector3& origin, float radius,
                     const Vector3& direction, float maxDistance, float& distance, Vector3& point,
                     Vector3& normal)
{
    if (!(maxDistance >= 0.0f) || !(radius >= 0.0f)) return false;
    if (shape.Distance(origin) <= radius) return false; // already touching at the start
    // March the centre along the ray: the gap to a convex shape never overshoots it.
    float travelled = 0.0f;
    for (int i = 0; i < SPHERE_CAST_STEPS; ++i)
    {
        const Vector3 centre = origin + direction * travelled;
        const Vector3 closest = shape.ClosestPoint(centre);
        const float gap = Vector3::Distance(centre, closest) - radius;
        if (gap <= SPHERE_CAST_TOLERANCE)
        {
            distance = travelled;
            point = closest;
            normal = (centre - closest).Normalized();
            return true;
        }
        travelled += gap;
        // The limit is checked before the next gap is measured, so no reported hit lies beyond
        // maxDistance.
        if (travelled > maxDistance) return false;
    }
    return false;
}

} // namespace engine
