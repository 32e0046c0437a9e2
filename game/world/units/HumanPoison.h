#pragma once

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"

class IHealth;

namespace Units
{

/// A human's poison: while it runs, the human takes `poisonDamage` every `poisonInterval` seconds of game
/// time (an ordinary hit, never the player's), with a cyan damage number over it, until 3 s have passed
/// or it is dead; its material is tinted meanwhile. The human keeps one as a member, binds it when it
/// starts, forwards its IPoisonable members to it and stops it when it goes back to its pool.
class HumanPoison
{
public:
    /// Seconds of game time a poisoning lasts.
    static constexpr float DURATION = 3.0f;
    /// Seconds the tint takes to come and to go.
    static constexpr float TINT_DURATION = 0.3f;

    /// Seconds between ticks.
    float poisonInterval = 1.0f;
    /// Damage per tick.
    int poisonDamage = 1;
    /// The tint while poisoned.
    engine::Color poisonedColor{0.55f, 0.9f, 0.35f, 1.0f};

    /// The authored fields, listed inside the human's own.
    template <class V> void Fields(V& v)
    {
        v("poisonInterval", poisonInterval);
        v("poisonDamage", poisonDamage);
        v("poisonedColor", poisonedColor);
    }

    /// Binds to the human (a component that implements IHealth; it hosts the routine) and the material
    /// that shows the tint (null for none), whose colour now is the one the tint goes back to.
    void Bind(engine::Component& human, engine::Material* material);

    /// Whether a poisoning is running (one cut short by the human's deactivation no longer counts).
    bool IsPoisoned() const;
    /// Starts a poisoning; ignored while one runs, once the human is dead, or before Bind.
    void Poisoning();
    /// Ends the poisoning and tints the material back.
    void StopPoisoning();

private:
    engine::Routine PoisonRoutine();
    IHealth* Target() const;
    bool TargetDead() const;

    engine::Handle<engine::Component> human;
    engine::Handle<engine::Material> material;
    engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool isPoisoned = false;
    engine::RoutineHandle routine;
};

} // namespace Units
