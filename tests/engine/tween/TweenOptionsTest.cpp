/*
 * Checks how a tween's options and control calls shape its run: delays, start values, loops,
 * callbacks, pausing, restarting and killing. The tests drive floats, and once a transform's
 * scale, on a clock of 64 ticks a second, then compare the value, the handle's state and the noted
 * callbacks. CallbackOrder builds a tween inside each test and can stamp notes with the frame,
 * Loops runs one body over a table of settings, and Control hands its tests a ready one-second
 * tween. An expected frame is the time in seconds times 64, rounded up.
 */
#include "TweenFixture.h"

#include <algorithm>
#include <string>

using namespace engine;
using silk::test::TICK;
using silk::test::TweenTest;

namespace
{

// A float tween with callbacks that note "<name>@<frame>", frame counted from the tween's creation.
class CallbackOrder : public TweenTest
{
protected:
    float value = 0.0f;

    Tweener<float> Make(float end, float duration)
    {
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The frame is read when the callback runs, not when it is made. The lambda keeps the bare
    // pointer, so name must outlive the tween, as a string literal does.
    std::function<void()> At(const char* name)
    {
        return [this, name]
        { events.push_back(std::string(name) + "@" + std::to_string(tw->GetTime().FrameCount())); };
    }
};

// Delay 0.25 s, two loops of 0.5 s: the start waits for the delay, each loop end is a step, and the end
// runs update, step, complete and kill in that order.
TEST_F(CallbackOrder, StartStepsCompleteAndKillRunInOrder)
{
    // The delay ends at 0.25 * 64 = frame 16, and each loop takes 32 frames: 16 + 32 = 48, then
    // 80.
    Make(1.0f, 0.5f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart(At("start"))
        .OnStepComplete(At("step"))
        .OnComplete(At("complete"))
        .OnKill(At("kill"));
    // Runs 20 frames past the end, so a callback that fired again would show up in the list.
    Ticks(100);
    const std::vector<std::string> expected = {"start@16", "step@48", "step@80", "complete@80", "kill@80"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(CallbackOrder, UpdateRunsEveryMovingFrameBetweenStartAndComplete)
{
    std::vector<std::string> order;
    Make(1.0f, 0.25f)
        .OnStart([&] { order.push_back("start"); })
        .OnUpdate([&] { order.push_back("update"); })
        .OnComplete([&] { order.push_back("complete"); })
        .OnKill([&] { order.push_back("kill"); });
    Ticks(40);
    // 0.25 s is 16 frames with one update each, the last frame included, plus start, complete and
    // kill.
    ASSERT_EQ(order.size(), 16u + 3u);
    EXPECT_EQ(order.front(), "start");
    EXPECT_EQ(std::count(order.begin(), order.end(), "update"), 16);
    EXPECT_EQ(order[order.size() - 2], "complete");
    EXPECT_EQ(order.back(), "kill");
}

// The full text's fade-out waits 0.8 s and starts from whatever alpha the text has by then.
TEST_F(CallbackOrder, StartValuesAreCapturedWhenTheDelayEnds)
{
    value = 0.3f;
    auto fade = Make(0.0f, 0.2f).SetDelay(0.8f).SetEase(Ease::Linear).OnStart(At("start"));
    Seconds(0.5);
    EXPECT_EQ(value, 0.3f) << "a tween in its delay writes nothing";
    EXPECT_FALSE(fade.IsStarted());
    value = 1.0f; // the show fade ends meanwhile
    // 32 + 19 = 51 ticks. The delay of 0.8 s is 51.2 ticks, so it ends within the next one.
    Ticks(19);
    EXPECT_FALSE(fade.IsStarted()) << "0.796875 s";
    Ticks(1);
    EXPECT_EQ(events, std::vector<std::string>{"start@52"}) << "0.8 s is reached in frame 52 (0.8125 s)";
    // 0.0125 s into 0.2 s from the alpha found at the start.
    EXPECT_NEAR(value, 1.0f - 0.0125f / 0.2f, 1e-5f);
    // Tick 58 is 0.90625 s, 0.10625 s after the delay, which gives 0.46875.
    Ticks(6);
    EXPECT_NEAR(value, 1.0f - 0.10625f / 0.2f, 1e-5f);
    // Tick 68 is 1.0625 s, past the end at 1.0 s.
    Ticks(10);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(CallbackOrder, FromWithoutJumpWritesTheStartValueOnlyWhenTheTweenStarts)
{
    value = 5.0f;
    // The false turns off the immediate write of the start value, so the 5 must survive the delay.
    Make(1.0f, 0.5f).From(0.0f, false).SetDelay(0.25f).SetEase(Ease::Linear);
    Seconds(0.125);
    EXPECT_EQ(value, 5.0f);
    // Now at 0.375 s, 0.125 s into the 0.5 s: a quarter of the way from 0 to 1.
    Seconds(0.25);
    EXPECT_NEAR(value, 0.125f / 0.5f, 1e-6f);
}

TEST_F(CallbackOrder, RelativeEndIsAddedToTheStartValueFoundAtTheStart)
{
    value = 2.0f;
    Make(-2.0f, 0.5f).SetRelative().SetDelay(0.25f);
    Seconds(0.125);
    // Changed during the delay, so the end is 10 - 2 = 8; a start value taken at creation would
    // give 0.
    value = 10.0f;
    Seconds(1.0);
    EXPECT_EQ(value, 8.0f);
}

struct LoopCase
{
    const char* name;
    int loops;
    LoopType type;
    double sampleAt; // seconds
    float sampled;
    double runFor; // seconds in all
    float endValue;
    // Loop ends reached by runFor, the final one included.
    int steps;
    // False for endless loops, whose tween must still be active after runFor.
    bool completes;
};

void PrintTo(const LoopCase& c, std::ostream* os)
{
    *os << c.name;
}

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase>
{
};

// A linear tween of 0 -> 1 over 1 s with the case's loops.
TEST_P(Loops, GoRoundAsTheirTypeSays)
{
    const LoopCase& c = GetParam();
    float value = 0.0f;
    int steps = 0;
    int completes = 0;
    auto tween = tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
    Seconds(c.sampleAt);
    EXPECT_NEAR(value, c.sampled, 1e-5f);
    Seconds(c.runFor - c.sampleAt);
    EXPECT_EQ(value, c.endValue);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, c.completes ? 1 : 0);
    EXPECT_EQ(tween.IsActive(), !c.completes);
}

// Yoyo runs odd loops backwards: 1.25 s is a quarter into the second loop, so 1 - 0.25 = 0.75.
// Incremental adds 1 per loop: 1.25 at the same moment and 3 at the end.
INSTANTIATE_TEST_SUITE_P(
    Tweens, Loops,
    ::testing::Values(LoopCase{"Once", 1, LoopType::Restart, 0.5, 0.5f, 2.0, 1.0f, 1, true},
                      LoopCase{"ZeroMeansOnce", 0, LoopType::Restart, 0.5, 0.5f, 2.0, 1.0f, 1, true},
                      LoopCase{"Restart3", 3, LoopType::Restart, 1.25, 0.25f, 4.0, 1.0f, 3, true},
                      LoopCase{"Yoyo2", 2, LoopType::Yoyo, 1.25, 0.75f, 3.0, 0.0f, 2, true},
                      LoopCase{"Yoyo3", 3, LoopType::Yoyo, 2.25, 0.25f, 4.0, 1.0f, 3, true},
                      LoopCase{"Incremental3", 3, LoopType::Incremental, 1.25, 1.25f, 4.0, 3.0f, 3, true},
                      LoopCase{"EndlessRestart", -1, LoopType::Restart, 10.25, 0.25f, 10.5, 0.5f, 10, false},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 3.25, 0.75f, 3.5, 0.5f, 3, false}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// The purchasing areas' bounce: two yoyo loops in-sine end exactly at the scale they started from.
TEST_F(TweenTest, BounceOfTwoYoyoLoopsEndsWhereItStarted)
{
    Transform& area = Make("area");
    area.SetLocalScale({1.5f, 1.5f, 1.5f});
    tweens.KillByTarget(&area);
    tweens.Scale(area, 1.5f + 0.2f, 0.3f).SetEase(Ease::InSine).SetLoops(2, LoopType::Yoyo);
    // 0.3 s is 19.2 ticks, so tick 19 is just short of the peak of 1.7, hence the tolerance.
    Ticks(19);
    EXPECT_NEAR(area.LocalScale().x, 1.7f, 0.01f);
    // Both loops take 0.6 s or 38.4 ticks, so tick 39 is the first past the end.
    Ticks(20);
    EXPECT_EQ(area.LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_FALSE(tweens.IsTweening(&area));
}

// ---- Control ---------------------------------------------------------------------------------------------

class Control : public TweenTest
{
protected:
    float value = 0.0f;
    // Built with the fixture, before the test body runs, so no time has passed yet. Being linear
    // from 0 to 1 over 1 s, its value equals the seconds played.
    Tweener<float> tween =
        tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .OnStart(Note("start"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
};

TEST_F(Control, PauseHoldsTheTweenUntilPlay)
{
    Seconds(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // The paused second doesn't count: 0.25 + 0.5 s of play give 0.75.
    Seconds(1.0);
    EXPECT_EQ(value, 0.25f);
    tween.Play();
    Seconds(0.5);
    EXPECT_EQ(value, 0.75f);
    Seconds(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(Control, CompleteJumpsToTheEndAndEnds)
{
    Seconds(0.25);
    // The end value and callbacks arrive inside this call, without a tick.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    // More ticks must not run the callbacks a second time.
    Seconds(1.0);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Control, CompleteBeforeTheStartStillStartsFirst)
{
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(Control, RestartGoesBackToTheStartValueWithoutStartingAgain)
{
    Seconds(0.5);
    tween.Restart();
    // The start value is written by Restart itself, before any tick.
    EXPECT_EQ(value, 0.0f);
    Seconds(0.75);
    EXPECT_EQ(value, 0.75f);
    Seconds(0.25);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(Control, WithoutAutoKillAFinishedTweenStaysUntilKilled)
{
    tween.SetAutoKill(false);
    Seconds(1.5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    // The handle stays usable after completion, so the tween can run and complete again; start
    // isn't noted twice.
    tween.Restart();
    Seconds(0.5);
    EXPECT_EQ(value, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "complete"}));
    tween.Kill();
    EXPECT_EQ(events.back(), "kill");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Control, OnCompleteMayRestartItsOwnTween)
{
    int rounds = 0;
    // Replaces the fixture's "complete" note, which is why the final list lacks it.
    tween.OnComplete(
        [&]
        {
            // Restarting here must also stop the automatic kill. Rounds end at 1, 2 and 3 s; the
            // third doesn't restart, so the tween is killed then.
            if (++rounds < 3) tween.Restart();
        });
    Seconds(2.5);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(tween.IsActive());
    Seconds(1.0);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(Control, TimingCannotChangeOnceStarted)
{
    Seconds(0.5);
    // Both calls come after the start and must be ignored: the tween still ends at 1 s.
    tween.SetDelay(5.0f).SetLoops(4);
    EXPECT_EQ(tween.FullDuration(), 1.0);
    Seconds(0.5);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
