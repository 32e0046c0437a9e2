#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine
{

class Camera;
class Canvas;
class RectTransform;
class Transform;

/// Conversions between screen pixels, interface rectangles and the world. A null camera stands for an
/// overlay canvas, whose world positions are screen pixels; with a camera the screen point is cast as a ray
/// through that camera and only hits in front of it count.
class RectTransformUtility
{
public:
    /// The ray through a screen point: from the camera, or for no camera straight into the screen along +z.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    /// Where the screen point meets the rectangle's plane, in world space; false when it does not (parallel,
    /// or behind the camera).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// The screen point in the rectangle's local space (pivot at the origin); false when the point does not
    /// meet the rectangle's plane or the rectangle is scaled to nothing (localPoint is then left alone).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// Whether the screen point lies inside the rectangle (min edges in, max edges out).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    /// A world point on the screen: through the camera, or for no camera its x and y as they are.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);

    /// A point of a canvas rectangle (local coordinates, the canvas centre at the origin) in screen pixels:
    /// ((c.x + S.x / 2) / S.x x screen width, (c.y + S.y / 2) / S.y x screen height) for canvas size S. A
    /// canvas with no width or height gives 0 on that axis.
    static Vector2 CanvasPointToScreenPoint(const Vector2& canvasSize, const Vector2& screenSize,
                                            const Vector2& canvasPoint);
    /// A point of an overlay canvas's rectangle in the world, at distance in front of the camera.
    static Vector3 CanvasPointToWorldPoint(const Camera& camera, const Canvas& canvas,
                                           const Vector2& canvasPoint, float distance);

    /// The bounds of source's four world corners taken into target's local space.
    static Bounds RectBoundsInSpaceOf(const RectTransform& source, const Transform& target);
};

} // namespace engine
