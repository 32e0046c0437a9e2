#pragma once

#include "engine/ui/Text.h"
#include "game/ui/dialogs/ResourceShortage.h"
#include "game/ui/dialogs/purchase/BasePurchaseDialog.h"

namespace Ads::RewardAd
{
class RewardAdsWrapper;
}

namespace UI::Dialogs::PurchaseDialogs
{

/// A fixed amount of mutagen for a rewarded ad, offered wherever a purchase finds too little mutagen (it
/// answers for IMutagenOffer).
class BuyMutagenDialog : public BasePurchaseDialog, public IMutagenOffer
{
    SILK_TYPE(BuyMutagenDialog)

    /// The reward-ad settings: the amount granted for the ad.
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;
    /// The amount shown on the offer and its shadow.
    engine::Handle<engine::Text> adCount;
    engine::Handle<engine::Text> adCountShadow;

    template <class V> void Fields(V& v)
    {
        BasePurchaseDialog::Fields(v);
        v("adCount", adCount);
        v("adCountShadow", adCountShadow);
        v("rewardAdsWrapper", rewardAdsWrapper);
    }

    /// Answers for the mutagen offer.
    void Awake() override;
    void OnDestroy() override;
    /// The ad part and the amount shown, then the offer's show.
    void ShowDialog(Action onEnd) override;

    const char* AdPlacement() const override { return ResourceShortage::MUTAGEN_AD; }
    /// The mutagen of the ad.
    void PurchaseSuccess() override;
    /// Opens this dialog through the dialog registry.
    void OpenMutagenOffer() override;
};

} // namespace UI::Dialogs::PurchaseDialogs
