#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowFrontEnd.h"
#include "tests/support/TestWorld.h"
#include "tests/support/window/PixelChecks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace silk::test
{

/// Whether a display is there to open windows on. With none, window tests skip, unless
/// SILK_REQUIRE_DISPLAY is set (scripts/test sets it when it runs them under Xvfb), where they fail.
inline bool DisplayAvailable(std::string& why)
{
    auto set = [](const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return true;
    why = "no display (DISPLAY is not set); scripts/test runs the window tests under Xvfb";
    return false;
}

/// Skips (or, with SILK_REQUIRE_DISPLAY, fails) the running test when there is no display.
#define SILK_NEED_DISPLAY()                                                                                  \
    do                                                                                                       \
    {                                                                                                        \
        std::string why_;                                                                                    \
        if (!::silk::test::DisplayAvailable(why_))                                                           \
        {                                                                                                    \
            const char* require_ = std::getenv("SILK_REQUIRE_DISPLAY");                                      \
            if (require_ && *require_) FAIL() << why_;                                                       \
            GTEST_SKIP() << why_;                                                                            \
        }                                                                                                    \
    } while (false)

/// A test world shown in a small window: frames step the world at 1/60 s and draw it; Shot draws the last
/// frame and reads it back.
class WindowTestWorld : public TestWorld
{
public:
    /// Window width of the tests (portrait, small so the software renderer is quick).
    static constexpr int WIDTH = 360;
    /// Window height of the tests.
    static constexpr int HEIGHT = 640;

    explicit WindowTestWorld(TestWorldOptions options = {}) : TestWorld(std::move(options)) {}

    /// Opens the window (centred unless placed); false (with the reason in Error()) when it cannot.
    bool Open(int width = WIDTH, int height = HEIGHT, int x = -1, int y = -1)
    {
        frontEnd = std::make_unique<engine::WindowFrontEnd>(World());
        engine::WindowSettings settings;
        settings.title = Title();
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        settings.x = x;
        settings.y = y;
        return frontEnd->Open(settings, error);
    }
    /// The window's title, one per test process (how tools driving the X server find it).
    static std::string Title() { return "silkhold test " + std::to_string(static_cast<long>(getpid())); }
    /// Why Open failed.
    const std::string& Error() const { return error; }
    /// The front-end.
    engine::WindowFrontEnd& FrontEnd() { return *frontEnd; }

    /// Handles the window's events, runs one frame and draws it.
    void WindowFrame()
    {
        frontEnd->PumpEvents();
        World().Step(FRAME);
        frontEnd->Draw();
        frontEnd->Present();
    }
    /// Runs n window frames.
    void WindowFrames(int n)
    {
        for (int i = 0; i < n; ++i)
            WindowFrame();
    }
    /// Draws the world as it stands and reads the picture back.
    engine::PixelImage Shot()
    {
        frontEnd->SyncScreen();
        frontEnd->Draw();
        engine::PixelImage image = frontEnd->ReadFrame();
        frontEnd->Present();
        return image;
    }

    /// Draws the world alone, without the interface, and reads it back (what the interface is drawn over).
    engine::PixelImage ShotWithoutInterface()
    {
        frontEnd->SyncScreen();
        frontEnd->Draw(false);
        engine::PixelImage image = frontEnd->ReadFrame();
        frontEnd->Present();
        return image;
    }

    /// Puts a left-button mouse event (SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP) at window
    /// pixel (x, y), rows from the top, on SDL's queue for the next frame; false (with SDL's reason in
    /// Error()) when it is refused.
    bool PushMouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            e.motion.windowID = frontEnd->Window().WindowId();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        }
        else
        {
            e.button.windowID = frontEnd->Window().WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        if (SDL_PushEvent(&e) == 1) return true;
        error = SDL_GetError();
        return false;
    }

    /// An overlay canvas whose units are pixels.
    engine::Canvas* PixelCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        auto* canvas = Add<engine::Canvas>(name);
        canvas->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    /// A rectangle of size at anchored position at, under parent.
    engine::RectTransform* Element(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                   engine::Vector2 at)
    {
        auto* rect = Create(name, &parent)->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }

    /// The background the window clears to, as it is written.
    static engine::Rgba8 Background() { return ToRgba8(engine::WorldDrawer::BACKGROUND); }

private:
    std::unique_ptr<engine::WindowFrontEnd> frontEnd;
    std::string error;
};

} // namespace silk::test
