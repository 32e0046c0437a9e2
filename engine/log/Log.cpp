/*
 * Routes log lines to stderr and to registered sinks, all working on one process-wide console
 * state. The level shortcuts and the part-joining call end in Write, which prints first and then
 * hands a copied line to the sinks in the order they were added. LogCapture is built on the same
 * sink list: it registers itself on construction and gathers lines until it is destroyed.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace engine
{
namespace
{
struct SinkEntry
{
    int id;
    Log::Sink sink;
};

struct Console
{
    bool enabled = true;
    bool printToStderr = true;
    int nextId = 1;
    std::vector<SinkEntry> sinks;
};

Console& TheConsole()
{
    // Built on first use, so a line written during another file's static initialisation still
    // finds a ready console.
    static Console console;
    return console;
}

const char* Prefix(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Log, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text)
{
    Console& console = TheConsole();
    if (!console.enabled)
        return;
    if (console.printToStderr)
    {
        // Printed up to a NUL, as a C string would be.
        const std::string_view shown = text.substr(0, std::min(text.find('\0'), text.size()));
        // The precision of %.*s is an int, so a longer size is capped before the cast.
        const int length = static_cast<int>(std::min<size_t>(shown.size(), std::numeric_limits<int>::max()));
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), length, shown.data());
    }
    // The line is copied for the sinks only: a console without them writes without allocating.
    if (console.sinks.empty())
        return;
    LogLine line{level, std::string(text)};
    // A sink may add or remove sinks; walk a copy.
    auto sinks = console.sinks;
    // Since the copy is walked, a sink added during this line first hears the next one, and a sink
    // removed during it may still get this one.
    for (auto& entry : sinks)
        entry.sink(line);
}

void Log::WriteParts(LogLevel level, std::initializer_list<std::string_view> parts)
{
    if (!Heard())
        return;
    // Kept from line to line; a line written from inside a sink while one is being joined joins its own.
    thread_local std::string joined;
    thread_local bool joining = false;
    std::string own;
    // A nested call finds joining set and uses own, so the buffer the outer Write was given a view
    // of stays untouched. Only the outermost call resets the flag.
    std::string& line = joining ? own : joined;
    const bool outer = !joining;
    joining = true;
    line.clear();
    for (std::string_view part : parts)
        line += part;
    Write(level, line);
    if (outer)
        joining = false;
}

bool Log::Heard()
{
    const Console& console = TheConsole();
    return console.enabled && (console.printToStderr || !console.sinks.empty());
}

bool Log::Enabled() { return TheConsole().enabled; }
void Log::SetEnabled(bool enabled) { TheConsole().enabled = enabled; }
void Log::SetPrintToStderr(bool print) { TheConsole().printToStderr = print; }

int Log::AddSink(Sink sink)
{
    Console& console = TheConsole();
    // Ids count up from 1 and are not reused after a removal, so an old id can't remove a newer
    // sink.
    int id = console.nextId++;
    console.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    auto& sinks = TheConsole().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it)
    {
        if (it->id == id)
        {
            sinks.erase(it);
            return;
        }
    }
}

LogCapture::LogCapture()
{
    // The sink holds this, which is why the class can't be copied and why the destructor has to
    // remove the sink.
    sinkId = Log::AddSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const
{
    // Case-sensitive substring search; an empty text matches the first line of the level.
    for (const auto& line : lines)
        if (line.level == level && line.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& line : lines)
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const
{
    int n = 0;
    for (const auto& line : lines)
        if (line.level == level)
            ++n;
    return n;
}

} // namespace engine
