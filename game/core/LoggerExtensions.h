#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Tools
{

/// Console lines of the game's data objects and machines: "[" + the class name + "] " + the message.
class LoggerExtensions
{
public:
    /// Writes body under the given class name. The colour is what callers ask for; the headless console
    /// has no colours, so it is accepted and not written.
    static void LogFormat(std::string_view body, std::string_view context, const engine::Color& colour);
    /// The same with a body in two parts (a message and the name it is about), joined only when the line
    /// is heard.
    static void LogFormat(std::string_view body, std::string_view bodyEnd, std::string_view context,
                          const engine::Color& colour);

    /// Writes body under the class name of a context object (anything with TypeName(), such as a settings
    /// asset, a component or a state machine).
    template <class T>
    static void LogFormat(std::string_view body, const T& context, const engine::Color& colour)
    {
        LogFormat(body, std::string_view(context.TypeName()), colour);
    }

    /// The line LogFormat writes, without writing it.
    static std::string Format(std::string_view body, std::string_view context);
};

} // namespace Tools
