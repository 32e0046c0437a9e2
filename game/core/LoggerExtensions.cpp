/*
 * Builds and writes console lines of the form "[context] body"; the two-part overload hands its
 * pieces to the engine log unjoined, while Format returns a finished string.
 */
#include "game/core/LoggerExtensions.h"

#include "engine/log/Log.h"

namespace Tools
{

std::string LoggerExtensions::Format(std::string_view body, std::string_view context)
{
    std::string line;
    // The 3 covers both brackets and the space.
    line.reserve(context.size() + body.size() + 3);
    line += '[';
    line += context;
    line += "] ";
    line += body;
    return line;
}

void LoggerExtensions::LogFormat(std::string_view body, std::string_view context, const engine::Color& colour)
{
    LogFormat(body, {}, context, colour);
}

void LoggerExtensions::LogFormat(std::string_view body, std::string_view bodyEnd, std::string_view context,
                                 const engine::Color& /*colour*/)
{
    engine::Log::WriteParts(engine::LogLevel::Log, {"[", context, "] ", body, bodyEnd});
}

} // namespace Tools
