/*
 * Picks the set of slots a caller works on: the world's own service, or a function-local set made
 * on first use.
 */
#include "game/services/sdk/Extend/SdkStatics.h"

#include "engine/scene/World.h"

namespace Oru::Extend
{

SdkStatics& SdkStatics::Of(engine::World& world)
{
    return world.Service<SdkStatics>();
}

SdkStatics& SdkStatics::Current()
{
    if (engine::World* world = engine::World::Current()) return Of(*world);
    static SdkStatics shared;
    return shared;
}

} // namespace Oru::Extend
