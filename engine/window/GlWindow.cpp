/*
 * Owns SDL's video subsystem, one window and its OpenGL context, acquired in that order by Open
 * and released in reverse by Close. A failure partway through Open calls Close, which undoes just
 * the stages that were reached, so Open can be tried again. A frame is drawn into the back buffer,
 * optionally copied out with ReadPixels, and then shown by Present. The size queries report at
 * least 1 by 1, even when closed, so callers can divide by them.
 */
#include "engine/window/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace engine
{

GlWindow::~GlWindow()
{
    Close();
}

bool GlWindow::Open(const WindowSettings& settings, std::string& error)
{
    // An open window is kept as it is; the new settings are not applied to it.
    if (window) return true;
    // The app handles Ctrl-C itself (an orderly quit), and a click that focuses the window also counts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return false;
    }
    sdlStarted = true;
    // These attributes only affect windows and contexts created later, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const int width = std::max(settings.width, 1);
    const int height = std::max(settings.height, 1);
    const int x = settings.x >= 0 ? settings.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = settings.y >= 0 ? settings.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window = SDL_CreateWindow(settings.title.c_str(), x, y, width, height, flags);
    if (!window)
    {
        // The message is put together before Close, whose own SDL calls could replace the error
        // text.
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context)
    {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // The swap interval belongs to the current context, so it is set after the context is made
    // current.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    glVersion = version ? version : "";
    // Epoxy reports the version as major times 10 plus minor, so 33 means 3.3.
    if (epoxy_gl_version() < 33)
    {
        error = "the OpenGL context is " + glVersion + ", older than 3.3";
        Close();
        return false;
    }
    return true;
}

void GlWindow::Close()
{
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    // SDL counts subsystem starts, so the flag ensures one quit for each successful start and
    // makes a second Close harmless.
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlStarted = false;
}

void GlWindow::DrawableSize(int& width, int& height) const
{
    width = height = 1;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void GlWindow::WindowSize(int& width, int& height) const
{
    width = height = 1;
    if (window) SDL_GetWindowSize(window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

uint32_t GlWindow::WindowId() const
{
    return window ? SDL_GetWindowID(window) : 0;
}

int GlWindow::RefreshRate() const
{
    SDL_DisplayMode mode{};
    if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

PixelImage GlWindow::ReadPixels() const
{
    PixelImage image;
    if (!window) return image;
    DrawableSize(image.width, image.height);
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.height));
    // Rows are packed without padding, which is what the size of bottomUp assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL gives rows from the bottom up; pictures keep them from the top down.
    image.rgba.resize(bottomUp.size());
    // With a height of 3, picture row 0 is copied from row 2, row 1 from itself and row 2 from row
    // 0.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(image.height - 1 - y) * row, row);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255; // the screen is opaque whatever the frame buffer's alpha holds
    return image;
}

void GlWindow::Present()
{
    if (window) SDL_GL_SwapWindow(window);
}

} // namespace engine
