#include "game/services/analytics/AnalyticsWrapper.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Analytics::AnalyticsWrapper;

struct RetentionCase
{
    const char* name;
    const char* installDate;
    std::optional<int> stored;
    int expectedStored;
    bool line;
};

class AnalyticsWrapperRetentionTest : public ::testing::TestWithParam<RetentionCase>
{
};

// "Now" is the test clock's 01/01/2026 12:00:00 UTC; the configured days are 2, 3, 7, 14 and 30.
TEST_P(AnalyticsWrapperRetentionTest, RecordsAConfiguredDayAboveTheLastOne)
{
    const RetentionCase& c = GetParam();
    silk::test::TestWorld tw;
    AnalyticsWrapper wrapper;
    wrapper.debugAttribution = true;
    wrapper.retentionData = {2, 3, 7, 14, 30};
    if (c.stored) tw->Prefs().SetInt(AnalyticsWrapper::RETENTION_KEY, *c.stored);

    wrapper.UpdateRetention(c.installDate);
    EXPECT_EQ(tw->Prefs().GetInt(AnalyticsWrapper::RETENTION_KEY, 1), c.expectedStored);
    EXPECT_EQ(tw.Log().Lines().size(), c.line ? 1u : 0u);
    if (c.line)
    {
        EXPECT_EQ(tw.Log().Lines()[0].text,
                  "[AnalyticsWrapper] Retention_D" + std::to_string(c.expectedStored));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, AnalyticsWrapperRetentionTest,
    ::testing::Values(RetentionCase{"SevenDays", "12/25/2025 12:00:00", std::nullopt, 7, true},
                      RetentionCase{"ExactlyTwoDays", "12/30/2025 12:00:00", std::nullopt, 2, true},
                      RetentionCase{"JustUnderTwoDays", "12/30/2025 12:00:01", std::nullopt, 1, false},
                      RetentionCase{"DayOneNeverRecorded", "12/31/2025 08:00:00", std::nullopt, 1, false},
                      RetentionCase{"NotAConfiguredDay", "12/27/2025 12:00:00", std::nullopt, 1, false},
                      RetentionCase{"AlreadyRecordedHigher", "12/29/2025 12:00:00", 7, 7, false},
                      RetentionCase{"AlreadyRecordedSame", "12/25/2025 12:00:00", 7, 7, false},
                      RetentionCase{"AboveTheLastOne", "12/18/2025 12:00:00", 7, 14, true},
                      RetentionCase{"DayFirstTextIsUnreadable", "31/12/2025 10:00:00", std::nullopt, 1,
                                    false},
                      RetentionCase{"EmptyText", "", std::nullopt, 1, false},
                      RetentionCase{"InstalledInTheFuture", "01/05/2026 12:00:00", std::nullopt, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyticsWrapper, TheRetentionKeyIsWrittenEvenWithoutTheAttributionLine)
{
    silk::test::TestWorld tw;
    AnalyticsWrapper wrapper;
    wrapper.retentionData = {3};
    wrapper.UpdateRetention("12/29/2025 11:00:00");
    EXPECT_EQ(tw->Prefs().GetInt(AnalyticsWrapper::RETENTION_KEY, 1), 3);
    EXPECT_TRUE(tw.Log().Lines().empty());
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "not flushed";
}

} // namespace
