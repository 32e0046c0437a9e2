/*
 * Pins down the order of events inside one world frame. Recorder handlers, hooks and routines
 * append to one log that is compared entry by entry, while the clock tests read scaled time,
 * unscaled time and the fixed step count after frames of chosen length. The expectations build on
 * a fixed step of 0.02 seconds. Each test makes its own world, so no leftover time or hook carries
 * over.
 */
#include "Recorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::CallLog;
using silk::test::Recorder;
using silk::test::TestWorld;

namespace
{

struct PhaseCase
{
    const char* name;
    double frameSeconds;
    float timeScale;
    std::vector<std::string> expected;
};

void PrintTo(const PhaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class PhaseTable : public ::testing::TestWithParam<PhaseCase>
{
};

// One frame after the recorder has started: every hook kind and every wait kind, in frame order.
TEST_P(PhaseTable, OneFrameInOrder)
{
    const PhaseCase& c = GetParam();
    // Declared before the world so that it outlives it: teardown still runs OnDisable and
    // OnDestroy, which write here.
    CallLog log;
    TestWorld tw;
    auto* r = tw.Add<Recorder>("r");
    r->recordFixed = true;
    tw.Frame(0); // Start runs; no time passes so no fixed step
    tw->AddHook(WorldHook::Simulation, [&] { log.push_back("simulation"); });
    tw->AddHook(WorldHook::Tweens, [&] { log.push_back("tweens"); });
    // The log comes in as a parameter because a coroutine copies its parameters into its own
    // frame, whereas captures would stay behind in the lambda object.
    auto waiter = [](CallLog* out, Wait wait, const char* label) -> Routine
    {
        co_yield wait;
        out->push_back(label);
    };
    // The routine ends after one wait, so a 0.04 second frame logs it after the first step's
    // simulation hook only.
    r->StartRoutine(waiter(&log, WaitFixedStep{}, "wait.fixed"));
    r->StartRoutine(waiter(&log, nullptr, "wait.frame"));
    r->StartRoutine(waiter(&log, WaitEndOfFrame{}, "wait.endOfFrame"));
    // Set only now, so Awake, OnEnable and Start leave no entries and the expected lists begin
    // with the measured frame.
    r->log = &log;
    tw->GetTime().SetTimeScale(c.timeScale);
    tw.Frame(c.frameSeconds);
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, PhaseTable,
    ::testing::Values(
        PhaseCase{"no fixed step", 0.01, 1.0f,
                  {"R.Update", "wait.frame", "tweens", "R.LateUpdate", "wait.endOfFrame"}},
        PhaseCase{"one fixed step", 0.02, 1.0f,
                  {"R.FixedUpdate", "simulation", "wait.fixed", "R.Update", "wait.frame", "tweens", "R.LateUpdate",
                   "wait.endOfFrame"}},
        PhaseCase{"two fixed steps", 0.04, 1.0f,
                  {"R.FixedUpdate", "simulation", "wait.fixed", "R.FixedUpdate", "simulation", "R.Update",
                   "wait.frame", "tweens", "R.LateUpdate", "wait.endOfFrame"}},
        PhaseCase{"paused: no fixed steps, updates still run", 0.04, 0.0f,
                  {"R.Update", "wait.frame", "tweens", "R.LateUpdate", "wait.endOfFrame"}}));

TEST(Time, PausedFramesHaveZeroScaledDeltaAndUnscaledTimeRunsOn)
{
    TestWorld tw;
    tw->GetTime().SetTimeScale(0);
    tw.Frame(0.1);
    EXPECT_EQ(tw->GetTime().DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(tw->GetTime().UnscaledDeltaTime(), 0.1);
    EXPECT_EQ(tw->GetTime().FixedStepCount(), 0);
    tw->GetTime().SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 0.5f);
    tw.Frame(0.1);
    EXPECT_DOUBLE_EQ(tw->GetTime().DeltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(tw->GetTime().UnscaledTime(), 0.2);
}

TEST(Time, LongFramesAreCutAndFixedStepCatchUpIsCapped)
{
    TestWorld tw;
    tw.Frame(5.0);
    EXPECT_DOUBLE_EQ(tw->GetTime().UnscaledDeltaTime(), Time::MAXIMUM_DELTA_TIME);
    EXPECT_EQ(tw->GetTime().FixedStepCount(), Time::MAX_FIXED_STEPS_PER_FRAME);
    tw->GetTime().SetTimeScale(100);
    // At scale 100 this is 10 scaled seconds, or 500 steps of 0.02, yet the count rises by one
    // cap. The next frame of 0.02 adds exactly one step, so the backlog was dropped and not
    // carried over.
    tw.Frame(0.1);
    EXPECT_EQ(tw->GetTime().FixedStepCount(), 2 * Time::MAX_FIXED_STEPS_PER_FRAME);
    tw->GetTime().SetTimeScale(1);
    tw.Frame(0.02);
    EXPECT_EQ(tw->GetTime().FixedStepCount(), 2 * Time::MAX_FIXED_STEPS_PER_FRAME + 1);
}

TEST(Time, FiftyFramesOfAFixedStepGiveFiftySteps)
{
    TestWorld tw;
    // 0.02 has no exact binary form, so rounding in the summed time must neither lose nor add a
    // step.
    tw.Frames(50, 0.02);
    EXPECT_EQ(tw->GetTime().FixedStepCount(), 50);
    tw.FixedSteps(3);
    EXPECT_EQ(tw->GetTime().FixedStepCount(), 53);
}

TEST(Frame, PostedCallsRunFirstInTheNextFrame)
{
    CallLog log;
    TestWorld tw;
    auto* r = tw.Add<Recorder>("r");
    r->log = &log;
    tw.Frame();
    log.clear();
    tw->Post([&] { log.push_back("posted"); });
    EXPECT_TRUE(log.empty());
    tw.Frame();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "posted");
}

TEST(FrameHooks, AHookMayAddAndRemoveHooksWhileTheyRun)
{
    TestWorld tw;
    std::vector<std::string> log;
    int later = 0;
    int added = 0;
    // The first removes the second (never called again) and adds a third (called from the next pass on).
    tw->AddHook(WorldHook::Tweens,
                [&]
                {
                    log.push_back("first");
                    // Nonzero only from the second registration until the first pass, so the swap
                    // happens once.
                    if (later != 0)
                    {
                        tw->RemoveHook(later);
                        later = 0;
                        added = tw->AddHook(WorldHook::Tweens, [&] { log.push_back("added"); });
                    }
                });
    later = tw->AddHook(WorldHook::Tweens, [&] { log.push_back("second"); });
    tw.Frame();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    tw.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
    tw->RemoveHook(added);
    tw.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added", "first"}));
}

} // namespace
