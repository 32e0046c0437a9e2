/*
 * Delivers a raise to the channel's scene listeners, then its code subscribers, then the chained
 * channel. The typed Raise methods only pair a listener method with the matching subscriber event,
 * and Fire keeps the common order. The chained channel is raised empty, so a payload goes no
 * further than the channel it was raised on.
 */
#include "game/core/GameEvent.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/core/GameEventListeners.h"

#include <algorithm>

namespace DataSystem
{

SILK_REGISTER_ASSET(GameEvent);

namespace
{
// Chains are asset data; a chain that comes back into itself would raise for ever.
constexpr int MAX_CHAIN_DEPTH = 32;
} // namespace

template <class Call> void GameEvent::CallListeners(Call&& call)
{
    // Going backwards lets a listener remove itself without another being skipped: of three, the
    // one at index 2 can erase itself and 0 and 1 stay in place.
    for (size_t i = listeners.size(); i-- > 0;)
    {
        // A listener that unregistered several others may have shrunk the list past this index.
        if (i >= listeners.size()) continue;
        // A handle that no longer yields a listener is passed over, but its entry stays in the
        // list.
        if (GameEventListeners* listener = listeners[i].Get()) call(*listener);
    }
}

void GameEvent::RaiseChained()
{
    if (!defaultGameEventToCall) return;
    // The count is kept per channel and grows when the chain returns here while an earlier chained
    // raise is still running. A channel chained to itself runs its listeners 33 times before the
    // error stops it.
    if (chainDepth >= MAX_CHAIN_DEPTH)
    {
        engine::Log::Error("GameEvent '" + Name() + "': chained channels loop back; chain stopped");
        return;
    }
    ++chainDepth;
    defaultGameEventToCall->RaiseEmpty();
    --chainDepth;
}

// The type_identity_t keeps the payload out of template deduction, so the listener method alone
// fixes the argument types.
template <class... Given, class... Payload>
void GameEvent::Fire(void (GameEventListeners::*handOn)(Given...), engine::Event<Payload...>& subscribers,
                     std::type_identity_t<Given>... payload)
{
    CallListeners([&](GameEventListeners& l) { (l.*handOn)(payload...); });
    subscribers.Raise(payload...);
    RaiseChained();
}

void GameEvent::RaiseEmpty()
{
    Fire(&GameEventListeners::RaiseEmpty, OnRaiseEmpty);
}

void GameEvent::RaiseVector3(const engine::Vector3& position)
{
    Fire(&GameEventListeners::RaiseVector3, OnRaiseVector3, position);
}

void GameEvent::RaiseInt(int value)
{
    Fire(&GameEventListeners::RaiseInt, OnRaiseInt, value);
}

void GameEvent::RaiseFloat(float value)
{
    Fire(&GameEventListeners::RaiseFloat, OnRaiseFloat, value);
}

void GameEvent::RaiseString(const std::string& text)
{
    Fire(&GameEventListeners::RaiseString, OnRaiseString, text);
}

void GameEvent::RaiseBool(bool value)
{
    Fire(&GameEventListeners::RaiseBool, OnRaiseBool, value);
}

void GameEvent::RaiseSomeoneDied(engine::GameObject* someone, float respawnDelay)
{
    Fire(&GameEventListeners::RaiseSomeoneDied, OnSomeoneDied, someone, respawnDelay);
}

void GameEvent::RaiseIntVector3(int value, const engine::Vector3& position)
{
    Fire(&GameEventListeners::RaiseIntVector3, OnRaiseIntVector3, value, position);
}

void GameEvent::RaiseTransform(engine::Transform* placement)
{
    Fire(&GameEventListeners::RaiseTransform, OnRaiseTransform, placement);
}

void GameEvent::RaiseActionBool(const std::function<void(bool)>& action)
{
    Fire(&GameEventListeners::RaiseActionBool, OnActionBoolRaise, action);
}

void GameEvent::RegisterListener(GameEventListeners& listener)
{
    // Names are recorded separately from the handles: listeners sharing a name share one entry,
    // and unregistering leaves it there.
    if (registeredListeners)
    {
        const std::string& name = listener.Name();
        if (std::find(registeredListeners->begin(), registeredListeners->end(), name) ==
            registeredListeners->end())
            registeredListeners->push_back(name);
    }
    const engine::Handle<GameEventListeners> handle(&listener);
    // Registering twice keeps one entry, so one unregister is enough to remove it.
    if (std::find(listeners.begin(), listeners.end(), handle) == listeners.end()) listeners.push_back(handle);
}

void GameEvent::UnregisterListener(GameEventListeners& listener)
{
    const engine::Handle<GameEventListeners> handle(&listener);
    auto found = std::find(listeners.begin(), listeners.end(), handle);
    if (found != listeners.end()) listeners.erase(found);
}

} // namespace DataSystem
