/*
 * Connects a World to a desktop window: SDL events go in as input, focus, pause and quit requests,
 * and frames come out through the world and canvas drawers. Open has to succeed first; it puts
 * this object's input source in front of the world's own, and the destructor undoes that. The
 * world's screen size is copied from the window's drawable size when opening and after each round
 * of events.
 */
#include "engine/window/WindowFrontEnd.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine
{

WindowFrontEnd::WindowFrontEnd(World& world) : world(world) {}

WindowFrontEnd::~WindowFrontEnd()
{
    // The hook's callback captures this object, so it must not outlive it; 0 means none was added.
    if (wheelHook) world.RemoveHook(wheelHook);
    // The old source is put back only if ours is still the current one, so a source installed
    // later by someone else is left in place.
    if (tookInput && world.GetInput().Source() == &input) world.GetInput().SetSource(previousSource);
}

bool WindowFrontEnd::Open(const WindowSettings& settings, std::string& error)
{
    if (!window.Open(settings, error)) return false;
    // These come after the window because they need its OpenGL context. The world is changed only
    // once all three have succeeded, so a failure here leaves its input as it was.
    if (!worldDrawer.Init(error) || !canvasDrawer.Init(error) || !texts.Init(error))
    {
        window.Close();
        return false;
    }
    previousSource = world.GetInput().Source();
    input.SetUnderlying(previousSource);
    world.GetInput().SetSource(&input);
    // A desktop has a keyboard: the keyboard-only features (and a developer build's keys) come with it.
    world.GetInput().SetKeyboardPresent(true);
    tookInput = true;
    wheelHook = world.AddHook(WorldHook::AfterInput, [this] { input.ApplyWheel(this->world); });
    SyncScreen();
    return true;
}

void WindowFrontEnd::SyncScreen()
{
    int width = 0;
    int height = 0;
    window.DrawableSize(width, height);
    Screen& screen = Screen::Of(world);
    // Set only on a real change, because a new size makes the interface lay itself out again.
    if (screen.Width() != width || screen.Height() != height) screen.SetSize(width, height);
}

void WindowFrontEnd::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
    {
        world.RequestQuit();
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window.WindowId())
    {
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            world.RequestQuit();
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.SetFocused(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go while another window has the focus are not reported to this one, so
            // without this they would stay held down.
            input.ReleaseAll();
            world.SetFocused(false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The pause is changed only when minimised really flips. A SHOWN event for a window
            // that wasn't minimised therefore doesn't resume a game paused for another reason.
            if (!minimised) world.SetPaused(true);
            minimised = true;
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised) world.SetPaused(false);
            minimised = false;
            return;
        default:
            return;
        }
    }
    int pointsWide = 1;
    int pointsHigh = 1;
    int pixelsWide = 1;
    int pixelsHigh = 1;
    window.WindowSize(pointsWide, pointsHigh);
    window.DrawableSize(pixelsWide, pixelsHigh);
    // SDL gives mouse positions in window points, while the world's screen is in pixels. A window
    // 1280 points wide with 2560 pixels gives a scale of 2.
    input.HandleEvent(event, static_cast<float>(pixelsWide) / static_cast<float>(pointsWide), pixelsHigh);
}

bool WindowFrontEnd::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    // Done once the queue is empty, so a burst of resize events leads to a single layout at the
    // final size.
    SyncScreen();
    return !world.QuitRequested();
}

void WindowFrontEnd::Draw(bool withInterface)
{
    int width = 0;
    int height = 0;
    window.DrawableSize(width, height);
    worldDrawer.Draw(world, width, height);
    // Drawn after the world so that it lies on top.
    if (withInterface) canvasDrawer.Draw(world, width, height, texts);
}

} // namespace engine
