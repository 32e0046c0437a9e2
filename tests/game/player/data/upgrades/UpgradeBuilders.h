#pragma once

#include "game/player/data/upgrades/PlayerUpgrade.h"

namespace silk::test
{

/// A price band of `currency` over the levels from..to, starting at `base`.
inline Player::Data::Upgrades::PlayerUpgrade::Price
MakeBand(Currency::Currency currency, int from, int to, int base, float modifier = 2.0f, float additive = 0)
{
    Player::Data::Upgrades::PlayerUpgrade::Price band;
    band.PriceCurrency = currency;
    band.FromLevel = from;
    band.ToLevel = to;
    band.basePrice = base;
    band.priceModifier = modifier;
    band.priceAdditive = additive;
    return band;
}

} // namespace silk::test
