/*
 * Checks the Localization service of a world: lookup with fallback, formatting, start-up, locale
 * selection and loading from a content folder. Content reaches the service through Initialize, or
 * from the content folder when the service is first used without it. Entries can be read at once,
 * but the returned operation finishes only when a later frame runs, so tests call Frame before
 * they expect IsInitialized. Most tests build a fresh TestWorld, whose log is also how they check
 * which warnings were given.
 */
#include "engine/l10n/Localization.h"
#include "engine/fields/ContentError.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/Routine.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

constexpr const char* TABLE = "LocalizationTable";

// Three languages; English is the fallback and holds every entry, the others only some.
LocalizationContent SampleContent(std::string fallback = "en", std::string startup = "en")
{
    LocalizationContent content;
    // The order matters to the tests that select by index: en is 0, zh-Hans is 1 and ru is 2.
    content.locales = {{"en", "English"}, {"zh-Hans", "简体中文"}, {"ru", "Русский"}};
    content.fallbackLocale = std::move(fallback);
    content.startupLocale = std::move(startup);
    StringTable en(TABLE, "en");
    en.Set("Quest_KillHumans", "Kill the humans");
    en.Set("UnlockLevel", "Unlocks at level {0}");
    en.Set("Timer", "{0:00}:{1:00}");
    // The brace is left open on purpose, to give the format tests a pattern that cannot be filled
    // in.
    en.Set("Broken", "Level {0");
    en.Set("OnlyInEnglish", "English text");
    en.Set("Untranslated", "Not translated yet");
    StringTable zh(TABLE, "zh-Hans");
    zh.Set("Quest_KillHumans", "消灭人类");
    zh.Set("UnlockLevel", "{0}级解锁");
    // An entry that exists but is empty counts as untranslated, so a lookup goes on to the
    // fallback.
    zh.Set("Untranslated", "");
    StringTable ru(TABLE, "ru");
    ru.Set("Quest_KillHumans", "Уничтожить людей");
    content.tables = {en, zh, ru};
    return content;
}

// Counts the warnings for one key over all tables and locales. The quotes in the searched text
// keep a key from matching a longer one that ends the same way.
int MissingWarnings(TestWorld& tw, const std::string& key)
{
    int count = 0;
    for (const LogLine& line : tw.Log().Lines())
    {
        if (line.level == LogLevel::Warning &&
            line.text.find("\"" + key + "\" is missing") != std::string::npos)
            ++count;
    }
    return count;
}

struct FallbackCase
{
    const char* name;
    const char* fallback;
    const char* selected;
    const char* key;
    const char* expected;
    // True when three lookups of the key should leave exactly one warning, false when they should
    // leave none.
    bool logged;
};

TEST(LocalizationFallback, SelectedThenFallbackThenTheKeyLoggingOncePerKey)
{
    // A lookup tries two locales at most. In the last case neither zh-Hans nor the fallback ru has
    // the entry, so the key is shown although English holds a text.
    const FallbackCase cases[] = {
        {"in the selected locale", "en", "zh-Hans", "Quest_KillHumans", "消灭人类", false},
        {"only in the fallback", "en", "zh-Hans", "OnlyInEnglish", "English text", true},
        {"empty in the selected, so the fallback", "en", "zh-Hans", "Untranslated", "Not translated yet",
         true},
        {"in neither", "en", "zh-Hans", "NoSuchKey", "NoSuchKey", true},
        {"in the fallback, which is selected", "en", "en", "OnlyInEnglish", "English text", false},
        {"no fallback configured", "", "ru", "OnlyInEnglish", "OnlyInEnglish", true},
        {"another locale as fallback", "ru", "zh-Hans", "OnlyInEnglish", "OnlyInEnglish", true},
    };
    for (const FallbackCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new world for each case, so neither the log nor the memory of what was already
        // reported carries over.
        TestWorld tw;
        Localization& l10n = tw->Service<Localization>();
        // The selected locale is passed as the startup locale, which saves a separate SelectLocale
        // call.
        l10n.Initialize(SampleContent(c.fallback, c.selected));
        // Asking three times shows that the answer stays the same while the warning is not
        // repeated.
        for (int ask = 0; ask < 3; ++ask)
            EXPECT_EQ(l10n.GetLocalizedString(TABLE, c.key), c.expected);
        EXPECT_EQ(MissingWarnings(tw, c.key), c.logged ? 1 : 0);
    }
}

TEST(LocalizationFallback, EachMissingKeyIsLoggedOncePerLocale)
{
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    l10n.Initialize(SampleContent("en", "zh-Hans"));
    l10n.GetLocalizedString(TABLE, "OnlyInEnglish");
    l10n.GetLocalizedString(TABLE, "NoSuchKey");
    // The second request for this key adds no line, even though another missing key was asked for
    // in between.
    l10n.GetLocalizedString(TABLE, "OnlyInEnglish");
    EXPECT_EQ(MissingWarnings(tw, "OnlyInEnglish"), 1);
    EXPECT_EQ(MissingWarnings(tw, "NoSuchKey"), 1);
    // The warning says what was shown instead: the locale whose text was used, or the key when no
    // text was found.
    EXPECT_TRUE(
        tw.Log().Contains("\"OnlyInEnglish\" is missing from table \"LocalizationTable\" in \"zh-Hans\"; "
                          "using \"en\""));
    EXPECT_TRUE(tw.Log().Contains("\"NoSuchKey\" is missing from table \"LocalizationTable\" in \"zh-Hans\"; "
                                  "showing the key"));

    // Another language lacks it too: that is worth one more line.
    l10n.SelectLocale("ru");
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "OnlyInEnglish"), "English text");
    EXPECT_EQ(MissingWarnings(tw, "OnlyInEnglish"), 2);

    // The same key in another table is another entry.
    EXPECT_EQ(l10n.GetLocalizedString("OtherTable", "NoSuchKey"), "NoSuchKey");
    // One warning came from the first table under zh-Hans and one from OtherTable under ru, so the
    // count over both is 2.
    EXPECT_EQ(MissingWarnings(tw, "NoSuchKey"), 2);
}

TEST(LocalizationFallback, TryGetNeitherShowsTheKeyNorLogs)
{
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    l10n.Initialize(SampleContent("en", "zh-Hans"));
    // A marker value, to tell whether the call wrote to its output.
    std::string text = "unchanged";
    // The quiet lookup still uses the fallback: zh-Hans lacks this entry and the English text is
    // returned.
    EXPECT_TRUE(l10n.TryGetLocalizedString(TABLE, "OnlyInEnglish", text));
    EXPECT_EQ(text, "English text");
    text = "unchanged";
    EXPECT_FALSE(l10n.TryGetLocalizedString(TABLE, "NoSuchKey", text));
    // On failure the output keeps what the caller had in it, so a caller can put a default there
    // beforehand.
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 0);
}

TEST(LocalizationFormat, EntriesAreFormatPatterns)
{
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    l10n.Initialize(SampleContent());
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "UnlockLevel", 5), "Unlocks at level 5");
    // The pattern {0:00}:{1:00} pads each number to two digits, so 3 and 7 give 03:07.
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Timer", 3, 7), "03:07");
    l10n.SelectLocale("zh-Hans");
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "UnlockLevel", 12), "12级解锁");
    // A broken pattern is shown as it is, with a warning, and never throws.
    tw.Log().Clear();
    // Chinese is still selected and has no such entry, so the pattern comes from the English
    // table.
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Broken", 3), "Level {0");
    EXPECT_GE(tw.Log().Count(LogLevel::Warning), 1);
}

// A component that waits for the initialisation the way the game's managers do.
class InitWaiter : public Component
{
public:
    // Stays -1 until the routine gets past its wait, which no real frame number can be mistaken
    // for.
    int64_t resumedInFrame = -1;
    std::shared_ptr<AsyncOperation> operation;

    // Suspends at the yield until the operation is done, then notes the frame in which it went on.
    // The operation must be set before the routine is started.
    Routine WaitForIt()
    {
        co_yield operation;
        resumedInFrame = GetWorld().GetTime().FrameCount();
    }
};

TEST(LocalizationStart, TheOperationFinishesInALaterFrameButEntriesReadAtOnce)
{
    TestWorld tw;
    tw.Frame();
    Localization& l10n = tw->Service<Localization>();
    EXPECT_FALSE(l10n.IsStarted());
    auto operation = l10n.Initialize(SampleContent());
    int completions = 0;
    // Attached after Initialize has returned and still in time, since the operation cannot finish
    // before the next frame.
    operation->completed = [&](AsyncOperation&) { ++completions; };
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(l10n.IsStarted());
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(l10n.IsInitialized());
    // The texts are in place before the operation is done; only the completion signal is delayed.
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Quest_KillHumans"), "Kill the humans");

    auto* waiter = tw.Add<InitWaiter>("GlobalManager");
    waiter->operation = operation;
    waiter->StartRoutine(waiter->WaitForIt());
    // Taken before the next frame runs, so the expected resume frame is exactly one more than
    // this.
    const int64_t startFrame = tw->GetTime().FrameCount();
    EXPECT_EQ(waiter->resumedInFrame, -1);

    tw.Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(l10n.IsInitialized());
    EXPECT_EQ(completions, 1);
    // The waiter goes on in the same frame that finishes the operation, not one frame after it.
    EXPECT_EQ(waiter->resumedInFrame, startFrame + 1);
    // Asking again after completion returns the same finished operation and does not start a new
    // one.
    EXPECT_EQ(l10n.InitializationOperation(), operation);
    // Further frames must not call the completion handler again.
    tw.Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST(LocalizationStart, InitialisingTwiceKeepsTheFirstContent)
{
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    auto first = l10n.Initialize(SampleContent());
    LocalizationContent other;
    other.locales = {{"de", "Deutsch"}};
    // The second call hands back the first operation and drops its own content. The count below
    // stays at the three sample locales instead of the single German one.
    EXPECT_EQ(l10n.Initialize(other), first);
    EXPECT_TRUE(tw.Log().Contains("already initialising", LogLevel::Warning));
    EXPECT_EQ(l10n.LocaleCount(), 3);
}

TEST(LocalizationStart, ContentMadeInCodeIsCheckedLikeFiles)
{
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    LocalizationContent content = SampleContent();
    // No locale in the sample has this code, so the check must refuse the content.
    content.fallbackLocale = "fr";
    EXPECT_THROW(l10n.Initialize(content), ContentError);
    // The service still answers: no locales, every entry shows its key, and the operation finishes.
    ASSERT_TRUE(l10n.IsStarted());
    EXPECT_EQ(l10n.LocaleCount(), 0);
    EXPECT_EQ(l10n.SelectedLocale(), nullptr);
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Quest_KillHumans"), "Quest_KillHumans");
    // The operation still finishes after a failed start, so a routine waiting on it is not left
    // hanging.
    tw.Frame();
    EXPECT_TRUE(l10n.IsInitialized());
}

struct StartupCase
{
    const char* configured;
    // A system language name such as zh_CN.UTF-8: language, region, then an encoding or a
    // modifier.
    const char* system;
    const char* expected;
};

TEST(LocalizationStart, TheStartupLocaleIsConfiguredElseTheSystemLanguageElseTheFirst)
{
    // The first case shows that the configured ru beats a Chinese system. The others configure
    // nothing: zh_CN.UTF-8 finds zh-Hans by its language alone, while de_DE, C, POSIX and the
    // empty name match no listed locale and end at en.
    const StartupCase cases[] = {
        {"ru", "zh_CN.UTF-8", "ru"}, {"", "ru_RU.UTF-8", "ru"}, {"", "zh_CN.UTF-8", "zh-Hans"},
        {"", "ZH-hans", "zh-Hans"},  {"", "en_GB@euro", "en"},  {"", "de_DE.UTF-8", "en"},
        {"", "C.UTF-8", "en"},       {"", "POSIX", "en"},       {"", "", "en"},
    };
    for (const StartupCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.configured) + " / " + c.system);
        TestWorld tw;
        Localization& l10n = tw->Service<Localization>();
        // Must come before Initialize, which makes the startup choice; the selected locale is read
        // straight after it.
        l10n.SetSystemLanguage(c.system);
        LocalizationContent content = SampleContent("en", c.configured);
        l10n.Initialize(content);
        ASSERT_NE(l10n.SelectedLocale(), nullptr);
        EXPECT_EQ(l10n.SelectedLocale()->Code(), c.expected);
    }
}

TEST(LocalizationStart, LanguageMatchingPrefersTheWholeCodeThenTheLanguage)
{
    const std::vector<Locale> locales = {
        {"pt-BR", "Português"}, {"zh-Hant", "繁體中文"}, {"zh", "中文"}, {"pt_PT", "Português"}};
    // The encoding is dropped and the whole code matches index 3, although pt-BR comes first and
    // shares the language.
    EXPECT_EQ(Localization::MatchLanguage(locales, "pt_PT.UTF-8"), 3);
    // Letter case and the choice of hyphen or underscore make no difference.
    EXPECT_EQ(Localization::MatchLanguage(locales, "pt-br"), 0);
    // Neither pt-AO nor a bare pt is listed, so the first locale with the language pt is taken.
    EXPECT_EQ(Localization::MatchLanguage(locales, "pt_AO"), 0);
    EXPECT_EQ(Localization::MatchLanguage(locales, "zh_TW"), 2); // the bare language before a sibling
    // No step drops only the region: after the whole code fails, the bare zh is tried next and
    // wins over zh-Hant at index 1.
    EXPECT_EQ(Localization::MatchLanguage(locales, "zh-Hant-TW"), 2);
    EXPECT_EQ(Localization::MatchLanguage(locales, "fr_FR"), -1);
    // An empty list gives -1 like any other failed match, so the result must be checked before it
    // is used as an index.
    EXPECT_EQ(Localization::MatchLanguage({}, "fr_FR"), -1);
}

// The start-up rule the game builds on: a stored index selects a locale only when it is in range.
void RestoreStoredLocale(World& world)
{
    Localization& l10n = world.Service<Localization>();
    // With nothing stored the default is -1, which fails the range check below like a bad index.
    const int stored = world.Prefs().GetInt("LocaleIndex", -1);
    // The range is checked here because SelectLocale logs a warning for an index it refuses. An
    // index left over from a longer list is then passed over without a message.
    if (stored >= 0 && stored < l10n.LocaleCount()) l10n.SelectLocale(stored);
}

TEST(LocalizationLocales, AStoredLocaleIndexSelectsOnlyWhenInRange)
{
    struct Case
    {
        const char* name;
        // Empty means that nothing is written to the prefs, which differs from storing -1.
        std::optional<int> stored;
        const char* expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, "zh-Hans"},
        {"-1", -1, "zh-Hans"},
        {"0", 0, "en"},
        {"n - 1", 2, "ru"},
        {"n", 3, "zh-Hans"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        if (c.stored) tw->Prefs().SetInt("LocaleIndex", *c.stored);
        Localization& l10n = tw->Service<Localization>();
        // Starting from zh-Hans, index 1, makes both outcomes visible: the valid indices 0 and 2
        // move away from it, and the rejected ones leave it in place.
        l10n.Initialize(SampleContent("en", "zh-Hans"));
        tw.Frame();
        ASSERT_TRUE(l10n.IsInitialized());
        RestoreStoredLocale(tw.World());
        EXPECT_EQ(l10n.SelectedLocale()->Code(), c.expected);
        // Holds for the rejected indices too, since the helper never passes them on.
        EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 0);
    }
}

TEST(LocalizationLocales, TheLocaleListAnswersByIndexAndCode)
{
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    l10n.Initialize(SampleContent());
    ASSERT_EQ(l10n.LocaleCount(), 3);
    EXPECT_EQ(l10n.GetLocale(1)->Code(), "zh-Hans");
    EXPECT_EQ(l10n.GetLocale(1)->NativeName(), "简体中文");
    // An index outside the list gives null rather than the nearest locale, while a lookup by
    // unknown code gives -1 or null.
    EXPECT_EQ(l10n.GetLocale(-1), nullptr);
    EXPECT_EQ(l10n.GetLocale(3), nullptr);
    EXPECT_EQ(l10n.IndexOf("ru"), 2);
    EXPECT_EQ(l10n.IndexOf("fr"), -1);
    EXPECT_EQ(l10n.FindLocale("fr"), nullptr);
    EXPECT_EQ(l10n.FallbackLocale()->Code(), "en");
    EXPECT_EQ(l10n.SelectedIndex(), 0);
    EXPECT_TRUE(l10n.HasTable(TABLE));
    EXPECT_FALSE(l10n.HasTable("Other"));
}

TEST(LocalizationLocales, ChangingTheSelectionRaisesTheNoticeOnce)
{
    // Declared before the world, so it outlives the handler that refers to it.
    std::vector<std::string> notices;
    TestWorld tw;
    Localization& l10n = tw->Service<Localization>();
    l10n.Initialize(SampleContent());
    // Added after Initialize, so the startup selection is not among the notices.
    l10n.SelectedLocaleChanged.Add([&](const Locale& locale) { notices.push_back(locale.Code()); });

    EXPECT_TRUE(l10n.SelectLocale(1));
    // The result says whether the locale is now selected, not whether it changed, so this returns
    // true as well.
    EXPECT_TRUE(l10n.SelectLocale(1)); // already selected: no notice
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Quest_KillHumans"), "消灭人类");
    // Index 3 is one past the end. Each of the three refusals logs one warning and leaves the
    // selection where it was.
    EXPECT_FALSE(l10n.SelectLocale(3));
    EXPECT_FALSE(l10n.SelectLocale(-1));
    EXPECT_FALSE(l10n.SelectLocale("fr"));
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 3);
    EXPECT_EQ(l10n.SelectedLocale()->Code(), "zh-Hans");
    EXPECT_TRUE(l10n.SelectLocale("ru"));
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Quest_KillHumans"), "Уничтожить людей");
    // Four calls asked for a listed locale or repeated one, or failed, yet only the two real
    // changes gave a notice.
    EXPECT_EQ(notices, (std::vector<std::string>{"zh-Hans", "ru"}));
}

// A world whose content folder holds the given localisation files.
struct ContentFolder
{
    silk::test::TempDir dir;
    // Paths are relative to the content root, so localisation files need the "localization/"
    // prefix. Parent folders are made as needed, and binary mode writes the UTF-8 text unchanged.
    void Write(const std::string& relative, const std::string& text)
    {
        const auto path = dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST(LocalizationContentFolder, TheFirstLookupStartsFromTheContentFolder)
{
    ContentFolder content;
    content.Write("localization/locales.json",
                  R"({"locales": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}],
                      "fallback": "en", "startup": "ru"})");
    content.Write("localization/LocalizationTable/en.json",
                  R"({"Player_Level": "Level {0}", "UpgradeMax": "Max"})");
    content.Write("localization/LocalizationTable/ru.json", R"({"Player_Level": "Уровень {0}"})");
    TestWorld tw({content.dir.Path()});
    Localization& l10n = tw->Service<Localization>();
    // Nothing has called Initialize. This lookup loads the folder itself and answers in Russian,
    // the startup locale named in the list.
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Player_Level", 4), "Уровень 4");
    EXPECT_TRUE(l10n.IsStarted());
    // The Russian table lacks this entry, so the fallback named in the file is used.
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "UpgradeMax"), "Max");
    EXPECT_EQ(l10n.LocaleCount(), 2);
    // Starting by lookup follows the same rule as Initialize: texts are readable now, and the
    // operation waits for a frame.
    EXPECT_FALSE(l10n.IsInitialized());
    tw.Frame();
    EXPECT_TRUE(l10n.IsInitialized());
}

TEST(LocalizationContentFolder, ABadFileIsThrownOnceAndTheGameGoesOnWithKeys)
{
    ContentFolder content;
    content.Write("localization/locales.json", R"({"locales": [{"code": "en"}]})");
    content.Write("localization/LocalizationTable/en.json", R"({"Player_Level": 3})");
    TestWorld tw({content.dir.Path()});
    Localization& l10n = tw->Service<Localization>();
    try
    {
        // Asking for the operation starts the service, so the number in the table is found here
        // and thrown to the caller.
        l10n.InitializationOperation();
        FAIL() << "expected a content error";
    }
    catch (const ContentError& e)
    {
        EXPECT_EQ(e.File(), "localization/LocalizationTable/en.json");
        EXPECT_EQ(e.Path(), "Player_Level");
    }
    // The failed load counts as the start. A second request returns an operation instead of
    // reading the bad file again.
    auto operation = l10n.InitializationOperation(); // no second throw
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "Player_Level"), "Player_Level");
    tw.Frame();
    EXPECT_TRUE(operation->IsDone());
}

TEST(LocalizationContentFolder, NoLocalisationFolderMeansKeysAndAWarning)
{
    ContentFolder content;
    TestWorld tw({content.dir.Path()});
    Localization& l10n = tw->Service<Localization>();
    auto operation = l10n.InitializationOperation();
    EXPECT_TRUE(tw.Log().Contains("no locales", LogLevel::Warning));
    EXPECT_EQ(l10n.LocaleCount(), 0);
    EXPECT_EQ(l10n.GetLocalizedString(TABLE, "UpgradeMax"), "UpgradeMax");
    // With no locale selected, the warning says "in no locale" where a code would stand.
    EXPECT_TRUE(tw.Log().Contains("\"UpgradeMax\" is missing from table \"LocalizationTable\" in no locale"));
    // With an empty list even index 0 is out of range.
    EXPECT_FALSE(l10n.SelectLocale(0));
    tw.Frame();
    // The operation finishes even with nothing to load, so code that waits for it still goes on.
    EXPECT_TRUE(operation->IsDone());
}

} // namespace
