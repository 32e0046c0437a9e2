#pragma once

#include "game/player/data/upgrades/PlayerUpgrade.h"

#include <cstdint>

namespace Player::Data::Mutations
{

/// A value of one player parameter: the model's level-1 values and each mutation branch's gain per level.
struct PlayerParameter
{
    /// The parameter.
    Upgrades::PlayerUpgrade::Parameter ParameterType = Upgrades::PlayerUpgrade::Parameter::None;
    /// Its value.
    int32_t Value = 0;

    template <class V> void Fields(V& v)
    {
        v("ParameterType", ParameterType);
        v("Value", Value);
    }
};

} // namespace Player::Data::Mutations
