#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

namespace engine
{

class Canvas;
class RectTransform;
class World;

/// The interface state of one world (a world service, made when the first canvas or layout appears): the
/// canvases, the layout rebuilder and the pointer event system, and their two frame hooks.
///
/// Right after the input is sampled (WorldHook::AfterInput) every canvas re-reads the screen, marked
/// layouts are rebuilt, the elements moved from outside are brought in step and then the pointers are
/// handled, so pointer handlers run before this frame's updates and see the layout the frame before left.
/// At the end of the frame (WorldHook::FrameEnd) the same refresh runs again for the front-end to draw and
/// for the next frame to read. A refresh visits only what changed: an idle interface of any size costs a
/// look at each root canvas.
class CanvasSystem
{
public:
    /// Makes the state and adds its frame hooks.
    explicit CanvasSystem(World& world);
    /// Removes the frame hooks.
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// The world's interface state (made on first use).
    static CanvasSystem& Of(World& world);
    /// The world's interface state if it was made, else null.
    static CanvasSystem* Find(World& world);

    /// The layout rebuilder.
    LayoutRebuilder& Layouts() { return layouts; }
    /// The pointer event system.
    EventSystem& Events() { return events; }

    /// A canvas became active and enabled.
    void Register(Canvas& canvas);
    /// A canvas stopped being active and enabled.
    void Unregister(Canvas& canvas);
    /// The active and enabled canvases in the order they were enabled (entries may read empty).
    const std::vector<Handle<Canvas>>& Canvases() const { return canvases; }
    /// The canvases that order their trees (roots and nested canvases that override sorting), topmost first:
    /// higher sorting order first, and among equal orders the later enabled first. Reuses one buffer.
    const std::vector<Canvas*>& CanvasesTopFirst();

    /// Places every root canvas for the current screen, rebuilds marked layouts and brings the elements
    /// moved from outside in step.
    void Refresh();
    /// An element's Transform was moved from outside; the next refresh takes it into its placement.
    void QueueMoved(RectTransform& rect);
    /// How many moved elements wait for the next refresh.
    size_t MovedCount() const { return moved.size(); }

private:
    World& world;
    LayoutRebuilder layouts;
    EventSystem events;
    std::vector<Handle<Canvas>> canvases;
    std::vector<Canvas*> ordered;
    std::vector<Handle<RectTransform>> moved;
    int afterInputHook = 0;
    int frameEndHook = 0;
};

} // namespace engine
