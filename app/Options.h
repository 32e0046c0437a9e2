#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace silk::app
{

/// The command line of silkhold.
struct Options
{
    /// Run without a window.
    bool headless = false;
    /// Run this many seconds of game time at the fixed frame step as fast as possible, then quit.
    std::optional<double> seconds;
    /// Where the preferences store lives.
    std::filesystem::path dataDir;
    /// Timed input to play.
    std::filesystem::path script;
    /// Where to write a JSON snapshot of the game at exit.
    std::filesystem::path dumpState;
    /// Seed of the shared random source.
    std::optional<uint64_t> seed;
    /// Settings of the desktop stand-in for the phone's host app (default content/host/desktop.json).
    std::filesystem::path hostConfig;
    /// Where to write every host call, one JSON object a line.
    std::filesystem::path hostLog;
    /// Where to write a PNG of the window's last frame before quitting (needs the window).
    std::filesystem::path screenshot;
    /// Print the usage and exit.
    bool help = false;
};

/// The one-line usage.
std::string UsageLine();
/// The full help text.
std::string HelpText();
/// Reads the arguments (without the program name); false with a message naming the bad argument.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

} // namespace silk::app
