#include "game/core/statemachine/StateMachine.h"

#include "engine/log/Log.h"
#include "game/core/LoggerExtensions.h"

#include <string>
#include <utility>

namespace StateMachine
{

StateMachine::~StateMachine()
{
    // The states die with the machine, but a connection must not outlive the handler's object.
    stateConnection.Disconnect();
}

void StateMachine::Write(const char* message) const
{
    if (debug) Tools::LoggerExtensions::LogFormat(message, *this, engine::Color::Green);
}

void StateMachine::AddState(std::type_index key, std::unique_ptr<IState> value)
{
    if (!value) return;
    auto found = states.find(key);
    if (found != states.end())
    {
        if (state == found->second.get()) state = nullptr;
        if (nextState == found->second.get()) nextState = nullptr;
        found->second = std::move(value);
        return;
    }
    states.emplace(key, std::move(value));
}

void StateMachine::SetState(IState* value)
{
    // One subscription at a time, so a state made current twice does not hear its requests twice.
    stateConnection.Disconnect();
    state = value;
    stateLeft = false;
    finalAsked = false;
    if (!state) return;
    stateConnection = state->AddBeginExitHandler(
        [this](const IState* sender, const StateBeginExitEventArgs& e) { HandleStateBeginExit(sender, e); });
    if (debug)
        Tools::LoggerExtensions::LogFormat("New state: ", state->TypeName(), TypeName(),
                                           engine::Color::Green);
    OnStateChanged.Raise(*state);
}

void StateMachine::HandleStateBeginExit(const IState* /*sender*/, const StateBeginExitEventArgs& e)
{
    if (finalAsked && nextState && e.NextState() != *finalState) return;
    auto found = states.find(e.NextState());
    if (found == states.end() || !found->second)
    {
        // A request outside the table is a fault of the caller; the machine carries on as it was.
        engine::Log::Error(Tools::LoggerExtensions::Format(
            std::string("no state under the requested key ") + e.NextState().name(), TypeName()));
        return;
    }
    nextState = found->second.get();
    if (auto* withParams = dynamic_cast<IStateWithParams*>(nextState)) withParams->SetArgs(e.Args());
    if (finalState && e.NextState() == *finalState) finalAsked = true;
}

void StateMachine::Stop()
{
    nextState = nullptr;
    running = false;
    if (state && !stateLeft) Leave();
}

void StateMachine::Leave()
{
    stateLeft = true;
    if (state) state->RemoveBeginExitHandler(stateConnection);
    stateConnection = engine::Connection();
    if (state) state->EndExit();
}

engine::Routine StateMachine::Execute()
{
    Write("Start of FSM");
    running = true;
    engine::Routine steps = state ? state->Execute() : engine::Routine();
    // States that keep handing over to each other at once cannot hold the frame: a resumption enters at
    // most as many states as the table holds, then waits a frame (with one warning a run) to enter more.
    size_t entered = 0;
    bool warned = false;
    for (;;)
    {
        const bool more = steps && steps.MoveNext();
        if (!more || nextState || forceQuit)
        {
            Leave();
            if (!nextState)
            {
                Write("End of FSM");
                running = false;
                OnStateMachineEnd.Raise(*this);
                co_return;
            }
            // Cleared before the switch, so a request made by an OnStateChanged handler is not lost.
            IState* entering = std::exchange(nextState, nullptr);
            SetState(entering);
            if (++entered > states.size())
            {
                if (!warned)
                    engine::Log::Warning(Tools::LoggerExtensions::Format(
                        std::string("states hand over to each other within one step; ") + state->TypeName() +
                            " waits a frame",
                        TypeName()));
                warned = true;
                entered = 0;
                co_yield engine::WaitNextFrame{};
            }
            steps = state->Execute();
            continue;
        }
        entered = 0;
        co_yield steps.Current();
    }
}

} // namespace StateMachine
