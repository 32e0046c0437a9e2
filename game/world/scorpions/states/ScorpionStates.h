#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/statemachine/StateBase.h"

class IHealth;

namespace Units
{
class IBarn;
class IBarnPlace;
}

namespace Scorpions
{
class Scorpion;
class ScorpionRaider;
} // namespace Scorpions

namespace Scorpions::StateMachines::States
{

/// What every scorpion state reads: its scorpion, the model and the spider-side search.
class ScorpionState : public ::StateMachine::StateBase
{
public:
    explicit ScorpionState(Scorpion& scorpion) : scorpion(scorpion) {}

protected:
    /// The nearest unit of the spider side within sight, or null.
    IHealth* Search() const;
    /// Whether the scorpion's health is gone.
    bool Dead() const;
    /// Whether a unit is within `radius` (its body radius added).
    bool Within(const IHealth& target, float radius) const;
    /// The scorpion's position.
    engine::Vector3 Position() const;
    /// Whether the scorpion is farther than the reach distance from its agent's destination.
    bool FarFromDestination() const;
    /// The frame's scaled time step.
    float DeltaTime() const;
    /// The nest's barn, or null.
    Units::IBarn* Barn() const;

    Scorpion& scorpion;
};

/// Waits a frame after the spawn, then starts the agent and the animator and goes to idle.
class InitState : public ScorpionState
{
    SILK_TYPE(InitState)
public:
    /// Disables the agent.
    explicit InitState(Scorpion& scorpion);
    engine::Routine Execute() override;

protected:
    /// Animator and agent on with the model's speeds; idle requested.
    virtual void Init();
};

/// The raider's start: it remembers where it began and starts empty-handed.
class RaiderInitState : public InitState
{
    SILK_TYPE(RaiderInitState)
public:
    using InitState::InitState;

protected:
    void Init() override;
};

/// Waits until the scorpion reaches its agent's destination or sees an enemy, then attacks or wanders.
class IdleState : public ScorpionState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(IdleState)
public:
    using ScorpionState::ScorpionState;
    /// One vector argument: the start point it wanders around.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    /// The point it wanders around.
    const engine::Vector3& StartPoint() const { return startPoint; }

protected:
    virtual bool IsInWaiting();
    virtual void ExitState();
    /// A wander point around the start point.
    virtual engine::Vector3 GetDestinationPoint();

    engine::Vector3 startPoint;
};

/// The raider's idle: it looks for a stored cocoon to steal, or carries its cocoon home.
class RaiderIdleState : public IdleState
{
    SILK_TYPE(RaiderIdleState)
public:
    explicit RaiderIdleState(ScorpionRaider& raider);
    void EndExit() override;

protected:
    bool IsInWaiting() override;
    void ExitState() override;
    /// A wander point around the nest (the world origin).
    engine::Vector3 GetDestinationPoint() override;

private:
    ScorpionRaider& raider;
    /// The stored cocoon in sight, a place of the barn (checked against it before each use).
    Units::IBarnPlace* _point = nullptr;
};

/// Walks to a point until it is reached or an enemy is seen.
class MovementState : public ScorpionState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(MovementState)
public:
    using ScorpionState::ScorpionState;
    /// One vector argument: the destination.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;

protected:
    virtual bool IsInWaiting();
    virtual void ExitState();
    virtual void SetSpeed();

    engine::Vector3 _destinationPoint;
};

/// The raider's walk: home at half speed with a full stack; at home it leaves with the cocoon.
class RaiderMovementState : public MovementState
{
    SILK_TYPE(RaiderMovementState)
public:
    explicit RaiderMovementState(ScorpionRaider& raider);

protected:
    bool IsInWaiting() override;
    void ExitState() override;
    void SetSpeed() override;

private:
    ScorpionRaider& raider;
};

/// Strikes one target on its cooldown, approaching it while it is out of reach.
class AttackState : public ScorpionState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(AttackState)
public:
    explicit AttackState(Scorpion& scorpion);
    /// One unit argument: the target.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    void EndExit() override;
    /// The target, or null (also once it is destroyed).
    IHealth* Target() const;

private:
    bool TargetDead() const;
    engine::Vector3 TargetPosition() const;
    void CountCooldown();

    IHealth* target = nullptr;
    engine::Handle<engine::Component> targetObject;
    float attackDelay = 0.0f;
    bool inReach = false;
};

/// The raider's theft: it walks to a stored cocoon, works 10 s at it and takes it.
class CocoonTheftState : public ScorpionState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(CocoonTheftState)
public:
    /// Seconds of work at the cocoon.
    static constexpr float THEFT_TIME = 10.0f;

    explicit CocoonTheftState(ScorpionRaider& raider);
    /// One barn place argument: the cocoon to steal.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    void EndExit() override;

private:
    /// The place robbed, while the barn still owns it.
    Units::IBarnPlace* Place() const;

    ScorpionRaider& raider;
    /// The place robbed (read through Place()).
    Units::IBarnPlace* _barnPoint = nullptr;
    engine::Vector3 _pointPosition;
    bool _reachTheftDistance = false;
};

/// Leaves the registry, falls and sinks; the machine ends.
class DeathState : public ScorpionState
{
    SILK_TYPE(DeathState)
public:
    /// Seconds the body takes to sink.
    static constexpr float SINK_DURATION = 0.6f;
    /// Depth the body sinks to.
    static constexpr float SINK_DEPTH = -1.0f;

    using ScorpionState::ScorpionState;
    engine::Routine Execute() override;
};

} // namespace Scorpions::StateMachines::States
