#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/object/Handle.h"
#include "game/core/pooling/Pool.h"
#include "game/core/pooling/PoolType.h"
#include "game/core/pooling/PoolableObject.h"

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine
{
class World;
}

namespace PoolingSystem
{

/// The pools of one kind: a settings asset holding one pool per template. A request for class T uses the
/// first pool, in list order, whose template is exactly of class T. Being an asset it outlives the game
/// scene: the pool manager fills it once the game is loaded and clears it when the scene goes.
class PoolController : public engine::SettingsAsset
{
    SILK_TYPE(PoolController)

    /// The kind of pools this controller holds.
    PoolType Type() const { return type; }
    /// Sets the kind.
    void SetType(PoolType value) { type = value; }
    /// The pools, in authoring order.
    std::vector<Pool<>>& Pools() { return pools; }
    /// The pools, in authoring order.
    const std::vector<Pool<>>& Pools() const { return pools; }

    /// Makes the root object "<asset name>_Container" and fills every pool under it, in order.
    void Init(engine::World& world);
    /// An active item of exactly class T (its OnSpawn has run), or null when no pool holds class T or the
    /// pool was cleared.
    template <class T> T* GetItem()
    {
        for (Pool<>& pool : pools)
            if (pool.CheckItemType<T>()) return dynamic_cast<T*>(GetFromPool(pool));
        return nullptr;
    }
    /// Gives an item of class T back to the first pool of class T; see the virtual form.
    template <class T> void Return(T* item)
    {
        if (item) Return(*item, std::type_index(typeid(T)));
    }
    /// Gives an item back as class `itemClass`: its OnDespawn runs, its routines and tweens end and it joins
    /// the pool's idle copies. An item already given back is left alone; with no matching pool nothing
    /// happens and the item stays active.
    virtual void Return(PoolableObject& item, std::type_index itemClass);
    /// Clears every pool (each hands out nothing until the next Init).
    void ClearPools();
    /// The root object made by Init, or null.
    engine::GameObject* GlobalContainer() const { return globalContainer.Get(); }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("Type", type);
        v("pools", pools);
    }

protected:
    /// Takes the pool's item and spawns it; null when the pool has none to give.
    PoolableObject* GetFromPool(Pool<>& pool);
    /// Despawns an item, ends what it was doing and puts it among the pool's idle copies.
    void GiveBack(Pool<>& pool, PoolableObject& item);

    PoolType type = PoolType::Other;
    std::vector<Pool<>> pools;
    engine::Handle<engine::GameObject> globalContainer;
};

} // namespace PoolingSystem
