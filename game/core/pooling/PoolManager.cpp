/*
 * Ties the run-time state of the asset-held pools to one scene component. Start launches a routine
 * that waits for the loaded flag, fills the controllers and then reports ready; OnDestroy undoes
 * this for the instance alone.
 */
#include "game/core/pooling/PoolManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/pooling/IGameLoadedSource.h"

namespace PoolingSystem
{

SILK_REGISTER_COMPONENT(PoolManager);

namespace
{
engine::Handle<PoolManager> instance;
}

PoolManager* PoolManager::Instance()
{
    return instance.Get();
}

void PoolManager::Awake()
{
    PoolManager* current = instance.Get();
    if (current && current != this)
    {
        GetWorld().Destroy(&GetGameObject());
        return;
    }
    instance = this;
}

void PoolManager::Start()
{
    StartRoutine(FillWhenLoaded());
}

void PoolManager::OnDestroy()
{
    // A duplicate never owned the controllers' run-time state; clearing them would empty the live pools.
    if (instance.Get() != this) return;
    // Emptied first, so IsReady is already false while the pools are being cleared.
    instance.Reset();
    for (PoolController* controller : controllers)
        if (controller) controller->ClearPools();
}

PoolController* PoolManager::FindController(PoolType poolType) const
{
    for (PoolController* controller : controllers)
        if (controller && controller->Type() == poolType) return controller;
    return nullptr;
}

bool PoolManager::GameLoaded()
{
    auto* source = dynamic_cast<IGameLoadedSource*>(loadedSource.Get());
    if (!source)
    {
        // The search repeats on each poll until a source turns up; afterwards the stored handle
        // answers.
        source = GetWorld().FindObjectOfType<IGameLoadedSource>();
        loadedSource = dynamic_cast<engine::Component*>(source);
    }
    return source && source->IsGameLoaded();
}

engine::Routine PoolManager::FillWhenLoaded()
{
    // A flag already set skips the wait, and the fill starts without yielding.
    if (!GameLoaded()) co_yield engine::WaitUntil{[this] { return GameLoaded(); }};
    for (PoolController* controller : controllers)
        if (controller) controller->Init(GetWorld());
    // Set last, so a true value means each Init has returned.
    initialized = true;
}

} // namespace PoolingSystem
