/*
 * Places the object afresh each frame from a fixed base plus two waves, so errors do not add up
 * and moves made by other code are overwritten in the next Update.
 */
#include "game/core/effects/animations/AnimationFlyAround.h"

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/effects/animations/AnimationStep.h"

namespace Tessarin::Animations
{

SILK_REGISTER_COMPONENT(AnimationFlyAround);

void AnimationFlyAround::Start()
{
    basePosition = GetTransform().LocalPosition();
    // Separate random phases keep objects with equal settings from drifting in step.
    time.x = engine::Random::Shared().Range(0.0f, MAX_START_TIME);
    time.y = engine::Random::Shared().Range(0.0f, MAX_START_TIME);
}

void AnimationFlyAround::Update()
{
    GetTransform().SetLocalPosition(
        AdvanceWaves(time, speedXY, powerXY, AnimationStep(GetWorld(), ignoreTimescale), basePosition));
}

} // namespace Tessarin::Animations
