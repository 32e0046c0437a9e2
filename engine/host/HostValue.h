#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

/// A text-to-text map as the host receives it (built entry by entry, a repeated key replacing the value).
using HostMap = std::map<std::string, std::string>;

/// The kinds of value that cross the bridge to the host application.
enum class HostType
{
    /// No value (a call without result).
    None,
    /// A boolean.
    Bool,
    /// A 32-bit integer.
    Int32,
    /// A 64-bit integer.
    Int64,
    /// A text.
    Text,
    /// A text-to-text map.
    Map,
};

/// The type's name as logs and errors write it ("none", "bool", "int32", "int64", "text", "map").
const char* HostTypeName(HostType type);

/// One boxed argument or result of a host call. The constructors are explicit about each type, so a
/// string literal never turns into a boolean.
class HostValue
{
public:
    /// No value.
    HostValue() = default;
    /// A boolean.
    HostValue(bool value) : value(value) {}
    /// A 32-bit integer.
    HostValue(int32_t value) : value(value) {}
    /// A 64-bit integer.
    HostValue(int64_t value) : value(value) {}
    /// A text.
    HostValue(std::string value) : value(std::move(value)) {}
    /// A text.
    HostValue(std::string_view value) : value(std::string(value)) {}
    /// A text; null gives an empty text.
    HostValue(const char* value) : value(std::string(value ? value : "")) {}
    /// A map.
    HostValue(HostMap value) : value(std::move(value)) {}

    /// The default result of a host method of this type: none, false, 0 or "" (an empty map for maps).
    static HostValue DefaultOf(HostType type);

    /// Which kind of value this is.
    HostType Type() const { return static_cast<HostType>(value.index()); }
    /// Whether this holds no value.
    bool IsNone() const { return Type() == HostType::None; }
    /// The boolean, or false for another type.
    bool AsBool() const;
    /// The 32-bit integer, or 0 for another type.
    int32_t AsInt32() const;
    /// The integer (32 or 64 bits), or 0 for another type.
    int64_t AsInt64() const;
    /// The text, or "" for another type.
    const std::string& AsText() const;
    /// The map, or an empty map for another type.
    const HostMap& AsMap() const;

    /// Same type and value.
    bool operator==(const HostValue& other) const { return value == other.value; }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, HostMap> value;
};

/// The arguments of one host call, in declaration order.
using HostArgs = std::vector<HostValue>;

/// The value as JSON: null, a boolean, a number, a string or an object.
Json HostValueToJson(const HostValue& value);
/// The arguments as a JSON array.
Json HostArgsToJson(const HostArgs& args);

/// Fits a host method's answer to the type the caller asked for: the same type passes (a 64-bit integer
/// asked as 32 bits is clamped), nothing is asked gives nothing, and another type is a wrong signature
/// (HostError).
HostValue FitHostResult(HostValue value, std::string_view method, HostType returns);

} // namespace engine
