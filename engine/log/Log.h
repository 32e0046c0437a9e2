#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Severity of a console line.
enum class LogLevel
{
    Log,
    Warning,
    Error,
};

/// One console line as written.
struct LogLine
{
    /// Severity.
    LogLevel level = LogLevel::Log;
    /// Text exactly as the caller wrote it; rich-text tags pass through.
    std::string text;
};

/// The console. Lines go to every sink in order; the default sink prints to stderr.
/// Single-threaded like the rest of the game loop.
class Log
{
public:
    /// A receiver of console lines.
    using Sink = std::function<void(const LogLine&)>;

    /// Writes a plain line.
    static void Info(std::string_view text);
    /// Writes a warning line.
    static void Warning(std::string_view text);
    /// Writes an error line.
    static void Error(std::string_view text);
    /// Writes a line of the given level.
    static void Write(LogLevel level, std::string_view text);
    /// Writes a line made of parts, joined without separators, of the given level. The parts are joined
    /// only when someone reads the line, and into a buffer kept from line to line.
    static void WriteParts(LogLevel level, std::initializer_list<std::string_view> parts);
    /// Whether a line written now goes anywhere (writing on, and stderr printing or a sink): callers that
    /// build a line at some cost build it only then.
    static bool Heard();

    /// Whether lines are written at all (on by default).
    static bool Enabled();
    /// Turns writing on or off.
    static void SetEnabled(bool enabled);

    /// Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    /// Removes a sink by id; unknown ids are ignored.
    static void RemoveSink(int id);
    /// Whether the default stderr printer runs (tests turn it off to keep output quiet).
    static void SetPrintToStderr(bool print);
};

/// Collects every line written while it lives (tests and the dump).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line captured so far.
    const std::vector<LogLine>& Lines() const { return lines; }
    /// Whether a line of this level contains the text.
    bool Contains(std::string_view text, LogLevel level) const;
    /// Whether any line contains the text.
    bool Contains(std::string_view text) const;
    /// How many lines of this level were captured.
    int Count(LogLevel level) const;
    /// Forgets the captured lines.
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    int sinkId = 0;
};

} // namespace engine
