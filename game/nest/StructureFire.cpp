/*
 * Runs a structure's fire as a routine on its owner: Start shows the effects and launches Burn,
 * which deals the ticks, and both Stop and Burn's own end clear the burning flag and hide the
 * effects.
 */
#include "game/nest/StructureFire.h"

#include "engine/scene/Component.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"

namespace Nest
{

void StructureFire::Start(engine::Component& owner, IHealth& structure, float interval, int damage,
                          engine::GameObject* particle, engine::GameObject* reflection)
{
    if (_isBurning) return;
    _isBurning = true;
    _particle = engine::Handle<engine::GameObject>(particle);
    _reflection = engine::Handle<engine::GameObject>(reflection);
    Show(true);
    _routine = owner.StartRoutine(Burn(structure, interval, damage));
}

void StructureFire::Stop(engine::Component& owner)
{
    _isBurning = false;
    if (_routine.IsRunning()) owner.StopRoutine(_routine);
    Show(false);
}

void StructureFire::Show(bool shown)
{
    if (engine::GameObject* fire = _particle.Get()) fire->SetActive(shown);
    if (engine::GameObject* reflection = _reflection.Get()) reflection->SetActive(shown);
}

engine::Routine StructureFire::Burn(IHealth& structure, float interval, int damage)
{
    float burnt = 0.0f;
    auto dead = [&structure]
    {
        const ::HealthHandler* health = structure.HealthHandler();
        return !health || health->IsDead();
    };
    // The wait comes before the damage, so an interval of 1 hits at 1, 2 and 3 s, and an interval
    // of 2 hits at 2 and 4 s.
    while (_isBurning && burnt < FIRE_TIME && !dead())
    {
        co_yield engine::WaitSeconds{static_cast<double>(interval)};
        // The fire may have been put out, or the structure killed by something else, during the
        // wait.
        if (!_isBurning || dead()) break;
        burnt += interval;
        structure.GetDamage(damage, false);
        // A zero interval would never end the fire otherwise.
        if (interval <= 0.0f) break;
    }
    _isBurning = false;
    Show(false);
}

} // namespace Nest
