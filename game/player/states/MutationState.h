#pragma once

#include "engine/event/Connection.h"
#include "game/player/states/PlayerStates.h"

#include <cstdint>

namespace Player::StateMachine::States
{

/// The choice of a child branch: pauses the game and opens the branch-choice screen with the current
/// branch's first two children. The branch change requests the level-up that follows; a choice that leaves
/// nothing pending (a child the tree does not hold) goes back to idle.
class MutationState : public PlayerState
{
    SILK_TYPE(MutationState)
public:
    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// Left before the choice (a death): the game resumes, the choice screen makes way for the game screen
    /// and the choice is held for the next idle.
    void EndExit() override;
    /// The screen's choice.
    void OnMutationChoose(int32_t newBranch);

private:
    void Resume() const;

    bool _waiter = false;
    engine::ScopedConnection choice;
};

} // namespace Player::StateMachine::States
