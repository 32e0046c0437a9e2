#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/IHoleAdSettingsSource.h"
#include "game/core/saves/SaveToPrefsObject.h"
#include "game/services/ads/HoleAdData.h"
#include "game/services/ads/RewardAdsWrapper.h"

#include <memory>
#include <string>

namespace NTesting
{

/// Reads the hole's ad settings from the preferences store at the start of the game scene (the rewarded-ad
/// settings name the key and the default, and hold the result as the settings in force) and reports itself
/// initialised once more than 3 s of game time have passed.
class NTestingController : public engine::Component, public IHoleAdSettingsSource
{
    SILK_TYPE(NTestingController)

    /// Seconds of game time before the settings count as initialised.
    static constexpr float TIME_OUT = 3.0f;
    /// The preferences key of the hole's ad settings.
    static constexpr const char* SAVE_HOLE_AD_DATA_KEY = "holeAdData-saves";

    /// The rewarded-ad settings; without them the key and the record's defaults above serve.
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;

    template <class V> void Fields(V& v)
    {
        v("rewardAdsWrapper", rewardAdsWrapper);
        v("Initialized", initialized);
        v("HoleAdData", holeAdData);
    }

    /// Whether the settings may be used.
    bool Initialized() const override { return initialized; }
    /// The hole's ad settings in force.
    const Ads::RewardAd::HoleAdData& HoleAdData() const
    {
        return rewardAdsWrapper ? rewardAdsWrapper->HoleAdData() : holeAdData;
    }

    /// Provides itself as the settings loader.
    void Awake() override;
    /// Reads the settings and starts the count.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Load();

    std::unique_ptr<Saves::SaveToPrefsObject<Ads::RewardAd::HoleAdData>> _cachedHoleAdData;
    Ads::RewardAd::HoleAdData holeAdData;
    bool initialized = false;
    bool provided = false;
};

} // namespace NTesting
