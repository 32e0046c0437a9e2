/*
 * Multiplies an eased factor onto the scale saved at Start, so rounding does not build up in the
 * object's size.
 */
#include "game/core/effects/FlameLight.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

SILK_REGISTER_COMPONENT(FlameLight);

void FlameLight::Start()
{
    startScale = GetTransform().LocalScale();
    currentScale = 1.0f;
    targetScale = START_TARGET;
}

void FlameLight::Update()
{
    const float step = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // A 0.02 s frame closes a tenth of the gap; from 0.2 s on the clamp lands on the target
    // instead of overshooting.
    currentScale += (targetScale - currentScale) * engine::Mathf::Clamp(FOLLOW_RATE * step, 0.0f, 1.0f);
    GetTransform().SetLocalScale(startScale * currentScale);

    timer += step;
    if (timer >= TARGET_TIME)
    {
        timer = 0.0f;
        targetScale = flicker->Range(MIN_TARGET, MAX_TARGET);
    }
}
