#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace DataSystem
{

class GameEventListeners;

/// An event channel: a settings asset that scene listeners register with while they are enabled. A raise
/// calls the registered listeners from the last registered to the first, then the channel's own subscriber
/// event of that payload kind, then raises the chained channel (if one is set) without payload. Which
/// channels exist and what their listeners do is scene and asset data.
class GameEvent : public engine::SettingsAsset
{
    SILK_TYPE(GameEvent)

    /// Code subscribers of a raise without payload.
    engine::Event<> OnRaiseEmpty;
    /// Code subscribers of a position raise.
    engine::Event<engine::Vector3> OnRaiseVector3;
    /// Code subscribers of an integer raise.
    engine::Event<int> OnRaiseInt;
    /// Code subscribers of a float raise.
    engine::Event<float> OnRaiseFloat;
    /// Code subscribers of a text raise.
    engine::Event<const std::string&> OnRaiseString;
    /// Code subscribers of a bool raise.
    engine::Event<bool> OnRaiseBool;
    /// Code subscribers of a death raise: the object and its respawn delay in seconds.
    engine::Event<engine::GameObject*, float> OnSomeoneDied;
    /// Code subscribers of an integer-and-position raise.
    engine::Event<int, engine::Vector3> OnRaiseIntVector3;
    /// Code subscribers of a placement raise.
    engine::Event<engine::Transform*> OnRaiseTransform;
    /// Code subscribers of a raise that carries an action taking a bool.
    engine::Event<const std::function<void(bool)>&> OnActionBoolRaise;

    /// Raises without payload.
    void RaiseEmpty();
    /// Raises with a position.
    void RaiseVector3(const engine::Vector3& position);
    /// Raises with an integer.
    void RaiseInt(int value);
    /// Raises with a float.
    void RaiseFloat(float value);
    /// Raises with a text.
    void RaiseString(const std::string& text);
    /// Raises with a bool.
    void RaiseBool(bool value);
    /// Raises with an object and its respawn delay.
    void RaiseSomeoneDied(engine::GameObject* someone, float respawnDelay);
    /// Raises with an integer and a position.
    void RaiseIntVector3(int value, const engine::Vector3& position);
    /// Raises with a placement.
    void RaiseTransform(engine::Transform* placement);
    /// Raises with an action taking a bool.
    void RaiseActionBool(const std::function<void(bool)>& action);

    /// Adds a listener unless it is there already (and its object name to the authoring list, when that
    /// list exists and lacks it).
    void RegisterListener(GameEventListeners& listener);
    /// Removes a listener when it is there.
    void UnregisterListener(GameEventListeners& listener);

    /// The registered listeners, in registration order.
    const std::vector<engine::Handle<GameEventListeners>>& Listeners() const { return listeners; }
    /// The object names of registered listeners kept for the authoring tool (absent unless authored).
    const std::optional<std::vector<std::string>>& RegisteredListeners() const { return registeredListeners; }
    /// The channel raised without payload after every raise of this one, or null.
    GameEvent* DefaultGameEventTOCall() const { return defaultGameEventToCall; }
    /// Sets the chained channel (null for none).
    void SetDefaultGameEventTOCall(GameEvent* channel) { defaultGameEventToCall = channel; }
    /// Authoring data: the method the tool offers; not used at run time.
    const std::string& GetMethodToCall() const { return methodToCall; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("DefaultGameEventTOCall", defaultGameEventToCall);
        v("registeredListeners", registeredListeners);
        v("MethodToCall", methodToCall);
        v("methodSet", methodSet);
        v("lockedMethod", lockedMethod);
    }

private:
    /// Calls each registered listener from the last to the first. A listener may unregister itself or
    /// others during its call: the index is checked against the current size before every call.
    template <class Call> void CallListeners(Call&& call);
    /// Raises the chained channel, refusing a chain that loops back into a raise still running.
    void RaiseChained();

    std::vector<engine::Handle<GameEventListeners>> listeners;
    GameEvent* defaultGameEventToCall = nullptr;
    std::optional<std::vector<std::string>> registeredListeners;
    std::string methodToCall;
    bool methodSet = false;
    bool lockedMethod = false;
    int chainDepth = 0;
};

} // namespace DataSystem
