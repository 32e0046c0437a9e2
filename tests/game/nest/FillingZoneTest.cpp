/*
 * Checks a zone's build timer and the fading of its ring, using scaled time and a fake session
 * that supplies the position. The timer runs only while the zone is unlocked, and OnFilled fires
 * when the time runs out.
 */
#include "game/nest/FillingZone.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Nest::FillingZone;

class FillingZoneTest : public ::testing::Test
{
protected:
    silk::test::TestWorld tw;
    silk::test::FakeSession* session = tw.Add<silk::test::FakeSession>("Session");
    FillingZone* zone = tw.Add<FillingZone>("Zone");
    int filled = 0;
    engine::ScopedConnection done;

    void SetUp() override
    {
        tw.Frame();
        done = zone->OnFilled.Add([this] { ++filled; });
    }
};

TEST_F(FillingZoneTest, TheBuildTimeRunsOutOnceAndIsRaised)
{
    zone->StartTimer(2.0f);
    tw.AdvanceScaled(1.0);
    EXPECT_NEAR(zone->ProgressValue(), 0.5f, 0.02f);
    EXPECT_FALSE(zone->IsFilled());
    // A restart here would leave about 1.05 of 2 seconds done; carried on, the total is 2.05 and
    // the zone fills.
    zone->StartTimer(2.0f);
    tw.AdvanceScaled(1.05);
    EXPECT_TRUE(zone->IsFilled()) << "a running timer is not started again";
    EXPECT_EQ(filled, 1);
}

TEST_F(FillingZoneTest, StoppingThrowsTheProgressAway)
{
    zone->StartTimer(2.0f);
    tw.AdvanceScaled(1.5);
    zone->StopTimer();
    EXPECT_EQ(zone->ProgressValue(), 0.0f);
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(zone->ProgressValue(), 0.0f);
    // Had the 1.5 seconds survived, one more second would make 2.5 and fill the zone.
    zone->StartTimer(2.0f);
    tw.AdvanceScaled(1.0);
    EXPECT_FALSE(zone->IsFilled()) << "a new build starts from nothing";
}

TEST_F(FillingZoneTest, ZonesStayClosedInTheFirstBlock)
{
    session->position = {0, 3};
    EXPECT_FALSE(zone->Unlocked());
    zone->StartTimer(1.0f);
    tw.AdvanceScaled(2.0);
    EXPECT_FALSE(zone->IsFilled());
    session->position = {1, 0};
    EXPECT_TRUE(zone->Unlocked());
}

TEST_F(FillingZoneTest, TheRingFadesInTowardsTheZoneAndNeverGoesBelowZero)
{
    const struct
    {
        float sqrDistance;
        float alpha;
    } cases[] = {{0.0f, 0.7f}, {50.0f, 0.2f}, {70.0f, 0.0f}, {90.0f, 0.0f}, {100.0f, 0.0f}, {101.0f, 0.0f}};
    // The expected values follow 0.7 minus a hundredth of the squared distance: 50 gives 0.2, 70
    // gives 0, and 90 would give -0.2 but is held at 0.
    for (const auto& c : cases)
        EXPECT_NEAR(zone->RingAlpha(c.sqrDistance), c.alpha, 1e-5f) << c.sqrDistance;
}

} // namespace
