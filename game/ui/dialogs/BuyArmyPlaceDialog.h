#pragma once

#include "game/core/IPlayerUpgrades.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/army/ArmyController.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/Currency.h"
#include "game/ui/dialogs/SimpleDialog.h"

#include <optional>


namespace UI::Dialogs
{

/// The offer of one more step of the army-size upgrade when the army has no room: bought with its price
/// in meat or mutagen, or granted by a rewarded ad.
class BuyArmyPlaceDialog : public SimpleDialog
{
    SILK_TYPE(BuyArmyPlaceDialog)

    /// The rewarded ad of the offer.
    static constexpr const char* ARMY_AD = "fast_mfzs";
    /// Quest line index below which a mutagen price is not offered.
    static constexpr int MUTAGEN_INDEX = 18;

    ArmyController* armyController = nullptr;
    PlayerProgress::IPlayerUpgrades* playerUpgrades = nullptr;
    /// Where the new army places fly from.
    engine::Handle<engine::Transform> house;
    engine::Handle<engine::Text> maxPlaceText;
    engine::Handle<engine::Text> maxPlaceTextShadow;
    engine::Handle<engine::Text> placeText;
    engine::Handle<engine::Text> placeTextShadow;
    engine::Handle<engine::GameObject> buyButtonObject;
    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> priceTextShadow;
    engine::Handle<engine::GameObject> mutagenIcon;
    engine::Handle<engine::GameObject> meatIcon;
    engine::Handle<engine::GameObject> adButtonObject;
    engine::Handle<engine::Button> adButton;

    template <class V> void Fields(V& v)
    {
        SimpleDialog::Fields(v);
        v("armyController", armyController);
        v("playerUpgrades", playerUpgrades);
        v("house", house);
        v("maxPlaceText", maxPlaceText);
        v("maxPlaceTextShadow", maxPlaceTextShadow);
        v("placeText", placeText);
        v("placeTextShadow", placeTextShadow);
        v("buyButtonObject", buyButtonObject);
        v("buyButton", buyButton);
        v("priceText", priceText);
        v("priceTextShadow", priceTextShadow);
        v("mutagenIcon", mutagenIcon);
        v("meatIcon", meatIcon);
        v("adButtonObject", adButtonObject);
        v("adButton", adButton);
    }

    /// The price shown, if any.
    const std::optional<Currency::CurrencyPrice>& CurrentPrice() const { return _currentPrice; }
    /// Pays the price and grows the army, or reports the shortage.
    void BuySize();
    /// Plays the rewarded ad; success grows the army.
    void ShowAd();

    void Init() override {}
    void ShowDialog(Action onEnd) override;
    /// Hides, then drops the buttons' listeners.
    void HideDialog() override;

private:
    void ArmySizeLevelUp();
    void GetReward();

    std::optional<Currency::CurrencyPrice> _currentPrice;
};

} // namespace UI::Dialogs
