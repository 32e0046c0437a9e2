/*
 * Expands patterns such as "{0,8:N2}" into text, formatting numbers by a standard letter or by a
 * custom digit picture. Compose walks the pattern, reads the index, width and format of each
 * placeholder and passes the argument to TryFormatValue, which copies text, spells out bools and
 * wraps numbers in a Number for FormatNumber. Rounding is done on Decimal digit strings, not in
 * binary. Failure travels back as false, with the output argument written only on success;
 * FormatList instead logs a warning and returns the raw pattern.
 */
#include "engine/text/Format.h"

#include "engine/log/Log.h"
#include "engine/text/Decimal.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine
{
namespace
{
// Shortest texts switch to "1E+15" style from this power of ten up, and from 1E-05 down.
constexpr int SCIENTIFIC_FROM = 15;
constexpr int SCIENTIFIC_BELOW = -4;
// Largest precision a letter format accepts; "N100" fails as a whole.
constexpr int MAX_PRECISION = 99;
// Bounds the padding one placeholder can add; a larger width is rejected, not cut down.
constexpr long MAX_ALIGNMENT = 100000;
// Only stops the index from growing while it is read; whether the argument exists is checked
// against the argument count.
constexpr long MAX_INDEX = 1000000;

/// A numeric argument, whichever width it came in.
struct Number
{
    enum class Kind
    {
        Int,
        UInt,
        Double,
        Float,
    };
    // Tells which one of the fields below holds the value.
    Kind kind = Kind::Int;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0.0;
    float f = 0.0f;

    bool IsInteger() const { return kind == Kind::Int || kind == Kind::UInt; }
    // Meaningful for the two floating kinds only, so test IsInteger or IsFinite first.
    double AsDouble() const { return kind == Kind::Float ? static_cast<double>(f) : d; }
    bool IsFinite() const { return IsInteger() || std::isfinite(AsDouble()); }
    bool IsNegative() const
    {
        if (kind == Kind::Int) return i < 0;
        if (kind == Kind::UInt) return false;
        return AsDouble() < 0.0;
    }
    // Digits for the formats that round. A float is widened without loss, so its binary error
    // shows: 0.1f with "F10" gives 0.1000000015.
    Decimal Exact() const
    {
        switch (kind)
        {
        case Kind::Int:
            return Decimal::FromInt(i);
        case Kind::UInt:
            return Decimal::FromUInt(u);
        default:
            return Decimal::FromDouble(AsDouble());
        }
    }
    // Digits for default text. Float has its own case so that 0.1f gives 0.1 and not the longer
    // digits of the widened double.
    Decimal Shortest() const
    {
        switch (kind)
        {
        case Kind::Int:
            return Decimal::FromInt(i);
        case Kind::UInt:
            return Decimal::FromUInt(u);
        case Kind::Float:
            return Decimal::ShortestFloat(f);
        default:
            return Decimal::ShortestDouble(d);
        }
    }
};

std::string NonFiniteText(double v)
{
    // NaN compares false with everything, so without this test it would come out as "Infinity".
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// The sign is written even for zero, and minDigits is a minimum: 5 gives "E+05" with 2 and "E+005"
// with 3, while longer exponents stay whole.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits)
{
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

std::string Grouped(const std::string& whole)
{
    std::string digits = whole.empty() ? "0" : whole;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in wherever the digits still to come are a multiple of three: in 1234567
        // before the 2 (six left) and before the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

/// "G" layout: plain digits, or d.dddE+XX when the exponent is out of the plain range.
std::string GeneralText(const Decimal& d, int scientificFrom, char letter)
{
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    int exponent = d.Exponent();
    // With a scientificFrom of 3, 123000 has exponent 5 and prints as 1.23E+05. At the low end
    // 0.0001 has exponent -4 and stays plain.
    if (exponent >= scientificFrom || exponent < SCIENTIFIC_BELOW)
    {
        std::string digits = d.SignificantDigits();
        out += digits[0];
        if (digits.size() > 1)
        {
            out += '.';
            out.append(digits, 1);
        }
        AppendExponent(out, exponent, letter, 2);
        return out;
    }
    return out + d.PlainText();
}

/// Default text: integers in full, floating point as the shortest round-trip digits.
std::string ShortestText(const Number& n, char letter)
{
    Decimal d = n.Shortest();
    // Integers skip the exponent style: 10^18 prints all 19 digits, where the same value as a
    // double gives 1E+18.
    if (n.IsInteger()) return (d.negative ? "-" : "") + d.PlainText();
    return GeneralText(d, SCIENTIFIC_FROM, letter);
}

std::string FixedText(Decimal d, int precision, bool grouped)
{
    // Round before reading the sign: -0.001 at two decimals becomes zero, loses its minus and
    // prints as "0.00".
    d.RoundAt(precision, DecimalRounding::HalfAwayFromZero);
    std::string out = d.negative ? "-" : "";
    out += grouped ? Grouped(d.whole) : (d.whole.empty() ? "0" : d.whole);
    if (precision > 0)
    {
        std::string fraction = d.fraction;
        // RoundAt leaves at most precision digits, so the subtraction cannot wrap. This puts back
        // the trimmed zeros: 2.5 at three decimals gives "2.500".
        fraction.append(static_cast<size_t>(precision) - fraction.size(), '0');
        out += '.';
        out += fraction;
    }
    return out;
}

std::string ScientificText(Decimal d, int precision, char letter)
{
    // One digit stands before the point, hence the + 1. The exponent is read only after this,
    // since rounding can raise it: 9.996 with precision 2 becomes 10 and prints as 1.00E+001.
    d.RoundSignificant(precision + 1, DecimalRounding::HalfAwayFromZero);
    std::string out = d.negative ? "-" : "";
    std::string digits = d.SignificantDigits();
    digits.resize(static_cast<size_t>(precision) + 1, '0');
    out += digits[0];
    if (precision > 0)
    {
        out += '.';
        out.append(digits, 1);
    }
    AppendExponent(out, d.IsZero() ? 0 : d.Exponent(), letter, 3);
    return out;
}

// Gives the magnitude and reports the sign apart, so that the caller can put the minus before the
// padding: -42 with minDigits 5 ends as "-00042". A minDigits of -1, meaning no precision was
// given, pads nothing.
std::string IntegerDigits(const Number& n, int minDigits, bool& negative)
{
    uint64_t magnitude = 0;
    negative = false;
    if (n.kind == Number::Kind::Int)
    {
        negative = n.i < 0;
        // Unsigned negation gives the right magnitude even for the lowest int64.
        magnitude = negative ? 0 - static_cast<uint64_t>(n.i) : static_cast<uint64_t>(n.i);
    }
    else
    {
        magnitude = n.u;
    }
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return digits;
}

std::string HexDigits(const Number& n, int minDigits, bool upper)
{
    // Negative integers print their 64-bit two's complement.
    uint64_t bits = n.kind == Number::Kind::Int ? static_cast<uint64_t>(n.i) : n.u;
    char buffer[24] = {};
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), bits, 16);
    std::string digits(buffer, result.ptr);
    // std::to_chars writes a to f in lower case, so only "X" needs a conversion.
    if (upper)
        for (char& c : digits)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return digits;
}

/// A letter with an optional precision, e.g. "N2". Returns false for anything else (a custom picture).
bool ParseStandard(std::string_view format, char& letter, int& precision, bool& tooLong)
{
    tooLong = false;
    if (format.empty()) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    precision = -1;
    if (format.size() > 1)
    {
        int value = 0;
        for (char digit : format.substr(1))
        {
            // One character that is not a digit turns the whole text into a custom picture, as in
            // "N2x".
            if (digit < '0' || digit > '9') return false;
            // Growth stops past the limit, so a long run of digits cannot overflow. The loop still
            // goes on, because a later non-digit changes the verdict.
            if (value <= MAX_PRECISION) value = value * 10 + (digit - '0');
        }
        // The result stays true, so that FormatNumber rejects the format instead of printing it as
        // a picture.
        if (value > MAX_PRECISION) tooLong = true;
        precision = value;
    }
    letter = c;
    return true;
}

// A precision of -1 means none was given, and each letter then applies its own default. False
// means an unknown letter, or D or X with a floating-point number.
bool FormatStandard(const Number& n, char letter, int precision, std::string& out)
{
    char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper == 'D' || upper == 'X')
    {
        if (!n.IsInteger()) return false;
        if (upper == 'X')
        {
            out = HexDigits(n, precision, letter == 'X');
            return true;
        }
        bool negative = false;
        std::string digits = IntegerDigits(n, precision, negative);
        out = (negative ? "-" : "") + digits;
        return true;
    }
    if (upper != 'E' && upper != 'F' && upper != 'G' && upper != 'N' && upper != 'P' && upper != 'R')
        return false;
    // Must come before any Decimal is built, as FromDouble and ShortestDouble turn NaN and
    // infinities into zero. Unknown letters have already failed by now, even for NaN.
    if (!n.IsFinite())
    {
        out = NonFiniteText(n.AsDouble());
        return true;
    }
    switch (upper)
    {
    case 'E':
        out = ScientificText(n.Exact(), precision < 0 ? 6 : precision, letter);
        return true;
    case 'F':
        out = FixedText(n.Exact(), precision < 0 ? 2 : precision, false);
        return true;
    case 'N':
        out = FixedText(n.Exact(), precision < 0 ? 2 : precision, true);
        return true;
    case 'P':
    {
        Decimal d = n.Exact();
        // Moving the point multiplies by 100 exactly, so 0.1234 is still rounded on its true
        // digits and gives "12.34 %".
        d.ShiftPoint(2);
        out = FixedText(d, precision < 0 ? 2 : precision, true) + " %";
        return true;
    }
    case 'G':
        // "G0" counts as no precision. Otherwise the precision is both the digit count and the
        // exponent limit: 1234 gives 1.2E+03 with "G2" but 1234 with "G4".
        if (precision > 0)
        {
            Decimal d = n.Exact();
            d.RoundSignificant(precision, DecimalRounding::HalfAwayFromZero);
            out = GeneralText(d, precision, letter == 'g' ? 'e' : 'E');
            return true;
        }
        out = ShortestText(n, letter == 'g' ? 'e' : 'E');
        return true;
    default: // 'R'
        out = ShortestText(n, 'E');
        return true;
    }
}

/// Splits a custom picture on ';' outside quotes and escapes. Returns false on an open quote.
bool SplitSections(std::string_view format, std::vector<std::string_view>& sections)
{
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        char c = format[i];
        if (c == '\\')
        {
            // Steps over the escaped character, so an escaped ';' or quote has no effect.
            ++i;
        }
        else if (c == '\'' || c == '"')
        {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        }
        else if (c == ';')
        {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // Runs even when nothing is left, so there is at least one section and a trailing ';' yields
    // an empty one.
    sections.push_back(format.substr(start));
    return true;
}

/// Length of an exponent mark "E0", "E+00", "e-0" at i (0 when there is none); counts its zeros.
size_t ExponentMark(std::string_view section, size_t i, bool& plus, int& zeros)
{
    if (i >= section.size() || (section[i] != 'E' && section[i] != 'e')) return 0;
    size_t j = i + 1;
    plus = false;
    if (j < section.size() && (section[j] == '+' || section[j] == '-'))
    {
        plus = section[j] == '+';
        ++j;
    }
    size_t start = j;
    while (j < section.size() && section[j] == '0')
        ++j;
    zeros = static_cast<int>(j - start);
    // An 'E' with no zero behind it is ordinary text, as in "0 EUR". The two outputs may have been
    // overwritten even then.
    return zeros > 0 ? j - i : 0;
}

/// Formats the magnitude |value| with one picture section; the caller decides about the sign.
std::string FormatPicture(Decimal value, std::string_view section, bool emitSign, bool& roundedZero)
{
    value.negative = false;
    int intPlaceholders = 0;
    int fracPlaceholders = 0;
    // Together with lastFracZero this sets the least number of digits shown; -1 means the picture
    // has no '0' on that side.
    int firstIntZero = -1;
    int lastFracZero = -1;
    int decimalPos = -1;
    int percent = 0;
    // Number of whole placeholders seen before the latest comma, which tells a comma beside the
    // point from one between digits.
    int thousandPos = -1;
    int thousandCount = 0;
    bool grouping = false;
    bool scientific = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
    // First pass: measures the picture and prints nothing. It must treat quotes, escapes and the
    // exponent mark just as the second pass does, or digits would land on the wrong placeholders.
    for (size_t i = 0; i < section.size(); ++i)
    {
        char c = section[i];
        if (!scientific)
        {
            size_t mark = ExponentMark(section, i, exponentPlus, exponentDigits);
            if (mark > 0)
            {
                scientific = true;
                // Skips the mark, less the step the loop adds itself, so that its zeros are not
                // counted as digit placeholders.
                i += mark - 1;
                continue;
            }
        }
        switch (c)
        {
        case '\\':
            ++i;
            break;
        case '\'':
        case '"':
        {
            size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            break;
        }
        case '0':
        case '#':
            if (decimalPos < 0)
            {
                if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
                ++intPlaceholders;
            }
            else
            {
                if (c == '0') lastFracZero = fracPlaceholders;
                ++fracPlaceholders;
            }
            break;
        case '.':
            if (decimalPos < 0) decimalPos = intPlaceholders;
            break;
        case ',':
            // Commas between placeholders group; commas right before the point divide by 1000.
            if (intPlaceholders > 0 && decimalPos < 0)
            {
                if (thousandPos >= 0)
                {
                    // Another comma at the same spot: "0,," counts two and divides by 10^6, so
                    // 12345678 prints as 12.
                    if (thousandPos == intPlaceholders)
                    {
                        ++thousandCount;
                        break;
                    }
                    // Placeholders came between the earlier comma and this one, so the earlier one
                    // was for grouping. The new one starts its own count, which lets "0,0," both
                    // group and divide.
                    grouping = true;
                }
                thousandPos = intPlaceholders;
                thousandCount = 1;
            }
            break;
        case '%':
            ++percent;
            break;
        default:
            break;
        }
    }
    int pointAt = decimalPos < 0 ? intPlaceholders : decimalPos;
    int scale = 2 * percent;
    if (thousandPos >= 0)
    {
        // In "#,##0.00" the comma is at 1 and the point at 4, so it groups; in "0,.0" both are at
        // 1, so it divides by 1000.
        if (thousandPos == pointAt)
            scale -= 3 * thousandCount;
        else
            grouping = true;
    }

    // Scale first, so that the exponent and the rounding see the number as it will be shown.
    value.ShiftPoint(scale);
    int exponent = 0;
    if (scientific && !value.IsZero())
    {
        // As many whole digits as the picture has whole placeholders.
        exponent = value.Exponent() + 1 - pointAt;
        // 1234.5 with "0.00E+00" has exponent 3 and one whole placeholder: 3 + 1 - 1 = 3 leaves
        // 1.2345, later printed as 1.23E+03.
        value.ShiftPoint(-exponent);
    }
    value.RoundAt(fracPlaceholders, DecimalRounding::HalfAwayFromZero);
    if (scientific && static_cast<int>(value.whole.size()) > pointAt)
    {
        // Rounding carried into a new digit (9.99 -> 10.0); the value is now a power of ten.
        value.ShiftPoint(-1);
        ++exponent;
    }
    // Keeps the minus off a result that shows only zeros, and lets FormatCustom choose another
    // section.
    roundedZero = value.IsZero();

    // Counts from the first '0' to the point, so a '#' after a '0' also forces a digit: "#00#"
    // gives 4 - 1 = 3 and prints 7 as "007".
    int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    std::string intDigits = value.whole;
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');
    std::string fracDigits = value.fraction;
    // Likewise up to the last '0': ".0#0#" shows at least three fraction digits.
    if (static_cast<int>(fracDigits.size()) < lastFracZero + 1)
        fracDigits.append(static_cast<size_t>(lastFracZero + 1) - fracDigits.size(), '0');

    const int len = static_cast<int>(intDigits.size());
    std::string out = emitSign && !roundedZero ? "-" : "";
    // Positions count from the units digit, which is 0. In 1234567 a comma follows positions 6 and
    // 3, giving 1,234,567.
    auto emitDigit = [&](int position)
    {
        out += intDigits[static_cast<size_t>(len - 1 - position)];
        if (grouping && position > 0 && position % 3 == 0) out += ',';
    };

    int intIndex = 0;
    int fracIndex = 0;
    bool pastPoint = false;
    bool exponentDone = false;
    // Second pass: prints literals as they come and fills the placeholders from the prepared
    // digits.
    for (size_t i = 0; i < section.size(); ++i)
    {
        char c = section[i];
        // Only the first mark prints the exponent; the zeros of a later one are placeholders, as
        // they were in the first pass.
        if (scientific && !exponentDone)
        {
            bool plus = false;
            int zeros = 0;
            size_t mark = ExponentMark(section, i, plus, zeros);
            if (mark > 0)
            {
                exponentDone = true;
                out += c;
                // A minus is shown whatever the mark says, a plus only for "E+0".
                if (exponent < 0)
                    out += '-';
                else if (exponentPlus)
                    out += '+';
                std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
                if (static_cast<int>(digits.size()) < exponentDigits)
                    out.append(static_cast<size_t>(exponentDigits) - digits.size(), '0');
                out += digits;
                i += mark - 1;
                continue;
            }
        }
        switch (c)
        {
        case '\\':
            // A lone backslash at the very end prints nothing.
            if (i + 1 < section.size()) out += section[++i];
            break;
        case '\'':
        case '"':
        {
            size_t close = section.find(c, i + 1);
            size_t end = close == std::string_view::npos ? section.size() : close;
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            break;
        }
        case '0':
        case '#':
            if (!pastPoint)
            {
                // Place of this placeholder counted from the units. With "000-0000" the first one
                // is at 6, but 15551234 starts at 7, so it prints both digits and the text is
                // 1555-1234.
                int position = intPlaceholders - 1 - intIndex;
                if (intIndex == 0)
                {
                    // The first placeholder takes every digit the picture has no room for.
                    for (int p = len - 1; p >= position; --p)
                        emitDigit(p);
                }
                else if (position < len)
                {
                    // Placeholders to the left of the number's first digit print nothing; forced
                    // zeros are already part of intDigits.
                    emitDigit(position);
                }
                ++intIndex;
            }
            else
            {
                // Trailing zeros beyond the last '0' of the picture are gone from fracDigits, so a
                // '#' there prints nothing.
                if (fracIndex < static_cast<int>(fracDigits.size()))
                    out += fracDigits[static_cast<size_t>(fracIndex)];
                ++fracIndex;
            }
            break;
        case '.':
            if (!pastPoint)
            {
                pastPoint = true;
                // No placeholder has taken the whole digits, so they go out here: ".00" prints
                // 12.5 as "12.50".
                if (intPlaceholders == 0) out += intDigits;
                // Leaves no dangling point: "0.##" prints 5 as "5".
                if (!fracDigits.empty()) out += '.';
            }
            break;
        case ',':
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// Sections mean positive, negative and zero, in that order. An empty or absent one falls back to
// the first.
bool FormatCustom(const Number& n, std::string_view format, std::string& out)
{
    std::vector<std::string_view> sections;
    if (!SplitSections(format, sections)) return false;
    if (!n.IsFinite())
    {
        out = NonFiniteText(n.AsDouble());
        return true;
    }
    Decimal exact = n.Exact();
    bool negative = exact.negative;
    size_t count = sections.size();
    size_t index = 0;
    if (exact.IsZero() && count >= 3 && !sections[2].empty())
        index = 2;
    else if (negative && count >= 2 && !sections[1].empty())
        index = 1;
    bool roundedZero = false;
    // Only the first section gets an automatic minus; the negative section must write its own
    // marks, so -5 with "0;(0)" gives "(5)".
    std::string text = FormatPicture(exact, sections[index], negative && index == 0, roundedZero);
    // The section was chosen by the exact value, but rounding may leave zero. -0.001 with
    // "0.00;(0.00)" is redone with the first section and prints "0.00"; given a zero section, that
    // one is used. The exact value is still unrounded, as FormatPicture works on a copy.
    if (roundedZero && index != 2)
    {
        bool ignored = false;
        if (count >= 3 && !sections[2].empty())
            text = FormatPicture(exact, sections[2], false, ignored);
        else if (index == 1)
            text = FormatPicture(exact, sections[0], false, ignored);
    }
    out = std::move(text);
    return true;
}

bool FormatNumber(const Number& n, std::string_view format, std::string& out)
{
    if (format.empty())
    {
        out = n.IsFinite() ? ShortestText(n, 'E') : NonFiniteText(n.AsDouble());
        return true;
    }
    char letter = 0;
    int precision = -1;
    bool tooLong = false;
    // The letter reading is final: a letter format that fails is not tried again as a picture.
    if (ParseStandard(format, letter, precision, tooLong))
        return !tooLong && FormatStandard(n, letter, precision, out);
    return FormatCustom(n, format, out);
}

size_t CodePoints(std::string_view text)
{
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter is
    // one column.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

void SkipBlanks(std::string_view pattern, size_t& i)
{
    while (i < pattern.size() && IsBlank(pattern[i]))
        ++i;
}

/// Reads digits at i; false when there are none. Values are capped at limit + 1.
bool ReadNumber(std::string_view pattern, size_t& i, long limit, long& value)
{
    size_t start = i;
    value = 0;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
    {
        // Once past the limit, digits are consumed but no longer added, so the value cannot
        // overflow and still compares as too large.
        if (value <= limit) value = value * 10 + (pattern[i] - '0');
        ++i;
    }
    return i > start;
}

/// The whole composite pass; on failure sets why and returns false.
bool Compose(std::string_view pattern, std::span<const FormatArg> args, std::string& out, std::string& why)
{
    // The pattern's length, not more: a short pattern with short values stays in the string's own room.
    out.reserve(pattern.size());
    // A placeholder is '{', index, optional ',' and width, optional ':' and format, then '}'.
    // Blanks may follow the index and surround the width, but may not precede the index or come
    // after the minus.
    size_t i = 0;
    while (i < pattern.size())
    {
        char c = pattern[i];
        if (c == '}')
        {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
            {
                out += '}';
                i += 2;
                continue;
            }
            why = "unmatched '}'";
            return false;
        }
        if (c != '{')
        {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        long index = 0;
        if (!ReadNumber(pattern, i, MAX_INDEX, index))
        {
            why = "placeholder without an index";
            return false;
        }
        SkipBlanks(pattern, i);
        long alignment = 0;
        bool leftAlign = false;
        if (i < pattern.size() && pattern[i] == ',')
        {
            ++i;
            SkipBlanks(pattern, i);
            if (i < pattern.size() && pattern[i] == '-')
            {
                leftAlign = true;
                ++i;
            }
            if (!ReadNumber(pattern, i, MAX_ALIGNMENT, alignment) || alignment > MAX_ALIGNMENT)
            {
                why = "bad alignment";
                return false;
            }
            SkipBlanks(pattern, i);
        }
        std::string_view format;
        if (i < pattern.size() && pattern[i] == ':')
        {
            size_t start = ++i;
            // Either brace ends the format, even inside quotes; a '{' then fails below as an
            // unclosed placeholder.
            while (i < pattern.size() && pattern[i] != '}' && pattern[i] != '{')
                ++i;
            format = pattern.substr(start, i - start);
        }
        if (i >= pattern.size() || pattern[i] != '}')
        {
            why = "unclosed placeholder";
            return false;
        }
        ++i;
        // Tested only after the closing brace, so a syntax error in the placeholder is reported
        // ahead of a missing argument.
        if (index >= static_cast<long>(args.size()))
        {
            why = "index " + std::to_string(index) + " out of range (" + std::to_string(args.size()) +
                  " arguments)";
            return false;
        }
        std::string text;
        if (!TryFormatValue(args[static_cast<size_t>(index)], format, text))
        {
            why = "format \"" + std::string(format) + "\" does not suit argument " + std::to_string(index);
            return false;
        }
        size_t width = CodePoints(text);
        // Compare before subtracting, since the sizes are unsigned. Longer text is never cut;
        // "abc" with width 6 gets three blanks.
        size_t pad = static_cast<size_t>(alignment) > width ? static_cast<size_t>(alignment) - width : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return true;
}
} // namespace

// Text and bools ignore the format, so "{0:N2}" with a string prints the string unchanged.
bool TryFormatValue(const FormatArg& value, std::string_view format, std::string& out)
{
    const FormatArg::Value& v = value.Get();
    Number n;
    if (const auto* s = std::get_if<std::string>(&v))
    {
        out = *s;
        return true;
    }
    if (const auto* b = std::get_if<bool>(&v))
    {
        out = *b ? "True" : "False";
        return true;
    }
    if (const auto* i = std::get_if<int64_t>(&v))
    {
        n.kind = Number::Kind::Int;
        n.i = *i;
    }
    else if (const auto* u = std::get_if<uint64_t>(&v))
    {
        n.kind = Number::Kind::UInt;
        n.u = *u;
    }
    else if (const auto* f = std::get_if<float>(&v))
    {
        n.kind = Number::Kind::Float;
        n.f = *f;
    }
    else
    {
        n.kind = Number::Kind::Double;
        // Reached when no test above matched; std::get throws if the value is not a double.
        n.d = std::get<double>(v);
    }
    std::string text;
    if (!FormatNumber(n, format, text)) return false;
    out = std::move(text);
    return true;
}

bool TryFormatList(std::string_view pattern, std::span<const FormatArg> args, std::string& out,
                   std::string* why)
{
    // Compose appends as it goes, so a late failure leaves a partial result in this local and not
    // in the caller's string.
    std::string text;
    std::string reason;
    if (!Compose(pattern, args, text, reason))
    {
        if (why) *why = std::move(reason);
        return false;
    }
    out = std::move(text);
    return true;
}

// Cannot report failure to its caller: a bad pattern comes back unexpanded, with the reason in the
// log.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    std::string why;
    if (TryFormatList(pattern, args, out, &why)) return out;
    Log::Warning("Format: malformed pattern \"" + std::string(pattern) + "\": " + why);
    return std::string(pattern);
}

} // namespace engine
