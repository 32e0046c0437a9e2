/*
 * Turns each elapse of a repeating timer into a random panic animation on the animator.
 */
#include "game/nest/cages/CagedSpider.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/random/Random.h"

namespace Cages::Items
{

SILK_REGISTER_COMPONENT(CagedSpider);

void CagedSpider::Awake()
{
    _typeKey = engine::Animator::StringToHash("PanicType");
    _triggerKey = engine::Animator::StringToHash("PanicTrigger");
    _animationTimer.Reset(animationInterval);
    _animationTimer.OnElapsed.Add(this, [this] { Panic(); });
}

void CagedSpider::Update()
{
    _animationTimer.Update(true);
}

void CagedSpider::Panic()
{
    engine::Animator* a = animator.Get();
    if (!a) return;
    // Both ends of the range count, so the type is 1 or 2; it is set before the trigger so the
    // transition can read it.
    if (a->HasParameter(_typeKey)) a->SetInteger(_typeKey, engine::Random::Shared().Range(1, 2));
    if (a->HasParameter(_triggerKey)) a->SetTrigger(_triggerKey);
}

} // namespace Cages::Items
