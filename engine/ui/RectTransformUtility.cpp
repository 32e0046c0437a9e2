/*
 * Carries points between screen pixels, rectangle planes and world space. The queries on a
 * rectangle build on each other: the screen point becomes a ray, the ray is cut with the
 * rectangle's plane, the hit is taken into local space and the containment test checks it there,
 * with a failure at one stage passed up as false. The canvas conversions go the other way, from
 * canvas coordinates through pixels into the world. Nothing is stored between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine
{

namespace
{

constexpr float PARALLEL_EPSILON = 1e-8f;
constexpr float ZERO_SCALE = 1e-12f;

} // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint)
{
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, 0.0f), Vector3::Forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    // Syncing first matters because the plane is built from the Transform, which may lag behind
    // the placement until then.
    rect.Sync();
    const Transform& transform = rect.GetTransform();
    const Vector3 normal = transform.Rotation() * Vector3::Back;
    const Vector3 onPlane = transform.Position();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const float along = Vector3::Dot(ray.Direction(), normal);
    if (std::fabs(along) < PARALLEL_EPSILON) return false;
    // Solves for the point origin + distance * direction on the plane. The normal's sign cancels
    // in the division, so a rectangle is hit from its back as well as from its front.
    const float distance = Vector3::Dot(onPlane - ray.Origin(), normal) / along;
    // An overlay has no eye: the plane counts wherever it lies. A camera only sees what is in front of it.
    if (!std::isfinite(distance) || (camera && distance <= 0.0f)) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 scale = rect.GetTransform().LossyScale();
    // A scale of zero on x or y has no inverse, so this is checked before the point is taken into
    // local space.
    if (std::fabs(scale.x) < ZERO_SCALE || std::fabs(scale.y) < ZERO_SCALE) return false;
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Vector2 RectTransformUtility::CanvasPointToScreenPoint(const Vector2& canvasSize, const Vector2& screenSize,
                                                       const Vector2& canvasPoint)
{
    // Moves the origin from the centre to the lower-left corner, then rescales: on an 800 wide
    // canvas and a 1600 pixel wide screen, c = 200 gives (200 + 400) / 800 * 1600 = 1200.
    auto axis = [](float c, float size, float screen)
    { return size != 0.0f && std::isfinite(size) ? (c + size * 0.5f) / size * screen : 0.0f; };
    return {axis(canvasPoint.x, canvasSize.x, screenSize.x), axis(canvasPoint.y, canvasSize.y, screenSize.y)};
}

Vector3 RectTransformUtility::CanvasPointToWorldPoint(const Camera& camera, const Canvas& canvas,
                                                      const Vector2& canvasPoint, float distance)
{
    const Screen& screen = Screen::Of(canvas.GetWorld());
    const Vector2 pixels = CanvasPointToScreenPoint(
        canvas.Size(), Vector2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height())),
        canvasPoint);
    return camera.ScreenToWorldPoint(Vector3(pixels.x, pixels.y, distance));
}

Bounds RectTransformUtility::RectBoundsInSpaceOf(const RectTransform& source, const Transform& target)
{
    const auto corners = source.WorldCorners();
    Vector3 first = target.InverseTransformPoint(corners[0]);
    // Starts as an empty box at the first corner, so the target's origin is not drawn in. The
    // result is axis-aligned in target space and so larger than a source that is rotated against
    // it. The target is not synced here; UpdateBounds in ScrollRect syncs its view before calling.
    Bounds bounds(first, Vector3(0.0f, 0.0f, 0.0f));
    for (size_t i = 1; i < corners.size(); ++i)
        bounds.Encapsulate(target.InverseTransformPoint(corners[i]));
    return bounds;
}

} // namespace engine
