/*
 * Fixes the rules for raising an event. A raise works on the subscribers present when it begins,
 * so what a handler adds or removes shows only in raises begun later, while handlers tied to a
 * destroyed object are skipped at once. Further tests cover identity on removal, exceptions,
 * nested raises, moves, and how long a handler's captures and the event itself must last. Handlers
 * typically append to a shared list, so the comparisons check order as well as who was called.
 */
#include "engine/event/Event.h"

#include "tests/engine/event/TestListener.h"
#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using silk::test::Listener;
using Calls = std::vector<std::string>;

/// Three listeners A, B, C subscribed in that order, plus D kept aside; B performs one
/// mutation the first time it runs.
struct MutationRig
{
    // The listeners record into this list, so it is declared first: it is built before them and
    // destroyed after them.
    Calls calls;
    engine::Event<> event;
    // Held by pointer so that a case can destroy one listener in the middle of a raise.
    std::unique_ptr<Listener> a = std::make_unique<Listener>("A", calls);
    std::unique_ptr<Listener> b = std::make_unique<Listener>("B", calls);
    std::unique_ptr<Listener> c = std::make_unique<Listener>("C", calls);
    std::unique_ptr<Listener> d = std::make_unique<Listener>("D", calls);
};

struct MutationCase
{
    const char* name;
    // Runs inside B's handler, so A has already been called and C has not.
    std::function<void(MutationRig&)> mutate;
    Calls duringRaise;
    Calls nextRaise;
};

TEST(Event, MutationsDuringARaiseOnlyShowInTheNextRaise)
{
    // Removing C still lets the running raise call it, but destroying C must not, since the object
    // is gone. In the recursive case the nested raise runs whole inside B and the outer one then
    // goes on with its own C, which gives A, B, A, B, C, C.
    const std::vector<MutationCase> cases = {
        {"add other",
         [](MutationRig& r) { r.event.Add(r.d.get(), &Listener::OnFire); },
         {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"add self again",
         [](MutationRig& r) { r.event.Add(r.b.get(), &Listener::OnFire); },
         {"A", "B", "C"},
         {"A", "B", "C", "B"}},
        {"remove self",
         [](MutationRig& r) { EXPECT_TRUE(r.event.Remove(r.b.get(), &Listener::OnFire)); },
         {"A", "B", "C"},
         {"A", "C"}},
        {"remove a later one",
         [](MutationRig& r) { EXPECT_TRUE(r.event.Remove(r.c.get(), &Listener::OnFire)); },
         {"A", "B", "C"},
         {"A", "B"}},
        {"remove an earlier one",
         [](MutationRig& r) { EXPECT_TRUE(r.event.Remove(r.a.get(), &Listener::OnFire)); },
         {"A", "B", "C"},
         {"B", "C"}},
        {"raise recursively",
         [](MutationRig& r) { r.event.Raise(); },
         {"A", "B", "A", "B", "C", "C"},
         {"A", "B", "C"}},
        {"clear", [](MutationRig& r) { r.event.Clear(); }, {"A", "B", "C"}, {}},
        {"destroy a later listener", [](MutationRig& r) { r.c.reset(); }, {"A", "B"}, {"A", "B"}},
        {"destroy the running listener", [](MutationRig& r) { r.b.reset(); }, {"A", "B", "C"}, {"A", "C"}},
    };

    for (const MutationCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        MutationRig rig;
        rig.event.Add(rig.a.get(), &Listener::OnFire);
        rig.event.Add(rig.b.get(), &Listener::OnFire);
        rig.event.Add(rig.c.get(), &Listener::OnFire);
        // B runs this at its first call only. Otherwise the recursive case would never end, and
        // the second raise would change the list again instead of showing the result of one
        // change.
        rig.b->once = [&rig, &test] { test.mutate(rig); };

        rig.event.Raise();
        EXPECT_EQ(rig.calls, test.duringRaise);

        rig.calls.clear();
        // The call operator is used here in place of Raise, so both spellings are covered.
        rig.event();
        EXPECT_EQ(rig.calls, test.nextRaise);
        // The count must leave out subscribers whose object was destroyed, not only those that
        // were removed.
        EXPECT_EQ(rig.event.SubscriberCount(), test.nextRaise.size());
    }
}

TEST(Event, AddingTwiceCallsTwiceAndRemoveTakesOneOccurrence)
{
    Calls calls;
    Listener x("X", calls);
    engine::Event<> event;
    event.Add(&x, &Listener::OnFire);
    event.Add(&x, &Listener::OnFire);
    int lambdaCalls = 0;
    auto counter = [&] { ++lambdaCalls; };
    // The same lambda added twice is also two subscriptions. Each holds a reference to
    // lambdaCalls, so one raise adds 2.
    event.Add(counter);
    event.Add(counter);
    EXPECT_EQ(event.SubscriberCount(), 4u);

    event.Raise();
    EXPECT_EQ(calls, (Calls{"X", "X"}));
    EXPECT_EQ(lambdaCalls, 2);

    EXPECT_TRUE(event.Remove(&x, &Listener::OnFire));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"X"}));
    EXPECT_TRUE(event.Remove(&x, &Listener::OnFire));
    // The two lambdas are still subscribed, yet this returns false: only an entry with the same
    // object and method counts as a match.
    EXPECT_FALSE(event.Remove(&x, &Listener::OnFire));
}

TEST(Event, RemoveTakesTheLatestOccurrence)
{
    Calls calls;
    Listener x("X", calls);
    Listener y("Y", calls);
    engine::Event<> event;
    // The handles are kept because both X entries look the same to Remove; they show which of the
    // two was taken.
    engine::Connection firstX = event.Add(&x, &Listener::OnFire);
    event.Add(&y, &Listener::OnFire);
    engine::Connection lastX = event.Add(&x, &Listener::OnFire);

    ASSERT_TRUE(event.Remove(&x, &Listener::OnFire));
    event.Raise();
    // Removing the first X instead would have left Y before X.
    EXPECT_EQ(calls, (Calls{"X", "Y"}));
    EXPECT_TRUE(firstX.Connected());
    EXPECT_FALSE(lastX.Connected());
}

TEST(Event, IdentityIsObjectAndMethod)
{
    Calls calls;
    Listener x("X", calls);
    Listener y("Y", calls);
    engine::Event<> event;
    event.Add(&x, &Listener::OnFire);
    event.Add(&x, &Listener::OnOther);

    EXPECT_FALSE(event.Remove(&y, &Listener::OnFire)); // same method, other object
    EXPECT_TRUE(event.Remove(&x, &Listener::OnFire));
    EXPECT_FALSE(event.Remove(&x, &Listener::OnFire)); // only OnOther is left
    event.Raise();
    // The text with the quote mark comes from OnOther, so the entry that shares the object but not
    // the method was left in place.
    EXPECT_EQ(calls, (Calls{"X'"}));
}

TEST(Event, NothingToDoIsHarmless)
{
    engine::Event<int> event;
    Calls calls;
    Listener x("X", calls);
    event.Raise(1);
    // Removing from an empty event is a plain false, not an error, and the Clear after it has
    // nothing to drop.
    EXPECT_FALSE(event.Remove(&x, &Listener::OnValue));
    event.Clear();
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(event.SubscriberCount(), 0u);

    event.Add(&x, &Listener::OnValue);
    event.Clear();
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(event.Empty());
}

TEST(Event, SubscribersOfFreedObjectsAreSkipped)
{
    Calls calls;
    engine::Event<int> event;
    auto gone = std::make_unique<Listener>("G", calls);
    auto kept = std::make_unique<Listener>("K", calls);
    engine::Connection goneMethod = event.Add(gone.get(), &Listener::OnValue);
    // The object given with a lambda only ties the subscription to its lifetime. This lambda never
    // touches the listener, yet it must stop when the listener is freed.
    engine::Connection goneLambda =
        event.Add(gone.get(), [&](int value) { calls.push_back("g" + std::to_string(value)); });
    event.Add(kept.get(), &Listener::OnValue);
    event.Add(kept.get(), [&](int value) { calls.push_back("k" + std::to_string(value)); });
    EXPECT_EQ(event.SubscriberCount(), 4u);

    gone.reset();
    // No raise has run since the object was freed, so the count itself has to skip dead entries
    // and can't rely on them having been pruned.
    EXPECT_EQ(event.SubscriberCount(), 2u);
    EXPECT_FALSE(goneMethod.Connected());
    EXPECT_FALSE(goneLambda.Connected());

    event.Raise(3);
    EXPECT_EQ(calls, (Calls{"K3", "k3"}));
    calls.clear();
    event.Raise(4); // after the lazy prune
    EXPECT_EQ(calls, (Calls{"K4", "k4"}));
    goneMethod.Disconnect(); // already pruned: nothing to do
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

// Has no base class through which an event could learn of its destruction. Whoever subscribes one
// must keep it alive, or remove it, for as long as the event may be raised.
struct PlainCounter
{
    void Bump() { ++count; }
    int count = 0;
};

TEST(Event, MethodsOfPlainClassesAndConstMethodsWork)
{
    PlainCounter counter;
    Calls calls;
    // The object is const, so only a const method can be subscribed on it.
    const Listener inspector("I", calls);
    engine::Event<> bumps;
    bumps.Add(&counter, &PlainCounter::Bump);
    bumps.Raise();
    bumps.Raise();
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(bumps.Remove(&counter, &PlainCounter::Bump));
    bumps.Raise();
    EXPECT_EQ(counter.count, 2);

    engine::Event<int> values;
    values.Add(&inspector, &Listener::OnInspect);
    values.Raise(7);
    EXPECT_EQ(calls, (Calls{"I?7"}));
    EXPECT_TRUE(values.Remove(&inspector, &Listener::OnInspect));
    EXPECT_TRUE(values.Empty());
}

TEST(Event, InvalidSubscriptionsAreRejectedWithAWarning)
{
    silk::test::QuietLog log;
    engine::Event<int> event;
    Listener* nobody = nullptr;
    EXPECT_FALSE(event.Add(nobody, &Listener::OnValue).Connected());
    EXPECT_FALSE(event.Add(std::function<void(int)>()).Connected());
    // The cast gives the null pointer a type, so this is a lambda whose owner is missing, unlike
    // the call before it, where the handler itself is empty.
    EXPECT_FALSE(event.Add(static_cast<const engine::Object*>(nullptr), [](int) {}).Connected());
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    // Had the empty function been stored, calling it here would throw std::bad_function_call.
    event.Raise(1);
}

TEST(Event, ArgumentsPassByReferenceOrByValue)
{
    engine::Event<const std::string&> named;
    const std::string name = "web";
    // Addresses are stored instead of text, because equal text could not tell a reference from a
    // copy.
    std::vector<const std::string*> seen;
    named.Add([&](const std::string& text) { seen.push_back(&text); });
    named.Add([&](const std::string& text) { seen.push_back(&text); });
    named.Raise(name);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &name);
    EXPECT_EQ(seen[1], &name);

    // Each handler gets its own copy of a value argument, so one can't change what the next sees.
    engine::Event<int, std::string> values;
    std::vector<std::string> received;
    values.Add(
        [&](int count, std::string text)
        {
            received.push_back(std::to_string(count) + text);
            // Changes only this handler's copy. If the raise moved the string into the first
            // handler, the second could also miss "silk", so the check below guards against both.
            text = "changed";
        });
    values.Add([&](int count, std::string text) { received.push_back(std::to_string(count) + text); });
    values.Raise(2, "silk");
    EXPECT_EQ(received, (std::vector<std::string>{"2silk", "2silk"}));
}

TEST(Event, AThrowingSubscriberEndsTheRaiseAndTheNextRaiseWorks)
{
    Calls calls;
    engine::Event<> event;
    // Lets the thrower fail once, so that the same subscribers can be raised again without the
    // exception.
    bool armed = true;
    event.Add([&] { calls.push_back("first"); });
    event.Add(
        [&]
        {
            calls.push_back("thrower");
            if (armed)
            {
                armed = false;
                throw std::runtime_error("snapped thread");
            }
        });
    event.Add([&] { calls.push_back("last"); });

    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The exception leaves Raise at the second handler, so "last" is not reached.
    EXPECT_EQ(calls, (Calls{"first", "thrower"}));

    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"first", "thrower", "last"}));
    // A handler that throws stays subscribed; a failed raise removes nobody.
    EXPECT_EQ(event.SubscriberCount(), 3u);
}

TEST(Event, AThrowInARecursiveRaiseLeavesTheEventUsable)
{
    Calls calls;
    engine::Event<int> event;
    event.Add(
        [&](int depth)
        {
            calls.push_back("outer" + std::to_string(depth));
            if (depth == 0)
            {
                EXPECT_THROW(event.Raise(1), std::logic_error);
                // The nested raise has been unwound by its exception, but the outer one is still
                // running, so this addition must wait for the next raise.
                event.Add([&](int) { calls.push_back("added"); });
            }
        });
    event.Add(
        [&](int depth)
        {
            calls.push_back("inner" + std::to_string(depth));
            if (depth == 1) throw std::logic_error("tangled");
        });

    event.Raise(0);
    // The nested raise gives outer1 and inner1 and ends there. The outer raise then continues with
    // inner0, and "added" is missing because it was not subscribed when that raise began.
    EXPECT_EQ(calls, (Calls{"outer0", "outer1", "inner1", "inner0"}));
    calls.clear();
    // Depth 2 matches neither condition, so this raise adds nothing and throws nothing.
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"outer2", "inner2", "added"}));
}

/// Runs a function when destroyed, as a capture of a handler.
struct OnDestroyed
{
    std::function<void()> run;
    explicit OnDestroyed(std::function<void()> run) : run(std::move(run)) {}
    ~OnDestroyed()
    {
        // Calling an empty function would throw, and an exception leaving a destructor ends the
        // program.
        if (run) run();
    }
};

TEST(Event, ARemovedHandlerKeepsItsCapturesUntilTheRaiseEnds)
{
    Calls calls;
    engine::Event<> event;
    engine::Connection self;
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    // The local pointer is moved into the capture, so the subscribed handler alone keeps the
    // number alive and watch expires exactly when its captures are destroyed.
    self = event.Add(
        [&, token = std::move(token)]
        {
            self.Disconnect();
            // Still whole after its own removal: the raise is running it.
            calls.push_back("self " + std::to_string(*token));
        });
    bool nested = false;
    event.Add(
        [&]
        {
            calls.push_back(watch.expired() ? "after: gone" : "after: kept");
            // A nested raise begun after the removal skips the removed handler.
            if (!std::exchange(nested, true)) event.Raise();
        });
    event.Add([&] { calls.push_back("last"); });

    event.Raise();
    // After "self 7" the second handler starts a nested raise, which skips the removed one and
    // gives "after: kept" and "last"; the outer raise then adds its own "last". The second "after:
    // kept" shows that the captures outlive the removal even in the nested raise.
    EXPECT_EQ(calls, (Calls{"self 7", "after: kept", "after: kept", "last", "last"}));
    EXPECT_TRUE(watch.expired()) << "dropped once the outermost raise ended";
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, ACaptureThatUnsubscribesOrSubscribesOnDestructionFindsTheEventInOrder)
{
    Calls calls;
    engine::Event<> event;
    engine::Connection second;
    // Shared, because copying a handler that held the object directly would copy it too and run
    // the function once for each copy.
    auto dying = std::make_shared<OnDestroyed>(
        [&]
        {
            // Runs while the first handler is dropped.
            second.Disconnect();
            // This runs while first.Disconnect() is still at work, so the event must have its list
            // in order before it destroys the captures of a removed handler.
            event.Add([&] { calls.push_back("added on destruction"); });
            event.Raise();
        });
    engine::Connection first = event.Add([&calls, dying] { calls.push_back("first"); });
    // Leaves the first handler as the only owner, so dropping that handler is what runs the
    // function.
    dying.reset();
    second = event.Add([&calls] { calls.push_back("second"); });
    event.Add([&calls] { calls.push_back("third"); });

    first.Disconnect();
    EXPECT_EQ(calls, (Calls{"third", "added on destruction"}))
        << "the raise in the destructor begins after its removal and its addition";
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"third", "added on destruction"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
    EXPECT_FALSE(second.Connected());
}

/// A game object that sends an event: a subscriber may destroy it mid-raise.
struct Emitter : engine::Object
{
    // A member, so destroying the emitter destroys the event as well, even while that event is
    // being raised.
    engine::Event<int> Hit;
};

TEST(Event, DestroyingTheEventInsideASubscriberIsSafe)
{
    auto emitter = std::make_unique<Emitter>();
    std::vector<std::string> calls;
    engine::Connection later;
    engine::ScopedConnection scoped;
    emitter->Hit.Add(
        [&](int value)
        {
            calls.push_back("destroyer" + std::to_string(value));
            // Destroys the event whose Raise is calling this handler. From here on the raise must
            // work from what it holds itself, not from the event's members.
            emitter.reset();
        });
    later = emitter->Hit.Add(
        [&](int value)
        {
            // The raise keeps its snapshot, but the event is gone: nothing is connected any more.
            calls.push_back("later" + std::to_string(value));
            EXPECT_FALSE(later.Connected());
            later.Disconnect();
        });
    // Tied to the emitter, so the raise must skip it once the emitter is gone, although it was
    // subscribed when the raise began. The handler before it has no owner and is still called.
    scoped = emitter->Hit.Add(emitter.get(), [&](int) { calls.push_back("owned by the emitter"); });

    emitter->Hit.Raise(5);
    EXPECT_EQ(emitter, nullptr);
    EXPECT_EQ(calls, (Calls{"destroyer5", "later5"}));
    EXPECT_FALSE(scoped.Connected());
    scoped.Disconnect(); // the event is gone: no-op
}

TEST(Event, MovingAnEventTakesItsSubscribersAndConnections)
{
    Calls calls;
    Listener x("X", calls);
    engine::Event<> source;
    engine::Connection connection = source.Add(&x, &Listener::OnFire);

    engine::Event<> moved(std::move(source));
    moved.Raise();
    EXPECT_EQ(calls, (Calls{"X"}));
    EXPECT_TRUE(connection.Connected());

    engine::Event<> target;
    engine::Connection replaced = target.Add([&] { calls.push_back("replaced"); });
    // Ends what target held before and takes over the subscriber of moved, so replaced is cut off
    // while connection stays valid through its second move.
    target = std::move(moved);
    EXPECT_FALSE(replaced.Connected());
    // The handle was made on source, two moves ago, but must now remove the subscriber from
    // target. The empty list below shows that neither X nor the replaced handler is reached.
    connection.Disconnect();
    calls.clear();
    target.Raise();
    EXPECT_TRUE(calls.empty());
}

} // namespace
