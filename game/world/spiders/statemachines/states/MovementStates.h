#pragma once

#include "game/world/spiders/statemachines/states/SpiderState.h"

namespace Spiders::StateMachines::States
{

/// Walks to a point, then idle. Babies use it as it is.
class MovementState : public SpiderState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(MovementState)
public:
    using SpiderState::SpiderState;
    /// One vector argument: the destination.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    /// True while the unit is still farther than 1 from its destination; also drives "IsMove".
    virtual bool IsInWaiting();
    /// The destination taken from the request.
    const engine::Vector3& DestinationPoint() const { return _destinationPoint; }

protected:
    /// The wait itself, without the animation parameter.
    virtual bool Waiting();
    engine::Vector3 _destinationPoint;
};

/// Walks only while the destination stays by the player.
class FollowerMovementState : public MovementState
{
    SILK_TYPE(FollowerMovementState)
public:
    using MovementState::MovementState;

protected:
    bool Waiting() override;
};

/// Fighters stop walking as soon as an enemy comes in sight.
class FighterMovementState : public FollowerMovementState
{
    SILK_TYPE(FighterMovementState)
public:
    using FollowerMovementState::FollowerMovementState;

protected:
    bool Waiting() override;
};

/// Workers carrying cocoons to a barn with room walk there whatever the player does.
class WorkerMovementState : public FollowerMovementState
{
    SILK_TYPE(WorkerMovementState)
public:
    using FollowerMovementState::FollowerMovementState;

protected:
    bool Waiting() override;
};

} // namespace Spiders::StateMachines::States
