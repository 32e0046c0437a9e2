#pragma once

#include "game/core/saves/SpiderType.h"
#include "game/core/util/Currency.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Spiders::Prices
{

/// The price of one level of a breed: 0 is the unlock, 1 and up are upgrades.
struct LevelPrice
{
    /// The level this price buys.
    int32_t Level = 0;
    /// The cost, one entry per currency.
    std::vector<Currency::CurrencyPrice> Price;

    LevelPrice() = default;
    /// A price for `level` made of `price`.
    LevelPrice(int32_t level, std::vector<Currency::CurrencyPrice> price) : Level(level), Price(std::move(price)) {}

    template <class V> void Fields(V& v)
    {
        v("Level", Level);
        v("Price", Price);
    }
};

/// The level prices of one breed.
struct SpiderPrice
{
    /// The breed.
    Data::SpiderType SpiderType = Data::SpiderType::Child;
    /// One entry per level that can be bought.
    std::vector<LevelPrice> Levels;

    SpiderPrice() = default;
    /// The prices of `type`'s levels.
    SpiderPrice(Data::SpiderType type, std::vector<LevelPrice> levels) : SpiderType(type), Levels(std::move(levels)) {}

    template <class V> void Fields(V& v)
    {
        v("SpiderType", SpiderType);
        v("Levels", Levels);
    }
};

/// The unlock and upgrade prices of every breed, as shipped and as mirrored in the preferences.
struct PricesModel
{
    /// One entry per breed.
    std::vector<SpiderPrice> SpiderTypes;

    PricesModel() = default;
    /// A table of these breed entries.
    explicit PricesModel(std::vector<SpiderPrice> spiderTypes) : SpiderTypes(std::move(spiderTypes)) {}

    template <class V> void Fields(V& v) { v("SpiderTypes", SpiderTypes); }

    /// Whether other holds the same prices, whatever the order of breeds, levels and currencies: the same
    /// number of breeds, and for each breed here the first one of its kind there with the same number of
    /// levels, each level matched by the first of the same number there, each currency amount here matched
    /// by the first of the same currency there. Currencies that only other's levels list are not compared,
    /// so the test is one-sided; a null other is never equal.
    bool Equals(const PricesModel* other) const;
    /// The amount of `currency` that the level after `level` costs, from the first entry of the breed that
    /// prices that level in that currency; 0 when none does. A locked breed (-1) gives its unlock price.
    int32_t GetPrice(Data::SpiderType type, int32_t level, Currency::Currency currency) const;
};

} // namespace Spiders::Prices
