#pragma once

#include "game/player/states/PlayerStates.h"

#include <optional>
#include <typeindex>
#include <vector>

namespace Player::StateMachine::States
{

/// The spider grows out of the respawn door and walks to the door's start point; after 2 s the state given
/// in the arguments, else idle.
class ResurrectState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(ResurrectState)
public:
    /// Seconds of the walk out of the door.
    static constexpr float WALK_DURATION = 2.0f;
    /// Seconds of the growth.
    static constexpr float GROW_DURATION = 1.0f;

    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One state type: where to go afterwards; any other list keeps the previous value.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// The next state is forgotten.
    void EndExit() override;

private:
    std::optional<std::type_index> _nextState;
};

} // namespace Player::StateMachine::States
