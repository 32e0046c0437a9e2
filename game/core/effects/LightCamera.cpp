/*
 * Feeds two global shader values: the covered size once at Start, the ground position at every
 * Update. currentPos links the two methods, as it keeps the height found at Start.
 */
#include "game/core/effects/LightCamera.h"

#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace GameCamera
{

SILK_REGISTER_COMPONENT(LightCamera);

void LightCamera::Start()
{
    currentPos = GetTransform().Position();
    static const int sizeId = engine::Shader::PropertyToID(LIGHT_CAM_SIZE);
    GetWorld().Service<engine::ShaderGlobals>().SetFloat(sizeId, CAMERA_SIZE);
}

void LightCamera::Update()
{
    if (engine::Transform* target = followTarget.Get())
    {
        const engine::Vector3 targetPos = target->Position();
        // Only x and z follow the target, so its jumps or falls do not move the camera vertically.
        currentPos = engine::Vector3(targetPos.x, currentPos.y, targetPos.z);
        GetTransform().SetPosition(currentPos);
    }
    static const int posId = engine::Shader::PropertyToID(LIGHT_CAM_POS);
    // Published even without a target. World z goes into the second component: a camera at (3, 12,
    // 7) gives (3, 7, 0, 0).
    GetWorld().Service<engine::ShaderGlobals>().SetVector(posId,
                                                          engine::Vector4(currentPos.x, currentPos.z, 0, 0));
}

} // namespace GameCamera
