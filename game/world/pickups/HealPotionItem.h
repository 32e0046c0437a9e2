#pragma once

#include "engine/event/Event.h"
#include "game/world/pickups/ProviderItem.h"

namespace PickupObjects
{

/// A heal potion lying in the world: provider potions fly to the player; collecting one adds its count to
/// the heal potions.
class HealPotionItem : public ProviderItem
{
    SILK_TYPE(HealPotionItem)
public:
    /// Raised after every potion collected (the potions display listens).
    static inline engine::Event<> OnPickedUp;

    void JumpFromProvider(Providers::Provider& provider, const engine::Vector3& endPoint) override;
    void PickUp(const engine::Vector3& point) override;

protected:
    bool FliesToPlayer() const override { return _isFromProvider; }
    bool RandomYawOnSpawn() const override { return false; }
};

} // namespace PickupObjects
