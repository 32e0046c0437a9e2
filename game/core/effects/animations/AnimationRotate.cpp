/*
 * Adds a small turn to the current rotation each frame and keeps no base, so turns made by other
 * code persist.
 */
#include "game/core/effects/animations/AnimationRotate.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/effects/animations/AnimationStep.h"

namespace Tessarin::Animations
{

SILK_REGISTER_COMPONENT(AnimationRotate);

void AnimationRotate::Update()
{
    // At 180 degrees per second a 0.02 s frame turns 3.6 degrees.
    const float degrees = speed * AnimationStep(GetWorld(), ignoreTimescale);
    GetTransform().Rotate(AxisVector(axis) * degrees);
}

} // namespace Tessarin::Animations
