#pragma once

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/util/Currency.h"
#include "game/ui/components/PriceUI.h"

#include <string>
#include <vector>

namespace UI::Dialogs
{
class AdCalls;
}

namespace UI::Dialogs::PlayerUpgradesDialog
{

/// The price side of an upgrade row: one price widget per currency, or the maximum mark.
class UpgradePriceButton : public engine::Component
{
    SILK_TYPE(UpgradePriceButton)

    /// The button.
    engine::Handle<engine::Button> button;
    /// One widget per currency.
    std::vector<Components::PriceUI> priceObjects;
    /// Shown at the maximum level.
    engine::Handle<engine::GameObject> maxText;

    template <class V> void Fields(V& v)
    {
        v("button", button);
        v("priceObjects", priceObjects);
        v("maxText", maxText);
    }

    /// Interactable exactly when available; the maximum mark or the prices.
    void Init(const std::vector<::Currency::CurrencyPrice>& prices, bool isAvailable, bool isMax);
    void OnDestroy() override;
};

/// One row of the upgrades dialog: the parameter's icon, name, values and price (or its ad offer).
class UpgradeItem : public engine::Component
{
    SILK_TYPE(UpgradeItem)

    /// The parameter's icon.
    engine::Handle<engine::Image> icon;
    /// The parameter's name.
    engine::Handle<engine::Text> titleText;
    /// The name's shadow.
    engine::Handle<engine::Text> titleTextShadow;
    /// "now>next", or "now" at the maximum.
    engine::Handle<engine::Text> descriptionText;
    /// The price side.
    engine::Handle<UpgradePriceButton> upgradePriceButton;
    /// The ad offer, shown in place of the price.
    engine::Handle<engine::GameObject> adPart;
    /// The ad offer's button.
    engine::Handle<engine::Button> adButton;
    /// The row's flash on a click.
    engine::Handle<engine::Image> _blinkImage;
    /// The flash colour.
    engine::Color _blinkColor{0, 0, 0, 1};

    /// The ad calls for the offer's ready test (the game's ad manager unless set).
    AdCalls* ads = nullptr;

    /// Raised with the row's parameter on a click of the price or the ad offer.
    engine::Event<PlayerProgress::UpgradeParameter> OnClick;

    template <class V> void Fields(V& v)
    {
        v("icon", icon);
        v("titleText", titleText);
        v("titleTextShadow", titleTextShadow);
        v("descriptionText", descriptionText);
        v("upgradePriceButton", upgradePriceButton);
        v("adPart", adPart);
        v("adButton", adButton);
        v("_blinkImage", _blinkImage);
        v("_blinkColor", _blinkColor);
    }

    /// Wires both buttons to OnButtonClick.
    void Awake() override;
    void OnDestroy() override;
    /// Fills the row; the ad offer replaces the price when asked for, below the maximum, with an ad ready.
    void Init(PlayerProgress::UpgradeParameter parameterType, const std::string& iconSprite,
              const std::string& title, const std::string& description,
              const std::vector<::Currency::CurrencyPrice>& prices, bool isAvailable, bool isMax, bool isAd);
    /// Raises OnClick with the parameter and flashes the row.
    void OnButtonClick();
    /// The row's parameter.
    PlayerProgress::UpgradeParameter ParameterType() const { return _parameterType; }
    /// Whether the ad offer is shown.
    bool ShowsAd() const;

private:
    engine::Color blinkRestColor{1, 1, 1, 0};
    PlayerProgress::UpgradeParameter _parameterType = PlayerProgress::UpgradeParameter::None;
};

} // namespace UI::Dialogs::PlayerUpgradesDialog
