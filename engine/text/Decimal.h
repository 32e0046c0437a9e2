#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

/// How a decimal value is rounded when digits are dropped.
enum class DecimalRounding
{
    /// Ties go away from zero (what number format strings use).
    HalfAwayFromZero,
    /// Ties go to the even neighbour (what the compact HUD numbers use).
    HalfEven,
};

/// An exact decimal number as digit strings. Text formatting works on these so that rounding is
/// decided on the real decimal value of a double, never on a second binary rounding.
struct Decimal
{
    /// Whether the value is below zero (never set for zero itself).
    bool negative = false;
    /// Digits before the point, without leading zeros (empty for a whole part of zero).
    std::string whole;
    /// Digits after the point, without trailing zeros.
    std::string fraction;

    /// The exact decimal expansion of a finite double.
    static Decimal FromDouble(double value);
    /// The shortest decimal that reads back as the same double.
    static Decimal ShortestDouble(double value);
    /// The shortest decimal that reads back as the same float.
    static Decimal ShortestFloat(float value);
    /// An integer.
    static Decimal FromInt(int64_t value);
    /// An unsigned integer.
    static Decimal FromUInt(uint64_t value);

    /// Whether every digit is zero.
    bool IsZero() const { return whole.empty() && fraction.empty(); }
    /// Multiplies by 10^places (negative places divide); exact.
    void ShiftPoint(int places);
    /// Rounds to the given number of digits after the point; negative rounds left of the point.
    void RoundAt(int decimals, DecimalRounding mode);
    /// Rounds to the given count of significant digits (at least 1).
    void RoundSignificant(int digits, DecimalRounding mode);
    /// Power of ten of the first non-zero digit (0 for zero).
    int Exponent() const;
    /// All significant digits, from the first non-zero one, without trailing zeros ("0" for zero).
    std::string SignificantDigits() const;
    /// Plain text without sign: whole part ("0" when empty), then '.' and the fraction when there is one.
    std::string PlainText() const;

private:
    void Normalise();
};

} // namespace engine
