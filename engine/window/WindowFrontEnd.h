#pragma once

#include "engine/window/CanvasDrawer.h"
#include "engine/window/GlWindow.h"
#include "engine/window/TextCache.h"
#include "engine/window/WindowInputSource.h"
#include "engine/window/WorldDrawer.h"

#include <string>

union SDL_Event;

namespace engine
{

class World;

/// The desktop front-end of a world: a window that shows the world from its main camera with the interface
/// on top, and feeds the mouse and keyboard to the world's input. The world's screen follows the window's
/// drawable size (a resize re-lays the interface); minimising the window pauses the game and bringing it
/// back resumes it, as a phone does when the game goes to the background. Closing the window asks the
/// world to quit. Per frame: PumpEvents, then World::Step, then Draw, then (for a screenshot) ReadFrame, then
/// Present.
class WindowFrontEnd
{
public:
    /// Binds to a world; nothing is opened yet.
    explicit WindowFrontEnd(World& world);
    /// Closes the window and gives the world its previous input source back.
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    /// Opens the window, builds the drawing state and takes over the world's input (the source the world
    /// had keeps running underneath); false with the reason.
    bool Open(const WindowSettings& settings, std::string& error);
    /// Handles the window's pending events and sizes the world's screen to the window. False once the
    /// window has been closed (the world was asked to quit).
    bool PumpEvents();
    /// Takes one event as PumpEvents would (tests feed events through here or through SDL's queue).
    void HandleEvent(const SDL_Event& event);
    /// Sizes the world's screen to the window's drawable size.
    void SyncScreen();
    /// Draws the world and (unless told not to, as tests comparing the two do) the interface as the last frame
    /// left them.
    void Draw(bool withInterface = true);
    /// The frame just drawn, rows from the top (call between Draw and Present).
    PixelImage ReadFrame() const { return window.ReadPixels(); }
    /// Shows the frame drawn.
    void Present() { window.Present(); }

    /// The window.
    GlWindow& Window() { return window; }
    /// The mouse and keyboard source.
    WindowInputSource& InputSource() { return input; }
    /// What the last Draw took in the world.
    const WorldDrawStats& WorldStats() const { return worldDrawer.Stats(); }
    /// What the last Draw took in the interface.
    const CanvasDrawStats& CanvasStats() const { return canvasDrawer.Stats(); }

private:
    World& world;
    GlWindow window;
    WorldDrawer worldDrawer;
    CanvasDrawer canvasDrawer;
    TextCache texts;
    WindowInputSource input;
    IInputSource* previousSource = nullptr;
    bool tookInput = false;
    int wheelHook = 0;
    bool minimised = false;
};

} // namespace engine
