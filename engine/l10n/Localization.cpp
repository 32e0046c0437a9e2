/*
 * Turns a set of locales and string tables into indexed state, then answers text requests from it.
 * Content comes from the world's folder or from the caller, and both ways end in Start, which runs
 * once per service and sets the operation that marks it as started. From then on a locale is an
 * int index shared by the locale list, the selection, the fallback and the per-table vectors, with
 * -1 for none. Texts are read through Lookup, and the getters add the fallback step around it.
 */
#include "engine/l10n/Localization.h"

#include "engine/fields/ContentError.h"
#include "engine/l10n/LocalizationLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"

#include <cstdlib>

namespace engine
{

namespace
{

// "zh_CN" and "zh-CN" name the same locale.
std::string NormalisedCode(std::string_view code)
{
    std::string out(code);
    for (char& c : out)
    {
        if (c == '_') c = '-';
    }
    return out;
}

// The part before the first '-', or the whole code when there is none: "zh-Hans" gives "zh". The
// result is a view into the argument, so the argument must outlive it.
std::string_view LanguagePart(std::string_view code)
{
    return code.substr(0, std::min(code.find('-'), code.size()));
}

} // namespace

Localization::Localization(World& w) : world(w) {}

Localization::~Localization() = default;

std::shared_ptr<AsyncOperation> Localization::InitializationOperation()
{
    // A set operation means Start has run, so later calls share it and the folder is read only
    // once.
    if (operation) return operation;
    LocalizationContent content;
    if (!world.ContentDir().empty())
    {
        try
        {
            content = LocalizationLoader::LoadFolder(world.ContentDir() / LocalizationLoader::FOLDER,
                                                     world.StrictContent());
        }
        catch (const ContentError&)
        {
            // Starting empty before rethrowing still sets the operation: waiters get their finish,
            // and the next call returns it instead of reading the faulty folder again.
            Start({});
            throw;
        }
        if (content.locales.empty())
            Log::Warning(std::string("Localization: no locales in ") + LocalizationLoader::FOLDER + "/" +
                         LocalizationLoader::LOCALES_FILE + "; every entry shows its key");
    }
    Start(std::move(content));
    return operation;
}

std::shared_ptr<AsyncOperation> Localization::Initialize(LocalizationContent content)
{
    if (operation)
    {
        Log::Warning("Localization: already initialising; the new content is ignored");
        return operation;
    }
    try
    {
        // Checked before Start, which drops tables of unlisted locales without a word and would
        // turn an unknown fallback or startup code into -1.
        LocalizationLoader::Validate(content, "localization content");
    }
    catch (const ContentError&)
    {
        Start({});
        throw;
    }
    Start(std::move(content));
    return operation;
}

void Localization::Start(LocalizationContent content)
{
    // The locales go in first, because IndexOf and MatchLanguage below search this list.
    locales = std::move(content.locales);
    fallback = content.fallbackLocale.empty() ? -1 : IndexOf(content.fallbackLocale);
    tables.clear();
    for (StringTable& table : content.tables)
    {
        const int index = IndexOf(table.LocaleCode());
        if (index < 0) continue;
        std::vector<StringTable>& perLocale = tables[table.Name()];
        if (perLocale.empty())
        {
            // Each table name gets an empty table per locale, so a locale index is also the slot.
            // With en, de, fr and a table given only for fr, slots 0 and 1 stay empty and slot 2
            // is filled.
            perLocale.reserve(locales.size());
            for (const Locale& locale : locales)
                perLocale.emplace_back(table.Name(), locale.Code());
        }
        perLocale[static_cast<size_t>(index)] = std::move(table);
    }

    if (!content.startupLocale.empty())
    {
        selected = IndexOf(content.startupLocale);
    }
    else
    {
        // A language set by the caller wins even when it is empty; it then matches nothing and the
        // first locale is taken.
        const int match = MatchLanguage(locales, systemLanguage ? *systemLanguage : EnvironmentLanguage());
        selected = match >= 0 ? match : (locales.empty() ? -1 : 0);
    }

    operation = std::make_shared<AsyncOperation>();
    // Done in a later frame, as the game expects of this operation; holding the operation itself keeps the
    // posted call safe should the service go first.
    world.Post([op = operation] { op->Finish(); });
}

const Locale* Localization::GetLocale(int index) const
{
    // The -1 that stands for no selection or no fallback also lands here and gives null.
    if (index < 0 || index >= LocaleCount()) return nullptr;
    return &locales[static_cast<size_t>(index)];
}

const Locale* Localization::FindLocale(std::string_view code) const
{
    return GetLocale(IndexOf(code));
}

// Compares codes exactly, unlike MatchLanguage: "zh_CN" does not find "zh-CN".
int Localization::IndexOf(std::string_view code) const
{
    for (size_t i = 0; i < locales.size(); ++i)
    {
        if (locales[i].Code() == code) return static_cast<int>(i);
    }
    return -1;
}

bool Localization::SelectLocale(int index)
{
    if (index < 0 || index >= LocaleCount())
    {
        Log::Warning("Localization: no locale at index " + std::to_string(index) + " (" +
                     std::to_string(LocaleCount()) + " offered)");
        return false;
    }
    // Selecting the current locale again succeeds without raising the event.
    if (index == selected) return true;
    // Set before the event is raised, so handlers that fetch texts already get the new locale.
    selected = index;
    SelectedLocaleChanged.Raise(locales[static_cast<size_t>(index)]);
    return true;
}

bool Localization::SelectLocale(std::string_view code)
{
    const int index = IndexOf(code);
    if (index < 0)
    {
        Log::Warning("Localization: no locale '" + std::string(code) + "'");
        return false;
    }
    return SelectLocale(index);
}

// Gives null for an unknown table, no locale, an absent key or an empty text alike, so callers
// need one test to move on to the fallback. The pointer refers to the stored text, not a copy.
const std::string* Localization::Lookup(std::string_view table, int locale, std::string_view key) const
{
    if (locale < 0) return nullptr;
    auto found = tables.find(table);
    if (found == tables.end() || static_cast<size_t>(locale) >= found->second.size()) return nullptr;
    const std::string* text = found->second[static_cast<size_t>(locale)].Find(key);
    return text && !text->empty() ? text : nullptr;
}

std::string Localization::GetLocalizedString(std::string_view table, std::string_view key)
{
    if (!operation)
    {
        // A lookup before anyone asked for the initialisation starts it, as the game's early readers expect.
        try
        {
            InitializationOperation();
        }
        catch (const ContentError& e)
        {
            // The fault is logged rather than passed on, and the lookup goes on to show the key.
            // Since the operation is set by now, later lookups skip this block.
            Log::Error(e.what());
        }
    }
    if (const std::string* text = Lookup(table, selected, key)) return *text;
    if (fallback >= 0 && fallback != selected)
    {
        if (const std::string* text = Lookup(table, fallback, key))
        {
            ReportMissing(table, key,
                          ("using \"" + locales[static_cast<size_t>(fallback)].Code() + "\"").c_str());
            return *text;
        }
    }
    ReportMissing(table, key, "showing the key");
    return std::string(key);
}

// Does not start the initialisation: before it, both indexes are -1 and the result is false. On
// false, out keeps its value.
bool Localization::TryGetLocalizedString(std::string_view table, std::string_view key, std::string& out) const
{
    const std::string* text = Lookup(table, selected, key);
    if (!text && fallback != selected) text = Lookup(table, fallback, key);
    if (!text) return false;
    out = *text;
    return true;
}

void Localization::ReportMissing(std::string_view table, std::string_view key, const char* outcome)
{
    const Locale* locale = SelectedLocale();
    const std::string code = locale ? locale->Code() : std::string();
    std::string id;
    id.reserve(table.size() + code.size() + key.size() + 2);
    // The locale code is part of the id, so an entry is logged again after a switch to another
    // locale that lacks it too.
    id.append(table).append(1, '\n').append(code).append(1, '\n').append(key);
    if (!reported.insert(std::move(id)).second) return;
    Log::Warning("Localization: \"" + std::string(key) + "\" is missing from table \"" + std::string(table) +
                 "\" in " + (locale ? "\"" + code + "\"" : std::string("no locale")) + "; " + outcome);
}

std::string Localization::EnvironmentLanguage() const
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        // An empty variable is passed over, but a set one ends the search: LC_ALL="C" hides
        // LANG="de_DE.UTF-8", and the first locale is then chosen.
        if (value && *value) return value;
    }
    return {};
}

int Localization::MatchLanguage(const std::vector<Locale>& locales, std::string_view language)
{
    // Cuts the encoding and modifier, so "de_DE.UTF-8" becomes "de_DE". Doing it before the next
    // test lets "C.UTF-8" count as "C".
    language = language.substr(0, std::min(language.find_first_of(".@"), language.size()));
    if (language.empty() || language == "C" || language == "POSIX") return -1;
    const std::string wanted = NormalisedCode(language);
    for (size_t i = 0; i < locales.size(); ++i)
    {
        if (EqualsIgnoreCaseAscii(NormalisedCode(locales[i].Code()), wanted)) return static_cast<int>(i);
    }
    // The passes run from strict to loose over the whole list. For "pt_BR" and the locales en,
    // pt-PT, pt, the second pass picks pt at index 2 although pt-PT comes earlier; without pt, the
    // third pass picks pt-PT.
    const std::string_view wantedLanguage = LanguagePart(wanted);
    for (size_t i = 0; i < locales.size(); ++i)
    {
        if (EqualsIgnoreCaseAscii(locales[i].Code(), wantedLanguage)) return static_cast<int>(i);
    }
    for (size_t i = 0; i < locales.size(); ++i)
    {
        // The view points into a temporary string, which lives until this comparison is done.
        if (EqualsIgnoreCaseAscii(LanguagePart(NormalisedCode(locales[i].Code())), wantedLanguage))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace engine
