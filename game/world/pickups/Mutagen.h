#pragma once

#include "engine/event/Event.h"
#include "game/world/pickups/ProviderItem.h"

namespace PickupObjects
{

/// A piece of mutagen: it always flies to the player once it has landed; collecting it adds its count to
/// the mutagen.
class Mutagen : public ProviderItem
{
    SILK_TYPE(Mutagen)
public:
    /// Raised with every mutagen piece collected (the generator listens for its own).
    static inline engine::Event<Mutagen*> OnPickedUp;

    void PickUp(const engine::Vector3& point) override;

protected:
    bool FliesToPlayer() const override { return true; }
    float JumpPower() const override { return 4.0f; }
};

} // namespace PickupObjects
