#pragma once

#include "engine/event/Event.h"
#include "game/core/statemachine/IState.h"

#include <utility>

namespace StateMachine
{

/// The usual way to write a state: it owns the begin-exit event and offers RequestExit to raise it.
class StateBase : public IState
{
public:
    /// Subscribes to this state's begin-exit event.
    engine::Connection AddBeginExitHandler(BeginExitHandler handler) override
    {
        return onBeginExit.Add(std::move(handler));
    }
    /// Ends a subscription made with AddBeginExitHandler.
    void RemoveBeginExitHandler(const engine::Connection& connection) override
    {
        engine::Connection copy = connection;
        copy.Disconnect();
    }
    /// Nothing to undo by default.
    void EndExit() override {}

protected:
    /// Asks the machine to switch to the state stored under TNext, with arguments.
    template <class TNext, class... A> void RequestExit(A&&... args)
    {
        onBeginExit.Raise(this, StateBeginExitEventArgs::To<TNext>(std::forward<A>(args)...));
    }
    /// Asks the machine for a switch described by a ready request.
    void RequestExit(const StateBeginExitEventArgs& request) { onBeginExit.Raise(this, request); }

private:
    engine::Event<const IState*, const StateBeginExitEventArgs&> onBeginExit;
};

} // namespace StateMachine
