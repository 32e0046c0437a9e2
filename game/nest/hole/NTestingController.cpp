#include "game/nest/hole/NTestingController.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/World.h"

namespace NTesting
{

SILK_REGISTER_COMPONENT(NTestingController);

void NTestingController::Start()
{
    StartRoutine(Load());
}

engine::Routine NTestingController::Load()
{
    _cachedHoleAdData = std::make_unique<Saves::SaveToPrefsObject<Ads::RewardAd::HoleAdData>>(
        SAVE_HOLE_AD_DATA_KEY, Ads::RewardAd::HoleAdData{}, &GetWorld().Prefs());
    holeAdData = _cachedHoleAdData->Get();
    double count = 0.0;
    while (count <= TIME_OUT)
    {
        co_yield engine::WaitNextFrame{};
        count += GetWorld().GetTime().DeltaTime();
    }
    initialized = true;
}

} // namespace NTesting
