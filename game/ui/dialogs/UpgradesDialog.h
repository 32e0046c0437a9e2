#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Transform.h"
#include "game/core/EventsManager.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/ui/dialogs/SimpleDialog.h"
#include "game/ui/dialogs/UpgradeItem.h"

#include <cstdint>
#include <map>
#include <string>

namespace Ads::RewardAd
{
class RewardAdsWrapper;
}

namespace UI::Dialogs
{

class AdCalls;

/// The upgrades dialog: one row per upgrade offered at the player's level, bought for meat and mutagen.
/// Every so many paid purchases one upgrade is offered as a free step for a rewarded ad.
class UpgradesDialog : public SimpleDialog
{
    SILK_TYPE(UpgradesDialog)

    /// The rewarded placement of the free step.
    static constexpr const char* UPGRADE_AD = "upgrade_dj_mfzs";
    /// The rewarded placement of the mutagen offer.
    static constexpr const char* MUTAGEN_AD = "dj_mfzs";
    /// The tip when a price is not covered.
    static constexpr const char* INSUFFICIENT = "Insufficient conditions";

    /// The player model (level and values).
    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    /// The upgrades.
    PlayerProgress::IPlayerUpgrades* playerUpgrades = nullptr;
    /// The event hub (the window-opened event).
    EventsManager* eventsManager = nullptr;
    /// The row template, inactive except while rows are made.
    engine::Handle<PlayerUpgradesDialog::UpgradeItem> upgradeItem;
    /// The rows' container.
    engine::Handle<engine::Transform> upgradesParent;
    /// The reward-ad settings: paid purchases between two ad offers.
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;

    template <class V> void Fields(V& v)
    {
        SimpleDialog::Fields(v);
        v("playerModel", playerModel);
        v("playerUpgrades", playerUpgrades);
        v("eventsManager", eventsManager);
        v("upgradeItem", upgradeItem);
        v("upgradesParent", upgradesParent);
        v("rewardAdsWrapper", rewardAdsWrapper);
    }

    /// The ad calls (the game's ad manager unless set).
    AdCalls* ads = nullptr;

    /// The counter and the offer start empty.
    void Init() override;
    /// The rows of the available upgrades, then the window-opened event.
    void ShowDialog(Action onEnd) override;
    /// The hide, then the rows' clicks are let go.
    void HideDialog() override;
    /// A row's click: the ad rule, then the purchase when every price is covered.
    void OnUpgradeLevelUp(PlayerProgress::UpgradeParameter upgrade);

    /// The parameter offered for an ad, or None.
    PlayerProgress::UpgradeParameter NextUpgradePerAd() const { return _nextUpgradePerAd; }
    /// Paid purchases counted toward the next offer.
    int32_t UpgradesClickCounter() const { return _upgradesClickCounter; }
    /// The row of a parameter, or null.
    PlayerUpgradesDialog::UpgradeItem* Row(PlayerProgress::UpgradeParameter p) const;
    /// The description a row shows for a value and the next one.
    std::string Description(PlayerProgress::UpgradeParameter p, int32_t increase, bool isMax) const;

private:
    void UpdateUpgrade(const PlayerProgress::UpgradeContext& context, PlayerUpgradesDialog::UpgradeItem& item,
                       bool withAd);
    void RefreshRows(bool adRowWithAd);
    void UpgradeLevelUp(PlayerProgress::UpgradeParameter upgrade);
    void GetReward();
    void RewardAdFailOrClose();
    void ShortOfMutagen();
    AdCalls& Ads() const;
    int32_t Meat() const;
    int32_t Mutagen() const;

    std::map<PlayerProgress::UpgradeParameter, engine::Handle<PlayerUpgradesDialog::UpgradeItem>>
        _upgradeItems;
    std::map<PlayerProgress::UpgradeParameter, engine::Connection> clicks;
    int32_t _upgradesClickCounter = 0;
    PlayerProgress::UpgradeParameter _nextUpgradePerAd = PlayerProgress::UpgradeParameter::None;
};

} // namespace UI::Dialogs
