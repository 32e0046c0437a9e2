/*
 * Relays each raise received from a GameEvent to the matching event on this component. OnEnable
 * and OnDisable bracket the registration, and the Raise methods forward their arguments unchanged.
 * Only RaiseEmpty and RaiseInt look at delay: above zero they start a routine that waits before
 * raising.
 */
#include "game/core/GameEventListeners.h"
#include "engine/scene/ComponentRegistry.h"

namespace DataSystem
{

SILK_REGISTER_COMPONENT(GameEventListeners);

void GameEventListeners::OnEnable()
{
    registeredWith = gameEvent;
    if (registeredWith) registeredWith->RegisterListener(*this);
}

void GameEventListeners::OnDisable()
{
    // Uses the stored channel because SetEvent may have replaced gameEvent while enabled;
    // unregistering from the new one would leave the old registration behind.
    if (registeredWith) registeredWith->UnregisterListener(*this);
    registeredWith = nullptr;
}

engine::Routine GameEventListeners::DelayedEmpty(double seconds)
{
    co_yield engine::WaitSeconds{seconds};
    OnRaiseEmpty.Raise();
}

engine::Routine GameEventListeners::DelayedInt(double seconds, int value)
{
    co_yield engine::WaitSeconds{seconds};
    OnRaiseInt.Raise(value);
}

void GameEventListeners::RaiseEmpty()
{
    if (delay > 0.0f)
        StartRoutine(DelayedEmpty(delay));
    else
        OnRaiseEmpty.Raise();
}

void GameEventListeners::RaiseInt(int value)
{
    // Each delayed raise runs its own routine with its own copy of value: with delay 2,
    // RaiseInt(5) and RaiseInt(7) one second apart wait separately.
    if (delay > 0.0f)
        StartRoutine(DelayedInt(delay, value));
    else
        OnRaiseInt.Raise(value);
}

void GameEventListeners::RaiseVector3(const engine::Vector3& position)
{
    OnRaiseVector3.Raise(position);
}

void GameEventListeners::RaiseFloat(float value)
{
    OnRaiseFloat.Raise(value);
}

void GameEventListeners::RaiseString(const std::string& text)
{
    OnRaiseString.Raise(text);
}

void GameEventListeners::RaiseBool(bool value)
{
    OnRaiseBool.Raise(value);
}

void GameEventListeners::RaiseSomeoneDied(engine::GameObject* someone, float respawnDelay)
{
    OnSomeoneDied.Raise(someone, respawnDelay);
}

void GameEventListeners::RaiseIntVector3(int value, const engine::Vector3& position)
{
    OnRaiseIntVector3.Raise(value, position);
}

void GameEventListeners::RaiseTransform(engine::Transform* placement)
{
    OnRaiseTransform.Raise(placement);
}

void GameEventListeners::RaiseActionBool(const std::function<void(bool)>& action)
{
    OnRaiseActionBool.Raise(action);
}

} // namespace DataSystem
