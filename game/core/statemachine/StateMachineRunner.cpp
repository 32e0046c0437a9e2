#include "game/core/statemachine/StateMachineRunner.h"
#include "engine/scene/ComponentRegistry.h"

namespace StateMachine
{

SILK_REGISTER_COMPONENT(StateMachineRunner);

void StateMachineRunner::Awake()
{
    if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void StateMachineRunner::OnDestroy()
{
    endConnection.Disconnect();
}

void StateMachineRunner::StartFSM(std::unique_ptr<StateMachine> fsm)
{
    if (!fsm) return;
    endConnection.Disconnect();
    StopAllRoutines();
    machine = std::move(fsm);
    endConnection = machine->OnStateMachineEnd.Add(this, &StateMachineRunner::OnMachineEnded);
    RunFSM(*machine);
}

void StateMachineRunner::RunFSM(StateMachine& fsm)
{
    fsm.SetForceQuit(false);
    ++starting;
    StartRoutine(fsm.Execute());
    --starting;
}

void StateMachineRunner::OnMachineEnded(StateMachine& fsm)
{
    if (starting == 0)
    {
        RunFSM(fsm);
        return;
    }
    // The machine ended inside the very start that ran it (a state with no step at all): starting it again
    // here would recurse without end, so the restart waits for the next frame.
    engine::Handle<StateMachineRunner> self(this);
    GetWorld().Post(
        [self]
        {
            StateMachineRunner* runner = self.Get();
            if (runner && runner->machine && runner->IsActiveAndEnabled()) runner->RunFSM(*runner->machine);
        });
}

} // namespace StateMachine
