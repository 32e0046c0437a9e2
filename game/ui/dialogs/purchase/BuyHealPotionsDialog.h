#pragma once

#include "game/ui/dialogs/purchase/BasePurchaseDialog.h"

namespace UI::Dialogs::PurchaseDialogs
{

/// One more heal potion for a rewarded ad, offered when the player taps an empty potion.
class BuyHealPotionsDialog : public BasePurchaseDialog
{
    SILK_TYPE(BuyHealPotionsDialog)

    /// The offer's rewarded ad.
    static constexpr const char* HEAL_POTION_AD = "add_energy_mfzs";

    template <class V> void Fields(V& v) { BasePurchaseDialog::Fields(v); }

    const char* AdPlacement() const override { return HEAL_POTION_AD; }
    /// One more heal potion.
    void PurchaseSuccess() override;
};

} // namespace UI::Dialogs::PurchaseDialogs
