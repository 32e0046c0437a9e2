#pragma once

#include "engine/window/PixelImage.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine
{

/// How the game's window is opened.
struct WindowSettings
{
    /// The title bar text (also how tools find the window).
    std::string title = "silkhold";
    /// Width in screen points (portrait by default, as the game is laid out for a phone held upright).
    int width = 540;
    /// Height in screen points.
    int height = 960;
    /// Where its top-left corner goes on the desktop, in points; centred when negative.
    int x = -1;
    /// Where its top-left corner goes on the desktop, in points; centred when negative.
    int y = -1;
    /// Whether the player may resize it.
    bool resizable = true;
    /// Whether frames wait for the display's refresh (off for timed runs, which go as fast as they can).
    bool vsync = true;
};

/// A desktop window with an OpenGL 3.3 core context (SDL2; Mesa's software renderer where there is no
/// GPU). One open at a time; the window and the context go when it is closed or destroyed.
class GlWindow
{
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Opens the window and makes its context current; false with the reason when it cannot (no display,
    /// no OpenGL 3.3).
    bool Open(const WindowSettings& settings, std::string& error);
    /// Closes the window (nothing happens when it is not open).
    void Close();
    /// Whether it is open.
    bool IsOpen() const { return window != nullptr; }

    /// The drawable size in pixels (may differ from the window's size in points on dense displays).
    void DrawableSize(int& width, int& height) const;
    /// The window's size in points, as mouse positions come.
    void WindowSize(int& width, int& height) const;
    /// The id SDL gives the window's events.
    uint32_t WindowId() const;
    /// The display's refresh rate in frames a second (60 when it does not say).
    int RefreshRate() const;
    /// The SDL window (null when closed).
    SDL_Window* Handle() const { return window; }
    /// The OpenGL version the context reports.
    const std::string& GlVersion() const { return glVersion; }

    /// Reads the frame drawn so far from the back buffer (call before Present), rows from the top down.
    PixelImage ReadPixels() const;
    /// Shows the frame drawn (waits for the display's refresh with vsync).
    void Present();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool sdlStarted = false;
    std::string glVersion;
};

} // namespace engine
