#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/saves/SaveData.h"
#include "game/core/util/Currency.h"
#include "game/player/data/upgrades/PlayerUpgrade.h"
#include "game/services/analytics/AnalyticsWrapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Player::Data::Upgrades
{

/// The player's eight parameter upgrades. The list is authored; the levels bought are run-time state that
/// the game manager clears at every game scene and restores from the save document.
class PlayerUpgrades : public PlayerProgress::IPlayerUpgrades
{
    SILK_TYPE(PlayerUpgrades)

    /// What the upgrade dialogs show and charge for one upgrade.
    using UpgradeContext = PlayerProgress::UpgradeContext;

    /// Raised after every level-up request (one at the maximum too), with the parameter and its gain per
    /// level.
    engine::Event<PlayerUpgrade::Parameter, int32_t> OnUpgradeLevelUp;

    /// The milestone recorder, or null.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The upgrades in authoring order; searches take the first of a type.
    std::vector<PlayerUpgrade> upgrades;

    template <class V> void Fields(V& v)
    {
        v("analyticsWrapper", analyticsWrapper);
        v("upgrades", upgrades);
    }

    /// Buys one level of the first upgrade of type p, then raises OnUpgradeLevelUp and records the
    /// milestone. At the maximum the level and prices stay but the event and the milestone still follow (the
    /// dialogs offer purchases only below it). Returns whether a level was bought; without an upgrade of that
    /// type nothing happens.
    bool UpgradeLevelUp(PlayerUpgrade::Parameter p) override;
    /// The first upgrade of type p, with the prices of the bands that charge its next level; none when
    /// there is no such upgrade.
    std::optional<UpgradeContext> GetUpgrade(PlayerUpgrade::Parameter p) const override;
    /// Every upgrade offered at this player level and shown in the dialog, in authoring order, each with
    /// every band's price.
    std::vector<UpgradeContext> GetAvailableUpgrades(int32_t playerLevel) const override;
    /// Whether some upgrade offered at this level is below its maximum and affordable: every one of its
    /// bands' prices is covered by the meat or mutagen given, whatever levels the band charges (no band:
    /// free).
    bool IsAnyAvailableUpgrade(int32_t playerLevel, int32_t meat, int32_t mutagen) const override;
    /// IncreaseValue × UpgradeLevel of the first upgrade of type p, 0 when there is none.
    int32_t GetUpgradeValue(PlayerUpgrade::Parameter p) const;
    /// Restores the saved levels: each record sets the first upgrade of its type; every upgrade no record
    /// named starts at level 0 with its base prices.
    void Init(const std::vector<Saves::PlayerData::ParameterUpgrade>& records);
    /// Every upgrade back to level 0, not initialised.
    void Clear();
    /// One save record {type, level} per upgrade, in authoring order.
    std::vector<Saves::PlayerData::ParameterUpgrade> CastParameterUpgrades() const;

    /// The first upgrade of type p, or null (valid until the list changes).
    PlayerUpgrade* Find(PlayerUpgrade::Parameter p);
    /// The first upgrade of type p, or null.
    const PlayerUpgrade* Find(PlayerUpgrade::Parameter p) const;
};

} // namespace Player::Data::Upgrades
