#pragma once

namespace Saves
{

/// The nine running totals as the save document keeps them under "statistics".
struct StatisticsData
{
    /// Meat ever collected.
    int meatCount = 0;
    /// Mutagen ever collected.
    int mutagenCount = 0;
    /// Ad-skip tickets ever collected.
    int hopletsRVTicketsCount = 0;
    /// Experience ever gained by the player.
    int playerExpCount = 0;
    /// Camps destroyed.
    int campCount = 0;
    /// Eggs added to the nest.
    int eggsCount = 0;
    /// Humans killed by the player.
    int killedHumans = 0;
    /// Spiders hatched.
    int spidersBirths = 0;
    /// Spiders of the army that died.
    int spidersDeaths = 0;

    /// The document's keys, in the document's order.
    template <class V> void Fields(V& v)
    {
        v("meatCount", meatCount);
        v("mutagenCount", mutagenCount);
        v("hopletsRVTicketsCount", hopletsRVTicketsCount);
        v("playerExpCount", playerExpCount);
        v("campCount", campCount);
        v("eggsCount", eggsCount);
        v("killedHumans", killedHumans);
        v("spidersBirths", spidersBirths);
        v("spidersDeaths", spidersDeaths);
    }

    /// Same nine totals.
    bool operator==(const StatisticsData&) const = default;
};

} // namespace Saves
