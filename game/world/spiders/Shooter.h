/*
 * Adds a projectile launcher to Warrior, with its own army kind and machine; InitStateMachine
 * hands the launcher to the states through the context.
 */
#pragma once

#include "game/world/spiders/Warrior.h"
#include "game/world/spiders/components/ShooterWrapper.h"

namespace Spiders
{

/// The fighter that spits poison from afar.
class Shooter : public Warrior
{
    SILK_TYPE(Shooter)

    /// Its launcher.
    engine::Handle<Components::ShooterWrapper> shooterWrapper;

    template <class V> void Fields(V& v)
    {
        Warrior::Fields(v);
        v("shooterWrapper", shooterWrapper);
    }
    Data::SpiderType ArmyKind() const override { return Data::SpiderType::Shooter; }

protected:
    std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() override;
    // Overridden again so that this has the type Shooter and not Warrior in ReturnAs.
    void ReturnToPool(float delay) override { ReturnAs(this, delay); }
};

} // namespace Spiders
