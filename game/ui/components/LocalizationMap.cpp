/*
 * Finds a country's flag sprite by exact code; the first match wins, and an unlisted code gets the
 * unknown-country flag.
 */
#include "game/ui/components/LocalizationMap.h"
#include "engine/assets/AssetRegistry.h"

SILK_REGISTER_ASSET(LocalizationMap);

const std::string& LocalizationMap::GetFlagSprite(std::string_view countryCode) const
{
    for (const LocalizationFlagElement& element : flagMap)
        if (element.countryCode == countryCode) return element.flagSprite;
    return unknownCountryFlag.flagSprite;
}
