#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "game/world/spiders/statemachines/states/SpiderState.h"
#include "game/world/units/humans/Human.h"

namespace Spiders::StateMachines::States
{

/// A worker wraps a corpse: it walks to it, spins the cocoon for 1.5 s and takes it on its stack.
class CocoonCreationState : public SpiderState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(CocoonCreationState)
public:
    /// Seconds the cocoon takes to fill.
    static constexpr float CREATION_TIME = 1.5f;

    using SpiderState::SpiderState;
    /// One human argument: the corpse.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    /// Forgets the corpse and the progress.
    void EndExit() override;
    /// The corpse, or null once it is gone.
    Units::Human* Target() const { return _target.Get(); }

private:
    void CocoonCreated();
    engine::Handle<Units::Human> _target;
    engine::ScopedConnection createdConnection;
    bool _isInProgress = false;
    bool _reachCreatingDistance = false;
};

} // namespace Spiders::StateMachines::States
