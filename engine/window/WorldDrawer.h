#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/nav/NavMeshShape.h"
#include "engine/window/MeshData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class Camera;
class Renderer;
class Rig;
class World;

/// What one drawn frame of the world took.
struct WorldDrawStats
{
    /// Objects drawn (renderers, navigation shapes and particles).
    int instances = 0;
    /// Objects left out because they lie wholly outside the camera's view.
    int culled = 0;
    /// Draw calls made.
    int drawCalls = 0;
};

/// Draws a world's renderers from its main camera as lit primitive meshes (see PrimitiveMesh), all the
/// objects of one mesh in one instanced call: mesh renderers by their mesh filter's mesh, skinned meshes by
/// their mesh, sprites as quads in their plane tinted by their colour, an unknown skinned mesh as the
/// ellipsoid in its bounds, anything else as its bounds box. The colour is the first material's base colour
/// ("_BaseColor", else "_Color") times a sprite's tint, plus its emission ("_EmissionColor"), so per-object
/// material copies (the hit blink) show. The walkable ground and the obstacles of the navigation surfaces are
/// drawn under everything else, so a ground mesh at the same height wins. Objects wholly outside the view are
/// left out. Transparent colours are drawn after the opaque ones, blended. Particles have no positions of
/// their own (the engine counts them), so each particle out is a small quad facing the camera at a place of
/// its own about its effect, in the colour of the effect's renderer (white without one). With no main camera
/// only the background is drawn. A renderer with a rig on its object gets one jointed limb (two capsules, hip
/// to knee and knee to foot, see PoseLimb) in its colour to each of the rig's targets. Needs a current
/// OpenGL 3.3 context; every buffer is kept between frames.
class WorldDrawer
{
public:
    /// The colour behind everything (a dusky sky).
    static constexpr Color BACKGROUND{0.42f, 0.55f, 0.66f, 1.0f};
    /// The colour of walkable navigation ground.
    static constexpr Color GROUND{0.36f, 0.52f, 0.27f, 1.0f};
    /// The colour of navigation obstacles.
    static constexpr Color OBSTACLE{0.45f, 0.42f, 0.38f, 1.0f};
    /// Side of a particle's quad, in world units (times the effect's scale).
    static constexpr float PARTICLE_SIZE = 0.15f;
    /// How far from its effect a particle is drawn, at most, in world units (times the effect's scale).
    static constexpr float PARTICLE_SPREAD = 0.6f;
    /// A limb's thickness as a share of its body's width.
    static constexpr float LIMB_THICKNESS = 0.14f;
    /// Round meshes drawn smaller than this many pixels high use their low detail.
    static constexpr float LOW_DETAIL_PIXELS = 72.0f;

    WorldDrawer() = default;
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    /// Builds the shaders and the meshes; false with the reason.
    bool Init(std::string& error);
    /// Clears the frame to the background and draws the world into a viewport of width x height pixels.
    void Draw(World& world, int width, int height);
    /// What the last Draw took.
    const WorldDrawStats& Stats() const { return stats; }

private:
    struct Instance
    {
        float model[16];
        float color[4];
        float emission[4];
    };
    // One batch a mesh and detail, opaque or not.
    struct Batch
    {
        std::vector<Instance> instances;
    };
    static constexpr size_t BATCH_COUNT = static_cast<size_t>(PRIMITIVE_MESH_COUNT * MESH_DETAIL_COUNT);
    using Batches = std::array<Batch, BATCH_COUNT>;
    struct GpuMesh
    {
        unsigned vao = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };

    void Gather(World& world, const Camera& camera);
    void GatherRenderer(Renderer& renderer);
    void GatherLimbs(const Rig& rig, const Bounds& bodyBounds, const Color& color, const Color& emission);
    void AddSegment(const Vector3& from, const Vector3& to, float thickness, const Color& color,
                    const Color& emission);
    void GatherNavigation(World& world);
    void GatherParticles(World& world, const Camera& camera);
    void Add(PrimitiveMesh mesh, const Matrix4x4& model, const Color& color, const Color& emission,
             MeshDetail detail = MeshDetail::High);
    void DrawBatches(Batches& batches);
    MeshDetail DetailFor(const Vector3& position, float size) const;
    bool InView(const Vector3& centre, float radius) const;

    unsigned program = 0;
    int viewProjLocation = -1;
    int cameraLocation = -1;
    unsigned instanceBuffer = 0;
    size_t instanceCapacity = 0;
    std::array<GpuMesh, BATCH_COUNT> meshes{};
    Batches opaque;
    Batches transparent;
    Batches ground;
    bool addingGround = false;
    // The camera of the frame being gathered, for the levels of detail.
    Vector3 eye;
    float pixelsPerUnitAtOne = 1.0f; // screen pixels of a unit seen one unit away (or at any distance, ortho)
    bool orthographic = false;
    std::array<Vector4, 6> frustum{}; // the view's planes (a, b, c, d), unit normals pointing inwards
    // The navigation shapes, re-read when the navigation mesh was rebuilt.
    std::vector<NavMeshBuildSource> navSources;
    int navBuildCount = -1;
    int64_t navReadFrame = -1000000;
    WorldDrawStats stats;
};

} // namespace engine
