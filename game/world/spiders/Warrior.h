/*
 * Declares the plain fighter and two heavier kinds that differ from it in army kind and state
 * machine. They share the life cycle of Spider, which calls InitStateMachine when it wakes and
 * ReturnToPool when a state asks for the return.
 */
#pragma once

#include "game/world/spiders/Spider.h"

namespace Spiders
{

/// The plain fighter.
class Warrior : public Spider
{
    SILK_TYPE(Warrior)
    template <class V> void Fields(V& v) { Spider::Fields(v); }
    Data::SpiderType ArmyKind() const override { return Data::SpiderType::Warrior; }

protected:
    std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() override;
    void ReturnToPool(float delay) override { ReturnAs(this, delay); }
};

/// The armoured fighter.
class Knight : public Warrior
{
    SILK_TYPE(Knight)
    template <class V> void Fields(V& v) { Warrior::Fields(v); }
    Data::SpiderType ArmyKind() const override { return Data::SpiderType::Knight; }

protected:
    std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() override;
    // The same text as in Warrior, but needed: ReturnAs deduces its class from this, and the
    // inherited version would return a Knight as a Warrior.
    void ReturnToPool(float delay) override { ReturnAs(this, delay); }
};

/// The great fighter; the knight's machine.
class Warlord : public Warrior
{
    SILK_TYPE(Warlord)
    template <class V> void Fields(V& v) { Warrior::Fields(v); }
    Data::SpiderType ArmyKind() const override { return Data::SpiderType::Warlord; }

protected:
    std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() override;
    void ReturnToPool(float delay) override { ReturnAs(this, delay); }
};

} // namespace Spiders
