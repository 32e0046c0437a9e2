// The event hub: eleven events raised synchronously in subscription order over the list as it stood when
// the raise began, with subscriptions that end with their connection or their object.

#include "game/core/EventsManager.h"
#include "engine/assets/AssetStore.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

/// A scene component that listens to the hub for as long as its object lives.
class HubListener : public engine::Component
{
    SILK_TYPE(HubListener)
    int wrapped = 0;
    void OnWrapped() { ++wrapped; }
};

// One row per event: how to listen to it, how to raise it and what its handler should then have
// written. The handler writes to the string passed by reference, which must outlive the
// subscription.
struct HubCase
{
    const char* name;
    std::function<engine::Connection(EventsManager&, std::string&)> subscribe;
    std::function<void(EventsManager&)> raise;
    std::string expected;
};

// A null payload still leaves a mark: the handler writes "none", which differs from the empty
// string left by a handler that was not called.
engine::Object* const SOME_OBJECT = nullptr;

const HubCase HUB_CASES[] = {
    {"object-carrying action",
     [](EventsManager& h, std::string& got)
     { return h.OnActionWithParam.Add([&got](engine::Object* o) { got = o ? "object" : "none"; }); },
     [](EventsManager& h) { h.RaiseActionWithParam(SOME_OBJECT); }, "none"},
    {"cocoon wrapped",
     [](EventsManager& h, std::string& got) { return h.OnCocoonWrapped.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.WrapCocoon(); }, "yes"},
    {"barn filled",
     [](EventsManager& h, std::string& got) { return h.OnBarnFilled.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.FillBarn(); }, "yes"},
    {"hole filled",
     [](EventsManager& h, std::string& got) { return h.OnHoleFilled.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.FillHole(); }, "yes"},
    {"egg planted",
     [](EventsManager& h, std::string& got) { return h.OnEggPlanted.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.PlantEgg(); }, "yes"},
    {"upgrade window opened",
     [](EventsManager& h, std::string& got) { return h.OnUpgradeWindowOpened.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.OpenUpgradeWindow(); }, "yes"},
    {"spiders window closed",
     [](EventsManager& h, std::string& got) { return h.OnSpidersWindowClosed.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.CloseSpidersWindow(); }, "yes"},
    {"tower built",
     [](EventsManager& h, std::string& got) { return h.OnTowerBuilt.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.BuildTower(); }, "yes"},
    {"show tutorial hand",
     [](EventsManager& h, std::string& got)
     {
         // Only y is recorded, so a raise with {1, 2, 3} gives "2".
         return h.OnShowTutorialHand.Add([&got](engine::Vector3 p)
                                         { got = std::to_string(static_cast<int>(p.y)); });
     },
     [](EventsManager& h) {
         h.ShowTutorialHand({1, 2, 3});
     },
     "2"},
    {"hide tutorial hand",
     [](EventsManager& h, std::string& got) { return h.OnHideTutorialHand.Add([&got] { got = "yes"; }); },
     [](EventsManager& h) { h.HideTutorialHand(); }, "yes"},
    {"pause",
     [](EventsManager& h, std::string& got)
     { return h.OnPauseGame.Add([&got](bool p) { got = p ? "pause" : "resume"; }); },
     [](EventsManager& h) { h.PauseGame(false); }, "resume"},
};

TEST(EventsManager, EveryRaiseReachesItsOwnEventOnly)
{
    for (const HubCase& c : HUB_CASES)
    {
        SCOPED_TRACE(c.name);
        EventsManager hub;
        // One slot per event. The handlers keep references into this vector, so it gets its full
        // size here and must not grow. The connections are declared after it and after the hub, so
        // they are dropped first.
        std::vector<std::string> got(std::size(HUB_CASES));
        std::vector<engine::ScopedConnection> connections;
        // All the events are listened to before one is raised, so a raise method wired to the
        // wrong event fails twice: its own slot stays empty and another one is filled.
        for (size_t i = 0; i < std::size(HUB_CASES); ++i)
            connections.emplace_back(HUB_CASES[i].subscribe(hub, got[i]));
        c.raise(hub);
        for (size_t i = 0; i < std::size(HUB_CASES); ++i)
            EXPECT_EQ(got[i], &HUB_CASES[i] == &c ? c.expected : "") << HUB_CASES[i].name;
    }
}

TEST(EventsManager, SubscribersAreCalledInSubscriptionOrderAndARaiseWithNoneDoesNothing)
{
    EventsManager hub;
    // Raised before anyone subscribes; it has to return without effect.
    hub.FillBarn();
    std::vector<int> order;
    engine::ConnectionSet connections;
    for (int i = 0; i < 4; ++i)
        connections.Add(hub.OnBarnFilled.Add([&order, i] { order.push_back(i); }));
    hub.FillBarn();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(EventsManager, AHandlerThatResubscribesDuringARaiseIsNotCalledTwiceByIt)
{
    // The quest line's shape: a completion counted inside the raise ends the quest (unsubscribe) and
    // starts the next one (subscribe) on the same event.
    EventsManager hub;
    std::vector<std::string> calls;
    engine::ScopedConnection current;
    engine::ScopedConnection next;
    // The handler reads current by reference when it runs, after this assignment is done. It goes
    // on using its captures once it has disconnected itself, so it relies on the hub keeping the
    // running callable alive until it returns.
    current = hub.OnEggPlanted.Add(
        [&]
        {
            calls.push_back("first");
            current.Disconnect();
            next = hub.OnEggPlanted.Add([&calls] { calls.push_back("second"); });
        });
    engine::ScopedConnection after = hub.OnEggPlanted.Add([&calls] { calls.push_back("after"); });

    // This raise walks first and after; second joins behind them but has to wait. The next raise
    // finds after, then second.
    hub.PlantEgg();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "after"}));
    calls.clear();
    hub.PlantEgg();
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "second"}));
}

TEST(EventsManager, SubscriptionsEndWithTheirConnectionOrTheirObject)
{
    silk::test::TestWorld tw;
    auto* hub = static_cast<EventsManager*>(
        tw->Assets().Add("Data/Settings/EventsManager", std::make_unique<EventsManager>()));
    auto* listener = tw.Add<HubListener>("Quest");
    // The returned connection is not kept: this subscription is tied to the listener's object
    // instead.
    hub->OnCocoonWrapped.Add(listener, &HubListener::OnWrapped);
    int scoped = 0;
    {
        // Ends with the block, so of the two raises it counts one while the listener counts both.
        engine::ScopedConnection connection = hub->OnCocoonWrapped.Add([&scoped] { ++scoped; });
        hub->WrapCocoon();
    }
    hub->WrapCocoon();
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(listener->wrapped, 2);

    // The hub outlives the scene: a subscriber whose object is gone is never called again.
    tw->Destroy(&listener->GetGameObject());
    tw.Frame();
    hub->WrapCocoon();
    // Read after a frame and a raise, so the check does not depend on which of them drops the dead
    // entry. The scoped subscription went at the end of its block, which leaves zero.
    EXPECT_EQ(hub->OnCocoonWrapped.SubscriberCount(), 0u);

    // Removing by object and method takes one subscription.
    auto* other = tw.Add<HubListener>("Other");
    hub->OnCocoonWrapped.Add(other, &HubListener::OnWrapped);
    // The same object and method pair finds the subscription again; true means one was taken out.
    EXPECT_TRUE(hub->OnCocoonWrapped.Remove(other, &HubListener::OnWrapped));
    hub->WrapCocoon();
    EXPECT_EQ(other->wrapped, 0);
}

TEST(EventsManager, TheContentAssetLoads)
{
    // Reads the asset from the content directory instead of adding one in code, so an entry that
    // cannot be loaded shows up here.
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    EXPECT_NE(tw->Assets().Load<EventsManager>("Data/Settings/EventsManager"), nullptr);
}

} // namespace
