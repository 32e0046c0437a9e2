/*
 * Carries one building through damage, fall and return. SetUp ties it to its camp and to its
 * health handler, whose death event runs Death. Death pays the rewards, reports to the camp and
 * starts a sinking tween whose completion puts the building back in place, hidden, for the next
 * spawn.
 */
#include "game/world/zones/CampStructure.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/world/zones/Camp.h"

#include <algorithm>

namespace Zones::Camps
{

SILK_REGISTER_COMPONENT(CampStructure);

bool CampStructure::IsDead() const
{
    const ::HealthHandler* health = healthHandler.Get();
    // A missing handler counts as dead, which is why GetDamage and Kill can use the handler
    // unchecked after this test.
    return !health || health->IsDead();
}

void CampStructure::GetDamage(int damage, bool playerAttack)
{
    if (IsDead()) return;
    healthHandler->ChangeHealth(-damage, playerAttack);
}

void CampStructure::SetUp(Camp& owner)
{
    engine::Transform& transform = GetTransform();
    if (!hasStart)
    {
        // Recorded on the first set-up only, as the position the sinking's end restores.
        _startPosition = transform.LocalPosition();
        hasStart = true;
    }
    if (!deathConnection.Connected())
        if (::HealthHandler* health = healthHandler.Get())
            deathConnection = health->OnDeath.Add(this, &CampStructure::Death);
    camp = engine::Handle<Camp>(&owner);
    // The ruins stay where the building stood while it sinks.
    if (engine::GameObject* ruins = groundFX.Get())
        if (transform.Parent() && ruins->GetTransform().Parent() != transform.Parent())
            ruins->GetTransform().SetParent(transform.Parent(), true);
}

bool CampStructure::RemovePotionReward()
{
    auto potion = std::find_if(providers.begin(), providers.end(), [](const ProviderSettings& entry)
                               { return entry.type == PickupObjects::Providers::RewardType::HealPotion; });
    if (potion == providers.end()) return false;
    // The entry is gone for good: nothing in this class puts it back on a later spawn.
    providers.erase(potion);
    return true;
}

void CampStructure::Death(bool)
{
    if (engine::GameObject* ruins = groundFX.Get())
    {
        ruins->GetTransform().SetPosition(GetTransform().Position());
        ruins->SetActive(true);
    }
    if (!_isKilled)
        for (const ProviderSettings& entry : providers)
            entry.GetReward();
    if (Camp* owner = camp.Get()) owner->DisableStructure(*this);

    engine::Transform& transform = GetTransform();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // A second fall from Kill replaces the sinking already under way instead of competing with it.
    tweens.KillByTarget(&transform);
    engine::Handle<CampStructure> self(this);
    tweens.LocalMoveY(transform, SINK_DEPTH, SINK_DURATION)
        .SetEase(engine::Ease::InSine)
        .OnComplete(
            [self]
            {
                // The building may be destroyed during the three seconds, so the callback goes
                // through a handle.
                CampStructure* building = self.Get();
                if (!building) return;
                building->GetTransform().SetLocalPosition(building->_startPosition);
                if (engine::GameObject* ruins = building->groundFX.Get()) ruins->SetActive(false);
                building->GetGameObject().SetActive(false);
            });
    // Cleared so that the next life's fall pays again.
    _isKilled = false;
}

void CampStructure::Kill()
{
    if (IsDead()) return;
    healthHandler->ChangeHealth(-healthHandler->Health(), false);
    // Set after the health change, so the fall that change triggers still pays and only the
    // explicit one below skips the rewards.
    _isKilled = true;
    Death(false);
}

void CampStructure::OnDestroy()
{
    deathConnection.Disconnect();
}

} // namespace Zones::Camps
