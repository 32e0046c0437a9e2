/*
 * Turns the purchase of an egg place into army room, and on a late enough purchase through an area
 * also unlocks the next area. The area overload runs the plain one first, then consults the quest
 * position; restores call the plain one directly and so never unlock areas.
 */
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IQuestGate.h"
#include "game/nest/purchaseable/PurchasingController.h"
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
    // Looked up on demand as well as in Start, so a purchase made before Start still finds the
    // wrapper.
    if (!_wrapper) _wrapper = engine::Handle<HavenWrapper>(GetComponent<HavenWrapper>());
    return _wrapper.Get();
}

void PurchaseableEggsHaven::Disable()
{
    if (HavenWrapper* wrapper = FindWrapper()) wrapper->Disable();
}

void PurchaseableEggsHaven::Purchase(bool withAnimation)
{
    // The qualified call bypasses the two-argument override below, which calls this method and
    // would otherwise recurse without end.
    PurchaseableObject::Purchase(nullptr, withAnimation);
    if (analyticsWrapper) analyticsWrapper->PurchaseArea(ANALYTICS_NAME);
    if (withAnimation)
    {
        if (additionalArmySize > 0 && armyController)
            armyController->ArmySizeIncrease(GetTransform().Position(), additionalArmySize, true, true);
        ShowWithAnimation(GetTransform(), false);
        Disable();
    }
    else if (additionalArmySize > 0 && armyController)
        armyController->IncreaseAdditionalArmySize(additionalArmySize);
}

void PurchaseableEggsHaven::Purchase(Nest::Purchaseable::PurchasingArea* area, bool withAnimation)
{
    Purchase(withAnimation);
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    // Before the quest line stands at its position nothing is past (a new game buys its start place then).
    const IQuestGate::IDPairValue at =
        gate && gate->IsQuestslineInitalized() ? gate->IDPair() : IQuestGate::IDPairValue{};
    // Strictly after quest 4 of block 1: (1, 4) is not past, while (1, 5) and (2, 0) are.
    const bool past = at.block > 1 || (at.block == 1 && at.quest > 4);
    if (!past) return;
    if (Nest::Purchaseable::PurchasingController* controller = ControllerOf(area)) controller->UnlockNextArea(area);
}

} // namespace Nest::Eggs::Havens
