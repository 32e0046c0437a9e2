#pragma once

#include "game/core/MilestoneRecorder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Analytics
{

/// The milestone recorder: it sends nothing anywhere, it keeps first-time flags and high-water marks in the
/// preferences store and writes a console line for each milestone while its debug switches are on. Base
/// lines need `debug`, attribution lines `debugAttribution`; the keys are written either way and never
/// flushed from here (the game's own saves flush the store).
class AnalyticsWrapper : public Statistics::MilestoneRecorder
{
    SILK_TYPE(AnalyticsWrapper)

    /// Set to 1 once level 1 has been reported.
    static constexpr const char* FIRST_LEVEL_KEY = "analytics-firstLevel";
    /// The highest tutorial step started.
    static constexpr const char* TUTORIAL_STEP_KEY = "analytics-tutorialStep";
    /// Set to 1 once the first warrior was reported.
    static constexpr const char* FIRST_WARRIOR_KEY = "analytics-firstWarrior";
    /// Set to 1 once the first camp was destroyed.
    static constexpr const char* DESTROY_CAMP_KEY = "analytics-destroyCamp";
    /// Set to 1 once the first laboratory camp was destroyed.
    static constexpr const char* DESTROY_LAB_KEY = "analytics-destroyLab";
    /// Set to 1 once the first zone was unlocked.
    static constexpr const char* FIRST_ZONE_UNLOCK_KEY = "analytics-firstZoneUnlock";
    /// Set to 1 once the player first died.
    static constexpr const char* FIRST_DEATH_KEY = "analytics-firstDeath";
    /// The last retention day recorded (read with the default 1).
    static constexpr const char* RETENTION_KEY = "analytics-retention";
    /// The highest play-time mark recorded, in minutes (read with the default 0).
    static constexpr const char* SESSION_DURATION_KEY = "analytics-sessionDuration";
    /// The tutorial stage whose completion is the meat-harvest checkpoint.
    static constexpr int HARVEST_STAGE = 27;
    /// The mutagen total with an attribution line of its own.
    static constexpr int MUTAGEN_CHECKPOINT = 10;

    /// Console lines of the base milestones.
    bool debug = true;
    /// Console lines of the attribution milestones.
    bool debugAttribution = false;
    /// Kill, birth and death totals worth a line.
    std::vector<int> valuesForSending;
    /// Meat totals worth a line.
    std::vector<int> meatForSending;
    /// Mutagen totals worth a line.
    std::vector<int> mutagenForSending;
    /// Ticket totals worth a line.
    std::vector<int> hopletsRVTicketsForSending;
    /// Kill totals worth an attribution line.
    std::vector<int> humansKill;
    /// Spider-death totals worth an attribution line.
    std::vector<int> spiderDeaths;
    /// Retention days worth a line.
    std::vector<int> retentionData;
    /// Rewarded-ad view counts worth a line.
    std::vector<int> rewardAdData;
    /// Play-time marks in whole minutes worth a line.
    std::vector<int> sessionDurationData;

    template <class V> void Fields(V& v)
    {
        v("debug", debug);
        v("debugAttribution", debugAttribution);
        v("valuesForSending", valuesForSending);
        v("meatForSending", meatForSending);
        v("mutagenForSending", mutagenForSending);
        v("hopletsRVTicketsForSending", hopletsRVTicketsForSending);
        v("humansKill", humansKill);
        v("spiderDeaths", spiderDeaths);
        v("retentionData", retentionData);
        v("rewardAdData", rewardAdData);
        v("sessionDurationData", sessionDurationData);
    }

    /// Records the retention day counted from the install date ("MM/dd/yyyy HH:mm:ss", UTC; a text that
    /// does not read counts as the earliest date) to now, when it is a configured day above the one
    /// recorded last.
    void UpdateRetention(std::string_view installDate);
    /// Records the play-time mark reached after `duration` real seconds since start, when it is a
    /// configured mark above the highest recorded (marks persist across runs).
    void TrackSessionDuration(float duration);
    /// A rewarded ad was shown for the viewCount-th time.
    void RewardAdWatch(int viewCount);

    /// The killed-humans total after a kill.
    void KillHuman(int killCount) override;
    /// The births total after a hatch.
    void SpiderBirth(int spidersCount) override;
    /// The army-spider deaths total after a death.
    void SpiderDeath(int spidersCount) override;
    /// The meat total after a collection.
    void CollectMeat(int count) override;
    /// The mutagen total after a collection.
    void CollectMutagen(int count) override;
    /// The ticket total after a collection.
    void CollectHopletsRVTickets(int count) override;
    /// A change of a count: records nothing.
    void ResourceFlow(std::string_view resourceName, float amount, float finalAmount);

    /// The first zone unlock (first time only).
    void UnlockZone();
    /// The first camp, or the first laboratory camp, destroyed (first time only per kind).
    void DestroyCamp(bool isLab);
    /// The first warrior born (first time only).
    void FirstWarrior();
    /// The first purchase of a structure, keyed by the name passed ("Tower", "PurchaseableEggsHaven").
    void PurchaseArea(std::string_view purchasableObject);
    /// A named event with one key and value.
    void CustomEvent(std::string_view eventName, std::string_view key, std::string_view value);
    /// An item raised to a level.
    void ItemUpgraded(std::string_view itemId, int level);
    /// A menu was shown.
    void MenuOpened(std::string_view menuName);
    /// A menu was hidden.
    void MenuClosed(std::string_view menuName);
    /// A checkpoint; blanks in the value become underscores.
    void CheckPoint(std::string_view value);
    /// A tutorial step started; only a step above the highest started is written and kept.
    void TutorialStepStarted(int stage);
    /// A tutorial step completed.
    void TutorialStepCompleted(int stage);
    /// The player's level at start and at every level-up.
    void LevelUp(int level, std::string_view mutationName);
    /// The player died.
    void LevelFailed();

    /// Writes a base line.
    void LogBaseAnalytic(std::string_view message) const;
    /// Writes an attribution line.
    void TrackAttributionEvent(std::string_view data) const;
    /// Writes an attribution line.
    void LogAttribution(std::string_view message) const;

private:
    /// Sets a first-time flag; false when it was set before.
    static bool MarkFirstTime(const std::string& key);
    void LevelAchieved(int level) const;
};

} // namespace Analytics
