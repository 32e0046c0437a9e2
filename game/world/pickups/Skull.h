#pragma once

#include "game/world/pickups/ProviderItem.h"

class ExperienceController;

namespace PickupObjects
{

/// The experience a human leaves: it waits on the ground until the player touches it, then flies to the
/// experience bar and adds its count to the player's experience.
class Skull : public ProviderItem
{
    SILK_TYPE(Skull)
public:
    /// Seconds the flight to the experience bar takes.
    static constexpr float FLIGHT_DURATION = 0.5f;

    void Init() override;
    void PickUp(const engine::Vector3& point) override;
    /// The flight's end: experience added, back to the provider.
    void Arrive();

private:
    ExperienceController* Experience() const;

    engine::Handle<engine::Transform> _parent;
};

} // namespace PickupObjects
