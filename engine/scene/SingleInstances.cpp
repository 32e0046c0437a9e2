/*
 * Finds the set for a given or current world, with a process-wide fallback.
 */
#include "engine/scene/SingleInstances.h"

#include "engine/scene/GameObject.h"

namespace engine
{

SingleInstances& SingleInstances::Of(World& world)
{
    return world.Service<SingleInstances>();
}

SingleInstances& SingleInstances::Current()
{
    if (World* world = World::Current()) return Of(*world);
    static SingleInstances noWorld;
    return noWorld;
}

// Destroys the whole object, so its other components go too.
void SingleInstances::DestroyDuplicate(Component& duplicate)
{
    duplicate.GetWorld().Destroy(&duplicate.GetGameObject());
}

} // namespace engine
