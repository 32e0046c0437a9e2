#pragma once

#include "engine/log/Log.h"

namespace silk::test
{

/// Captures the console for one test and keeps it off stderr.
class QuietLog : public engine::LogCapture
{
public:
    QuietLog() { engine::Log::SetPrintToStderr(false); }
    ~QuietLog() { engine::Log::SetPrintToStderr(true); }
};

/// Keeps the console off stderr without keeping its lines, for runs of game hours, where every line kept
/// would grow the test's memory, not the game's.
class SilentLog
{
public:
    SilentLog() { engine::Log::SetPrintToStderr(false); }
    ~SilentLog() { engine::Log::SetPrintToStderr(true); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;
};

} // namespace silk::test
