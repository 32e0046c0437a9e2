#pragma once

#include "engine/event/Connection.h"
#include "engine/scene/GameObject.h"
#include "game/core/statemachine/StateMachine.h"

#include <memory>

namespace StateMachine
{

/// Runs a machine as its own routine and starts it again whenever it ends, from its last current state.
/// Kept across scene changes. The game's owners run their machines themselves.
class StateMachineRunner : public engine::Component
{
    SILK_TYPE(StateMachineRunner)

    /// Keeps its object across scene changes (when it is a root).
    void Awake() override;
    /// Ends the subscription to the machine's end.
    void OnDestroy() override;

    /// Takes the machine, subscribes RunFSM to its end and runs it.
    void StartFSM(std::unique_ptr<StateMachine> fsm);
    /// Clears the machine's ForceQuit and starts its Execute as this component's routine.
    void RunFSM(StateMachine& fsm);
    /// The machine this runner runs, or null.
    StateMachine* FiniteStateMachine() const { return machine.get(); }

private:
    void OnMachineEnded(StateMachine& fsm);

    std::unique_ptr<StateMachine> machine;
    engine::ScopedConnection endConnection;
    int starting = 0;
};

} // namespace StateMachine
