// The owner-ticked countdown, the progress and waiting routines, and the timer texts.

#include "game/core/util/Timer.h"
#include "engine/scene/Component.h"
#include "engine/text/DateTime.h"
#include "game/core/util/TimerCoroutine.h"
#include "game/core/util/TimerUtils.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using silk::test::TestWorld;

/// Frames of a quarter second keep the sums exact.
constexpr double STEP = 0.25;

/// Ticks a timer from its update, as the zone blocks and cages do.
class TimerOwner : public engine::Component
{
    SILK_TYPE(TimerOwner)
    Timer timer{2.0f};
    // Read at every update, so a test can set it after the component has been added.
    bool withReset = false;
    int elapsedCount = 0;

    void Awake() override
    {
        // The handler captures this, which holds because the timer is a member and goes away
        // together with its owner.
        timer.OnElapsed.Add([this] { ++elapsedCount; });
    }
    // No step is passed, so the timer takes the frame's game time. The pause test relies on that.
    void Update() override { timer.Update(withReset); }
};

/// Hosts routines.
class RoutineHost : public engine::Component
{
    SILK_TYPE(RoutineHost)
};

struct TimerCase
{
    const char* name;
    bool withReset;
    int frames;         // of STEP seconds
    int expectedRaises; // OnElapsed
    float expectedElapsed;
    bool expectedRunning;
};

TEST(Timer, OwnerTickedTimerElapsesWithAndWithoutReset)
{
    // Seven frames of 0.25 make 1.75 s and the eighth reaches 2.0, which already counts as
    // elapsed. With reset, 20 frames are 5 s: raises at 2 s and 4 s, then 1.0 s into the third
    // round.
    const TimerCase cases[] = {
        {"before the duration", false, 7, 0, 1.75f, true},
        {"at the duration it stops", false, 8, 1, 2.0f, false},
        {"without reset it stays stopped", false, 20, 1, 2.0f, false},
        {"with reset it starts again", true, 8, 1, 0.0f, true},
        {"with reset every two seconds", true, 20, 2, 1.0f, true},
    };
    for (const TimerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        auto* owner = tw.Add<TimerOwner>("owner");
        owner->withReset = c.withReset;
        tw.Frames(c.frames, STEP);
        EXPECT_EQ(owner->elapsedCount, c.expectedRaises);
        EXPECT_FLOAT_EQ(owner->timer.Elapsed(), c.expectedElapsed);
        EXPECT_EQ(owner->timer.IsRunning(), c.expectedRunning);
        // The remainder is the duration less the elapsed time, whether the timer runs or not.
        EXPECT_FLOAT_EQ(owner->timer.Remained(), 2.0f - c.expectedElapsed);
    }
}

TEST(Timer, StoppedTimerKeepsItsTimeUntilReset)
{
    TestWorld tw;
    auto* owner = tw.Add<TimerOwner>("owner");
    tw.Frames(3, STEP);
    // Stopped at 0.75 s. The ten frames that follow would add 2.5 s and pass the 2 s mark if the
    // timer still ran.
    owner->timer.Stop();
    tw.Frames(10, STEP);
    EXPECT_FLOAT_EQ(owner->timer.Elapsed(), 0.75f);
    EXPECT_EQ(owner->elapsedCount, 0);

    owner->timer.Reset();
    EXPECT_TRUE(owner->timer.IsRunning());
    EXPECT_FLOAT_EQ(owner->timer.Elapsed(), 0.0f);
    // Reset with an argument also replaces the duration, so two frames of 0.25 s are now enough to
    // elapse.
    owner->timer.Reset(0.5f);
    tw.Frames(2, STEP);
    EXPECT_EQ(owner->elapsedCount, 1);
    EXPECT_FLOAT_EQ(owner->timer.Duration(), 0.5f);
}

TEST(Timer, GameTimeDrivesItSoAPauseHoldsIt)
{
    TestWorld tw;
    auto* owner = tw.Add<TimerOwner>("owner");
    // Twenty frames are 5 s of real time, more than the whole duration, yet at scale 0 none of it
    // counts.
    tw->GetTime().SetTimeScale(0.0f);
    tw.Frames(20, STEP);
    EXPECT_FLOAT_EQ(owner->timer.Elapsed(), 0.0f);
    tw->GetTime().SetTimeScale(2.0f);
    // At double speed each frame adds 0.5 s, so four frames make exactly the 2 s needed.
    tw.Frames(4, STEP);
    EXPECT_EQ(owner->elapsedCount, 1);
}

TEST(Timer, OverrunShowsAsNegativeRemainder)
{
    Timer timer(2.0f);
    // One step of 2.5 s overshoots the 2 s duration. Elapsed is not cut back to the duration, so
    // 2.0 - 2.5 leaves -0.5.
    timer.Update(false, 2.5f);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FLOAT_EQ(timer.Remained(), -0.5f);
    timer.Update(false, 1.0f); // stopped: not advanced
    EXPECT_FLOAT_EQ(timer.Remained(), -0.5f);
    timer.SetTime(0.5f);
    EXPECT_FLOAT_EQ(timer.Remained(), 1.5f);
    // Setting the time did not start the stopped timer again; it has to be switched on before 0.5
    // + 0.25 can add up to 0.75.
    timer.SetIsRunning(true);
    timer.Update(false, 0.25f);
    EXPECT_FLOAT_EQ(timer.Elapsed(), 0.75f);
}

/// What a progress routine reported.
struct ProgressLog
{
    std::vector<float> progress;
    int ends = 0;
};

struct RoutineCase
{
    const char* name;
    float timeScale;
    bool unscaled;
    std::vector<float> expected; // reported progress; empty: still running after 20 frames
};

TEST(TimerCoroutine, ReportsProgressOnTheClockItIsGiven)
{
    // The start call reports 0 and then 0.25. Reaching 1.0 exactly does not end the run: one more
    // step reports 1.25, past the end, and then a closing 1.0 is sent. Callbacks must therefore
    // cope with a value above 1.
    const std::vector<float> oneSecond = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.0f};
    const RoutineCase cases[] = {
        {"scaled at time scale 1", 1.0f, false, oneSecond},
        {"unscaled at time scale 1", 1.0f, true, oneSecond},
        {"unscaled runs on while paused", 0.0f, true, oneSecond},
        {"scaled stands still while paused", 0.0f, false, {}},
        {"scaled at double speed", 2.0f, false, {0.0f, 0.5f, 1.0f, 1.5f, 1.0f}},
    };
    for (const RoutineCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        auto* host = tw.Add<RoutineHost>("host");
        tw->GetTime().SetTimeScale(c.timeScale);
        tw.Frame(STEP); // the start call counts the latest frame's step, as a start from an update would
        ProgressLog log;
        const engine::RoutineHandle handle = host->StartRoutine(Utils::TimerCoroutine::Timer(
            [&log](float p) { log.progress.push_back(p); }, 1.0f, [&log] { ++log.ends; }, c.unscaled));
        tw.Frames(20, STEP);
        // While paused, the scaled routine neither ends nor falls silent; it goes on reporting the
        // same 0.
        if (c.expected.empty())
        {
            EXPECT_TRUE(handle.IsRunning());
            EXPECT_EQ(log.ends, 0);
            // The start call makes two reports, the opening one and its first step, and the 20
            // frames add one each.
            EXPECT_EQ(log.progress.size(), 22u); // 0, then one frozen report per frame
            EXPECT_FLOAT_EQ(log.progress.back(), 0.0f);
        }
        else
        {
            EXPECT_FALSE(handle.IsRunning());
            EXPECT_EQ(log.progress, c.expected);
            EXPECT_EQ(log.ends, 1);
        }
    }
}

TEST(TimerCoroutine, PausedScaledRoutineCarriesOnWhenResumed)
{
    TestWorld tw;
    auto* host = tw.Add<RoutineHost>("host");
    tw->GetTime().SetTimeScale(0.0f);
    tw.Frame(STEP);
    int ends = 0;
    // Progress may be null, and the clock defaults to scaled time, so the pause holds this
    // routine.
    host->StartRoutine(Utils::TimerCoroutine::Timer(nullptr, 0.5f, [&ends] { ++ends; }));
    tw.Frames(10, STEP);
    EXPECT_EQ(ends, 0);
    tw->GetTime().SetTimeScale(1.0f);
    // Steps of 0.25 reach 0.5 on the second frame and pass it on the third, so four frames are
    // enough.
    tw.Frames(4, STEP);
    EXPECT_EQ(ends, 1);
}

TEST(TimerCoroutine, ZeroOrNegativeLengthCompletesInTheStartCall)
{
    // NaN is handled like zero. The callback gets a plain 0 and 1, and no result of dividing by
    // the length reaches it.
    const float lengths[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float length : lengths)
    {
        SCOPED_TRACE(length);
        TestWorld tw;
        auto* host = tw.Add<RoutineHost>("host");
        tw->GetTime().SetTimeScale(0.0f); // even paused: there is nothing to wait for
        tw.Frame(STEP);
        ProgressLog log;
        const engine::RoutineHandle handle = host->StartRoutine(Utils::TimerCoroutine::Timer(
            [&log](float p) { log.progress.push_back(p); }, length, [&log] { ++log.ends; }));
        // No frame has run since the start, so the whole routine, including its end action,
        // finished inside StartRoutine.
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(log.progress, (std::vector<float>{0.0f, 1.0f}));
        EXPECT_EQ(log.ends, 1);
    }
}

TEST(TimerCoroutine, RunsWithoutActions)
{
    TestWorld tw;
    auto* host = tw.Add<RoutineHost>("host");
    tw.Frame(STEP);
    // Both actions are null, so each has to be checked before it is called, at the end as well as
    // along the way.
    const engine::RoutineHandle handle =
        host->StartRoutine(Utils::TimerCoroutine::Timer(nullptr, 0.5f, nullptr));
    tw.Frames(4, STEP);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(TimerCoroutine, WaiterCallsBackAfterGameSeconds)
{
    TestWorld tw;
    auto* host = tw.Add<RoutineHost>("host");
    int ends = 0;
    host->StartRoutine(Utils::TimerCoroutine::Waiter([&ends] { ++ends; }, 0.5f));
    tw->GetTime().SetTimeScale(0.0f);
    // Eight frames are 2 s of real time, four times the wait, but game time stands still.
    tw.Frames(8, STEP);
    EXPECT_EQ(ends, 0);
    tw->GetTime().SetTimeScale(1.0f);
    tw.Frame(STEP);
    EXPECT_EQ(ends, 0);
    // The second quarter second brings game time to 0.5 and the callback comes in this very frame.
    // The progress routine above needs a step beyond its length instead.
    tw.Frame(STEP);
    EXPECT_EQ(ends, 1);
}

struct TextCase
{
    const char* name;
    engine::TimeSpan span;
    const char* expected;
};

// Adds the parts up in double, which is exact for whole seconds of this size. Parts may be
// negative: Span(0, 0, 0, -5) is five seconds below zero.
engine::TimeSpan Span(int days, int hours, int minutes, int seconds)
{
    return engine::TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
}

TEST(TimerUtils, FormattedTimerShowsHoursOnlyWhenThereAreAny)
{
    // A tick is 100 ns, so 599999999 ticks are 59.9999999 s and show as 00:59. The hours part left
    // after dropping whole days decides the form, not the total: 3 days and 4:05 show as 04:05.
    // The longest span loses its 10675199 days and keeps 02:48:05. Spans below zero show as 00:00.
    const TextCase cases[] = {
        {"zero", engine::TimeSpan(), "00:00"},
        {"minutes and seconds", Span(0, 0, 5, 9), "05:09"},
        {"just under an hour", Span(0, 0, 59, 59), "59:59"},
        {"a fraction is cut, not rounded up", engine::TimeSpan(599999999), "00:59"},
        {"hours", Span(0, 1, 2, 3), "01:02:03"},
        {"the last second of a day", Span(0, 23, 59, 59), "23:59:59"},
        {"whole days are dropped", Span(1, 2, 0, 0), "02:00:00"},
        {"days with no hours part", Span(3, 0, 4, 5), "04:05"},
        {"negative seconds", Span(0, 0, 0, -5), "00:00"},
        {"negative hours", -Span(0, 1, 2, 3), "00:00"},
        {"the longest span", engine::TimeSpan(std::numeric_limits<int64_t>::max()), "02:48:05"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Utils::TimerUtils::GetFormattedTimer(c.span), c.expected) << c.name;
}

} // namespace
