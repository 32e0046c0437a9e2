#pragma once

#include "game/world/spiders/statemachines/states/SpiderState.h"

namespace Spiders::StateMachines::States
{

/// The end of a life: the unit leaves the registry, a burning one runs off first, then it falls and sinks
/// just before the pool takes it back.
class DeathState : public SpiderState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(DeathState)
public:
    /// Seconds from the start of the state until the pool takes the unit.
    static constexpr float RETURN_DELAY = 50.4f;
    /// Distance a burning unit runs before it falls.
    static constexpr float RUN_OFF_DISTANCE = 5.0f;

    using SpiderState::SpiderState;
    /// A first argument that is a bool: the burning flag.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    /// The fire hides; the flag clears.
    void EndExit() override;
    bool HoldsBodyPose() const override { return true; }
    /// Whether the unit runs off burning.
    bool IsBurning() const { return _isBurning; }

protected:
    /// The fall: every form stops and disables the agent and kills the body's tweens first, then poses the
    /// body its own way, then sinks it from 50 s on.
    virtual void Death();
    /// The fall's own pose (the fighters' flip by default).
    virtual void Fall();

private:
    bool RunOffEnded() const;
    bool _isBurning = false;
};

/// Heavier kinds play their death animation instead of flipping over.
class KnightDeathState : public DeathState
{
    SILK_TYPE(KnightDeathState)
public:
    using DeathState::DeathState;

protected:
    void Fall() override;
};

} // namespace Spiders::StateMachines::States

namespace Spiders::Recruits::StateMachines::States
{

/// The recruit's death: its animation only.
class DeathState : public Spiders::StateMachines::States::DeathState
{
    SILK_TYPE(DeathState)
public:
    using Spiders::StateMachines::States::DeathState::DeathState;

protected:
    void Fall() override;
};

} // namespace Spiders::Recruits::StateMachines::States
