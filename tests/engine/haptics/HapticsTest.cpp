/*
 * Checks what the haptics service records about each pulse and what it hands to a device. The
 * tests take the service from a fresh TestWorld, so counts and history begin empty. They drive it
 * through Vibrate and then read the result back through Count, Pulses and Last, which must agree
 * with one another: Last is the newest entry of Pulses, while Count may exceed the number of
 * entries kept.
 */
#include "engine/haptics/Haptics.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;
using ::testing::AllOf;
using ::testing::DoubleEq;
using ::testing::Field;
using ::testing::FloatEq;

namespace
{

TEST(Haptics, TheDefaultPulseIsRecordedWithItsFrame)
{
    TestWorld tw;
    // Two frames of 0.25 s bring the world to frame 2 and unscaled time 0.5, the stamps the first
    // pulse must carry. One more frame gives the second pulse frame 3.
    tw.Frames(2, 0.25);
    Haptics& haptics = tw->Service<Haptics>();
    EXPECT_EQ(haptics.Count(), 0);
    EXPECT_EQ(haptics.Last(), nullptr);
    haptics.Vibrate();
    tw.Frame(0.25);
    haptics.Vibrate();
    EXPECT_EQ(haptics.Count(), 2);
    const auto pulses = haptics.Pulses();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_DOUBLE_EQ(pulses[0].duration, Haptics::DEFAULT_DURATION);
    EXPECT_FLOAT_EQ(pulses[0].amplitude, Haptics::DEFAULT_AMPLITUDE);
    EXPECT_EQ(pulses[0].frame, 2);
    EXPECT_DOUBLE_EQ(pulses[0].unscaledTime, 0.5);
    EXPECT_EQ(pulses[1].frame, 3);
    EXPECT_EQ(haptics.Last()->frame, 3);
}

TEST(Haptics, PulsesOutOfRangeAreClamped)
{
    struct Case
    {
        double duration;
        float amplitude;
        double expectedDuration;
        float expectedAmplitude;
    };
    // Negative values go to 0 and large ones to the upper limit. NaN gets its own row because it
    // compares false with everything, so a clamp built on plain comparisons could pass it through;
    // it must come out as 0.
    const Case cases[] = {
        {0.05, 0.5f, 0.05, 0.5f},
        {-1, -1, 0, 0},
        {60, 3, Haptics::MAX_DURATION, 1},
        {NAN, NAN, 0, 0},
        {INFINITY, INFINITY, Haptics::MAX_DURATION, 1},
    };
    TestWorld tw;
    Haptics& haptics = tw->Service<Haptics>();
    for (const Case& c : cases)
    {
        haptics.Vibrate(c.duration, c.amplitude);
        ASSERT_NE(haptics.Last(), nullptr);
        EXPECT_DOUBLE_EQ(haptics.Last()->duration, c.expectedDuration);
        EXPECT_FLOAT_EQ(haptics.Last()->amplitude, c.expectedAmplitude);
    }
}

TEST(Haptics, OnlyTheLatestPulsesAreKeptButAllAreCounted)
{
    TestWorld tw;
    Haptics& haptics = tw->Service<Haptics>();
    haptics.SetCapacity(2);
    // The pulses last 0.01 to 0.05 s. With a capacity of 2 the first three drop out, leaving 0.04
    // and 0.05, oldest first, while the count still reaches 5.
    for (int i = 1; i <= 5; ++i)
        haptics.Vibrate(0.01 * i, 1);
    EXPECT_EQ(haptics.Count(), 5);
    const auto pulses = haptics.Pulses();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_DOUBLE_EQ(pulses[0].duration, 0.04);
    EXPECT_DOUBLE_EQ(pulses[1].duration, 0.05);
    EXPECT_DOUBLE_EQ(haptics.Last()->duration, 0.05);
    haptics.Clear();
    EXPECT_EQ(haptics.Count(), 0);
    EXPECT_TRUE(haptics.Pulses().empty());
}

class MockHapticsDevice : public IHapticsDevice
{
public:
    MOCK_METHOD(void, Vibrate, (const HapticPulse& pulse), (override));
};

TEST(Haptics, TheDeviceVibratesForEveryPulse)
{
    TestWorld tw;
    Haptics& haptics = tw->Service<Haptics>();
    auto device = std::make_unique<MockHapticsDevice>();
    // The expectation has to be set before the device is moved into the service, because the local
    // pointer is empty afterwards.
    EXPECT_CALL(*device, Vibrate(AllOf(Field(&HapticPulse::duration, DoubleEq(Haptics::DEFAULT_DURATION)),
                                       Field(&HapticPulse::amplitude, FloatEq(Haptics::DEFAULT_AMPLITUDE)))))
        .Times(2);
    haptics.SetDevice(std::move(device));
    haptics.Vibrate();
    haptics.Vibrate();
    EXPECT_EQ(haptics.Count(), 2);
    // With the device taken away a pulse is still recorded, so the count goes to 3 while the
    // mock's total stays at 2.
    haptics.SetDevice(nullptr);
    haptics.Vibrate();
    EXPECT_EQ(haptics.Count(), 3);
}

} // namespace
