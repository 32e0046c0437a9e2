#pragma once

#include "engine/event/Connection.h"
#include "engine/routine/Routine.h"
#include "game/core/statemachine/StateBeginExitEventArgs.h"

#include <functional>

namespace StateMachine
{

/// A state of a machine: a stepped routine taken afresh at every entry, whose steps may yield waits that
/// the machine's owner honours. The state asks for a switch by raising its begin-exit event.
class IState
{
public:
    /// The form of a begin-exit handler: the state that asks (null from outside) and the request.
    using BeginExitHandler = std::function<void(const IState* sender, const StateBeginExitEventArgs& e)>;

    virtual ~IState() = default;

    /// The state's class name, as console lines write it (SILK_TYPE gives it).
    virtual const char* TypeName() const = 0;
    /// A new sequence of the state's steps; one step runs per resumption.
    virtual engine::Routine Execute() = 0;
    /// Subscribes a handler to the begin-exit event.
    virtual engine::Connection AddBeginExitHandler(BeginExitHandler handler) = 0;
    /// Removes a handler added with AddBeginExitHandler.
    virtual void RemoveBeginExitHandler(const engine::Connection& connection) = 0;
    /// Called once when the machine leaves the state: undo what the state set up.
    virtual void EndExit() = 0;
};

/// A state that takes the arguments of the request that switches to it, before it is entered.
class IStateWithParams
{
public:
    virtual ~IStateWithParams() = default;
    /// The request's arguments (possibly empty).
    virtual void SetArgs(const StateArgs& args) = 0;
};

/// Anything run as a machine: a sequence of steps for its owner's routine.
class IStateMachine
{
public:
    virtual ~IStateMachine() = default;
    /// The run as a stepped routine.
    virtual engine::Routine Execute() = 0;
};

} // namespace StateMachine
