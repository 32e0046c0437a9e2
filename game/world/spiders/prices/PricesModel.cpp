/*
 * Compares two price tables and looks up the cost of a breed's next level. Both work by linear
 * search through breeds, then levels, then currencies, so the tables need no sorting and the first
 * matching entry counts.
 */
#include "game/world/spiders/prices/PricesModel.h"

#include <limits>

namespace Spiders::Prices
{

namespace
{
// Returns a pointer into the list itself, or null when nothing matches; it is valid only while the
// list lives unchanged.
template <class List, class Match> auto FirstOf(const List& list, Match&& match) -> decltype(&*list.begin())
{
    for (const auto& entry : list)
        if (match(entry)) return &entry;
    return nullptr;
}
} // namespace

bool PricesModel::Equals(const PricesModel* other) const
{
    if (!other || SpiderTypes.size() != other->SpiderTypes.size()) return false;
    for (const SpiderPrice& breed : SpiderTypes)
    {
        const SpiderPrice* partner =
            FirstOf(other->SpiderTypes, [&](const SpiderPrice& p) { return p.SpiderType == breed.SpiderType; });
        if (!partner) return false;
        if (breed.Levels.size() != partner->Levels.size()) return false;
        for (const LevelPrice& level : breed.Levels)
        {
            const LevelPrice* partnerLevel =
                FirstOf(partner->Levels, [&](const LevelPrice& l) { return l.Level == level.Level; });
            if (!partnerLevel) return false;
            // The number of currencies is not compared. If this level lists one currency at 5 and
            // the partner lists the same plus a second, the result is true here and false with the
            // two tables swapped.
            for (const Currency::CurrencyPrice& price : level.Price)
            {
                const Currency::CurrencyPrice* partnerPrice = FirstOf(
                    partnerLevel->Price, [&](const Currency::CurrencyPrice& c) { return c.Currency == price.Currency; });
                if (!partnerPrice || partnerPrice->Count != price.Count) return false;
            }
        }
    }
    return true;
}

int32_t PricesModel::GetPrice(Data::SpiderType type, int32_t level, Currency::Currency currency) const
{
    // No level lies beyond the int range, so it has no price.
    if (level == std::numeric_limits<int32_t>::max()) return 0;
    // From -1 this asks for level 0, the unlock; from 1 it asks for level 2.
    const int32_t next = level + 1;
    for (const SpiderPrice& breed : SpiderTypes)
    {
        if (breed.SpiderType != type) continue;
        for (const LevelPrice& levelPrice : breed.Levels)
        {
            if (levelPrice.Level != next) continue;
            // A level entry without the currency doesn't end the search; later entries for the
            // same breed and level are still tried.
            for (const Currency::CurrencyPrice& price : levelPrice.Price)
                if (price.Currency == currency) return price.Count;
        }
    }
    return 0;
}

} // namespace Spiders::Prices
