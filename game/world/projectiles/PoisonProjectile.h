#pragma once

#include "game/world/projectiles/Projectile.h"

namespace Projectiles
{

/// A shooter spider's poison spit: it poisons humans and scorpions, hits camp buildings, flies through the
/// spider side, and leaves a blot where it lands.
class PoisonProjectile : public Projectile
{
    SILK_TYPE(PoisonProjectile)

    /// Height of the blot over the ground.
    static constexpr float BLOT_HEIGHT = 0.01f;

    /// The base launch, and the spit's sound.
    void Launch(const engine::Vector3& target, const engine::Vector3& startPoint, int attackPower) override;
    /// Flight off, a blot under it, back to the pool, and the sound.
    void Finish() override;

protected:
    bool Hit(IHealth& unit) override;
};

} // namespace Projectiles
