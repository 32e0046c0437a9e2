#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/core/MilestoneRecorder.h"
#include "game/core/StatisticsData.h"

namespace Statistics
{

/// The nine running totals of the player's whole game. Every add reports the new total to the milestone
/// recorder (six of them) and, with isDebug on, writes a console line. The game manager sets all nine
/// from the save document at every restore (Load) and copies them back at every save (Save).
/// Totals saturate at the int limits instead of wrapping.
class StatisticsDataObject : public engine::SettingsAsset
{
    SILK_TYPE(StatisticsDataObject)

    /// Meat ever collected.
    int MeatCount() const { return totals.meatCount; }
    /// Mutagen ever collected.
    int MutagenCount() const { return totals.mutagenCount; }
    /// Tickets ever collected.
    int HopletsRVTicketsCount() const { return totals.hopletsRVTicketsCount; }
    /// Experience ever gained.
    int PlayerExpCount() const { return totals.playerExpCount; }
    /// Camps destroyed.
    int CampCount() const { return totals.campCount; }
    /// Eggs added.
    int EggsCount() const { return totals.eggsCount; }
    /// Humans killed by the player.
    int KilledHumans() const { return totals.killedHumans; }
    /// Spiders hatched.
    int SpidersBirths() const { return totals.spidersBirths; }
    /// Army spiders that died.
    int SpidersDeaths() const { return totals.spidersDeaths; }

    /// Adds collected meat (the game manager passes positive changes only).
    void AddMeat(int amount);
    /// Adds collected mutagen.
    void AddMutagen(int amount);
    /// Adds collected tickets.
    void AddHopletsRVTickets(int amount);
    /// Adds gained experience.
    void AddPlayerExp(int amount);
    /// Adds destroyed camps.
    void AddCamp(int amount);
    /// Adds eggs.
    void AddEgg(int amount);
    /// Adds killed humans.
    void AddKilledHumans(int amount);
    /// Adds hatched spiders.
    void AddSpidersBirths(int amount);
    /// Adds dead army spiders.
    void AddSpidersDeaths(int amount);

    /// Sets the meat total (restore only).
    void SetMeat(int value);
    /// Sets the mutagen total (restore only).
    void SetMutagen(int value);
    /// Sets the ticket total (restore only).
    void SetHopletsRVTicketsCount(int value);
    /// Sets the experience total (restore only).
    void SetPlayerExp(int value);
    /// Sets the camp total (restore only).
    void SetCamp(int value);
    /// Sets the egg total (restore only).
    void SetEgg(int value);
    /// Sets the killed-humans total (restore only).
    void SetKilledHumans(int value);
    /// Sets the births total (restore only).
    void SetSpidersBirths(int value);
    /// Sets the deaths total (restore only).
    void SetSpidersDeaths(int value);

    /// The restore step: the nine setters, in the document's order, from the document's record.
    void Load(const Saves::StatisticsData& data);
    /// The save step: the nine totals into the document's record.
    void Save(Saves::StatisticsData& data) const;

    /// Console lines on.
    bool IsDebug() const { return isDebug; }
    /// Turns the console lines on or off.
    void SetDebug(bool value) { isDebug = value; }
    /// The milestone recorder, or null.
    MilestoneRecorder* AnalyticsWrapper() const { return analyticsWrapper; }
    /// Sets the milestone recorder (null for none).
    void SetAnalyticsWrapper(MilestoneRecorder* recorder) { analyticsWrapper = recorder; }

    /// Authored fields, in the save record's order, then the switches.
    template <class V> void Fields(V& v)
    {
        v("meatCount", totals.meatCount);
        v("mutagenCount", totals.mutagenCount);
        v("hopletsRVTicketsCount", totals.hopletsRVTicketsCount);
        v("playerExpCount", totals.playerExpCount);
        v("campCount", totals.campCount);
        v("eggsCount", totals.eggsCount);
        v("KilledHumans", totals.killedHumans);
        v("SpidersBirths", totals.spidersBirths);
        v("SpidersDeaths", totals.spidersDeaths);
        v("isDebug", isDebug);
        v("analyticsWrapper", analyticsWrapper);
    }

private:
    using Total = int Saves::StatisticsData::*;
    using Report = void (MilestoneRecorder::*)(int);

    void Write(std::string_view message) const;
    void WriteTotal(std::string_view label, int total) const;
    void Add(Total total, int amount, Report report, std::string_view label);
    void Set(Total total, int value, std::string_view label);

    Saves::StatisticsData totals;
    bool isDebug = false;
    MilestoneRecorder* analyticsWrapper = nullptr;
};

} // namespace Statistics
