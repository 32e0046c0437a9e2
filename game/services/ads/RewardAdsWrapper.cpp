/*
 * Settles how a request for a rewarded ad is answered, from settings held in an asset. A request
 * first resolves its kind to a placement name, then either spends a ticket and raises the reward
 * event at once, or counts a view in the preferences, reports it to analytics and marks a request
 * as in progress. Reward amounts are looked up separately by kind and player level. The current
 * world supplies the preferences and the tickets, so without one a request stops early and the
 * view count reads 0.
 */
#include "game/services/ads/RewardAdsWrapper.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/IRVTickets.h"
#include "game/core/LoggerExtensions.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/services/sdk/AdImpressionSdk.h"

namespace Ads::RewardAd
{

SILK_REGISTER_ASSET(RewardAdsWrapper);

namespace
{

// The wrapper's console colour.
const engine::Color LINE_COLOUR(1.0f, 0.92156863f, 0.015686275f, 1.0f);

// Indexed by the enum's value, so the order must follow RewardAdType: PlayerDeath is 3 and takes
// the fourth entry. A new kind needs its name at the same position.
constexpr const char* TYPE_NAMES[] = {"MeatIcon",       "MutagenIcon", "ExperienceIcon", "PlayerDeath",
                                      "Cage",           "MeatUpgrade", "HoleBonus",      "ArmySize",
                                      "HealPotionIcon", "MutagenShop", "RVMeatShop",     "RVHealPotionShop"};
// Also the upper bound for kinds arriving as plain integers: with twelve names, 11 is accepted and
// 12 is refused.
constexpr int TYPE_COUNT = static_cast<int>(sizeof(TYPE_NAMES) / sizeof(TYPE_NAMES[0]));

} // namespace

const char* RewardAdTypeName(RewardAdType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < TYPE_COUNT ? TYPE_NAMES[index] : "?";
}

std::string HoleAdData::ToString() const
{
    return "Ads.RewardAd.HoleAdData" +
           engine::Format("Enabled: {0}, HoleInterval: {1}, HoleDuration: {2},", Enabled, HoleInterval,
                          HoleDuration) +
           engine::Format(" HoleWaiterDelay: {0}, MeatBonus: {1}, MeatBonusDuration: {2}", HoleWaiterDelay,
                          MeatBonus, MeatBonusDuration);
}

// The first entry whose level matches exactly wins; a level between two listed ones is not rounded
// and gets defaultReward.
int32_t RewardAdData::GetReward(int32_t level) const
{
    for (const Reward& reward : rewards)
        if (reward.PlayerLevel == level) return reward.RewardCount;
    return defaultReward;
}

RewardAdsWrapper* RewardAdsWrapper::Instance(engine::World& world)
{
    return world.Assets().Load<RewardAdsWrapper>(RESOURCE_PATH);
}

// The fallback is one shared constant object that lives until the program ends, so the reference
// stays valid when settings is null.
const RewardAdsWrapper& RewardAdsWrapper::OrDefaults(const RewardAdsWrapper* settings)
{
    static const RewardAdsWrapper builtIn;
    return settings != nullptr ? *settings : builtIn;
}

// The result points into this wrapper's own list, so it must not be kept across a change to that
// list; null means the kind has no entry.
const RewardAdData* RewardAdsWrapper::GetAdData(RewardAdType type) const
{
    for (const RewardAdData& data : rewardsAdData)
        if (data.rewardAdType == type) return &data;
    return nullptr;
}

void RewardAdsWrapper::RaiseGenerateReward(int rewardAdType, int32_t count)
{
    // Checked before the cast, so listeners receive only kinds that have a name.
    if (rewardAdType < 0 || rewardAdType >= TYPE_COUNT)
    {
        engine::Log::Warning(
            engine::Format("RewardAdsWrapper: a reward of unknown kind {0} is ignored", rewardAdType));
        return;
    }
    OnGenerateReward.Raise(static_cast<RewardAdType>(rewardAdType), count);
}

int32_t RewardAdsWrapper::ViewCount() const
{
    engine::World* world = engine::World::Current();
    return world ? world->Prefs().GetInt(rewardAdKey, 0) : 0;
}

void RewardAdsWrapper::DebugLine(const std::string& text, bool error) const
{
    // This gate covers errors too: with debug off, a missing placement leaves no console line.
    if (!debug) return;
    if (error)
        engine::Log::Error(Tools::LoggerExtensions::Format(text, TypeName()));
    else
        Tools::LoggerExtensions::LogFormat(text, *this, LINE_COLOUR);
}

void RewardAdsWrapper::ShowRewardedVideoAd(RewardAdType type)
{
    DebugLine("ShowRewardedVideoAd");
    auto placement = placementNames.find(RewardAdTypeName(type));
    if (placement == placementNames.end())
    {
        DebugLine("ShowRewardedVideoAd: Provide rewards Ads type", true);
        return;
    }
    // Set before the ticket branch, because the ticket path reports this name with its event.
    _placementName = placement->second;
    DebugLine(engine::Format("ShowRewardedVideoAd {0}", RewardAdTypeName(type)));
    engine::World* world = engine::World::Current();
    if (!world) return;
    const IRVTickets* tickets = engine::SingleInstances::Of(*world).Get<IRVTickets>();
    if (tickets && tickets->HopletsRVTickets() > 0)
    {
        SkipByUsingHopLetsRvTickets(*world);
        return;
    }
    // Tested after the tickets, so a ticket can be spent even while this flag is set; without
    // tickets, a repeated request changes neither count nor analytics.
    if (_inProgress) return;
    engine::PrefsStore& prefs = world->Prefs();
    // With 4 stored, 5 is saved and reported; at the integer's maximum the count stays there
    // instead of wrapping.
    const int32_t count = engine::Mathf::SaturatingAdd(prefs.GetInt(rewardAdKey, 0), 1);
    prefs.SetInt(rewardAdKey, count);
    if (analyticsWrapper) analyticsWrapper->RewardAdWatch(count);
    DebugLine("ShowRewardedVideoAd " + _placementName);
    _inProgress = true;
}

void RewardAdsWrapper::SkipByUsingHopLetsRvTickets(engine::World& world)
{
    IRVTickets* tickets = engine::SingleInstances::Of(world).Get<IRVTickets>();
    if (!tickets) return;
    tickets->ChangeHopletsRVTickets(-1);
    DebugLine(engine::Format("Skipping RV with HopLets, current amount {0}", tickets->HopletsRVTickets()));
    Oru::AdImpressionSdk::Of(world).ReportAdEvent("reward_received", "rewarded_video", "applovin",
                                                  _placementName);
    // Raised last, after the ticket change and the report, so listeners run once both calls have
    // been made.
    OnRewarded.Raise();
}

void RewardAdsWrapper::OpenAD(const std::string& adPos, const std::function<void()>& succeed,
                              const std::function<void()>&)
{
    engine::Log::Error("打开广告：" + adPos);
    // The reward runs inside this call, so the caller's state must be ready for it beforehand; an
    // empty function is skipped.
    if (succeed) succeed();
}

} // namespace Ads::RewardAd
