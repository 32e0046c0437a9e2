/*
 * Checks how coroutine routines are started, resumed, stopped and ended by the frames of a world.
 * Each test builds a TestWorld, starts routines on a component and moves time by hand with Frame
 * or Frames, so the exact frame of a resume can be asserted. Here `tw.` reaches the test helpers
 * and `tw->` the engine world behind them. A routine's step runs either inside StartRoutine or
 * inside a frame, and the bodies report through pointers to locals of the test.
 */
#include "Recorder.h"
#include "engine/routine/AsyncOperation.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// A host for routines that records nothing itself.
class Host : public Component
{
    SILK_TYPE(Host)
};

// Waits once on `wait`, recording the frame in which it resumed.
Routine WaitOnce(Wait wait, int64_t* resumedFrame, const Time* time)
{
    // Control leaves the routine here and the store below runs only on the resume, so a caller
    // that still reads its starting value knows the wait has not ended.
    co_yield wait;
    *resumedFrame = time->FrameCount();
}

struct WaitCase
{
    const char* name;
    // A factory instead of a ready Wait, so the condition or operation is made when the test body
    // calls it and not when the suite is registered.
    std::function<Wait()> wait;
    float timeScale;
    int64_t expectedFrame; // -1: not resumed within 20 frames
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of WaitCase. The scale is printed too because two rows share the name "next
// frame".
void PrintTo(const WaitCase& c, std::ostream* os)
{
    *os << c.name << " at scale " << c.timeScale;
}

class WaitTable : public ::testing::TestWithParam<WaitCase>
{
};

// The routine starts between frames 1 and 2 (after frame 1), every frame is 0.1 s of real time.
TEST_P(WaitTable, ResumesInTheExpectedFrame)
{
    const WaitCase& c = GetParam();
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    // Brings the frame count to 1, so the earliest frame a wait can end in is 2.
    tw.Frame(0.1);
    // Set before the routine starts, so the whole wait passes under this scale.
    tw->GetTime().SetTimeScale(c.timeScale);
    int64_t resumed = -1;
    host->StartRoutine(WaitOnce(c.wait(), &resumed, &tw->GetTime()));
    // Stops at the first resume or after 20 frames. A wait that does not end leaves `resumed` at
    // -1, which is what the paused rows for scaled seconds and fixed steps expect.
    for (int i = 0; i < 20 && resumed < 0; ++i)
        tw.Frame(0.1);
    EXPECT_EQ(resumed, c.expectedFrame);
}

// For 0.25 s, frames 2, 3 and 4 bring the total to 0.1, 0.2 and 0.3, so frame 4 is the first to
// reach it. At double speed a frame counts 0.2, so 0.3 s is passed in frame 3 at 0.4. Waits of
// zero or negative length and conditions already met still cost one frame.
INSTANTIATE_TEST_SUITE_P(
    Routines, WaitTable,
    ::testing::Values(
        WaitCase{"next frame", [] { return Wait(nullptr); }, 1.0f, 2},
        WaitCase{"next frame", [] { return Wait(nullptr); }, 0.0f, 2},
        WaitCase{"0 seconds is one frame", [] { return Wait(WaitSeconds{0}); }, 1.0f, 2},
        WaitCase{"negative seconds is one frame", [] { return Wait(WaitSeconds{-1}); }, 1.0f, 2},
        WaitCase{"0.25 scaled seconds", [] { return Wait(WaitSeconds{0.25}); }, 1.0f, 4},
        WaitCase{"0.3 scaled seconds at double speed", [] { return Wait(WaitSeconds{0.3}); }, 2.0f, 3},
        WaitCase{"scaled seconds stand still when paused", [] { return Wait(WaitSeconds{0.25}); }, 0.0f, -1},
        WaitCase{"0.25 unscaled seconds when paused", [] { return Wait(WaitUnscaledSeconds{0.25}); }, 0.0f, 4},
        WaitCase{"until a condition that already holds", [] { return Wait(WaitUntil{[] { return true; }}); },
                 1.0f, 2},
        WaitCase{"while a condition that never holds", [] { return Wait(WaitWhile{[] { return false; }}); },
                 0.0f, 2},
        WaitCase{"fixed step", [] { return Wait(WaitFixedStep{}); }, 1.0f, 2},
        WaitCase{"fixed step when paused", [] { return Wait(WaitFixedStep{}); }, 0.0f, -1},
        WaitCase{"end of frame (started between frames)", [] { return Wait(WaitEndOfFrame{}); }, 0.0f, 2},
        WaitCase{"a finished operation", []
                 {
                     // Finished before it is yielded: an operation with nothing left to do still
                     // holds the routine until the next frame.
                     auto op = std::make_shared<AsyncOperation>();
                     op->Finish();
                     return Wait(op);
                 },
                 1.0f, 2}));

TEST(Routines, ConditionIsCheckedOncePerFrameFromTheNextFrame)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    int checks = 0;
    int64_t resumed = -1;
    // No frame has run yet, unlike in the table above, so the third check falls in frame 3.
    host->StartRoutine(WaitOnce(WaitUntil{[&] { return ++checks == 3; }}, &resumed, &tw->GetTime()));
    EXPECT_EQ(checks, 0);
    tw.Frames(5);
    // Five frames but three checks: once the condition has held it is not called again.
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(resumed, 3);
}

TEST(Routines, EndOfFrameResumesInTheSameFrameAfterLateUpdate)
{
    silk::test::CallLog log;
    TestWorld tw;
    auto* r = tw.Add<silk::test::Recorder>("r");
    r->log = &log;
    r->actionIn = "Update";
    bool started = false;
    r->action = [&](silk::test::Recorder& self)
    {
        // Keeps the action to one routine however often Update runs.
        if (started)
            return;
        started = true;
        // The lambda takes the log as a parameter instead of capturing it. Captures live in the
        // closure, here a temporary that is gone after this statement, while parameters are copied
        // into the coroutine and are still there after the suspension.
        self.StartRoutine(
            [](silk::test::CallLog* out) -> Routine
            {
                out->push_back("routine.begin");
                co_yield WaitEndOfFrame{};
                out->push_back("routine.endOfFrame");
            }(&log));
    };
    tw.Frame();
    // The first step runs inside StartRoutine, so "routine.begin" falls within Update, and the
    // step after the yield comes behind LateUpdate of the same frame.
    const std::vector<std::string> expected = {"R.Start", "R.Update", "routine.begin", "R.LateUpdate",
                                               "routine.endOfFrame"};
    EXPECT_EQ(log, expected);
}

// Counts its own steps. The increment stands before the yield, so the count is 1 right after the
// start and 1 + n after n more frames. The loop has no exit, so the routine ends only when
// something else stops it.
Routine Counter(int* count)
{
    for (;;)
    {
        ++*count;
        co_yield nullptr;
    }
}

TEST(Routines, FirstStepIsSynchronousAndStopEndsIt)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    int count = 0;
    RoutineHandle handle = host->StartRoutine(Counter(&count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(handle.IsRunning());
    tw.Frames(2);
    EXPECT_EQ(count, 3);
    host->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    tw.Frames(2);
    EXPECT_EQ(count, 3);
    host->StopRoutine(handle); // an ended handle is a no-op
    // A default-made handle, which came from no start, must be accepted as well.
    host->StopRoutine(RoutineHandle{});
}

TEST(Routines, ARoutineStoppingItselfFinishesItsStepAndNeverResumes)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    // Handed over by address because it is assigned only when StartRoutine returns, and by then
    // the first step has already run. The second step is the first that may read it.
    RoutineHandle self;
    std::vector<std::string> steps;
    auto body = [](Host* h, RoutineHandle* me, std::vector<std::string>* out) -> Routine
    {
        out->push_back("one");
        co_yield nullptr;
        // Stopping does not cut off the running step: the code up to the next co_yield still runs,
        // and the routine is not resumed from that yield.
        h->StopRoutine(*me);
        out->push_back("rest of step two");
        co_yield nullptr;
        out->push_back("three");
    };
    self = host->StartRoutine(body(host, &self, &steps));
    tw.Frames(4);
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "rest of step two"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST(Routines, StartOnAnInactiveHostIsRefused)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    host->GetGameObject().SetActive(false);
    int count = 0;
    // A refused start does not run even the first step, so the count stays 0 and the returned
    // handle is not running.
    RoutineHandle handle = host->StartRoutine(Counter(&count));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(tw.Log().Contains("is not active", LogLevel::Warning));
}

TEST(Routines, DeactivationStopsAndAStoredRoutineResumesAfterItsLastSuspension)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    std::vector<int> seen;
    auto countdown = [](std::vector<int>* out) -> Routine
    {
        // `i` lives in the coroutine and survives the stop. The first start pushes 3, and the
        // second start goes on behind the yield, counts down and pushes 2 instead of beginning at
        // 3 again.
        for (int i = 3; i > 0; --i)
        {
            out->push_back(i);
            co_yield WaitSeconds{10};
        }
        out->push_back(0);
    };
    // Kept by the test so that the same half-run coroutine can be started a second time below.
    Routine stored = countdown(&seen);
    host->StartRoutine(stored);
    tw.Frames(2);
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    tw.Frames(2);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    // Started again: the pending wait is dropped and the next step runs at once.
    RoutineHandle again = host->StartRoutine(stored);
    EXPECT_EQ(seen, (std::vector<int>{3, 2}));
    EXPECT_TRUE(again.IsRunning());
}

TEST(Routines, DestroyingTheHostEndsItsRoutines)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    int count = 0;
    RoutineHandle handle = host->StartRoutine(Counter(&count));
    tw->Destroy(&host->GetGameObject());
    // The routine has ended as soon as Destroy returns, before any frame has run.
    EXPECT_FALSE(handle.IsRunning());
    tw.Frames(3);
    EXPECT_EQ(count, 1);
}

TEST(Routines, NestedRoutinesRunThroughSynchronouslyAndContinueTheParent)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    std::vector<std::string> steps;
    auto inner = [](std::vector<std::string>* out) -> Routine
    {
        out->push_back("inner.first");
        co_yield nullptr;
        out->push_back("inner.second");
    };
    auto noWait = [](std::vector<std::string>* out) -> Routine
    {
        out->push_back("quick");
        // Without this keyword the body would hold no coroutine statement and would not be a
        // coroutine at all.
        co_return;
    };
    // Capturing by reference works across suspensions here because the three lambdas are locals
    // that stay in scope for the whole test.
    auto outer = [&](std::vector<std::string>* out) -> Routine
    {
        out->push_back("outer.begin");
        co_yield noWait(out);
        out->push_back("outer.after quick");
        co_yield inner(out);
        out->push_back("outer.end");
    };
    host->StartRoutine(outer(&steps));
    // The quick routine ended without waiting, so the parent went straight on. The inner one
    // yielded, so the parent stays parked until it ends.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer.begin", "quick", "outer.after quick", "inner.first"}));
    tw.Frame();
    // The last step of the inner routine and the rest of the parent run in one frame; handing back
    // costs no extra one.
    EXPECT_EQ(steps.back(), "outer.end");
}

TEST(Routines, PassThroughYieldsTheWaitsOfASequenceAdvancedByHand)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    std::vector<std::string> steps;
    auto state = [](std::vector<std::string>* out) -> Routine
    {
        out->push_back("state.a");
        co_yield WaitSeconds{0.05};
        out->push_back("state.b");
    };
    auto machine = [&](std::vector<std::string>* out) -> Routine
    {
        // This routine is advanced by hand and not started on the host. MoveNext runs one step of
        // it and Current gives the wait that step yielded, which the machine yields as its own. A
        // false MoveNext means the body has ended.
        Routine current = state(out);
        while (current.MoveNext())
            co_yield current.Current();
        out->push_back("machine.done");
    };
    host->StartRoutine(machine(&steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"state.a"}));
    // Two frames of 0.02 s make 0.04, short of the 0.05 asked for. The third reaches 0.06, and
    // MoveNext then runs "state.b", returns false and lets the machine finish in the same frame.
    tw.Frames(2, 0.02);
    EXPECT_EQ(steps.size(), 1u);
    tw.Frames(2, 0.02);
    EXPECT_EQ(steps, (std::vector<std::string>{"state.a", "state.b", "machine.done"}));
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    int count = 0;
    host->StartRoutine(Counter(&count));
    auto thrower = []() -> Routine
    {
        // Yielding first moves the throw out of StartRoutine and into a frame.
        co_yield nullptr;
        throw std::runtime_error("bad step");
    };
    RoutineHandle bad = host->StartRoutine(thrower());
    tw.Frames(2);
    EXPECT_FALSE(bad.IsRunning());
    // One step at the start and one in each of the two frames: the counter missed none beside the
    // failing routine.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(tw.Log().Contains("bad step", LogLevel::Error));
}

TEST(Routines, AWaitConditionThatThrowsAnythingEndsOnlyThatRoutine)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    int count = 0;
    host->StartRoutine(Counter(&count));
    // Not derived from std::exception, so it carries no what() text, and the log is expected to
    // call it an unknown exception instead.
    struct NotAnException
    {
    };
    auto waiter = [](bool standard) -> Routine
    {
        co_yield WaitUntil{[standard]() -> bool
                           {
                               if (standard) throw std::runtime_error("bad condition");
                               throw NotAnException{};
                           }};
    };
    RoutineHandle standard = host->StartRoutine(waiter(true));
    RoutineHandle other = host->StartRoutine(waiter(false));
    tw.Frames(2);
    EXPECT_FALSE(standard.IsRunning());
    EXPECT_FALSE(other.IsRunning());
    EXPECT_EQ(count, 3) << "the other routines go on";
    EXPECT_TRUE(tw.Log().Contains("bad condition", LogLevel::Error));
    EXPECT_TRUE(tw.Log().Contains("threw an unknown exception", LogLevel::Error));
}

TEST(Routines, RoutinesResumeInStartOrderAndOnesStartedInThePhaseWait)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    std::vector<std::string> order;
    auto child = [](std::vector<std::string>* out) -> Routine
    {
        out->push_back("child.start");
        co_yield nullptr;
        out->push_back("child.next");
    };
    auto first = [&](std::vector<std::string>* out) -> Routine
    {
        co_yield nullptr;
        out->push_back("first");
        // The child's first step runs inside this call, ahead of "second". Its next step waits for
        // the following frame, although the child was started in the middle of a pass.
        host->StartRoutine(child(out));
    };
    auto second = [](std::vector<std::string>* out) -> Routine
    {
        co_yield nullptr;
        out->push_back("second");
    };
    host->StartRoutine(first(&order));
    host->StartRoutine(second(&order));
    tw.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "child.start", "second"}));
    tw.Frame();
    EXPECT_EQ(order.back(), "child.next");
}

// Ended routines leave holes that are swept out later, in batches: whenever the sweep comes (routines
// stopped between frames, ending in a pass, stopping others in a pass), the rest resume in start order.
TEST(Routines, StartOrderHoldsWhileEndedRoutinesAreSweptOut)
{
    TestWorld tw;
    auto* host = tw.Add<Host>("host");
    auto* other = tw.Add<Host>("other");
    std::vector<int> order;
    std::vector<RoutineHandle> handles;
    auto tick = [](std::vector<int>* out, int id, int frames) -> Routine
    {
        for (int i = 0; i < frames; ++i)
        {
            co_yield nullptr;
            out->push_back(id);
        }
    };
    // Routine 3 stops 4 and 5 from inside the pass; 0, 2 and 7 end by themselves.
    auto stopper = [&](std::vector<int>* out) -> Routine
    {
        co_yield nullptr;
        out->push_back(3);
        // `handles` is captured by reference and read only once a frame runs, when the loop below
        // has filled it.
        tw->Routines().Stop(handles[4]);
        other->StopAllRoutines();
        for (;;)
        {
            co_yield nullptr;
            out->push_back(3);
        }
    };
    for (int id = 0; id < 9; ++id)
    {
        // Routine 5 is alone on the second host, so StopAllRoutines there ends exactly one routine
        // and leaves those of the first host running.
        Host* on = id == 5 ? other : host;
        if (id == 3)
            handles.push_back(on->StartRoutine(stopper(&order)));
        else
            handles.push_back(on->StartRoutine(tick(&order, id, id == 0 || id == 2 || id == 7 ? 1 : 100)));
    }
    // Between frames: 1 and 6 are stopped from outside any pass.
    tw->Routines().Stop(handles[1]);
    tw->Routines().Stop(handles[6]);
    tw.Frame();
    // 4 and 5 are missing because 3 stopped them earlier in this same pass, before their turn
    // came. 0, 2 and 7 push once and then end.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 7, 8}));
    // The holes of 0..7 are as many as the routines left (3 and 8): swept, and new ones go behind them.
    order.clear();
    handles.push_back(host->StartRoutine(tick(&order, 9, 100)));
    handles.push_back(host->StartRoutine(tick(&order, 10, 100)));
    // Handles are pushed in id order, so an index equals its id. Routine 9 is stopped before it
    // gets any frame.
    tw->Routines().Stop(handles[9]);
    tw.Frame();
    EXPECT_EQ(order, (std::vector<int>{3, 8, 10}));
    // The ended routines do not count, whether or not their entries have been swept out yet.
    EXPECT_EQ(tw->Routines().Count(), 3u);
    for (int id : {0, 1, 2, 4, 5, 6, 7, 9})
        EXPECT_FALSE(handles[static_cast<size_t>(id)].IsRunning()) << id;
    for (int id : {3, 8, 10})
        EXPECT_TRUE(handles[static_cast<size_t>(id)].IsRunning()) << id;
}

// Clearing the scheduler (a world's teardown) lets go of every routine of every host: none keeps an
// ended entry that a later stop would reach.
TEST(Routines, ClearingTheSchedulerLeavesNoHostHoldingAnEndedRoutine)
{
    TestWorld tw;
    auto* first = tw.Add<Host>("first");
    auto* second = tw.Add<Host>("second");
    auto forever = []() -> Routine
    {
        for (;;)
            co_yield nullptr;
    };
    std::vector<RoutineHandle> handles;
    // Alternates the hosts: the first gets routines 0, 2 and 4, the second gets 1 and 3, so both
    // have something to let go of.
    for (int i = 0; i < 5; ++i)
        handles.push_back((i % 2 == 0 ? first : second)->StartRoutine(forever()));
    tw.Frame();
    tw->Routines().Clear();
    EXPECT_EQ(tw->Routines().Count(), 0u);
    for (const RoutineHandle& handle : handles)
        EXPECT_FALSE(handle.IsRunning());
    // The scheduler has already dropped these routines, so the calls must find nothing left to
    // stop.
    first->StopAllRoutines();
    second->StopAllRoutines();
    // The hosts start afresh.
    RoutineHandle again = first->StartRoutine(forever());
    tw.Frame();
    EXPECT_TRUE(again.IsRunning());
    EXPECT_EQ(tw->Routines().Count(), 1u);
}

} // namespace
