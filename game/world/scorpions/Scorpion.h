#pragma once

#include "game/world/scorpions/data/ScorpionModel.h"
#include "engine/anim/Animator.h"
#include "engine/event/Connection.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/world/pickups/Provider.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/HumanPoison.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/IPoisonable.h"

#include <memory>
#include <vector>

class IEdgeIcon;
class Stack;
class UnitsManager;

namespace Scorpions
{

namespace StateMachines
{
class ScorpionStateMachine;
}

/// What a raider and its states share: whether it carries a stolen cocoon and where it goes back to.
struct RaiderParams
{
    /// It carries a stolen cocoon.
    bool withCocoon = false;
    /// Where it began and returns.
    engine::Vector3 startPoint;
};

/// An enemy of the spider side on the human side of the registry: it guards the area around its spawn
/// point, fights what comes close, can be poisoned and drops its loot when it dies.
///
/// Life: pooled -> living (from its spawn) -> dead (its body sinks) -> pooled 50.6 s after its death.
class Scorpion : public PoolingSystem::PoolableObject, public IHealth, public IPoisonable
{
    SILK_TYPE(Scorpion)

    /// Seconds from the death state to the pool.
    static constexpr float POOL_DELAY = 50.6f;

    /// Speeds, radii and strike.
    Data::ScorpionModel* scorpionModel = nullptr;
    /// Walks it on the navigation mesh.
    engine::Handle<engine::NavMeshAgent> agent;
    /// Animation parameters named by its states.
    engine::Handle<engine::Animator> animator;
    /// The visual body; sinks after death.
    engine::Handle<engine::Transform> body;
    /// Blood shown on a hit.
    engine::Handle<engine::GameObject> damageFX;
    /// Its health.
    engine::Handle<::HealthHandler> healthHandler;
    /// Loot handed out at its death, in order.
    std::vector<PickupObjects::Providers::ProviderSettings> providers;

    template <class V> void Fields(V& v)
    {
        v("scorpionModel", scorpionModel);
        v("agent", agent);
        v("animator", animator);
        v("body", body);
        v("damageFX", damageFX);
        poison.Fields(v);
        v("HealthHandler", healthHandler);
        v("providers", providers);
    }

    Scorpion();
    ~Scorpion() override;

    // IHealth
    ::HealthHandler* HealthHandler() const override { return healthHandler.Get(); }
    /// The model's width.
    float DamageRadiusModifier() const override;
    /// While alive: the health changes (never as the player's kill) and, if it survives, blood shows.
    void GetDamage(int damage, bool playerAttack) override;
    /// Loot, the death state and its sound.
    void Death(bool playerAttack) override;
    // IPoisonable
    bool IsPoisoned() const override { return poison.IsPoisoned(); }
    void Poisoning() override { poison.Poisoning(); }
    void StopPoisoning() override { poison.StopPoisoning(); }

    /// The health change without blood.
    void GetDamageWithoutParticle(int damage);
    /// Puts it at a point and sends it to idle around that point (the spawner calls it).
    void SetStartPoint(const engine::Vector3& point);
    /// Whether its health is gone.
    bool IsDead() const;
    /// Off the human side now and back to the pool after `delay` seconds.
    virtual void ReturnToPool(float delay);
    /// Its machine.
    StateMachines::ScorpionStateMachine* Machine() const { return scorpionStateMachine.get(); }
    /// The scene's units registry, or null.
    UnitsManager* Units() const;

    /// Health, body and machine reset; the machine runs.
    void OnSpawn() override;
    /// The machine stops.
    void OnDespawn() override;
    void Awake() override;
    void OnDestroy() override;

protected:
    /// Its parts and its machine.
    virtual void Init();
    /// Builds its machine.
    virtual void InitStateMachine();

    std::unique_ptr<StateMachines::ScorpionStateMachine> scorpionStateMachine;
    engine::RoutineHandle _stateMachineRoutine;
    Units::HumanPoison poison;

private:
    engine::Routine BloodRoutine();
    engine::ScopedConnection deathConnection;
    bool initialized = false;
};

/// The scorpion whose first defeat grants the recruit breed; it fights like any scorpion.
class ScorpionBoss : public Scorpion
{
    SILK_TYPE(ScorpionBoss)

    void ReturnToPool(float delay) override;
};

/// A scorpion that walks to the nest, steals a cocoon from the barn and carries it home, marked by an
/// icon at the screen's edge.
class ScorpionRaider : public Scorpion
{
    SILK_TYPE(ScorpionRaider)

    /// The cocoons it carries.
    engine::Handle<Stack> stack;
    /// Its edge icon (a component that is an IEdgeIcon).
    engine::Handle<engine::Component> icon;
    /// Canvas units the icon sits above it while it is on screen.
    float iconOffsetWhenVisible = 70.0f;

    template <class V> void Fields(V& v)
    {
        Scorpion::Fields(v);
        v("stack", stack);
        v("icon", icon);
        v("iconOffsetWhenVisible", iconOffsetWhenVisible);
    }

    /// Shared with its states.
    RaiderParams& Params() { return _raiderParams; }
    /// Whether its icon is shown.
    bool IsIconVisible() const { return _isIconVisible; }
    /// Shows and places the icon while it lives, hides it once dead.
    void UpdateIcon();
    void ReturnToPool(float delay) override;
    /// The icon hides as well.
    void OnDespawn() override;
    void Update() override;

protected:
    /// The base set-up, then the icon moves under the interface's notification container.
    void Init() override;
    void InitStateMachine() override;

private:
    IEdgeIcon* Icon() const;
    void HideIcon();
    RaiderParams _raiderParams;
    bool _isIconVisible = false;
};

} // namespace Scorpions
