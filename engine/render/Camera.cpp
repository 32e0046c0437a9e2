/*
 * Converts points between world, view, viewport and screen space and builds the matching rays and
 * matrices. World to screen runs through ToView, ViewToViewport and ViewportToScreenPoint; the way
 * back uses the mirror function of each, so a change to one side must be made to the other. Sizes
 * are read from the world's Screen on each call and not cached. OnEnable puts the camera in the
 * CameraSystem list that Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Camera);

namespace
{

// Keeps divisions finite for points on the camera plane and for empty views.
constexpr float MIN_DIVISOR = 1e-7f;

// Keeps the sign of value, so a point just behind the camera plane stays on its own side. Exactly
// 0 becomes +MIN_DIVISOR, and so does NaN, which fails both comparisons.
float SafeDivisor(float value)
{
    if (std::fabs(value) >= MIN_DIVISOR) return value;
    return value < 0.0f ? -MIN_DIVISOR : MIN_DIVISOR;
}

} // namespace

Camera::~Camera()
{
    // RemoveCamera and the system's destructor both null this pointer, so a camera already
    // disabled, or one that outlives the system, skips the call.
    if (cameraSystem) cameraSystem->RemoveCamera(*this);
}

Camera* Camera::Main(World& world)
{
    CameraSystem* system = world.FindService<CameraSystem>();
    if (!system) return nullptr;
    for (Camera* camera : system->Cameras())
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag(MAIN_TAG)) return camera;
    return nullptr;
}

Camera* Camera::Main()
{
    World* world = World::Current();
    return world ? Main(*world) : nullptr;
}

float Camera::FieldOfView() const
{
    // Fields hands out the raw member, so a loaded value may not have passed through
    // SetFieldOfView. Clamping here keeps the angle short of 180, where the tangent of its half
    // blows up.
    return Mathf::Clamp(fieldOfView, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}

void Camera::SetFieldOfView(float degrees)
{
    if (!std::isnan(degrees)) fieldOfView = Mathf::Clamp(degrees, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}

void Camera::SetOrthographicSize(float value)
{
    if (std::isfinite(value) && value > 0.0f) orthographicSize = value;
}

Rect Camera::PixelRect() const
{
    const Screen& screen = Screen::Of(GetWorld());
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    // On a 1920 x 1080 screen a viewportRect of (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080), so
    // Aspect is 960 / 1080, about 0.89.
    return Rect(viewportRect.x * w, viewportRect.y * h, viewportRect.width * w, viewportRect.height * h);
}

float Camera::PixelWidth() const
{
    return PixelRect().width;
}

float Camera::PixelHeight() const
{
    return PixelRect().height;
}

float Camera::Aspect() const
{
    const Rect r = PixelRect();
    // Written as a negated comparison so that a NaN height also takes this exit.
    if (!(std::fabs(r.height) >= MIN_DIVISOR)) return 1.0f;
    return r.width / r.height;
}

float Camera::TanHalfFov() const
{
    return std::tan(FieldOfView() * 0.5f * Mathf::DEG2RAD);
}

Vector3 Camera::ToView(const Vector3& world) const
{
    const Transform& t = GetTransform();
    return Quaternion::Inverse(t.Rotation()) * (world - t.Position());
}

Vector3 Camera::FromView(const Vector3& view) const
{
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

// With a 90 degree field of view (tanHalf 1) and aspect 2, view point (4, 5, 10) gives nx = 4 / 20
// = 0.2 and ny = 5 / 10 = 0.5, so viewport (0.6, 0.75, 10). In perspective a negative depth
// mirrors x and y, so a point behind the camera can still land in 0..1; callers must test z too.
Vector3 Camera::ViewToViewport(const Vector3& view) const
{
    const float aspect = Aspect();
    float nx;
    float ny;
    if (orthographic)
    {
        nx = view.x / SafeDivisor(orthographicSize * aspect);
        ny = view.y / SafeDivisor(orthographicSize);
    }
    else
    {
        const float depth = SafeDivisor(view.z);
        const float tanHalf = TanHalfFov();
        nx = view.x / SafeDivisor(depth * tanHalf * aspect);
        ny = view.y / SafeDivisor(depth * tanHalf);
    }
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToView(const Vector3& viewport) const
{
    const float aspect = Aspect();
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    if (orthographic) return {nx * orthographicSize * aspect, ny * orthographicSize, viewport.z};
    const float tanHalf = TanHalfFov();
    // The view widens with distance, so z scales x and y here. At z = 0 all viewport points
    // collapse onto the camera's position.
    return {nx * viewport.z * tanHalf * aspect, ny * viewport.z * tanHalf, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    return ViewToViewport(ToView(world));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    return FromView(ViewportToView(viewport));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    const Rect r = PixelRect();
    return {(screen.x - r.x) / SafeDivisor(r.width), (screen.y - r.y) / SafeDivisor(r.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    // Orthographic rays run parallel and differ only in where they start.
    if (orthographic) return Ray(onNear, GetTransform().Forward());
    // Through the point at unit distance, so a near plane at 0 still gives a direction.
    const Vector3 ahead = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 1.0f));
    return Ray(onNear, ahead - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    const Transform& t = GetTransform();
    // The right-hand factor applies first: the camera's position moves to the origin, then its
    // rotation is undone, in the same order as ToView.
    return Matrix4x4::Rotate(Quaternion::Inverse(t.Rotation())) * Matrix4x4::Translate(-t.Position());
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform& t = GetTransform();
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3(1.0f, 1.0f, 1.0f));
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    const float n = nearClipPlane;
    const float f = farClipPlane;
    const float range = SafeDivisor(f - n);
    Matrix4x4 m = Matrix4x4::Zero;
    if (orthographic)
    {
        m.m00 = 1.0f / SafeDivisor(orthographicSize * aspect);
        m.m11 = 1.0f / SafeDivisor(orthographicSize);
        // With n = 1 and f = 11 these two are 0.2 and -1.2, so z = 1 maps to -1 and z = 11 to 1.
        m.m22 = 2.0f / range;
        m.m23 = -(f + n) / range;
        m.m33 = 1.0f;
        return m;
    }
    const float tanHalf = TanHalfFov();
    m.m00 = 1.0f / SafeDivisor(tanHalf * aspect);
    m.m11 = 1.0f / SafeDivisor(tanHalf);
    // With n = 1 and f = 11 these are 1.2 and -2.2: z = 11 gives 13.2 - 2.2 = 11, and dividing by
    // w = 11 gives 1.
    m.m22 = (f + n) / range;
    m.m23 = -2.0f * f * n / range;
    m.m32 = 1.0f;
    return m;
}

void Camera::OnEnable()
{
    GetWorld().Service<CameraSystem>().AddCamera(*this);
}

void Camera::OnDisable()
{
    if (cameraSystem) cameraSystem->RemoveCamera(*this);
}

} // namespace engine
