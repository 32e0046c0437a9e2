#pragma once

#include "engine/assets/SettingsAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Analytics
{

/// The milestone recorder: it sends nothing anywhere, it keeps first-time flags and high-water marks in the
/// preferences store and writes a console line for each milestone while its debug switches are on.
class AnalyticsWrapper : public engine::SettingsAsset
{
    SILK_TYPE(AnalyticsWrapper)

    /// The last retention day recorded (read with the default 1).
    static constexpr const char* RETENTION_KEY = "analytics-retention";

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
    /// A change of a count: records nothing.
    void ResourceFlow(std::string_view resourceName, float amount, float finalAmount);

private:
    void LogAttribution(std::string_view message) const;
};

} // namespace Analytics
