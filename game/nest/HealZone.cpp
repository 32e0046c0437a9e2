/*
 * Heals the player in steps through one routine, started on entering the trigger. The routine ends
 * by itself when healing is no longer needed, or is ended by leaving or disabling the zone. Each
 * of these ends goes through Stop, which clears isHealing and switches the effect off together.
 */
#include "game/nest/HealZone.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsManager.h"

namespace Nest
{

SILK_REGISTER_COMPONENT(HealZone);

namespace
{

HealthHandler* PlayerHealth(engine::World& world)
{
    UnitsManager* units = UnitsManager::Of(world);
    IHealth* player = units ? units->Player() : nullptr;
    return player ? player->HealthHandler() : nullptr;
}

bool NeedsHealing(const HealthHandler* health)
{
    return health && !health->IsFull() && !health->IsDead();
}

} // namespace

void HealZone::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(PLAYER_TAG)) return;
    // A second collider of the player entering changes nothing: one routine heals.
    if (isHealing) return;
    HealthHandler* health = PlayerHealth(GetWorld());
    if (!NeedsHealing(health)) return;
    isHealing = true;
    health->ToggleHealFX(true);
    coroutine = StartRoutine(HealRoutine());
}

void HealZone::OnTriggerExit(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag(PLAYER_TAG) || !isHealing) return;
    // The routine is stopped first, as Stop resets the flag and the effect but does not end a
    // running routine.
    StopRoutine(coroutine);
    Stop();
}

void HealZone::OnDisable()
{
    // The routine ends with the object; the effect must not stay on.
    if (isHealing) Stop();
}

void HealZone::Stop()
{
    isHealing = false;
    if (HealthHandler* health = PlayerHealth(GetWorld())) health->ToggleHealFX(false);
}

engine::Routine HealZone::HealRoutine()
{
    for (;;)
    {
        if (!NeedsHealing(PlayerHealth(GetWorld()))) break;
        // The wait comes before the heal, so a player who leaves within the first interval gains
        // nothing. Health is looked up again afterwards because the player may have gone
        // meanwhile.
        co_yield engine::WaitSeconds{static_cast<double>(healInterval)};
        HealthHandler* health = PlayerHealth(GetWorld());
        if (!health) break;
        health->ChangeHealth(healStrength, false);
    }
    Stop();
}

} // namespace Nest
