/*
 * Joins tag and message into one prefixed line and writes it at the engine log's info level.
 */
#include "game/services/sdk/Extend/Log.h"

#include "engine/log/Log.h"

#include <string>

namespace Oru::Extend
{

void Log::Debug(std::string_view tag, std::string_view message)
{
    engine::Log::Info("PEMSDK: " + std::string(tag) + " " + std::string(message));
}

} // namespace Oru::Extend
