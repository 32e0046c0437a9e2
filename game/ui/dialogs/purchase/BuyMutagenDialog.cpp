/*
 * Offers mutagen for an ad and is registered as the world's mutagen offer from Awake to OnDestroy.
 * A request through that interface goes to the dialog registry, and an earned reward comes back
 * from the base class to PurchaseSuccess.
 */
#include "game/ui/dialogs/purchase/BuyMutagenDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/ui/dialogs/DialogsManager.h"

#include <string>

namespace UI::Dialogs::PurchaseDialogs
{

SILK_REGISTER_COMPONENT(BuyMutagenDialog);

void BuyMutagenDialog::Awake()
{
    BasePurchaseDialog::Awake();
    engine::SingleInstances::Of(GetWorld()).Provide<IMutagenOffer>(*this);
}

void BuyMutagenDialog::OnDestroy()
{
    // Withdrawn before the base teardown, so that no lookup finds a half torn down dialog.
    engine::SingleInstances::Of(GetWorld()).Release<IMutagenOffer, BuyMutagenDialog>(*this);
    BasePurchaseDialog::OnDestroy();
}

void BuyMutagenDialog::ShowDialog(Action onEnd)
{
    BasePurchaseDialog::ShowDialog(std::move(onEnd));
    if (engine::GameObject* part = adPart.Get()) part->SetActive(true);
    // PurchaseSuccess reads this same setting, so the number shown is the number granted unless
    // the setting changes in between.
    const std::string amount = std::to_string(Ads::RewardAd::RewardAdsWrapper::OrDefaults(rewardAdsWrapper).MutagenAdShop);
    if (engine::Text* text = adCount.Get()) text->SetText(amount);
    if (engine::Text* text = adCountShadow.Get()) text->SetText(amount);
}

void BuyMutagenDialog::PurchaseSuccess()
{
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->ChangeMutagen(Ads::RewardAd::RewardAdsWrapper::OrDefaults(rewardAdsWrapper).MutagenAdShop);
}

void BuyMutagenDialog::OpenMutagenOffer()
{
    if (dialogsManager) dialogsManager->OpenDialog<BuyMutagenDialog>();
}

} // namespace UI::Dialogs::PurchaseDialogs
