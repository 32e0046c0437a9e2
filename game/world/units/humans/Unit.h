#pragma once

#include "engine/anim/Animator.h"
#include "engine/event/Connection.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/sound/SoundDataObject.h"
#include "game/world/units/Fraction.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"

class UnitsManager;

namespace Units
{

/// The base of every human: walking on the navigation mesh, the current target, the attack cooldown and
/// the timed hit. The target is held by handle, so one that is destroyed or pooled reads as none.
class Unit : public PoolingSystem::PoolableObject, public IHealth
{
    SILK_TYPE(Unit)

    /// Walks the unit on the navigation mesh.
    engine::Handle<engine::NavMeshAgent> agent;
    /// Radius around the world origin within which random walk points are drawn.
    float centerRadius = 35.0f;
    /// Animation parameters "IsMove", "Attack", "Death".
    engine::Handle<engine::Animator> animator;
    /// The blood effect.
    engine::Handle<engine::GameObject> damageParticle;
    /// Read by nothing.
    int strength = 0;
    /// The visual body (tilted when lying in a cocoon).
    engine::Handle<engine::Transform> body;
    /// Its health.
    engine::Handle<::HealthHandler> healthHandler;
    /// Its body radius for others' reach.
    float damageRadiusModifier = 1.0f;

    template <class V> void Fields(V& v)
    {
        v("agent", agent);
        v("centerRadius", centerRadius);
        v("animator", animator);
        v("damageParticle", damageParticle);
        v("strength", strength);
        v("speed", speed);
        v("rotationSpeed", rotationSpeed);
        v("body", body);
        v("attackPower", attackPower);
        v("attackDelay", attackDelay);
        v("attackRadius", attackRadius);
        v("detectingRadius", detectingRadius);
        v("damageDelay", damageDelay);
        v("enemyFraction", enemyFraction);
        v("isCanAttack", isCanAttack);
        v("timeToReach", timeToReach);
        v("timer", timer);
        v("_attackCooldown", _attackCooldown);
        v("HealthHandler", healthHandler);
        v("DamageRadiusModifier", damageRadiusModifier);
    }

    // IHealth
    ::HealthHandler* HealthHandler() const override { return healthHandler.Get(); }
    float DamageRadiusModifier() const override { return damageRadiusModifier; }
    /// The blood form every hit uses: nothing once dead; the health changes; while still alive the blood
    /// effect shows for half a second at a random height over the body.
    void GetDamage(int damage, bool playerAttack) override;

    /// Whether the unit walks now (drives "IsMove").
    virtual bool IsMove() const = 0;
    /// Sight.
    float DetectionRadius() const { return detectingRadius; }
    /// Reach.
    float AttackRadius() const { return attackRadius; }
    /// Damage per hit.
    int AttackPower() const { return attackPower; }
    /// Seconds between hits.
    float AttackDelay() const { return attackDelay; }
    /// Seconds from the attack's start to the hit.
    float DamageDelay() const { return damageDelay; }
    /// Read by nothing.
    int Strength() const { return strength; }
    /// The visual body.
    engine::Transform* Body() const { return body.Get(); }
    /// The side it attacks.
    Fraction EnemyFraction() const { return enemyFraction; }
    /// The current target, or null (also once it is destroyed).
    IHealth* Target() const { return targetObject.Get() ? target : nullptr; }
    /// The animator.
    engine::Animator* Animator() const { return animator.Get(); }
    /// Whether its health is gone.
    bool IsHealthDead() const;

protected:
    /// Plays a sound at the unit.
    virtual void PlaySound(Sounds::SoundDataObject::SoundFxType type);
    /// Caches the registry and transform, hears its own death and sets up the agent.
    virtual void Init();
    /// A free unit without a target walks elsewhere every `timeToReach` seconds.
    virtual void ReachTimer();
    /// Drops a target that left sight.
    virtual void FindTarget();
    /// Starts a hit on a target in reach once the cooldown allows; without one the agent walks at speed.
    virtual void Attack();
    /// Turns the body toward a transform about the vertical.
    virtual void LookAtTarget(const engine::Transform& lookTarget);
    /// Walks toward a point; stops while the target is in reach.
    virtual void MoveToPoint(const engine::Vector3& point);
    /// Walks to a random point around the world origin (only once arrived, unless told otherwise).
    virtual void MoveToRandomPoint(bool ignoreDistantion);
    /// Whether the target is within reach.
    bool ReachedAttackRadius() const;
    /// The squared reach toward a target: (attackRadius + its body radius)².
    virtual float AttackReachSqr(const IHealth& toward) const;
    /// Waits the hit's moment, then hits the target if it is still in reach and the unit alive.
    virtual engine::Routine AttackRoutine();

    /// The cooldown runs down and allows the next attack.
    void AttackCooldown(float deltaTime);
    /// Sets or clears the target.
    void SetTarget(IHealth* value);
    /// The target's position (zero without one).
    engine::Vector3 TargetPosition() const;
    /// The target's transform, or null.
    engine::Transform* TargetTransform() const;
    /// The unit's frame time.
    float DeltaTime() const;

    /// Stops listening to its handler.
    void OnDestroy() override;

    float speed = 0.0f;
    float rotationSpeed = 0.0f;
    int attackPower = 0;
    float attackDelay = 1.0f;
    float attackRadius = 1.0f;
    float detectingRadius = 5.0f;
    float damageDelay = 0.25f;
    Fraction enemyFraction = Fraction::Spider;
    bool isCanAttack = true;
    float timeToReach = 10.0f;
    float timer = 10.0f;
    float _attackCooldown = 0.0f;

    engine::Transform* _transform = nullptr;
    engine::Handle<UnitsManager> manager;
    engine::ScopedConnection deathConnection;

private:
    engine::Routine BloodRoutine();

    IHealth* target = nullptr;
    engine::Handle<engine::Component> targetObject;
};

} // namespace Units
