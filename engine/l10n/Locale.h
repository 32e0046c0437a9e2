#pragma once

#include <string>

namespace engine
{

/// One language the game offers: a code that names it in content ("en", "zh-Hans") and the name the
/// language has in itself ("English", "简体中文"), which the settings dialog shows.
class Locale
{
public:
    Locale() = default;
    /// A locale with its code and native name.
    Locale(std::string code, std::string nativeName)
        : code(std::move(code)), nativeName(std::move(nativeName))
    {
    }

    /// The code, as table files are named ("en" for en.json).
    const std::string& Code() const { return code; }
    /// The language's own name for itself.
    const std::string& NativeName() const { return nativeName; }

    /// Same code and name.
    bool operator==(const Locale& other) const = default;

private:
    std::string code;
    std::string nativeName;
};

} // namespace engine
