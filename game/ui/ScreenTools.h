#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine
{
class Camera;
class RectTransform;
} // namespace engine

/// Conversions between world points, screen pixels and positions on an interface canvas. A point behind
/// (or beside) the camera is first pushed just in front of the camera plane, so it lands on the side of the
/// screen it lies towards instead of being mirrored through the centre.
class ScreenTools
{
public:
    /// The screen point (pixels, z the distance in front) of a world point as seen by the camera; a point
    /// behind the camera is pushed just in front of it first. Without a camera, the point's x and y.
    static engine::Vector3 CalculateWorldPosition(const engine::Vector3& position,
                                                  const engine::Camera* camera);
    /// The world point on the canvas: its screen point in the canvas rectangle's local coordinates, taken
    /// with no camera for an overlay canvas, else through `camera`. (0, 0) when the point cannot reach the
    /// rectangle's plane.
    static engine::Vector2 WorldToCanvasPosition(const engine::Camera* camera,
                                                 const engine::Vector3& position,
                                                 const engine::RectTransform& canvas, bool isCanvasOverlay);
    /// The world point at `distance` in front of the camera under a canvas position (the canvas centre at
    /// the origin).
    static engine::Vector3 CanvasToWorldPosition(const engine::Camera& camera,
                                                 const engine::Vector2& canvasPosition,
                                                 const engine::RectTransform& canvas, float distance);
    /// The camera's screen point of a world point, pushed in front of the camera plane when it lies on it
    /// or behind it.
    static engine::Vector3 WorldToScreenPointProjected(const engine::Camera& camera,
                                                       const engine::Vector3& position);
    /// A designed size widened to the screen's shape: (designed x, designed x / screen width x screen
    /// height).
    static engine::Vector2 AdaptedScreenSize(const engine::Vector2& designedSize);

private:
    // The point moved just in front of the camera plane when it lies on it or behind it.
    static engine::Vector3 PushedInFront(const engine::Camera& camera, const engine::Vector3& position);
};
