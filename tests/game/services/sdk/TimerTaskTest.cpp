/*
 * Tests the beat-driven task list, the facade that beats it, the child lookup and the SDK log
 * line. Most timer tests call the beat by hand through Beat, so a task's period is counted in
 * beats and no clock is involved; one test lets CoreManager drive it from game time instead.
 * Callbacks record the beat they came on and the remaining count they were given.
 */
#include "game/services/sdk/Extend/TimerTask.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/Extend/Log.h"
#include "game/services/sdk/Extend/Sys.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Oru::Extend::TimerTask;

struct Fired
{
    int beat;
    int remaining;
};

class TimerTaskFixture : public silk::test::SdkFixture
{
protected:
    // Beats the list n times, recording when each call came.
    void Beat(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            ++beat;
            // Despite its name this call advances the list by one beat.
            TimerTask::InitTimer();
        }
    }

    std::function<void(int)> Recorder(std::vector<Fired>& into)
    {
        // Keeps a reference to the vector, which therefore has to outlive the beats that can call
        // it.
        return [this, &into](int remaining) { into.push_back({beat, remaining}); };
    }

    // Raised before the list is beaten, so the first beat is number 1.
    int beat = 0;
};

TEST_F(TimerTaskFixture, ACountedTaskFiresItsCountThenGoesOnePeriodLater)
{
    std::vector<Fired> fired;
    // Period 3, count 2: it fires on beat 3 with 1 remaining and on beat 6 with 0 remaining. It
    // stays listed through beat 8 and is dropped on beat 9 without another call.
    TimerTask::AddTask(3, Recorder(fired), "", 2);
    Beat(8);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].beat, 3);
    EXPECT_EQ(fired[0].remaining, 1);
    EXPECT_EQ(fired[1].beat, 6);
    EXPECT_EQ(fired[1].remaining, 0);
    EXPECT_EQ(TimerTask::taskList().size(), 1u);
    Beat(1);
    EXPECT_TRUE(TimerTask::taskList().empty()) << "gone after 9";
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerTaskFixture, ForeverTasksRepeatAndPausedTasksDoNotCount)
{
    std::vector<Fired> forever, paused;
    // A count of -1 means endless: six beats at period 2 give calls on 2, 4 and 6, and the
    // callback receives -1 each time.
    auto endless = TimerTask::AddTask(2, Recorder(forever), "loop", -1);
    EXPECT_TRUE(endless->isRecycle);
    auto held = TimerTask::AddTask(1, Recorder(paused), "held", 1);
    // With period 1 it would have fired on the first beat; the pause holds it back for six beats,
    // and the first beat after release fires it.
    held->pauseFlag = true;
    Beat(6);
    ASSERT_EQ(forever.size(), 3u);
    EXPECT_EQ(forever[2].remaining, -1);
    EXPECT_TRUE(paused.empty());
    held->pauseFlag = false;
    Beat(1);
    EXPECT_EQ(paused.size(), 1u);
}

TEST_F(TimerTaskFixture, RemovalByTargetTakesTheLastMatchOneAtATime)
{
    auto a = TimerTask::AddTask(5, nullptr, "hud", 1);
    auto b = TimerTask::AddTask(5, nullptr, "hud", 1);
    TimerTask::AddTask(5, nullptr, "other", 1);
    // Two tasks share this target, and one call removes just the later one, so the first stays at
    // index 0.
    TimerTask::RemoveTaskByTarget("hud");
    ASSERT_EQ(TimerTask::taskList().size(), 2u);
    EXPECT_EQ(TimerTask::taskList()[0], a);
    EXPECT_TRUE(TimerTask::HaveTargetTask("hud"));
    TimerTask::RemoveTaskByTarget("hud");
    EXPECT_FALSE(TimerTask::HaveTargetTask("hud"));
    EXPECT_TRUE(TimerTask::HaveTargetTask("other"));
    (void)b;
}

TEST_F(TimerTaskFixture, ACallbackMayRemoveItsOwnTaskOrOthers)
{
    std::shared_ptr<Oru::Extend::Task> self, other;
    int calls = 0;
    // Added first, yet it must not run. Both callbacks raise the counter, so the expected total of
    // 1 means the later task runs first within the beat and removes both before this one's turn.
    other = TimerTask::AddTask(
        1, [&](int) { ++calls; }, "", -1);
    self = TimerTask::AddTask(
        1,
        [&](int)
        {
            ++calls;
            TimerTask::RemoveTask(self);
            TimerTask::RemoveTask(other);
        },
        "", -1);
    Beat(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TimerTask::taskList().empty());
}

TEST_F(TimerTaskFixture, TheCoreFacadeBeatsOnceASecondOfGameTime)
{
    std::vector<Fired> fired;
    // The facade has to exist before time advances, as it is what beats the list here.
    ASSERT_NE(Oru::CoreManager::Instance(), nullptr);
    TimerTask::AddTask(
        1,
        [&](int remaining) {
            fired.push_back({0, remaining});
        },
        "", -1);
    // 3.5 game seconds hold three whole seconds, so a task of period 1 fires three times.
    tw.AdvanceScaled(3.5);
    EXPECT_EQ(fired.size(), 3u);
    tw->GetTime().SetTimeScale(0);
    tw.AdvanceReal(2.0);
    EXPECT_EQ(fired.size(), 3u) << "a paused game does not beat";
}

TEST_F(TimerTaskFixture, EachRunHasItsOwnList)
{
    TimerTask::AddTask(1, nullptr, "mine", 1);
    // A second world becomes the current run, and the task added to the first is not visible from
    // it.
    silk::test::TestWorld other;
    EXPECT_FALSE(TimerTask::HaveTargetTask("mine"));
}

TEST(SysFindChild, FindsAGrandchildWhenNoDirectChildHasTheName)
{
    silk::test::TestWorld tw;
    auto* root = tw.Create("Canvas");
    auto* panel = tw.Create("Panel", root);
    auto* exitPanel = tw.Create("ExitPanel", panel);
    tw.Create("Other", root);
    auto& canvas = root->GetTransform();
    EXPECT_EQ(Oru::Extend::Sys::FindChild(canvas, "ExitPanel"), &exitPanel->GetTransform());
    EXPECT_EQ(Oru::Extend::Sys::FindChild(canvas, "Panel"), &panel->GetTransform());
    // A name with a slash is followed as a path from the given parent.
    EXPECT_EQ(Oru::Extend::Sys::FindChild(canvas, "Panel/ExitPanel"), &exitPanel->GetTransform());
    EXPECT_EQ(Oru::Extend::Sys::FindChild(canvas, "Missing"), nullptr);
}

TEST(SdkLog, WritesThePrefixedLine)
{
    silk::test::QuietLog log;
    Oru::Extend::Log::Debug("Core", "ready");
    EXPECT_TRUE(log.Contains("PEMSDK: Core ready"));
}

} // namespace
