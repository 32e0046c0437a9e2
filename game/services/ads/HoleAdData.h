#pragma once

#include <cstdint>
#include <string>

namespace Ads::RewardAd
{

/// The timing of the hole's rewarded-ad offer, kept in the preferences store as JSON.
struct HoleAdData
{
    /// Whether the hole offers the ad at all.
    bool Enabled = true;
    /// Seconds the offer stays hidden between offers.
    int32_t HoleInterval = 180;
    /// Seconds an offer stays up.
    int32_t HoleDuration = 180;
    /// Seconds of the retry and start delay.
    int32_t HoleWaiterDelay = 30;
    /// The meat factor while the bonus runs.
    int32_t MeatBonus = 2;
    /// Seconds the bonus runs.
    int32_t MeatBonusDuration = 180;

    template <class V> void Fields(V& v)
    {
        v("Enabled", Enabled);
        v("HoleInterval", HoleInterval);
        v("HoleDuration", HoleDuration);
        v("HoleWaiterDelay", HoleWaiterDelay);
        v("MeatBonus", MeatBonus);
        v("MeatBonusDuration", MeatBonusDuration);
    }

    /// Whether all six values match.
    bool Equals(const HoleAdData& other) const
    {
        return Enabled == other.Enabled && HoleInterval == other.HoleInterval &&
               HoleDuration == other.HoleDuration && HoleWaiterDelay == other.HoleWaiterDelay &&
               MeatBonus == other.MeatBonus && MeatBonusDuration == other.MeatBonusDuration;
    }
    /// False for an absent record.
    bool Equals(const HoleAdData* other) const { return other && Equals(*other); }
    /// The record's type name and its six values.
    std::string ToString() const;
};

} // namespace Ads::RewardAd
