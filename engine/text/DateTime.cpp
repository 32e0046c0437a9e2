/*
 * Does the arithmetic, calendar conversion and text and binary forms of time spans and dates, both
 * held as one 64-bit tick count. A date counts ticks from 0001-01-01 and stays within 0 and
 * MAX_TICKS, which the divisions and remainders here rely on. Field values become ticks through a
 * day number, and getters work the fields out again from the ticks on each call. Constructors and
 * Add methods clamp bad input, while the Try methods refuse it and return false.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{
constexpr int64_t INT64_MAX_VALUE = std::numeric_limits<int64_t>::max();
constexpr int64_t INT64_MIN_VALUE = std::numeric_limits<int64_t>::min();
constexpr int DAYS_PER_400_YEARS = 146097;
constexpr int DAYS_PER_100_YEARS = 36524;
constexpr int DAYS_PER_4_YEARS = 1461;
constexpr int DAYS_PER_YEAR = 365;

// Days before each month, indexed by month - 1. The thirteenth entry is the year's length, so
// December's length can be found by subtraction and the month search in CivilFromTicks has an end.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t SaturatingAdd(int64_t a, int64_t b)
{
    // The limit is tested by subtracting first, because signed overflow in a + b would be
    // undefined behaviour.
    if (b > 0 && a > INT64_MAX_VALUE - b) return INT64_MAX_VALUE;
    if (b < 0 && a < INT64_MIN_VALUE - b) return INT64_MIN_VALUE;
    return a + b;
}

/// A tick count from a double, rounded; NaN gives 0 and out-of-range values saturate.
int64_t TicksFromDouble(double ticks)
{
    if (std::isnan(ticks)) return 0;
    // 2^63 is exact in a double; anything at or past it saturates.
    constexpr double LIMIT = 9223372036854775808.0;
    // Range is checked before the cast, since converting a double that does not fit in int64_t is
    // undefined.
    if (ticks >= LIMIT) return INT64_MAX_VALUE;
    if (ticks <= -LIMIT) return INT64_MIN_VALUE;
    return static_cast<int64_t>(std::round(ticks));
}

int64_t ClampTicks(int64_t ticks)
{
    return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS);
}

// Days since 0001-01-01, which itself gives 0. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4
// gives 730119 days before the year, then 60 + 1 - 1 gives 730179. The month must already be 1 to
// 12, as it indexes the table.
int64_t DaysFromCivil(int year, int month, int day)
{
    const int* table = DateTime::IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

struct Civil
{
    int year;
    int month;
    int day;
    int dayOfYear;
};

Civil CivilFromTicks(int64_t ticks)
{
    int n = static_cast<int>(ticks / TimeSpan::TICKS_PER_DAY);
    int y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    int y100 = n / DAYS_PER_100_YEARS;
    // The last day of a 400-year cycle would otherwise start a fifth century. With n = 146096 the
    // division gives 4, so it is held at 3; the year step below does the same, and the result is
    // day 366 of year 400.
    if (y100 == 4) y100 = 3;
    n -= y100 * DAYS_PER_100_YEARS;
    int y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    int y1 = n / DAYS_PER_YEAR;
    if (y1 == 4) y1 = 3;
    n -= y1 * DAYS_PER_YEAR;
    Civil c{};
    c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    c.dayOfYear = n + 1;
    const int* table = DateTime::IsLeapYear(c.year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    int m = 1;
    // Here n is the zero-based day of the year. In a common year n = 59 passes 31 and 59 and stops
    // at 90, giving March 1.
    while (n >= table[m])
        ++m;
    c.month = m;
    c.day = n - table[m - 1] + 1;
    return c;
}

bool FieldsValid(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

int64_t TicksFromFields(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
           minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
           millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

int64_t ClampedFields(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are clamped first because they set the last valid day: 2023-02-31 becomes
    // 2023-02-28. An invalid month would make DaysInMonth return 0, and std::clamp must not get an
    // upper bound below the lower one.
    day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
    return TicksFromFields(year, month, day, std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                           std::clamp(second, 0, 59), std::clamp(millisecond, 0, 999));
}

void AppendTwo(std::string& out, int value)
{
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

/// Reads between minDigits and maxDigits decimal digits at pos.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value)
{
    value = 0;
    int count = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9')
    {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    // On failure pos and value may already have changed, so callers must give up rather than try
    // another reading. Digits past maxDigits stay unread: "123/" with a maximum of 2 reads 12, and
    // the separator check then fails on the 3.
    return count >= minDigits;
}

bool Expect(std::string_view text, size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c)
    {
        ++pos;
        return true;
    }
    return false;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return TimeSpan(TicksFromDouble(seconds * static_cast<double>(TICKS_PER_SECOND)));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return TimeSpan(TicksFromDouble(milliseconds * static_cast<double>(TICKS_PER_MILLISECOND)));
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return TimeSpan(TicksFromDouble(minutes * static_cast<double>(TICKS_PER_MINUTE)));
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return TimeSpan(TicksFromDouble(hours * static_cast<double>(TICKS_PER_HOUR)));
}

TimeSpan TimeSpan::FromDays(double days)
{
    return TimeSpan(TicksFromDouble(days * static_cast<double>(TICKS_PER_DAY)));
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    return TimeSpan(SaturatingAdd(a.ticks, b.ticks));
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    // The minimum has no positive counterpart, so it cannot be negated. For a negative a the
    // direct difference fits: -1 minus the minimum is exactly the maximum.
    if (b.ticks == INT64_MIN_VALUE)
        return TimeSpan(a.ticks >= 0 ? INT64_MAX_VALUE : a.ticks - INT64_MIN_VALUE);
    return TimeSpan(SaturatingAdd(a.ticks, -b.ticks));
}

TimeSpan operator-(TimeSpan a)
{
    return TimeSpan(a.ticks == INT64_MIN_VALUE ? INT64_MAX_VALUE : -a.ticks);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ClampTicks(ticks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks(ClampedFields(year, month, day, 0, 0, 0, 0)), kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks(ClampedFields(year, month, day, hour, minute, second, 0)), kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks(ClampedFields(year, month, day, hour, minute, second, millisecond)), kind(kind)
{
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out)
{
    // On failure out is left untouched.
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) return false;
    out = DateTime(TicksFromFields(year, month, day, hour, minute, second, millisecond), kind);
    return true;
}

bool DateTime::IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* table = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return table[month] - table[month - 1];
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind)
{
    return DateTime(UNIX_EPOCH_TICKS, kind).AddSeconds(seconds);
}

double DateTime::ToUnixSeconds() const
{
    return static_cast<double>(ticks - UNIX_EPOCH_TICKS) / static_cast<double>(TimeSpan::TICKS_PER_SECOND);
}

// Only the label changes; the ticks are kept, so no time zone conversion takes place.
DateTime DateTime::WithKind(DateTimeKind newKind) const
{
    return DateTime(ticks, newKind);
}

int DateTime::Year() const
{
    return CivilFromTicks(ticks).year;
}
int DateTime::Month() const
{
    return CivilFromTicks(ticks).month;
}
int DateTime::Day() const
{
    return CivilFromTicks(ticks).day;
}
int DateTime::DayOfYear() const
{
    return CivilFromTicks(ticks).dayOfYear;
}
int DateTime::Hour() const
{
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_HOUR % 24);
}
int DateTime::Minute() const
{
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_MINUTE % 60);
}
int DateTime::Second() const
{
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_SECOND % 60);
}
int DateTime::Millisecond() const
{
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000);
}

// Day 0 gives 1 and day 6, a Sunday, gives 0, so the enum has to number the days from Sunday as 0.
engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(ticks - ticks % TimeSpan::TICKS_PER_DAY, kind);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY);
}

DateTime DateTime::AddTicks(int64_t value) const
{
    // Two limits apply: the sum saturates instead of overflowing, then the constructor clamps it
    // to the valid date range.
    return DateTime(SaturatingAdd(ticks, value), kind);
}

DateTime DateTime::AddSeconds(double value) const
{
    if (std::isnan(value)) return *this;
    return AddTicks(TimeSpan::FromSeconds(value).Ticks());
}

DateTime DateTime::AddDays(double value) const
{
    if (std::isnan(value)) return *this;
    return AddTicks(TimeSpan::FromDays(value).Ticks());
}

// Unlike AddTicks, this refuses a result outside the range and leaves out unchanged.
bool DateTime::TryAddTicks(int64_t value, DateTime& out) const
{
    // Both sides are within [0, MAX_TICKS], so the range check cannot overflow.
    if (value > MAX_TICKS - ticks || value < -ticks) return false;
    out = DateTime(ticks + value, kind);
    return true;
}

std::string DateTime::ToInvariantString() const
{
    Civil c = CivilFromTicks(ticks);
    std::string out;
    out.reserve(19);
    AppendTwo(out, c.month);
    out += '/';
    AppendTwo(out, c.day);
    out += '/';
    // The year is written as two pairs, so year 7 comes out as 0007. Milliseconds and the kind are
    // not written, so parsing the text back loses both.
    AppendTwo(out, c.year / 100);
    AppendTwo(out, c.year % 100);
    out += ' ';
    AppendTwo(out, Hour());
    out += ':';
    AppendTwo(out, Minute());
    out += ':';
    AppendTwo(out, Second());
    return out;
}

bool DateTime::TryParseInvariant(std::string_view text, DateTime& out)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadDigits(text, pos, 1, 2, day) ||
        !Expect(text, pos, '/') || !ReadDigits(text, pos, 4, 4, year))
        return false;
    // The time is optional, but once something follows the year all three parts are required.
    // "3/5/2024" alone means midnight.
    if (pos < text.size())
    {
        if (!IsBlank(text[pos])) return false;
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        if (!ReadDigits(text, pos, 1, 2, hour) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 1, 2, minute) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 1, 2, second))
            return false;
    }
    // Leftover text is an error, so "3/5/2024 1:02:03 PM" is refused.
    if (pos != text.size()) return false;
    return TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified, out);
}

int64_t DateTime::ToBinary() const
{
    // The kind takes the top two bits and the ticks the lower 62, so ticks must stay below 2^62 or
    // the two would mix.
    auto bits = static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62);
    return static_cast<int64_t>(bits);
}

DateTime DateTime::FromBinary(int64_t data)
{
    // Unsigned, so the shift brings in zeros; a negative signed value would give a negative kind
    // number and be read as Unspecified.
    auto bits = static_cast<uint64_t>(data);
    auto kindBits = static_cast<int>(bits >> 62);
    auto rawTicks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
    DateTimeKind kind = kindBits == 1   ? DateTimeKind::Utc
                        : kindBits >= 2 ? DateTimeKind::Local
                                        : DateTimeKind::Unspecified;
    // The constructor clamps ticks above MAX_TICKS, so any 64-bit input yields a date in range.
    return DateTime(rawTicks, kind);
}

int WholeDaysBetween(DateTime a, DateTime b)
{
    // Measures the span from a to b, not calendar dates: 23:00 to 01:00 the next day is only two
    // hours. To count calendar days, pass the Date() of both.
    return (b - a).Days();
}

} // namespace engine
