#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/core/saves/SaveToPrefsObject.h"
#include "game/world/spiders/prices/PricesModel.h"

#include <memory>
#include <string>

namespace Spiders::Prices
{

/// The breeds' unlock and upgrade prices. The shipped table is the one in force; a copy of it is kept in
/// the preferences under saveKey and rewritten whenever the shipped table changes.
class SpidersPrices : public engine::SettingsAsset
{
    SILK_TYPE(SpidersPrices)

    /// The preferences key of the stored copy.
    std::string saveKey = "spiders-prices";
    /// The shipped table (content checks it when the asset loads).
    PricesModel pricesFile;

    template <class V> void Fields(V& v)
    {
        v("saveKey", saveKey);
        v("pricesFile", pricesFile);
    }

    /// Loads the table; the game manager's restore calls it once per game scene.
    void Init() { Load(); }
    /// The amount of `currency` that the level after `level` of `type` costs, 0 when the table has no such
    /// price; a locked breed (-1) gives its unlock price.
    int32_t GetPrice(Data::SpiderType type, int32_t level, Currency::Currency currency) const;
    /// The table in force: the loaded one, or the shipped one before the first load.
    const PricesModel& Prices() const { return prices ? prices->Get() : pricesFile; }

private:
    void Load();

    std::unique_ptr<Saves::SaveToPrefsObject<PricesModel>> prices;
};

} // namespace Spiders::Prices
