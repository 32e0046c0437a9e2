#pragma once

#include "game/core/IQuestSubject.h"
#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/nest/StructureFire.h"
#include "game/nest/purchaseable/PurchaseableObject.h"
#include "game/nest/towers/TowerSpider.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IBurnable.h"
#include "game/world/units/IHealth.h"

class UnitsManager;

namespace Nest::Towers
{

/// A defence tower bought on a purchasing area: while it stands its spider shoots the nearest human in
/// range. At zero health it crashes; the player repairs it by standing in it.
class Tower : public Nest::Purchaseable::PurchaseableObject, public IHealth, public IBurnable, public IQuestSubject
{
    SILK_TYPE(Tower)
    /// The quests count it when it is bought in play.
    Kind QuestSubjectKind() const override { return Kind::Tower; }

    /// The analytics key of the first purchase.
    static constexpr const char* ANALYTICS_NAME = "Tower";
    /// Seconds a model shrinks away.
    static constexpr float HIDE_DURATION = 0.3f;

    /// The shooter on top.
    engine::Handle<TowerSpider> spider;
    /// The standing and the crashed models.
    engine::Handle<engine::Transform> activeState;
    engine::Handle<engine::Transform> crashedState;
    /// Fire effects.
    engine::Handle<engine::GameObject> fireReflectionPlane;
    engine::Handle<engine::GameObject> fireParticle;
    /// Seconds between fire ticks; damage per tick.
    float fireInterval = 1.0f;
    int fireDamage = 8;
    /// Damage of a shot.
    int attackPower = 12;
    /// Seconds between shots.
    float attackDelay = 1.5f;
    /// How far it looks for targets.
    float attackRadius = 12.0f;
    /// Seconds from the attack's start to the shot.
    float damageDelay = 0.25f;
    /// Its health.
    engine::Handle<::HealthHandler> healthHandler;
    /// Added to every radius aimed at it.
    float damageRadiusModifier = 1.0f;
    /// Seconds the player stands in it to repair it.
    float RepairTime = 3.0f;

    template <class V> void Fields(V& v)
    {
        PurchaseableObject::Fields(v);
        v("spider", spider);
        v("activeState", activeState);
        v("crashedState", crashedState);
        v("fireReflectionPlane", fireReflectionPlane);
        v("FireParticle", fireParticle);
        v("fireInterval", fireInterval);
        v("fireDamage", fireDamage);
        v("attackPower", attackPower);
        v("attackDelay", attackDelay);
        v("attackRadius", attackRadius);
        v("damageDelay", damageDelay);
        v("HealthHandler", healthHandler);
        v("DamageRadiusModifier", damageRadiusModifier);
        v("RepairTime", RepairTime);
        v("AttackCooldown", _attackCooldown);
        v("IsCanAttack", _isCanAttack);
    }

    /// Stands the tower up again (the repair): the standing model grows in with its sound, full health,
    /// back among the nest structures. A tower never bought, or one that stands, is left as it is.
    void Enable();
    /// Crashes: out of the nest structures, the standing model shrinks away and the crashed one grows in.
    void Disable() override;
    /// Bought: with animation it stands up as in a repair; without (a restore) it stands at once. The next
    /// area of the row shows.
    void Purchase(Nest::Purchaseable::PurchasingArea* area, bool withAnimation) override;
    /// Arms its spider and hears its health's death (once).
    void Init() override;

    // IHealth
    ::HealthHandler* HealthHandler() const override { return healthHandler.Get(); }
    float DamageRadiusModifier() const override { return damageRadiusModifier; }
    void GetDamage(int damage, bool playerAttack) override;
    void Death(bool playerAttack) override;

    // IBurnable
    engine::GameObject* FireParticle() const override { return fireParticle.Get(); }
    bool IsBurning() const override { return _fire.IsBurning(); }
    void Burning() override;
    void StopBurning() override;

    /// The target of the next shot, or null.
    IHealth* Target() const { return _targetOwner ? _target : nullptr; }

    /// Counts down to the next shot and shoots the nearest human in range.
    void Update() override;
    void OnDestroy() override;

private:
    void Register(bool add);
    bool InRange(IHealth& target) const;

    StructureFire _fire;
    engine::ScopedConnection _death;
    IHealth* _target = nullptr;
    engine::Handle<engine::Component> _targetOwner;
    float _attackCooldown = 0.0f;
    bool _isCanAttack = false;
    bool _registered = false;
};

} // namespace Nest::Towers
