/*
 * Reads the boxed values that cross the host bridge as plain types, turns them into JSON and fits
 * a result to the type the caller asked for. The readers do not throw: a value they cannot read
 * gives false, 0 or something empty. FitHostResult is the strict step, where a mismatch it cannot
 * convert becomes a HostError that names both types.
 */
#include "engine/host/HostValue.h"

#include "engine/host/HostError.h"

#include <algorithm>
#include <limits>

namespace engine
{

namespace
{
// AsText and AsMap return references, so their fallback must outlive the call; these shared
// constants provide that.
const std::string EMPTY_TEXT;
const HostMap EMPTY_MAP;
} // namespace

const char* HostTypeName(HostType type)
{
    switch (type)
    {
    case HostType::None:
        return "none";
    case HostType::Bool:
        return "bool";
    case HostType::Int32:
        return "int32";
    case HostType::Int64:
        return "int64";
    case HostType::Text:
        return "text";
    case HostType::Map:
        return "map";
    }
    return "none";
}

HostValue HostValue::DefaultOf(HostType type)
{
    switch (type)
    {
    case HostType::None:
        return {};
    case HostType::Bool:
        return HostValue(false);
    case HostType::Int32:
        return HostValue(int32_t{0});
    case HostType::Int64:
        return HostValue(int64_t{0});
    case HostType::Text:
        return HostValue(std::string());
    case HostType::Map:
        return HostValue(HostMap());
    }
    return {};
}

bool HostValue::AsBool() const
{
    const bool* found = std::get_if<bool>(&value);
    return found ? *found : false;
}

int32_t HostValue::AsInt32() const
{
    const int32_t* found = std::get_if<int32_t>(&value);
    return found ? *found : 0;
}

int64_t HostValue::AsInt64() const
{
    // Tries the wide type first; AsInt32 then covers a stored 32-bit value and gives 0 for
    // everything else, booleans included.
    if (const int64_t* wide = std::get_if<int64_t>(&value)) return *wide;
    return AsInt32();
}

const std::string& HostValue::AsText() const
{
    const std::string* found = std::get_if<std::string>(&value);
    return found ? *found : EMPTY_TEXT;
}

const HostMap& HostValue::AsMap() const
{
    const HostMap* found = std::get_if<HostMap>(&value);
    return found ? *found : EMPTY_MAP;
}

Json HostValueToJson(const HostValue& value)
{
    switch (value.Type())
    {
    case HostType::None:
        return nullptr;
    case HostType::Bool:
        return value.AsBool();
    // Both widths go through AsInt64, since AsInt32 would read a stored 64-bit value as 0.
    case HostType::Int32:
    case HostType::Int64:
        return value.AsInt64();
    case HostType::Text:
        return value.AsText();
    case HostType::Map:
    {
        Json object = Json::object();
        for (const auto& [key, text] : value.AsMap())
            object[key] = text;
        return object;
    }
    }
    return nullptr;
}

Json HostArgsToJson(const HostArgs& args)
{
    Json array = Json::array();
    for (const HostValue& arg : args)
        array.push_back(HostValueToJson(arg));
    return array;
}

HostValue FitHostResult(HostValue value, std::string_view method, HostType returns)
{
    // Must come before the type checks: a caller that wants no result accepts any answer, and a
    // text would otherwise end in the throw below.
    if (returns == HostType::None) return {};
    if (value.Type() == returns) return value;
    if (returns == HostType::Int32 && value.Type() == HostType::Int64)
    {
        // Clamps instead of casting directly: 3000000000 becomes 2147483647, not a wrapped
        // negative number.
        const int64_t wide = value.AsInt64();
        const int64_t low = std::numeric_limits<int32_t>::min();
        const int64_t high = std::numeric_limits<int32_t>::max();
        return HostValue(static_cast<int32_t>(std::clamp(wide, low, high)));
    }
    if (returns == HostType::Int64 && value.Type() == HostType::Int32) return HostValue(value.AsInt64());
    // Nothing else converts, so an empty value requested as text fails with "returns none, not
    // text".
    throw HostError("wrong signature: " + std::string(method) + " returns " + HostTypeName(value.Type()) +
                    ", not " + HostTypeName(returns));
}

} // namespace engine
