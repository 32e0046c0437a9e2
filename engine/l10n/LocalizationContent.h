#pragma once

#include "engine/l10n/Locale.h"
#include "engine/l10n/StringTable.h"

#include <string>
#include <vector>

namespace engine
{

/// Everything the localisation service starts from: the offered locales in the order the game cycles
/// through them, the fallback and startup choices, and the string tables of every locale. Read from
/// content/localization/ by LocalizationLoader, or built in code by tests and tools.
struct LocalizationContent
{
    /// The offered locales, in order; their codes are unique.
    std::vector<Locale> locales;
    /// Code of the locale an entry missing from the selected locale is taken from; empty for none.
    std::string fallbackLocale;
    /// Code of the locale selected at start; empty to follow the system language, else the first.
    std::string startupLocale;
    /// One table per (table name, locale); a locale without a table of a name has no entries in it.
    std::vector<StringTable> tables;
};

} // namespace engine
