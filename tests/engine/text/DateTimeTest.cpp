/*
 * Checks calendar dates and time spans against known values, a day-by-day walk, text and 64-bit
 * round trips, and the ends of their ranges. Out-of-range input follows two policies that callers
 * depend on: constructors and plain arithmetic clamp to the nearest valid value, while the Try
 * functions return false and leave the output as it was. Equality looks at ticks and ignores the
 * kind, so tests that care about the kind compare it separately. The tests share no state and can
 * run in any order.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace
{

TEST(DateTime, FieldsOfKnownDates)
{
    DateTime d(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 5);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 250);
    // January's 31 days plus 29 in February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    // A millisecond holds 10,000 ticks, so the last one of the calendar ends 9,999 ticks after it
    // begins.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MAX_TICKS);
}

// Plain counters are advanced beside the date and compared with both the fields read back and a
// date built from them, so splitting and building are checked against each other. ASSERT stops the
// walk at the first mismatch, since later days would fail as well.
TEST(DateTime, DayByDayWalkMatchesTheCalendarAcrossLeapRules)
{
    // 1896..2104 crosses the skipped leap days of 1900 and 2100 and the kept one of 2000.
    DateTime day(1896, 1, 1);
    int year = 1896, month = 1, dom = 1;
    while (year < 2105)
    {
        ASSERT_EQ(day.Year(), year);
        ASSERT_EQ(day.Month(), month);
        ASSERT_EQ(day.Day(), dom);
        ASSERT_EQ(DateTime(year, month, dom), day);
        day = day.AddDays(1);
        // On 28 February 1900 the counter becomes 29, which exceeds 28, so it rolls to 1 March. In
        // 2000 the limit is 29 and the day stays in February.
        if (++dom > DateTime::DaysInMonth(year, month))
        {
            dom = 1;
            if (++month > 12)
            {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    // A month outside 1 to 12 yields 0 days here; it is not clamped as in the constructor.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTime, InvariantTextRoundTrip)
{
    DateTime d(2024, 2, 9, 7, 5, 3);
    // Month comes first. Using 2 and 9, both valid as a month, makes a swapped order show up.
    EXPECT_EQ(d.ToInvariantString(), "02/09/2024 07:05:03");
    DateTime back;
    ASSERT_TRUE(DateTime::TryParseInvariant(d.ToInvariantString(), back));
    EXPECT_EQ(back, d);
    // The text carries no kind, so parsing cannot restore one.
    EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime(1, 1, 1).ToInvariantString(), "01/01/0001 00:00:00");
}

TEST(DateTime, InvariantParseAcceptsShortFieldsAndRejectsJunk)
{
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseInvariant("3/7/2021 4:05:06", out));
    EXPECT_EQ(out, DateTime(2021, 3, 7, 4, 5, 6));
    ASSERT_TRUE(DateTime::TryParseInvariant("  12/31/1999 23:59:59 ", out));
    EXPECT_EQ(out, DateTime(1999, 12, 31, 23, 59, 59));
    // The time may be left out as a whole and then means midnight; leaving out just the seconds is
    // refused below.
    ASSERT_TRUE(DateTime::TryParseInvariant("1/2/2020", out));
    EXPECT_EQ(out, DateTime(2020, 1, 2));

    // Put into the output before each bad parse, to show that a failure does not overwrite it.
    const DateTime sentinel(2001, 1, 1);
    const char* bad[] = {"",
                         "abc",
                         "13/01/2020 00:00:00",
                         "02/30/2020 00:00:00",
                         "02/29/2023 00:00:00",
                         "01/01/2020 24:00:00",
                         "01/01/2020 10:60:00",
                         "01/01/2020 10:00",
                         "01/01/2020 10:00:00 extra",
                         "1/1/20 1:00:00",
                         "2020-01-01 00:00:00",
                         "01/01/0000 00:00:00",
                         "001/01/2020 00:00:00",
                         "01/01/2020T00:00:00"};
    for (const char* text : bad)
    {
        DateTime parsed = sentinel;
        EXPECT_FALSE(DateTime::TryParseInvariant(text, parsed)) << '"' << text << '"';
        EXPECT_EQ(parsed, sentinel) << '"' << text << '"';
    }
}

TEST(DateTime, BinaryFormKeepsTicksAndKind)
{
    DateTime base(2023, 11, 5, 18, 30, 15, 123);
    // Adds ticks finer than a millisecond, so a form that kept only milliseconds would fail.
    base = base.AddTicks(4567);
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local})
    {
        DateTime d = base.WithKind(kind);
        int64_t data = d.ToBinary();
        // The kind sits in the top two bits and the ticks in the 62 below. The cast to unsigned
        // comes before the shift because shifting a negative value would drag its sign bit along.
        EXPECT_EQ(static_cast<uint64_t>(data) >> 62, static_cast<uint64_t>(kind));
        DateTime back = DateTime::FromBinary(data);
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    // Local sets the highest bit, which is the sign bit of the signed result.
    EXPECT_LT(base.WithKind(DateTimeKind::Local).ToBinary(), 0);
    // Tick bits beyond the calendar clamp to its end.
    EXPECT_EQ(DateTime::FromBinary((int64_t{1} << 62) - 1).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime::FromBinary(-1).Kind(), DateTimeKind::Local);
}

TEST(DateTime, ArithmeticClampsAtTheCalendarEnds)
{
    DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.AddSeconds(1), max);
    EXPECT_EQ(max.AddDays(1e300), max);
    // The plain sum would overflow 64 bits, so the limit has to be applied without first computing
    // it.
    EXPECT_EQ(max.AddTicks(std::numeric_limits<int64_t>::max()), max);
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    // Not-a-number adds nothing; it does not send the date to either end.
    EXPECT_EQ(DateTime(2020, 1, 1).AddSeconds(std::numeric_limits<double>::quiet_NaN()),
              DateTime(2020, 1, 1));

    DateTime out(2001, 1, 1);
    EXPECT_FALSE(max.TryAddTicks(1, out));
    EXPECT_FALSE(DateTime::MinValue().TryAddTicks(-1, out));
    EXPECT_EQ(out, DateTime(2001, 1, 1));
    // The last tick itself is still allowed: the limit is inclusive.
    EXPECT_TRUE(DateTime::MinValue().TryAddTicks(DateTime::MAX_TICKS, out));
    EXPECT_EQ(out, max);
    EXPECT_EQ(DateTime(-5, 1, 1).Ticks(), 0);
}

TEST(DateTime, ConstructorsClampFieldsAndTryCreateRejects)
{
    EXPECT_EQ(DateTime(2023, 2, 31), DateTime(2023, 2, 28));
    // Fields clamp one by one and nothing carries over: month 14 becomes 12, not February of the
    // next year, and hour 25 becomes 23.
    EXPECT_EQ(DateTime(2023, 14, 1, 25, 61, 61), DateTime(2023, 12, 1, 23, 59, 59));
    DateTime out;
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, out));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, out));
    ASSERT_TRUE(DateTime::TryCreate(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, out));
    EXPECT_EQ(out.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, DifferencesAndWholeDays)
{
    DateTime a(2024, 1, 1, 12, 0, 0);
    // One minute short of two days, so the whole-day count must truncate to 1 and not round to 2.
    DateTime b = a.AddDays(1.0).AddSeconds(23 * 3600.0 + 59 * 60.0);
    TimeSpan span = b - a;
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 23);
    EXPECT_EQ(span.Minutes(), 59);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.0 + (23 * 60.0 + 59) / 1440.0);
    EXPECT_EQ(engine::WholeDaysBetween(a, b), 1);
    // Truncation goes toward zero in both directions; rounding down would give -2.
    EXPECT_EQ(engine::WholeDaysBetween(b, a), -1);
    // Starting at noon, this span crosses midnight yet is a second short of 24 hours. Full days
    // are counted, not changes of date.
    EXPECT_EQ(engine::WholeDaysBetween(a, a.AddSeconds(86399)), 0);
    EXPECT_LT(a, b);
    EXPECT_EQ(a + span, b);
    EXPECT_EQ(b - span, a);
    // Kinds do not take part in comparisons.
    EXPECT_EQ(a.WithKind(DateTimeKind::Utc), a.WithKind(DateTimeKind::Local));
}

TEST(DateTime, UnixSeconds)
{
    DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    // The half second is exact in a double at this size, so the value can return unchanged.
    DateTime d = DateTime::FromUnixSeconds(1700000000.5);
    EXPECT_EQ(d.ToInvariantString(), "11/14/2023 22:13:20");
    EXPECT_EQ(d.Millisecond(), 500);
    EXPECT_DOUBLE_EQ(d.ToUnixSeconds(), 1700000000.5);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1e300), DateTime::MinValue());
}

TEST(TimeSpan, ComponentsTotalsAndSaturation)
{
    TimeSpan s = TimeSpan::FromSeconds(3723.5);
    EXPECT_EQ(s.Hours(), 1);
    EXPECT_EQ(s.Minutes(), 2);
    EXPECT_EQ(s.Seconds(), 3);
    EXPECT_EQ(s.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 3723.5);

    TimeSpan n = -TimeSpan::FromDays(1.5);
    // Each part carries the sign: -1.5 days splits into -1 day and -12 hours, not -2 days and +12
    // hours.
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -12);
    EXPECT_DOUBLE_EQ(n.TotalDays(), -1.5);

    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), MAX);
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), MIN);
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).Ticks(), 0);
    EXPECT_EQ((TimeSpan(MAX) + TimeSpan(1)).Ticks(), MAX);
    EXPECT_EQ((TimeSpan(MIN) - TimeSpan(1)).Ticks(), MIN);
    EXPECT_EQ((TimeSpan(0) - TimeSpan(MIN)).Ticks(), MAX);
    // The true result is exactly the maximum, so nothing has to saturate. Negating the right side
    // first would saturate it to the maximum, and adding -1 would then end one too low.
    EXPECT_EQ((TimeSpan(-1) - TimeSpan(MIN)).Ticks(), MAX);
    // The smallest value has no positive counterpart in 64 bits, so negating it saturates.
    EXPECT_EQ((-TimeSpan(MIN)).Ticks(), MAX);
}

} // namespace
