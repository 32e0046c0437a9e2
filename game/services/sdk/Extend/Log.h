#pragma once

#include <string_view>

namespace Oru::Extend
{

/// The SDK layer's console formatter.
class Log
{
public:
    /// Writes the console line "PEMSDK: " + tag + " " + message.
    static void Debug(std::string_view tag, std::string_view message);
};

} // namespace Oru::Extend
