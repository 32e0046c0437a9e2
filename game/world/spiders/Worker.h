#pragma once

#include "game/world/spiders/Warrior.h"
#include "game/world/units/Stack.h"

namespace Spiders
{

/// The gatherer: it wraps corpses and carries the cocoons into the barn.
class Worker : public Warrior
{
    SILK_TYPE(Worker)

    /// Where a corpse lies while it is wrapped.
    engine::Handle<engine::Transform> cocoonPoint;
    /// The cocoons it carries.
    engine::Handle<Stack> stack;

    template <class V> void Fields(V& v)
    {
        Warrior::Fields(v);
        v("cocoonPoint", cocoonPoint);
        v("stack", stack);
    }
    Data::SpiderType ArmyKind() const override { return Data::SpiderType::Worker; }

    /// Inside the barn's trigger a living worker unloads its stack (while the barn has room and no
    /// unloading runs) and goes idle.
    void OnTriggerStay(engine::Collider& other) override;

protected:
    std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() override;
    void ReturnToPool(float delay) override { ReturnAs(this, delay); }
};

} // namespace Spiders
