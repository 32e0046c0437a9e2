// Regeneration: ticks every healDelay seconds of game time, five times as strong after 15 s without damage,
// standing still while paused, never reviving, and holding at the limits with extreme authored values.

#include "engine/event/Connection.h"
#include "game/world/units/HealthHandler.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

using silk::test::HealthTestUnit;
using silk::test::HealthWorld;

struct Tick
{
    double time;
    int gain;
};

/// An owner that regenerates, hit down to `startHealth` right after it started; every change is recorded
/// with the game time and the gain.
struct Regenerating
{
    // The order matters: heal and delay are set before the frame that starts the owner, the hit
    // lands after it, and the listener is added last, so the opening hit never shows up in ticks.
    Regenerating(int heal, int healDelay, int maxHealth, int startHealth)
    {
        unit = world.MakeOwner("Owner", maxHealth);
        health = unit->HealthHandler();
        health->SetHeal(heal);
        health->healDelay = healDelay;
        world.tw.Frame();
        // ChangeHealth takes a difference, so the target is turned into one: with a maximum of
        // 1000 and a start of 100, this is a change of -900.
        health->ChangeHealth(startHealth - health->Health(), false);
        hitTime = Now();
        // Taken after the hit, so the first recorded gain is measured from startHealth and not
        // from the maximum.
        last = health->Health();
        // The callback holds this, so the object has to stay where it was built. Each change moves
        // last on, which makes every gain relative to the change before it.
        changed = health->OnHealthChanged.Add(
            [this]
            {
                ticks.push_back({Now(), static_cast<int>(health->Health() - last)});
                last = health->Health();
            });
    }

    double Now() { return world.tw->GetTime().FrameTime(); }

    // Declared first and therefore destroyed last: unit and health point at objects that live in
    // this world.
    HealthWorld world{false};
    HealthTestUnit* unit = nullptr;
    HealthHandler* health = nullptr;
    double hitTime = 0.0;
    long long last = 0;
    std::vector<Tick> ticks;
    // Declared last, so it disconnects before ticks and the world are destroyed.
    engine::ScopedConnection changed;
};

constexpr double FRAME = silk::test::TestWorld::FRAME;

// The maximum of 1000 leaves room for every gain to count in full: about 15 ticks of 2 and 5 of 10
// bring 100 to roughly 180.
TEST(HealthRegeneration, TicksEveryDelayAndFiveTimesAsStrongAfterFifteenSecondsWithoutDamage)
{
    Regenerating r(2, 1, 1000, 100);
    r.world.tw.AdvanceScaled(20.0);

    // One tick more or less than 20 is accepted, since a tick lands on a frame and not exactly on
    // the second.
    ASSERT_GE(r.ticks.size(), 19u);
    ASSERT_LE(r.ticks.size(), 21u);
    for (size_t i = 1; i < r.ticks.size(); ++i)
        EXPECT_NEAR(r.ticks[i].time - r.ticks[i - 1].time, 1.0, 1.5 * FRAME) << i;
    for (const Tick& tick : r.ticks)
    {
        const double sinceHit = tick.time - r.hitTime;
        // Ticks within two frames of the 15 s mark are left unchecked, because either strength can
        // be right there; with whole-second ticks, one falls just about on it.
        if (sinceHit < 15.0 - 2 * FRAME)
        {
            EXPECT_EQ(tick.gain, 2) << sinceHit;
        }
        else if (sinceHit > 15.0 + 2 * FRAME)
        {
            EXPECT_EQ(tick.gain, 10) << sinceHit;
        }
    }
}

TEST(HealthRegeneration, AHitStartsTheFifteenSecondsAgain)
{
    Regenerating r(1, 1, 1000, 100);
    // Past 15 s, so the last tick already has the boost: 1 times 5.
    r.world.tw.AdvanceScaled(16.5);
    ASSERT_FALSE(r.ticks.empty());
    EXPECT_EQ(r.ticks.back().gain, 5);

    r.health->ChangeHealth(-1, false);
    // The hit of -1 is itself a health change and would stand in the list as a gain of -1. The
    // callback has already moved last on, so the next gain is still measured correctly.
    r.ticks.clear();
    // By now 20 s have passed since the first hit, so a gain of 1 can only mean that the second
    // hit reset the count.
    r.world.tw.AdvanceScaled(3.5);
    ASSERT_FALSE(r.ticks.empty());
    for (const Tick& tick : r.ticks)
        EXPECT_EQ(tick.gain, 1);
}

// The bounds are for 5 real seconds with a tick each game second: scale 2 gives 10 game seconds,
// hence 9 or 10 ticks.
struct ScaleCase
{
    float timeScale;
    int minTicks;
    int maxTicks;
};

class HealthRegenerationScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(HealthRegenerationScaleTest, RunsOnGameTime)
{
    const ScaleCase& c = GetParam();
    Regenerating r(1, 1, 1000, 100);
    r.world.tw->GetTime().SetTimeScale(c.timeScale);
    // Real time is advanced because game time does not move at scale 0, and that case must still
    // run its frames.
    r.world.tw.AdvanceReal(5.0);
    EXPECT_GE(static_cast<int>(r.ticks.size()), c.minTicks);
    EXPECT_LE(static_cast<int>(r.ticks.size()), c.maxTicks);
}

INSTANTIATE_TEST_SUITE_P(Scales, HealthRegenerationScaleTest,
                         ::testing::Values(ScaleCase{0.0f, 0, 0}, ScaleCase{1.0f, 4, 5}, ScaleCase{2.0f, 9, 10}));

TEST(HealthRegeneration, NoHealMeansNoTicksAndTheTimeSinceDamageStandsStill)
{
    Regenerating r(0, 1, 1000, 100);
    r.world.tw.AdvanceScaled(20.0);
    EXPECT_TRUE(r.ticks.empty());
    EXPECT_EQ(r.health->Health(), 100);

    // Had the time since the hit run on, this first tick would be boosted.
    r.health->UpgradeHeal(3);
    EXPECT_EQ(r.health->Heal(), 3);
    // Just over one delay, enough for a single tick. A boosted one would gain 15 instead of 3.
    r.world.tw.AdvanceScaled(1.1);
    ASSERT_FALSE(r.ticks.empty());
    EXPECT_EQ(r.ticks.front().gain, 3);
}

TEST(HealthRegeneration, NeverRevivesAndStopsAtTheMaximum)
{
    // A start health of 0 makes the opening hit take all 100, so the owner is dead before its
    // first possible tick; the single recorded death comes from that hit.
    Regenerating dead(5, 0, 100, 0);
    EXPECT_TRUE(dead.health->IsDead());
    dead.world.tw.AdvanceScaled(3.0);
    EXPECT_TRUE(dead.ticks.empty());
    EXPECT_EQ(dead.unit->deaths.size(), 1u);

    // One tick of 7 from 95 would reach 102, so the result of 100 shows the gain being cut at the
    // maximum.
    Regenerating nearlyFull(7, 0, 100, 95);
    nearlyFull.world.tw.Frames(3);
    EXPECT_EQ(nearlyFull.health->Health(), 100);
    EXPECT_TRUE(nearlyFull.health->IsFull());
}

struct BoostCase
{
    const char* name;
    float modifier;
    int gainPerTick;
};

class HealthBoostTest : public ::testing::TestWithParam<BoostCase>
{
};

// The modifier loses its fraction before it is multiplied: 2.9 counts as 2, so a heal of 1000
// gives 2000 and not 2900. Not-a-number counts as 0, yet still raises a change, since a tick with
// gain 0 is expected. Huge values fill the health from 1 to INT_MAX, a gain of INT_MAX - 1.
TEST_P(HealthBoostTest, TheBoostIsTruncatedToAWholeNumberWithinTheLimits)
{
    const BoostCase& c = GetParam();
    Regenerating r(1000, 1, INT_MAX, 1);
    r.health->healBoostTime = 0.0f; // every tick boosted
    r.health->healBoostModifier = c.modifier;
    r.world.tw.AdvanceScaled(1.05);
    ASSERT_FALSE(r.ticks.empty());
    EXPECT_EQ(r.ticks.front().gain, c.gainPerTick);
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores, so the values themselves could not serve.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthBoostTest,
    ::testing::Values(BoostCase{"Fraction", 2.9f, 2000}, BoostCase{"NotANumber", std::nanf(""), 0},
                      BoostCase{"Enormous", 1e30f, INT_MAX - 1}, BoostCase{"Infinite", std::numeric_limits<float>::infinity(), INT_MAX - 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
