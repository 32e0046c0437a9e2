#pragma once

#include "game/world/projectiles/Projectile.h"

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

namespace Projectiles
{

/// One spike of the player's spike attack: it hits humans, camp buildings and scorpions and shows its hit
/// effect for half a second before going back to the pool.
class SpikeProjectile : public Projectile
{
    SILK_TYPE(SpikeProjectile)

    /// Seconds the hit effect shows.
    static constexpr double EFFECT_SECONDS = 0.5;

    /// The hit effect.
    engine::Handle<engine::GameObject> particle;

    template <class V> void Fields(V& v)
    {
        Projectile::Fields(v);
        v("particle", particle);
    }

    /// Flight off, the effect shown, and back to the pool half a second later.
    void Finish() override;

protected:
    bool Hit(IHealth& unit) override;

private:
    engine::Routine ReturnLater();
};

} // namespace Projectiles
