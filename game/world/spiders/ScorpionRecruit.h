/*
 * Gives the scorpion recruit its own army kind, state machine and typed return to the pool on top
 * of Warrior.
 */
#pragma once

#include "game/world/spiders/Warrior.h"

namespace Spiders::Recruits
{

/// A scorpion that fights for the army.
class ScorpionRecruit : public Spiders::Warrior
{
    SILK_TYPE(ScorpionRecruit)
    template <class V> void Fields(V& v) { Warrior::Fields(v); }
    Data::SpiderType ArmyKind() const override { return Data::SpiderType::ScorpionRecruit; }

protected:
    std::unique_ptr<Spiders::StateMachines::SpiderStateMachine> InitStateMachine() override;
    // ReturnAs takes its class from this, so the registry receives a ScorpionRecruit.
    void ReturnToPool(float delay) override { ReturnAs(this, delay); }
};

} // namespace Spiders::Recruits
