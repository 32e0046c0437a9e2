#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine
{

/// The form of a navigation shape.
enum class NavMeshShapeType : int
{
    /// A box of `size` (all three axes).
    Box = 0,
    /// A flat rectangle of size.x by size.z at the centre's height (size.y is not used).
    Plane = 1,
};

/// What a navigation shape does to the mesh.
enum class NavMeshShapeUse : int
{
    /// Ground: its surfaces that are flat enough are walked on, with the shape's area.
    Walkable = 0,
    /// A solid that nothing walks on or through; the mesh keeps the agent radius away from it.
    Obstacle = 1,
    /// No geometry: the walkable ground inside the box takes the shape's area.
    AreaVolume = 2,
};

/// One simple shape of content geometry that the navigation mesh is built from. The same shapes describe
/// the ground and obstacles the world later draws. Coordinates are local to the object that holds them.
struct NavMeshShape
{
    /// Box or plane.
    NavMeshShapeType type = NavMeshShapeType::Box;
    /// Ground, obstacle or area volume.
    NavMeshShapeUse use = NavMeshShapeUse::Walkable;
    /// Centre of the shape.
    Vector3 center;
    /// Full size along the shape's own axes.
    Vector3 size{1, 1, 1};
    /// Euler angles in degrees of the shape's own axes.
    Vector3 rotation;
    /// The area of walkable ground and area volumes (0 to NavMesh::MAX_AREAS - 1).
    int area = NavMesh::WALKABLE_AREA;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("type", type);
        v("use", use);
        v("center", center);
        v("size", size);
        v("rotation", rotation);
        v("area", area);
    }

    /// Whether two shapes are the same.
    bool operator==(const NavMeshShape&) const = default;
};

/// A shape placed in the world: the shape in its holder's space, and the holder's world pose and scale.
struct NavMeshBuildSource
{
    /// The shape, in the holder's space.
    NavMeshShape shape;
    /// The holder's world position.
    Vector3 position;
    /// The holder's world rotation.
    Quaternion rotation = Quaternion::Identity;
    /// The holder's world scale.
    Vector3 scale{1, 1, 1};

    /// The world position of a point given in the shape's own unit frame (each axis from -0.5 to 0.5).
    Vector3 WorldPoint(const Vector3& unitPoint) const;

    /// Whether two placed shapes are the same.
    bool operator==(const NavMeshBuildSource&) const = default;
};

} // namespace engine
