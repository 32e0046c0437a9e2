#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/dialogs/SimpleDialog.h"

#include <string>

namespace UI::Dialogs
{
class AdCalls;
}

namespace UI::Dialogs::PurchaseDialogs
{

/// An offer of a resource for a rewarded ad (nothing is sold for money): its ad button plays the ad, an
/// earned reward grants the resource (PurchaseSuccess) and closes the dialog, any other end of the ad only
/// closes it.
class BasePurchaseDialog : public SimpleDialog
{
public:
    /// The part with the ad button.
    engine::Handle<engine::GameObject> adPart;
    /// The button that plays the ad.
    engine::Handle<engine::Button> adButton;
    /// The ad calls (the game's ad manager when null; tests set their own).
    AdCalls* ads = nullptr;

    /// Authored fields (offers add theirs after these).
    template <class V> void Fields(V& v)
    {
        SimpleDialog::Fields(v);
        v("adPart", adPart);
        v("adButton", adButton);
    }

    /// Nothing to set up.
    void Init() override {}
    /// The pop-up's show, then the ad button plays the offer's ad.
    void ShowDialog(Action onEnd) override;
    /// Drops the ad button's listeners, then the pop-up's hide.
    void Hide(Action end) override;
    /// Plays the offer's ad: the reward grants and closes, a miss closes.
    void ShowAd();

    /// The offer's rewarded placement.
    virtual const char* AdPlacement() const = 0;
    /// Grants the offer's resource.
    virtual void PurchaseSuccess() = 0;

protected:
    BasePurchaseDialog() = default;
    AdCalls& Ads() const;
};

} // namespace UI::Dialogs::PurchaseDialogs
