#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

#include <cstdint>

namespace engine
{

class CameraSystem;

/// A view of the world onto the screen (the world's Screen gives the size in pixels). The camera looks
/// along its transform's forward axis (+z) with +x to the right and +y up; screen points are pixels from the
/// bottom-left corner with z the distance in front of the camera, viewport points run 0..1 over the
/// camera's part of the screen. The transform's scale is not used.
class Camera : public Component
{
    SILK_TYPE(Camera)

    /// The tag of the main camera.
    static constexpr const char* MAIN_TAG = "MainCamera";
    /// The smallest field of view, in degrees.
    static constexpr float MIN_FIELD_OF_VIEW = 0.01f;
    /// The largest field of view, in degrees.
    static constexpr float MAX_FIELD_OF_VIEW = 179.0f;

    Camera() = default;
    ~Camera() override;

    /// The main camera of a world: the first camera, in the order they were enabled, that is active and
    /// enabled and whose object is tagged "MainCamera"; null when there is none.
    static Camera* Main(World& world);
    /// The main camera of the current world.
    static Camera* Main();

    /// Vertical field of view in degrees.
    float FieldOfView() const;
    /// Sets the vertical field of view, clamped to MIN_FIELD_OF_VIEW..MAX_FIELD_OF_VIEW (NaN is ignored).
    void SetFieldOfView(float degrees);
    /// Whether it projects without perspective.
    bool Orthographic() const { return orthographic; }
    /// Switches between orthographic and perspective projection.
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the view's height in world units, for an orthographic camera.
    float OrthographicSize() const { return orthographicSize; }
    /// Sets half the view's height (a value that is not a positive finite number is ignored).
    void SetOrthographicSize(float value);
    /// Distance of the near clip plane.
    float NearClipPlane() const { return nearClipPlane; }
    /// Sets the near clip distance.
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    /// Distance of the far clip plane.
    float FarClipPlane() const { return farClipPlane; }
    /// Sets the far clip distance.
    void SetFarClipPlane(float value) { farClipPlane = value; }
    /// Draw order among cameras (lower first).
    float Depth() const { return depth; }
    /// Sets the draw order.
    void SetDepth(float value) { depth = value; }
    /// The part of the screen it draws to, 0..1 from the bottom-left corner.
    const Rect& ViewportRect() const { return viewportRect; }
    /// Sets the part of the screen it draws to.
    void SetViewportRect(const Rect& value) { viewportRect = value; }

    /// The part of the screen it draws to, in pixels.
    Rect PixelRect() const;
    /// Width of the pixel rectangle.
    float PixelWidth() const;
    /// Height of the pixel rectangle.
    float PixelHeight() const;
    /// Width over height of the pixel rectangle (1 when it has no height).
    float Aspect() const;

    /// A world point to pixels (x, y) and its distance in front of the camera (z; negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// A world point to viewport coordinates (x, y in 0..1 on the view) and its distance in front (z).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The world point at pixels (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The world point at viewport (x, y) and distance z in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// Pixels to viewport coordinates (z kept).
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    /// Viewport coordinates to pixels (z kept).
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// The ray from the near plane through a pixel (z ignored), for picking.
    Ray ScreenPointToRay(const Vector3& screen) const;
    /// The ray from the near plane through a viewport point (z ignored).
    Ray ViewportPointToRay(const Vector3& viewport) const;

    /// World to camera space (+z forward), without scale.
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to world, without scale.
    Matrix4x4 CameraToWorldMatrix() const;
    /// Camera space (+z forward) to clip space, with w = distance in front for perspective; after the divide
    /// x and y run -1..1 over the view and z runs from -1 at the near plane to 1 at the far plane.
    Matrix4x4 ProjectionMatrix() const;

    /// Enters the world's camera list.
    void OnEnable() override;
    /// Leaves the world's camera list.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("fieldOfView", fieldOfView);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("depth", depth);
        v("viewportRect", viewportRect);
    }

private:
    friend class CameraSystem;

    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;
    Vector3 ViewToViewport(const Vector3& view) const;
    Vector3 ViewportToView(const Vector3& viewport) const;
    float TanHalfFov() const;

    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraSystem* cameraSystem = nullptr;
};

} // namespace engine
