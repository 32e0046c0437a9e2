/*
 * Turns floats into fixed-notation text, singly or as a parenthesised tuple whose values each go
 * through FormatFixed.
 */
#include "engine/math/MathFormat.h"

#include <charconv>
#include <cmath>

namespace engine
{

std::string FormatFixed(float value, int decimals)
{
    if (decimals < 0) decimals = 0;
    // The upper limit keeps the longest result within the buffer below.
    if (decimals > 9) decimals = 9;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // Fits any finite float in fixed notation: 39 integer digits, a point, 9 decimals and a sign.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Only '-', '0' and '.' present means a printed zero: -0.001 at two decimals becomes "0.00",
    // while "-0.01" keeps its sign.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatTuple(std::initializer_list<float> values, int decimals)
{
    std::string text = "(";
    bool first = true;
    for (float value : values)
    {
        if (!first) text += ", ";
        text += FormatFixed(value, decimals);
        first = false;
    }
    text += ')';
    return text;
}

} // namespace engine
