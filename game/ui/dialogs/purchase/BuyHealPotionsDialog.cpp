/*
 * Adds one heal potion to the game session when the base dialog's ad earns its reward. The session
 * is looked up at that moment, and without one nothing is granted.
 */
#include "game/ui/dialogs/purchase/BuyHealPotionsDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"

namespace UI::Dialogs::PurchaseDialogs
{

SILK_REGISTER_COMPONENT(BuyHealPotionsDialog);

void BuyHealPotionsDialog::PurchaseSuccess()
{
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->ChangeHealPotionsCount(1);
}

} // namespace UI::Dialogs::PurchaseDialogs
