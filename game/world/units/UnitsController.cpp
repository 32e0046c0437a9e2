/*
 * Registers the controller components and passes their list changes and nearest searches to a
 * UnitsIndex, which itself ignores null and duplicate units.
 */
#include "game/world/units/UnitsController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include "game/world/units/IArmyUnit.h"
#include "game/world/units/IHealth.h"

SILK_REGISTER_COMPONENT(UnitsController);
SILK_REGISTER_COMPONENT(HumansController);
SILK_REGISTER_COMPONENT(SpidersController);

void UnitsController::Init()
{
    poolManager = PoolingSystem::PoolManager::Instance();
}

void UnitsController::Start()
{
    // Without a world the index rebuilds only after an add or remove, so searches would measure
    // from the old positions of units that have moved since.
    units.SetWorld(&GetWorld());
    Init();
}

void UnitsController::Add(IHealth* unit)
{
    units.Add(unit);
}

void UnitsController::Remove(IHealth* unit)
{
    units.Remove(unit);
}

IHealth* UnitsController::GetNearestUnit(const engine::Vector3& origin, float radius, bool withRadius,
                                         std::span<const Units::UnitTypeTest> excludedTypes)
{
    return units.GetNearest(origin, radius, withRadius, excludedTypes);
}

void HumansController::Start()
{
    // The base start binds only `units`; the corpse index is separate and needs its own world.
    deadHumans.SetWorld(&GetWorld());
    UnitsController::Start();
}

int SpidersController::UnitsCount() const
{
    int count = 0;
    for (IHealth* unit : units.Units())
    {
        // Units that are not IArmyUnit give null here and are skipped: one such unit, two of kind
        // Child and three of other kinds count as 3.
        const auto* spider = dynamic_cast<const Units::IArmyUnit*>(unit);
        if (spider && spider->ArmyKind() != Spiders::Data::SpiderType::Child) ++count;
    }
    return count;
}
