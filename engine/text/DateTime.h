#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

/// A signed length of time in 100-nanosecond ticks. Arithmetic saturates at the int64 limits.
class TimeSpan
{
public:
    /// Ticks in one millisecond.
    static constexpr int64_t TICKS_PER_MILLISECOND = 10000;
    /// Ticks in one second.
    static constexpr int64_t TICKS_PER_SECOND = 10000000;
    /// Ticks in one minute.
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    /// Ticks in one hour.
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    /// Ticks in one day.
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    /// Zero length.
    constexpr TimeSpan() = default;
    /// A span of the given ticks.
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    /// Seconds, rounded to the nearest tick; NaN gives zero, huge values saturate.
    static TimeSpan FromSeconds(double seconds);
    /// Milliseconds, rounded to the nearest tick.
    static TimeSpan FromMilliseconds(double milliseconds);
    /// Minutes, rounded to the nearest tick.
    static TimeSpan FromMinutes(double minutes);
    /// Hours, rounded to the nearest tick.
    static TimeSpan FromHours(double hours);
    /// Days, rounded to the nearest tick.
    static TimeSpan FromDays(double days);
    /// A span of the given ticks.
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    /// The raw tick count.
    constexpr int64_t Ticks() const { return ticks; }
    /// Whole days, truncated toward zero.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    /// Hours part, -23..23.
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    /// Minutes part, -59..59.
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    /// Seconds part, -59..59.
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    /// Milliseconds part, -999..999.
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }
    /// The whole span in days.
    double TotalDays() const { return static_cast<double>(ticks) / static_cast<double>(TICKS_PER_DAY); }
    /// The whole span in hours.
    double TotalHours() const { return static_cast<double>(ticks) / static_cast<double>(TICKS_PER_HOUR); }
    /// The whole span in minutes.
    double TotalMinutes() const { return static_cast<double>(ticks) / static_cast<double>(TICKS_PER_MINUTE); }
    /// The whole span in seconds.
    double TotalSeconds() const { return static_cast<double>(ticks) / static_cast<double>(TICKS_PER_SECOND); }
    /// The whole span in milliseconds.
    double TotalMilliseconds() const
    {
        return static_cast<double>(ticks) / static_cast<double>(TICKS_PER_MILLISECOND);
    }

    /// Sum, saturating.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    /// Difference, saturating.
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    /// Negation (the most negative span negates to the most positive).
    friend TimeSpan operator-(TimeSpan a);
    /// Equality by ticks.
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    /// Ordering by ticks.
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    int64_t ticks = 0;
};

/// Whether a DateTime is known to be UTC, local time, or neither.
enum class DateTimeKind
{
    /// Unknown zone (parsed text, hand-built dates).
    Unspecified = 0,
    /// Universal time.
    Utc = 1,
    /// The machine's local time.
    Local = 2,
};

/// Day of the week, Sunday first.
enum class DayOfWeek
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

/// A calendar instant: 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian) up to the end of
/// 9999-12-31, plus a kind. Values never leave that range: constructors clamp each field into its
/// valid range, Add* clamp the result to MinValue/MaxValue (TryAdd* report instead). Comparisons use the
/// ticks only, whatever the kind.
class DateTime
{
public:
    /// The largest valid tick count (9999-12-31 23:59:59.9999999).
    static constexpr int64_t MAX_TICKS = 3155378975999999999;
    /// Ticks at 1970-01-01 00:00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;

    /// 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    /// From raw ticks, clamped into range.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Midnight of a date; out-of-range fields are clamped (day to the month's length).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A date and time of day; out-of-range fields are clamped.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// A date and time of day with milliseconds; out-of-range fields are clamped.
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Builds a date only when every field is valid; false otherwise (out untouched).
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind, DateTime& out);
    /// The earliest instant.
    static constexpr DateTime MinValue() { return DateTime(); }
    /// The latest instant.
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    /// Whether the year is a leap year (1..9999).
    static bool IsLeapYear(int year);
    /// Days in a month (0 for an invalid month or year).
    static int DaysInMonth(int year, int month);

    /// An instant from seconds since 1970-01-01 UTC (rounded to the tick, clamped into range).
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    /// Seconds since 1970-01-01, taking these ticks as UTC whatever the kind.
    double ToUnixSeconds() const;

    /// Ticks since 0001-01-01.
    constexpr int64_t Ticks() const { return ticks; }
    /// The kind.
    constexpr DateTimeKind Kind() const { return kind; }
    /// The same ticks with another kind.
    DateTime WithKind(DateTimeKind newKind) const;
    /// Year, 1..9999.
    int Year() const;
    /// Month, 1..12.
    int Month() const;
    /// Day of the month, 1..31.
    int Day() const;
    /// Day of the year, 1..366.
    int DayOfYear() const;
    /// Hour, 0..23.
    int Hour() const;
    /// Minute, 0..59.
    int Minute() const;
    /// Second, 0..59.
    int Second() const;
    /// Millisecond, 0..999.
    int Millisecond() const;
    /// Day of the week.
    engine::DayOfWeek DayOfWeek() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    /// Time since midnight.
    TimeSpan TimeOfDay() const;

    /// Adds ticks, clamping to MinValue/MaxValue.
    DateTime AddTicks(int64_t value) const;
    /// Adds seconds (rounded to the tick), clamping; NaN adds nothing.
    DateTime AddSeconds(double value) const;
    /// Adds days (rounded to the tick), clamping; NaN adds nothing.
    DateTime AddDays(double value) const;
    /// Adds a span, clamping.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    /// Adds ticks; false (out untouched) when the result would leave the valid range.
    bool TryAddTicks(int64_t value, DateTime& out) const;

    /// "MM/dd/yyyy HH:mm:ss", the culture-free text used in saved data.
    std::string ToInvariantString() const;
    /// Parses "M/d/yyyy H:mm:ss" (one- or two-digit month, day, hour, minute, second; four-digit year;
    /// the time may be left out for midnight), blanks allowed around. The kind is Unspecified.
    static bool TryParseInvariant(std::string_view text, DateTime& out);

    /// 64-bit storage form: ticks in the low 62 bits, kind in the top 2 (Utc = 1, Local = 2).
    int64_t ToBinary() const;
    /// Reads ToBinary's form; ticks beyond range are clamped and a kind of 3 reads as Local.
    static DateTime FromBinary(int64_t data);

    /// Span between two instants (kinds ignored).
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    /// Instant plus a span, clamped.
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    /// Instant minus a span, clamped.
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    /// Equality by ticks (kinds ignored).
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    /// Ordering by ticks (kinds ignored).
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// Whole days from a to b, truncated toward zero ((b - a).Days()): negative when b is earlier.
int WholeDaysBetween(DateTime a, DateTime b);

} // namespace engine
