#include "game/core/GameEvent.h"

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
    for (size_t i = listeners.size(); i-- > 0;)
    {
        // A listener that unregistered several others may have shrunk the list past this index.
        if (i >= listeners.size()) continue;
        if (GameEventListeners* listener = listeners[i].Get()) call(*listener);
    }
}

void GameEvent::RaiseChained()
{
    if (!defaultGameEventToCall) return;
    if (chainDepth >= MAX_CHAIN_DEPTH)
    {
        engine::Log::Error("GameEvent '" + Name() + "': chained channels loop back; chain stopped");
        return;
    }
    ++chainDepth;
    defaultGameEventToCall->RaiseEmpty();
    --chainDepth;
}

void GameEvent::RaiseEmpty()
{
    CallListeners([](GameEventListeners& l) { l.RaiseEmpty(); });
    OnRaiseEmpty.Raise();
    RaiseChained();
}

void GameEvent::RaiseVector3(const engine::Vector3& position)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseVector3(position); });
    OnRaiseVector3.Raise(position);
    RaiseChained();
}

void GameEvent::RaiseInt(int value)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseInt(value); });
    OnRaiseInt.Raise(value);
    RaiseChained();
}

void GameEvent::RaiseFloat(float value)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseFloat(value); });
    OnRaiseFloat.Raise(value);
    RaiseChained();
}

void GameEvent::RaiseString(const std::string& text)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseString(text); });
    OnRaiseString.Raise(text);
    RaiseChained();
}

void GameEvent::RaiseBool(bool value)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseBool(value); });
    OnRaiseBool.Raise(value);
    RaiseChained();
}

void GameEvent::RaiseSomeoneDied(engine::GameObject* someone, float respawnDelay)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseSomeoneDied(someone, respawnDelay); });
    OnSomeoneDied.Raise(someone, respawnDelay);
    RaiseChained();
}

void GameEvent::RaiseIntVector3(int value, const engine::Vector3& position)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseIntVector3(value, position); });
    OnRaiseIntVector3.Raise(value, position);
    RaiseChained();
}

void GameEvent::RaiseTransform(engine::Transform* placement)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseTransform(placement); });
    OnRaiseTransform.Raise(placement);
    RaiseChained();
}

void GameEvent::RaiseActionBool(const std::function<void(bool)>& action)
{
    CallListeners([&](GameEventListeners& l) { l.RaiseActionBool(action); });
    OnActionBoolRaise.Raise(action);
    RaiseChained();
}

void GameEvent::RegisterListener(GameEventListeners& listener)
{
    if (registeredListeners)
    {
        const std::string& name = listener.Name();
        if (std::find(registeredListeners->begin(), registeredListeners->end(), name) ==
            registeredListeners->end())
            registeredListeners->push_back(name);
    }
    const engine::Handle<GameEventListeners> handle(&listener);
    if (std::find(listeners.begin(), listeners.end(), handle) == listeners.end()) listeners.push_back(handle);
}

void GameEvent::UnregisterListener(GameEventListeners& listener)
{
    const engine::Handle<GameEventListeners> handle(&listener);
    auto found = std::find(listeners.begin(), listeners.end(), handle);
    if (found != listeners.end()) listeners.erase(found);
}

} // namespace DataSystem
