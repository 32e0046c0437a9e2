/*
 * Converts between numbers and text for display and parsing. Output goes either through
 * TryFormatValue with an empty format or through Decimal, which shortens large counts. The parsers
 * trim blanks, deal with the sign, build the result in a local and assign the caller's variable
 * only on success. TryParseInt relies on TryParseInt64 and then narrows, while the two
 * floating-point parsers each call std::from_chars for their own type.
 */
#include "engine/text/Numbers.h"

#include "engine/text/Decimal.h"
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine
{
namespace
{
bool IsBlank(char c)
{
    // Narrower than the whitespace set in Strings.cpp: a trailing newline is not trimmed here, so
    // "5\n" fails to parse.
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Scales by moving the decimal point before rounding, so the division adds no binary error: 1250
// with shift -3 is exactly 1.25, a tie that goes to the even digit and gives "1.2K".
std::string Compact(double magnitude, int shift, int decimals, const char* suffix)
{
    Decimal d = Decimal::FromDouble(magnitude);
    d.ShiftPoint(shift);
    d.RoundAt(decimals, DecimalRounding::HalfEven);
    return d.PlainText() + suffix;
}
} // namespace

std::string FloatToString(double value)
{
    std::string out;
    TryFormatValue(FormatArg(value), "", out);
    return out;
}

std::string ConvertFloat(double value)
{
    // NaN fails both comparisons below and would otherwise end up in the "M" branch.
    if (!std::isfinite(value)) return FloatToString(value);
    double magnitude = std::fabs(value);
    std::string text;
    // Only counts of a thousand and up are shortened; a negative count (meat can go below zero) is
    // written out in full.
    if (value < 1000.0)
        text = Compact(magnitude, 0, 2, "");
    else if (magnitude < 1000000.0)
        text = Compact(magnitude, -3, 1, "K");
    else
        text = Compact(magnitude, -6, 1, "M");
    // The sign is added after rounding, so -0.001 has already become "0" and stays unsigned.
    if (value < 0.0 && text != "0") text.insert(text.begin(), '-');
    return text;
}

bool TryParseInt64(std::string_view text, int64_t& out)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    uint64_t magnitude = 0;
    // The negative range reaches one further than the positive, so the limit depends on the sign.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    for (char c : text)
    {
        if (c < '0' || c > '9') return false;
        auto digit = static_cast<uint64_t>(c - '0');
        // Tests magnitude * 10 + digit > limit without overflowing. For a final 8 after
        // 922337203685477580, the positive bound is 922337203685477579 and the digit is refused;
        // the negative bound is 922337203685477580 and it passes.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // Two's complement wrap is well defined for the conversion back to signed since C++20.
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool TryParseInt(std::string_view text, int& out)
{
    int64_t wide = 0;
    if (!TryParseInt64(text, wide)) return false;
    // The range must be checked while the value is still 64 bits wide, since the cast would
    // silently wrap.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
}

bool TryParseDouble(std::string_view text, double& out)
{
    text = TrimBlanks(text);
    // std::from_chars accepts a leading '-' but not '+', so the plus is removed by hand.
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        // "+-1" is not a number.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end pointer check refuses trailing text such as "1.5x", and the finite check refuses
    // "inf" and "nan", which from_chars reads successfully.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool TryParseFloat(std::string_view text, float& out)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    float value = 0.0f;
    // Parsing straight to float rounds once and reports "1e39" as out of range; going through
    // double could round twice.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace engine
