#pragma once

#include "game/world/units/humans/Human.h"

namespace Units
{

/// A fighter with a hand weapon: peasants, lumberjacks, miners and stonemasons.
class MeleeHuman : public Human
{
    SILK_TYPE(MeleeHuman)

    /// A preset fighter dresses as a peasant.
    void Awake() override;

protected:
    /// The timed hit, then the blow's sound.
    engine::Routine AttackRoutine() override;
    void RemoveFromWorld() override;
};

} // namespace Units
