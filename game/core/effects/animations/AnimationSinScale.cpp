/*
 * Pulses x and y of the scale around the value found at Start, leaving z alone; a base of 1 with
 * power 0.2 moves between 0.8 and 1.2.
 */
#include "game/core/effects/animations/AnimationSinScale.h"

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/effects/animations/AnimationStep.h"

namespace Tessarin::Animations
{

SILK_REGISTER_COMPONENT(AnimationSinScale);

void AnimationSinScale::Start()
{
    baseScale = GetTransform().LocalScale();
    time.x = engine::Random::Shared().Range(0.0f, MAX_START_TIME);
    // Equal phases keep x and y in step only while both speeds in speedXY are equal too.
    time.y = syncAxis ? time.x : engine::Random::Shared().Range(0.0f, MAX_START_TIME);
}

void AnimationSinScale::Update()
{
    GetTransform().SetLocalScale(
        AdvanceWaves(time, speedXY, powerXY, AnimationStep(GetWorld(), ignoreTimescale), baseScale));
}

} // namespace Tessarin::Animations
