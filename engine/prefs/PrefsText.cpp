/*
 * Converts between a preferences map and its JSON text. On reading, the parser calls PrefsReader's
 * handlers token by token; they share a depth counter and the current key, so that only direct
 * members of the root object reach the map. A value of an unsupported kind costs its own key
 * alone, while malformed text or a root that is not an object stops the parse. Writing builds the
 * text by hand and formats floats so that reading gives back the same type and value.
 */
#include "engine/prefs/PrefsText.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine
{

namespace
{

/// Builds the map while nlohmann parses, so float values are read from their own digits (a detour through
/// double could round differently) and unsupported values can be skipped one key at a time.
class PrefsReader : public nlohmann::json_sax<nlohmann::json>
{
public:
    PrefsMap values;
    std::vector<std::string> skipped;
    std::string problem;

    bool null() override { return Unsupported("null"); }
    bool boolean(bool) override { return Unsupported("a boolean"); }

    bool number_integer(number_integer_t value) override
    {
        // At depth 0 the root itself is a bare number, which ends the parse. Beyond 1 the number
        // lies inside a container already skipped, so returning true passes over it: in {"a":
        // [7]}, 7 arrives at depth 2 and is ignored.
        if (depth != 1) return depth > 1 || NotAnObject();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return Skip("an integer outside the 32-bit range");
        values[currentKey] = static_cast<int32_t>(value);
        return true;
    }

    // The parser sends integers without a minus sign here and negative ones to number_integer, so
    // only the upper limit needs a check: 2147483647 is kept, 2147483648 is skipped.
    bool number_unsigned(number_unsigned_t value) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max()))
            return Skip("an integer outside the 32-bit range");
        values[currentKey] = static_cast<int32_t>(value);
        return true;
    }

    bool number_float(number_float_t value, const string_t& text) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        // Integers too long for 64 bits arrive here too; they are still integers, just unusable ones.
        if (text.find_first_of(".eE") == std::string::npos)
            return Skip("an integer outside the 32-bit range");
        float parsed = 0.0f;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec == std::errc() && end == text.data() + text.size())
        {
            values[currentKey] = parsed;
            return true;
        }
        // from_chars refuses values that underflow; those still have a nearest float.
        if (std::isfinite(value) &&
            std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))
        {
            // 1e-50 gets here and is stored as 0, while 1e39 exceeds the float maximum and is
            // skipped.
            values[currentKey] = static_cast<float>(value);
            return true;
        }
        return Skip("a number outside the float range");
    }

    bool string(string_t& value) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        values[currentKey] = std::move(value);
        return true;
    }

    bool binary(binary_t&) override { return Unsupported("binary data"); }

    bool start_object(std::size_t) override
    {
        // Skip reports currentKey, the member holding this object; the root opens at depth 0 and
        // is accepted.
        if (depth == 1) Skip("an object");
        ++depth;
        return true;
    }

    bool key(string_t& name) override
    {
        if (depth == 1) currentKey = std::move(name);
        return true;
    }

    bool end_object() override
    {
        --depth;
        return true;
    }

    bool start_array(std::size_t) override
    {
        if (depth == 0) return NotAnObject();
        if (depth == 1) Skip("an array");
        ++depth;
        return true;
    }

    bool end_array() override
    {
        --depth;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // Drop the library's "[json.exception...] " tag; the rest says where and what.
        std::string text = error.what();
        auto tagEnd = text.find("] ");
        problem = tagEnd == std::string::npos ? text : text.substr(tagEnd + 2);
        return false;
    }

private:
    bool Unsupported(const char* what)
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        return Skip(what);
    }

    // Returning true keeps the parse going, so one unusable value does not lose the rest. {"a": 1,
    // "a": null} ends with no a.
    bool Skip(const char* what)
    {
        // A later duplicate key wins in JSON, so a skipped one also hides an earlier value.
        values.erase(currentKey);
        skipped.push_back("key '" + currentKey + "': it holds " + what + ", which a preference cannot store");
        return true;
    }

    bool NotAnObject()
    {
        problem = "the top level is not a JSON object";
        return false;
    }

    // Containers open around the current token: 0 before the root, 1 directly inside it.
    int depth = 0;
    std::string currentKey;
};

// Sets replaced on invalid UTF-8 and never clears it, so one flag can cover a key and its value.
std::string EscapedJsonString(const std::string& text, bool& replaced)
{
    try
    {
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    }
    catch (const nlohmann::json::type_error&)
    {
        replaced = true;
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

} // namespace

PrefsTextRead ReadPrefsText(std::string_view text)
{
    PrefsTextRead result;
    PrefsReader reader;
    // A failed parse may have filled the reader's map partly; returning before the moves below
    // keeps those values from the caller.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader) || !reader.problem.empty())
    {
        result.problem = reader.problem.empty() ? "not valid JSON" : reader.problem;
        return result;
    }
    result.ok = true;
    result.values = std::move(reader.values);
    result.skipped = std::move(reader.skipped);
    return result;
}

std::string PrefsToText(const PrefsMap& values)
{
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : values)
    {
        std::string written;
        bool replaced = false;
        if (const int32_t* number = std::get_if<int32_t>(&value))
        {
            written = std::to_string(*number);
        }
        else if (const float* real = std::get_if<float>(&value))
        {
            if (!std::isfinite(*real))
            {
                Log::Warning("Preferences: key '" + key +
                             "' holds a float JSON cannot store (infinite or NaN); "
                             "it is not saved");
                // first is still untouched here, so leaving out the first entry puts no comma
                // before the next one.
                continue;
            }
            char buffer[64];
            // Without a format or precision, to_chars writes the shortest digits that read back as
            // the same float: 0.1f becomes 0.1, and 2.0f becomes 2, which gains its point below.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *real);
            written.assign(buffer, ec == std::errc() ? end : buffer);
            // "2" would read back as an integer; the point keeps the type.
            if (written.find_first_of(".eE") == std::string::npos) written += ".0";
        }
        else
        {
            written = EscapedJsonString(std::get<std::string>(value), replaced);
        }
        std::string quotedKey = EscapedJsonString(key, replaced);
        if (replaced)
            Log::Warning("Preferences: key " + quotedKey +
                         " holds text that is not valid UTF-8; the bad bytes are saved as U+FFFD");
        text += first ? "\n    " : ",\n    ";
        text += quotedKey + ": " + written;
        first = false;
    }
    // An empty map, or one whose entries were all left out, gives {} and a newline.
    text += first ? "}\n" : "\n}\n";
    return text;
}

} // namespace engine
