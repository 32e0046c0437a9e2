/*
 * Turns binary numbers into exact or shortest decimal digit strings, then shifts, rounds and
 * prints them by working on the characters alone. Numbers enter through std::to_chars and are
 * split at the point; Normalise then trims the outer zeros, so that two empty strings mean zero.
 * ShiftPoint and RoundAt join both parts into one string, edit it, split it at the new point and
 * normalise again. IsZero and Exponent rely on that trimmed form.
 */
#include "engine/text/Decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine
{
namespace
{
// Room for the longest exact expansion of a double: 309 whole digits or 1074 fraction digits.
constexpr int BUFFER_SIZE = 1200;

// Splits at the point without trimming, so "0.5" yields a whole part of "0"; the caller has to
// normalise, directly or through ShiftPoint.
Decimal ParseFixed(std::string_view text)
{
    Decimal d;
    if (!text.empty() && text.front() == '-')
    {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t point = text.find('.');
    if (point == std::string_view::npos)
    {
        d.whole = std::string(text);
    }
    else
    {
        d.whole = std::string(text.substr(0, point));
        d.fraction = std::string(text.substr(point + 1));
    }
    return d;
}
/// Reads to_chars' scientific form "-d.ddde+XX". The shortest digits come from the scientific form:
/// the fixed form prints large values with all their exact digits instead.
Decimal ParseScientific(std::string_view text)
{
    size_t e = text.find('e');
    Decimal d = ParseFixed(text.substr(0, e));
    int exponent = 0;
    if (e != std::string_view::npos)
    {
        std::string_view digits = text.substr(e + 1);
        // std::from_chars takes a minus sign but no plus, so the '+' in "1.5e+02" must go or the
        // exponent would stay 0.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    }
    d.ShiftPoint(exponent);
    return d;
}
} // namespace

// The sign is settled last, once trimming shows whether a digit is left, so a negative value
// rounded away does not keep its minus.
void Decimal::Normalise()
{
    size_t lead = whole.find_first_not_of('0');
    whole.erase(0, lead == std::string::npos ? whole.size() : lead);
    size_t trail = fraction.find_last_not_of('0');
    fraction.resize(trail == std::string::npos ? 0 : trail + 1);
    if (IsZero()) negative = false;
}

Decimal Decimal::FromDouble(double value)
{
    if (!std::isfinite(value) || value == 0.0) return {};
    // A double with k binary fraction digits has exactly k decimal fraction digits, so printing
    // with that precision is exact.
    int exp2 = 0;
    // The mantissa lies in [0.5, 1), so scaling by 2^53 gives a whole number without loss, and
    // each trailing zero bit saves one fraction digit. For 0.375 the mantissa is 0.75, exp2 is -1
    // and bits ends in 51 zeros: 53 + 1 - 51 = 3 digits.
    double mantissa = std::frexp(std::fabs(value), &exp2);
    auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int fractionBits = 53 - exp2 - std::countr_zero(bits);
    int precision = fractionBits > 0 ? fractionBits : 0;
    std::array<char, BUFFER_SIZE> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                precision);
    Decimal d = ParseFixed(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
    d.Normalise();
    return d;
}

Decimal Decimal::ShortestDouble(double value)
{
    if (!std::isfinite(value) || value == 0.0) return {};
    std::array<char, BUFFER_SIZE> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return ParseScientific(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

Decimal Decimal::ShortestFloat(float value)
{
    if (!std::isfinite(value) || value == 0.0f) return {};
    std::array<char, BUFFER_SIZE> buffer{};
    // The float overload matters: 0.1f gives 0.1 here, while widened to double it would give
    // 0.10000000149011612.
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return ParseScientific(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

Decimal Decimal::FromInt(int64_t value)
{
    Decimal d;
    if (value < 0)
    {
        // Negating as unsigned also covers the lowest int64, whose magnitude 2^63 does not fit in
        // int64_t.
        d = FromUInt(0 - static_cast<uint64_t>(value));
        d.negative = true;
        return d;
    }
    return FromUInt(static_cast<uint64_t>(value));
}

Decimal Decimal::FromUInt(uint64_t value)
{
    std::array<char, 24> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    Decimal d;
    d.whole.assign(buffer.data(), result.ptr);
    // Turns the "0" printed for zero into the empty whole part that IsZero expects.
    d.Normalise();
    return d;
}

void Decimal::ShiftPoint(int places)
{
    if (IsZero()) return;
    std::string all = whole + fraction;
    long point = static_cast<long>(whole.size()) + places;
    // Shifting 1.5 by -3 joins to "15" with the point at -2; two zeros in front give "0015" and
    // point 0, which is 0.0015.
    if (point < 0)
    {
        all.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<long>(all.size())) all.append(static_cast<size_t>(point) - all.size(), '0');
    whole = all.substr(0, static_cast<size_t>(point));
    fraction = all.substr(static_cast<size_t>(point));
    Normalise();
}

void Decimal::RoundAt(int decimals, DecimalRounding mode)
{
    std::string all = whole + fraction;
    long point = static_cast<long>(whole.size());
    long cut = point + decimals;
    // Nothing lies beyond the cut. No zeros are added, so callers wanting a fixed width pad the
    // result themselves.
    if (cut >= static_cast<long>(all.size())) return;
    if (cut < 0)
    {
        // The first dropped digit is an implied leading zero: the value is below half a unit.
        whole.clear();
        fraction.clear();
        Normalise();
        return;
    }
    char next = all[static_cast<size_t>(cut)];
    bool restNonZero = all.find_first_not_of('0', static_cast<size_t>(cut) + 1) != std::string::npos;
    char lastKept = cut > 0 ? all[static_cast<size_t>(cut) - 1] : '0';
    bool up = false;
    // At no decimals, 2.5 goes to 3 in this mode. HalfEven keeps 2 because the last kept digit is
    // even, but takes 2.51 to 3 because of the digit after the 5.
    if (mode == DecimalRounding::HalfAwayFromZero)
        up = next >= '5';
    else
        up = next > '5' || (next == '5' && (restNonZero || (lastKept - '0') % 2 == 1));

    std::string kept = all.substr(0, static_cast<size_t>(cut));
    if (up)
    {
        long i = static_cast<long>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9')
        {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0)
        {
            ++kept[static_cast<size_t>(i)];
        }
        else
        {
            // Every kept digit was a 9, or none was kept. 9.96 at one decimal keeps "99", which
            // turns to "00" and then "100"; point and cut move along, giving 10.0.
            kept.insert(kept.begin(), '1');
            ++point;
            ++cut;
        }
    }
    // A cut left of the point needs its places refilled: 1250 at -2 keeps "13" and must become
    // 1300.
    if (cut < point) kept.append(static_cast<size_t>(point - cut), '0');
    whole = kept.substr(0, static_cast<size_t>(point));
    fraction = kept.substr(static_cast<size_t>(point));
    Normalise();
}

void Decimal::RoundSignificant(int digits, DecimalRounding mode)
{
    if (IsZero()) return;
    if (digits < 1) digits = 1;
    // 1234 to two digits has exponent 3, so decimals is -2 and the result 1200.
    RoundAt(digits - 1 - Exponent(), mode);
}

int Decimal::Exponent() const
{
    if (!whole.empty()) return static_cast<int>(whole.size()) - 1;
    size_t first = fraction.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // For 0.0045 the first non-zero digit is at index 2, giving -3.
    return -static_cast<int>(first) - 1;
}

std::string Decimal::SignificantDigits() const
{
    std::string all = whole + fraction;
    size_t lead = all.find_first_not_of('0');
    if (lead == std::string::npos) return "0";
    // The scale is lost here: 1200 and 0.012 both give "12", so pair the digits with Exponent.
    all.erase(0, lead);
    all.resize(all.find_last_not_of('0') + 1);
    return all;
}

std::string Decimal::PlainText() const
{
    std::string text = whole.empty() ? "0" : whole;
    if (!fraction.empty())
    {
        text += '.';
        text += fraction;
    }
    return text;
}

} // namespace engine
