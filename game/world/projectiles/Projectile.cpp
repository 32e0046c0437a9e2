/*
 * Moves a projectile along an arc and turns trigger contacts into hits. Launch fixes the two ends
 * and resets the flight parameter, Update advances it and places the projectile, and
 * OnTriggerEnter offers living units to the subclass's Hit. Arrival and an accepted hit both end
 * in Finish, which clears _isMove, the flag that gates both paths.
 */
#include "game/world/projectiles/Projectile.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"

namespace Projectiles
{

namespace
{
constexpr float DIRECTION_EPSILON = 0.00001f;
constexpr float LOOK_AHEAD = 0.001f;

// The unit a collider belongs to: a component of its object, else of its body's object.
IHealth* UnitOf(engine::Collider& collider)
{
    // The first component that implements IHealth wins, and the collider's own object takes
    // precedence over the body's.
    for (const auto& component : collider.GetGameObject().Components())
        if (auto* unit = dynamic_cast<IHealth*>(component.get())) return unit;
    if (engine::Rigidbody* body = collider.AttachedRigidbody())
        for (const auto& component : body->GetGameObject().Components())
            if (auto* unit = dynamic_cast<IHealth*>(component.get())) return unit;
    return nullptr;
}
} // namespace

void Projectile::Awake()
{
    _transform = &GetTransform();
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        poolManager = engine::Handle<PoolingSystem::PoolManager>(pools);
}

void Projectile::Launch(const engine::Vector3& target, const engine::Vector3& startPoint, int power)
{
    _startPoint = startPoint;
    GetTransform().SetPosition(startPoint + engine::Vector3(0, LAUNCH_HEIGHT, 0));
    const engine::Vector3 line = target - startPoint;
    // A near-zero line has no usable direction, so the end stays on the target. Otherwise it lies
    // one unit past: from (0, 0, 0) to (0, 0, 4) it is (0, 0, 5).
    const engine::Vector3 direction =
        line.Magnitude() < DIRECTION_EPSILON ? engine::Vector3() : line.Normalized();
    _targetPoint = target + direction;
    _time = 0.0f;
    attackPower = power;
    _isMove = true;
}

void Projectile::Finish()
{
    _isMove = false;
}

engine::Vector3 Projectile::Evaluate(float t) const
{
    // Built like a quadratic Bezier curve with mid as its control point, but with Slerp in place
    // of straight interpolation.
    const engine::Vector3 mid = (_startPoint + _targetPoint) * 0.5f + engine::Vector3(0, ARC_HEIGHT, 0);
    const engine::Vector3 a = engine::Vector3::Slerp(_startPoint, mid, t);
    const engine::Vector3 b = engine::Vector3::Slerp(mid, _targetPoint, t);
    return engine::Vector3::Slerp(a, b, t);
}

void Projectile::Update()
{
    if (!_isMove) return;
    // At speed 10 the parameter reaches 1 after 0.1 s.
    _time += static_cast<float>(GetWorld().GetTime().DeltaTime()) * speed;
    const engine::Vector3 position = Evaluate(_time);
    engine::Transform& placement = GetTransform();
    placement.SetPosition(position);
    const engine::Vector3 ahead = Evaluate(_time + LOOK_AHEAD) - position;
    // At the end of the arc the look-ahead point coincides with the position, so the last rotation
    // is kept.
    if (ahead.SqrMagnitude() > 0.0f)
        placement.SetRotation(engine::Quaternion::LookRotation(ahead.Normalized()));
    // The limit is squared: 0.1 means within about 0.32 units. Finish comes last because an
    // override may give the object back to the pool.
    if ((position - _targetPoint).SqrMagnitude() <= ARRIVAL_SQR) Finish();
}

void Projectile::OnTriggerEnter(engine::Collider& other)
{
    // Contacts count only in flight: a second contact in the same step, or one after the end, is ignored.
    if (!_isMove) return;
    IHealth* unit = UnitOf(other);
    if (!unit) return;
    const ::HealthHandler* handler = unit->HealthHandler();
    // Dead units do not stop the projectile.
    if (!handler || handler->IsDead()) return;
    if (Hit(*unit)) Finish();
}

} // namespace Projectiles
