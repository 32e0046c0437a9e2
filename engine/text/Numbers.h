#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

/// Shortest text that reads back as the same double, always with '.' as the decimal point whatever the
/// process locale: 12 -> "12", 0.1 -> "0.1", 1e20 -> "1E+20" (powers of ten from 15 up and below -5 use
/// the exponent form), NaN -> "NaN", infinities -> "Infinity" / "-Infinity".
std::string FloatToString(double value);

/// Compact HUD number: below 1000 rounded to 2 decimals, from 1000 in thousands with one decimal and
/// "K", from 1000000 in millions with one decimal and "M". Ties go to even on the exact decimal value
/// and trailing zeros are dropped: 0.125 -> "0.12", 1250 -> "1.2K", 1350 -> "1.4K", 999999 -> "1000K".
/// Negative values are never shortened: their magnitude at 2 decimals with a leading '-' (never "-0"),
/// so -1500 -> "-1500".
std::string ConvertFloat(double value);

/// Parses a 32-bit integer: optional spaces or tabs around, optional sign, decimal digits only.
/// Returns false (out untouched) for anything else or a value out of range.
bool TryParseInt(std::string_view text, int& out);
/// Parses a 64-bit integer under the same rules as TryParseInt.
bool TryParseInt64(std::string_view text, int64_t& out);

/// Parses a finite double in the "C" form ("-1.5", "2e3", ".5"), spaces or tabs allowed around, an
/// optional leading '+'. Infinities, NaN and out-of-range values fail (out untouched).
bool TryParseDouble(std::string_view text, double& out);
/// Parses a finite float under the same rules as TryParseDouble; values beyond the float range fail.
bool TryParseFloat(std::string_view text, float& out);

/// "True" or "False", as bools print in saved text and the console.
const char* BoolText(bool value);

} // namespace engine
