/*
 * Takes a poison projectile from the pool and launches it at a target position with this
 * component's attack power.
 */
#include "game/world/spiders/components/ShooterWrapper.h"
#include "engine/scene/ComponentRegistry.h"

#include "game/core/pooling/PoolManager.h"
#include "game/world/projectiles/PoisonProjectile.h"

namespace Spiders::Components
{

SILK_REGISTER_COMPONENT(ShooterWrapper);

void ShooterWrapper::Attack(const engine::Vector3& targetPosition)
{
    PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
    if (!pools) return;
    auto* projectile = pools->GetItem<Projectiles::PoisonProjectile>(PoolingSystem::PoolType::Other);
    if (!projectile) return;
    const engine::Transform* from = projectilePoint.Get();
    // Without a projectile point the shot leaves from the component's own position.
    projectile->Launch(targetPosition, from ? from->Position() : GetTransform().Position(), AttackPower);
}

} // namespace Spiders::Components
