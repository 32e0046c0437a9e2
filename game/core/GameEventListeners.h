#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameEvent.h"

#include <functional>
#include <string>

namespace DataSystem
{

/// Connects a channel to this object's events: registered with the channel while enabled, it hands every
/// raise of the channel on. Raises without payload or with an integer wait `delay` seconds of scaled time
/// first when `delay` is above 0 (the integer is the one of the raise); every other kind is handed on at
/// once.
class GameEventListeners : public engine::Component
{
    SILK_TYPE(GameEventListeners)

    /// Handed a raise without payload.
    engine::Event<> OnRaiseEmpty;
    /// Handed a position raise.
    EventVector3 OnRaiseVector3;
    /// Handed an integer raise.
    EventInt OnRaiseInt;
    /// Handed a float raise.
    EventFloat OnRaiseFloat;
    /// Handed a text raise.
    EventString OnRaiseString;
    /// Handed a bool raise.
    EventBool OnRaiseBool;
    /// Handed a death raise.
    EventSomeoneDied OnSomeoneDied;
    /// Handed an integer-and-position raise.
    EventIntIntVector3 OnRaiseIntVector3;
    /// Handed a placement raise.
    EventTransform OnRaiseTransform;
    /// Handed a raise carrying an action taking a bool.
    EventActionBool OnRaiseActionBool;

    /// Registers with the channel.
    void OnEnable() override;
    /// Unregisters from the channel.
    void OnDisable() override;

    /// The channel's raise without payload (delayed when `delay` is above 0).
    void RaiseEmpty();
    /// The channel's position raise.
    void RaiseVector3(const engine::Vector3& position);
    /// The channel's integer raise (delayed when `delay` is above 0).
    void RaiseInt(int value);
    /// The channel's float raise.
    void RaiseFloat(float value);
    /// The channel's text raise.
    void RaiseString(const std::string& text);
    /// The channel's bool raise.
    void RaiseBool(bool value);
    /// The channel's death raise.
    void RaiseSomeoneDied(engine::GameObject* someone, float respawnDelay);
    /// The channel's integer-and-position raise.
    void RaiseIntVector3(int value, const engine::Vector3& position);
    /// The channel's placement raise.
    void RaiseTransform(engine::Transform* placement);
    /// The channel's raise carrying an action taking a bool.
    void RaiseActionBool(const std::function<void(bool)>& action);

    /// The channel listened to.
    GameEvent* Event() const { return gameEvent; }
    /// Sets the channel; takes effect at the next enable.
    void SetEvent(GameEvent* channel) { gameEvent = channel; }
    /// Seconds of scaled time before an empty or integer raise is handed on.
    float Delay() const { return delay; }
    /// Sets the delay.
    void SetDelay(float seconds) { delay = seconds; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("Event", gameEvent);
        v("delay", delay);
        v("MethodToCall", methodToCall);
    }

private:
    engine::Routine DelayedEmpty(double seconds);
    engine::Routine DelayedInt(double seconds, int value);

    GameEvent* gameEvent = nullptr;
    float delay = 0.0f;
    std::string methodToCall;
    /// The channel this listener registered with, so it leaves the same one.
    GameEvent* registeredWith = nullptr;
};

} // namespace DataSystem
