/*
 * Checks the built-in primitive meshes: their size, indices, normals, winding and level of detail,
 * and the choice of a primitive by mesh name. The geometry tests generate each mesh afresh with
 * MakePrimitiveMesh and walk its index list three at a time. SidesOf gives them the cross product
 * and corner sum of one triangle, from which they tell its area and which way it faces.
 */
#include "engine/window/MeshData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

using engine::PrimitiveMesh;

// The cross product (b - a) x (c - a) of the triangle that starts at index t, and the sum of its corners.
struct TriangleSides
{
    float cross[3];
    // Three times the triangle's centre. The sum is enough where just the sign of a dot product
    // matters.
    float corners[3];
};
// The caller must leave room for three indices from t on. The third corner is called d here and is
// the c of the formula above. The length of the cross product is twice the triangle's area, and
// swapping two corners flips its sign.
TriangleSides SidesOf(const engine::MeshData& data, size_t t)
{
    const auto& a = data.vertices[data.indices[t]];
    const auto& b = data.vertices[data.indices[t + 1]];
    const auto& d = data.vertices[data.indices[t + 2]];
    const float ux = b.px - a.px, uy = b.py - a.py, uz = b.pz - a.pz;
    const float vx = d.px - a.px, vy = d.py - a.py, vz = d.pz - a.pz;
    return {{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx},
            {a.px + b.px + d.px, a.py + b.py + d.py, a.pz + b.pz + d.pz}};
}

struct MeshCase
{
    PrimitiveMesh mesh;
    // A flat mesh has equal limits on one axis: the plane lies in y = 0 and the quad in z = 0.
    float minX, maxX, minY, maxY, minZ, maxZ;
};

// Each mesh, at each detail, is a triangle list whose extent is the documented size, with unit normals.
TEST(MeshData, PrimitivesHaveTheirDocumentedSizeValidIndicesAndUnitNormals)
{
    const MeshCase cases[] = {
        {PrimitiveMesh::Box, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f},
        {PrimitiveMesh::Sphere, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f},
        {PrimitiveMesh::Capsule, -0.5f, 0.5f, -1.0f, 1.0f, -0.5f, 0.5f},
        {PrimitiveMesh::Cylinder, -0.5f, 0.5f, -1.0f, 1.0f, -0.5f, 0.5f},
        {PrimitiveMesh::Plane, -5.0f, 5.0f, 0.0f, 0.0f, -5.0f, 5.0f},
        {PrimitiveMesh::Quad, -0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 0.0f},
    };
    // Low detail must reach the same limits as high detail, so a coarse round mesh still needs
    // vertices at the ends of its axes.
    for (const engine::MeshDetail detail : {engine::MeshDetail::High, engine::MeshDetail::Low})
        for (const MeshCase& c : cases)
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.mesh)) + " at detail " +
                         std::to_string(static_cast<int>(detail)));
            const engine::MeshData data = engine::MakePrimitiveMesh(c.mesh, detail);
            // Without vertices the limits below would keep their start values, so the test stops
            // here.
            ASSERT_FALSE(data.vertices.empty());
            ASSERT_EQ(data.indices.size() % 3, 0u);
            EXPECT_TRUE(std::all_of(data.indices.begin(), data.indices.end(),
                                    [&](uint32_t i) { return i < data.vertices.size(); }));
            // Starts far outside the meshes and the wrong way round, so the first vertex replaces
            // both limits on each axis.
            float lo[3] = {1e9f, 1e9f, 1e9f};
            float hi[3] = {-1e9f, -1e9f, -1e9f};
            for (const engine::MeshVertex& v : data.vertices)
            {
                const float p[3] = {v.px, v.py, v.pz};
                for (int a = 0; a < 3; ++a)
                {
                    lo[a] = std::min(lo[a], p[a]);
                    hi[a] = std::max(hi[a], p[a]);
                }
                EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0f, 1e-4f);
            }
            EXPECT_NEAR(lo[0], c.minX, 1e-4f);
            EXPECT_NEAR(hi[0], c.maxX, 1e-4f);
            EXPECT_NEAR(lo[1], c.minY, 1e-4f);
            EXPECT_NEAR(hi[1], c.maxY, 1e-4f);
            EXPECT_NEAR(lo[2], c.minZ, 1e-4f);
            EXPECT_NEAR(hi[2], c.maxZ, 1e-4f);
            // No triangle is degenerate (a zero-area triangle would light as garbage).
            for (size_t t = 0; t < data.indices.size(); t += 3)
            {
                const TriangleSides sides = SidesOf(data, t);
                // This c is the cross product and hides the mesh case of the same name for the
                // rest of the loop body.
                const float* c = sides.cross;
                // Compares the squared length, which saves a square root: 1e-12 here means a cross
                // product 1e-6 long.
                EXPECT_GT(c[0] * c[0] + c[1] * c[1] + c[2] * c[2], 1e-12f) << "triangle " << t / 3;
            }
        }
}

TEST(MeshData, ClosedMeshesWindOutward)
{
    // Each closed primitive is convex about its origin, so a triangle's outside is away from the origin.
    for (const PrimitiveMesh mesh :
         {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder})
        for (const engine::MeshDetail detail : {engine::MeshDetail::High, engine::MeshDetail::Low})
        {
            ASSERT_TRUE(engine::IsClosed(mesh));
            const engine::MeshData data = engine::MakePrimitiveMesh(mesh, detail);
            // Counted and checked once for the mesh, so a mesh wound the wrong way gives one
            // failure with a number instead of one for each triangle.
            int inward = 0;
            for (size_t t = 0; t + 2 < data.indices.size(); t += 3)
            {
                const TriangleSides sides = SidesOf(data, t);
                const float* c = sides.cross;
                const float* p = sides.corners;
                // For a triangle on top of the box the corners sum to y = 1.5 and an outward cross
                // product points up, so the dot product is positive. Zero counts as inward too, as
                // such a triangle faces neither way.
                if (c[0] * p[0] + c[1] * p[1] + c[2] * p[2] <= 0.0f) ++inward;
            }
            EXPECT_EQ(inward, 0) << "mesh " << static_cast<int>(mesh) << " detail "
                                 << static_cast<int>(detail);
        }
    // Flat meshes have no inside, so outward winding means nothing for them and they are left out
    // of the loop above.
    EXPECT_FALSE(engine::IsClosed(PrimitiveMesh::Plane));
    EXPECT_FALSE(engine::IsClosed(PrimitiveMesh::Quad));
}

TEST(MeshData, LowDetailRoundMeshesHaveFarFewerVertices)
{
    for (const PrimitiveMesh mesh : {PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder})
    {
        const size_t high = engine::MakePrimitiveMesh(mesh, engine::MeshDetail::High).vertices.size();
        const size_t low = engine::MakePrimitiveMesh(mesh, engine::MeshDetail::Low).vertices.size();
        // Low detail must have less than half the vertices of high detail.
        EXPECT_LT(low * 2, high) << static_cast<int>(mesh);
    }
}

TEST(MeshData, MeshNamesPickTheirPrimitiveAndOthersFallBack)
{
    // Case does not matter, and the primitive's name may be part of a longer one, as in
    // SpiderBody_Capsule.
    const std::pair<const char*, PrimitiveMesh> known[] = {
        {"Cube", PrimitiveMesh::Box},          {"box", PrimitiveMesh::Box},
        {"Sphere", PrimitiveMesh::Sphere},     {"SpiderBody_Capsule", PrimitiveMesh::Capsule},
        {"CYLINDER", PrimitiveMesh::Cylinder}, {"Plane", PrimitiveMesh::Plane},
        {"Quad", PrimitiveMesh::Quad},
    };
    for (const auto& [name, mesh] : known)
    {
        // Starts as the last row's primitive, so in the rows before it a lookup that returns true
        // without writing its result is caught.
        PrimitiveMesh found = PrimitiveMesh::Quad;
        EXPECT_TRUE(engine::PrimitiveForName(name, found)) << name;
        EXPECT_EQ(found, mesh) << name;
    }
    // Shared by the failing lookups: each must leave the caller's value alone, so a caller can put
    // its fallback there first. A part of a name such as cap is not a match.
    PrimitiveMesh untouched = PrimitiveMesh::Sphere;
    for (const char* name : {"", "Human_LOD0", "cap"})
    {
        EXPECT_FALSE(engine::PrimitiveForName(name, untouched)) << name;
        EXPECT_EQ(untouched, PrimitiveMesh::Sphere);
    }
}

} // namespace
