/*
 * Binds an offer's ad button while the dialog is up and turns the end of the ad into a grant and a
 * close, or just a close.
 */
#include "game/ui/dialogs/purchase/BasePurchaseDialog.h"

#include "game/ui/dialogs/AdCalls.h"

namespace UI::Dialogs::PurchaseDialogs
{

AdCalls& BasePurchaseDialog::Ads() const
{
    return ads ? *ads : AdCalls::Default();
}

void BasePurchaseDialog::ShowDialog(Action onEnd)
{
    SimpleDialog::ShowDialog(std::move(onEnd));
    if (engine::Button* button = adButton.Get()) button->ReplaceListeners([this] { ShowAd(); });
}

void BasePurchaseDialog::Hide(Action end)
{
    if (engine::Button* button = adButton.Get()) button->RemoveAllListeners();
    SimpleDialog::Hide(std::move(end));
}

void BasePurchaseDialog::ShowAd()
{
    // The ad can end after this dialog is destroyed, so the callbacks hold a handle and in that
    // case neither grant nor close.
    engine::Handle<BasePurchaseDialog> self(this);
    Ads().OpenAd(
        AdPlacement(),
        [self]
        {
            if (BasePurchaseDialog* dialog = self.Get())
            {
                dialog->PurchaseSuccess();
                dialog->HideDialog();
            }
        },
        [self]
        {
            if (BasePurchaseDialog* dialog = self.Get()) dialog->HideDialog();
        });
}

} // namespace UI::Dialogs::PurchaseDialogs
