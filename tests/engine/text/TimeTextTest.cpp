/*
 * Seconds are turned into clock text in two widths, with fractions cut off, larger units dropped
 * and negative or NaN input shown as zero.
 */
#include "engine/text/TimeText.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

struct TimerCase
{
    double seconds;
    // Null when only the length of the two texts is checked.
    const char* hms;
    const char* ms;
};

TEST(TimeText, FormatsTimersWithTruncationAndDroppedUnits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 3723 is 1 h, 2 min and 3 s: the long form shows 01:02:03 and the short one drops the hour,
    // 02:03. A full day is dropped in the same way, so 86400 + 7200 reads 02:00:00.
    const TimerCase cases[] = {
        {0, "00:00:00", "00:00"},    {59.999, "00:00:59", "00:59"},   {61.5, "00:01:01", "01:01"},
        {3599, "00:59:59", "59:59"}, {3599.9, "00:59:59", "59:59"},   {3600, "01:00:00", "00:00"},
        {3723, "01:02:03", "02:03"}, {86399.99, "23:59:59", "59:59"}, {86400 + 7200, "02:00:00", "00:00"},
        {-1, "00:00:00", "00:00"},   {-0.5, "00:00:00", "00:00"},     {nan, "00:00:00", "00:00"},
        {1e300, nullptr, nullptr}, // only has to stay well formed
    };
    for (const auto& c : cases)
    {
        std::string hms = engine::FormatHms(c.seconds);
        std::string ms = engine::FormatMs(c.seconds);
        if (c.hms)
        {
            EXPECT_EQ(hms, c.hms) << c.seconds;
            EXPECT_EQ(ms, c.ms) << c.seconds;
        }
        else
        {
            EXPECT_EQ(hms.size(), 8u);
            EXPECT_EQ(ms.size(), 5u);
        }
    }
}

} // namespace
