#pragma once

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/SpiderParams.h"
#include "game/world/spiders/components/SpiderHealth.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/spiders/statemachines/SpiderContext.h"
#include "game/world/spiders/statemachines/SpiderStateMachine.h"
#include "game/world/units/IArmyUnit.h"
#include "game/world/units/IBurnable.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsManager.h"

#include <memory>



namespace Spiders
{

/// An army spider: a pooled unit with its breed, health, fire and one state machine. It books its
/// breed's army slots while it lives, fights, gathers or grows by its machine, and at death leaves the
/// registry at once and the world 50.4 s later.
///
/// Life: pooled -> living (spawned: machine at its init state, slots booked) -> dead (slots given back,
/// the death state runs) -> pooled. Going back to the pool ends everything of the life: the pending
/// request, the current state, the tweens, the effects and the fire; a pooled unit takes no damage.
class Spider : public PoolingSystem::PoolableObject, public IHealth, public IBurnable, public Units::IArmyUnit
{
    SILK_TYPE(Spider)

    /// Seconds a unit burns after a torch.
    static constexpr float BURNING_TIME = 3.0f;

    /// The breed.
    Data::SpiderModel* model = nullptr;
    /// Walks the unit.
    engine::Handle<engine::NavMeshAgent> agent;
    /// Animation parameters the states name.
    engine::Handle<engine::Animator> animator;
    /// The visual body.
    engine::Handle<engine::Transform> body;
    /// The army's capacity book.
    ArmyController* armyController = nullptr;
    /// Blood shown for half a second on a hit.
    engine::Handle<engine::GameObject> damageFX;
    /// Running totals.
    Statistics::StatisticsDataObject* statistics = nullptr;
    /// The unit's health.
    engine::Handle<Components::SpiderHealth> spiderHealth;
    /// Fire shown while a burning unit dies.
    engine::Handle<engine::GameObject> fireParticle;

    template <class V> void Fields(V& v)
    {
        v("model", model);
        v("agent", agent);
        v("animator", animator);
        v("body", body);
        v("armyController", armyController);
        v("damageFX", damageFX);
        v("statistics", statistics);
        v("spiderHealth", spiderHealth);
        v("FireParticle", fireParticle);
        v("IsBurning", isBurning);
        v("isFromCage", spiderParams.isFromCage);
    }

    // IHealth
    ::HealthHandler* HealthHandler() const override { return spiderHealth.Get(); }
    /// The breed's width.
    float DamageRadiusModifier() const override;
    /// Nothing once dead or pooled; otherwise the hit, and blood while the unit still lives.
    void GetDamage(int damage, bool playerAttack) override;
    /// Slots back, the death state, the sound and the statistic.
    void Death(bool playerAttack) override;

    // IBurnable
    engine::GameObject* FireParticle() const override { return fireParticle.Get(); }
    bool IsBurning() const override { return isBurning; }
    /// Burning for BURNING_TIME from this call (the first call to end clears it); nothing when pooled.
    void Burning() override;
    void StopBurning() override { isBurning = false; }

    // IArmyUnit
    bool IsFromCage() const override { return spiderParams.isFromCage; }
    Data::SpiderType ConfigType() const override { return ArmyKind(); }
    /// The level marks as the breed stands now.
    void RefreshLevel() override;

    /// Marks the unit as rescued from a cage: its spawn's slots go back and every level mark shows.
    void SetCageSpider();
    /// Gives the breed's slots back, unless the unit came from a cage; once per life.
    virtual void ReleaseArmySlots();
    /// Whether the unit's health is gone.
    bool IsDead() const;
    /// Sets the maximum health from the breed at its level; at least 1, so a breed whose numbers give no
    /// health still makes units that live, die and give their slots back.
    void ApplyMaxHealth();
    /// The unit's flags.
    const SpiderParams& Params() const { return spiderParams; }
    /// The machine.
    StateMachines::SpiderStateMachine* Machine() const { return spiderMachine.get(); }
    /// The machine's current state, or null.
    ::StateMachine::IState* CurrentState() const;
    /// The states' view of the unit.
    StateMachines::SpiderContext& Context() { return context; }

    /// Base notice, then the machine from its init state, the slots and the level marks.
    void OnSpawn() override;
    /// Ends the life: see the class notes. Then the base notice.
    void OnDespawn() override;

    /// Takes its parts, hears its death and builds its machine.
    void Awake() override;
    /// Body pose and maximum health.
    void Update() override;
    /// Stops hearing its death.
    void OnDestroy() override;

protected:
    /// The kind's machine over the context.
    virtual std::unique_ptr<StateMachines::SpiderStateMachine> InitStateMachine() = 0;
    /// The kind's return to the registry: off the spider side now, back to the pool as its own class later.
    virtual void ReturnToPool(float delay) = 0;
    /// The return as class T.
    template <class T> void ReturnAs(T* self, float delay)
    {
        if (UnitsManager* units = context.units.Get()) units->RemoveSpider(self, delay);
    }
    /// Books or gives back slots with the capacity book.
    void ChangeSlots(int slots) const;
    /// Whether this life still holds the slots its spawn booked.
    bool slotsBooked = false;

    SpiderParams spiderParams;
    StateMachines::SpiderContext context;
    std::unique_ptr<StateMachines::SpiderStateMachine> spiderMachine;

private:
    engine::Routine BloodRoutine();
    engine::Routine BurningRoutine();
    void EndLife();

    bool isBurning = false;
    engine::RoutineHandle stateMachineRoutine;
    engine::ScopedConnection deathConnection;
    engine::Vector3 _bodyLocalPosition;
    engine::Quaternion _bodyLocalRotation;
};

} // namespace Spiders
