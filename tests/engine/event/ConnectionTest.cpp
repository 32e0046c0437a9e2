/*
 * Exercises three ways to hold an event subscription: a plain handle whose copies share one
 * subscription, a scoped handle that ends it on destruction, and a set that ends everything it
 * holds together with its owner. The tests subscribe handlers that record their calls, end or move
 * a subscription, then raise again to see who is still reached. Checks on the event's own count
 * show that entries are really gone and not just silent.
 */
#include "engine/event/Connection.h"
#include "engine/event/Event.h"

#include "tests/engine/event/TestListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using silk::test::Listener;
using Calls = std::vector<std::string>;

TEST(Connection, DisconnectEndsOneSubscriptionForEveryCopy)
{
    Calls calls;
    engine::Event<> event;
    engine::Connection first = event.Add([&] { calls.push_back("first"); });
    engine::Connection second = event.Add([&] { calls.push_back("second"); });
    engine::Connection copy = first;
    EXPECT_TRUE(first.Connected());
    EXPECT_NE(first.Id(), second.Id());

    copy.Disconnect();
    EXPECT_FALSE(copy.Connected());
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(second.Connected());
    first.Disconnect(); // already ended: must not take anything else with it
    copy.Disconnect();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"second"}));

    // A default-made handle belongs to no event: it reports not connected, and Disconnect does
    // nothing.
    EXPECT_FALSE(engine::Connection().Connected());
    engine::Connection().Disconnect();
}

TEST(Connection, DisconnectsAMethodSubscriptionByIdentity)
{
    Calls calls;
    Listener x("X", calls);
    engine::Event<> event;
    event.Add(&x, &Listener::OnFire);
    engine::Connection middle = event.Add(&x, &Listener::OnOther);
    event.Add(&x, &Listener::OnFire);
    middle.Disconnect();
    event.Raise();
    // OnOther would have recorded a different text, so two plain "X" entries show that the middle
    // subscription went, although all three share one object.
    EXPECT_EQ(calls, (Calls{"X", "X"}));
}

TEST(Connection, OutlivingTheEventIsSafe)
{
    engine::Connection connection;
    {
        engine::Event<int> event;
        connection = event.Add([](int) {});
        EXPECT_TRUE(connection.Connected());
    }
    // The event died at the brace above, so the handle must learn this without reading the event
    // itself.
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

TEST(ScopedConnection, OwnsItsSubscriptionUntilScopeEndsOrRelease)
{
    int calls = 0;
    engine::Event<> event;
    {
        engine::ScopedConnection scoped = event.Add([&] { ++calls; });
        event.Raise();
        EXPECT_TRUE(scoped.Connected());
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());

    engine::Connection released;
    {
        engine::ScopedConnection scoped = event.Add([&] { ++calls; });
        // Release hands the subscription to a plain handle, so the end of this scope no longer
        // ends it and the raise below takes the count from 1 to 2.
        released = scoped.Release();
        EXPECT_FALSE(scoped.Connected());
    }
    event.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(released.Connected());
    released.Disconnect();

    engine::ScopedConnection explicitEnd = event.Add([&] { ++calls; });
    explicitEnd.Disconnect();
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(ScopedConnection, MovesTransferOwnership)
{
    Calls calls;
    engine::Event<> event;
    engine::ScopedConnection a = event.Add([&] { calls.push_back("a"); });
    engine::ScopedConnection b = event.Add([&] { calls.push_back("b"); });

    engine::ScopedConnection moved(std::move(a));
    // Reading the moved-from handle is deliberate: if it still held the subscription, its
    // destructor would end what moved now owns.
    EXPECT_FALSE(a.Connected());
    EXPECT_TRUE(moved.Connected());

    // Assigning ends what the target held (moved's "a") and takes "b".
    moved = std::move(b);
    event.Raise();
    EXPECT_EQ(calls, (Calls{"b"}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

/// A component that listens to two events for as long as it exists.
struct Watcher
{
    Watcher(engine::Event<>& fired, engine::Event<int>& valued, Calls& calls)
    {
        // Capturing the reference parameter binds to the caller's list, not to the parameter, so
        // the handler stays valid after the constructor returns. That list must outlive the
        // subscriptions.
        connections.Add(fired.Add([&calls] { calls.push_back("fired"); }));
        connections.Add(
            valued.Add([&calls](int value) { calls.push_back("value" + std::to_string(value)); }));
    }
    // Destroying this member ends both subscriptions, which is why the struct needs no destructor.
    engine::ConnectionSet connections;
};

TEST(ConnectionSet, SubscriptionsEndWithTheirHolder)
{
    Calls calls;
    engine::Event<> fired;
    engine::Event<int> valued;
    {
        Watcher watcher(fired, valued, calls);
        EXPECT_EQ(watcher.connections.Size(), 2u);
        fired.Raise();
        valued.Raise(1);
    }
    fired.Raise();
    valued.Raise(2);
    EXPECT_EQ(calls, (Calls{"fired", "value1"}));
    EXPECT_TRUE(fired.Empty());
    EXPECT_TRUE(valued.Empty());

    Watcher again(fired, valued, calls);
    // Here the holder stays alive, so the events must empty through this call and not through a
    // destructor.
    again.connections.DisconnectAll();
    EXPECT_TRUE(again.connections.Empty());
    EXPECT_TRUE(fired.Empty());
    EXPECT_TRUE(valued.Empty());
}

TEST(ConnectionSet, DropsEndedEntriesAndMovesItsSubscriptions)
{
    int calls = 0;
    engine::Event<> event;
    engine::ConnectionSet set;
    for (int i = 0; i < 5; ++i)
    {
        engine::Connection connection = event.Add([&] { ++calls; });
        set.Add(connection);
        connection.Disconnect();
    }
    // Each Add dropped the entry ended before it; only the last one is still held.
    EXPECT_EQ(set.Size(), 1u);

    set.Add(event.Add([&] { ++calls; }));
    engine::ConnectionSet moved(std::move(set));
    event.Raise();
    EXPECT_EQ(calls, 1);
    {
        engine::ConnectionSet target;
        // The subscription has now moved from set to moved to target, and target dies at the brace
        // below. The count therefore stays at 1 in the last raise; a subscription left behind in
        // either source would make it 2.
        target = std::move(moved);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

} // namespace
