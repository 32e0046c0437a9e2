#pragma once

#include "engine/math/Vector3.h"
#include "game/core/statemachine/StateMachine.h"

namespace Scorpions
{
class Scorpion;
class ScorpionRaider;
} // namespace Scorpions

namespace Scorpions::StateMachines
{

/// The machine of ordinary scorpions and the boss: init, idle, movement, attack and death.
class ScorpionStateMachine : public ::StateMachine::StateMachine
{
public:
    explicit ScorpionStateMachine(Scorpion& scorpion);
    const char* TypeName() const override { return "ScorpionStateMachine"; }

    /// Makes the init state current at once.
    void ToInitState();
    /// Requests the death state.
    void ToDeathState();
    /// Requests idle with a start point.
    void ToIdleState(const engine::Vector3& startPoint);

protected:
    /// For the raider's machine, which fills its own table.
    ScorpionStateMachine() = default;
};

/// The raider's machine: its own init, idle and movement under the ordinary keys, and the theft.
class ScorpionRaiderStateMachine : public ScorpionStateMachine
{
public:
    explicit ScorpionRaiderStateMachine(ScorpionRaider& raider);
    const char* TypeName() const override { return "ScorpionRaiderStateMachine"; }
};

} // namespace Scorpions::StateMachines
