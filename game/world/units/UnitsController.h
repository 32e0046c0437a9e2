#pragma once

#include "engine/scene/Component.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/pooling/PoolType.h"
#include "game/world/units/UnitsIndex.h"

#include <span>

class IHealth;

/// One list of registered units (a side of the fight, or the eggs) with the nearest search over it. Units
/// enter when taken from their pool and leave when they die.
class UnitsController : public engine::Component
{
    SILK_TYPE(UnitsController)

    /// The number of registered units.
    virtual int UnitsCount() const { return units.Count(); }
    /// Takes the pool manager; run at start.
    virtual void Init();
    /// Removes a unit if it is registered.
    virtual void Remove(IHealth* unit);
    /// Adds a unit unless it is registered already.
    void Add(IHealth* unit);
    /// Whether the unit is registered.
    bool Contains(const IHealth* unit) const { return units.Contains(unit); }
    /// The registered units, in registration order.
    const std::vector<IHealth*>& Units() const { return units.Units(); }
    /// The list and its index.
    Units::UnitsIndex& Index() { return units; }

    /// The nearest registered unit under the search rule (see UnitsIndex::GetNearest).
    IHealth* GetNearestUnit(const engine::Vector3& origin, float radius, bool withRadius,
                            std::span<const Units::UnitTypeTest> excludedTypes = {});

    /// Removes the unit from the list at once and gives it back to its pool after `delay` seconds; the
    /// body stays visible meanwhile but no search finds it.
    template <class T> void DelayedRemove(T* unit, float delay, PoolingSystem::PoolType type)
    {
        Remove(unit);
        StartRoutine(ReturnLater<T>(engine::Handle<T>(unit), delay, type));
    }

    /// Runs Init and binds the index to this world's steps.
    void Start() override;

protected:
    template <class T> engine::Routine ReturnLater(engine::Handle<T> unit, float delay, PoolingSystem::PoolType type)
    {
        co_yield engine::WaitSeconds{static_cast<double>(delay)};
        if (T* item = unit.Get())
            if (PoolingSystem::PoolManager* pools = poolManager.Get()) pools->ReturnToPool<T>(type, item);
    }

    Units::UnitsIndex units;
    engine::Handle<PoolingSystem::PoolManager> poolManager;
};

/// The human side: humans, camp buildings and scorpions, and the corpses still lying in the world.
class HumansController : public UnitsController
{
    SILK_TYPE(HumansController)

    /// The corpses that can still be wrapped.
    Units::UnitsIndex& DeadHumans() { return deadHumans; }
    /// A human of class T from the pool Human, not yet registered (the registry adds it).
    template <class T> T* GetUnit()
    {
        PoolingSystem::PoolManager* pools = poolManager.Get();
        return pools ? pools->GetItem<T>(PoolingSystem::PoolType::Human) : nullptr;
    }
    /// Binds the corpse index too.
    void Start() override;

private:
    Units::UnitsIndex deadHumans;
};

/// The spider side: the player, the army's spiders and babies, the nest's webs and towers.
class SpidersController : public UnitsController
{
    SILK_TYPE(SpidersController)

    /// The number of adult army spiders (babies, the player and the structures are not counted).
    int UnitsCount() const override;
    /// A spider of class T from the pool Spider, not yet registered.
    template <class T> T* GetUnit()
    {
        PoolingSystem::PoolManager* pools = poolManager.Get();
        return pools ? pools->GetItem<T>(PoolingSystem::PoolType::Spider) : nullptr;
    }
};
