#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Nest
{

/// Heals the player while the player stands in its trigger: `healStrength` every `healInterval` seconds,
/// until the player is full, dead or gone.
class HealZone : public engine::Component
{
    SILK_TYPE(HealZone)

    /// The tag of the player's colliders.
    static constexpr const char* PLAYER_TAG = "Player";

    /// Health per heal.
    int healStrength = 5;
    /// Seconds between heals.
    int healInterval = 1;

    template <class V> void Fields(V& v)
    {
        v("healStrength", healStrength);
        v("healInterval", healInterval);
        v("IsHealing", isHealing);
    }

    /// Whether the heal routine runs.
    bool IsHealing() const { return isHealing; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// A zone switched off stops healing.
    void OnDisable() override;

private:
    engine::Routine HealRoutine();
    void Stop();

    engine::RoutineHandle coroutine;
    bool isHealing = false;
};

} // namespace Nest
