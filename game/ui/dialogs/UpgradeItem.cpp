/*
 * Draws one upgrade row and turns a click on its price button or its ad button into the same
 * event. Init picks which of the two sides is visible and fills the price side only when the ad
 * side is off. The row spends nothing itself: whoever listens to OnClick decides what the click
 * buys.
 */
#include "game/ui/dialogs/UpgradeItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/AdCalls.h"
#include "game/ui/transitions/TransitionTweens.h"

#include <algorithm>

namespace UI::Dialogs::PlayerUpgradesDialog
{

SILK_REGISTER_COMPONENT(UpgradePriceButton);
SILK_REGISTER_COMPONENT(UpgradeItem);

void UpgradePriceButton::Init(const std::vector<::Currency::CurrencyPrice>& prices, bool isAvailable,
                              bool isMax)
{
    if (engine::Button* b = button.Get()) b->SetInteractable(isAvailable);
    if (engine::GameObject* mark = maxText.Get()) mark->SetActive(isMax);
    // Every widget goes off first, so a currency absent from this call does not keep an earlier
    // amount on screen.
    for (Components::PriceUI& widget : priceObjects)
        widget.SetActive(false);
    if (isMax) return;
    // A price is shown by the widgets of its currency; one without a matching widget is not shown.
    for (const ::Currency::CurrencyPrice& price : prices)
        for (Components::PriceUI& widget : priceObjects)
            if (widget.currency == price.Currency)
            {
                widget.SetActive(true);
                widget.Init(price);
            }
}

void UpgradePriceButton::OnDestroy()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
}

void UpgradeItem::Awake()
{
    if (UpgradePriceButton* price = upgradePriceButton.Get())
        if (engine::Button* b = price->button.Get()) b->AddListener(this, [this] { OnButtonClick(); });
    if (engine::Button* b = adButton.Get()) b->AddListener(this, [this] { OnButtonClick(); });
    // Saved before the first click can flash the image, as OnButtonClick needs the untouched
    // colour.
    if (engine::Image* blink = _blinkImage.Get()) blinkRestColor = blink->GetColor();
}

// Clears the ad button only; UpgradePriceButton clears its own button, including the listener
// added in Awake.
void UpgradeItem::OnDestroy()
{
    if (engine::Button* b = adButton.Get()) b->RemoveAllListeners();
}

bool UpgradeItem::ShowsAd() const
{
    const engine::GameObject* ad = adPart.Get();
    return ad && ad->ActiveSelf();
}

void UpgradeItem::Init(PlayerProgress::UpgradeParameter parameterType, const std::string& iconSprite,
                       const std::string& title, const std::string& description,
                       const std::vector<::Currency::CurrencyPrice>& prices, bool isAvailable, bool isMax,
                       bool isAd)
{
    _parameterType = parameterType;
    GetGameObject().SetActive(true);
    if (engine::Image* image = icon.Get()) image->SetSprite(iconSprite);
    std::string spaced = title;
    // A title such as "Weaving_time" is shown as "Weaving time"; the shadow gets the same text.
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    if (engine::Text* t = titleText.Get()) t->SetText(spaced);
    if (engine::Text* t = titleTextShadow.Get()) t->SetText(spaced);
    if (engine::Text* t = descriptionText.Get()) t->SetText(description);
    // Readiness is asked only for a wanted offer below the maximum, and an ad that is not ready
    // leaves the price showing. The placement name equals UpgradesDialog::UPGRADE_AD; change both
    // together, or the row and its click would test different ads.
    const bool offerAd = isAd && !isMax && (ads ? *ads : AdCalls::Default()).IsAdReady("upgrade_dj_mfzs");
    if (engine::GameObject* ad = adPart.Get()) ad->SetActive(offerAd);
    UpgradePriceButton* price = upgradePriceButton.Get();
    if (price) price->GetGameObject().SetActive(!offerAd);
    if (!offerAd && price) price->Init(prices, isAvailable, isMax);
}

void UpgradeItem::OnButtonClick()
{
    OnClick.Raise(_parameterType);
    engine::Image* blink = _blinkImage.Get();
    if (!blink) return;
    // Passes the colour saved in Awake, not the current one, which a flash still running may have
    // changed.
    Transitions::TransitionTweens::Flash(*blink, _blinkColor, blinkRestColor);
}

} // namespace UI::Dialogs::PlayerUpgradesDialog
