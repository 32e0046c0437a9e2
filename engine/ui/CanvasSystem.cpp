#include "engine/ui/CanvasSystem.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{

CanvasSystem::CanvasSystem(World& world) : world(world), events(world, *this)
{
    afterInputHook = world.AddHook(WorldHook::AfterInput,
                                   [this]
                                   {
                                       Refresh();
                                       events.ProcessInput();
                                   });
    frameEndHook = world.AddHook(WorldHook::FrameEnd, [this] { Refresh(); });
}

CanvasSystem::~CanvasSystem()
{
    world.RemoveHook(afterInputHook);
    world.RemoveHook(frameEndHook);
}

CanvasSystem& CanvasSystem::Of(World& world)
{
    return world.Service<CanvasSystem>();
}

CanvasSystem* CanvasSystem::Find(World& world)
{
    return world.FindService<CanvasSystem>();
}

void CanvasSystem::Register(Canvas& canvas)
{
    const Handle<Canvas> handle(&canvas);
    // Re-enabling puts a canvas last: among equal sorting orders the latest enabled is drawn on top.
    canvases.erase(std::remove(canvases.begin(), canvases.end(), handle), canvases.end());
    canvases.push_back(handle);
}

void CanvasSystem::Unregister(Canvas& canvas)
{
    const Handle<Canvas> handle(&canvas);
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [&](const Handle<Canvas>& h) { return h == handle || !h; }),
                   canvases.end());
}

const std::vector<Canvas*>& CanvasSystem::CanvasesTopFirst()
{
    ordered.clear();
    for (size_t i = canvases.size(); i-- > 0;)
    {
        Canvas* canvas = canvases[i].Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsSortRoot() &&
            canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay)
            ordered.push_back(canvas);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    return ordered;
}

void CanvasSystem::QueueMoved(RectTransform& rect)
{
    moved.emplace_back(&rect);
}

void CanvasSystem::Refresh()
{
    // By index: layout code may enable or disable canvases while this runs.
    for (size_t i = 0; i < canvases.size(); ++i)
    {
        Canvas* canvas = canvases[i].Get();
        if (canvas && canvas->IsActiveAndEnabled()) canvas->UpdateScreen();
    }
    layouts.RebuildDirty();
    // Every other change already placed what it touched; what is left are Transforms moved from outside (a
    // tween of the local position, a world position set by game code). By index: a sync may queue more.
    for (size_t i = 0; i < moved.size(); ++i)
        if (RectTransform* rect = moved[i].Get()) rect->SyncMoved();
    moved.clear();
}

} // namespace engine
