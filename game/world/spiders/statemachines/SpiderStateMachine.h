#pragma once

#include "game/core/statemachine/StateMachine.h"
#include "game/world/spiders/statemachines/SpiderContext.h"

namespace Spiders::StateMachines
{

/// The base of the army's machines. Requests name the keys of the shared state family (InitState,
/// IdleState, MovementState, AttackState, DeathState, CocoonCreationState, TransformationState); each
/// machine stores its kind's version of a state under the key.
class SpiderStateMachine : public ::StateMachine::StateMachine
{
public:
    SILK_TYPE(SpiderStateMachine)

    /// A machine over a unit's parts; the subclass fills the table.
    explicit SpiderStateMachine(SpiderContext& context) : ctx(context) {}

    /// Makes the init state current at once (a new life starts there).
    void ToInitState();
    /// Asks for the death state with the burning flag.
    void ToDeathState(bool isBurning);
    /// Asks for the idle state.
    void ToIdleState();

protected:
    /// Fills the init and death states every machine has, the death state being TDeath.
    template <class TDeath> void AddLifeStates();

    SpiderContext& ctx;
};

/// Babies: idle by the nest, walk, grow on a cocoon.
class ChildStateMachine : public SpiderStateMachine
{
public:
    SILK_TYPE(ChildStateMachine)
    explicit ChildStateMachine(SpiderContext& context);
};

/// Warriors: the fighters' idle, walk and attack, and the flip at death.
class WarriorStateMachine : public SpiderStateMachine
{
public:
    SILK_TYPE(WarriorStateMachine)
    explicit WarriorStateMachine(SpiderContext& context);
};

/// Knights and warlords: the fighters' states with the animated death.
class KnightStateMachine : public SpiderStateMachine
{
public:
    SILK_TYPE(KnightStateMachine)
    explicit KnightStateMachine(SpiderContext& context);
};

/// Shooters: the fighters' states, spitting instead of biting.
class ShooterStateMachine : public SpiderStateMachine
{
public:
    SILK_TYPE(ShooterStateMachine)
    explicit ShooterStateMachine(SpiderContext& context);
};

/// Workers: wrap corpses, carry the cocoons to the barn, follow the player otherwise.
class WorkerStateMachine : public SpiderStateMachine
{
public:
    SILK_TYPE(WorkerStateMachine)
    explicit WorkerStateMachine(SpiderContext& context);
};

/// Scorpion recruits: the fighters' idle and walk with their own attack and death.
class ScorpionRecruitStateMachine : public SpiderStateMachine
{
public:
    SILK_TYPE(ScorpionRecruitStateMachine)
    explicit ScorpionRecruitStateMachine(SpiderContext& context);
};

} // namespace Spiders::StateMachines
