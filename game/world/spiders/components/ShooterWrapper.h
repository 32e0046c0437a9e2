#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Spiders::Components
{

/// Launches poison projectiles from a point: the shooter's spit, and the nest's towers.
class ShooterWrapper : public engine::Component
{
    SILK_TYPE(ShooterWrapper)

    /// Where projectiles leave.
    engine::Handle<engine::Transform> projectilePoint;
    /// Damage a projectile deals.
    int AttackPower = 0;

    template <class V> void Fields(V& v)
    {
        v("projectilePoint", projectilePoint);
        v("AttackPower", AttackPower);
    }

    /// A poison projectile from the pool Other, launched toward a point with AttackPower; nothing without
    /// a pool to give one.
    void Attack(const engine::Vector3& targetPosition);
};

} // namespace Spiders::Components
