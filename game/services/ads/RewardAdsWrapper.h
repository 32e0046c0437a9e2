#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "game/services/ads/HoleAdData.h"
#include "game/services/ads/RewardAdType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class World;
}

namespace Analytics
{
class AnalyticsWrapper;
}

namespace Ads::RewardAd
{

/// The reward settings of one kind of rewarded ad: its icon, its glow, how often it is offered and how much
/// it pays at each player level.
struct RewardAdData
{
    /// The reward paid at one player level.
    struct Reward
    {
        /// The player level.
        int32_t PlayerLevel = 0;
        /// What is paid at it.
        int32_t RewardCount = 0;

        template <class V> void Fields(V& v)
        {
            v("PlayerLevel", PlayerLevel);
            v("RewardCount", RewardCount);
        }
    };

    /// The kind.
    RewardAdType rewardAdType = RewardAdType::MeatIcon;
    /// The offer's icon.
    std::string IconSprite;
    /// The glow behind it.
    std::string GlowSprite;
    /// Percent chance of the offer when its turn comes (the heal potion's).
    float ShowChance = 100.0f;
    /// Paid at a level the table does not name.
    int32_t defaultReward = 0;
    /// Paid by level.
    std::vector<Reward> rewards;

    template <class V> void Fields(V& v)
    {
        v("RewardAdType", rewardAdType);
        v("IconSprite", IconSprite);
        v("GlowSprite", GlowSprite);
        v("ShowChance", ShowChance);
        v("defaultReward", defaultReward);
        v("rewards", rewards);
    }

    /// The count of the first entry for exactly this level, else defaultReward.
    int32_t GetReward(int32_t level) const;
};

/// The game's rewarded-ad settings: paid upgrades before an ad-paid one, the death dialog's wait, the
/// mutagen offer, the cage and ad-icon timings, the ad icon's reward tables and the hole's ad settings in
/// force. Its run-time part (the hole's settings, the ticket path's flag, the events) outlives scene
/// reloads and is reset by Init and SetHoleAdData at every start of the game scene.
class RewardAdsWrapper : public engine::SettingsAsset
{
    SILK_TYPE(RewardAdsWrapper)

    /// Where the asset is loaded from.
    static constexpr const char* RESOURCE_PATH = "Data/Settings/RewardAdsWrapper";

    /// Console lines of the wrapper.
    bool debug = true;
    /// The milestone recorder.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The preferences key of the started-ad count.
    std::string rewardAdKey = "analytics-rewardAd";
    /// Paid upgrades before the next one needs an ad.
    int32_t UpgradesCountPerAd = 3;
    /// Seconds before the death dialog's lose button shows.
    int32_t LooseDelay = 2;
    /// Placements of the ticket path by kind name ("MeatIcon").
    std::map<std::string, std::string> placementNames;
    /// Mutagen paid by the mutagen offer's ad.
    int32_t MutagenAdShop = 3;
    /// Seconds after an ad-icon offer before the next try.
    int32_t AdsInterval = 60;
    /// Seconds an ad icon stays tappable.
    int32_t AdClickDuration = 10;
    /// Seconds before the next try when no offer could be shown.
    int32_t AdWaiterDelay = 30;
    /// Reward settings by kind.
    std::vector<RewardAdData> rewardsAdData;
    /// Seconds after a cage before the next one.
    int32_t CageInterval = 360;
    /// Seconds a cage stays out.
    int32_t CageDuration = 300;
    /// Seconds before the next try when no cage could be placed.
    int32_t CageWaiterDelay = 30;
    /// The preferences key of the hole's ad settings.
    std::string SaveHoleAdDataKey = "holeAdData-saves";
    /// The hole's ad settings when none are stored.
    Ads::RewardAd::HoleAdData DefaultHoleAdData;
    /// The reward buttons' video icon.
    std::string RvVideoIconSprite;
    /// The reward buttons' ticket icon.
    std::string RVTicketsHopletsIconSprite;

    template <class V> void Fields(V& v)
    {
        v("debug", debug);
        v("analyticsWrapper", analyticsWrapper);
        v("rewardAdKey", rewardAdKey);
        v("UpgradesCountPerAd", UpgradesCountPerAd);
        v("LooseDelay", LooseDelay);
        v("placementNames", placementNames);
        v("MutagenAdShop", MutagenAdShop);
        v("AdsInterval", AdsInterval);
        v("AdClickDuration", AdClickDuration);
        v("AdWaiterDelay", AdWaiterDelay);
        v("rewardsAdData", rewardsAdData);
        v("CageInterval", CageInterval);
        v("CageDuration", CageDuration);
        v("CageWaiterDelay", CageWaiterDelay);
        v("SaveHoleAdDataKey", SaveHoleAdDataKey);
        v("DefaultHoleAdData", DefaultHoleAdData);
        v("RvVideoIconSprite", RvVideoIconSprite);
        v("RVTicketsHopletsIconSprite", RVTicketsHopletsIconSprite);
        v("HoleAdData", holeAdData);
        v("_inProgress", _inProgress);
        v("_placementName", _placementName);
    }

    /// The world's shared asset, loaded from RESOURCE_PATH on first use (null when it cannot be loaded).
    static RewardAdsWrapper* Instance(engine::World& world);

    /// Raised when a ticket paid for an ad.
    engine::Event<> OnRewarded;
    /// Raised when a ticket-path ad failed or closed.
    engine::Event<> OnFailOrClose;
    /// Raised with a reward to hand out (the resources generator pays it).
    engine::Event<RewardAdType, int32_t> OnGenerateReward;

    /// These settings, or the built-in values when a component was given none.
    static const RewardAdsWrapper& OrDefaults(const RewardAdsWrapper* settings);

    /// The first reward settings of a kind, or null.
    const RewardAdData* GetAdData(RewardAdType type) const;
    /// Clears the ticket path's flag (every start of the game scene).
    void Init() { _inProgress = false; }
    /// Makes these the hole's ad settings in force.
    void SetHoleAdData(const Ads::RewardAd::HoleAdData& data) { holeAdData = data; }
    /// The hole's ad settings in force.
    const Ads::RewardAd::HoleAdData& HoleAdData() const { return holeAdData; }
    /// Raises OnGenerateReward; a kind outside the kinds is ignored with a console line.
    void RaiseGenerateReward(int rewardAdType, int32_t count);

    /// The started-ad count stored under rewardAdKey (0 when absent).
    int32_t ViewCount() const;
    /// True while no ticket-path ad is under way.
    bool IsRewardedVideoAdAvailable() const { return !_inProgress; }
    /// Clears the ticket path's flag.
    void UnsubscribeEvents() { _inProgress = false; }
    /// The ticket path: spends a ticket for the kind's placement when the player holds one (OnRewarded
    /// follows), else counts a started ad. It shows no ad.
    void ShowRewardedVideoAd(RewardAdType type);
    /// Runs `succeed` at once (the ticket path's stand-in for an ad).
    void OpenAD(const std::string& adPos, const std::function<void()>& succeed,
                const std::function<void()>& fail);

private:
    void DebugLine(const std::string& text, bool error = false) const;
    void SkipByUsingHopLetsRvTickets(engine::World& world);

    Ads::RewardAd::HoleAdData holeAdData;
    bool _inProgress = false;
    std::string _placementName;
};

} // namespace Ads::RewardAd
