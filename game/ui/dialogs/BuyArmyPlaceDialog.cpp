/*
 * Sells one step of the army-size upgrade or grants it for an ad. ShowDialog reads the upgrade,
 * fills the texts and stores the price in _currentPrice, which BuySize later charges. The purchase
 * and the ad reward both end in ArmySizeLevelUp and then HideDialog, which strips the button
 * listeners that the next ShowDialog sets again.
 */
#include "game/ui/dialogs/BuyArmyPlaceDialog.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/IGameSession.h"
#include "game/core/IQuestGate.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/ResourceShortage.h"
#include "game/world/army/ArmyController.h"

#include <string>

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(BuyArmyPlaceDialog);

using PlayerProgress::UpgradeParameter;

namespace
{

void SetBoth(const engine::Handle<engine::Text>& main, const engine::Handle<engine::Text>& shadow,
             const std::string& text)
{
    if (engine::Text* t = main.Get()) t->SetText(text);
    if (engine::Text* t = shadow.Get()) t->SetText(text);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void BuyArmyPlaceDialog::ShowDialog(Action onEnd)
{
    SimpleDialog::ShowDialog(std::move(onEnd));
    if (armyController) SetBoth(maxPlaceText, maxPlaceTextShadow, armyController->CounterValue());

    NativeAdManger* ads = NativeAdManger::Instance();
    const bool adReady = ads && ads->IsAdReady(ARMY_AD, true);
    Show(adButtonObject, adReady);
    // Replacing the listeners keeps one handler on the button, so a repeated show cannot make a
    // single click act twice.
    if (engine::Button* button = adButton.Get()) button->ReplaceListeners([this] { ShowAd(); });

    // Cleared before the early returns below, so a price left from an earlier show cannot be
    // charged when no upgrade is available now.
    _currentPrice.reset();
    const auto upgrade =
        playerUpgrades ? playerUpgrades->GetUpgrade(UpgradeParameter::ArmySize) : std::nullopt;
    if (!upgrade) return;
    SetBoth(placeText, placeTextShadow, engine::Format("+{0}", upgrade->IncreaseValue));
    // Each pass overwrites both icons and the stored price, so the last price wins: with meat
    // followed by mutagen, only the mutagen icon stays on and BuySize charges mutagen.
    for (const Currency::CurrencyPrice& price : upgrade->Prices)
    {
        Show(mutagenIcon, price.Currency == Currency::Currency::Mutagen);
        Show(meatIcon, price.Currency == Currency::Currency::Meat);
        _currentPrice = price;
    }
    if (!_currentPrice) return;
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    // Without a quest gate the index is -1, which counts as too early for mutagen. A mutagen price
    // is hidden at index 17 and offered from 18 on; a meat price does not depend on the index.
    const int globalIndex = gate ? gate->GlobalIndex() : -1;
    if (_currentPrice->Currency == Currency::Currency::Mutagen && globalIndex < MUTAGEN_INDEX)
        Show(buyButtonObject, false);
    else
    {
        Show(buyButtonObject, true);
        if (engine::Button* button = buyButton.Get()) button->ReplaceListeners([this] { BuySize(); });
    }
    SetBoth(priceText, priceTextShadow, std::to_string(_currentPrice->Count));
}

void BuyArmyPlaceDialog::BuySize()
{
    IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (!_currentPrice || !session) return;
    const Currency::CurrencyPrice price = *_currentPrice;
    const bool mutagen = price.Currency == Currency::Currency::Mutagen;
    if (mutagen && session->Mutagen() < price.Count)
    {
        // A mutagen shortage also closes this dialog, while the meat shortage below leaves it open
        // with its buttons still wired.
        ResourceShortage::MutagenShort(GetWorld());
        HideDialog();
        return;
    }
    if (!mutagen && session->Meat() < price.Count)
    {
        ResourceShortage::PopTip(GetWorld());
        return;
    }
    // A negative price would be a gift: only a real charge is taken.
    const int charge = price.Count > 0 ? price.Count : 0;
    if (mutagen)
        session->ChangeMutagen(-charge);
    else
        session->ChangeMeat(-charge);
    ArmySizeLevelUp();
    HideDialog();
}

void BuyArmyPlaceDialog::ShowAd()
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads) return;
    // The ad can end after the dialog is gone, so both callbacks go through a weak handle. The
    // first grants the step, the second only closes the dialog.
    engine::Handle<BuyArmyPlaceDialog> self(this);
    ads->OpenAd(
        ARMY_AD,
        [self]
        {
            if (BuyArmyPlaceDialog* dialog = self.Get()) dialog->GetReward();
        },
        [self]
        {
            if (BuyArmyPlaceDialog* dialog = self.Get()) dialog->HideDialog();
        });
}

void BuyArmyPlaceDialog::GetReward()
{
    ArmySizeLevelUp();
    HideDialog();
}

void BuyArmyPlaceDialog::ArmySizeLevelUp()
{
    if (!playerUpgrades) return;
    // Read before UpgradeLevelUp, so the army grows by the step being granted and not by the one
    // after it.
    const auto upgrade = playerUpgrades->GetUpgrade(UpgradeParameter::ArmySize);
    if (!upgrade) return;
    if (armyController)
    {
        const engine::Transform* from = house.Get();
        armyController->ArmySizeIncrease(from ? from->Position() : engine::Vector3(0, 0, 0), upgrade->IncreaseValue,
                                         false, false);
    }
    playerUpgrades->UpgradeLevelUp(UpgradeParameter::ArmySize);
}

void BuyArmyPlaceDialog::HideDialog()
{
    SimpleDialog::HideDialog();
    if (engine::Button* button = buyButton.Get()) button->RemoveAllListeners();
    if (engine::Button* button = adButton.Get()) button->RemoveAllListeners();
}

} // namespace UI::Dialogs
