/*
 * Connects the units registry's reward event to the reward dialog. Start subscribes Offer, Offer
 * opens the dialog with the recruit breed, and the dialog's callback reports the acceptance back
 * to the registry.
 */
#include "game/ui/dialogs/BossRewardOffer.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/UnitsManager.h"

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(BossRewardOffer);

void BossRewardOffer::Start()
{
    if (UnitsManager* units = unitsManager.Get()) offered = units->OnBossRewardOffered.Add(this, &BossRewardOffer::Offer);
    else engine::Log::Warning("[BossRewardOffer] No units registry: the boss's reward is never offered");
}

void BossRewardOffer::OnDestroy()
{
    offered.Disconnect();
}

void BossRewardOffer::Offer()
{
    RewardDialog* dialog = dialogsManager ? dialogsManager->OpenDialog<RewardDialog>() : nullptr;
    if (!dialog || !recruitModel)
    {
        // Nothing is accepted, so the next boss offers the reward again.
        engine::Log::Warning("[BossRewardOffer] No reward dialog or recruit breed: the boss's reward waits");
        return;
    }
    // The callback copies the weak handle and does not capture this component, so it stays valid
    // after the component is destroyed and does nothing once the registry is gone.
    engine::Handle<UnitsManager> units = unitsManager;
    dialog->SetRecruitData(*recruitModel,
                           [units]
                           {
                               if (UnitsManager* registry = units.Get()) registry->AcceptBossReward();
                           });
}

} // namespace UI::Dialogs
