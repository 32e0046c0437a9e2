/*
 * Draws a number from the pool and starts it; the caller need not return it, as DamageText
 * releases itself.
 */
#include "game/core/effects/DamageNumbers.h"

#include "game/core/effects/DamageText.h"
#include "game/core/pooling/PoolManager.h"

namespace Units
{

DamageText* DamageNumbers::Show(int amount, const engine::Vector3& ownerPosition, const engine::Color& color)
{
    PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
    DamageText* number = pools ? pools->GetItem<DamageText>(PoolingSystem::PoolType::Other) : nullptr;
    if (!number) return nullptr;
    // An owner at height 1 gets the number at height 3.
    number->SetColor(color).Show(amount, ownerPosition + engine::Vector3(0.0f, HEIGHT, 0.0f));
    return number;
}

} // namespace Units
