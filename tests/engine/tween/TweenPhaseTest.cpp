/*
 * Checks when in a frame tweens and delayed calls run, when their clocks begin and how the time
 * scale affects them. Components and callbacks append to a shared event log while the tests step
 * the world tick by tick, then the log or a Transform is compared with exact values. A component's
 * log pointer has to be set after it is added and before the first tick, because its hooks use it
 * unchecked. The frame numbers fit a tick of 1/64 s, so 0.25 s takes 16 ticks.
 */
#include "TweenFixture.h"

#include "engine/routine/Routine.h"

#include <algorithm>
#include <string>

using namespace engine;
using silk::test::TICK;
using silk::test::TweenTest;

namespace
{

// Records its update, its routine's steps and its late update into a shared log.
class Stage : public Component
{
    SILK_TYPE(Stage)
    std::vector<std::string>* log = nullptr;

    void Start() override { StartRoutine(EveryFrame()); }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }

    // Yielding nullptr suspends the routine until the next frame, so the endless loop adds one
    // entry per frame.
    Routine EveryFrame()
    {
        for (;;)
        {
            log->push_back("routine");
            co_yield nullptr;
        }
    }
};

TEST_F(TweenTest, TweensAdvanceAfterRoutinesAndBeforeLateUpdates)
{
    auto* stage = tw.Add<Stage>("stage");
    stage->log = &events;
    Transform& t = Make("t");
    tweens.LocalMoveX(t, 1.0f, 1.0f).OnUpdate(Note("tween"));
    // A delay of two ticks makes the call fall due in the second tick, the one whose log is
    // compared; the entries of the first are cleared.
    tweens.DelayedCall(2 * TICK, Note("call"));
    Ticks(1);
    events.clear();
    Ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "routine", "tween", "call", "late"}));
}

// Makes tweens in its update and late update of one frame.
class Maker : public Component
{
    SILK_TYPE(Maker)
    TweenManager* tweens = nullptr;
    std::vector<std::string>* log = nullptr;
    int64_t frame = 0;
    Tweener<float> early;
    Tweener<float> late;
    Tween call;

    void Update() override
    {
        // Acts in one chosen frame, so later ticks do not replace the handles the test reads.
        if (GetWorld().GetTime().FrameCount() != frame) return;
        early = tweens->LocalMoveX(GetTransform(), 1.0f, 0.25f)
                    .OnStart(Note("early.start"))
                    .OnComplete(Note("early.end"));
        // With no delay the call is already due when the tween phase of this same frame runs.
        call = tweens->DelayedCall(0.0f, Note("call"));
    }
    void LateUpdate() override
    {
        // Drives y while the early tween drives x, so the two can overlap without writing the same
        // coordinate.
        if (GetWorld().GetTime().FrameCount() == frame)
            late = tweens->LocalMoveY(GetTransform(), 1.0f, 0.25f)
                       .OnStart(Note("late.start"))
                       .OnComplete(Note("late.end"));
    }
    // The callback holds this and the bare name pointer, so the component must outlive its tweens
    // and the name should be a string literal. The frame number is read when the callback runs,
    // not when it is made.
    std::function<void()> Note(const char* name)
    {
        return [this, name]
        { log->push_back(std::string(name) + "@" + std::to_string(GetWorld().GetTime().FrameCount())); };
    }
};

// A tween's clock starts at the frame it is made in: made before the tween phase it starts in that frame
// with no time yet; made after it, it gets the whole next frame. Either way both end 0.25 s later.
TEST_F(TweenTest, ATweenMadeDuringAFrameStartsItsClockInThatFrame)
{
    auto* maker = tw.Add<Maker>("maker");
    maker->tweens = &tweens;
    maker->log = &events;
    maker->frame = 2;
    Ticks(2);
    EXPECT_EQ(events, (std::vector<std::string>{"early.start@2", "call@2"}));
    EXPECT_EQ(maker->early.Elapsed(), 0.0);
    EXPECT_FALSE(maker->late.IsStarted());
    Ticks(1);
    EXPECT_EQ(maker->early.Elapsed(), TICK);
    EXPECT_EQ(maker->late.Elapsed(), TICK);
    // Frame 3 plus 15 is frame 18. Both tweens have then had the 16 ticks of frames 3 to 18, since
    // frame 2 gave the early one no time.
    Ticks(15);
    EXPECT_EQ(events, (std::vector<std::string>{"early.start@2", "call@2", "late.start@3", "early.end@18",
                                                "late.end@18"}));
}

struct ScaleCase
{
    const char* name;
    float timeScale;
    double realSeconds; // run for this long
    bool scaledEnds;    // the scaled tween and call end
    bool unscaledEnds;  // the unscaled ones end
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes, so
// it must stay in the namespace of ScaleCase.
void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimeScales : public TweenTest, public ::testing::WithParamInterface<ScaleCase>
{
};

// Four 1 s clocks: a scaled and an unscaled tween, a scaled and an unscaled delayed call.
TEST_P(TimeScales, ScaledTimeStandsStillWhenPausedAndUnscaledRunsOn)
{
    const ScaleCase& c = GetParam();
    tw->GetTime().SetTimeScale(c.timeScale);
    Transform& scaled = Make("scaled");
    Transform& unscaled = Make("unscaled");
    tweens.LocalMoveX(scaled, 1.0f, 1.0f).OnComplete(Note("scaled.tween"));
    tweens.LocalMoveX(unscaled, 1.0f, 1.0f).SetUnscaled().OnComplete(Note("unscaled.tween"));
    tweens.DelayedCall(1.0f, Note("scaled.call"));
    // The last argument puts the call on unscaled time, as SetUnscaled does for a tween.
    tweens.DelayedCall(1.0f, Note("unscaled.call"), true);
    Seconds(c.realSeconds);
    std::vector<std::string> expected;
    if (c.scaledEnds) expected = {"scaled.tween", "scaled.call"};
    if (c.unscaledEnds)
    {
        expected.push_back("unscaled.tween");
        expected.push_back("unscaled.call");
    }
    // Sorting both sides leaves the order of the callbacks out of this test; a missing or doubled
    // one still fails.
    std::sort(expected.begin(), expected.end());
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, expected);
    if (c.timeScale == 0.0f)
    {
        EXPECT_EQ(scaled.LocalPosition().x, 0.0f) << "a paused tween moved";
    }
}

// A clock ends once its time reaches 1 s. Double gives 2 * 0.5 = 1 s scaled but 0.5 s real; Half
// gives 0.75 s scaled and 1.5 s real; 0.984375 s is one tick short. A negative scale must not
// finish the scaled clocks either.
INSTANTIATE_TEST_SUITE_P(
    Tweens, TimeScales,
    ::testing::Values(ScaleCase{"Paused", 0.0f, 2.0, false, true}, ScaleCase{"Normal", 1.0f, 1.0, true, true},
                      ScaleCase{"NormalNotYet", 1.0f, 0.984375, false, false},
                      ScaleCase{"Double", 2.0f, 0.5, true, false}, ScaleCase{"Half", 0.5f, 1.5, false, true},
                      ScaleCase{"Negative", -1.0f, 2.0, false, true}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, APausedGameResumesItsScaledTweensWhereTheyStood)
{
    Transform& t = Make("t");
    tweens.LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete"));
    Seconds(0.25);
    tw->GetTime().SetTimeScale(0.0f);
    // Longer than the whole tween, so paused time that leaked into its clock would show as a
    // finished move.
    Seconds(5.0);
    EXPECT_EQ(t.LocalPosition().x, 0.25f);
    tw->GetTime().SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_EQ(t.LocalPosition().x, 0.75f);
    Seconds(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

} // namespace
