/*
 * Drives a tower through three states held in two flags: locked, standing (IsActive) and crashed.
 * Purchase and Enable make it stand, while the health's death event leads through Death to
 * Disable. Update runs only while it stands: it counts down, asks the units registry for a human
 * target and hands that target to the spider, which does the shooting. Register keeps the tower's
 * place among the nest structures in step with these changes.
 */
#include "game/nest/towers/Tower.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/nest/purchaseable/PurchasingController.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/spiders/components/ShooterWrapper.h"
#include "game/world/units/Fraction.h"
#include "game/world/units/UnitsManager.h"

namespace Nest::Towers
{

SILK_REGISTER_COMPONENT(Tower);

void Tower::Init()
{
    if (IsInitialized()) return;
    PurchaseableObject::Init();
    // Armed and listening from its creation: a restore may buy it and a hit may crash it before its start.
    if (TowerSpider* shooter = spider.Get())
    {
        shooter->SetDamageDelay(damageDelay);
        if (Spiders::Components::ShooterWrapper* launcher = shooter->wrapper.Get())
            launcher->AttackPower = attackPower;
    }
    if (::HealthHandler* health = healthHandler.Get())
        _death = health->OnDeath.Add([this](bool playerAttack) { Death(playerAttack); });
}

void Tower::OnDestroy()
{
    // The listener holds a bare pointer to this tower, so it must be gone before the tower is.
    _death.Disconnect();
    Register(false);
}

void Tower::Register(bool add)
{
    // Repeated calls with the same value do nothing, so a tower is never added twice. The flag
    // changes only once a registry is found, which lets a call that found none be repeated later.
    if (add == _registered) return;
    // The registry is asked for each time: it may go before the tower when the world is torn down.
    UnitsManager* units = UnitsManager::Of(GetWorld());
    if (!units) return;
    _registered = add;
    if (add)
        units->AddNestStructure(this);
    else
        units->RemoveNestStructure(this);
}

bool Tower::InRange(IHealth& target) const
{
    // IHealth gives no position, so the target is cast across to its component; a target that is
    // not a component counts as out of range.
    const auto* owner = dynamic_cast<const engine::Component*>(&target);
    if (!owner) return false;
    const float reach = attackRadius + target.DamageRadiusModifier();
    // Squares are compared to spare a root. With a radius of 12 and a modifier of 1 the reach is
    // 13, so a target 12.5 away passes: 156.25 against 169.
    return (owner->GetTransform().Position() - GetTransform().Position()).SqrMagnitude() <= reach * reach;
}

void Tower::Update()
{
    if (!IsActive) return;
    if (!_isCanAttack)
    {
        _attackCooldown -= static_cast<float>(GetWorld().GetTime().DeltaTime());
        if (_attackCooldown <= 0.0f)
        {
            _isCanAttack = true;
            // The countdown is refilled when the shot becomes ready, not when it is fired, and
            // stands still until then. A tower with no target keeps its shot and fires as soon as
            // one appears; the next delay starts after that.
            _attackCooldown = attackDelay;
        }
    }
    // The target matters only when a shot is due: the registry's grid is asked then, not every frame.
    if (!_isCanAttack) return;
    UnitsManager* units = UnitsManager::Of(GetWorld());
    _target =
        units ? units->GetNearestTarget(GetTransform(), Units::Fraction::Human, attackRadius, true) : nullptr;
    // The raw interface pointer cannot tell that its object was destroyed, but the handle can.
    // Target() relies on this pair, so both are set and cleared together.
    _targetOwner = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(_target));
    const ::HealthHandler* health = _target ? _target->HealthHandler() : nullptr;
    if (_target && (!_targetOwner || !health || health->IsDead() || !InRange(*_target)))
    {
        _target = nullptr;
        _targetOwner = {};
    }
    if (!_target) return;
    // The shot is spent only here, after a valid target was found; otherwise the search repeats
    // next frame.
    _isCanAttack = false;
    if (TowerSpider* shooter = spider.Get()) shooter->Attack(_targetOwner->GetTransform());
}

void Tower::Purchase(Nest::Purchaseable::PurchasingArea* area, bool withAnimation)
{
    if (!IsInitialized()) Init();
    PurchaseableObject::Purchase(area, withAnimation);
    if (analyticsWrapper) analyticsWrapper->PurchaseArea(ANALYTICS_NAME);
    // Enable refuses a locked tower, so this has to follow the base purchase. The other branch
    // sets the final state directly, with no tweens, and restores the scale that an earlier crash
    // may have shrunk to zero.
    if (withAnimation)
        Enable();
    else
    {
        IsActive = true;
        if (engine::Transform* standing = activeState.Get())
        {
            standing->GetGameObject().SetActive(true);
            standing->SetLocalScale(engine::Vector3(1, 1, 1));
        }
        if (engine::Transform* crashed = crashedState.Get()) crashed->GetGameObject().SetActive(false);
        if (::HealthHandler* health = healthHandler.Get()) health->ResetHealth();
        Register(true);
    }
    if (Nest::Purchaseable::PurchasingController* controller = ControllerOf(area))
        controller->UnlockNextArea(area);
}

void Tower::Enable()
{
    if (IsLocked)
    {
        engine::Log::Warning("[Tower] " + GetGameObject().Name() +
                             " was never bought; there is nothing to repair");
        return;
    }
    if (IsActive) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (engine::Transform* standing = activeState.Get())
    {
        // A crash less than HIDE_DURATION ago may still be shrinking this model, and two tweens
        // would fight over its scale.
        tweens.KillByTarget(standing);
        ShowWithAnimation(*standing, true);
    }
    if (engine::Transform* crashed = crashedState.Get())
    {
        tweens.KillByTarget(crashed);
        engine::Handle<engine::Transform> gone(crashed);
        engine::Handle<Tower> self(this);
        tweens.Scale(*crashed, engine::Vector3(0, 0, 0), HIDE_DURATION)
            .SetEase(engine::Ease::InBack)
            .OnComplete(
                [gone, self]
                {
                    const Tower* tower = self.Get();
                    // The tower may crash again within the 0.3 seconds of the tween; its crashed
                    // model must then stay visible. Handles are captured because the tween can
                    // outlive both objects.
                    if (engine::Transform* hidden = gone.Get(); hidden && tower && tower->IsActive)
                        hidden->GetGameObject().SetActive(false);
                });
    }
    IsActive = true;
    if (::HealthHandler* health = healthHandler.Get()) health->ResetHealth();
    Register(true);
}

void Tower::Disable()
{
    IsActive = false;
    // A repaired tower cannot fire at once. If a shot was ready, the countdown already holds a
    // full attackDelay; if the crash came during a countdown, the rest of it still has to pass.
    _isCanAttack = false;
    _target = nullptr;
    _targetOwner = {};
    StopBurning();
    Register(false);
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (engine::Transform* standing = activeState.Get())
    {
        tweens.KillByTarget(standing);
        engine::Handle<engine::Transform> gone(standing);
        engine::Handle<Tower> self(this);
        tweens.Scale(*standing, engine::Vector3(0, 0, 0), HIDE_DURATION)
            .SetEase(engine::Ease::InBack)
            .OnComplete(
                [gone, self]
                {
                    const Tower* tower = self.Get();
                    // The reverse of the check in Enable: a tower repaired during the shrink keeps
                    // its standing model.
                    if (engine::Transform* hidden = gone.Get(); hidden && tower && !tower->IsActive)
                        hidden->GetGameObject().SetActive(false);
                });
    }
    if (engine::Transform* crashed = crashedState.Get())
    {
        tweens.KillByTarget(crashed);
        ShowWithAnimation(*crashed, false);
    }
}

void Tower::GetDamage(int damage, bool)
{
    ::HealthHandler* health = healthHandler.Get();
    if (!health || health->IsDead()) return;
    // The crash is not started here; it arrives through the OnDeath listener that Init connected.
    health->ChangeHealth(-damage, false);
}

void Tower::Death(bool)
{
    // A tower that is locked or already crashed has nothing to bring down.
    if (IsActive) Disable();
}

void Tower::Burning()
{
    _fire.Start(*this, *this, fireInterval, fireDamage, fireParticle.Get(), fireReflectionPlane.Get());
}

void Tower::StopBurning()
{
    _fire.Stop(*this);
}

} // namespace Nest::Towers
