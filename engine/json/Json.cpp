#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace engine
{

namespace
{

// The library prefixes its messages with "[json.exception.parse_error.101] "; players and content
// authors only need the part after it.
std::string StripExceptionTag(std::string message)
{
    if (!message.empty() && message.front() == '[')
    {
        size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

std::string Dump(const Json& value, int indent)
{
    try
    {
        return value.dump(indent, ' ', false, Json::error_handler_t::replace);
    }
    catch (const std::exception&)
    {
        // Only allocation failure is left; an empty text is safer for callers than an exception.
        return {};
    }
}

// The byte where the text opens its (MAX_JSON_DEPTH + 1)th nested array or object, or npos. One pass
// without recursion, so any text can be measured.
size_t TooDeepAt(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > MAX_JSON_DEPTH) return i;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return std::string_view::npos;
}

} // namespace

bool ParseJson(std::string_view text, Json& out, std::string* error)
{
    // A value nested thousands deep would be copied and freed by recursion and overflow the stack; no real
    // document comes near the limit, so such a text is simply unreadable.
    if (const size_t at = TooDeepAt(text); at != std::string_view::npos)
    {
        if (error)
            *error = "arrays and objects nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels (byte " +
                     std::to_string(at + 1) + ")";
        return false;
    }
    try
    {
        Json parsed = Json::parse(text.begin(), text.end());
        out = std::move(parsed);
        return true;
    }
    catch (const Json::parse_error& e)
    {
        if (error) *error = StripExceptionTag(e.what()) + " (byte " + std::to_string(e.byte) + ")";
    }
    catch (const std::exception& e)
    {
        if (error) *error = StripExceptionTag(e.what());
    }
    return false;
}

std::string DumpCompact(const Json& value)
{
    return Dump(value, -1);
}

std::string DumpPretty(const Json& value)
{
    return Dump(value, 2);
}

bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string* error)
{
    std::string text;
    try
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
        {
            if (error) *error = path.string() + ": cannot open the file";
            return false;
        }
        std::ostringstream buffer;
        buffer << file.rdbuf();
        if (file.bad())
        {
            if (error) *error = path.string() + ": cannot read the file";
            return false;
        }
        text = std::move(buffer).str();
    }
    catch (const std::exception& e)
    {
        if (error) *error = path.string() + ": " + e.what();
        return false;
    }
    std::string parseError;
    if (!ParseJson(text, out, &parseError))
    {
        if (error) *error = path.string() + ": " + parseError;
        return false;
    }
    return true;
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text)
{
    try
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        return !file.fail();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

Json FloatToJson(float value)
{
    if (!std::isfinite(value)) return Json(nullptr);
    // The shortest digits for the float, read back as a double: that double prints as the same digits,
    // where widening the float directly would print 0.10000000149011612.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (written.ec != std::errc()) return Json(static_cast<double>(value));
    double widened = 0.0;
    auto read = std::from_chars(buffer, written.ptr, widened);
    if (read.ec != std::errc()) return Json(static_cast<double>(value));
    return Json(widened);
}

Json DoubleToJson(double value)
{
    if (!std::isfinite(value)) return Json(nullptr);
    return Json(value);
}

} // namespace engine
