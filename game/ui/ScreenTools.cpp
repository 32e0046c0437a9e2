/*
 * Converts points between world, screen pixels and canvas coordinates without keeping any state.
 * World points go to pixels first, and points behind the camera are shifted by PushedInFront on
 * the way; canvas points go to pixels and then out to a chosen depth.
 */
#include "game/ui/ScreenTools.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace
{

// How far past the camera plane a point behind it is pushed, as a share of its distance behind.
constexpr float PUSH_FACTOR = 1.01f;

engine::Vector2 SizeOf(const engine::Screen& screen)
{
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

} // namespace

// Valid only for points with a dot product of zero or less; a point in front would be thrown
// behind. With the camera at the origin looking along +z, (2, 0, -10) gives behind = -10 and a
// shift of +10.1, so the result is (2, 0, 0.1): the sideways offset survives and the depth turns
// positive.
engine::Vector3 ScreenTools::PushedInFront(const engine::Camera& camera, const engine::Vector3& position)
{
    const engine::Transform& transform = camera.GetTransform();
    const engine::Vector3 forward = transform.Forward();
    const float behind = engine::Vector3::Dot(forward, position - transform.Position());
    return position - forward * (behind * PUSH_FACTOR);
}

engine::Vector3 ScreenTools::CalculateWorldPosition(const engine::Vector3& position,
                                                    const engine::Camera* camera)
{
    if (!camera) return {position.x, position.y, 0.0f};
    const engine::Transform& transform = camera->GetTransform();
    const engine::Vector3 direction = (position - transform.Position()).Normalized();
    // Normalizing changes only the length, so the sign alone decides whether the point is in
    // front.
    if (engine::Vector3::Dot(transform.Forward(), direction) > 0.0f)
        return camera->WorldToScreenPoint(position);
    return camera->WorldToScreenPoint(PushedInFront(*camera, position));
}

engine::Vector2 ScreenTools::WorldToCanvasPosition(const engine::Camera* camera,
                                                   const engine::Vector3& position,
                                                   const engine::RectTransform& canvas, bool isCanvasOverlay)
{
    const engine::Vector3 screen = CalculateWorldPosition(position, camera);
    engine::Vector2 local;
    // The camera was already used to reach pixels; this second step needs it only when the canvas
    // is not an overlay.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        canvas, engine::Vector2(screen.x, screen.y), isCanvasOverlay ? nullptr : camera, local);
    return local;
}

engine::Vector3 ScreenTools::CanvasToWorldPosition(const engine::Camera& camera,
                                                   const engine::Vector2& canvasPosition,
                                                   const engine::RectTransform& canvas, float distance)
{
    const engine::Vector2 pixels = engine::RectTransformUtility::CanvasPointToScreenPoint(
        canvas.Size(), SizeOf(engine::Screen::Of(canvas.GetWorld())), canvasPosition);
    // The z component carries the depth in front of the camera, not a pixel value.
    return camera.ScreenToWorldPoint(engine::Vector3(pixels.x, pixels.y, distance));
}

engine::Vector3 ScreenTools::WorldToScreenPointProjected(const engine::Camera& camera,
                                                         const engine::Vector3& position)
{
    const engine::Transform& transform = camera.GetTransform();
    if (engine::Vector3::Dot(transform.Forward(), position - transform.Position()) <= 0.0f)
        return camera.WorldToScreenPoint(PushedInFront(camera, position));
    return camera.WorldToScreenPoint(position);
}

engine::Vector2 ScreenTools::AdaptedScreenSize(const engine::Vector2& designedSize)
{
    const engine::Vector2 screen = SizeOf(engine::Screen::Current());
    // The designed height is not used. A designed width of 1080 on a 1000 x 2000 screen gives 1080
    // / 1000 * 2000 = 2160, so the result is (1080, 2160). The screen width must not be zero.
    return {designedSize.x, designedSize.x / screen.x * screen.y};
}
