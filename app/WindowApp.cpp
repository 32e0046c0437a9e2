/*
 * Plays the game in a window. Open must succeed before Run, since it creates the front end that
 * Run draws through. Each turn of Run's loops pumps events, steps the world, draws and presents; a
 * screenshot, if asked for, follows the last turn.
 */
#include "app/WindowApp.h"

#include "engine/scene/World.h"
#include "engine/window/WindowFrontEnd.h"

#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

namespace silk::app
{

WindowApp::WindowApp(engine::World& world) : world(world) {}

// Defined here because the header only forward-declares WindowFrontEnd, and the unique_ptr needs
// the full type to delete it.
WindowApp::~WindowApp() = default;

bool WindowApp::Open(const Options& options, std::ostream& err)
{
    frontEnd = std::make_unique<engine::WindowFrontEnd>(world);
    engine::WindowSettings settings;
    // Timed runs (tests, screenshots) go as fast as they can draw; played runs wait for the display.
    settings.vsync = !options.seconds.has_value();
    std::string error;
    if (!frontEnd->Open(settings, error))
    {
        err << "silkhold: " << error << "; run with --headless to play without a window\n";
        // Run tests this pointer, so after a failed Open it returns false at once.
        frontEnd.reset();
        return false;
    }
    return true;
}

bool WindowApp::Run(const Options& options, const std::atomic<bool>& stop, std::ostream& err)
{
    if (!frontEnd) return false;
    engine::WindowFrontEnd& window = *frontEnd;
    const int rate = world.GetTime().TargetFrameRate() > 0 ? world.GetTime().TargetFrameRate() : 60;
    if (options.seconds)
    {
        // Rounded, not cut: 0.29 s at 100 frames a second multiplies to just under 29 and must
        // still give 29.
        const auto frames = static_cast<int64_t>(std::llround(*options.seconds * rate));
        for (int64_t i = 0; i < frames && !stop; ++i)
        {
            if (!window.PumpEvents()) break;
            world.Step(1.0 / rate);
            window.Draw();
            window.Present();
        }
    }
    else
    {
        // Real time at the display's rate; without a vsync that waits (a virtual display) the loop waits
        // for the next frame itself.
        const double frame = 1.0 / window.Window().RefreshRate();
        auto last = std::chrono::steady_clock::now();
        auto next = last;
        while (!stop && window.PumpEvents())
        {
            const auto now = std::chrono::steady_clock::now();
            world.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            window.Draw();
            window.Present();
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frame));
            const auto after = std::chrono::steady_clock::now();
            // A late frame restarts the schedule instead of being caught up in a burst: at 60 Hz,
            // a 50 ms frame moves the deadline from 16.7 to 50 ms.
            if (next < after)
                next = after;
            else
                std::this_thread::sleep_until(next);
        }
    }
    if (options.screenshot.empty()) return true;
    window.SyncScreen();
    // Drawn again without a step, so the picture shows the state the loop ended on, even when
    // --seconds 0 drew nothing.
    window.Draw();
    const engine::PixelImage shot = window.ReadFrame();
    std::string error;
    if (!engine::WritePng(shot, options.screenshot, error))
    {
        err << "silkhold: --screenshot: " << error << "\n";
        return false;
    }
    return true;
}

} // namespace silk::app
