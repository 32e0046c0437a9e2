/*
 * Plays timed key, pointer, stick and tap events through an engine::Input and checks what a game
 * would see in each sample. A test queues events on the fixture's script, then calls Sample with
 * rising times and reads the state that call left behind. The recurring rule is that a press and
 * its release never land in one sample: the later change waits for the next sample and holds back
 * the events queued behind it. Named taps do not pass through Input; they are taken straight from
 * the script by time.
 */
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/Input.h"

#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::InputVector2;
using engine::KeyCode;
using engine::ScriptedInputSource;

namespace
{

class ScriptedInputTest : public ::testing::Test
{
protected:
    // The input is attached before the script holds anything. Events queued later are still seen,
    // because the input reads the script at each Sample rather than when it is attached.
    ScriptedInputTest() { input.SetSource(&script); }

    /// One letter a sample: 'D' pressed, 'H' held, 'U' released, '.' up.
    std::string Trace(KeyCode key, const std::vector<double>& times)
    {
        // One letter is added per sample, so the result has as many letters as there are times.
        // For times 0.0, 0.1 and 0.2 with a press at 0.1, it is ".DH".
        std::string trace;
        for (double t : times)
        {
            input.Sample(t);
            if (input.GetKeyDown(key))
                trace += 'D';
            else if (input.GetKeyUp(key))
                trace += 'U';
            else
                trace += input.GetKey(key) ? 'H' : '.';
            // The chain above tests for a press first and would write 'D' for a sample that
            // reports both edges. This check makes such a sample fail instead of hiding the
            // release.
            EXPECT_FALSE(input.GetKeyDown(key) && input.GetKeyUp(key));
        }
        return trace;
    }

    // Declared before the input that is given its address, so it is built first and destroyed
    // last.
    ScriptedInputSource script;
    engine::Input input;
};

// How the script is set up, the sample times, and what the key looks like in each sample.
struct TraceCase
{
    // Becomes the last part of the GoogleTest name, so it must be unique in the suite and hold
    // only letters, digits and underscores.
    const char* name;
    std::function<void(ScriptedInputSource&)> setup;
    // Rising sample times, one for each letter of the expected text.
    std::vector<double> times;
    const char* expected;
};

class ScriptedTraceTest : public ScriptedInputTest, public ::testing::WithParamInterface<TraceCase>
{
};

TEST_P(ScriptedTraceTest, KeyLooksRightInEverySample)
{
    GetParam().setup(script);
    EXPECT_EQ(Trace(KeyCode::Space, GetParam().times), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScriptedTraceTest,
    ::testing::Values(TraceCase{"PressAndRelease",
                                [](ScriptedInputSource& s)
                                {
                                    // An event shows in the first sample at or after its time:
                                    // pressed at 0.1, held at 0.2, released at 0.3, up at 0.4.
                                    s.PressKey(KeyCode::Space, 0.1);
                                    s.ReleaseKey(KeyCode::Space, 0.3);
                                },
                                {0.0, 0.1, 0.2, 0.3, 0.4},
                                ".DHU."},
                      TraceCase{"TapHeldForOneSampleOnly",
                                [](ScriptedInputSource& s) { s.TapKey(KeyCode::Space, 0.5); },
                                {0.0, 0.4, 0.6, 0.7, 0.8},
                                "..DU."},
                      TraceCase{"TapLongBeforeTheNextSampleStillShows",
                                [](ScriptedInputSource& s) { s.TapKey(KeyCode::Space, 0.5); },
                                {0.0, 10.0, 10.1, 20.0},
                                ".DU."},
                      TraceCase{"TwoTapsInOneFrameAreTwoPresses",
                                [](ScriptedInputSource& s)
                                {
                                    // Two taps make four changes, and one is let through per
                                    // sample: down at 1.0, up at 1.1, down at 1.2, up at 1.3. The
                                    // second tap is due by 1.1 but waits for the first to finish.
                                    s.TapKey(KeyCode::Space, 1.0);
                                    s.TapKey(KeyCode::Space, 1.01);
                                },
                                {1.0, 1.1, 1.2, 1.3},
                                "DUDU"},
                      TraceCase{"PressAndReleaseInsideOneFrameStillShows",
                                [](ScriptedInputSource& s)
                                {
                                    // Both events are due at 1.016. The press shows there and the
                                    // release waits for 1.033; applying both at once would leave
                                    // the key up and lose the press.
                                    s.PressKey(KeyCode::Space, 1.001);
                                    s.ReleaseKey(KeyCode::Space, 1.002);
                                },
                                {1.0, 1.016, 1.033, 1.05},
                                ".DU."},
                      TraceCase{"ReleaseAddedBeforeThePressStillComesAfterIt",
                                [](ScriptedInputSource& s)
                                {
                                    // Times decide the order, not the calls: the press shows at
                                    // 1.5 and the release at 2.5.
                                    s.ReleaseKey(KeyCode::Space, 2.0);
                                    s.PressKey(KeyCode::Space, 1.0);
                                },
                                {0.5, 1.5, 2.5, 3.5},
                                ".DU."},
                      TraceCase{"EventAtTheSampleTimeIsApplied",
                                [](ScriptedInputSource& s) { s.PressKey(KeyCode::Space, 0.25); },
                                {0.2499, 0.25, 0.3},
                                ".DH"},
                      TraceCase{"TapOfAHeldKeyReleasesItNextSample",
                                [](ScriptedInputSource& s)
                                {
                                    // The key is already down at 1.0, so the tap's press changes
                                    // nothing and the sample reads 'H'. Its release still follows
                                    // one sample later, at 1.5.
                                    s.PressKey(KeyCode::Space, 0.0);
                                    s.TapKey(KeyCode::Space, 1.0);
                                },
                                {0.0, 0.5, 1.0, 1.5},
                                "DHHU"},
                      TraceCase{"RepeatedPressIsOnePress",
                                [](ScriptedInputSource& s)
                                {
                                    // The press at 0.1 finds the key down and gives 'H', not a
                                    // second 'D'. The release at 0.3 finds it up and gives '.',
                                    // not a second 'U'.
                                    s.PressKey(KeyCode::Space, 0.0);
                                    s.PressKey(KeyCode::Space, 0.1);
                                    s.ReleaseKey(KeyCode::Space, 0.2);
                                    s.ReleaseKey(KeyCode::Space, 0.3);
                                },
                                {0.0, 0.1, 0.2, 0.3},
                                "DHU."}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptedInputTest, EventsApplyInTimeOrderWithTiesInTheOrderAdded)
{
    script.SetStick({1, 0}, 2.0);
    script.SetStick({0, 1}, 1.0);
    script.SetStick({0.5f, 0.5f}, 3.0);
    script.SetStick({-0.5f, 0.5f}, 3.0);
    script.SetStick({0.25f, 0}, 4.0);
    // Only the event at 1.0 is due, although it was added second.
    input.Sample(1.5);
    EXPECT_EQ(input.StickAxis(), (InputVector2{0, 1}));
    // Three stick changes are due by now and all apply in this one sample, since a stick has no
    // edge that must be shown. Of the two at 3.0, the one added last wins.
    input.Sample(3.0);
    EXPECT_EQ(input.StickAxis(), (InputVector2{-0.5f, 0.5f}));
    EXPECT_EQ(script.PendingCount(), 1u);
}

TEST_F(ScriptedInputTest, DeferredEventHoldsBackTheEventsAfterIt)
{
    // The release must wait a sample for the press to show, and the stick change after it waits too.
    script.PressKey(KeyCode::A, 1.0);
    script.ReleaseKey(KeyCode::A, 1.001);
    script.SetStick({1, 0}, 1.002);
    // All three events are due at 1.1, but the queue stops at the release. The next sample applies
    // the release and the stick change together.
    input.Sample(1.1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_EQ(input.StickAxis(), (InputVector2{0, 0}));
    input.Sample(1.2);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_EQ(input.StickAxis(), (InputVector2{1, 0}));
}

TEST_F(ScriptedInputTest, PointerFollowsDownMoveAndUp)
{
    script.PointerDown({10, 20}, 0.1);
    script.PointerMove({15, 25}, 0.2);
    script.PointerUp({30, 40}, 0.3);
    // A move after the release still changes the position, with the button up.
    script.PointerMove({50, 60}, 0.4);

    input.Sample(0.1);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (InputVector2{10, 20}));
    input.Sample(0.2);
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (InputVector2{15, 25}));
    input.Sample(0.3);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), (InputVector2{30, 40}));
    input.Sample(0.4);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.MousePosition(), (InputVector2{50, 60}));
}

TEST_F(ScriptedInputTest, QuickClickInsideOneFrameIsStillAClick)
{
    script.PointerDown({5, 5}, 1.0);
    script.PointerUp({6, 6}, 1.001);
    input.Sample(1.016);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // The position of the release waits along with the release, so the press is seen where it
    // happened and not at (6, 6).
    EXPECT_EQ(input.MousePosition(), (InputVector2{5, 5}));
    input.Sample(1.033);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), (InputVector2{6, 6}));
}

TEST_F(ScriptedInputTest, NamedTapsAreHandedOverOnceInTimeOrder)
{
    script.TapObject("Later", 2.0);
    script.TapObject("Build Button", 1.0);
    script.TapObject("Same Time", 1.0);
    // Asking too early returns nothing and leaves the taps queued.
    EXPECT_TRUE(script.TakeNamedTaps(0.5).empty());
    // A tap at exactly the asked time is due, and ties keep the order they were added in.
    auto due = script.TakeNamedTaps(1.0);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].objectName, "Build Button");
    EXPECT_EQ(due[1].objectName, "Same Time");
    EXPECT_EQ(due[1].at, 1.0);
    // The two taps at 1.0 were removed when they were taken, so they are not handed over again.
    EXPECT_TRUE(script.TakeNamedTaps(1.5).empty());
    due = script.TakeNamedTaps(5.0);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].objectName, "Later");
    EXPECT_EQ(script.PendingCount(), 0u);
}

TEST_F(ScriptedInputTest, UnusableEventsAreDropped)
{
    silk::test::QuietLog log;
    script.PressKey(KeyCode::None, 0.0);
    // NaN compares false with every time, so an event with it could neither be sorted nor come
    // due.
    script.PressKey(KeyCode::A, NAN);
    script.TapObject("x", NAN);
    EXPECT_EQ(script.PendingCount(), 0u);
    // Three events were dropped but two errors are logged, so one kind of drop passes without an
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    input.Sample(1.0);
    EXPECT_FALSE(input.AnyKey());
}

TEST_F(ScriptedInputTest, ClearReleasesEverything)
{
    script.PressKey(KeyCode::A, 0.0);
    script.PointerDown({1, 1}, 0.0);
    script.PressKey(KeyCode::B, 5.0);
    input.Sample(0.0);
    script.Clear();
    // Keys and buttons that were down go up as a visible release in the next sample. This sample
    // is also past 5.0, which shows that the waiting press of B is gone for good.
    input.Sample(6.0);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetKey(KeyCode::B));
}

} // namespace
