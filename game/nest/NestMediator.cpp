/*
 * Gives other code one access point to the nest's structures and controls the reveal of the hole.
 * Awake registers the first mediator of a world and hides the hole; ShowHole later brings it back,
 * at once or animated. The place queries forward to the purchasing controllers and tolerate absent
 * ones.
 */
#include "game/nest/NestMediator.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/nest/hole/Hole.h"

namespace Nest
{

SILK_REGISTER_COMPONENT(NestMediator);

NestMediator* NestMediator::Of(engine::World& world)
{
    return engine::SingleInstances::Of(world).Get<NestMediator>();
}

void NestMediator::Awake()
{
    // A further mediator stops here with isInstance false, so its OnDestroy leaves the
    // registrations of the first one in place.
    if (!engine::SingleInstances::Of(GetWorld()).ClaimFirst(*this)) return;
    isInstance = true;
    engine::SingleInstances::Of(GetWorld()).Provide<Nest::Purchaseable::INestStructures>(*this);
    if (engine::GameObject* particle = holeParticle.Get()) particle->SetActive(false);
    // The hole's display root is two levels above the hole object.
    if (Nest::Hole::Hole* hole = Hole.Get())
        if (engine::Transform* pit = hole->GetTransform().Parent()) _holeTransform = pit->Parent();
    if (engine::Transform* root = _holeTransform.Get())
    {
        root->SetLocalScale(engine::Vector3(0, 0, 0));
        root->GetGameObject().SetActive(false);
    }
    _isHoleVisible = false;
}

void NestMediator::OnDestroy()
{
    if (!isInstance) return;
    engine::SingleInstances::Of(GetWorld()).Release<Nest::Purchaseable::INestStructures>(*this);
    engine::SingleInstances::Of(GetWorld()).Release(*this);
}

bool NestMediator::IsEggPlaceLocked(int32_t index) const
{
    const Nest::Purchaseable::EggsPurchasingController* eggs = EggsController.Get();
    const Nest::Purchaseable::PurchaseableObject* place = eggs ? eggs->Item(index) : nullptr;
    // A missing controller or an index without an item reads as locked, so callers do not take an
    // absent place for a usable one.
    return !place || place->IsLocked;
}

bool NestMediator::IsTowerPlaceLocked(int32_t index) const
{
    const Nest::Purchaseable::TowersPurchasingControllers* towers = TowersController.Get();
    const Nest::Purchaseable::PurchaseableObject* tower = towers ? towers->Item(index) : nullptr;
    return !tower || tower->IsLocked;
}

const engine::Transform* NestMediator::TowerPlace(int32_t index) const
{
    const Nest::Purchaseable::TowersPurchasingControllers* towers = TowersController.Get();
    const Nest::Purchaseable::PurchasingArea* area = towers ? towers->Area(index) : nullptr;
    return area ? &area->GetTransform() : nullptr;
}

void NestMediator::TutorialUnlockEggPlaces()
{
    if (Nest::Purchaseable::EggsPurchasingController* eggs = EggsController.Get()) eggs->TutorialUnlock();
}

Nest::Purchaseable::IPurchasingArea* NestMediator::OvipositorArea()
{
    const Nest::Ovipositor::Ovipositor* ovipositor = Ovipositor.Get();
    return ovipositor ? ovipositor->Area() : nullptr;
}

void NestMediator::ShowHole(bool withAnimation)
{
    engine::Transform* root = _holeTransform.Get();
    // Awake left the root inactive and scaled to zero, so it needs both activating and scaling to
    // be seen.
    if (root) root->GetGameObject().SetActive(true);
    if (!withAnimation)
    {
        if (root) root->SetLocalScale(engine::Vector3(1, 1, 1));
        _isHoleVisible = true;
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // The callbacks below capture this copy of the handle rather than the mediator, and resolve it
    // when they run, as the effect may be gone by then.
    engine::Handle<engine::GameObject> particle = holeParticle;
    if (engine::GameObject* effect = particle.Get()) effect->SetActive(true);
    if (root)
    {
        root->SetLocalScale(engine::Vector3(0, 0, 0));
        // The hole grows for 2 seconds, and the particle is switched off 1 second after that,
        // about 3 seconds after the start. The shake runs alongside the growth for the same 2
        // seconds.
        tweens.Scale(*root, engine::Vector3(1, 1, 1), 2.0f)
            .SetEase(engine::Ease::OutSine)
            .OnComplete(
                [particle, &tweens]
                {
                    tweens.DelayedCall(1.0f,
                                       [particle]
                                       {
                                           if (engine::GameObject* effect = particle.Get())
                                               effect->SetActive(false);
                                       });
                });
        tweens.ShakePosition(*root, 2.0f, 0.05f, 10, 0.0f, true).SetEase(engine::Ease::OutSine);
    }
    // The hole counts as visible after its own delay, independent of the tweens and even without a
    // root. The handle lets the callback do nothing if the mediator has been destroyed before it
    // fires.
    engine::Handle<NestMediator> self(this);
    tweens.DelayedCall(HOLE_REVEAL_DELAY,
                       [self]
                       {
                           if (NestMediator* nest = self.Get()) nest->_isHoleVisible = true;
                       });
}

} // namespace Nest
