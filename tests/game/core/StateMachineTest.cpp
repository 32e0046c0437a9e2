// The state-machine framework: one step per resumption, the pending-request rule (the last request of a
// step wins), waits passed through to the owner, and the runner that starts an ended machine again.

#include "game/core/statemachine/StateMachine.h"
#include "game/core/statemachine/StateBase.h"
#include "game/core/statemachine/StateMachineRunner.h"
#include "engine/math/Vector3.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <string>
#include <vector>

namespace
{

using StateMachine::StateBeginExitEventArgs;

/// What the states did, each entry stamped with the frame it happened in.
struct Journal
{
    // While this is null, entries are stamped f-1, so the fixture sets it before a run starts.
    engine::World* world = nullptr;
    std::vector<std::string> lines;
    void Add(const std::string& what)
    {
        const long long frame = world ? static_cast<long long>(world->GetTime().FrameCount()) : -1;
        lines.push_back("f" + std::to_string(frame) + " " + what);
    }
};

/// A state run from a script: each step does its action and then yields its wait.
class ScriptState : public StateMachine::StateBase
{
public:
    struct Step
    {
        // May be empty, for a step that just waits.
        std::function<void()> action;
        engine::Wait wait;
    };

    ScriptState(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}

    const char* TypeName() const override { return name.c_str(); }

    // The journal line comes first, so it stands before whatever the action causes. The action
    // runs before the yield, so a request made in it is already pending when the machine gets
    // control back. A state without steps finishes on its first resumption and leaves no step
    // line.
    engine::Routine Execute() override
    {
        for (size_t i = 0; i < steps.size(); ++i)
        {
            journal.Add(name + "." + std::to_string(i));
            if (steps[i].action) steps[i].action();
            co_yield steps[i].wait;
        }
    }

    // The line is written before the hook runs, so an exit is on record even if the hook asks for
    // another state.
    void EndExit() override
    {
        journal.Add(name + " exit");
        if (onExit) onExit();
    }

    // Lets a lambda outside the class raise a request the way the state itself would.
    template <class TNext, class... A> void Ask(A&&... args) { RequestExit<TNext>(std::forward<A>(args)...); }

    std::vector<Step> steps;
    std::function<void()> onExit;

private:
    std::string name;
    // Held by reference, so the journal has to outlive the state.
    Journal& journal;
};

// StateA, StateB and StateC add no behaviour. They are separate types because a request names its
// target by type, so one shared class could not serve as three targets.
class StateA : public ScriptState
{
public:
    using ScriptState::ScriptState;
};
class StateB : public ScriptState
{
public:
    using ScriptState::ScriptState;
};
class StateC : public ScriptState
{
public:
    using ScriptState::ScriptState;
};

/// A state that takes the request's arguments.
class StateWithArgs : public ScriptState, public StateMachine::IStateWithParams
{
public:
    using ScriptState::ScriptState;
    // Copies the arguments, so the test can look at them after the request is gone, and notes
    // whether Execute had been called by then.
    void SetArgs(const ::StateMachine::StateArgs& args) override
    {
        received = args;
        argsBeforeFirstStep = !started;
    }
    // This is a plain function and not a coroutine: started is set at the call itself, before the
    // returned routine is first resumed. argsBeforeFirstStep is therefore true only if SetArgs
    // came before Execute was even called.
    engine::Routine Execute() override
    {
        started = true;
        return ScriptState::Execute();
    }
    ::StateMachine::StateArgs received;
    bool argsBeforeFirstStep = false;
    bool started = false;
};

// A machine with four states that starts in StateA. The table size matters to the hand-over test
// below, whose limit of five first steps follows from it.
class TestMachine : public StateMachine::StateMachine
{
    SILK_TYPE(TestMachine)

    explicit TestMachine(Journal& journal)
    {
        a = &AddState<StateA>("StateA", journal);
        b = &AddState<StateB>("StateB", journal);
        c = &AddState<StateC>("StateC", journal);
        withArgs = &AddState<StateWithArgs>("StateWithArgs", journal);
        SetState(a);
    }
    // Calls the machine's handler directly instead of raising a request through a state. That is
    // why it still works inside an exit hook, where the leaving state's own request is no longer
    // heard.
    template <class TNext> void ToState()
    {
        HandleStateBeginExit(nullptr, StateBeginExitEventArgs::To<TNext>());
    }
    void SetDebug(bool value) { debug = value; }
    // Once StateC is final, a pending switch to it can't be replaced by a later request.
    void MakeCFinal() { SetFinalState<StateC>(); }

    StateA* a = nullptr;
    StateB* b = nullptr;
    StateC* c = nullptr;
    StateWithArgs* withArgs = nullptr;
};

/// Hosts the machine's run as its routine, as the player and the army's spiders do.
class MachineOwner : public engine::Component
{
    SILK_TYPE(MachineOwner)
};

struct MachineFixture
{
    // Declared before the machine, whose states keep a reference to it; members are built in this
    // order and destroyed in reverse.
    Journal journal;
    silk::test::TestWorld tw;
    TestMachine machine{journal};
    MachineOwner* owner = nullptr;
    int ends = 0;
    std::vector<std::string> changes;

    MachineFixture()
    {
        journal.world = &tw.World();
        owner = tw.Add<MachineOwner>("Owner");
        // The handlers are added after the machine's constructor has set StateA, so the starting
        // state does not appear in changes.
        machine.OnStateMachineEnd.Add([this](StateMachine::StateMachine&) { ++ends; });
        machine.OnStateChanged.Add([this](StateMachine::IState& s) { changes.push_back(s.TypeName()); });
    }
    // The routine runs up to its first wait inside this call. Cases with zero frames rely on that:
    // their f0 lines are there before the world has advanced.
    engine::RoutineHandle Run() { return owner->StartRoutine(machine.Execute()); }
};

using Steps = std::vector<ScriptState::Step>;

// The script fills in the states before the run, frames is how far the world advances after the
// start, and expected is the whole journal, so an extra line fails as much as a missing one.
struct RequestCase
{
    const char* name;
    std::function<void(MachineFixture&)> script;
    int frames;
    std::vector<std::string> expected;
};

const engine::Wait NEXT_FRAME = engine::WaitNextFrame{};

const RequestCase REQUEST_CASES[] = {
    {"one request from the state's own step switches at the end of that step, in the same frame",
     [](MachineFixture& f)
     {
         // StateA yields a one-frame wait after asking, but the switch doesn't sit it out:
         // StateB.0 is stamped f0. StateB then waits, has no further step in f1 and exits, which
         // ends the machine.
         f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
         f.machine.b->steps = Steps{{nullptr, NEXT_FRAME}};
     },
     1,
     {"f0 StateA.0", "f0 StateA exit", "f0 StateB.0", "f1 StateB exit"}},
    {"two requests in one step: the last one wins",
     [](MachineFixture& f)
     {
         f.machine.a->steps = Steps{{[&f]
                                     {
                                         // StateC has no steps in this case, so it leaves an exit
                                         // line and nothing else, still in frame 0. StateB must
                                         // not appear at all.
                                         f.machine.a->Ask<StateB>();
                                         f.machine.a->Ask<StateC>();
                                     },
                                     NEXT_FRAME}};
     },
     0,
     {"f0 StateA.0", "f0 StateA exit", "f0 StateC exit"}},
    {"a request with a 5 s wait in the same step is honoured at once, the wait dropped",
     [](MachineFixture& f)
     {
         f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<StateB>(); }, engine::WaitSeconds{5}}};
         // The second step shows that StateB keeps to its own waits, one step a frame, once the 5
         // s are dropped.
         f.machine.b->steps = Steps{{nullptr, NEXT_FRAME}, {nullptr, NEXT_FRAME}};
     },
     2,
     {"f0 StateA.0", "f0 StateA exit", "f0 StateB.0", "f1 StateB.1", "f2 StateB exit"}},
    {"a request from outside takes effect after the state ran one more step",
     [](MachineFixture& f)
     {
         // The third step must not run. The request is made at the start of frame 1, StateA.1
         // still runs in that frame, and then the state exits.
         f.machine.a->steps = Steps{{nullptr, NEXT_FRAME}, {nullptr, NEXT_FRAME}, {nullptr, NEXT_FRAME}};
         // Asked at the start of the next frame, while the state waits between its steps.
         f.tw->Post([&f] { f.machine.ToState<StateB>(); });
     },
     1,
     {"f0 StateA.0", "f1 StateA.1", "f1 StateA exit", "f1 StateB exit"}},
    {"a final state asked from outside stands against the state's own request in its next step",
     [](MachineFixture& f)
     {
         // The one difference from the next case. With StateC final, the outside request made at
         // the start of frame 1 survives the request for StateB in StateA.1.
         f.machine.MakeCFinal();
         f.machine.a->steps = Steps{{nullptr, NEXT_FRAME}, {[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
         f.tw->Post([&f] { f.machine.ToState<StateC>(); });
     },
     1,
     {"f0 StateA.0", "f1 StateA.1", "f1 StateA exit", "f1 StateC exit"}},
    {"without it, that request replaces the outside one",
     [](MachineFixture& f)
     {
         // The same script without a final state: StateC is pending when StateA.1 asks for StateB,
         // and the later request wins.
         f.machine.a->steps = Steps{{nullptr, NEXT_FRAME}, {[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
         f.tw->Post([&f] { f.machine.ToState<StateC>(); });
     },
     1,
     {"f0 StateA.0", "f1 StateA.1", "f1 StateA exit", "f1 StateB exit"}},
    {"a request the leaving state raises during its exit is not heard",
     [](MachineFixture& f)
     {
         f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
         // StateB is already pending when this runs. The request for StateC is ignored, so StateB
         // is the state entered.
         f.machine.a->onExit = [&f] { f.machine.a->Ask<StateC>(); };
     },
     0,
     {"f0 StateA.0", "f0 StateA exit", "f0 StateB exit"}},
    {"a switch operation called during the exit replaces the pending state",
     [](MachineFixture& f)
     {
         f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
         // Unlike a request by the leaving state, this reaches the machine, and StateC takes the
         // place of the pending StateB.
         f.machine.a->onExit = [&f] { f.machine.ToState<StateC>(); };
     },
     0,
     {"f0 StateA.0", "f0 StateA exit", "f0 StateC exit"}},
    {"a switch operation during the exit of an ended state switches instead of ending",
     [](MachineFixture& f)
     {
         // StateA runs out of steps with nothing pending, which would normally end the machine in
         // f1. The switch made in its exit gives the machine a next state, so StateB.0 follows in
         // the same frame.
         f.machine.a->steps = Steps{{nullptr, NEXT_FRAME}};
         f.machine.a->onExit = [&f] { f.machine.ToState<StateB>(); };
         f.machine.b->steps = Steps{{nullptr, NEXT_FRAME}};
     },
     2,
     {"f0 StateA.0", "f1 StateA exit", "f1 StateB.0", "f2 StateB exit"}},
};

TEST(StateMachineRequests, PendingRequestRule)
{
    for (const RequestCase& c : REQUEST_CASES)
    {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so a final state, a pending request or a frame count
        // can't carry over to the next one.
        MachineFixture f;
        // The script has to come before Run, because the first step already runs inside it.
        c.script(f);
        f.Run();
        f.tw.Frames(c.frames);
        EXPECT_EQ(f.journal.lines, c.expected);
        EXPECT_FALSE(f.machine.Running());
        // Each script lets its last state run out of steps, so the machine must have ended exactly
        // once, however many switches came before.
        EXPECT_EQ(f.ends, 1);
    }
}

TEST(StateMachineRequests, AWaitYieldedByAStepIsHonouredByTheOwner)
{
    MachineFixture f;
    f.machine.a->steps = Steps{{nullptr, engine::WaitSeconds{1}}, {nullptr, NEXT_FRAME}};
    f.Run();
    // Half of the one-second wait: the step before it is the one line so far.
    f.tw.AdvanceScaled(0.5);
    EXPECT_EQ(f.journal.lines.size(), 1u);
    // Now 1.1 s have passed in total, which is past the wait.
    f.tw.AdvanceScaled(0.6);
    ASSERT_GE(f.journal.lines.size(), 2u);
    // Cuts off the frame stamp up to the first space, since this test is about the time waited and
    // not about the frame number.
    EXPECT_EQ(f.journal.lines[1].substr(f.journal.lines[1].find(' ')), " StateA.1");
}

TEST(StateMachineRequests, ARequestKeepsItsArgumentsInPlaceAndMatchesTheirTypesExactly)
{
    // Proves that the counter sees an allocation. If it counted nothing, the zero expected below
    // would pass without meaning anything.
    ASSERT_GT(silk::test::AllocationsDuring([] { silk::test::AllocateOnceForCheck(); }), 0);

    int unit = 0;
    const engine::Vector3 point(1, 2, 3);
    // Declared outside the counted part, so the request can be examined after the lambda has
    // returned.
    std::optional<StateMachine::StateBeginExitEventArgs> held;
    // Built, copied, moved and read as a unit's machine does on each change: nothing reaches the heap.
    const long allocations = silk::test::AllocationsDuring(
        [&]
        {
            auto request = StateMachine::StateBeginExitEventArgs::To<StateB>(point, &unit, true);
            held = request;
            StateMachine::StateBeginExitEventArgs moved = std::move(request);
            EXPECT_EQ(moved.Args().size(), 3u);
        });
    EXPECT_EQ(allocations, 0);

    ASSERT_TRUE(held);
    const StateMachine::StateArgs& args = held->Args();
    EXPECT_EQ(held->NextState(), std::type_index(typeid(StateB)));
    ASSERT_NE(args[0].Get<engine::Vector3>(), nullptr);
    EXPECT_EQ(args[0].Get<engine::Vector3>()->y, 2.0f);
    // The null check comes before the dereference, so a wrong type fails the comparison instead of
    // crashing the test.
    EXPECT_EQ(args[1].Get<int*>() ? *args[1].Get<int*>() : nullptr, &unit);
    EXPECT_EQ(args[1].Get<const int*>(), nullptr) << "a pointer of another type is not the argument";
    EXPECT_EQ(args[2].Get<int>(), nullptr) << "a bool is not an int";
    EXPECT_TRUE(args[2].Is<bool>());

    // A copy holds its own value: a string argument outlives the request it came in.
    StateMachine::StateArgs copied;
    {
        const auto request = StateMachine::StateBeginExitEventArgs::To<StateB>(std::string("a web long enough"));
        copied = request.Args();
    }
    // request was destroyed at the end of the block above, so a copy that merely pointed into it
    // would be left dangling here.
    ASSERT_TRUE(copied[0].Is<std::string>());
    EXPECT_EQ(*copied[0].Get<std::string>(), "a web long enough");
    EXPECT_TRUE(StateMachine::StateBeginExitEventArgs::To<StateB>().Args().empty());
}

TEST(StateMachineRequests, ArgumentsReachAnArgumentTakingStateBeforeItsFirstStep)
{
    MachineFixture f;
    f.machine.a->steps =
        Steps{{[&f] { f.machine.a->Ask<StateWithArgs>(7, std::string("web")); }, NEXT_FRAME}};
    // No frame has to pass: the hand-over, and with it the arguments, happens within this call.
    f.Run();
    // ASSERT, because the checks below index both arguments.
    ASSERT_EQ(f.machine.withArgs->received.size(), 2u);
    EXPECT_TRUE(f.machine.withArgs->argsBeforeFirstStep);
    ASSERT_TRUE(f.machine.withArgs->received[0].Is<int>());
    EXPECT_EQ(*f.machine.withArgs->received[0].Get<int>(), 7);
    ASSERT_TRUE(f.machine.withArgs->received[1].Is<std::string>());
    EXPECT_EQ(*f.machine.withArgs->received[1].Get<std::string>(), "web");

    // A state without arguments simply ignores the ones sent with it.
    MachineFixture g;
    g.machine.a->steps = Steps{{[&g] { g.machine.a->Ask<StateB>(1, 2, 3); }, NEXT_FRAME}};
    g.machine.b->steps = Steps{{nullptr, NEXT_FRAME}};
    g.Run();
    EXPECT_EQ(g.machine.State(), g.machine.b);
}

TEST(StateMachineLifecycle, AnEndedSequenceEndsTheMachineOnceAndChangesAreRaised)
{
    MachineFixture f;
    f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
    f.machine.b->steps = Steps{{nullptr, NEXT_FRAME}};
    f.Run();
    EXPECT_TRUE(f.machine.Running());
    // One frame is enough to end the machine. The two more show that it neither starts again by
    // itself nor reports its end twice.
    f.tw.Frames(3);
    EXPECT_FALSE(f.machine.Running());
    EXPECT_EQ(f.ends, 1);
    EXPECT_EQ(f.changes, (std::vector<std::string>{"StateB"}));
    // The last current state stays current, so a new run starts there.
    EXPECT_EQ(f.machine.State(), f.machine.b);
}

TEST(StateMachineLifecycle, ForceQuitLeavesAfterTheNextStepAndIsNotCleared)
{
    MachineFixture f;
    f.machine.a->steps = Steps{{nullptr, NEXT_FRAME}, {nullptr, NEXT_FRAME}, {nullptr, NEXT_FRAME}};
    f.Run();
    // Set while StateA waits after its first step. StateA.1 still runs in frame 1, then the state
    // exits and its third step is not reached.
    f.machine.SetForceQuit(true);
    f.tw.Frame();
    EXPECT_EQ(f.journal.lines, (std::vector<std::string>{"f0 StateA.0", "f1 StateA.1", "f1 StateA exit"}));
    EXPECT_FALSE(f.machine.Running());
    EXPECT_TRUE(f.machine.ForceQuit());
}

TEST(StateMachineLifecycle, ARequestForAStateOutsideTheTableIsRefusedAndTheMachineGoesOn)
{
    // Never added to the machine, so the lookup by type finds no state for it.
    class Unknown
    {
    };
    MachineFixture f;
    f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<Unknown>(); }, NEXT_FRAME}, {nullptr, NEXT_FRAME}};
    f.Run();
    EXPECT_TRUE(
        f.tw.Log().Contains("[TestMachine] no state under the requested key", engine::LogLevel::Error));
    EXPECT_EQ(f.machine.State(), f.machine.a);
    // The refused request leaves nothing pending, so StateA's wait counts as usual and its second
    // step comes one frame later.
    f.tw.Frame();
    EXPECT_EQ(f.journal.lines.back(), "f1 StateA.1");
}

TEST(StateMachineLifecycle, StatesThatHandOverAtOnceWithoutEndCannotHoldTheFrame)
{
    MachineFixture f;
    // Captured by reference in both states, so the test can stop the hand-over while the machine
    // is running.
    bool looping = true;
    f.machine.a->steps = Steps{{[&]
                                {
                                    if (looping) f.machine.a->Ask<StateB>();
                                },
                                NEXT_FRAME}};
    f.machine.b->steps = Steps{{[&]
                                {
                                    if (looping) f.machine.b->Ask<StateA>();
                                },
                                NEXT_FRAME}};
    f.Run();
    // The first resumption returns: the table holds four states, so at most five first steps run in it.
    auto stepsIn = [&f](long long frame)
    {
        // The space after the number keeps "f1 " from matching a line of frame 10.
        const std::string stamp = "f" + std::to_string(frame) + " ";
        size_t count = 0;
        // rfind with position 0 tests whether the line starts with the stamp. Exit lines are left
        // out, so that steps alone are counted.
        for (const std::string& line : f.journal.lines)
            if (line.rfind(stamp, 0) == 0 && line.find(" exit") == std::string::npos) ++count;
        return count;
    };
    // StateA and StateB take turns as A, B, A, B, A: one step more than the four states in the
    // table, and then the machine lets the frame go on.
    EXPECT_EQ(stepsIn(0), 5u);
    f.tw.Frames(3);
    for (long long frame = 1; frame <= 3; ++frame)
        EXPECT_LE(stepsIn(frame), 5u) << "frame " << frame;
    EXPECT_GT(stepsIn(3), 0u) << "the machine goes on handing over, a frame at a time";
    EXPECT_TRUE(f.tw.Log().Contains("[TestMachine] states hand over to each other within one step",
                                    engine::LogLevel::Warning));
    EXPECT_EQ(f.tw.Log().Count(engine::LogLevel::Warning), 1) << "one warning, not one a frame";
    EXPECT_TRUE(f.machine.Running());

    // Once the states settle, the machine runs as usual: the last state's single step ends it.
    looping = false;
    // The next step asks for nothing, so its wait is honoured and the state ends a frame later.
    // Three frames leave room for that.
    f.tw.Frames(3);
    EXPECT_FALSE(f.machine.Running());
    EXPECT_EQ(f.ends, 1);
}

TEST(StateMachineLifecycle, DebugLinesCarryTheMachineClassName)
{
    MachineFixture f;
    f.machine.SetDebug(true);
    f.machine.a->steps = Steps{{[&f] { f.machine.a->Ask<StateB>(); }, NEXT_FRAME}};
    f.Run();
    EXPECT_TRUE(f.tw.Log().Contains("[TestMachine] Start of FSM"));
    EXPECT_TRUE(f.tw.Log().Contains("[TestMachine] New state: StateB"));
    // StateB has no steps, so the machine has already ended within Run.
    EXPECT_TRUE(f.tw.Log().Contains("[TestMachine] End of FSM"));

    // Debug is off unless it is set. This machine also starts and ends within Run, so it passes
    // the same points without writing a line.
    MachineFixture quiet;
    quiet.Run();
    EXPECT_FALSE(quiet.tw.Log().Contains("FSM"));
}

TEST(StateMachineRunner, AnEndedMachineStartsAgainFromItsLastState)
{
    Journal journal;
    silk::test::TestWorld tw;
    journal.world = &tw.World();
    auto machine = std::make_unique<TestMachine>(journal);
    // Taken before the move below, since machine is empty after it and the test still has to reach
    // the states.
    TestMachine* m = machine.get();
    m->a->steps = Steps{{nullptr, NEXT_FRAME}};
    // Set on purpose: StartFSM has to clear it, because a flag that stayed set would make StateA
    // leave early in each run.
    m->SetForceQuit(true);
    auto* runner = tw.Add<StateMachine::StateMachineRunner>("Runner");
    runner->StartFSM(std::move(machine));
    EXPECT_FALSE(m->ForceQuit());
    tw.Frames(2);
    // In f1 StateA has no second step and exits, and the runner starts it again in the same frame.
    // The steps stay in place between runs, so StateA.0 appears once more and the pattern repeats
    // in f2.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"f0 StateA.0", "f1 StateA exit", "f1 StateA.0",
                                                       "f2 StateA exit", "f2 StateA.0"}));
    EXPECT_EQ(runner->FiniteStateMachine(), m);
}

TEST(StateMachineRunner, AStateWithNoStepDoesNotRestartWithoutEnd)
{
    Journal journal;
    silk::test::TestWorld tw;
    journal.world = &tw.World();
    auto machine = std::make_unique<TestMachine>(journal);
    TestMachine* m = machine.get();
    int ends = 0;
    // Added before StartFSM, because the first end already happens inside that call.
    m->OnStateMachineEnd.Add([&ends](StateMachine::StateMachine&) { ++ends; });
    auto* runner = tw.Add<StateMachine::StateMachineRunner>("Runner");
    runner->StartFSM(std::move(machine));
    EXPECT_EQ(ends, 1);
    tw.Frames(3);
    // Once per frame, not endlessly inside one call.
    EXPECT_EQ(ends, 4);
}

} // namespace
