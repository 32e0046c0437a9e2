#pragma once

#include "engine/event/Event.h"
#include "engine/l10n/LocalizationContent.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/text/Format.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class World;

/// The game's languages and string tables, one per world (`world.Service<Localization>()`).
///
/// Initialisation reads content/localization/ (see LocalizationLoader) at once, so entries can be read
/// straight away, but its operation reports done only in a later frame: the game waits on it before it
/// restores the player's stored language. The startup locale is the one the content names, else the one
/// matching the system language, else the first.
///
/// An entry is taken from the selected locale, else from the configured fallback locale, else the key
/// itself is shown; each entry missing from the selected locale is logged once per locale. An empty text
/// counts as missing (an untranslated entry).
class Localization
{
public:
    /// Made by the world on first use.
    explicit Localization(World& world);
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// The initialisation operation. The first call (or the first lookup) starts it from the world's
    /// content folder; it finishes at the start of the next frame. A content fault is thrown from the
    /// call that starts it; the operation then finishes with no locales.
    std::shared_ptr<AsyncOperation> InitializationOperation();
    /// Starts the initialisation from content made in code (checked like files). When it has started
    /// already, the content is ignored (a warning) and the running operation comes back.
    std::shared_ptr<AsyncOperation> Initialize(LocalizationContent content);
    /// Whether the initialisation has started.
    bool IsStarted() const { return operation != nullptr; }
    /// Whether the initialisation operation has finished.
    bool IsInitialized() const { return operation && operation->IsDone(); }

    /// The system language the startup choice follows ("de_DE.UTF-8", "zh-Hans"); by default the
    /// process environment (LC_ALL, LC_MESSAGES, LANG). Only read when the initialisation starts.
    void SetSystemLanguage(std::string language) { systemLanguage = std::move(language); }

    /// The offered locales, in order.
    const std::vector<Locale>& Locales() const { return locales; }
    /// Number of offered locales.
    int LocaleCount() const { return static_cast<int>(locales.size()); }
    /// The locale at an index, or null when out of range.
    const Locale* GetLocale(int index) const;
    /// The locale with a code, or null.
    const Locale* FindLocale(std::string_view code) const;
    /// The index of the locale with a code, or -1.
    int IndexOf(std::string_view code) const;

    /// The selected locale, or null when none is offered.
    const Locale* SelectedLocale() const { return GetLocale(selected); }
    /// The selected locale's index, or -1.
    int SelectedIndex() const { return selected; }
    /// Selects the locale at an index; false (a warning, nothing changes) when out of range. A change
    /// raises SelectedLocaleChanged.
    bool SelectLocale(int index);
    /// Selects the locale with a code; false (a warning) when there is none.
    bool SelectLocale(std::string_view code);
    /// The configured fallback locale, or null.
    const Locale* FallbackLocale() const { return GetLocale(fallback); }
    /// Raised with the new locale whenever the selection changes.
    Event<const Locale&> SelectedLocaleChanged;

    /// The text of an entry, following the fallback order (selected, fallback, the key itself).
    std::string GetLocalizedString(std::string_view table, std::string_view key);
    /// The text of an entry used as a format pattern with these arguments ("{0}", "{0:00}"...); a
    /// malformed pattern is logged and shown as it is.
    template <class... Args>
    requires(sizeof...(Args) > 0) std::string
        GetLocalizedString(std::string_view table, std::string_view key, const Args&... args)
    {
        return Format(GetLocalizedString(table, key), args...);
    }
    /// The text from the selected or the fallback locale, without showing the key or logging; false
    /// when neither has it.
    bool TryGetLocalizedString(std::string_view table, std::string_view key, std::string& out) const;
    /// Whether a table of this name is loaded in any locale.
    bool HasTable(std::string_view table) const { return tables.count(table) > 0; }

    /// The index of the locale a system language names, or -1: the whole code first ("pt_BR.UTF-8" is
    /// "pt-BR"), then the language alone ("pt" or the first "pt-..."); case does not matter, "C" and
    /// "POSIX" name none.
    static int MatchLanguage(const std::vector<Locale>& locales, std::string_view language);

private:
    void Start(LocalizationContent content);
    const std::string* Lookup(std::string_view table, int locale, std::string_view key) const;
    void ReportMissing(std::string_view table, std::string_view key, const char* outcome);
    std::string EnvironmentLanguage() const;

    World& world;
    std::shared_ptr<AsyncOperation> operation;
    std::vector<Locale> locales;
    int selected = -1;
    int fallback = -1;
    std::optional<std::string> systemLanguage;
    /// Per table name, one table per locale index.
    std::map<std::string, std::vector<StringTable>, std::less<>> tables;
    /// Missing entries already logged ("table\nlocale\nkey").
    std::set<std::string, std::less<>> reported;
};

} // namespace engine
