#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/pooling/PoolableObject.h"

class IHealth;

namespace engine
{
class Collider;
}

namespace Projectiles
{

/// Something thrown from a spider to its target on a short arc. It flies from its launch point, raised
/// half a unit, to one unit beyond the target, and hits what its trigger meets on the way; contacts after
/// the flight has finished are ignored.
class Projectile : public PoolingSystem::PoolableObject
{
    SILK_TYPE(Projectile)

    /// Height of the arc's middle over the straight line.
    static constexpr float ARC_HEIGHT = 1.5f;
    /// Height of the launch over the launch point.
    static constexpr float LAUNCH_HEIGHT = 0.5f;
    /// The flight ends this close (squared) to its end point.
    static constexpr float ARRIVAL_SQR = 0.1f;

    /// Flight parameter advance per second (the flight takes 1 / speed seconds).
    float speed = 10.0f;

    template <class V> void Fields(V& v)
    {
        v("speed", speed);
        v("_startPoint", _startPoint);
        v("_targetPoint", _targetPoint);
        v("_time", _time);
        v("attackPower", attackPower);
        v("_isMove", _isMove);
    }

    /// Starts a flight from `startPoint` toward `target`, to hit for `attackPower`.
    virtual void Launch(const engine::Vector3& target, const engine::Vector3& startPoint, int attackPower);
    /// Ends the flight.
    virtual void Finish();

    /// The point of the arc at flight parameter t (clamped to [0, 1]).
    engine::Vector3 Evaluate(float t) const;
    /// Whether it is in flight.
    bool IsMove() const { return _isMove; }
    /// The launch point.
    const engine::Vector3& StartPoint() const { return _startPoint; }
    /// The end of the flight.
    const engine::Vector3& TargetPoint() const { return _targetPoint; }
    /// Damage dealt on a hit.
    int AttackPower() const { return attackPower; }

    /// Caches the transform and the pool manager.
    void Awake() override;
    /// One step of the flight.
    void Update() override;
    /// A hit, while in flight.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    /// Whether this projectile hits the unit (its handler is alive); true ends its flight through Finish.
    virtual bool Hit(IHealth& unit) = 0;
    /// The pool manager, or null.
    PoolingSystem::PoolManager* Pools() const { return poolManager.Get(); }

    engine::Transform* _transform = nullptr;
    engine::Handle<PoolingSystem::PoolManager> poolManager;
    engine::Vector3 _startPoint;
    engine::Vector3 _targetPoint;
    float _time = 0.0f;
    int attackPower = 0;
    bool _isMove = false;
};

} // namespace Projectiles
