#pragma once

#include "game/core/statemachine/StateArgs.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

namespace StateMachine
{

/// A request to switch state: the key type of the next state and the arguments for it (possibly none).
/// The arguments are kept in the request itself, so a request allocates nothing.
class StateBeginExitEventArgs
{
public:
    /// A request for the state stored under `nextState`, with arguments.
    explicit StateBeginExitEventArgs(std::type_index nextState, StateArgs args = {})
        : nextState(nextState), args(std::move(args))
    {
    }

    /// A request for the state stored under TState, with the given arguments.
    template <class TState, class... A> static StateBeginExitEventArgs To(A&&... arguments)
    {
        if constexpr (sizeof...(A) > 0)
            return StateBeginExitEventArgs(std::type_index(typeid(TState)),
                                           StateArgs(std::forward<A>(arguments)...));
        else
            return StateBeginExitEventArgs(std::type_index(typeid(TState)));
    }

    /// The key type of the state to switch to.
    std::type_index NextState() const { return nextState; }
    /// The arguments for the next state.
    const StateArgs& Args() const { return args; }

private:
    std::type_index nextState;
    StateArgs args;
};

} // namespace StateMachine
