/*
 * Builds the six primitive meshes in code as vertex and index lists, and matches mesh names to
 * them. MakePrimitiveMesh turns the detail level into segment and ring counts, then has one maker
 * fill a fresh MeshData. The round shapes are profiles in radius and height, ordered from bottom
 * to top and swept about the y axis by AddRevolved, with AddDisc capping the cylinder. Makers
 * needn't care which way their triangles turn, because FacingOut corrects the closed shapes
 * afterwards from their normals; the flat shapes skip that step. Nothing is shared between calls.
 */
#include "engine/window/MeshData.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine
{

namespace
{

// How a round mesh is cut: segments around the y axis and rings from pole to pole (even).
struct Cuts
{
    // The revolved rows hold segments + 1 vertices, since the first column is repeated at the end
    // to close the ring.
    int segments;
    // Must be even, because a capsule gives rings / 2 to each of its two half spheres.
    int rings;
};

// The gain is in vertices: a sphere has (rings + 1) * (segments + 1) of them, so 13 * 21 = 273 at
// High and 7 * 9 = 63 at Low.
Cuts CutsFor(MeshDetail detail)
{
    return detail == MeshDetail::Low ? Cuts{8, 6} : Cuts{20, 12};
}

void AddVertex(MeshData& mesh, float px, float py, float pz, float nx, float ny, float nz)
{
    mesh.vertices.push_back({px, py, pz, nx, ny, nz});
}

// The corners must be given in order around the quad, since it is split along the diagonal from a
// to c; a crossed order would make the two triangles overlap.
void AddQuadIndices(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Each face gets four vertices of its own, 24 in all, because a corner shared by three faces would
// need three different normals.
MeshData MakeBox()
{
    MeshData mesh;
    // Each face: its normal and two axes across it.
    const float faces[6][9] = {
        {1, 0, 0, 0, 1, 0, 0, 0, 1},   {-1, 0, 0, 0, 1, 0, 0, 0, -1}, {0, 1, 0, 0, 0, 1, 1, 0, 0},
        {0, -1, 0, 0, 0, -1, 1, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 1, 0},   {0, 0, -1, -1, 0, 0, 0, 1, 0},
    };
    for (const auto& f : faces)
    {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
        {
            // The normal moves the corner out to the face and the two axes spread it across. For
            // the first face and corner (-1, -1) this gives 0.5 * (1, -1, -1) = (0.5, -0.5, -0.5).
            const float x = 0.5f * (f[0] + c[0] * f[3] + c[1] * f[6]);
            const float y = 0.5f * (f[1] + c[0] * f[4] + c[1] * f[7]);
            const float z = 0.5f * (f[2] + c[0] * f[5] + c[1] * f[8]);
            AddVertex(mesh, x, y, z, f[0], f[1], f[2]);
        }
        AddQuadIndices(mesh, base, base + 1, base + 2, base + 3);
    }
    return mesh;
}

// A surface of revolution about y from a profile of (radius, height, normal radius, normal height) points.
void AddRevolved(MeshData& mesh, const std::vector<std::array<float, 4>>& profile, int segments)
{
    // Indices are counted from here, so that a surface can be added to a mesh that already has
    // vertices.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const auto& p : profile)
        for (int s = 0; s <= segments; ++s)
        {
            // The last step, s == segments, lands on the first column again at a full turn, so the
            // quad loop below can use a + 1 without wrapping round.
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
            const float c = std::cos(angle);
            const float sn = std::sin(angle);
            AddVertex(mesh, p[0] * c, p[1], p[0] * sn, p[2] * c, p[3], p[2] * sn);
        }
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (int s = 0; s < segments; ++s)
        {
            // Vertex a is at row r and column s, and b is straight after it in the next row. With
            // 8 segments a row is 9 vertices, so r = 1, s = 3 gives a = base + 12 and b = base +
            // 21. The test below uses a small threshold because a pole's radius comes from a float
            // sine or cosine and may miss zero slightly.
            const auto a = base + static_cast<uint32_t>(r * (segments + 1) + static_cast<size_t>(s));
            const auto b = a + segments + 1;
            // At a pole a row is one point: its quads are single triangles.
            if (profile[r][0] > 1e-6f && profile[r + 1][0] > 1e-6f)
                AddQuadIndices(mesh, a, b, b + 1, a + 1);
            else if (profile[r + 1][0] > 1e-6f)
                mesh.indices.insert(mesh.indices.end(), {a, b, b + 1});
            else if (profile[r][0] > 1e-6f)
                mesh.indices.insert(mesh.indices.end(), {a, b + 1, a + 1});
        }
}

// Half a sphere's profile of radius 0.5, from its equator to a pole (up: +y, else -y), centred at height y.
void AddHemisphereProfile(std::vector<std::array<float, 4>>& profile, float centreY, bool up,
                          bool withEquator, int rings)
{
    // The rows run from the equator (angle 0) to the pole (a quarter turn) in rings / 2 steps:
    // with 12 rings, 6 steps of 15 degrees. Without the equator the first row is one step further
    // in.
    for (int r = withEquator ? 0 : 1; r <= rings / 2; ++r)
    {
        const float angle = std::numbers::pi_v<float> * 0.5f * static_cast<float>(r) / (rings / 2);
        const float radial = std::cos(angle);
        const float vertical = up ? std::sin(angle) : -std::sin(angle);
        profile.push_back({0.5f * radial, centreY + 0.5f * vertical, radial, vertical});
    }
}

// The profile climbs from the bottom pole to the top one. Sine and cosine of the angle already
// form a unit normal, and half of it is the position on a sphere of radius 0.5.
MeshData MakeSphere(Cuts cuts)
{
    const int rings = cuts.rings;
    MeshData mesh;
    std::vector<std::array<float, 4>> profile;
    for (int r = 0; r <= rings; ++r)
    {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(r) / rings;
        const float radial = std::sin(angle);
        const float vertical = -std::cos(angle);
        profile.push_back({0.5f * radial, 0.5f * vertical, radial, vertical});
    }
    AddRevolved(mesh, profile, cuts.segments);
    return mesh;
}

MeshData MakeCapsule(Cuts cuts)
{
    MeshData mesh;
    // The helper works from equator to pole, so the lower half is built apart and reversed to make
    // the whole profile climb from y = -1 to y = 1.
    std::vector<std::array<float, 4>> lower;
    AddHemisphereProfile(lower, -0.5f, false, true, cuts.rings);
    std::vector<std::array<float, 4>> profile(lower.rbegin(), lower.rend());
    // Both halves keep their equator row, at y = -0.5 and y = 0.5. The band of quads between these
    // two rows is the straight side, so no separate wall is added.
    AddHemisphereProfile(profile, 0.5f, true, true, cuts.rings);
    AddRevolved(mesh, profile, cuts.segments);
    return mesh;
}

// Adds a fan of triangles around a centre vertex. The rim has its own vertices, although the
// cylinder's side has some at the same places, because the cap's normals point along y and the
// side's point outwards; sharing them would shade the edge as if it were rounded.
void AddDisc(MeshData& mesh, float y, float ny, int segments)
{
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    AddVertex(mesh, 0.0f, y, 0.0f, 0.0f, ny, 0.0f);
    for (int s = 0; s <= segments; ++s)
    {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
        AddVertex(mesh, 0.5f * std::cos(angle), y, 0.5f * std::sin(angle), 0.0f, ny, 0.0f);
    }
    for (int s = 0; s < segments; ++s)
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + static_cast<uint32_t>(s),
                                                 centre + 2 + static_cast<uint32_t>(s)});
}

MeshData MakeCylinder(Cuts cuts)
{
    MeshData mesh;
    AddRevolved(mesh, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}, cuts.segments);
    AddDisc(mesh, 1.0f, 1.0f, cuts.segments);
    AddDisc(mesh, -1.0f, -1.0f, cuts.segments);
    return mesh;
}

// The corner order winds both variants against their normal: for the ground, (b - a) x (c - a)
// points to -y while the normal is +y. Culling by winding is therefore only for the meshes
// IsClosed accepts.
MeshData MakeFlat(float half, bool ground)
{
    MeshData mesh;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners)
    {
        if (ground)
            AddVertex(mesh, c[0] * half, 0.0f, c[1] * half, 0.0f, 1.0f, 0.0f);
        else
            AddVertex(mesh, c[0] * half, c[1] * half, 0.0f, 0.0f, 0.0f, -1.0f);
    }
    AddQuadIndices(mesh, 0, 1, 2, 3);
    return mesh;
}

// Winds every triangle so that its cross product (b - a) x (c - a) points the way its vertices' normals do
// (out of a closed mesh), so the back faces can be culled.
MeshData FacingOut(MeshData mesh)
{
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const float ux = b.px - a.px, uy = b.py - a.py, uz = b.pz - a.pz;
        const float vx = c.px - a.px, vy = c.py - a.py, vz = c.pz - a.pz;
        const float cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        // The dot product of the triangle's cross product with its summed normals; only the sign
        // matters. Both cylinder caps are built in the same turning order, whose cross product
        // points to -y: the top cap (normal +y) comes out negative and is flipped, while the
        // bottom cap is kept.
        const float outward =
            cx * (a.nx + b.nx + c.nx) + cy * (a.ny + b.ny + c.ny) + cz * (a.nz + b.nz + c.nz);
        // Swapping two indices reverses the triangle and leaves the vertices, which its neighbours
        // share, untouched.
        if (outward < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

} // namespace

bool IsClosed(PrimitiveMesh mesh)
{
    return mesh != PrimitiveMesh::Plane && mesh != PrimitiveMesh::Quad;
}

// A value outside the enum gives the box.
MeshData MakePrimitiveMesh(PrimitiveMesh mesh, MeshDetail detail)
{
    const Cuts cuts = CutsFor(detail);
    switch (mesh)
    {
    case PrimitiveMesh::Sphere:
        return FacingOut(MakeSphere(cuts));
    case PrimitiveMesh::Capsule:
        return FacingOut(MakeCapsule(cuts));
    case PrimitiveMesh::Cylinder:
        return FacingOut(MakeCylinder(cuts));
    case PrimitiveMesh::Plane:
        return MakeFlat(5.0f, true);
    case PrimitiveMesh::Quad:
        return MakeFlat(0.5f, false);
    case PrimitiveMesh::Box:
    default:
        return FacingOut(MakeBox());
    }
}

// Finds a word anywhere in the name, and leaves out unchanged when there is none. If a name holds
// several words, the order of NAMES decides and not their place in the name: "BoxSphere" is a
// sphere.
bool PrimitiveForName(std::string_view name, PrimitiveMesh& out)
{
    // Case-insensitive and without allocating: the window asks once a renderer a frame.
    auto contains = [name](std::string_view word)
    {
        if (word.size() > name.size()) return false;
        for (size_t at = 0; at + word.size() <= name.size(); ++at)
        {
            size_t i = 0;
            // Only the name's characters are lowered, so the words in NAMES must be lower case.
            // The cast is needed because tolower is undefined for negative char values, which
            // bytes outside ASCII can be.
            while (i < word.size() && std::tolower(static_cast<unsigned char>(name[at + i])) ==
                                          static_cast<unsigned char>(word[i]))
                ++i;
            if (i == word.size()) return true;
        }
        return false;
    };
    static constexpr std::pair<std::string_view, PrimitiveMesh> NAMES[] = {
        {"capsule", PrimitiveMesh::Capsule}, {"cylinder", PrimitiveMesh::Cylinder},
        {"sphere", PrimitiveMesh::Sphere},   {"plane", PrimitiveMesh::Plane},
        {"quad", PrimitiveMesh::Quad},       {"cube", PrimitiveMesh::Box},
        {"box", PrimitiveMesh::Box},
    };
    for (const auto& [word, mesh] : NAMES)
        if (contains(word))
        {
            out = mesh;
            return true;
        }
    return false;
}

} // namespace engine
