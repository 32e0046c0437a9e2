#pragma once

#include "app/Options.h"

#include <atomic>
#include <iosfwd>
#include <memory>

namespace engine
{
class World;
class WindowFrontEnd;
} // namespace engine

namespace silk::app
{

/// The game played in a desktop window: opened before the first scene loads (so the interface is laid out
/// for the window from the start), then run until the game, the window or a signal ends it.
class WindowApp
{
public:
    /// Binds to the world; nothing is opened yet.
    explicit WindowApp(engine::World& world);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    /// Opens the window; false with a message on err when there is no display or no OpenGL 3.3.
    bool Open(const Options& options, std::ostream& err);
    /// Plays: with --seconds, that much game time at the fixed frame step as fast as the machine draws it;
    /// else in real time at the display's rate until a quit is asked or `stop` is set. Then writes the
    /// screenshot when one was asked for; false with a message when it could not be written.
    bool Run(const Options& options, const std::atomic<bool>& stop, std::ostream& err);

private:
    engine::World& world;
    std::unique_ptr<engine::WindowFrontEnd> frontEnd;
};

} // namespace silk::app
