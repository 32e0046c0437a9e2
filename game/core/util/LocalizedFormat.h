#pragma once

#include "engine/text/Format.h"

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine
{
class World;
}

namespace Utils
{

/// Localised entries used as format patterns ("Level {0}"). The patterns are content and may not fit the
/// arguments the code hands them; such an entry is shown as its raw text and reported once per entry, so a
/// label updated every frame neither throws nor floods the console. One per world (Of).
class LocalizedFormat
{
public:
    /// Made by the world on first use.
    explicit LocalizedFormat(engine::World& world) : world(world) {}
    LocalizedFormat(const LocalizedFormat&) = delete;
    LocalizedFormat& operator=(const LocalizedFormat&) = delete;

    /// The formatter of a world.
    static LocalizedFormat& Of(engine::World& world);

    /// The entry `key` of `table` in the selected language, formatted with the arguments.
    template <class... Args>
    std::string GetLocalizedString(std::string_view table, std::string_view key, const Args&... args)
    {
        return Apply(table, key, LookUp(table, key), args...);
    }

    /// An entry's text already looked up, formatted with the arguments (table and key name the entry in
    /// the report).
    template <class... Args>
    std::string Apply(std::string_view table, std::string_view key, std::string_view pattern,
                      const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0)
        {
            return ApplyList(table, key, pattern, {});
        }
        else
        {
            const engine::FormatArg list[] = {engine::FormatArg(args)...};
            return ApplyList(table, key, pattern, list);
        }
    }

    /// Apply over an argument list.
    std::string ApplyList(std::string_view table, std::string_view key, std::string_view pattern,
                          std::span<const engine::FormatArg> args);

private:
    std::string LookUp(std::string_view table, std::string_view key);

    engine::World& world;
    /// Entries already reported ("table\nkey").
    std::set<std::string, std::less<>> reported;
};

} // namespace Utils
