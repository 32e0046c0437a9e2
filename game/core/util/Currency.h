#pragma once

namespace Currency
{

/// The two currencies the player pays with; the numbers are what content and saves store.
enum class Currency
{
    Meat = 0,
    Mutagen = 1,
};

/// An amount in one currency: the price of a level, a breed or an egg place.
struct CurrencyPrice
{
    /// The amount.
    int Count = 0;
    /// The currency it is paid in.
    ::Currency::Currency Currency = ::Currency::Currency::Meat;

    CurrencyPrice() = default;
    /// A price of `count` in `currency`.
    CurrencyPrice(int count, ::Currency::Currency currency) : Count(count), Currency(currency) {}

    template <class V> void Fields(V& v)
    {
        v("Count", Count);
        v("Currency", Currency);
    }

    bool operator==(const CurrencyPrice&) const = default;
};

} // namespace Currency
