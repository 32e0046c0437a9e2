/*
 * Restores bought levels from save records, sells further levels, and answers the dialogs' price
 * and affordability questions. A scene's order is Clear, then Init, then purchases and queries;
 * CastParameterUpgrades turns the result back into records. Calls for a single parameter go
 * through Find, while the list queries walk every entry and build their answers with MakeContext.
 */
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "engine/assets/AssetRegistry.h"

namespace Player::Data::Upgrades
{

SILK_REGISTER_ASSET(PlayerUpgrades);

namespace
{

using Context = PlayerUpgrades::UpgradeContext;

/// A context without prices; the caller picks the bands.
Context MakeContext(const PlayerUpgrade& upgrade)
{
    Context context;
    context.ParameterType = upgrade.Type;
    context.IconSprite = upgrade.Icon;
    context.IncreaseValue = upgrade.IncreaseValue;
    context.IsMax = upgrade.IsMax();
    return context;
}

/// Whether the money covers a band's price.
bool Covers(const PlayerUpgrade::Price& band, int32_t meat, int32_t mutagen)
{
    // Every currency other than Mutagen is paid from the meat amount.
    const int32_t owned = band.PriceCurrency == ::Currency::Currency::Mutagen ? mutagen : meat;
    return band.Value <= owned;
}

} // namespace

PlayerUpgrade* PlayerUpgrades::Find(PlayerUpgrade::Parameter p)
{
    for (PlayerUpgrade& upgrade : upgrades)
        if (upgrade.Type == p) return &upgrade;
    return nullptr;
}

const PlayerUpgrade* PlayerUpgrades::Find(PlayerUpgrade::Parameter p) const
{
    for (const PlayerUpgrade& upgrade : upgrades)
        if (upgrade.Type == p) return &upgrade;
    return nullptr;
}

bool PlayerUpgrades::UpgradeLevelUp(PlayerUpgrade::Parameter p)
{
    PlayerUpgrade* upgrade = Find(p);
    if (!upgrade) return false;
    // A request at the maximum buys nothing but is still announced and recorded, as every request is; the
    // dialogs only offer purchases below it.
    const bool bought = upgrade->LevelUp();
    // Copied before the event, because a listener that changes the list could leave the upgrade
    // pointer dangling.
    const int32_t increase = upgrade->IncreaseValue;
    OnUpgradeLevelUp.Raise(p, increase);
    // Looked up again: a listener may have changed the list while the event ran.
    if (const PlayerUpgrade* after = Find(p); after && analyticsWrapper)
        analyticsWrapper->ItemUpgraded(PlayerUpgrade::ParameterName(p), after->UpgradeLevel);
    return bought;
}

std::optional<PlayerUpgrades::UpgradeContext> PlayerUpgrades::GetUpgrade(PlayerUpgrade::Parameter p) const
{
    const PlayerUpgrade* upgrade = Find(p);
    if (!upgrade) return std::nullopt;
    Context context = MakeContext(*upgrade);
    // Adjoining bands share a boundary but not a charge: at UpgradeLevel 3 a band 0..3 is finished
    // and a band 3..6 charges, so one price is added. At a level that no band holds, Prices stays
    // empty.
    for (const PlayerUpgrade::Price& band : upgrade->UpgradePrice)
        if (band.Charges(upgrade->UpgradeLevel)) context.Prices.emplace_back(band.Value, band.PriceCurrency);
    return context;
}

std::vector<PlayerUpgrades::UpgradeContext> PlayerUpgrades::GetAvailableUpgrades(int32_t playerLevel) const
{
    std::vector<Context> contexts;
    for (const PlayerUpgrade& upgrade : upgrades)
    {
        if (!upgrade.IsAvailable(playerLevel) || !upgrade.ShowInUpgradeDialog) continue;
        Context context = MakeContext(upgrade);
        // There is no Charges filter here, so adjoining bands 0..3 and 3..6 give two entries where
        // GetUpgrade gives one.
        for (const PlayerUpgrade::Price& band : upgrade.UpgradePrice)
            context.Prices.emplace_back(band.Value, band.PriceCurrency);
        contexts.push_back(std::move(context));
    }
    return contexts;
}

bool PlayerUpgrades::IsAnyAvailableUpgrade(int32_t playerLevel, int32_t meat, int32_t mutagen) const
{
    for (const PlayerUpgrade& upgrade : upgrades)
    {
        if (!upgrade.IsAvailable(playerLevel) || !upgrade.ShowInUpgradeDialog || upgrade.IsMax()) continue;
        // Every band counts, also one that charges only later levels.
        bool affordable = true;
        // Bands are compared one by one and never summed: prices of 50 meat and 5 mutagen fail
        // against 60 meat and 4 mutagen, while two bands of 50 meat pass with 60.
        for (const PlayerUpgrade::Price& band : upgrade.UpgradePrice)
            if (!Covers(band, meat, mutagen)) affordable = false;
        if (affordable) return true;
    }
    return false;
}

int32_t PlayerUpgrades::GetUpgradeValue(PlayerUpgrade::Parameter p) const
{
    const PlayerUpgrade* upgrade = Find(p);
    return upgrade ? upgrade->GetValue() : 0;
}

void PlayerUpgrades::Init(const std::vector<Saves::PlayerData::ParameterUpgrade>& records)
{
    // A record whose number matches no upgrade is skipped. Of two records for one type the later
    // wins, since PlayerUpgrade::Init starts again from the base prices.
    for (const Saves::PlayerData::ParameterUpgrade& record : records)
        if (PlayerUpgrade* upgrade = Find(static_cast<PlayerUpgrade::Parameter>(record.parameterType)))
            upgrade->Init(record.parameterLevel);
    // Relies on Clear having reset Initialized: without it, an upgrade no record names would keep
    // its earlier level and prices.
    for (PlayerUpgrade& upgrade : upgrades)
        if (!upgrade.Initialized) upgrade.Init(0);
}

void PlayerUpgrades::Clear()
{
    // Band prices stay as they are until Init puts them back to the base.
    for (PlayerUpgrade& upgrade : upgrades)
        upgrade.Clear();
}

std::vector<Saves::PlayerData::ParameterUpgrade> PlayerUpgrades::CastParameterUpgrades() const
{
    std::vector<Saves::PlayerData::ParameterUpgrade> records;
    records.reserve(upgrades.size());
    // Prices are not recorded, because Init works them out again from the level.
    for (const PlayerUpgrade& upgrade : upgrades)
        records.push_back(
            Saves::PlayerData::ParameterUpgrade{static_cast<int32_t>(upgrade.Type), upgrade.UpgradeLevel});
    return records;
}

} // namespace Player::Data::Upgrades
