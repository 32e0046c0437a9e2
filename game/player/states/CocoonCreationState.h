#pragma once

#include "engine/event/Connection.h"
#include "game/core/IQuestGate.h"
#include "game/player/states/PlayerStates.h"

#include <functional>

namespace Units
{
class IWrappable;
}

namespace Player::StateMachine::States
{

/// Wraps a human corpse into a cocoon for the stack. The stick or an enemy takes the spider away; a full
/// stack leaves the corpse wrapped on the ground with the "full" notice shown.
class CocoonCreationState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(CocoonCreationState)
public:
    explicit CocoonCreationState(PlayerContext& context);
    engine::Routine Execute() override;
    /// One argument that is a corpse: the target.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// Legs on, "Repair" off, the notice hidden, the target forgotten.
    void EndExit() override;

    /// Seconds a wrap takes for a cocooning parameter: a tenth of it, halved during the tutorial's first
    /// quests (block below 0, or block 0 up to quest 1).
    static float CreationTime(int cocooningTime, IQuestGate::IDPairValue gate);
    /// The corpse being wrapped, or null.
    Units::IWrappable* Target() const;

private:
    void CocoonCreated();
    void StartCreation();

    Units::IWrappable* _target = nullptr;
    engine::Handle<engine::Component> targetOwner;
    engine::ScopedConnection created;
    std::function<void()> startAction;
    bool _inProgress = false;
    bool _vibrated = false;
};

} // namespace Player::StateMachine::States
