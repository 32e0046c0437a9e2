/*
 * Turns the command-line words into an Options value and holds the usage and help texts.
 * ParseOptions walks the words once, left to right, and stops at the first bad one with a message
 * in `error`, which Main in App.cpp prints above the usage line. Paths are stored as typed,
 * without a look at the disk; Run opens or checks them later.
 */
#include "app/Options.h"

#include "engine/text/Numbers.h"

#include <charconv>
#include <cmath>

namespace silk::app
{

std::string UsageLine()
{
    return "usage: silkhold [--headless] [--seconds N] [--data-dir DIR] [--script FILE] [--dump-state FILE] "
           "[--seed N] [--host-config FILE] [--host-log FILE] [--screenshot FILE] [--help]";
}

// The option list is kept by hand in three places: the usage line, this text and the chain in
// ParseOptions. A new option needs all three.
std::string HelpText()
{
    return UsageLine() + "\n"
                         "  --headless         run without a window (by default the game opens one)\n"
                         "  --seconds N        run N seconds of game time at the fixed frame step, then quit\n"
                         "  --data-dir DIR     keep the preferences store in DIR (default $XDG_DATA_HOME/silkhold)\n"
                         "  --script FILE      play timed input from FILE\n"
                         "  --dump-state FILE  write a JSON snapshot of the game to FILE at exit\n"
                         "  --seed N           seed the random source with N\n"
                         "  --host-config FILE answer host calls from the desktop host settings in FILE\n"
                         "                     (default content/host/desktop.json)\n"
                         "  --host-log FILE    write every host call to FILE, one JSON object a line\n"
                         "  --screenshot FILE  write a PNG of the window's last frame to FILE, then quit\n"
                         "                     (with --seconds N: after N seconds)\n"
                         "  --help             print this help\n";
}

// On failure `out` keeps whatever the earlier words set, so it is only fit for use after true. A
// repeated option overwrites the first, and --help does not end the walk: a bad word after it
// still fails.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Takes the next word as it stands, dashes or not: `--data-dir --help` names a folder
        // "--help". An empty word counts as missing, which leaves an empty path free to mean "not
        // given" in Run.
        auto value = [&](std::string& into) -> bool
        {
            if (i + 1 >= args.size() || args[i + 1].empty())
            {
                error = arg + " needs a value";
                return false;
            }
            // Moves the loop past the value: for `--seconds 5 --headless`, i goes from 0 to 1 here
            // and the loop's own step lands on 2.
            into = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless")
            out.headless = true;
        else if (arg == "--help" || arg == "-h")
            out.help = true;
        else if (arg == "--seconds")
        {
            if (!value(text))
                return false;
            double seconds = 0;
            // The whole text is the number: " 1" or "1 " is a typing slip worth pointing out, not a number.
            const bool blanks = text.find_first_of(" \t\n\v\f\r") != std::string::npos;
            // NaN would slip through both range comparisons, so the finite check has to stay. Both
            // ends are allowed; 0 plays no frames.
            if (blanks || !engine::TryParseDouble(text, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e7)
            {
                error = "--seconds needs a number of seconds from 0 to 10000000, not '" + text + "'";
                return false;
            }
            out.seconds = seconds;
        }
        else if (arg == "--data-dir")
        {
            if (!value(text))
                return false;
            out.dataDir = text;
        }
        else if (arg == "--script")
        {
            if (!value(text))
                return false;
            out.script = text;
        }
        else if (arg == "--dump-state")
        {
            if (!value(text))
                return false;
            out.dumpState = text;
        }
        else if (arg == "--host-config")
        {
            if (!value(text))
                return false;
            out.hostConfig = text;
        }
        else if (arg == "--host-log")
        {
            if (!value(text))
                return false;
            out.hostLog = text;
        }
        else if (arg == "--screenshot")
        {
            if (!value(text))
                return false;
            out.screenshot = text;
        }
        else if (arg == "--seed")
        {
            if (!value(text))
                return false;
            uint64_t seed = 0;
            // Both results matter: "12x" parses without an error but stops at the x, while "-1"
            // and numbers past 64 bits set the error code.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (ec != std::errc() || end != text.data() + text.size())
            {
                error = "--seed needs a whole number, not '" + text + "'";
                return false;
            }
            out.seed = seed;
        }
        else
        {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Checked after the loop so the two options clash in either order.
    if (out.headless && !out.screenshot.empty())
    {
        error = "--screenshot needs the window; it cannot be used with --headless";
        return false;
    }
    return true;
}

} // namespace silk::app
