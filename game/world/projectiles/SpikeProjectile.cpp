/*
 * Deals the spike's damage and runs the time after its flight: Finish shows the hit effect and
 * starts a routine that hides it and hands the projectile back to the pool.
 */
#include "game/world/projectiles/SpikeProjectile.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/units/ICampStructure.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/IPoisonable.h"

namespace Projectiles
{

SILK_REGISTER_COMPONENT(SpikeProjectile);

void SpikeProjectile::Finish()
{
    Projectile::Finish();
    if (engine::GameObject* effect = particle.Get()) effect->SetActive(true);
    StartRoutine(ReturnLater());
}

engine::Routine SpikeProjectile::ReturnLater()
{
    co_yield engine::WaitSeconds{EFFECT_SECONDS};
    // The handle is read again because the effect may have been destroyed during the wait.
    if (engine::GameObject* effect = particle.Get()) effect->SetActive(false);
    if (PoolingSystem::PoolManager* pools = Pools())
        pools->ReturnToPool<SpikeProjectile>(PoolingSystem::PoolType::Other, this);
}

// Other units take no damage and give false.
bool SpikeProjectile::Hit(IHealth& unit)
{
    // Humans and scorpions are the poisonable side; camp buildings are marked as such.
    if (!dynamic_cast<IPoisonable*>(&unit) && !dynamic_cast<Units::ICampStructure*>(&unit)) return false;
    unit.GetDamage(attackPower, false);
    return true;
}

} // namespace Projectiles
