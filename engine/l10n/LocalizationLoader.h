#pragma once

#include "engine/l10n/LocalizationContent.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

/// Reads the localisation folder of the content (content/localization/):
///
///   locales.json                  {"locales": [{"code": "en", "name": "English"}, ...],
///                                  "fallback": "en", "startup": "en"}
///   <Table>/<code>.json           {"UnlockLevel": "Unlocks at level {0}", ...}
///
/// "fallback" and "startup" are optional. Every sub-folder is a string table named after it, holding one
/// flat object of texts per locale; a locale without a file in a table has no entries there. Other files
/// are ignored. A fault (bad JSON, a text that is not a string, an unknown or repeated locale code) is a
/// ContentError naming the file (relative to the content folder) and the field.
class LocalizationLoader
{
public:
    /// The folder's name under the content folder.
    static constexpr const char* FOLDER = "localization";
    /// The locale list's file name.
    static constexpr const char* LOCALES_FILE = "locales.json";

    /// Reads a localisation folder. A folder without a locale list gives empty content. With `strict`,
    /// unknown keys in the locale list and table files of unlisted locales are errors; without, they are
    /// skipped with a warning.
    static LocalizationContent LoadFolder(const std::filesystem::path& folder, bool strict = true);
    /// Reads the locale list from text into `content` (locales, fallback, startup); `file` names it in
    /// errors.
    static void ParseLocales(std::string_view text, const std::string& file, LocalizationContent& content,
                             bool strict = true);
    /// Reads one table file's text: a flat object of entry texts.
    static StringTable ParseTable(std::string_view text, const std::string& file, std::string tableName,
                                  std::string localeCode);
    /// Checks content made anywhere: codes present, well formed and unique; fallback and startup naming
    /// listed locales; every table in a listed locale, once per name. `file` names the source in errors.
    static void Validate(const LocalizationContent& content, const std::string& file);
    /// Whether a text can be a locale code: letters, digits, '-' and '_', not empty.
    static bool IsValidCode(std::string_view code);
};

} // namespace engine
