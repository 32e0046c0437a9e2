#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine
{

/// One value handed to Format. Integers widen to 64 bits; text is copied so an argument list can outlive
/// the strings it was built from.
class FormatArg
{
public:
    /// The stored value.
    using Value = std::variant<int64_t, uint64_t, double, float, bool, std::string>;

    /// A signed integer of any width.
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T v) : value(static_cast<int64_t>(v)) {}
    /// An unsigned integer of any width.
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
        : value(static_cast<uint64_t>(v))
    {
    }
    /// A double; without a format string it prints its shortest round-trip text.
    FormatArg(double v) : value(v) {}
    /// A float; without a format string it prints the shortest text that reads back as the same float.
    FormatArg(float v) : value(v) {}
    /// A bool, printed "True" or "False".
    FormatArg(bool v) : value(v) {}
    /// A single character, printed as text.
    FormatArg(char v) : value(std::string(1, v)) {}
    /// Text; a null pointer prints nothing.
    FormatArg(const char* v) : value(std::string(v ? v : "")) {}
    /// Text.
    FormatArg(std::string_view v) : value(std::string(v)) {}
    /// Text.
    FormatArg(const std::string& v) : value(v) {}

    /// The stored value.
    const Value& Get() const { return value; }

private:
    Value value;
};

/// Composite formatting over an argument list: placeholders "{index[,alignment][:format]}", "{{" and
/// "}}" for literal braces. A malformed pattern (unbalanced brace, bad or out-of-range index, a format
/// string the value cannot take) never throws: one warning naming the pattern is logged and the
/// pattern comes back unchanged.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// FormatList without the warning, for callers that report a bad pattern their own way: false (out
/// untouched; why, when given, says what is wrong) when the pattern cannot be applied to the arguments.
bool TryFormatList(std::string_view pattern, std::span<const FormatArg> args, std::string& out,
                   std::string* why = nullptr);

/// Composite formatting, e.g. Format("{0:0.00}/{1}", 1.5, 3) gives "1.50/3". See FormatList.
template <class... Args> std::string Format(std::string_view pattern, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
    {
        return FormatList(pattern, {});
    }
    else
    {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(pattern, list);
    }
}

/// Formats one value with a format string ("" for the default text). Numbers take the standard forms
/// "D", "E", "F", "G", "N", "P", "R", "X" with an optional precision (up to 99), or custom pictures
/// such as "0.00", "#,##0", "0.##元" (with ';' sections); text and bools ignore the format. Returns
/// false when the format does not suit the value (out is then untouched). Never depends on the locale.
bool TryFormatValue(const FormatArg& value, std::string_view format, std::string& out);

} // namespace engine
