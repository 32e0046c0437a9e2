/*
 * Forwards an ad reward's kind and count to the first provider entry of that kind, listening from
 * Start until OnDestroy.
 */
#include "game/world/pickups/ResourcesGenerator.h"
#include "engine/scene/ComponentRegistry.h"

#include "game/services/ads/RewardAdsWrapper.h"

namespace PickupObjects
{

SILK_REGISTER_COMPONENT(ResourcesGenerator);

void ResourcesGenerator::Start()
{
    if (rewardAdsWrapper)
        rewardConnection = rewardAdsWrapper->OnGenerateReward.Add(this, &ResourcesGenerator::GenerateReward);
}

void ResourcesGenerator::GenerateReward(Ads::RewardAd::RewardAdType reward, int32_t count)
{
    for (const Entry& entry : providers)
    {
        if (entry.type != reward) continue;
        if (Providers::Provider* provider = entry.provider.Get()) provider->AddItem(count);
        // Stops at the first match even if its provider handle is empty, so a later entry of the
        // same kind is not tried.
        return;
    }
}

void ResourcesGenerator::OnDestroy()
{
    rewardConnection.Disconnect();
}

} // namespace PickupObjects
