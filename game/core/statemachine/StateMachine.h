#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/statemachine/IState.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace StateMachine
{

/// A machine of stepped states. The owner runs Execute as a routine of its own component; each resumption
/// runs one step of the current state and passes the step's wait on to the owner. A switch request
/// (HandleStateBeginExit, from the state's begin-exit event or from outside) only sets the pending state;
/// the last request before the end of a step wins. After a step the machine leaves the state when its
/// sequence ended, a next state is pending or ForceQuit is set; with a pending state the new state's first
/// step runs at once, in the same resumption, and the old step's wait is dropped. Subclasses fill the
/// state table in their constructor and set the first state.
class StateMachine : public IStateMachine
{
public:
    /// An empty machine; the subclass's constructor fills the table and sets the first state.
    StateMachine() = default;
    /// Ends the subscription to the current state.
    ~StateMachine() override;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// The machine's class name for console lines (subclasses put SILK_TYPE first in their body).
    virtual const char* TypeName() const { return "StateMachine"; }

    /// The current state, or null.
    IState* State() const { return state; }
    /// Makes a state current: subscribes the machine to its begin-exit event, writes "New state: " with
    /// debug on, and raises OnStateChanged.
    void SetState(IState* value);
    /// The pending next state, or null.
    IState* PendingState() const { return nextState; }
    /// Whether Execute runs.
    bool Running() const { return running; }
    /// Whether Execute leaves the current state after its next step and ends (never cleared here).
    bool ForceQuit() const { return forceQuit; }
    /// Sets ForceQuit.
    void SetForceQuit(bool value) { forceQuit = value; }

    /// For an owner that stopped the run from outside (its object went back to a pool): the pending
    /// request is dropped and the current state, unless the run already left it, gets its EndExit; the
    /// state stays current, so the owner sets the state it starts from before running again.
    void Stop();

    /// The begin-exit handler: the state stored under the request's key becomes the pending state, and an
    /// argument-taking state gets the request's arguments at once. Switch operations of subclasses call it;
    /// a subclass may refuse a request that must not replace the pending one.
    virtual void HandleStateBeginExit(const IState* sender, const StateBeginExitEventArgs& e);

    /// The run, one step per resumption.
    engine::Routine Execute() override;

    /// The state stored under key TKey, as TState, or null.
    template <class TKey, class TState = TKey> TState* GetState() const
    {
        auto found = states.find(std::type_index(typeid(TKey)));
        return found == states.end() ? nullptr : dynamic_cast<TState*>(found->second.get());
    }

    /// Raised when Execute ends with nothing pending.
    engine::Event<StateMachine&> OnStateMachineEnd;
    /// Raised on every change of the current state.
    engine::Event<IState&> OnStateChanged;

protected:
    /// Adds a state made here under key TKey (a specialised state may stand under the key of the state it
    /// replaces); returns it.
    template <class TKey, class TState = TKey, class... A> TState& AddState(A&&... args)
    {
        static_assert(std::is_base_of_v<IState, TState>, "states implement IState");
        auto owned = std::make_unique<TState>(std::forward<A>(args)...);
        TState& added = *owned;
        AddState(std::type_index(typeid(TKey)), std::move(owned));
        return added;
    }
    /// Adds a state under a key type, replacing one already there.
    void AddState(std::type_index key, std::unique_ptr<IState> value);

    /// The state table, by the key under which callers request each state.
    std::unordered_map<std::type_index, std::unique_ptr<IState>> states;
    /// Console lines on.
    bool debug = false;

    /// Makes the state under key TKey final: once it is asked for, no request for another state replaces it
    /// before the switch (a unit's death, which the dying unit's own state could otherwise take back with
    /// its next step and leave it dead on its feet). Setting a state directly (a new life) ends the hold.
    template <class TKey> void SetFinalState() { finalState = std::type_index(typeid(TKey)); }

private:
    void Write(const char* message) const;
    void Leave();

    std::optional<std::type_index> finalState;
    bool finalAsked = false;

    IState* state = nullptr;
    IState* nextState = nullptr;
    bool running = false;
    bool forceQuit = false;
    bool stateLeft = false;
    engine::Connection stateConnection;
};

} // namespace StateMachine
