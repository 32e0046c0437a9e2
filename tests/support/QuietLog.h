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

} // namespace silk::test
