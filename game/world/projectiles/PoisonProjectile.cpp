/*
 * Adds sound, a blot and target rules to the base projectile's flight. The base calls Hit on
 * contact and Finish after a hit or on arrival, so both endings leave a blot and return the
 * projectile to the pool.
 */
#include "game/world/projectiles/PoisonProjectile.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/projectiles/Blot.h"
#include "game/world/units/ICampStructure.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/IPoisonable.h"

namespace Projectiles
{

SILK_REGISTER_COMPONENT(PoisonProjectile);

namespace
{
void PlaySpit(const engine::Vector3& at)
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderRangeAttack, at);
}
} // namespace

void PoisonProjectile::Launch(const engine::Vector3& target, const engine::Vector3& startPoint, int power)
{
    // The base launch goes first because it places the projectile where the sound is played.
    Projectile::Launch(target, startPoint, power);
    PlaySpit(GetTransform().Position());
}

void PoisonProjectile::Finish()
{
    Projectile::Finish();
    // Copied before the return to the pool, since the blot and the closing sound both need the
    // landing position.
    const engine::Vector3 at = GetTransform().Position();
    PoolingSystem::PoolManager* pools = Pools();
    if (pools)
    {
        if (Blot* blot = pools->GetItem<Blot>(PoolingSystem::PoolType::Other))
            blot->Show(engine::Vector3(at.x, BLOT_HEIGHT, at.z));
        pools->ReturnToPool<PoisonProjectile>(PoolingSystem::PoolType::Other, this);
    }
    PlaySpit(at);
}

bool PoisonProjectile::Hit(IHealth& unit)
{
    if (auto* poisonable = dynamic_cast<IPoisonable*>(&unit))
    {
        unit.GetDamage(attackPower, false);
        poisonable->Poisoning();
        return true;
    }
    if (dynamic_cast<Units::ICampStructure*>(&unit))
    {
        unit.GetDamage(attackPower, false);
        return true;
    }
    // Any other unit is left unharmed, and false keeps the projectile flying through it.
    return false;
}

} // namespace Projectiles
