/*
 * Gives the states null-tolerant access to the unit's parts and surroundings. Handles are resolved
 * anew at each call, so a part destroyed in the meantime reads as absent and the call does nothing
 * or returns a neutral value.
 */
#include "game/world/spiders/statemachines/SpiderContext.h"

#include "engine/scene/World.h"
#include "game/world/spiders/Spider.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IBarn.h"
#include "game/world/units/UnitsManager.h"

namespace Spiders::StateMachines
{

::HealthHandler* SpiderContext::Health() const
{
    return unit ? unit->HealthHandler() : nullptr;
}

bool SpiderContext::IsDead() const
{
    const ::HealthHandler* health = Health();
    return !health || health->IsDead();
}

Units::IBarn* SpiderContext::Barn() const
{
    // The handle holds a plain component, so the interface is reached by a dynamic cast, which
    // gives null for a null or unrelated component.
    return dynamic_cast<Units::IBarn*>(barn.Get());
}

engine::Transform* SpiderContext::PlayerTransform() const
{
    const UnitsManager* registry = units.Get();
    return registry ? registry->PlayerTransform() : nullptr;
}

float SpiderContext::DeltaTime() const
{
    return unit ? static_cast<float>(unit->GetWorld().GetTime().DeltaTime()) : 0.0f;
}

void SpiderContext::SetBool(int id, bool value) const
{
    if (engine::Animator* animation = animator.Get()) animation->SetBool(id, value);
}

void SpiderContext::SetTrigger(int id) const
{
    if (engine::Animator* animation = animator.Get()) animation->SetTrigger(id);
}

void SpiderContext::StopAgent() const
{
    engine::NavMeshAgent* navigation = agent.Get();
    if (!navigation || !navigation->IsActiveAndEnabled()) return;
    navigation->ResetPath();
    // Clearing the path removes the goal; the zero velocity also takes away the speed the agent
    // still has.
    navigation->SetVelocity(engine::Vector3());
}

} // namespace Spiders::StateMachines
