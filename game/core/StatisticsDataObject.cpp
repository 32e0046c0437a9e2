#include "game/core/StatisticsDataObject.h"

#include "game/core/LoggerExtensions.h"

#include <limits>
#include <string>

namespace Statistics
{

SILK_REGISTER_ASSET(StatisticsDataObject);

namespace
{

// Totals that only grow would otherwise wrap after about two billion; they stop at the limit instead.
int SaturatingAdd(int total, int amount)
{
    int result = 0;
    if (__builtin_add_overflow(total, amount, &result))
        return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return result;
}

} // namespace

void StatisticsDataObject::Write(std::string_view message) const
{
    if (isDebug) Tools::LoggerExtensions::LogFormat(message, *this, engine::Color::Yellow);
}

void StatisticsDataObject::WriteTotal(std::string_view label, int total) const
{
    if (!isDebug) return;
    std::string line(label);
    line += std::to_string(total);
    Write(line);
}

void StatisticsDataObject::AddMeat(int amount)
{
    meatCount = SaturatingAdd(meatCount, amount);
    if (analyticsWrapper) analyticsWrapper->CollectMeat(meatCount);
    WriteTotal("MeatCount", meatCount);
}

void StatisticsDataObject::AddMutagen(int amount)
{
    mutagenCount = SaturatingAdd(mutagenCount, amount);
    if (analyticsWrapper) analyticsWrapper->CollectMutagen(mutagenCount);
    WriteTotal("MutagenCount", mutagenCount);
}

void StatisticsDataObject::AddHopletsRVTickets(int amount)
{
    hopletsRVTicketsCount = SaturatingAdd(hopletsRVTicketsCount, amount);
    if (analyticsWrapper) analyticsWrapper->CollectHopletsRVTickets(hopletsRVTicketsCount);
    WriteTotal("HopletsCount", hopletsRVTicketsCount);
}

void StatisticsDataObject::AddPlayerExp(int amount)
{
    playerExpCount = SaturatingAdd(playerExpCount, amount);
    WriteTotal("PlayerExpCount", playerExpCount);
}

void StatisticsDataObject::AddCamp(int amount)
{
    campCount = SaturatingAdd(campCount, amount);
    WriteTotal("CampCount", campCount);
}

void StatisticsDataObject::AddEgg(int amount)
{
    eggsCount = SaturatingAdd(eggsCount, amount);
    WriteTotal("EggsCount", eggsCount);
}

void StatisticsDataObject::AddKilledHumans(int amount)
{
    killedHumans = SaturatingAdd(killedHumans, amount);
    if (analyticsWrapper) analyticsWrapper->KillHuman(killedHumans);
    WriteTotal("KilledHumans: ", killedHumans);
}

void StatisticsDataObject::AddSpidersBirths(int amount)
{
    spidersBirths = SaturatingAdd(spidersBirths, amount);
    if (analyticsWrapper) analyticsWrapper->SpiderBirth(spidersBirths);
    WriteTotal("SpidersBirths: ", spidersBirths);
}

void StatisticsDataObject::AddSpidersDeaths(int amount)
{
    spidersDeaths = SaturatingAdd(spidersDeaths, amount);
    if (analyticsWrapper) analyticsWrapper->SpiderDeath(spidersDeaths);
    WriteTotal("SpidersDeaths: ", spidersDeaths);
}

void StatisticsDataObject::SetMeat(int value)
{
    meatCount = value;
    WriteTotal("MeatCount", meatCount);
}

void StatisticsDataObject::SetMutagen(int value)
{
    mutagenCount = value;
    WriteTotal("MutagenCount", mutagenCount);
}

void StatisticsDataObject::SetHopletsRVTicketsCount(int value)
{
    hopletsRVTicketsCount = value;
    WriteTotal("HopletsRVTicketsCount", hopletsRVTicketsCount);
}

void StatisticsDataObject::SetPlayerExp(int value)
{
    playerExpCount = value;
    WriteTotal("PlayerExpCount", playerExpCount);
}

void StatisticsDataObject::SetCamp(int value)
{
    campCount = value;
    WriteTotal("CampCount", campCount);
}

void StatisticsDataObject::SetEgg(int value)
{
    eggsCount = value;
    WriteTotal("EggsCount", eggsCount);
}

void StatisticsDataObject::SetKilledHumans(int value)
{
    killedHumans = value;
    WriteTotal("KilledHumans: ", killedHumans);
}

void StatisticsDataObject::SetSpidersBirths(int value)
{
    spidersBirths = value;
    WriteTotal("SpidersBirths: ", spidersBirths);
}

void StatisticsDataObject::SetSpidersDeaths(int value)
{
    spidersDeaths = value;
    WriteTotal("SpidersDeaths: ", spidersDeaths);
}

void StatisticsDataObject::Load(const Saves::StatisticsData& data)
{
    SetMeat(data.meatCount);
    SetMutagen(data.mutagenCount);
    SetHopletsRVTicketsCount(data.hopletsRVTicketsCount);
    SetPlayerExp(data.playerExpCount);
    SetCamp(data.campCount);
    SetEgg(data.eggsCount);
    SetKilledHumans(data.killedHumans);
    SetSpidersBirths(data.spidersBirths);
    SetSpidersDeaths(data.spidersDeaths);
}

void StatisticsDataObject::Save(Saves::StatisticsData& data) const
{
    data.meatCount = meatCount;
    data.mutagenCount = mutagenCount;
    data.hopletsRVTicketsCount = hopletsRVTicketsCount;
    data.playerExpCount = playerExpCount;
    data.campCount = campCount;
    data.eggsCount = eggsCount;
    data.killedHumans = killedHumans;
    data.spidersBirths = spidersBirths;
    data.spidersDeaths = spidersDeaths;
}

} // namespace Statistics
