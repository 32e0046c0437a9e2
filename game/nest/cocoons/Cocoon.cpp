/*
 * Turns wrapping time into width: the frames add up in _timer, whose share of the creation time
 * scales x and z.
 */
#include "game/nest/cocoons/Cocoon.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Nest::Cocoons
{

SILK_REGISTER_COMPONENT(Cocoon);

void Cocoon::FillCocoon(float creationTime)
{
    if (_progress >= MAX_COCOON_VALUE) return;
    // With a creationTime of 2 s, 0.5 s gathered gives a width of 0.25.
    _timer += static_cast<float>(GetWorld().GetTime().DeltaTime());
    // A wrap of no length is finished at once.
    _progress = creationTime > 0.0f ? _timer / creationTime : MAX_COCOON_VALUE;
    GetTransform().SetLocalScale(engine::Vector3(_progress, 1.0f, _progress));
}

void Cocoon::ResetCocoon()
{
    _progress = 0.0f;
    _timer = 0.0f;
}

} // namespace Nest::Cocoons
