/*
 * Turns the spider to a target, triggers the attack animation and launches the projectile from a
 * routine after a delay. Update puts the body back to the pose stored in Awake whenever the
 * animator is not in the attack state.
 */
#include "game/nest/towers/TowerSpider.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/anim/Animator.h"
#include "game/world/spiders/components/ShooterWrapper.h"

namespace Nest::Towers
{

SILK_REGISTER_COMPONENT(TowerSpider);

void TowerSpider::Awake()
{
    if (const engine::Transform* pose = body.Get())
    {
        _bodyLocalPosition = pose->LocalPosition();
        _bodyLocalRotation = pose->LocalRotation();
    }
}

void TowerSpider::Update()
{
    engine::Transform* pose = body.Get();
    if (!pose) return;
    if (const engine::Animator* anim = animator.Get(); anim && anim->GetCurrentStateName(0) == ATTACK) return;
    pose->SetLocalPosition(_bodyLocalPosition);
    pose->SetLocalRotation(_bodyLocalRotation);
}

void TowerSpider::Attack(engine::Transform& target)
{
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(ATTACK);
    engine::Transform& self = GetTransform();
    engine::Vector3 at = target.Position();
    // Taking the spider's own height keeps it from tilting: from height 3, a target on the ground
    // at 0 is looked at as if it were at 3.
    at.y = self.Position().y;
    // A target straight above or below leaves no direction to face, so the spider keeps its
    // heading.
    if ((at - self.Position()).SqrMagnitude() > 1e-12f) self.LookAt(at, self.Up());
    StartRoutine(Fire(engine::Handle<engine::Transform>(&target)));
}

engine::Routine TowerSpider::Fire(engine::Handle<engine::Transform> target)
{
    if (_damageDelay > 0.0f) co_yield engine::WaitSeconds{static_cast<double>(_damageDelay)};
    // The handle is resolved only after the wait. A target destroyed meanwhile means no shot, and
    // one that moved is aimed at where it is now.
    const engine::Transform* aim = target.Get();
    Spiders::Components::ShooterWrapper* shooter = wrapper.Get();
    if (aim && shooter) shooter->Attack(aim->Position());
}

} // namespace Nest::Towers
