/*
 * Drives small worlds through activation, frames, destruction and teardown, and compares the
 * handler calls that components log with the exact order expected. Most tests attach the log
 * before the first frame, and where Awake matters the object is built under an inactive parent so
 * that the log is in place before it wakes. The later tests cover the services components meet in
 * those handlers: one-per-world instances claimed in Awake and released in OnDestroy, the world's
 * calendar clock, and component lookup by class, base or interface.
 */
#include "Recorder.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::CallLog;
using silk::test::Recorder;
using silk::test::TestWorld;

namespace
{

// Builds an inactive object with a recorder so the test decides when it activates.
Recorder* MakeRecorder(TestWorld& tw, CallLog& log, bool active, bool enabled)
{
    GameObject* holder = tw.Create("holder");
    // The holder must be inactive before the child exists. Under an active parent, AddComponent
    // would run Awake at once, before the log, the enabled flag and the case's setup are in place.
    holder->SetActive(false);
    GameObject* object = tw.Create("object", holder);
    // Sets only the object's own flag. With false, the object stays inactive even after the holder
    // is switched on.
    object->SetActive(active);
    auto* r = object->AddComponent<Recorder>();
    r->log = &log;
    r->SetEnabled(enabled);
    return r;
}

struct LifecycleCase
{
    // Shown through PrintTo and in the failure message. The test names use the index instead,
    // since GoogleTest names may not contain spaces or colons.
    const char* name;
    bool active;
    bool enabled;
    std::function<void(Recorder&)> setup;          // before activation
    std::function<void(TestWorld&, Recorder&)> after; // after the first two frames
    std::vector<std::string> expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os)
{
    *os << c.name;
}

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase>
{
};

// Each case runs three frames: two after activation, then the optional change, then one more. A
// change made in `after` therefore shows up with a single Update and LateUpdate behind it.
TEST_P(LifecycleTable, HandlersInOrder)
{
    const LifecycleCase& c = GetParam();
    CallLog log;
    TestWorld tw;
    Recorder* r = MakeRecorder(tw, log, c.active, c.enabled);
    // The object may destroy itself in Awake or Start, which would leave the raw pointer dangling,
    // so later access goes through the handle.
    Handle<Recorder> handle(r);
    if (c.setup)
        c.setup(*r);
    // This wakes the recorder if its own object is active, so setup has to come first for an
    // action in Awake to take effect.
    r->GetTransform().Parent()->GetGameObject().SetActive(true);
    tw.Frames(2);
    if (c.after && handle)
        c.after(tw, *handle);
    tw.Frames(1);
    EXPECT_EQ(log, c.expected) << c.name;
}

// Start comes once, in the first frame, followed by one Update and LateUpdate pair for each of the
// three frames.
const std::vector<std::string> ACTIVE_RUN = {"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate",
                                             "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate"};

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"active at activation", true, true, nullptr, nullptr, ACTIVE_RUN},
        LifecycleCase{"inactive at activation never wakes", false, true, nullptr, nullptr, {}},
        LifecycleCase{"activated later",
                      false,
                      true,
                      nullptr,
                      [](TestWorld&, Recorder& r) { r.GetGameObject().SetActive(true); },
                      {"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}},
        LifecycleCase{"disabled component wakes but does not start", true, false, nullptr, nullptr, {"R.Awake"}},
        LifecycleCase{"disabled then enabled",
                      true,
                      false,
                      nullptr,
                      [](TestWorld&, Recorder& r) { r.SetEnabled(true); },
                      {"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}},
        LifecycleCase{"destroyed in its creation handler",
                      true,
                      true,
                      [](Recorder& r)
                      {
                          r.actionIn = "Awake";
                          // Destroying the object this early means it is never enabled, so
                          // OnDestroy follows without an OnEnable or OnDisable.
                          r.action = [](Recorder& self) { self.GetWorld().Destroy(&self.GetGameObject()); };
                      },
                      nullptr,
                      {"R.Awake", "R.OnDestroy"}},
        LifecycleCase{"destroyed in start: no update, then disable and destroy at frame end",
                      true,
                      true,
                      [](Recorder& r)
                      {
                          r.actionIn = "Start";
                          // By now OnEnable has run, so OnDisable must balance it before
                          // OnDestroy. The pending destruction also keeps Update and LateUpdate
                          // from running in the same frame.
                          r.action = [](Recorder& self) { self.GetWorld().Destroy(&self.GetGameObject()); };
                      },
                      nullptr,
                      {"R.Awake", "R.OnEnable", "R.Start", "R.OnDisable", "R.OnDestroy"}},
        LifecycleCase{"deactivated and reactivated: no second creation or start",
                      true,
                      true,
                      nullptr,
                      [](TestWorld&, Recorder& r)
                      {
                          // Both switches happen between two frames, yet each is delivered:
                          // OnDisable and OnEnable are logged, and the third frame goes straight
                          // to Update.
                          r.GetGameObject().SetActive(false);
                          r.GetGameObject().SetActive(true);
                      },
                      {"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate",
                       "R.OnDisable", "R.OnEnable", "R.Update", "R.LateUpdate"}},
        LifecycleCase{"component destroyed alone",
                      true,
                      true,
                      nullptr,
                      [](TestWorld& tw, Recorder& r) { tw->Destroy(&r); },
                      {"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate",
                       "R.OnDisable", "R.OnDestroy"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return "Case" + std::to_string(info.index); });

// A manager class that everyone else reads at creation.
class EarlyManager : public Component
{
    SILK_TYPE(EarlyManager)
    static constexpr int CREATION_ORDER = -100;
    // The handlers use it without a null check, so it must be set before the object activates.
    CallLog* log = nullptr;
    void Awake() override { log->push_back("M.Awake"); }
    void Start() override { log->push_back("M.Start"); }
};

TEST(Lifecycle, BatchRunsEveryCreationBeforeAnyStartAndManagersFirst)
{
    CallLog log;
    TestWorld tw;
    GameObject* root = tw.Create("root");
    root->SetActive(false);
    auto* a = tw.Create("a", root)->AddComponent<Recorder>();
    a->log = &log;
    a->label = "A";
    auto* b = tw.Create("b", root)->AddComponent<Recorder>();
    b->log = &log;
    b->label = "B";
    auto* m = tw.Create("m", root)->AddComponent<EarlyManager>();
    m->log = &log;
    // One switch activates all three children as a batch. Awake and OnEnable run back to back for
    // each component, while Start, Update and LateUpdate each go through the whole batch before
    // the next phase begins.
    root->SetActive(true);
    tw.Frame();
    const std::vector<std::string> expected = {"M.Awake", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                               "M.Start", "A.Start",  "B.Start",    "A.Update", "B.Update",
                                               "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, ObjectsMadeDuringUpdateStartNextFrameBeforeTheirFirstUpdate)
{
    CallLog log;
    TestWorld tw;
    auto* spawner = tw.Add<Recorder>("spawner");
    spawner->log = &log;
    spawner->label = "S";
    bool spawned = false;
    spawner->actionIn = "Update";
    spawner->action = [&](Recorder& self)
    {
        // The action runs on each Update, so without this guard the second frame would spawn
        // another child.
        if (spawned)
            return;
        spawned = true;
        // The child is active from the start, so its Awake and OnEnable run inside AddComponent
        // and go unrecorded; its first entry is C.Start.
        auto* child = self.GetWorld().CreateGameObject("child")->AddComponent<Recorder>();
        child->log = &log;
        child->label = "C";
    };
    tw.Frames(2);
    // The spawner's own creation ran before it had a log; the child's late update waits for its start.
    const std::vector<std::string> expected = {"S.Start",  "S.Update", "S.LateUpdate", "C.Start",
                                               "S.Update", "C.Update", "S.LateUpdate", "C.LateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, ExceptionInAHandlerIsLoggedAndTheOthersRun)
{
    CallLog log;
    TestWorld tw;
    auto* a = tw.Add<Recorder>("a");
    a->log = &log;
    a->label = "A";
    a->actionIn = "Update";
    // The recorder logs before it runs the action, so a throwing Update still counts. Two A.Update
    // entries show that the failing component is called again in the next frame, and B, added
    // after it, shows that the rest of the pass goes on.
    a->action = [](Recorder&) { throw std::runtime_error("boom"); };
    auto* b = tw.Add<Recorder>("b");
    b->log = &log;
    b->label = "B";
    tw.Frames(2);
    EXPECT_TRUE(tw.Log().Contains("Recorder.Update on 'a' failed: boom", LogLevel::Error));
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.Update"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Update"), 2);
}

TEST(Lifecycle, ApplicationNoticesAndQuitFlushTheStore)
{
    CallLog log;
    TestWorld tw;
    auto* r = tw.Add<Recorder>("r");
    r->log = &log;
    tw.Frame();
    log.clear();
    tw->Prefs().SetInt("k", 1);
    tw->SetPaused(true);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 1);
    tw->SetPaused(false);
    tw->Prefs().SetInt("k", 2);
    tw->Quit();
    // The repeated quit must add neither a second notice nor another save. The final count of 2 is
    // one save from the pause and one from the first quit.
    tw->Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"R.Pause", "R.Resume", "R.Quit"}));
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 2);
}

TEST(Lifecycle, TearingDownTheWorldRunsDisableAndDestroy)
{
    CallLog log;
    {
        // The inner block ends the world while the log lives on, so the entries written during
        // teardown can be read afterwards.
        TestWorld tw;
        auto* r = tw.Add<Recorder>("r");
        r->log = &log;
        tw.Frame();
    }
    // Stops the test before `log.size() - 2` could wrap around on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "R.OnDisable");
    EXPECT_EQ(log.back(), "R.OnDestroy");
}

} // namespace

#include "engine/scene/SingleInstances.h"

namespace
{

// The first instance to wake keeps the slot, and a later claimant has its object marked for
// destruction. Releasing in OnDestroy frees the slot for a successor.
class FirstWins : public Component
{
    SILK_TYPE(FirstWins)
    int starts = 0;
    void Awake() override { SingleInstances::Of(GetWorld()).ClaimFirst(*this); }
    void Start() override { ++starts; }
    void OnDestroy() override { SingleInstances::Of(GetWorld()).Release(*this); }
};

// A newer instance takes the slot, but the older one is not destroyed. It still calls Release when
// it goes, by which time the slot may belong to another.
class LastWins : public Component
{
    SILK_TYPE(LastWins)
    void Awake() override { SingleInstances::Of(GetWorld()).ClaimLast(*this); }
    void OnDestroy() override { SingleInstances::Of(GetWorld()).Release(*this); }
};

TEST(SingleInstances, FirstWinsDestroysTheDuplicateAndLastWinsTakesOver)
{
    TestWorld tw;
    auto* first = tw.Add<FirstWins>("first");
    auto* second = tw.Add<FirstWins>("second");
    EXPECT_EQ(SingleInstances::Of(tw.World()).Get<FirstWins>(), first);
    // Destruction is only requested here and carried out during the next frame, so the pointer is
    // still valid.
    EXPECT_TRUE(second->GetGameObject().IsDestroyRequested());
    auto* a = tw.Add<LastWins>("a");
    auto* b = tw.Add<LastWins>("b");
    EXPECT_EQ(SingleInstances::Of(tw.World()).Get<LastWins>(), b);
    tw.Frame();
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(tw->Find("second"), nullptr);
    tw->Destroy(&first->GetGameObject());
    // This one lost the slot to `b` earlier, so its Release must leave `b` in place.
    tw->Destroy(&a->GetGameObject());
    tw.Frame();
    EXPECT_EQ(SingleInstances::Of(tw.World()).Get<FirstWins>(), nullptr);
    EXPECT_EQ(SingleInstances::Of(tw.World()).Get<LastWins>(), b);
    // After a scene change the slot is free again for a new first instance.
    tw->Destroy(&b->GetGameObject());
    tw.Frame();
    EXPECT_EQ(SingleInstances::Of(tw.World()).Get<LastWins>(), nullptr);
    auto* again = tw.Add<FirstWins>("again");
    EXPECT_EQ(SingleInstances::Of(tw.World()).Get<FirstWins>(), again);
}

TEST(SingleInstances, EachWorldHasItsOwnAndKeepsPerWorldState)
{
    struct Counter
    {
        int value = 0;
    };
    TestWorld one;
    auto* mine = one.Add<FirstWins>("mine");
    // State is created on first use with its default value, and the returned reference allows it
    // to be changed in place.
    SingleInstances::Of(one.World()).State<Counter>().value = 3;
    {
        // Ends before the last checks, which show that destroying one world leaves the other's
        // instance and state untouched.
        TestWorld other;
        auto* theirs = other.Add<FirstWins>("theirs");
        EXPECT_EQ(SingleInstances::Of(other.World()).Get<FirstWins>(), theirs) << "a second world's first instance";
        EXPECT_FALSE(theirs->GetGameObject().IsDestroyRequested());
        EXPECT_EQ(SingleInstances::Of(other.World()).State<Counter>().value, 0);
        EXPECT_EQ(SingleInstances::Of(other.World()).FindState<Counter>(), &SingleInstances::Of(other.World()).State<Counter>());
    }
    EXPECT_EQ(SingleInstances::Of(one.World()).Get<FirstWins>(), mine);
    EXPECT_EQ(SingleInstances::Of(one.World()).State<Counter>().value, 3);
}

TEST(Dates, TheWorldReadsItsInjectedCalendarClock)
{
    TestWorld tw;
    tw.Dates().Set(DateTime(2026, 3, 4, 5, 6, 7));
    // The offset is in seconds, so local time runs one hour ahead while UTC stays as set.
    // Advancing by 86400 seconds then moves 4 March to 5 March.
    tw.Dates().SetLocalOffset(3600);
    EXPECT_EQ(tw->DateClock().UtcNow().ToInvariantString(), "03/04/2026 05:06:07");
    EXPECT_EQ(tw->DateClock().LocalNow().ToInvariantString(), "03/04/2026 06:06:07");
    tw.Dates().Advance(86400);
    EXPECT_EQ(tw->DateClock().UtcNow().Day(), 5);
}

struct IGreeter
{
    virtual ~IGreeter() = default;
    virtual int Greeting() const = 0;
};

class Plain : public Component
{
    SILK_TYPE(Plain)
};

// An interface as a second base sits at another address than the component part.
class Greeter : public Component, public IGreeter
{
    SILK_TYPE(Greeter)
    int Greeting() const override { return 42; }
};

// Returns another number than its base, so a lookup result shows which class's override was
// reached.
class LoudGreeter : public Greeter
{
    SILK_TYPE(LoudGreeter)
    int Greeting() const override { return 99; }
};

TEST(ComponentLookup, FindsClassesBasesAndInterfacesTheSameEveryTime)
{
    TestWorld tw;
    GameObject* object = tw->CreateGameObject("host");
    Plain* plain = object->AddComponent<Plain>();
    LoudGreeter* loud = object->AddComponent<LoudGreeter>();
    Greeter* greeter = tw->CreateGameObject("other")->AddComponent<Greeter>();
    for (int pass = 0; pass < 2; ++pass) // the first pass learns, the second reads what was learned
    {
        EXPECT_EQ(object->GetComponent<Plain>(), plain);
        EXPECT_EQ(object->GetComponent<Greeter>(), loud);
        EXPECT_EQ(object->GetComponent<LoudGreeter>(), loud);
        ASSERT_NE(object->GetComponent<IGreeter>(), nullptr);
        // The cast moves the pointer to the interface part of the object. Lookup has to make the
        // same adjustment, both when it learns the match and when it reuses it, or the Greeting
        // call would go through the wrong virtual table.
        EXPECT_EQ(object->GetComponent<IGreeter>(), static_cast<IGreeter*>(loud));
        EXPECT_EQ(object->GetComponent<IGreeter>()->Greeting(), 99);
        EXPECT_EQ(object->GetComponents<Component>().size(), 3u) << "the transform, Plain and LoudGreeter";
        EXPECT_EQ(object->GetComponents<IGreeter>().size(), 1u);
        EXPECT_EQ(greeter->GetComponent<IGreeter>()->Greeting(), 42);
        // A base instance must not match its derived class, and a failed lookup must stay a
        // failure on the second pass.
        EXPECT_EQ(greeter->GetComponent<LoudGreeter>(), nullptr);
        EXPECT_EQ(greeter->GetComponent<Plain>(), nullptr);
        // Both objects hold a greeter; the one on the object created first is expected.
        EXPECT_EQ(tw->FindObjectOfType<IGreeter>(), static_cast<IGreeter*>(loud));
    }
}

} // namespace
