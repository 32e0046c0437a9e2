/*
 * Draws a world through OpenGL as instanced primitive meshes. Init builds the shader program and a
 * vertex array for each mesh at each detail level. Draw then works in two stages: the Gather
 * methods turn navigation shapes, renderers, rig limbs and particles into instance records through
 * Add, which sorts them into ground, opaque and transparent batches, and DrawBatches uploads and
 * draws those lists. Gather has to come first in a frame, because it clears the batches and sets
 * the eye, pixel scale and frustum planes that culling and detail choice read. A current GL
 * context is needed throughout.
 */
#include "engine/window/WorldDrawer.h"

#include "engine/anim/Rig.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"
#include "engine/window/GlShader.h"
#include "engine/window/LimbPose.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{

// Locations 0 and 1 come from the mesh, 2 to 7 from the instance record: four model columns,
// colour, emission. The numbers have to agree with the attribute setup in Init.
const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vEmission;
void main()
{
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix turns normals right under any scale; the length is put right below.
    vec3 c0 = aModel0.xyz, c1 = aModel1.xyz, c2 = aModel2.xyz;
    mat3 cofactor = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    vNormal = cofactor * aNormal;
    vWorld = world.xyz;
    vColor = aColor;
    vEmission = aEmission.rgb;
    gl_Position = uViewProj * world;
}
)";

// Brightness runs from 0.5 for a surface turned away from the light to 1.0 for one facing it; a
// dot product of 0.6 gives 0.8. Emission is added after the shading, so it does not dim on the
// dark side.
const char* FRAGMENT_SHADER = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uCamera;
out vec4 outColor;
const vec3 LIGHT = normalize(vec3(0.35, 1.0, -0.45));
void main()
{
    vec3 n = normalize(vNormal);
    // Both sides of a surface are lit as the side the camera sees.
    if (dot(n, uCamera - vWorld) < 0.0) n = -n;
    float light = 0.5 + 0.5 * max(dot(n, LIGHT), 0.0);
    outColor = vec4(vColor.rgb * light + vEmission, vColor.a);
}
)";

// The determinant of a transform's 3 x 3 part: negative when it mirrors.
float Determinant3(const Matrix4x4& m)
{
    // Callers use the sign alone. A scale of (-1, 2, 3) gives -6, while two mirrored axes cancel
    // out: (-1, -1, 1) gives 1.
    return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
           m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

// Looked up once during static initialisation, so that SurfaceColors can query materials by number
// for each object it handles.
const int BASE_COLOR = Shader::PropertyToID("_BaseColor");
const int EMISSION_COLOR = Shader::PropertyToID("_EmissionColor");
const int TRANSPARENCY = Shader::PropertyToID("_Transparency");

// A grey for renderers with no material.
constexpr Color UNTINTED{0.8f, 0.8f, 0.8f, 1.0f};

// Picks the flat colours that stand for a renderer's look. Material 0 speaks for the whole object,
// whatever other materials it has.
void SurfaceColors(const Renderer& renderer, Color& color, Color& emission)
{
    const Material* material = renderer.GetSharedMaterial(0);
    if (!material)
    {
        color = UNTINTED;
        emission = Color(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    // The alpha matters beyond blending: Add uses it to choose between the opaque and the
    // transparent batch. A base alpha of 0.8 with a transparency of 0.25 ends as 0.2.
    color = material->HasProperty(BASE_COLOR) ? material->GetColor(BASE_COLOR) : material->MainColor();
    // A material that fades as a whole (the floor arrow) scales its colour's alpha.
    if (material->HasProperty(TRANSPARENCY)) color.a *= Mathf::Clamp01(material->GetFloat(TRANSPARENCY));
    emission = material->GetColor(EMISSION_COLOR);
}

} // namespace

// The GL names belong to the context they were made in, so it has to be current when the drawer is
// destroyed.
WorldDrawer::~WorldDrawer()
{
    for (GpuMesh& mesh : meshes)
    {
        if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
        if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
        if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
    }
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (program) glDeleteProgram(program);
}

// Returns false before any buffer is made if the program does not build. Draw relies on the names
// and locations set here.
bool WorldDrawer::Init(std::string& error)
{
    program = CompileGlProgram(VERTEX_SHADER, FRAGMENT_SHADER, error);
    if (!program) return false;
    viewProjLocation = glGetUniformLocation(program, "uViewProj");
    cameraLocation = glGetUniformLocation(program, "uCamera");
    // Made before the loop because every vertex array below records a reference to it.
    glGenBuffers(1, &instanceBuffer);
    for (size_t i = 0; i < BATCH_COUNT; ++i)
    {
        // A batch index is detail * PRIMITIVE_MESH_COUNT + primitive. With N primitives, index N +
        // 2 is primitive 2 at the second detail level. Add computes the same index, and
        // DrawBatches takes the primitive back out of it.
        const auto primitive = static_cast<PrimitiveMesh>(i % PRIMITIVE_MESH_COUNT);
        const auto detail = static_cast<MeshDetail>(i / PRIMITIVE_MESH_COUNT);
        const MeshData data = MakePrimitiveMesh(primitive, detail);
        GpuMesh& mesh = meshes[i];
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // The pointers assume that a MeshVertex starts with three position floats followed by
        // three normal floats.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glGenBuffers(1, &mesh.indexBuffer);
        // The vertex array remembers this binding, which is why DrawBatches need not bind an index
        // buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<int>(data.indices.size());
        // The per-object attributes come from the shared instance buffer, one record an object.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // glVertexAttribPointer captures the buffer bound at the time of the call, here the
        // instance buffer. The six vec4 lie one after another in Instance: a = 4 is location 6 at
        // byte offset 64, the colour. Reordering the fields of Instance means changing the shader
        // too.
        for (int a = 0; a < 6; ++a)
        {
            glEnableVertexAttribArray(static_cast<GLuint>(2 + a));
            glVertexAttribPointer(static_cast<GLuint>(2 + a), 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(static_cast<size_t>(a) * 4 * sizeof(float)));
            // A divisor of 1 advances the attribute once an instance instead of once a vertex.
            glVertexAttribDivisor(static_cast<GLuint>(2 + a), 1);
        }
    }
    glBindVertexArray(0);
    return true;
}

// The single way into the batches: every gathered shape ends up here as one instance record.
void WorldDrawer::Add(PrimitiveMesh mesh, const Matrix4x4& model, const Color& color, const Color& emission,
                      MeshDetail detail)
{
    Instance instance;
    // A raw copy works because the matrix is stored column after column, the order in which the
    // shader reads aModel0 to aModel3.
    std::memcpy(instance.model, &model, sizeof(instance.model));
    // A mirroring transform would turn a closed mesh inside out for the back-face cull; the mesh is its
    // own mirror image, so mirroring its x axis back draws the same surface the right way out.
    if (IsClosed(mesh) && Determinant3(model) < 0.0f)
        for (int i = 0; i < 4; ++i) // the x axis's column
            instance.model[i] = -instance.model[i];
    instance.color[0] = color.r;
    instance.color[1] = color.g;
    instance.color[2] = color.b;
    instance.color[3] = color.a;
    instance.emission[0] = emission.r;
    instance.emission[1] = emission.g;
    instance.emission[2] = emission.b;
    instance.emission[3] = 0.0f;
    // The ground flag wins over alpha, so navigation shapes are drawn without blending. Otherwise
    // anything below 0.999 alpha counts as transparent; the small margin keeps rounding in a
    // colour product from pushing a solid object there.
    auto& batches = addingGround ? ground : (color.a < 0.999f ? transparent : opaque);
    batches[static_cast<size_t>(detail) * PRIMITIVE_MESH_COUNT + static_cast<size_t>(mesh)]
        .instances.push_back(instance);
}

// Tests a sphere against planes that point inwards and have unit length, so each sum is a signed
// distance. With radius 2, a centre 1.5 behind a plane is kept and one 2.5 behind is culled. Near
// a corner a sphere outside the view may still pass, which costs a draw but loses nothing.
bool WorldDrawer::InView(const Vector3& centre, float radius) const
{
    for (const Vector4& plane : frustum)
        if (plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w < -radius) return false;
    return true;
}

// Estimates how many pixels high a thing of the given size appears. If one unit at distance 1
// covers 935 pixels, a size of 1 at distance 20 covers about 47. In an orthographic view distance
// plays no part.
MeshDetail WorldDrawer::DetailFor(const Vector3& position, float size) const
{
    float pixels = size * pixelsPerUnitAtOne;
    if (!orthographic)
    {
        const float distance = (position - eye).Magnitude();
        // At the eye itself the division would blow up; the threshold value is not below itself,
        // so the result is High.
        pixels = distance > 1e-3f ? pixels / distance : LOW_DETAIL_PIXELS;
    }
    return pixels < LOW_DETAIL_PIXELS ? MeshDetail::Low : MeshDetail::High;
}

// Turns one renderer into an instance, plus limbs if it has an active rig. It settles the shape
// first, then culls, and works out colours just for what is left.
void WorldDrawer::GatherRenderer(Renderer& renderer)
{
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool known = false;
    const SpriteRenderer* sprite = nullptr;
    if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(&renderer))
    {
        // Without a filter, or with a mesh name that is not recognised, known stays false and the
        // object is drawn as a box filling its bounds.
        if (const MeshFilter* filter = meshRenderer->Filter()) known = PrimitiveForName(filter->Mesh(), mesh);
    }
    else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer))
    {
        known = PrimitiveForName(skinned->SharedMesh(), mesh);
        // A creature's body reads better round than boxed.
        if (!known) mesh = PrimitiveMesh::Sphere;
    }
    else
        sprite = dynamic_cast<SpriteRenderer*>(&renderer);

    // What is drawn, in the object's space: a known mesh as it is; a sprite or an unknown mesh as the
    // renderer's bounds (a quad, the ellipsoid in them for a skinned mesh, or a box).
    const Transform& transform = renderer.GetTransform();
    const Bounds bounds = renderer.LocalBounds();
    Matrix4x4 local = Matrix4x4::Identity;
    float radius = 0.0f; // of a sphere round it, in the object's space
    if (known)
    {
        // Listed in PrimitiveMesh order. A value has to reach the mesh's farthest point from its
        // origin, or objects would vanish while still partly on screen. A primitive without an
        // entry would get zero and be culled by its centre alone.
        static constexpr float RADII[PRIMITIVE_MESH_COUNT] = {0.87f, 0.5f, 1.12f, 1.12f, 7.08f, 0.71f};
        radius = RADII[static_cast<size_t>(mesh)];
    }
    else
    {
        const Vector3 size = bounds.Size();
        if (sprite)
        {
            mesh = PrimitiveMesh::Quad;
            // A flip becomes a negative scale. The quad is drawn without back-face culling, so the
            // mirrored side still shows.
            local = Matrix4x4::Translate(bounds.center) *
                    Matrix4x4::Scale(Vector3(sprite->FlipX() ? -size.x : size.x,
                                             sprite->FlipY() ? -size.y : size.y, 1.0f));
        }
        else
            local = Matrix4x4::Translate(bounds.center) * Matrix4x4::Scale(size);
        // The sphere is centred on the object's origin, not on the bounds, so the offset of the
        // bounds is added to half their diagonal. A centre at (0, 1, 0) with size (2, 2, 1) gives
        // 1 + 3 / 2 = 2.5.
        radius = bounds.center.Magnitude() + size.Magnitude() * 0.5f;
    }
    const Vector3 position = transform.Position();
    const Vector3 scale = transform.LossyScale();
    // The largest axis keeps the sphere big enough under uneven scale, and the absolute values
    // allow for mirroring: (1, -3, 2) gives 3.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // Leaving here skips the limbs as well, so a body out of view takes its limbs with it.
    if (!InView(position, radius * largest))
    {
        ++stats.culled;
        return;
    }

    Color color;
    Color emission;
    SurfaceColors(renderer, color, emission);
    if (sprite)
    {
        const Color tint = sprite->GetColor();
        // The tint multiplies alpha too, so a faded sprite lands in the transparent batch.
        color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    }
    // Detail is chosen by size on screen for round shapes alone; the others are asked for at High
    // whatever their distance.
    const bool round =
        mesh == PrimitiveMesh::Sphere || mesh == PrimitiveMesh::Capsule || mesh == PrimitiveMesh::Cylinder;
    const MeshDetail detail = round ? DetailFor(position, 2.0f * radius * largest) : MeshDetail::High;
    // Read from right to left: local fits the primitive to the bounds in object space, then the
    // object's own transform places it in the world.
    Add(mesh, Matrix4x4::TRS(position, transform.Rotation(), scale) * local, color, emission, detail);
    if (!sprite)
        if (const Rig* rig = renderer.GetComponent<Rig>(); rig && rig->IsActiveAndEnabled())
            GatherLimbs(*rig, bounds, color, emission);
}

// Draws a capsule between two world points. For points 3 apart and a thickness of 0.2 the y scale
// is 1.6, which makes the capsule 3.2 long, 0.1 past each end.
void WorldDrawer::AddSegment(const Vector3& from, const Vector3& to, float thickness, const Color& color,
                             const Color& emission)
{
    const Vector3 along = to - from;
    const float length = along.Magnitude();
    // Points this close give no usable direction, and the division by length below needs one.
    if (length < 1e-4f) return;
    // The capsule runs along y, 2 long from end to end: stretched to reach a little past both joints, so the
    // segments of a limb meet without a gap.
    const Matrix4x4 model =
        Matrix4x4::TRS((from + to) * 0.5f, Quaternion::FromToRotation(Vector3::Up, along / length),
                       Vector3(thickness, (length + thickness) * 0.5f, thickness));
    Add(PrimitiveMesh::Capsule, model, color, emission, DetailFor(from, length));
}

// Adds two capsules, hip to knee and knee to foot, for each target of the rig, in the colours of
// the body.
void WorldDrawer::GatherLimbs(const Rig& rig, const Bounds& bodyBounds, const Color& color,
                              const Color& emission)
{
    const Transform& body = rig.GetTransform();
    const Vector3 scale = body.LossyScale();
    const Vector3 size = bodyBounds.Size();
    // Thickness follows the narrower horizontal side of the body in world units. With scale (2, 1,
    // 1) and bounds 0.5 wide and 2 deep, the sides are 1 and 2, so 1 is used. A body with no width
    // or depth gets no limbs.
    const float thickness =
        LIMB_THICKNESS * std::min(std::fabs(scale.x) * size.x, std::fabs(scale.z) * size.z);
    if (thickness <= 0.0f) return;
    for (const Handle<Transform>& handle : rig.Targets())
    {
        const Transform* target = handle.Get();
        // A handle can come back empty, in which case that limb is left out and the others are
        // still drawn.
        if (!target) continue;
        const LimbPose pose = PoseLimb(body, bodyBounds, target->Position(), rig.Weight());
        // Limbs are tested one by one, so stats.culled counts limbs along with whole renderers.
        if (!InView(pose.knee, (pose.foot - pose.hip).Magnitude()))
        {
            ++stats.culled;
            continue;
        }
        AddSegment(pose.hip, pose.knee, thickness, color, emission);
        AddSegment(pose.knee, pose.foot, thickness, color, emission);
    }
}

// Draws the shapes that the navigation mesh is built from, not the built mesh. They go to the
// batches without a view test.
void WorldDrawer::GatherNavigation(World& world)
{
    NavMeshSystem* navigation = world.FindService<NavMeshSystem>();
    if (!navigation) return;
    // Shapes are read again after each rebuild, and once a second while a rebuild is owed (a source moved).
    const int64_t frame = world.GetTime().FrameCount();
    // The shape list is cached because collecting it goes through the navigation system's sources.
    // While the system stays dirty the wait is counted in frames: a read at frame 100 is repeated
    // at frame 160 at the earliest.
    if (navigation->BuildCount() != navBuildCount || (navigation->IsDirty() && frame - navReadFrame >= 60))
    {
        navSources = navigation->CollectInput().sources;
        navBuildCount = navigation->BuildCount();
        navReadFrame = frame;
    }
    // Sends the Add calls below to the ground batches. It has to be reset at the end, or the
    // renderers gathered next would land there too.
    addingGround = true;
    for (const NavMeshBuildSource& source : navSources)
    {
        const NavMeshShape& shape = source.shape;
        // Area volumes are left undrawn; of the remaining shapes, whatever is not walkable takes
        // the obstacle colour.
        if (shape.use == NavMeshShapeUse::AreaVolume) continue;
        const Matrix4x4 holder = Matrix4x4::TRS(source.position, source.rotation, source.scale);
        const Matrix4x4 local =
            Matrix4x4::TRS(shape.center, Quaternion::Euler(shape.rotation), Vector3(1, 1, 1));
        const Color& color = shape.use == NavMeshShapeUse::Walkable ? GROUND : OBSTACLE;
        // The plane mesh is 10 units a side, hence the division: a size of 25 needs a scale of
        // 2.5. The box has unit sides and takes the size as it is.
        if (shape.type == NavMeshShapeType::Plane)
            Add(PrimitiveMesh::Plane,
                holder * local * Matrix4x4::Scale(Vector3(shape.size.x / 10.0f, 1.0f, shape.size.z / 10.0f)),
                color, Color());
        else
            Add(PrimitiveMesh::Box, holder * local * Matrix4x4::Scale(shape.size), color, Color());
    }
    addingGround = false;
}

// Draws live particles as quads at made-up places round their system, since the simulation is
// asked for counts and not for positions. Runs after Gather, which would otherwise clear these
// instances.
void WorldDrawer::GatherParticles(World& world, const Camera& camera)
{
    const ParticleSimulation* simulation = world.FindService<ParticleSimulation>();
    if (!simulation) return;
    // Giving the quads the camera's own rotation keeps them flat to the screen from any direction.
    const Quaternion facing = camera.GetTransform().Rotation();
    for (const ParticleSystem* system : simulation->Systems())
    {
        if (!system || system->ParticleCount() <= 0 || !system->GetGameObject().ActiveInHierarchy()) continue;
        Color color(1.0f, 1.0f, 1.0f, 1.0f);
        Color emission;
        // The colours come from a renderer on the same object; without one the particles are plain
        // white.
        if (const Renderer* renderer = system->GetComponent<Renderer>())
            SurfaceColors(*renderer, color, emission);
        const Transform& transform = system->GetTransform();
        const Vector3 centre = transform.Position();
        const Vector3 scale = transform.LossyScale();
        // With 12 emitted and 5 alive, the numbers drawn are 7 to 11. The number is the particle's
        // identity, so the others do not shift when the oldest one dies.
        const float size = PARTICLE_SIZE * std::fabs(scale.y);
        // The oldest particle out is number emitted - count; each keeps its place while it lives.
        const int64_t first = system->EmittedCount() - system->ParticleCount();
        for (int i = 0; i < system->ParticleCount(); ++i)
        {
            // The place is hashed from the particle's number, so it comes out the same in every
            // frame with nothing stored. The products are meant to wrap round, which unsigned
            // arithmetic allows.
            uint64_t h = static_cast<uint64_t>(first + i) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
            auto next = [&h]
            {
                h ^= h >> 31;
                h *= 0xBF58476D1CE4E5B9ull;
                h ^= h >> 29;
                // The top 24 bits fit a float exactly. Divided by 2^24 they lie in 0 up to but not
                // including 1, then stretch to -1 up to 1: a value of 2^23 gives 0.5 and so 0.
                return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24) * 2.0f - 1.0f;
            };
            const Vector3 offset(next() * scale.x, next() * scale.y, next() * scale.z);
            Add(PrimitiveMesh::Quad,
                Matrix4x4::TRS(centre + offset * PARTICLE_SPREAD, facing, Vector3(size, size, size)), color,
                emission);
        }
    }
}

// Prepares the per-frame view values, empties the batches and fills them from the navigation
// shapes and the active renderers.
void WorldDrawer::Gather(World& world, const Camera& camera)
{
    eye = camera.GetTransform().Position();
    orthographic = camera.Orthographic();
    const float height = camera.PixelHeight();
    // Pixels that one world unit covers, at distance 1 for a perspective view. At 1080 pixels
    // high, an orthographic size of 5 gives 1080 / 10 = 108, and a 60 degree field of view gives
    // about 935.
    pixelsPerUnitAtOne = orthographic
                             ? height / (2.0f * camera.OrthographicSize())
                             : height / (2.0f * std::tan(camera.FieldOfView() * 0.5f * 3.14159265f / 180.0f));
    // The view's six planes from the rows of the view-projection matrix (clip space runs -w..w on each axis).
    const Matrix4x4 m = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Vector4 row0(m.m00, m.m01, m.m02, m.m03);
    const Vector4 row1(m.m10, m.m11, m.m12, m.m13);
    const Vector4 row2(m.m20, m.m21, m.m22, m.m23);
    const Vector4 row3(m.m30, m.m31, m.m32, m.m33);
    // A point is inside when -w <= x <= w, and likewise for y and z. The lower bound rewritten as
    // w + x >= 0 is row3 + row0, the upper one row3 - row0, so all six planes are positive on the
    // inside.
    frustum = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (Vector4& plane : frustum)
    {
        // Unit normals make the plane sums true distances that InView can compare with a radius. A
        // plane with no direction becomes (0, 0, 0, 1), which yields 1 for any point and so culls
        // nothing.
        const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
        plane = length > 1e-12f ? plane / length : Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // Clearing the lists keeps their memory, so a steady scene does not allocate again each frame.
    for (auto* batches : {&opaque, &transparent, &ground})
        for (Batch& batch : *batches)
            batch.instances.clear();
    GatherNavigation(world);
    if (RendererSystem* renderers = world.FindService<RendererSystem>())
        for (Renderer* renderer : renderers->Renderers())
            if (renderer->IsActiveAndEnabled()) GatherRenderer(*renderer);
}

// Issues one instanced draw for each batch that has instances. Blending, depth and winding are
// left as Draw set them; face culling is switched here to suit the mesh.
void WorldDrawer::DrawBatches(Batches& batches)
{
    for (size_t i = 0; i < batches.size(); ++i)
    {
        const std::vector<Instance>& list = batches[i].instances;
        if (list.empty()) continue;
        // The software renderer pays for every triangle it sets up: the hidden halves of closed meshes are
        // dropped, flat ones show both sides.
        if (IsClosed(static_cast<PrimitiveMesh>(i % PRIMITIVE_MESH_COUNT)))
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const size_t bytes = list.size() * sizeof(Instance);
        if (bytes > instanceCapacity)
        {
            // Growing to twice the need leaves room for later batches: 5000 bytes make a store of
            // 10000. The vertex arrays refer to the buffer by name, so a new store needs no new
            // attribute setup.
            instanceCapacity = bytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        else
        {
            // A fresh store each call, so the driver need not wait for the last draw to finish reading.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.data());
        glBindVertexArray(meshes[i].vao);
        // The null pointer is an offset of 0 into the index buffer remembered by the vertex array.
        glDrawElementsInstanced(GL_TRIANGLES, meshes[i].indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(list.size()));
        stats.instances += static_cast<int>(list.size());
        ++stats.drawCalls;
    }
}

// Renders one frame into the current target. Without a main camera the result is the background
// colour alone.
void WorldDrawer::Draw(World& world, int width, int height)
{
    stats = {};
    glViewport(0, 0, width, height);
    // glClear obeys both the scissor test and the depth mask, so both are put right before
    // clearing; otherwise part of the old picture or depth could remain.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera* camera = Camera::Main(world);
    if (!camera) return;
    Gather(world, *camera);
    GatherParticles(world, *camera);

    const Rect pixels = camera->PixelRect();
    // The clear covered the whole target; from here on drawing is confined to the camera's own
    // rectangle.
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    const Matrix4x4 viewProj = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    glUseProgram(program);
    // GL_FALSE means no transpose: the matrix already lies in memory column by column, starting at
    // m00.
    glUniformMatrix4fv(viewProjLocation, 1, GL_FALSE, &viewProj.m00);
    glUniform3f(cameraLocation, eye.x, eye.y, eye.z);
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a later draw at the same depth replaces an earlier one.
    glDepthFunc(GL_LEQUAL);
    // The world's axes are left-handed (x right, y up, z ahead), so a triangle whose right-hand normal
    // points out shows clockwise on the screen; a camera transform that mirrors turns that round.
    glCullFace(GL_BACK);
    glFrontFace(Determinant3(camera->WorldToCameraMatrix()) < 0.0f ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);

    // The navigation ground sits a little behind anything drawn at the same depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Positive values push the ground's depth away from the viewer, so an object lying exactly on
    // it wins the depth test instead of flickering.
    glPolygonOffset(1.0f, 4.0f);
    DrawBatches(ground);
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawBatches(opaque);
    // Transparent batches come last because blending mixes with what is already in the picture.
    // They are still tested against depth but do not write it, so one transparent surface does not
    // cut out another behind it. They are drawn in batch order, not sorted by distance.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(transparent);
    // Puts the state back for whatever draws next in this context; a depth mask left off would
    // also keep others from clearing depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace engine
