/*
 * When a configuration loads, SafeForms passes the fields that need limits to Guard one at a time,
 * and Guard overwrites an unusable value in place and logs it.
 */
#include "game/world/units/humans/HumanConfig.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <string>

namespace Units
{

SILK_REGISTER_ASSET(HumanConfig);

namespace
{

template <class T>
bool Guard(const std::string& name, const char* field, T& value, T fallback, bool allowZero)
{
    // Both tests negate a comparison so that a NaN, which compares false with everything, counts
    // as bad too. An attackDelay of 0 is bad, while an attackAnimationOffset of 0 is kept.
    const bool bad = allowZero ? !(value >= T{}) : !(value > T{});
    if (!bad) return false;
    engine::Log::Warning("[HumanConfig] " + name + ": " + field + " " + std::to_string(value) +
                         " cannot be used; " + std::to_string(fallback) + " is read instead");
    value = fallback;
    return true;
}

} // namespace

bool HumanConfig::SafeForms(const std::string& name, HumanMovementSettings& movement,
                            HumanHealthSettings& health, HumanFightSettings& fight,
                            HumanAnimationSettings& animation)
{
    // Default-built records supply the fallbacks, so a speed of -2 becomes 3 and a changed
    // initialiser in the header carries through.
    const HumanMovementSettings movementDefaults;
    const HumanHealthSettings healthDefaults;
    const HumanFightSettings fightDefaults;
    bool changed = false;
    changed |= Guard(name, "speed", movement.speed, movementDefaults.speed, false);
    changed |= Guard(name, "rotationSpeed", movement.rotationSpeed, movementDefaults.rotationSpeed, false);
    changed |= Guard(name, "health", health.health, healthDefaults.health, false);
    changed |= Guard(name, "attackDelay", fight.attackDelay, fightDefaults.attackDelay, false);
    changed |= Guard(name, "detectionRadius", fight.detectionRadius, fightDefaults.detectionRadius, false);
    changed |= Guard(name, "attackRadius", fight.attackRadius, fightDefaults.attackRadius, false);
    // Here the fallback is 0 rather than the record's 0.25.
    changed |= Guard(name, "attackAnimationOffset", animation.attackAnimationOffset, 0.0f, true);
    return changed;
}

void HumanConfig::OnLoaded()
{
    SafeForms(Name(), MovementSettings, HealthSettings, FightSettings, AnimationSettings);
}

} // namespace Units
