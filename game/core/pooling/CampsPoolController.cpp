/*
 * Picks pools for camps by comparing the values their templates report, while the base controller
 * does the spawning and despawning. Both searches walk the pools in list order and stop at the
 * first match.
 */
#include "game/core/pooling/CampsPoolController.h"
#include "engine/assets/AssetRegistry.h"

namespace PoolingSystem
{

SILK_REGISTER_ASSET(CampsPoolController);

bool CampsPoolController::CheckCampConfiguration(const Pool<>& pool, int campType, int campVariant,
                                                 bool isNotified)
{
    const auto* camp = dynamic_cast<const ICampPoolItem*>(pool.Template());
    if (!camp || camp->CampTypeValue() != campType || camp->CampVariantValue() != campVariant) return false;
    // Asked for type 2, variant 1 and true, a plain camp template of 2 and 1 fails here and the
    // search moves on.
    return !isNotified || camp->IsNotifiedCamp();
}

PoolableObject* CampsPoolController::GetItem(int campType, int campVariant, bool isNotified)
{
    for (Pool<>& pool : pools)
        if (CheckCampConfiguration(pool, campType, campVariant, isNotified)) return GetFromPool(pool);
    return nullptr;
}

void CampsPoolController::Return(PoolableObject& item, std::type_index /*itemClass*/)
{
    // A second return ends here, so OnDespawn does not run twice.
    if (item.IsInPool()) return;
    const auto* camp = dynamic_cast<const ICampPoolItem*>(&item);
    if (!camp) return;
    for (Pool<>& pool : pools)
    {
        if (CheckCampConfiguration(pool, camp->CampTypeValue(), camp->CampVariantValue(), false))
        {
            GiveBack(pool, item);
            return;
        }
    }
}

} // namespace PoolingSystem
