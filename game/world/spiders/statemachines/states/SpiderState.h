#pragma once

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "game/core/statemachine/StateBase.h"
#include "game/world/spiders/statemachines/SpiderContext.h"

#include <vector>

namespace Spiders::StateMachines::States
{

/// The base of the army's states: the unit's parts and the shared distance rules.
class SpiderState : public ::StateMachine::StateBase
{
public:
    explicit SpiderState(SpiderContext& context) : ctx(context) {}

    /// Whether the state poses the body itself; otherwise the unit puts the body back every frame.
    virtual bool HoldsBodyPose() const { return false; }

    /// Squared distance at which a walking unit counts as arrived.
    static constexpr float REACH_SQR = 1.0f;

protected:
    /// Asks for idle, unless the unit is dead: from its death on only the death request counts.
    void RequestIdle();
    /// Whether the agent's walk is over without reaching its destination: the agent is off or off the
    /// mesh, it has no path and none is being planned, or it stands at the end of a path that does not
    /// reach the destination.
    bool WalkEnded() const;
    /// Whether the unit still walks toward a point: farther than 1 from it and the walk not over.
    bool StillWalkingTo(const engine::Vector3& point) const;
    /// The breed's walking radius.
    float WalkingRadius() const;
    /// The unit's position.
    engine::Vector3 Position() const;
    /// Whether the unit is farther than 1 from a point.
    bool FartherThanReach(const engine::Vector3& point) const;
    /// Whether a point lies within `radius` of the player horizontally and in height (the plain distance);
    /// without a player, of the world origin.
    bool NearPlayer(const engine::Vector3& point, float radius) const;
    /// The agent's destination (the unit's position when it has no agent).
    engine::Vector3 Destination() const;
    /// Sets the agent's destination, when it walks.
    void SetDestination(const engine::Vector3& point) const;

    SpiderContext& ctx;
};

/// The animation parameters the states set.
namespace AnimatorParams
{
inline const int IS_MOVE = engine::Animator::StringToHash("IsMove");
inline const int ATTACK = engine::Animator::StringToHash("Attack");
inline const int ATTACK_VALUE = engine::Animator::StringToHash("AttackValue");
inline const int ATTACK_TRIGGER = engine::Animator::StringToHash("AttackTrigger");
inline const int DEATH = engine::Animator::StringToHash("Death");
inline const int TRANSFORMATION = engine::Animator::StringToHash("Transformation");
} // namespace AnimatorParams

/// Reads a request's single argument of type T, or null when there is not exactly one of that type.
template <class T> const T* SingleArg(const ::StateMachine::StateArgs& args)
{
    return args.size() == 1 ? args.front().Get<T>() : nullptr;
}

} // namespace Spiders::StateMachines::States
