// Event channels: listeners called from the last registered to the first, even while they unregister
// themselves or others, then the channel's own subscribers, then the chained channel; delays on scaled time.

#include "game/core/GameEvent.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/GameEventListeners.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using DataSystem::GameEvent;
using DataSystem::GameEventListeners;

struct ChannelFixture
{
    // Declared before the world so that it outlives the listeners whose handlers write to it.
    std::vector<std::string> calls;
    silk::test::TestWorld tw;
    GameEvent* channel = nullptr;
    // In order of creation, which is also the order of registration when they share a channel; the
    // mutation cases pick their actor by index.
    std::vector<GameEventListeners*> listeners;

    ChannelFixture() { channel = Channel("Data/Channels/Main"); }

    GameEvent* Channel(const std::string& path)
    {
        // The asset store takes ownership and hands back a base pointer, hence the cast.
        return static_cast<GameEvent*>(tw->Assets().Add(path, std::make_unique<GameEvent>()));
    }
    GameEventListeners* Listener(const std::string& name, GameEvent* on = nullptr)
    {
        engine::GameObject* object = tw.Create(name);
        // Enabling a listener is what registers it with its channel, so the object stays inactive
        // until the event is set; on an active object the component would be enabled with no
        // channel yet. The handlers are in place before registration too.
        object->SetActive(false);
        auto* listener = object->AddComponent<GameEventListeners>();
        listener->SetEvent(on ? on : channel);
        listener->OnRaiseEmpty.Add([this, name] { calls.push_back(name); });
        listener->OnRaiseInt.Add([this, name](int v) { calls.push_back(name + ":" + std::to_string(v)); });
        object->SetActive(true);
        listeners.push_back(listener);
        return listener;
    }
};

TEST(GameEvent, ListenersRunLastToFirstThenSubscribersThenTheChainedChannel)
{
    ChannelFixture f;
    GameEvent* chained = f.Channel("Data/Channels/Chained");
    f.channel->SetDefaultGameEventTOCall(chained);
    f.Listener("first");
    f.Listener("second");
    f.Listener("third");
    f.Listener("onChained", chained);
    f.channel->OnRaiseEmpty.Add([&f] { f.calls.push_back("subscriber"); });
    f.channel->OnRaiseInt.Add([&f](int v) { f.calls.push_back("subscriber:" + std::to_string(v)); });

    f.channel->RaiseEmpty();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"third", "second", "first", "subscriber", "onChained"}));
    f.calls.clear();
    // The chained channel is raised without payload once per raise, whatever the payload kind.
    f.channel->RaiseInt(4);
    // onChained carries no ":4" because its listener was reached through OnRaiseEmpty, not
    // OnRaiseInt.
    EXPECT_EQ(f.calls,
              (std::vector<std::string>{"third:4", "second:4", "first:4", "subscriber:4", "onChained"}));
}

TEST(GameEvent, EveryPayloadKindReachesListenersAndSubscribers)
{
    ChannelFixture f;
    GameEventListeners* l = f.Listener("l");
    std::vector<std::string> got;
    l->OnRaiseVector3.Add([&](engine::Vector3 p) { got.push_back("v" + std::to_string(int(p.x))); });
    l->OnRaiseFloat.Add([&](float v) { got.push_back("f" + std::to_string(int(v))); });
    l->OnRaiseString.Add([&](const std::string& s) { got.push_back("s" + s); });
    l->OnRaiseBool.Add([&](bool b) { got.push_back(b ? "btrue" : "bfalse"); });
    l->OnSomeoneDied.Add([&](engine::GameObject* o, float d)
                         { got.push_back(o->Name() + std::to_string(int(d))); });
    l->OnRaiseIntVector3.Add([&](int i, engine::Vector3 p) { got.push_back(std::to_string(i + int(p.z))); });
    l->OnRaiseTransform.Add([&](engine::Transform* t) { got.push_back("t" + t->GetGameObject().Name()); });
    // The payload is itself a callback: the listener calls it, and the lambda passed to the raise
    // records "acted".
    l->OnRaiseActionBool.Add([&](const std::function<void(bool)>& act) { act(true); });
    f.channel->OnRaiseString.Add([&](const std::string& s) { got.push_back("sub" + s); });

    engine::GameObject* someone = f.tw.Create("Ant");
    f.channel->RaiseVector3({3, 0, 0});
    f.channel->RaiseFloat(2.5f);
    f.channel->RaiseString("x");
    f.channel->RaiseBool(true);
    f.channel->RaiseSomeoneDied(someone, 9.0f);
    f.channel->RaiseIntVector3(1, {0, 0, 2});
    f.channel->RaiseTransform(&someone->GetTransform());
    f.channel->RaiseActionBool([&](bool b) { got.push_back(b ? "acted" : "no"); });
    // The int cast cuts 2.5 to 2, 1 + 2 gives the "3", and sx before subx shows the listener
    // running ahead of the channel's own subscriber.
    EXPECT_EQ(got,
              (std::vector<std::string>{"v3", "f2", "sx", "subx", "btrue", "Ant9", "3", "tAnt", "acted"}));
}

// A change made to the listener list in the middle of a raise, and the calls that this one raise
// should then make.
struct MutationCase
{
    const char* name;
    // What the listener at index `actor` does during its call, given every listener.
    std::function<void(ChannelFixture&)> act;
    int actor;
    std::vector<std::string> expected;
};

const MutationCase MUTATION_CASES[] = {
    {"a listener unregisters itself",
     [](ChannelFixture& f) { f.listeners[2]->SetEnabled(false); },
     2,
     {"l3", "l2", "l1", "l0"}},
    {"a listener unregisters three at once, shrinking the list past the walk",
     [](ChannelFixture& f)
     {
         // With four registered, l3 runs first at index 3 and removes indexes 1 to 3. One entry is
         // left, so the walk's next index, 2, is past the end; it has to come down to 0 and still
         // call l0.
         f.listeners[1]->SetEnabled(false);
         f.listeners[2]->SetEnabled(false);
         f.listeners[3]->SetEnabled(false);
     },
     3,
     {"l3", "l0"}},
    {"a listener registers a new one, which waits for the next raise",
     [](ChannelFixture& f) { f.Listener("late"); },
     3,
     {"l3", "l2", "l1", "l0"}},
};

TEST(GameEvent, ListenersMayChangeTheListWhileTheChannelIsRaised)
{
    for (const MutationCase& c : MUTATION_CASES)
    {
        SCOPED_TRACE(c.name);
        ChannelFixture f;
        for (int i = 0; i < 4; ++i)
            f.Listener("l" + std::to_string(i));
        bool done = false;
        // Added after the fixture's own handler, so the actor's name is recorded before it changes
        // the list.
        f.listeners[c.actor]->OnRaiseEmpty.Add(
            [&]
            {
                if (!done)
                {
                    done = true;
                    c.act(f);
                }
            });
        f.channel->RaiseEmpty();
        EXPECT_EQ(f.calls, c.expected);
    }
}

TEST(GameEvent, RegistrationFollowsTheEnabledStateAndIsNeverDoubled)
{
    ChannelFixture f;
    GameEventListeners* l = f.Listener("l");
    // Activation has already registered this listener; a second entry would make the raise below
    // record its name twice.
    f.channel->RegisterListener(*l);
    EXPECT_EQ(f.channel->Listeners().size(), 1u);
    f.channel->RaiseEmpty();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"l"}));
    // No authoring list was made, so none is kept.
    EXPECT_FALSE(f.channel->RegisteredListeners().has_value());

    // Going inactive takes the listener off the channel and coming back puts it on again;
    // destroying its object also takes it off, checked once a frame has run.
    l->GetGameObject().SetActive(false);
    EXPECT_TRUE(f.channel->Listeners().empty());
    l->GetGameObject().SetActive(true);
    EXPECT_EQ(f.channel->Listeners().size(), 1u);
    f.tw->Destroy(&l->GetGameObject());
    f.tw.Frame();
    EXPECT_TRUE(f.channel->Listeners().empty());
}

TEST(GameEvent, TheAuthoringListGetsEachListenerNameOnce)
{
    silk::test::TestWorld tw;
    // The empty list in the text counts as present with no names in it, unlike a channel built in
    // code, which has no list and collects no names.
    auto* channel = static_cast<GameEvent*>(tw->Assets().AddFromText(
        "Data/Channels/Named", R"({"type": "GameEvent", "fields": {"registeredListeners": []}})"));
    ASSERT_NE(channel, nullptr);
    engine::GameObject* object = tw.Create("Door");
    object->SetActive(false);
    object->AddComponent<GameEventListeners>()->SetEvent(channel);
    // The object is activated twice, so the listener registers twice, yet its object's name is
    // written once.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    ASSERT_TRUE(channel->RegisteredListeners().has_value());
    EXPECT_EQ(*channel->RegisteredListeners(), (std::vector<std::string>{"Door"}));
}

TEST(GameEvent, DelayedEmptyAndIntegerRaisesWaitScaledSecondsAndKeepTheirValue)
{
    ChannelFixture f;
    GameEventListeners* l = f.Listener("late");
    // Of the three kinds raised here, the delay holds back the integer and empty ones, while the
    // float arrives during the raise itself.
    l->SetDelay(2.0f);
    std::vector<std::string> immediate;
    l->OnRaiseFloat.Add([&](float) { immediate.push_back("float"); });

    f.channel->RaiseInt(7);
    f.channel->RaiseEmpty();
    f.channel->RaiseFloat(1.0f);
    EXPECT_EQ(immediate, (std::vector<std::string>{"float"}));
    EXPECT_TRUE(f.calls.empty());

    // Paused time does not count.
    f.tw->GetTime().SetTimeScale(0.0f);
    f.tw.AdvanceReal(5.0);
    EXPECT_TRUE(f.calls.empty());
    f.tw->GetTime().SetTimeScale(1.0f);
    // 1.9 is just short of the 2 second delay and 1.9 + 0.2 = 2.1 is just past it, with the five
    // paused seconds left out. The raise order survives the wait, and the integer keeps its 7.
    f.tw.AdvanceScaled(1.9);
    EXPECT_TRUE(f.calls.empty());
    f.tw.AdvanceScaled(0.2);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"late:7", "late"}));
}

TEST(GameEvent, AChainThatLoopsBackIsStopped)
{
    ChannelFixture f;
    GameEvent* other = f.Channel("Data/Channels/Other");
    f.channel->SetDefaultGameEventTOCall(other);
    other->SetDefaultGameEventTOCall(f.channel);
    // The two channels call each other, so without a stop a single raise would go round for ever.
    // The bounds below show that the other channel is reached and that the loop ends, without
    // fixing the depth at which it does.
    int raised = 0;
    other->OnRaiseEmpty.Add([&raised] { ++raised; });
    f.channel->RaiseEmpty();
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, 100);
    EXPECT_TRUE(f.tw.Log().Contains("chained channels loop back", engine::LogLevel::Error));
}

} // namespace
