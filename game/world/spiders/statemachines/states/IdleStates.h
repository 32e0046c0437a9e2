#pragma once

#include "engine/object/Handle.h"
#include "game/world/spiders/statemachines/states/SpiderState.h"

class IHealth;

namespace Units
{
class Human;
class IBarnPlace;
} // namespace Units

namespace Spiders::StateMachines::States
{

/// Decides what the unit does next: it waits while the unit still walks to a wander point by the
/// player, then asks for its next state.
class IdleState : public SpiderState
{
    SILK_TYPE(IdleState)
public:
    using SpiderState::SpiderState;
    engine::Routine Execute() override;
    /// True while the unit is still farther than 1 from its destination and that destination lies within
    /// the breed's walking radius of the player.
    virtual bool IsInWaiting();

protected:
    /// Walks on to a new wander point.
    virtual void ExitState();
    /// A random point on the ground within the walking radius of the player (of the origin without one);
    /// sets the agent to the breed's speed.
    virtual engine::Vector3 GetDestinationPoint();
    /// A random point on the ground within the walking radius of a centre.
    engine::Vector3 RandomPointAround(const engine::Vector3& center) const;
};

/// The fighters' search: the nearest human-side unit within the breed's detecting radius.
IHealth* FindEnemy(const SpiderContext& ctx);
/// The worker's search: the nearest corpse of a human within the breed's detecting radius.
Units::Human* FindCorpse(const SpiderContext& ctx);
/// Whether a unit's health is gone, or it is no longer in the game (destroyed, pooled or hidden).
bool IsGone(const IHealth* unit);

/// Fighters, shooters and recruits: an enemy in sight is attacked.
class FighterIdleState : public IdleState
{
    SILK_TYPE(FighterIdleState)
public:
    using IdleState::IdleState;
    /// The base wait while no enemy is in sight.
    bool IsInWaiting() override;

protected:
    void ExitState() override;
};

/// Workers: a corpse in sight is wrapped, carried cocoons go to the barn.
class WorkerIdleState : public IdleState
{
    SILK_TYPE(WorkerIdleState)
public:
    using IdleState::IdleState;
    /// The base wait while no corpse is in sight.
    bool IsInWaiting() override;

protected:
    void ExitState() override;
};

/// Babies: they wander by the nest until they can claim a stored cocoon, then grow on it.
class ChildIdleState : public IdleState
{
    SILK_TYPE(ChildIdleState)
public:
    using IdleState::IdleState;
    /// Tries to claim a cocoon first; a claim ends the wait at once.
    bool IsInWaiting() override;
    /// Gives an unused claim back.
    void EndExit() override;

protected:
    void ExitState() override;
    /// A point within the walking radius of the world origin, where the nest stands.
    engine::Vector3 GetDestinationPoint() override;

private:
    Units::IBarnPlace* _point = nullptr;
};

} // namespace Spiders::StateMachines::States
