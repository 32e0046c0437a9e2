/*
 * Sets the rotation each frame to the base plus a sine swing, so it overrides turns made
 * elsewhere.
 */
#include "game/core/effects/animations/AnimationSinRotate.h"

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/effects/animations/AnimationStep.h"

#include <cmath>

namespace Tessarin::Animations
{

SILK_REGISTER_COMPONENT(AnimationSinRotate);

namespace
{
// Shifts a negative angle by one full turn: -30 becomes 330, the same orientation.
float Positive(float degrees)
{
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}
} // namespace

void AnimationSinRotate::Start()
{
    const engine::Vector3 angles = GetTransform().LocalEulerAngles();
    baseRotation = engine::Vector3(Positive(angles.x), Positive(angles.y), Positive(angles.z));
    time = engine::Random::Shared().Range(0.0f, MAX_START_TIME);
}

void AnimationSinRotate::Update()
{
    // Speed is applied to the step, not to the whole phase, so changing it midway causes no jump.
    time += AnimationStep(GetWorld(), ignoreTimescale) * speed;
    GetTransform().SetLocalEulerAngles(baseRotation + AxisVector(axis) * (power * std::sin(time)));
}

} // namespace Tessarin::Animations
