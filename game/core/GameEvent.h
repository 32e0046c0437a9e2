#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace DataSystem
{

class GameEventListeners;

// The payload kinds of a channel, shared by its code subscribers and its scene listeners.

/// A position payload.
using EventVector3 = engine::Event<engine::Vector3>;
/// An integer payload.
using EventInt = engine::Event<int>;
/// A float payload.
using EventFloat = engine::Event<float>;
/// A text payload.
using EventString = engine::Event<const std::string&>;
/// A bool payload.
using EventBool = engine::Event<bool>;
/// An object and its respawn delay.
using EventSomeoneDied = engine::Event<engine::GameObject*, float>;
/// An integer and a position.
using EventIntIntVector3 = engine::Event<int, engine::Vector3>;
/// A placement.
using EventTransform = engine::Event<engine::Transform*>;
/// An action taking a bool.
using EventActionBool = engine::Event<const std::function<void(bool)>&>;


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
    EventVector3 OnRaiseVector3;
    /// Code subscribers of an integer raise.
    EventInt OnRaiseInt;
    /// Code subscribers of a float raise.
    EventFloat OnRaiseFloat;
    /// Code subscribers of a text raise.
    EventString OnRaiseString;
    /// Code subscribers of a bool raise.
    EventBool OnRaiseBool;
    /// Code subscribers of a death raise: the object and its respawn delay in seconds.
    EventSomeoneDied OnSomeoneDied;
    /// Code subscribers of an integer-and-position raise.
    EventIntIntVector3 OnRaiseIntVector3;
    /// Code subscribers of a placement raise.
    EventTransform OnRaiseTransform;
    /// Code subscribers of a raise that carries an action taking a bool.
    EventActionBool OnActionBoolRaise;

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
    /// One raise of any payload kind: the listeners' handler of that kind, then the subscribers, then the
    /// chained channel.
    template <class... Given, class... Payload>
    void Fire(void (GameEventListeners::*handOn)(Given...), engine::Event<Payload...>& subscribers,
              std::type_identity_t<Given>... payload);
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
