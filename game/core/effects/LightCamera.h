#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace GameCamera
{

/// The camera that renders the world's light from above: it keeps over its follow target (at its own
/// height) and tells every shader where it is and how much ground it covers.
class LightCamera : public engine::Component
{
    SILK_TYPE(LightCamera)

    /// The global shader float with the ground size the camera covers.
    static constexpr const char* LIGHT_CAM_SIZE = "_LightCamSize";
    /// The global shader vector with the camera's ground position (x, z, 0, 0).
    static constexpr const char* LIGHT_CAM_POS = "_LightCamPos";
    /// The ground size published at the start.
    static constexpr float CAMERA_SIZE = 40.0f;

    /// What the camera keeps over (the player); without one it stays where it is.
    engine::Handle<engine::Transform> followTarget;
    /// Where the camera stands (world space).
    engine::Vector3 currentPos;

    /// Authored fields.
    template <class V> void Fields(V& v) { v("followTarget", followTarget); }

    /// Remembers its position and publishes the ground size.
    void Start() override;
    /// Moves over the target and publishes its ground position.
    void Update() override;
};

} // namespace GameCamera
