/*
 * Keeps running totals in one StatisticsData struct and moves them to and from the save document.
 * The Add methods funnel into Add, which grows a total and may report it to analyticsWrapper; the
 * Set methods and Load funnel into Set, which overwrites without reporting. Both end in
 * WriteTotal, which logs only while isDebug is on.
 */
#include "game/core/StatisticsDataObject.h"

#include "engine/assets/AssetRegistry.h"
#include "game/core/LoggerExtensions.h"

#include "engine/math/Mathf.h"

#include <string>

namespace Statistics
{

SILK_REGISTER_ASSET(StatisticsDataObject);

namespace
{

// The nine totals with the console labels of their add and of their restore, in the document's order.
struct TotalInfo
{
    // A pointer to member, so one entry can address the same total in the live struct and in a
    // loaded one.
    int Saves::StatisticsData::*total;
    const char* setLabel;
};
// The Set methods pick entries by fixed index, so the order here must match them: an entry
// inserted at the front would make SetMeat overwrite another total.
constexpr TotalInfo TOTALS[] = {
    {&Saves::StatisticsData::meatCount, "MeatCount"},
    {&Saves::StatisticsData::mutagenCount, "MutagenCount"},
    {&Saves::StatisticsData::hopletsRVTicketsCount, "HopletsRVTicketsCount"},
    {&Saves::StatisticsData::playerExpCount, "PlayerExpCount"},
    {&Saves::StatisticsData::campCount, "CampCount"},
    {&Saves::StatisticsData::eggsCount, "EggsCount"},
    {&Saves::StatisticsData::killedHumans, "KilledHumans: "},
    {&Saves::StatisticsData::spidersBirths, "SpidersBirths: "},
    {&Saves::StatisticsData::spidersDeaths, "SpidersDeaths: "},
};

} // namespace

void StatisticsDataObject::Write(std::string_view message) const
{
    if (isDebug) Tools::LoggerExtensions::LogFormat(message, *this, engine::Color::Yellow);
}

void StatisticsDataObject::WriteTotal(std::string_view label, int total) const
{
    // Write tests isDebug too; leaving here first avoids building a string nobody will see.
    if (!isDebug) return;
    std::string line(label);
    line += std::to_string(total);
    Write(line);
}

// Totals that only grow would otherwise wrap after about two billion; they stop at the limit instead.
void StatisticsDataObject::Add(Total total, int amount, Report report, std::string_view label)
{
    // A reference into totals, so the assignment below updates the stored total itself.
    int& value = totals.*total;
    value = engine::Mathf::SaturatingAdd(value, amount);
    // The recorder gets the new total, not the amount: with 40 meat, AddMeat(5) calls
    // CollectMeat(45). A null report or an unset analyticsWrapper skips the call, and the total
    // still changes.
    if (report && analyticsWrapper) (analyticsWrapper->*report)(value);
    WriteTotal(label, value);
}

void StatisticsDataObject::Set(Total total, int value, std::string_view label)
{
    // Nothing is reported here, so restoring 500 meat is not announced as a collection.
    totals.*total = value;
    WriteTotal(label, value);
}

void StatisticsDataObject::AddMeat(int amount)
{
    Add(&Saves::StatisticsData::meatCount, amount, &MilestoneRecorder::CollectMeat, "MeatCount");
}

void StatisticsDataObject::AddMutagen(int amount)
{
    Add(&Saves::StatisticsData::mutagenCount, amount, &MilestoneRecorder::CollectMutagen, "MutagenCount");
}

void StatisticsDataObject::AddHopletsRVTickets(int amount)
{
    Add(&Saves::StatisticsData::hopletsRVTicketsCount, amount, &MilestoneRecorder::CollectHopletsRVTickets,
        "HopletsCount");
}

void StatisticsDataObject::AddPlayerExp(int amount)
{
    // Experience has no recorder method, hence the null report.
    Add(&Saves::StatisticsData::playerExpCount, amount, nullptr, "PlayerExpCount");
}

void StatisticsDataObject::AddCamp(int amount)
{
    Add(&Saves::StatisticsData::campCount, amount, nullptr, "CampCount");
}

void StatisticsDataObject::AddEgg(int amount)
{
    Add(&Saves::StatisticsData::eggsCount, amount, nullptr, "EggsCount");
}

void StatisticsDataObject::AddKilledHumans(int amount)
{
    Add(&Saves::StatisticsData::killedHumans, amount, &MilestoneRecorder::KillHuman, "KilledHumans: ");
}

void StatisticsDataObject::AddSpidersBirths(int amount)
{
    Add(&Saves::StatisticsData::spidersBirths, amount, &MilestoneRecorder::SpiderBirth, "SpidersBirths: ");
}

void StatisticsDataObject::AddSpidersDeaths(int amount)
{
    Add(&Saves::StatisticsData::spidersDeaths, amount, &MilestoneRecorder::SpiderDeath, "SpidersDeaths: ");
}

void StatisticsDataObject::SetMeat(int value)
{
    Set(TOTALS[0].total, value, TOTALS[0].setLabel);
}

void StatisticsDataObject::SetMutagen(int value)
{
    Set(TOTALS[1].total, value, TOTALS[1].setLabel);
}

void StatisticsDataObject::SetHopletsRVTicketsCount(int value)
{
    Set(TOTALS[2].total, value, TOTALS[2].setLabel);
}

void StatisticsDataObject::SetPlayerExp(int value)
{
    Set(TOTALS[3].total, value, TOTALS[3].setLabel);
}

void StatisticsDataObject::SetCamp(int value)
{
    Set(TOTALS[4].total, value, TOTALS[4].setLabel);
}

void StatisticsDataObject::SetEgg(int value)
{
    Set(TOTALS[5].total, value, TOTALS[5].setLabel);
}

void StatisticsDataObject::SetKilledHumans(int value)
{
    Set(TOTALS[6].total, value, TOTALS[6].setLabel);
}

void StatisticsDataObject::SetSpidersBirths(int value)
{
    Set(TOTALS[7].total, value, TOTALS[7].setLabel);
}

void StatisticsDataObject::SetSpidersDeaths(int value)
{
    Set(TOTALS[8].total, value, TOTALS[8].setLabel);
}

void StatisticsDataObject::Load(const Saves::StatisticsData& data)
{
    // Going through Set logs every restored value in debug. A total without an entry in TOTALS
    // would keep its old value here, although Save would still write it.
    for (const TotalInfo& info : TOTALS)
        Set(info.total, data.*info.total, info.setLabel);
}

void StatisticsDataObject::Save(Saves::StatisticsData& data) const
{
    // Copies the whole struct, so every total in data is replaced.
    data = totals;
}

} // namespace Statistics
