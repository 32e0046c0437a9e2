#pragma once

#include "engine/event/Connection.h"
#include "game/player/states/PlayerStates.h"

namespace Player::StateMachine::States
{

/// The machine's first state: waits for the restore, sets the spider up from the model and the tree, waits
/// for the nest's respawn door to open and hands over to the resurrection (then to the branch choice when
/// the restored branch is complete and has children).
class InitState : public PlayerState
{
    SILK_TYPE(InitState)
public:
    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// Leaves the door's event.
    void EndExit() override;
    /// The door has opened.
    void OpenDoor() { _waiter = false; }

private:
    bool _waiter = true;
    engine::ScopedConnection doorOpened;
};

} // namespace Player::StateMachine::States
