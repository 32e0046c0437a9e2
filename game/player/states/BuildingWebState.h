#pragma once

#include "game/nest/FillingZone.h"
#include "game/player/states/PlayerStates.h"

#include <functional>

namespace Player::StateMachine::States
{

/// Weaves a web on a filling zone: the zone's build timer runs while the spider stays; the stick or an
/// enemy takes it away and the zone throws its progress away.
class BuildingWebState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(BuildingWebState)
public:
    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One argument that is a filling zone.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// Legs on, "Repair" off, the zone's timer stopped, the slider hidden.
    void EndExit() override;
    /// The zone being woven, or null.
    Nest::FillingZone* Zone() const { return _fillingZone.Get(); }

private:
    engine::Handle<Nest::FillingZone> _fillingZone;
};

/// Runs a timed action with the radial progress (opening the egg-laying screen, repairing a tower); the
/// stick or an enemy breaks it off, and with the egg-laying screen current it finishes at once.
class LongActionState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(LongActionState)
public:
    /// The egg-laying screen's class name: with it current the action finishes at once.
    static constexpr const char* OVIPOSITOR_SCREEN = "OvipositorScreen";

    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// Two arguments: the duration (a float) and the action.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// The slider hidden.
    void EndExit() override;

private:
    float _cooldown = 0.0f;
    std::function<void()> _action;
};

} // namespace Player::StateMachine::States
