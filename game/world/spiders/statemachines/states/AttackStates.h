#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/world/spiders/statemachines/states/SpiderState.h"

class IHealth;

namespace Spiders::StateMachines::States
{

/// Approaches a target and strikes it on the breed's cooldown until it dies or leaves sight. A camp
/// building under attack gives way to a human that comes within reach.
class AttackState : public SpiderState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(AttackState)
public:
    /// Starts with a full delay, so the first strike comes as soon as the unit stands in reach.
    explicit AttackState(SpiderContext& context);
    /// One unit argument: the target.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    /// The delay refills and the reach is forgotten; the target is kept for the next request to replace.
    void EndExit() override;
    /// The fighters' strike poses the body.
    bool HoldsBodyPose() const override { return true; }

    /// The target, or null once it is gone.
    IHealth* Target() const;
    /// Seconds gathered toward the next strike.
    float AttackDelay() const { return attackDelay; }

protected:
    /// Lands the strike: the attack sound and the breed's damage on a living target.
    virtual void DealDamage();
    /// Starts the strike's animation.
    virtual void StartStrike();
    /// The breed's damage at its level.
    int Damage() const;
    /// Makes a unit the target.
    void SetTarget(IHealth* value);

    IHealth* target = nullptr;
    engine::Handle<engine::Component> targetOwner;
    engine::Handle<engine::Transform> targetTransform;
    float attackDelay = 0.0f;
    bool _reachAttackDistance = false;
    /// Where the target stood at the last step (a projectile still flies there once it is gone).
    engine::Vector3 lastTargetPosition;

private:
    float Cooldown() const;
    float DetectingRadius() const;
    float AttackRadius() const;
    void TurnToTarget();
    void FillDelay();
};

/// The shooter's attack: a poison projectile at the target's position, whatever became of the target.
class ShooterAttackState : public AttackState
{
    SILK_TYPE(ShooterAttackState)
public:
    using AttackState::AttackState;

protected:
    void DealDamage() override;
};

} // namespace Spiders::StateMachines::States

namespace Spiders::Recruits::StateMachines::States
{

/// The recruit's attack: the fighters' steps with one of four strike animations; its body is put back
/// every frame like in any other state.
class AttackState : public Spiders::StateMachines::States::AttackState
{
    SILK_TYPE(AttackState)
public:
    using Spiders::StateMachines::States::AttackState::AttackState;
    bool HoldsBodyPose() const override { return false; }

protected:
    void StartStrike() override;
};

} // namespace Spiders::Recruits::StateMachines::States
