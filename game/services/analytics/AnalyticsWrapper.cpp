/*
 * Turns running totals and one-off game moments into console lines. Totals are matched against the
 * configured lists, one-off moments pass through MarkFirstTime, and retention, play time and
 * tutorial steps are compared with a highest value kept in the current world's preferences. What
 * passes ends in LogBaseAnalytic or LogAttribution, where the debug switches are tested. Keys are
 * written whatever the switches say, so a milestone passed while they are off is not reported when
 * they are turned on later.
 */
#include "game/services/analytics/AnalyticsWrapper.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/LoggerExtensions.h"
#include "game/core/saves/SaveDates.h"

#include <algorithm>

namespace Analytics
{

SILK_REGISTER_ASSET(AnalyticsWrapper);

namespace
{

// Matches exactly, not "at least": with 10 and 50 listed, a total that jumps from 9 to 11 writes
// nothing. An empty list therefore silences its milestone.
bool Holds(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The keys live in the current world's store; without a world there is nothing to keep them in.
engine::PrefsStore* Prefs()
{
    engine::World* world = engine::World::Current();
    return world ? &world->Prefs() : nullptr;
}

} // namespace

void AnalyticsWrapper::UpdateRetention(std::string_view installDate)
{
    engine::World* world = engine::World::Current();
    if (!world) return;
    const engine::DateTime installed = Saves::SaveDates::ParseOrEarliest(installDate);
    const int days = engine::WholeDaysBetween(installed, world->DateClock().UtcNow());
    // Only the exact day counts: with 7 listed, a player who comes back on day 8 records nothing.
    if (!Holds(retentionData, days)) return;
    engine::PrefsStore& prefs = world->Prefs();
    // With no key yet the mark reads 1, so a listed day 7 passes and is stored; a second call on
    // that day stops here because 7 >= 7.
    if (prefs.GetInt(RETENTION_KEY, 1) >= days) return;
    prefs.SetInt(RETENTION_KEY, days);
    LogAttribution(engine::Format("Retention_D{0}", days));
}

void AnalyticsWrapper::TrackSessionDuration(float duration)
{
    // Checked: a run long enough (or a clock odd enough) to leave the int range stays at its ends.
    const int minutes = engine::Mathf::ClampToInt(static_cast<double>(duration / 60.0f));
    engine::PrefsStore* prefs = Prefs();
    if (!prefs) return;
    // Both tests must pass before the mark moves: 180 seconds give 3 minutes, recorded only if 3
    // is listed and the stored mark is below 3. An unlisted minute leaves the mark alone, so it
    // cannot block a later one.
    if (prefs->GetInt(SESSION_DURATION_KEY, 0) >= minutes || !Holds(sessionDurationData, minutes)) return;
    prefs->SetInt(SESSION_DURATION_KEY, minutes);
    LogAttribution(engine::Format("Session_time_{0}", minutes));
}

void AnalyticsWrapper::RewardAdWatch(int viewCount)
{
    if (Holds(rewardAdData, viewCount)) LogAttribution(engine::Format("RV_watched_{0}", viewCount));
}

void AnalyticsWrapper::KillHuman(int killCount)
{
    // The two lists are independent, so one total can write a base line, an attribution line, both
    // or neither.
    if (Holds(valuesForSending, killCount)) LogBaseAnalytic(engine::Format("KillHuman: {0}", killCount));
    if (Holds(humansKill, killCount)) LogAttribution(engine::Format("Kill_Humans_{0}", killCount));
}

void AnalyticsWrapper::SpiderBirth(int spidersCount)
{
    if (Holds(valuesForSending, spidersCount))
        LogBaseAnalytic(engine::Format("SpiderBirth: {0}", spidersCount));
}

void AnalyticsWrapper::SpiderDeath(int spidersCount)
{
    if (Holds(valuesForSending, spidersCount))
        LogBaseAnalytic(engine::Format("SpiderDeath: {0}", spidersCount));
    if (Holds(spiderDeaths, spidersCount)) LogAttribution(engine::Format("Spider_deaths_{0}", spidersCount));
}

void AnalyticsWrapper::CollectMeat(int count)
{
    if (Holds(meatForSending, count)) LogBaseAnalytic(engine::Format("CollectMeat: {0}", count));
}

void AnalyticsWrapper::CollectMutagen(int count)
{
    if (Holds(mutagenForSending, count)) LogBaseAnalytic(engine::Format("CollectMutagen: {0}", count));
    // Tested apart from the configured list. The text has the number written into it, so it must
    // change together with MUTAGEN_CHECKPOINT.
    if (count == MUTAGEN_CHECKPOINT) LogAttribution("Collect_10_mutagen");
}

void AnalyticsWrapper::CollectHopletsRVTickets(int count)
{
    if (Holds(hopletsRVTicketsForSending, count))
        LogBaseAnalytic(engine::Format("CollectHopletsRVTickets: {0}", count));
}

void AnalyticsWrapper::ResourceFlow(std::string_view /*resourceName*/, float /*amount*/,
                                    float /*finalAmount*/)
{
}

bool AnalyticsWrapper::MarkFirstTime(const std::string& key)
{
    engine::PrefsStore* prefs = Prefs();
    // The key's presence is what counts, not its value. Without a world the answer is false and
    // nothing is stored, so the moment can still be reported as the first one later.
    if (!prefs || prefs->HasKey(key)) return false;
    prefs->SetInt(key, 1);
    return true;
}

void AnalyticsWrapper::UnlockZone()
{
    if (MarkFirstTime(FIRST_ZONE_UNLOCK_KEY)) LogBaseAnalytic("First zone unlock");
}

void AnalyticsWrapper::DestroyCamp(bool isLab)
{
    // Labs and other camps have separate keys, so destroying a lab first does not use up the
    // first-camp line.
    if (isLab)
    {
        if (MarkFirstTime(DESTROY_LAB_KEY)) LogBaseAnalytic("First lab destroyed");
    }
    else if (MarkFirstTime(DESTROY_CAMP_KEY))
    {
        LogBaseAnalytic("First camp destroyed");
    }
}

void AnalyticsWrapper::FirstWarrior()
{
    if (MarkFirstTime(FIRST_WARRIOR_KEY)) LogBaseAnalytic("First warrior born");
}

void AnalyticsWrapper::PurchaseArea(std::string_view purchasableObject)
{
    const std::string name(purchasableObject);
    // The name itself is the preferences key, without a prefix. It must stay the same between
    // runs, since a renamed structure would be reported as a first purchase again, and must differ
    // from the other keys in the store.
    if (MarkFirstTime(name)) LogBaseAnalytic("Purchase " + name + " first time");
}

void AnalyticsWrapper::CustomEvent(std::string_view eventName, std::string_view key, std::string_view value)
{
    std::string line("CustomEvent ");
    line += eventName;
    line += " with (";
    line += key;
    line += ", ";
    line += value;
    line += ')';
    LogBaseAnalytic(line);
}

void AnalyticsWrapper::ItemUpgraded(std::string_view itemId, int level)
{
    LogBaseAnalytic(engine::Format("ItemUpgraded {0} with {1} level", itemId, level));
}

void AnalyticsWrapper::MenuOpened(std::string_view menuName)
{
    LogBaseAnalytic("MenuOpened " + std::string(menuName));
}

void AnalyticsWrapper::MenuClosed(std::string_view menuName)
{
    LogBaseAnalytic("MenuClosed " + std::string(menuName));
}

void AnalyticsWrapper::CheckPoint(std::string_view value)
{
    std::string text(value);
    std::replace(text.begin(), text.end(), ' ', '_');
    LogBaseAnalytic("CheckPoint value: " + text);
}

void AnalyticsWrapper::TutorialStepStarted(int stage)
{
    engine::PrefsStore* prefs = Prefs();
    if (!prefs) return;
    // HasKey separates "no step yet" from a stored step, so stage 0 can be the first one kept.
    // With 5 stored, starting 3 or 5 again writes nothing.
    if (prefs->HasKey(TUTORIAL_STEP_KEY) && prefs->GetInt(TUTORIAL_STEP_KEY) >= stage) return;
    LogBaseAnalytic(engine::Format("TutorialStepStarted {0}", stage));
    prefs->SetInt(TUTORIAL_STEP_KEY, stage);
}

void AnalyticsWrapper::TutorialStepCompleted(int stage)
{
    engine::PrefsStore* prefs = Prefs();
    // Only the highest step started can be reported as completed: once 6 has started, completing 5
    // writes no base line.
    if (prefs && prefs->HasKey(TUTORIAL_STEP_KEY) && prefs->GetInt(TUTORIAL_STEP_KEY) == stage)
        LogBaseAnalytic(engine::Format("TutorialStepCompleted {0}", stage));
    // Outside the check above, so it depends neither on the stored step nor on a world.
    if (stage == HARVEST_STAGE) LogAttribution("Harvest_a_lot_of_meat_checkpoint");
}

void AnalyticsWrapper::LevelUp(int level, std::string_view mutationName)
{
    engine::PrefsStore* prefs = Prefs();
    if (!prefs) return;
    // Read before level 1 sets the key below; read later, the line would never say first session
    // for level 1.
    const bool firstSession = !prefs->HasKey(FIRST_LEVEL_KEY);
    LogBaseAnalytic(engine::Format("LevelUp {0}, first session: {1} {2}", level, firstSession, mutationName));
    if (level == 1)
    {
        // Level 1 gets its attribution line once per store, while higher levels get theirs on each
        // call, including repeats of the same level.
        if (!firstSession) return;
        prefs->SetInt(FIRST_LEVEL_KEY, 1);
        LevelAchieved(level);
        return;
    }
    if (level <= 0) return;
    LevelAchieved(level);
}

void AnalyticsWrapper::LevelAchieved(int level) const
{
    LogAttribution(engine::Format("Level_achieved_{0}", level));
}

void AnalyticsWrapper::LevelFailed()
{
    LogBaseAnalytic("LevelFailed");
    // Each death writes the base line above; only the first adds the checkpoint.
    if (MarkFirstTime(FIRST_DEATH_KEY)) CheckPoint("First_death");
}

void AnalyticsWrapper::LogBaseAnalytic(std::string_view message) const
{
    if (debug) Tools::LoggerExtensions::LogFormat(message, *this, engine::Color::White);
}

void AnalyticsWrapper::TrackAttributionEvent(std::string_view data) const
{
    LogAttribution(data);
}

void AnalyticsWrapper::LogAttribution(std::string_view message) const
{
    if (debugAttribution) Tools::LoggerExtensions::LogFormat(message, *this, engine::Color::White);
}

} // namespace Analytics
