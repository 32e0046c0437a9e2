#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "engine/scene/ComponentRegistry.h"

#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/army/ArmyController.h"

namespace Nest::Eggs::Havens
{

SILK_REGISTER_COMPONENT(PurchaseableEggsHaven);

void PurchaseableEggsHaven::Start()
{
    FindWrapper();
}

HavenWrapper* PurchaseableEggsHaven::FindWrapper()
{
    if (!_wrapper) _wrapper = engine::Handle<HavenWrapper>(GetComponent<HavenWrapper>());
    return _wrapper.Get();
}

void PurchaseableEggsHaven::Disable()
{
    if (HavenWrapper* wrapper = FindWrapper()) wrapper->Disable();
}

void PurchaseableEggsHaven::Purchase(bool withAnimation)
{
    IsLocked = false;
    if (analyticsWrapper) analyticsWrapper->PurchaseArea(ANALYTICS_NAME);
    if (withAnimation)
    {
        if (additionalArmySize > 0 && armyController)
            armyController->ArmySizeIncrease(GetTransform().Position(), additionalArmySize, true, true);
        Disable();
    }
    else if (additionalArmySize > 0 && armyController)
        armyController->IncreaseAdditionalArmySize(additionalArmySize);
}

} // namespace Nest::Eggs::Havens
