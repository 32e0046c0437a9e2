/*
 * Wraps the pools' idle lists in the life cycle of their items. Taking an item spawns it once it
 * has left the list, and giving it back despawns it before it joins the list again.
 */
#include "game/core/pooling/PoolController.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/World.h"

namespace PoolingSystem
{

SILK_REGISTER_ASSET(PoolController);

void PoolController::Init(engine::World& world)
{
    engine::GameObject* root = world.CreateGameObject(Name() + "_Container");
    globalContainer = root;
    for (Pool<>& pool : pools)
        pool.Init(&root->GetTransform());
}

PoolableObject* PoolController::GetFromPool(Pool<>& pool)
{
    PoolableObject* item = pool.GetItem();
    if (item) item->OnSpawn();
    return item;
}

void PoolController::GiveBack(Pool<>& pool, PoolableObject& item)
{
    // Marked first, so a return made again from inside OnDespawn or a tween's kill callback does nothing.
    item.poolState = PoolableObject::PoolState::Returning;
    item.OnDespawn();
    // Runs after OnDespawn, so routines or tweens started there are ended too.
    item.EndLife();
    // Listed last, so the item cannot be handed out again while its callbacks still run.
    pool.ReturnItem(item);
}

void PoolController::Return(PoolableObject& item, std::type_index itemClass)
{
    if (item.IsInPool()) return;
    for (Pool<>& pool : pools)
    {
        if (pool.CheckItemType(itemClass))
        {
            GiveBack(pool, item);
            return;
        }
    }
}

void PoolController::ClearPools()
{
    for (Pool<>& pool : pools)
        pool.Clear();
    globalContainer.Reset();
}

} // namespace PoolingSystem
