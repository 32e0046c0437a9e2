/*
 * Poisons one bound human: a routine on the owner deals damage at intervals while a tween tints
 * the material. Bind must come first, as it records the owner and the untinted colour. Poisoning
 * starts the routine and the tint; StopPoisoning ends both and fades the colour back, and the
 * routine calls it itself when the time is up or the target has died.
 */
#include "game/world/units/HumanPoison.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/effects/DamageNumbers.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"

namespace Units
{

namespace
{

void TintTo(engine::World& world, engine::Material& material, const engine::Color& color)
{
    // The closures hold a handle, so a material freed during the fade is skipped. The fade starts
    // from the colour shown at that moment, not from a fixed one.
    engine::Handle<engine::Material> handle(&material);
    engine::TweenManager::Of(world)
        .To<engine::Color>(
            [handle]
            {
                engine::Material* m = handle.Get();
                return m ? HealthHandler::BaseColorOf(*m) : engine::Color();
            },
            [handle](const engine::Color& value)
            {
                if (engine::Material* m = handle.Get()) m->SetColor(HealthHandler::s_baseColor, value);
            },
            color, HumanPoison::TINT_DURATION)
        .SetTarget(engine::TweenTarget(&material));
}

} // namespace

void HumanPoison::Bind(engine::Component& owner, engine::Material* tinted)
{
    human = engine::Handle<engine::Component>(&owner);
    material = engine::Handle<engine::Material>(tinted);
    // StopPoisoning fades back to this colour, so binding has to happen while the material is
    // untinted.
    if (tinted) baseColor = HealthHandler::BaseColorOf(*tinted);
}

IHealth* HumanPoison::Target() const
{
    return dynamic_cast<IHealth*>(human.Get());
}

bool HumanPoison::TargetDead() const
{
    IHealth* target = Target();
    HealthHandler* health = target ? target->HealthHandler() : nullptr;
    // An owner that is gone, or has no health handler, counts as dead, so no poisoning starts or
    // continues on it.
    return !health || health->IsDead();
}

bool HumanPoison::IsPoisoned() const
{
    // The flag alone is not enough: a routine that ended without StopPoisoning leaves it set, and
    // the human could then never be poisoned again.
    return isPoisoned && routine.IsRunning();
}

void HumanPoison::Poisoning()
{
    engine::Component* owner = human.Get();
    // A second poisoning during a running one is ignored; it neither stacks nor extends the time.
    if (!owner || IsPoisoned() || TargetDead()) return;
    isPoisoned = true;
    routine = owner->StartRoutine(PoisonRoutine());
    if (engine::Material* m = material.Get()) TintTo(owner->GetWorld(), *m, poisonedColor);
}

void HumanPoison::StopPoisoning()
{
    isPoisoned = false;
    engine::Component* owner = human.Get();
    // From outside the routine this ends it, so a later poisoning never runs beside an old one.
    if (owner && routine.IsRunning()) owner->StopRoutine(routine);
    routine = {};
    if (!owner) return;
    if (engine::Material* m = material.Get())
    {
        // The tint may still be running, and two tweens would then write the same colour.
        engine::TweenManager::Of(owner->GetWorld()).KillByTarget(engine::TweenTarget(m));
        TintTo(owner->GetWorld(), *m, baseColor);
    }
}

engine::Routine HumanPoison::PoisonRoutine()
{
    float elapsed = 0.0f;
    for (;;)
    {
        if (TargetDead())
        {
            StopPoisoning();
            co_return;
        }
        // Not null here: TargetDead above returns true for an owner that is gone.
        engine::Component* owner = human.Get();
        const double waitStart = owner->GetWorld().GetTime().FrameTime();
        // A wait of 0 or less (or no number at all) lasts a frame; the time that really passed then counts,
        // so the poisoning still ends after its 3 s.
        const bool intervalValid = poisonInterval > 0.0f;
        co_yield engine::WaitSeconds{intervalValid ? static_cast<double>(poisonInterval) : 0.0};
        // The owner may have been destroyed during the wait, so the pointer from before it is not
        // used again.
        owner = human.Get();
        if (!owner) co_return;
        elapsed += intervalValid ? poisonInterval
                                 : static_cast<float>(owner->GetWorld().GetTime().FrameTime() - waitStart);

        if (IHealth* target = Target()) target->GetDamage(poisonDamage, false);
        DamageNumbers::Show(poisonDamage, owner->GetTransform().Position(), DamageNumbers::POISON_COLOR);
        // Tested after the damage, so even an interval longer than the duration hits once. An
        // interval of 1 s gives hits at 1, 2 and 3 s; one of 2 s gives hits at 2 and 4 s.
        if (elapsed >= DURATION)
        {
            StopPoisoning();
            co_return;
        }
    }
}

} // namespace Units
