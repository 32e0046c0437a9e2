/*
 * Takes a camp from the shared pool, stands it at the chosen slot and returns it to the pool when
 * its death is announced. SetConfig and SetSlot prepare the next spawn and must come before Spawn,
 * which reads whatever they last stored. The death signal belongs to the camp class rather than to
 * one camp, so the handler runs for camps that other spawners placed too.
 */
#include "game/world/spawners/CampSpawner.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/zones/Camp.h"

namespace Spawners
{

SILK_REGISTER_COMPONENT(CampSpawner);

void CampSpawner::Start()
{
    deathConnection = Zones::Camps::Camp::OnDeath.Add(this, &CampSpawner::RemoveCamp);
}

void CampSpawner::OnDestroy()
{
    deathConnection.Disconnect();
}

void CampSpawner::SetConfig(Zones::Camps::CampType type, Zones::Camps::CampVariant variant, bool isNotified)
{
    _type = type;
    _variant = variant;
    _isNotified = isNotified;
}

void CampSpawner::Spawn()
{
    SpawnCamp();
}

Zones::Camps::Camp* CampSpawner::SpawnCamp()
{
    engine::Transform* point = _slot ? _slot->point.Get() : nullptr;
    PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
    // Without a slot, a live slot point or the pool manager, the call ends quietly; only an empty
    // pool is logged.
    if (!point || !pools) return nullptr;
    auto* camp = pools->GetItem<Zones::Camps::Camp>(_type, _variant, _isNotified);
    if (!camp)
    {
        engine::Log::Error("[CampSpawner] '" + GetGameObject().Name() + "': the camp pool has no camp of type " +
                           std::to_string(static_cast<int>(_type)) + ", variant " +
                           std::to_string(static_cast<int>(_variant)));
        return nullptr;
    }
    // The radius is squared, so 100 clears humans within 10 units. The ground is cleared before
    // the camp is placed on it.
    if (UnitsManager* units = UnitsManager::Of(GetWorld()))
        units->ClearHumans(point->Position(), CLEAR_RADIUS_SQR, true);
    camp->Spawn(*point);
    _slot->camp = engine::Handle<Zones::Camps::Camp>(camp);
    return camp;
}

void CampSpawner::RemoveCamp(Zones::Camps::Camp* camp)
{
    // Every zone's spawner hears every camp's death: the pool takes a camp back once.
    if (!camp || camp->IsInPool()) return;
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        pools->ReturnToPool<Zones::Camps::Camp>(PoolingSystem::PoolType::Camp, camp);
}

} // namespace Spawners
