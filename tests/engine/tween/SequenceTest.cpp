/*
 * Sequences of tweens run frame by frame in a test world, and their values and callbacks are
 * compared with times worked out by hand. A frame lasts 1/64 s, so an event at time t is expected
 * at frame 64 t, rounded up, and one at time 0 in frame 1. The parameterised tests repeat a
 * timeline under several clocks; the others take a rule each, such as placement, delay, nesting or
 * loops. A sequence has to be filled before its first frame, since later entries are refused.
 * Callbacks log "name@frame" into a shared list whose order matters too.
 */
#include "TweenFixture.h"

#include <cmath>
#include <string>

using namespace engine;
using silk::test::TICK;
using silk::test::TweenTest;

namespace
{

// The clock a timeline runs on and the time scale it meets.
struct Clock
{
    const char* name;
    float timeScale;
    bool unscaled;
    // True when the clock is unscaled or its scale is above 0; the tests choose their expected
    // values by it.
    bool runs; // whether the timeline moves at all
};

// gtest finds this by argument-dependent lookup and uses it to show the parameter in messages.
void PrintTo(const Clock& c, std::ostream* os)
{
    *os << c.name;
}

// The clocks that run all advance one second per second, so they share one set of expected ticks.
// A scaled clock at half scale would need its own.
const Clock CLOCKS[] = {
    {"ScaledAtScale1", 1.0f, false, true},  {"UnscaledAtScale1", 1.0f, true, true},
    {"UnscaledAtScale0", 0.0f, true, true}, {"UnscaledAtHalfScale", 0.5f, true, true},
    {"ScaledAtScale0", 0.0f, false, false},
};

std::string ClockName(const ::testing::TestParamInfo<Clock>& info)
{
    // These become part of the test names, so they must be unique and hold only letters, digits
    // and underscores.
    return info.param.name;
}

// ---- The quest dialog's top transition --------------------------------------------------------------------

// d = 0.3: scale 2 -> 1.2 over d (OutBack); at d/3 the blink goes to its colour in 0.1 s; at d/3 + 0.15 it
// goes black over d/2; then a pause of d/2; the position slides back to its start over d (linear), so over
// 0.55-0.85; at 1.5 d + 0.15 the scale goes back to 1 over d (linear); the end is 2.5 d + 0.15 = 0.9. The
// onEnd call comes after a wait of d.
class TopTransition : public TweenTest, public ::testing::WithParamInterface<Clock>
{
protected:
    static constexpr float D = 0.3f;
    static constexpr float SHOWN_Y = -400.0f; // -2/3 of a half height of 600
    static constexpr float START_Y = 100.0f;
    const Color initial{1.0f, 1.0f, 1.0f, 0.0f};
    const Color blinkColour{1.0f, 0.9f, 0.2f, 0.8f};
    const Color black{0.0f, 0.0f, 0.0f, 1.0f};
    // Declared after `initial`, which it is copied from: members are initialised in the order of
    // their declaration.
    Color blink = initial;
    bool ended = false;
    bool complete = false;
    Transform* dialog = nullptr;
    Sequence sequence;

    void Show(bool unscaled)
    {
        dialog = &Make("QuestDialog");
        dialog->SetLocalPosition({0.0f, SHOWN_Y, 0.0f});
        dialog->SetLocalScale({2.0f, 2.0f, 2.0f});
        auto getBlink = [this] { return blink; };
        auto setBlink = [this](const Color& c) { blink = c; };
        sequence = tweens.CreateSequence();
        // The order of these calls matters, because an Insert that reaches past the end moves the
        // end. The fade to black runs from 0.25 to 0.4, so the pause starts at 0.4 and not at 0.3,
        // and the slide at 0.55.
        sequence.SetUnscaled(unscaled)
            .Append(tweens.Scale(*dialog, 1.2f, D).SetEase(Ease::OutBack))
            .Insert(D / 3, tweens.To<Color>(getBlink, setBlink, blinkColour, 0.1f))
            .Insert(D / 3 + 0.15f, tweens.To<Color>(getBlink, setBlink, black, D / 2))
            .AppendInterval(D / 2)
            .Append(tweens.LocalMove(*dialog, {0.0f, START_Y, 0.0f}, D).SetEase(Ease::Linear))
            .Insert(1.5f * D + 0.15f, tweens.Scale(*dialog, 1.0f, D).SetEase(Ease::Linear))
            .OnComplete([this] { complete = true; });
        // This call runs beside the sequence and is not part of it, so it has to be given the same
        // clock flag.
        tweens.DelayedCall(
            D, [this] { ended = true; }, unscaled);
    }
};

struct Row
{
    // Frames since the start, not since the row before; the rows must be in rising order.
    int tick;
    float y;     // NaN: moving on an eased curve, not checked
    float scale; // NaN: not checked
    int colour;  // 0 initial, 1 blink colour, 2 black, -1 not checked
    bool ended;
    bool complete;
};

constexpr float ANY = std::numeric_limits<float>::quiet_NaN();

// Valid only from 0.55 s to 0.85 s, as nothing is clamped. Tick 45 is 0.703 s, about 0.51 of the
// way, which gives about -144.8.
float SlideY(double t)
{
    return static_cast<float>(-400.0 + 500.0 * (t - 0.55) / 0.3);
}

float ShrinkScale(double t)
{
    return static_cast<float>(1.2 - 0.2 * (t - 0.6) / 0.3);
}

// The ticks are picked around the changes. Tick 13 (0.203 s) lies after the blink reaches its
// colour at 0.2 and before the fade starts at 0.25; tick 20 is the first one past 0.3, so the
// separate delayed call has run; tick 57 (0.891 s) is the last before the end at 0.9.
const Row TIMELINE[] = {
    {0, -400.0f, 2.0f, 0, false, false},
    {4, -400.0f, ANY, 0, false, false},
    {13, -400.0f, ANY, 1, false, false},
    {20, -400.0f, 1.2f, -1, true, false},
    {26, -400.0f, 1.2f, 2, true, false},
    {32, -400.0f, 1.2f, 2, true, false},
    {45, SlideY(45 * TICK), ShrinkScale(45 * TICK), 2, true, false},
    {55, 100.0f, ShrinkScale(55 * TICK), 2, true, false},
    {57, 100.0f, ShrinkScale(57 * TICK), 2, true, false},
    {58, 100.0f, 1.0f, 2, true, true},
};

TEST_P(TopTransition, FollowsItsTimeline)
{
    const Clock& clock = GetParam();
    tw->GetTime().SetTimeScale(clock.timeScale);
    Show(clock.unscaled);
    EXPECT_NEAR(sequence.Duration(), 2.5 * D + 0.15, 1e-6);
    int tick = 0;
    for (const Row& row : TIMELINE)
    {
        Ticks(row.tick - tick);
        tick = row.tick;
        SCOPED_TRACE("tick " + std::to_string(tick));
        if (!clock.runs)
        {
            // A scaled timeline at time scale 0 holds its start: nothing moves, nothing ends.
            EXPECT_EQ(dialog->LocalPosition().y, SHOWN_Y);
            EXPECT_EQ(dialog->LocalScale().x, 2.0f);
            EXPECT_EQ(blink, initial);
            EXPECT_FALSE(ended);
            EXPECT_FALSE(complete);
            continue;
        }
        if (!std::isnan(row.y))
        {
            EXPECT_NEAR(dialog->LocalPosition().y, row.y, 0.01f);
        }
        if (!std::isnan(row.scale))
        {
            EXPECT_NEAR(dialog->LocalScale().x, row.scale, 1e-4f);
        }
        const Color colours[] = {initial, blinkColour, black};
        if (row.colour >= 0)
        {
            EXPECT_EQ(blink, colours[row.colour]);
        }
        EXPECT_EQ(ended, row.ended);
        EXPECT_EQ(complete, row.complete);
        // The handle goes dead in the same frame in which the completion callback runs.
        EXPECT_EQ(sequence.IsActive(), !row.complete);
    }
    if (clock.runs)
    {
        EXPECT_EQ(dialog->LocalPosition(), Vector3(0.0f, START_Y, 0.0f));
        EXPECT_EQ(dialog->LocalScale(), Vector3::One);
    }
}

INSTANTIATE_TEST_SUITE_P(Tweens, TopTransition, ::testing::ValuesIn(CLOCKS), ClockName);

// ---- Appends, a join, an insert, an interval and callbacks ---------------------------------------------

// A [0, 1], B joined at 0 for 0.5, an interval [1, 1.25], the call c1 at 1.25, C inserted at 0.5 for 1, the
// call c2 inserted at 0.75, and D appended at the end (1.5, after C) for 0.5: the sequence ends at 2.
class Timings : public TweenTest, public ::testing::WithParamInterface<Clock>
{
protected:
    // The name is captured by value because the callback runs after the argument is gone; the
    // frame number is read only when it runs.
    std::function<void()> At(const std::string& name)
    {
        return [this, name] { events.push_back(name + "@" + std::to_string(tw->GetTime().FrameCount())); };
    }
    Tweener<float> Entry(Transform& t, const std::string& name, float duration)
    {
        return tweens.LocalMoveX(t, 1.0f, duration)
            .OnStart(At(name + ".start"))
            .OnComplete(At(name + ".complete"));
    }
};

TEST_P(Timings, EntriesStartAndEndWhereTheyArePlaced)
{
    const Clock& clock = GetParam();
    tw->GetTime().SetTimeScale(clock.timeScale);
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    Transform& d = Make("d");
    Sequence sequence = tweens.CreateSequence();
    sequence.SetUnscaled(clock.unscaled)
        .Append(Entry(a, "A", 1.0f))
        .Join(Entry(b, "B", 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback(At("c1"))
        .Insert(0.5f, Entry(c, "C", 1.0f))
        .InsertCallback(0.75f, At("c2"))
        .Append(Entry(d, "D", 0.5f))
        .OnStart(At("seq.start"))
        .OnComplete(At("seq.complete"));
    EXPECT_EQ(sequence.Duration(), 2.0);
    // One second more than the sequence needs, so a late or repeated event would show up in the
    // list.
    Seconds(3.0);
    // At time scale 0 the frames still run, so the sequence and the entries placed at 0 do start;
    // no time passes, so nothing completes and nothing placed later begins.
    const std::vector<std::string> expected =
        clock.runs
            ? std::vector<std::string>{"seq.start@1",   "A.start@1",  "B.start@1",      "B.complete@32",
                                       "C.start@32",    "c2@48",      "A.complete@64",  "c1@80",
                                       "C.complete@96", "D.start@96", "D.complete@128", "seq.complete@128"}
            : std::vector<std::string>{"seq.start@1", "A.start@1", "B.start@1"};
    EXPECT_EQ(events, expected);
}

INSTANTIATE_TEST_SUITE_P(Tweens, Timings, ::testing::ValuesIn(CLOCKS), ClockName);

// Borrows At and Entry for tests without a clock parameter; GetParam must not be called in them.
class Sequences : public Timings
{
};

TEST_F(Sequences, PrependMovesEverythingLater)
{
    Transform& a = Make("a");
    Transform& b = Make("b");
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Entry(a, "A", 0.5f))
        .Prepend(Entry(b, "B", 0.25f))
        .PrependInterval(0.25f)
        .PrependCallback(At("first"));
    // Each prepend goes in front of the earlier ones, so the last one added plays first: the call
    // at 0, the pause up to 0.25, B up to 0.5 and A up to 1.
    EXPECT_EQ(sequence.Duration(), 1.0);
    Seconds(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"first@1", "B.start@16", "B.complete@32", "A.start@32",
                                                "A.complete@64"}));
}

TEST_F(Sequences, ADelayedSequenceStartsAfterItsDelay)
{
    Transform& a = Make("a");
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Entry(a, "A", 0.25f))
        .SetDelay(0.25f)
        .OnStart(At("seq.start"))
        .OnComplete(At("seq.complete"));
    // The full duration includes the delay: 0.25 + 0.25.
    EXPECT_EQ(sequence.FullDuration(), 0.5);
    Seconds(1.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"seq.start@16", "A.start@16", "A.complete@32", "seq.complete@32"}));
}

TEST_F(Sequences, ASequenceInsideAnotherPlaysInItsPlace)
{
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    Sequence inner = tweens.CreateSequence();
    inner.Append(Entry(a, "A", 0.25f)).Append(Entry(b, "B", 0.25f)).OnComplete(At("inner.complete"));
    Sequence outer = tweens.CreateSequence();
    outer.Append(Entry(c, "C", 0.25f)).Append(inner).OnComplete(At("outer.complete"));
    // Once appended, the inner sequence is no longer counted by itself; the outer one drives it.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    EXPECT_TRUE(inner.IsNested());
    Seconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"C.start@1", "C.complete@16", "A.start@16", "A.complete@32",
                                                "B.start@32", "B.complete@48", "inner.complete@48",
                                                "outer.complete@48"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, OnlyCallsEndInTheFirstFrameInOrder)
{
    Sequence sequence = tweens.CreateSequence();
    // All three calls sit at time 0, so they run in the order in which they were added, and the
    // second frame must not repeat them.
    sequence.AppendCallback(At("one"))
        .AppendCallback(At("two"))
        .InsertCallback(0.0f, At("three"))
        .OnComplete(At("end"));
    Ticks(2);
    EXPECT_EQ(events, (std::vector<std::string>{"one@1", "two@1", "three@1", "end@1"}));
}

// The endless restart pulse: each loop starts again from the scale the first loop started from.
TEST_F(Sequences, EndlessRestartLoopsPulse)
{
    Transform& button = Make("button");
    int loopsDone = 0;
    int starts = 0;
    Sequence pulse = tweens.CreateSequence();
    pulse.Append(tweens.Scale(button, 1.2f, 0.25f).SetEase(Ease::Linear).OnStart([&] { ++starts; }))
        .Append(tweens.Scale(button, 1.0f, 0.25f).SetEase(Ease::Linear))
        .SetLoops(-1)
        .OnStepComplete([&] { ++loopsDone; });
    // 0.125 s is half of the first rise from 1 to 1.2, hence 1.1. The later checks, at 0.625 s and
    // 2.125 s, fall on the same point of the 0.5 s loop, so a loop that started from another scale
    // would show.
    Seconds(0.125);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.1f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.1f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.1f);
    EXPECT_EQ(loopsDone, 4);
    // The entry's start callback runs once, not once per loop.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(pulse.IsPlaying());
    // The sequence is found through the target of its entries, and counted once though both
    // entries aim at the button.
    EXPECT_EQ(tweens.KillByTarget(&button), 1);
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards)
{
    Transform& a = Make("a");
    int calls = 0;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.LocalMoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(At("complete"));
    // One pass takes 0.5 s: x is half way out at 0.25 s, half way back at 0.75 s and at its start
    // again at 1 s. The call at the turning point is counted once over both passes.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.5f);
    Seconds(0.25);
    EXPECT_EQ(a.LocalPosition().x, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"complete@64"});
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, EntriesAreRefusedOnceTheSequenceRuns)
{
    Transform& a = Make("a");
    Sequence sequence = tweens.CreateSequence();
    auto first = tweens.LocalMoveX(a, 1.0f, 0.5f);
    sequence.Append(first);
    // Made before the tick, so it starts on its own in that frame and can no longer be added to a
    // sequence.
    auto late = tweens.LocalMoveY(a, 1.0f, 0.5f);
    Ticks(1);
    sequence.Append(late).AppendInterval(1.0f).AppendCallback([] {});
    EXPECT_EQ(sequence.Duration(), 0.5);
    EXPECT_FALSE(late.IsNested());
    EXPECT_TRUE(tw.Log().Contains("the sequence has already started", LogLevel::Warning));

    Sequence other = tweens.CreateSequence();
    other.Append(first).Append(late).Append(other);
    EXPECT_EQ(other.Duration(), 0.0)
        << "an entry of another sequence, a started tween and itself are refused";
    EXPECT_TRUE(tw.Log().Contains("already in a sequence", LogLevel::Warning));
    EXPECT_TRUE(tw.Log().Contains("already started", LogLevel::Warning));
    EXPECT_TRUE(tw.Log().Contains("cannot hold itself", LogLevel::Warning));
}

TEST_F(Sequences, ANestedTweenIsControlledThroughItsSequence)
{
    Transform& a = Make("a");
    auto entry = tweens.LocalMoveX(a, 1.0f, 0.5f).OnKill(Note("entry.kill"));
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(entry).OnKill(Note("kill"));
    // Calls through the handle of a nested tween are ignored with a warning; otherwise the entry
    // could stop or shift while its sequence still counts on its place.
    entry.Kill();
    entry.Pause();
    entry.SetDelay(1.0f);
    EXPECT_TRUE(entry.IsActive());
    EXPECT_TRUE(entry.IsPlaying());
    EXPECT_EQ(sequence.Duration(), 0.5);
    EXPECT_EQ(tweens.Kill(entry), 0);
    EXPECT_TRUE(tw.Log().Contains("use its sequence", LogLevel::Warning));
    sequence.Pause();
    EXPECT_FALSE(entry.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(entry.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"entry.kill", "kill"}));
}

TEST_F(Sequences, ATweenWithEndlessLoopsPlaysOnceInASequence)
{
    Transform& a = Make("a");
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.LocalMoveX(a, 1.0f, 0.5f).SetLoops(-1)).OnComplete(Note("complete"));
    // Only one loop of the entry is counted, since an endless entry would leave the sequence
    // without an end.
    EXPECT_EQ(sequence.Duration(), 0.5);
    Seconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

} // namespace
