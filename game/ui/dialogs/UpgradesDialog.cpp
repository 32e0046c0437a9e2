/*
 * Keeps one row per upgrade parameter, reused between openings, and turns a row's click into a
 * level-up paid with currency or with an ad. ShowDialog makes or updates the rows and subscribes
 * to them; a click then reaches OnUpgradeLevelUp, which applies the ad rule before it checks and
 * takes the prices. Both routes end in UpgradeLevelUp, which raises the level, redraws the rows
 * and saves. The single pending offer, _nextUpgradePerAd, is shared by the click rule, the drawing
 * and the ad callbacks.
 */
#include "game/ui/dialogs/UpgradesDialog.h"

#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/AdCalls.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/UpgradeItem.h"

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(UpgradesDialog);

using PlayerProgress::UpgradeContext;
using PlayerProgress::UpgradeParameter;
using PlayerUpgradesDialog::UpgradeItem;

namespace
{
constexpr const char* TABLE = "LocalizationTable";

// Gives the ending of a localization key: Health leads to "ParameterHealth" in UpdateUpgrade. A
// changed or added name needs a matching table entry.
const char* ParameterName(UpgradeParameter p)
{
    switch (p)
    {
    case UpgradeParameter::Health:
        return "Health";
    case UpgradeParameter::Damage:
        return "Damage";
    case UpgradeParameter::Speed:
        return "Speed";
    case UpgradeParameter::Capacity:
        return "Capacity";
    case UpgradeParameter::Regeneration:
        return "Regeneration";
    case UpgradeParameter::ArmySize:
        return "ArmySize";
    case UpgradeParameter::Cocooning_time:
        return "Cocooning_time";
    case UpgradeParameter::Weaving_time:
        return "Weaving_time";
    case UpgradeParameter::None:
        break;
    }
    return "None";
}
} // namespace

AdCalls& UpgradesDialog::Ads() const
{
    return ads ? *ads : AdCalls::Default();
}

int32_t UpgradesDialog::Meat() const
{
    const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    // Without a session the balance reads as zero, so any price above zero counts as not covered.
    return session ? session->Meat() : 0;
}

int32_t UpgradesDialog::Mutagen() const
{
    const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    return session ? session->Mutagen() : 0;
}

void UpgradesDialog::Init()
{
    _upgradesClickCounter = 0;
    _nextUpgradePerAd = UpgradeParameter::None;
}

UpgradeItem* UpgradesDialog::Row(UpgradeParameter p) const
{
    // A handle that no longer yields a row gives null just like a missing entry, and ShowDialog
    // then makes a new row and replaces the entry.
    auto at = _upgradeItems.find(p);
    return at == _upgradeItems.end() ? nullptr : at->second.Get();
}

void UpgradesDialog::ShowDialog(Action onEnd)
{
    SimpleDialog::ShowDialog(std::move(onEnd));
    // Without the upgrades or the model the dialog still opens, but no rows are made and the
    // window event is not sent.
    if (!playerUpgrades || !playerModel) return;
    UpgradeItem* templateRow = upgradeItem.Get();
    if (templateRow) templateRow->GetGameObject().SetActive(true);
    for (const UpgradeContext& context : playerUpgrades->GetAvailableUpgrades(playerModel->Level()))
    {
        UpgradeItem* row = Row(context.ParameterType);
        if (row)
            UpdateUpgrade(context, *row, context.ParameterType == _nextUpgradePerAd);
        else if (templateRow)
        {
            engine::GameObject* copy =
                GetWorld().Instantiate(templateRow->GetGameObject(), upgradesParent.Get());
            row = copy ? copy->GetComponent<UpgradeItem>() : nullptr;
            if (!row) continue;
            // Must come before UpdateUpgrade, because the row's Init uses ads for its ready test.
            row->ads = ads;
            UpdateUpgrade(context, *row, false);
            _upgradeItems[context.ParameterType] = engine::Handle<UpgradeItem>(row);
        }
        // Reused rows are subscribed again on each opening, since closing the dialog disconnects
        // them.
        if (row) clicks[context.ParameterType] = row->OnClick.Add(this, &UpgradesDialog::OnUpgradeLevelUp);
    }
    if (templateRow) templateRow->GetGameObject().SetActive(false);
    if (eventsManager) eventsManager->OpenUpgradeWindow();
}

void UpgradesDialog::HideDialog()
{
    SimpleDialog::HideDialog();
    for (auto& [parameter, connection] : clicks)
        connection.Disconnect();
    clicks.clear();
}

std::string UpgradesDialog::Description(UpgradeParameter p, int32_t increase, bool isMax) const
{
    // Without a model the value reads as zero.
    const int32_t value = playerModel ? playerModel->GetParameterValue(p) : 0;
    const int32_t next = value + increase;
    if (p == UpgradeParameter::Speed)
    {
        // Speed reads as a multiplier of the starting speed.
        const int32_t shift = 100 - (playerModel ? playerModel->GetStarterParameter(p) : 0);
        // The shift places the starting speed at 100, shown as 1.0. With a starting value of 30, a
        // value of 40 and an increase of 10, the shift is 70 and the text is "1.1>1.2"; at the
        // maximum it is just "1.1".
        const double now = (static_cast<double>(value) + shift) / 100.0;
        const double then = (static_cast<double>(next) + shift) / 100.0;
        return isMax ? engine::Format("{0:0.0}", now) : engine::Format("{0:0.0}>{1:0.0}", now, then);
    }
    return isMax ? engine::Format("{0}", value) : engine::Format("{0}>{1}", value, next);
}

void UpgradesDialog::UpdateUpgrade(const UpgradeContext& context, UpgradeItem& item, bool withAd)
{
    // Only meat can disable the button. A row short of mutagen stays clickable, so that its click
    // can reach ShortOfMutagen.
    bool affordable = true;
    for (const ::Currency::CurrencyPrice& price : context.Prices)
        if (price.Currency == ::Currency::Currency::Meat && price.Count > Meat()) affordable = false;
    const std::string title = GetWorld().Service<engine::Localization>().GetLocalizedString(
        TABLE, std::string("Parameter") + ParameterName(context.ParameterType));
    item.Init(context.ParameterType, context.IconSprite, title,
              Description(context.ParameterType, context.IncreaseValue, context.IsMax), context.Prices,
              !context.IsMax && affordable, context.IsMax, withAd);
}

// Reads the contexts afresh, so prices, values and the maximum mark follow the last purchase. Rows
// are updated but not created here; a context without a row is passed over.
void UpgradesDialog::RefreshRows(bool adRowWithAd)
{
    if (!playerUpgrades || !playerModel) return;
    for (const UpgradeContext& context : playerUpgrades->GetAvailableUpgrades(playerModel->Level()))
        if (UpgradeItem* row = Row(context.ParameterType))
            UpdateUpgrade(context, *row, adRowWithAd && context.ParameterType == _nextUpgradePerAd);
}

void UpgradesDialog::OnUpgradeLevelUp(UpgradeParameter upgrade)
{
    if (!playerUpgrades) return;
    const std::optional<UpgradeContext> context = playerUpgrades->GetUpgrade(upgrade);
    if (!context) return;

    // Regeneration stays outside the ad rule: its clicks neither count toward an offer nor use one
    // up, and go straight to the price check.
    if (upgrade != UpgradeParameter::Regeneration)
    {
        if (_nextUpgradePerAd == UpgradeParameter::None)
        {
            // Clicks are counted only while no offer is pending. With a setting of 3, the third
            // counted click resets the counter and makes its own parameter the offer. That click
            // still goes on to the price check below; the ad can be used from the next click on
            // the row.
            if (++_upgradesClickCounter == Ads::RewardAd::RewardAdsWrapper::OrDefaults(rewardAdsWrapper).UpgradesCountPerAd)
            {
                _upgradesClickCounter = 0;
                _nextUpgradePerAd = upgrade;
            }
        }
        else if (_nextUpgradePerAd == upgrade && Ads().IsAdReady(UPGRADE_AD))
        {
            // The ad's callbacks may come after the dialog is gone, so they hold a handle and do
            // nothing when it yields null.
            engine::Handle<UpgradesDialog> self(this);
            Ads().OpenAd(
                UPGRADE_AD,
                [self]
                {
                    if (UpgradesDialog* dialog = self.Get()) dialog->GetReward();
                },
                [self]
                {
                    if (UpgradesDialog* dialog = self.Get()) dialog->RewardAdFailOrClose();
                });
            // Leaves before the price check: an upgrade taken through the ad costs no currency,
            // and the rest happens in the callbacks.
            return;
        }
        // An offer without a ready ad does not block the paid step; the offer stays.
    }

    // Nothing is spent unless every price is covered.
    bool meatShort = false;
    bool mutagenShort = false;
    for (const ::Currency::CurrencyPrice& price : context->Prices)
    {
        if (price.Currency == ::Currency::Currency::Meat && price.Count > Meat()) meatShort = true;
        if (price.Currency == ::Currency::Currency::Mutagen && price.Count > Mutagen()) mutagenShort = true;
    }
    // Meat is tested first. When both currencies are short, only the tip appears and the dialog
    // stays open; a shortage of mutagen alone closes it.
    if (meatShort)
    {
        Ads().PopTip(GetWorld().Service<engine::Localization>().GetLocalizedString(TABLE, INSUFFICIENT));
        return;
    }
    if (mutagenShort)
    {
        ShortOfMutagen();
        return;
    }
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        for (const ::Currency::CurrencyPrice& price : context->Prices)
        {
            if (price.Currency == ::Currency::Currency::Meat) session->ChangeMeat(-price.Count);
            if (price.Currency == ::Currency::Currency::Mutagen) session->ChangeMutagen(-price.Count);
        }
    UpgradeLevelUp(upgrade);
}

// Uses Hide instead of HideDialog because the tip has to wait for the end callback, which
// HideDialog cannot take. The rows' clicks are therefore let go here as well.
void UpgradesDialog::ShortOfMutagen()
{
    engine::Handle<UpgradesDialog> self(this);
    Hide(
        [self]
        {
            UpgradesDialog* dialog = self.Get();
            if (!dialog) return;
            // The mutagen offer opens here once its dialog is part of the game; until then the tip.
            dialog->Ads().PopTip(
                dialog->GetWorld().Service<engine::Localization>().GetLocalizedString(TABLE, INSUFFICIENT));
        });
    for (auto& [parameter, connection] : clicks)
        connection.Disconnect();
    clicks.clear();
}

void UpgradesDialog::UpgradeLevelUp(UpgradeParameter upgrade)
{
    if (playerUpgrades) playerUpgrades->UpgradeLevelUp(upgrade);
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::UpgradeBuy, GetTransform().Position());
    // After a paid click that has just created an offer, this redraw is what puts the ad on the
    // row.
    RefreshRows(_nextUpgradePerAd != UpgradeParameter::None && Ads().IsAdReady(UPGRADE_AD));
    // The save follows both the spending and the level-up, so it comes after the whole purchase.
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->Save(true);
}

void UpgradesDialog::GetReward()
{
    const UpgradeParameter taken = _nextUpgradePerAd;
    // The offer is cleared before the level-up, so the redraw inside UpgradeLevelUp shows the
    // price again. The local copy keeps the parameter, and no currency is taken.
    _nextUpgradePerAd = UpgradeParameter::None;
    if (taken != UpgradeParameter::None) UpgradeLevelUp(taken);
}

void UpgradesDialog::RewardAdFailOrClose()
{
    // The offer is lost, not postponed. The counter was reset when the offer was made and has
    // stood still since, so the next offer needs the full count again.
    _nextUpgradePerAd = UpgradeParameter::None;
    HideDialog();
}

} // namespace UI::Dialogs
