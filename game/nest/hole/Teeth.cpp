/*
 * Sets a uniform scale every frame from the x of the starting scale and a sine of the frame time.
 */
#include "game/nest/hole/Teeth.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Nest::Hole
{

SILK_REGISTER_COMPONENT(Teeth);

void Teeth::Start()
{
    _initialScale = GetTransform().LocalScale();
}

void Teeth::Update()
{
    // From a start of 1 and amplitude 0.05 the size runs between 0.95 and 1.05.
    const float s = _initialScale.x +
                    amplitude * std::sin(static_cast<float>(GetWorld().GetTime().FrameTime()) * frequency);
    GetTransform().SetLocalScale(engine::Vector3(s, s, s));
}

} // namespace Nest::Hole
