#pragma once

#include "engine/assets/SettingsAsset.h"

#include <string>
#include <string_view>
#include <vector>

/// One country's flag: the locale code it stands for and the sprite.
struct LocalizationFlagElement
{
    /// The locale code ("en", "zh-Hans"), compared exactly.
    std::string countryCode;
    /// The flag sprite's name.
    std::string flagSprite;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("countryCode", countryCode);
        v("flagSprite", flagSprite);
    }
};

/// The flags the settings dialog shows beside each language, with one for any language the map lacks.
class LocalizationMap : public engine::SettingsAsset
{
    SILK_TYPE(LocalizationMap)

    /// The sprite of the first element whose code equals `countryCode` exactly (case counts), else the
    /// unknown country's sprite.
    const std::string& GetFlagSprite(std::string_view countryCode) const;

    /// The flags, in authoring order.
    std::vector<LocalizationFlagElement> flagMap;
    /// The flag of a language not in the map.
    LocalizationFlagElement unknownCountryFlag;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("flagMap", flagMap);
        v("unknownCountryFlag", unknownCountryFlag);
    }
};
