#pragma once

#include <any>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace StateMachine
{

/// A request to switch state: the key type of the next state and the arguments for it (possibly none).
class StateBeginExitEventArgs
{
public:
    /// A request for the state stored under `nextState`, with arguments.
    explicit StateBeginExitEventArgs(std::type_index nextState, std::vector<std::any> args = {})
        : nextState(nextState), args(std::move(args))
    {
    }

    /// A request for the state stored under TState, with the given arguments.
    template <class TState, class... A> static StateBeginExitEventArgs To(A&&... arguments)
    {
        std::vector<std::any> list;
        if constexpr (sizeof...(A) > 0)
        {
            list.reserve(sizeof...(A));
            (list.emplace_back(std::forward<A>(arguments)), ...);
        }
        return StateBeginExitEventArgs(std::type_index(typeid(TState)), std::move(list));
    }

    /// The key type of the state to switch to.
    std::type_index NextState() const { return nextState; }
    /// The arguments for the next state.
    const std::vector<std::any>& Args() const { return args; }

private:
    std::type_index nextState;
    std::vector<std::any> args;
};

} // namespace StateMachine
