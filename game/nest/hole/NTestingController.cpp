/*
 * Offers itself in the world's single instances as the source of the hole's ad settings, reads the
 * stored record when the scene starts, hands it to the wrapper if one is set, and raises the
 * initialised flag after a timed wait.
 */
#include "game/nest/hole/NTestingController.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"

namespace NTesting
{

SILK_REGISTER_COMPONENT(NTestingController);

void NTestingController::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // The first source provided stays; a later controller leaves provided false, so its OnDestroy
    // does not release the other's registration.
    if (instances.Get<IHoleAdSettingsSource>()) return;
    instances.Provide<IHoleAdSettingsSource>(*this);
    provided = true;
}

void NTestingController::OnDestroy()
{
    if (provided) engine::SingleInstances::Of(GetWorld()).Release<IHoleAdSettingsSource>(*this);
}

void NTestingController::Start()
{
    StartRoutine(Load());
}

engine::Routine NTestingController::Load()
{
    if (rewardAdsWrapper) rewardAdsWrapper->Init();
    _cachedHoleAdData = std::make_unique<Saves::SaveToPrefsObject<Ads::RewardAd::HoleAdData>>(
        rewardAdsWrapper ? rewardAdsWrapper->SaveHoleAdDataKey : std::string(SAVE_HOLE_AD_DATA_KEY),
        rewardAdsWrapper ? rewardAdsWrapper->DefaultHoleAdData : Ads::RewardAd::HoleAdData{},
        &GetWorld().Prefs());
    holeAdData = _cachedHoleAdData->Get();
    if (rewardAdsWrapper) rewardAdsWrapper->SetHoleAdData(holeAdData);
    double count = 0.0;
    // The limit itself still waits: with frames of 0.5 s the count is 3.0 after six and the
    // seventh ends the loop.
    while (count <= TIME_OUT)
    {
        co_yield engine::WaitNextFrame{};
        count += GetWorld().GetTime().DeltaTime();
    }
    initialized = true;
}

} // namespace NTesting
