#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{

/// The simple meshes the window draws every renderer with, generated in code.
enum class PrimitiveMesh : int
{
    /// A cube of side 1 about the origin.
    Box = 0,
    /// A sphere of diameter 1 about the origin.
    Sphere = 1,
    /// A capsule along y: diameter 1, height 2 from end to end.
    Capsule = 2,
    /// A cylinder along y: diameter 1, height 2.
    Cylinder = 3,
    /// A flat square of side 10 in the x-z plane, facing up.
    Plane = 4,
    /// A flat square of side 1 in the x-y plane, facing -z (towards a camera that looks along +z).
    Quad = 5,
};

/// How many primitive meshes there are.
constexpr int PRIMITIVE_MESH_COUNT = 6;

/// How finely the round primitives are cut: far or small on the screen they need far fewer triangles (the
/// software renderer's cost grows with the vertices it shades).
enum class MeshDetail : int
{
    /// For objects large on the screen.
    High = 0,
    /// For objects a few dozen pixels high.
    Low = 1,
};

/// How many levels of detail there are.
constexpr int MESH_DETAIL_COUNT = 2;

/// One vertex of a generated mesh: position and unit normal, in the mesh's own space.
struct MeshVertex
{
    /// Position.
    float px, py, pz;
    /// Normal.
    float nx, ny, nz;
};

/// A triangle mesh: vertices and three indices a triangle.
struct MeshData
{
    /// The vertices.
    std::vector<MeshVertex> vertices;
    /// Three indices a triangle.
    std::vector<uint32_t> indices;
};

/// The generated mesh of a primitive (boxes, planes and quads are the same at every detail). The triangles
/// of a closed mesh are wound so that the cross product (b - a) x (c - a) of each points out.
MeshData MakePrimitiveMesh(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::High);
/// Whether a primitive encloses a volume (every one but the plane and the quad), so its back faces are never
/// seen. Each closed primitive is also its own mirror image across each axis.
bool IsClosed(PrimitiveMesh mesh);

/// The primitive a mesh name stands for: "Box"/"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad" (case
/// ignored, and a name that contains one of them, such as "SpiderBody_Capsule", counts too); false for any
/// other name, which the window draws as its renderer's bounds box.
bool PrimitiveForName(std::string_view name, PrimitiveMesh& out);

} // namespace engine
