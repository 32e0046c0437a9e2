#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/services/ads/RewardAdType.h"
#include "game/world/pickups/Provider.h"

#include <cstdint>
#include <vector>

namespace Ads::RewardAd
{
class RewardAdsWrapper;
}

namespace PickupObjects
{

/// Pays the rewards of the ad offers: each reward kind has a provider that throws the amount out as
/// pickups.
class ResourcesGenerator : public engine::Component
{
    SILK_TYPE(ResourcesGenerator)

    /// The provider of one reward kind.
    struct Entry
    {
        /// The kind.
        Ads::RewardAd::RewardAdType type = Ads::RewardAd::RewardAdType::MeatIcon;
        /// Its provider.
        engine::Handle<Providers::Provider> provider;

        template <class V> void Fields(V& v)
        {
            v("type", type);
            v("provider", provider);
        }
    };

    /// The rewarded-ad settings whose rewards are paid.
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;
    /// The providers by kind (the first entry of a kind serves).
    std::vector<Entry> providers;

    template <class V> void Fields(V& v)
    {
        v("rewardAdsWrapper", rewardAdsWrapper);
        v("providers", providers);
    }

    /// Queues `count` units on the kind's provider; nothing for a kind without one.
    void GenerateReward(Ads::RewardAd::RewardAdType reward, int32_t count);

    /// Listens to the settings' rewards.
    void Start() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection rewardConnection;
};

} // namespace PickupObjects
