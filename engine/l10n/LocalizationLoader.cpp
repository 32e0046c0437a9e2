/*
 * Builds a LocalizationContent from a folder of JSON files and reports faults as ContentError with
 * the file and, where there is one, the field. LoadFolder reads and validates the locale list
 * first, because the listed codes decide which table files are accepted, and then walks the
 * sub-folders. ParseLocales and ParseTable work on text alone, and Validate on finished content,
 * so content built in code can pass the same checks. No state is kept between calls.
 */
#include "engine/l10n/LocalizationLoader.h"

#include "engine/fields/ContentError.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace engine
{

namespace
{

// False means the file could not be opened; an empty file gives true and an empty text. Binary
// mode keeps the bytes as they are, without newline translation.
bool ReadText(const std::filesystem::path& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Turns the error text of ParseJson into a ContentError. The field is left empty because the fault
// concerns the whole document.
Json ParseDocument(std::string_view text, const std::string& file)
{
    Json doc;
    std::string error;
    if (!ParseJson(text, doc, &error)) throw ContentError(file, "", error);
    // Callers walk the items by key, and only an object has named keys; a list would yield its
    // indexes instead.
    if (!doc.is_object()) throw ContentError(file, "", "expected an object");
    return doc;
}

std::string ReadCode(const Json& value, const std::string& file, const std::string& path)
{
    if (!value.is_string()) throw ContentError(file, path, "expected a locale code");
    return value.get<std::string>();
}

// Sorted names of the entries of a folder that pass `keep`, so loading never depends on directory order.
template <class Keep>
std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder, Keep keep)
{
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // The error_code forms keep the iterator from throwing filesystem errors; a folder that cannot
    // be opened gives an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        if (keep(*it)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

bool LocalizationLoader::IsValidCode(std::string_view code)
{
    // Needed because all_of is true for an empty range.
    if (code.empty()) return false;
    return std::all_of(code.begin(), code.end(),
                       [](char c)
                       {
                           // Plain ASCII ranges do not depend on the C locale, and they refuse
                           // '.', '/' and the bytes of non-ASCII letters, so a code can serve as a
                           // file's stem.
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '-' || c == '_';
                       });
}

// Checks only the shape of the list. Code syntax, duplicates and whether fallback and startup are
// listed are left to Validate, which has to run afterwards.
void LocalizationLoader::ParseLocales(std::string_view text, const std::string& file,
                                      LocalizationContent& content, bool strict)
{
    const Json doc = ParseDocument(text, file);
    for (auto& [key, value] : doc.items())
    {
        if (key != "locales" && key != "fallback" && key != "startup")
        {
            if (strict) throw ContentError(file, key, "unknown key");
            Log::Warning(file + ": ignored the unknown key '" + key + "'");
        }
    }
    // The contains test must come first: on a const document, operator[] requires the key to
    // exist.
    if (!doc.contains("locales") || !doc["locales"].is_array())
        throw ContentError(file, "locales", "expected a list of locales");
    const Json& list = doc["locales"];
    // Replaces locales already in content; its tables are left alone.
    content.locales.clear();
    for (size_t i = 0; i < list.size(); ++i)
    {
        // Names the entry in errors by its zero-based position, so a missing code in the second
        // one is reported at "locales[1].code".
        const std::string path = "locales[" + std::to_string(i) + "]";
        const Json& entry = list[i];
        if (!entry.is_object()) throw ContentError(file, path, "expected {\"code\": ..., \"name\": ...}");
        for (auto& [key, value] : entry.items())
        {
            if (key != "code" && key != "name")
            {
                if (strict) throw ContentError(file, path + "." + key, "unknown key");
                Log::Warning(file + ": ignored the unknown key '" + path + "." + key + "'");
            }
        }
        if (!entry.contains("code")) throw ContentError(file, path + ".code", "missing");
        const std::string code = ReadCode(entry["code"], file, path + ".code");
        // The name is optional: {"code": "de"} gives a locale shown as "de".
        std::string name = code;
        if (entry.contains("name"))
        {
            if (!entry["name"].is_string()) throw ContentError(file, path + ".name", "expected a text");
            name = entry["name"].get<std::string>();
        }
        content.locales.emplace_back(code, std::move(name));
    }
    // An explicit null counts as absent, and both give the empty string that means no fallback.
    content.fallbackLocale = doc.contains("fallback") && !doc["fallback"].is_null()
                                 ? ReadCode(doc["fallback"], file, "fallback")
                                 : std::string();
    content.startupLocale = doc.contains("startup") && !doc["startup"].is_null()
                                ? ReadCode(doc["startup"], file, "startup")
                                : std::string();
}

StringTable LocalizationLoader::ParseTable(std::string_view text, const std::string& file,
                                           std::string tableName, std::string localeCode)
{
    const Json doc = ParseDocument(text, file);
    StringTable table(std::move(tableName), std::move(localeCode));
    for (auto& [key, value] : doc.items())
    {
        // Numbers, null and nested objects are refused with their key. An empty text is accepted
        // here and treated as missing at lookup.
        if (!value.is_string()) throw ContentError(file, key, "expected a text");
        table.Set(key, value.get<std::string>());
    }
    return table;
}

// Stops at the first fault. Content with no locales, no tables and no choices passes.
void LocalizationLoader::Validate(const LocalizationContent& content, const std::string& file)
{
    std::set<std::string, std::less<>> codes;
    for (size_t i = 0; i < content.locales.size(); ++i)
    {
        const std::string& code = content.locales[i].Code();
        const std::string path = "locales[" + std::to_string(i) + "].code";
        if (!IsValidCode(code))
            throw ContentError(file, path, "'" + code + "' is not a locale code (letters, digits, '-', '_')");
        // The comparison is exact, so "en" and "EN", or "zh_CN" and "zh-CN", count as different
        // locales.
        if (!codes.insert(code).second)
            throw ContentError(file, path, "the locale '" + code + "' is listed twice");
    }
    if (!content.fallbackLocale.empty() && !codes.count(content.fallbackLocale))
        throw ContentError(file, "fallback", "'" + content.fallbackLocale + "' is not a listed locale");
    if (!content.startupLocale.empty() && !codes.count(content.startupLocale))
        throw ContentError(file, "startup", "'" + content.startupLocale + "' is not a listed locale");
    // A table is identified by name and locale together: "UI" may appear for en and for de, but
    // not twice for en.
    std::set<std::pair<std::string, std::string>> seen;
    for (const StringTable& table : content.tables)
    {
        const std::string where = table.Name() + "/" + table.LocaleCode();
        if (table.Name().empty()) throw ContentError(file, where, "a string table needs a name");
        if (!codes.count(table.LocaleCode()))
            throw ContentError(file, where, "'" + table.LocaleCode() + "' is not a listed locale");
        if (!seen.emplace(table.Name(), table.LocaleCode()).second)
            throw ContentError(file, where, "the table is given twice for this locale");
    }
}

LocalizationContent LocalizationLoader::LoadFolder(const std::filesystem::path& folder, bool strict)
{
    const std::string prefix = std::string(FOLDER) + "/";
    const std::string localesFile = prefix + LOCALES_FILE;
    LocalizationContent content;
    std::string text;
    // A locale list that cannot be opened is not an error here, strict or not; the caller sees it
    // as an empty locales list.
    if (!ReadText(folder / LOCALES_FILE, text)) return content;
    ParseLocales(text, localesFile, content, strict);
    // Runs before the tables are read, so it covers the list only. The loop below keeps the table
    // rules itself: unlisted codes are turned away, and each name and code pair comes from one
    // file path.
    Validate(content, localesFile);

    std::set<std::string, std::less<>> codes;
    for (const Locale& locale : content.locales)
        codes.insert(locale.Code());

    // Taking directories only also leaves out locales.json, which lies in the same folder.
    const auto folders =
        SortedEntries(folder, [](const std::filesystem::directory_entry& e) { return e.is_directory(); });
    for (const std::filesystem::path& tableFolder : folders)
    {
        const std::string tableName = tableFolder.filename().string();
        // The extension must match exactly, so "en.txt" and "en.JSON" are ignored without a
        // warning.
        const auto files = SortedEntries(tableFolder, [](const std::filesystem::directory_entry& e)
                                         { return e.is_regular_file() && e.path().extension() == ".json"; });
        for (const std::filesystem::path& path : files)
        {
            const std::string code = path.stem().string();
            // The path shown in errors is relative to the content folder, such as
            // "localization/UI/de.json".
            const std::string file = prefix + tableName + "/" + path.filename().string();
            if (!codes.count(code))
            {
                if (strict) throw ContentError(file, "", "'" + code + "' is not a locale of " + localesFile);
                Log::Warning(file + ": skipped, '" + code + "' is not a locale of " + localesFile);
                continue;
            }
            // Unlike the locale list, a table file that was found but cannot be opened is an error
            // even when not strict.
            if (!ReadText(path, text)) throw ContentError(file, "", "cannot be read");
            content.tables.push_back(ParseTable(text, file, tableName, code));
        }
    }
    return content;
}

} // namespace engine
