#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/core/pooling/CampsPoolController.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolType.h"

#include <vector>

namespace PoolingSystem
{

/// The game scene's pools: one controller per pool kind. Once the game-loaded flag is set (read from the
/// component that implements IGameLoadedSource) it fills every controller in order and then sets
/// Initialized; whoever takes pooled objects at start-up (the game manager's restore) waits for that flag
/// too, so a restore after a reload never meets pools that were cleared and not yet filled again. On
/// destruction it clears the controllers, which as assets outlive the scene. Single instance, first wins.
class PoolManager : public engine::Component
{
    SILK_TYPE(PoolManager)

    /// Made before the scene's other components, so they can reach it at creation.
    static constexpr int CREATION_ORDER = -100;

    /// The live pool manager, or null.
    static PoolManager* Instance();
    /// Whether every controller has been filled since this manager was made.
    bool Initialized() const { return initialized; }
    /// Whether a pool manager exists and has filled its pools.
    static bool IsReady()
    {
        PoolManager* manager = Instance();
        return manager && manager->Initialized();
    }

    /// Takes the first instance slot, or destroys its own object when another manager has it.
    void Awake() override;
    /// Starts the routine that waits for the game to be loaded and fills the pools.
    void Start() override;
    /// Clears the instance slot and every controller's pools (the instance only).
    void OnDestroy() override;

    /// An active item of exactly class T from the first controller of this kind, or null (no controller of
    /// the kind, no pool of class T in it, or its pool cleared).
    template <class T> T* GetItem(PoolType poolType)
    {
        PoolController* controller = FindController(poolType);
        return controller ? controller->GetItem<T>() : nullptr;
    }
    /// A camp by type, variant and notified flag from the first Camp controller, as class TCamp, or null.
    template <class TCamp = PoolableObject, class TType, class TVariant>
    TCamp* GetItem(TType campType, TVariant campVariant, bool isNotified)
    {
        auto* camps = dynamic_cast<CampsPoolController*>(FindController(PoolType::Camp));
        return camps ? camps->GetItem<TCamp>(campType, campVariant, isNotified) : nullptr;
    }
    /// Gives an item of class T back to the first controller of this kind (take and return through the
    /// same kind).
    template <class T> void ReturnToPool(PoolType poolType, T* item)
    {
        if (PoolController* controller = FindController(poolType)) controller->Return<T>(item);
    }

    /// The first controller of a kind, or null.
    PoolController* FindController(PoolType poolType) const;
    /// The controllers, in authoring order.
    const std::vector<PoolController*>& Controllers() const { return controllers; }
    /// Sets the controllers (before Start).
    void SetControllers(std::vector<PoolController*> value) { controllers = std::move(value); }

    /// Authored fields.
    template <class V> void Fields(V& v) { v("controllers", controllers); }

private:
    engine::Routine FillWhenLoaded();
    bool GameLoaded();

    std::vector<PoolController*> controllers;
    engine::Handle<engine::Component> loadedSource;
    bool initialized = false;
};

} // namespace PoolingSystem
