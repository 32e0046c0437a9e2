#include "game/world/spiders/prices/SpidersPrices.h"
#include "engine/assets/AssetRegistry.h"

namespace Spiders::Prices
{

SILK_REGISTER_ASSET(SpidersPrices);

void SpidersPrices::Load()
{
    prices = std::make_unique<Saves::SaveToPrefsObject<PricesModel>>(saveKey, pricesFile);
    // Equality is one-sided (a currency only the other side lists is not compared), so the stored copy is
    // tested both ways: a currency added to or dropped from a shipped level must reach it as well.
    const PricesModel& stored = prices->Get();
    if (!stored.Equals(&pricesFile) || !pricesFile.Equals(&stored)) prices->Set(pricesFile);
}

int32_t SpidersPrices::GetPrice(Data::SpiderType type, int32_t level, Currency::Currency currency) const
{
    return Prices().GetPrice(type, level, currency);
}

} // namespace Spiders::Prices
