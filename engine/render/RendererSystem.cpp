/*
 * Each listed renderer holds a pointer to its system and its own index in the list; both sides
 * change together, so removal needs no search.
 */
#include "engine/render/RendererSystem.h"

#include "engine/render/Renderer.h"

namespace engine
{

RendererSystem::~RendererSystem()
{
    for (Renderer* renderer : list)
    {
        renderer->system = nullptr;
        renderer->systemSlot = -1;
    }
}

RendererSystem& RendererSystem::Of(World& world)
{
    return world.Service<RendererSystem>();
}

void RendererSystem::Add(Renderer& renderer)
{
    if (renderer.system == this) return;
    renderer.system = this;
    renderer.systemSlot = static_cast<int32_t>(list.size());
    list.push_back(&renderer);
}

void RendererSystem::Remove(Renderer& renderer)
{
    if (renderer.system != this) return;
    const auto slot = static_cast<size_t>(renderer.systemSlot);
    if (slot < list.size() && list[slot] == &renderer)
    {
        // With three renderers, removing slot 0 moves the last one there and changes its slot from
        // 2 to 0.
        list[slot] = list.back();
        list[slot]->systemSlot = static_cast<int32_t>(slot);
        list.pop_back();
    }
    renderer.system = nullptr;
    renderer.systemSlot = -1;
}

} // namespace engine
