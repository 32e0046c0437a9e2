/*
 * Checks how locale lists and string tables are read from JSON text, from a folder and from
 * content built in code. ParseLocales and ParseTable handle one text each, Validate checks the
 * assembled content, and LoadFolder brings a whole folder together. Faults are expected as a
 * ContentError that names the file and the path of the field, so most failure tests catch it and
 * compare both. With strictness turned off, some of the same faults become logged warnings and the
 * rest of the content is kept.
 */
#include "engine/l10n/LocalizationLoader.h"
#include "engine/fields/ContentError.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Shared by the folder tests. It lists en and zh-Hans and sets no startup locale; a table for
// another code, such as de, is unlisted.
const char* LOCALES =
    R"({"locales": [{"code": "en", "name": "English"}, {"code": "zh-Hans", "name": "简体中文"}],
                           "fallback": "en"})";

TEST(LocalizationLoader, ReadsTheLocaleList)
{
    LocalizationContent content;
    LocalizationLoader::ParseLocales(LOCALES, "locales.json", content);
    ASSERT_EQ(content.locales.size(), 2u);
    EXPECT_EQ(content.locales[1], Locale("zh-Hans", "简体中文"));
    EXPECT_EQ(content.fallbackLocale, "en");
    // A field left out of the list is read as an empty code, not as an error.
    EXPECT_EQ(content.startupLocale, "");

    // A locale without a name is shown by its code.
    LocalizationLoader::ParseLocales(R"({"locales": [{"code": "ru"}], "startup": "ru"})", "locales.json",
                                     content);
    // The same content object was passed in again. The parse replaces what it held: one locale
    // instead of three, and the earlier fallback is cleared.
    ASSERT_EQ(content.locales.size(), 1u);
    EXPECT_EQ(content.locales[0].NativeName(), "ru");
    EXPECT_EQ(content.startupLocale, "ru");
    EXPECT_EQ(content.fallbackLocale, "");
}

struct BadLocales
{
    const char* text;
    // The path expected in the error, empty when the fault is in the text as a whole, as with
    // broken JSON or an array at the top.
    const char* path;
};

TEST(LocalizationLoader, AFaultyLocaleListNamesTheField)
{
    // The path leads to the narrowest field that can be blamed. For a duplicate code it is the
    // second entry, locales[1].code; for a missing code it is the field that should have been
    // there.
    const BadLocales cases[] = {
        {R"({"locales": [)", ""},
        {R"([])", ""},
        {R"({"fallback": "en"})", "locales"},
        {R"({"locales": ["en"]})", "locales[0]"},
        {R"({"locales": [{"name": "English"}]})", "locales[0].code"},
        {R"({"locales": [{"code": 7}]})", "locales[0].code"},
        {R"({"locales": [{"code": "en", "name": 1}]})", "locales[0].name"},
        {R"({"locales": [{"code": "en", "flag": "uk"}]})", "locales[0].flag"},
        {R"({"locales": [{"code": "en"}], "default": "en"})", "default"},
        {R"({"locales": [{"code": "en"}, {"code": "en"}]})", "locales[1].code"},
        {R"({"locales": [{"code": "../en"}]})", "locales[0].code"},
        {R"({"locales": [{"code": ""}]})", "locales[0].code"},
        {R"({"locales": [{"code": "en"}], "fallback": "fr"})", "fallback"},
        {R"({"locales": [{"code": "en"}], "startup": "fr"})", "startup"},
        {R"({"locales": [{"code": "en"}], "startup": 1})", "startup"},
    };
    for (const BadLocales& c : cases)
    {
        SCOPED_TRACE(c.text);
        try
        {
            LocalizationContent content;
            LocalizationLoader::ParseLocales(c.text, "localization/locales.json", content);
            // A fault may come out of the parse or out of this check. Running both in one try
            // block lets the table of cases ignore which step finds it.
            LocalizationLoader::Validate(content, "localization/locales.json");
            // Reached only if neither step threw. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "expected a content error";
        }
        catch (const ContentError& e)
        {
            EXPECT_EQ(e.File(), "localization/locales.json");
            EXPECT_EQ(e.Path(), c.path);
        }
    }
}

TEST(LocalizationLoader, UnknownKeysAreWarningsWhenNotStrict)
{
    silk::test::QuietLog log;
    LocalizationContent content;
    // The last argument turns strictness off. The unknown "flag" inside the locale and the unknown
    // "comment" at the top give one warning each, and the locale is still read.
    LocalizationLoader::ParseLocales(R"({"locales": [{"code": "en", "flag": "uk"}], "comment": "x"})",
                                     "locales.json", content, false);
    EXPECT_EQ(content.locales.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(LocalizationLoader, ATableIsAFlatObjectOfTexts)
{
    const StringTable table = LocalizationLoader::ParseTable(
        R"({"UnlockLevel": "Unlocks at level {0}", "Mutation_2_BranchName": "Venom", "Empty": ""})", "t.json",
        "LocalizationTable", "en");
    EXPECT_EQ(table.Name(), "LocalizationTable");
    EXPECT_EQ(table.LocaleCode(), "en");
    // The entry with an empty text is counted, so emptiness is not treated as absence here.
    EXPECT_EQ(table.Count(), 3u);
    // Find returns a pointer that is null for an unknown key, so the test must stop here before
    // the next line reads through it.
    ASSERT_NE(table.Find("Mutation_2_BranchName"), nullptr);
    EXPECT_EQ(*table.Find("Mutation_2_BranchName"), "Venom");
    EXPECT_EQ(table.Find("Missing"), nullptr);

    // A number, a null and an array are each refused; values are not converted to text. The error
    // path is the key itself, since a table has no nesting.
    for (const char* bad : {R"({"UnlockLevel": 5})", R"({"UnlockLevel": null})", R"({"UnlockLevel": ["a"]})"})
    {
        SCOPED_TRACE(bad);
        try
        {
            LocalizationLoader::ParseTable(bad, "localization/T/en.json", "T", "en");
            ADD_FAILURE() << "expected a content error";
        }
        catch (const ContentError& e)
        {
            EXPECT_EQ(e.File(), "localization/T/en.json");
            EXPECT_EQ(e.Path(), "UnlockLevel");
        }
    }
    EXPECT_THROW(LocalizationLoader::ParseTable("[]", "t.json", "T", "en"), ContentError);
}

TEST(LocalizationLoader, CodeContentIsChecked)
{
    LocalizationContent content;
    content.locales = {{"en", "English"}};
    content.tables = {StringTable("T", "en")};
    // A valid base case, so that each throw below can be put down to the one thing that was
    // changed.
    EXPECT_NO_THROW(LocalizationLoader::Validate(content, "code"));
    content.tables.push_back(StringTable("T", "en"));
    EXPECT_THROW(LocalizationLoader::Validate(content, "code"), ContentError); // the same table twice
    content.tables = {StringTable("T", "de")};
    EXPECT_THROW(LocalizationLoader::Validate(content, "code"), ContentError); // an unlisted locale
    content.tables = {StringTable("", "en")};
    EXPECT_THROW(LocalizationLoader::Validate(content, "code"), ContentError); // no name
}

// A localisation folder on disk.
struct Folder
{
    silk::test::TempDir dir;
    // Writes a file under the temporary folder, making its parent folders first. Binary mode keeps
    // the bytes as given, and the unnamed stream closes at the end of its statement, so the file
    // is complete before a loader opens it.
    void Write(const std::string& relative, const std::string& text)
    {
        const auto path = dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST(LocalizationLoader, AFolderHoldsOneSubFolderPerTable)
{
    Folder folder;
    folder.Write("locales.json", LOCALES);
    // Written before en.json, and Credits after both, so the expected order cannot come from the
    // order of writing.
    folder.Write("LocalizationTable/zh-Hans.json", R"({"UpgradeMax": "满级"})");
    folder.Write("LocalizationTable/en.json", R"({"UpgradeMax": "Max"})");
    // Neither this text file nor stray.json, which lies outside a table folder, becomes a table;
    // that leaves three.
    folder.Write("LocalizationTable/notes.txt", "not a table");
    folder.Write("Credits/en.json", R"({"Title": "Credits"})");
    folder.Write("stray.json", R"({"x": 1})");

    const LocalizationContent content = LocalizationLoader::LoadFolder(folder.dir.Path());
    ASSERT_EQ(content.locales.size(), 2u);
    EXPECT_EQ(content.fallbackLocale, "en");
    // Sorted by table, then by locale file name, whatever the directory order.
    ASSERT_EQ(content.tables.size(), 3u);
    EXPECT_EQ(content.tables[0].Name(), "Credits");
    // The sub-folder gives the table its name and the file name without its extension gives the
    // locale code.
    EXPECT_EQ(content.tables[1].Name() + "/" + content.tables[1].LocaleCode(), "LocalizationTable/en");
    EXPECT_EQ(content.tables[2].Name() + "/" + content.tables[2].LocaleCode(), "LocalizationTable/zh-Hans");
    EXPECT_EQ(*content.tables[2].Find("UpgradeMax"), "满级");
}

TEST(LocalizationLoader, ATableOfAnUnlistedLocaleIsAnErrorOnlyWhenStrict)
{
    Folder folder;
    folder.Write("locales.json", LOCALES);
    folder.Write("LocalizationTable/de.json", R"({"UpgradeMax": "Max"})");
    try
    {
        LocalizationLoader::LoadFolder(folder.dir.Path());
        ADD_FAILURE() << "expected a content error";
    }
    catch (const ContentError& e)
    {
        // The error names the file by its path under "localization", not by the temporary folder
        // it was read from.
        EXPECT_EQ(e.File(), "localization/LocalizationTable/de.json");
    }
    silk::test::QuietLog log;
    const LocalizationContent content = LocalizationLoader::LoadFolder(folder.dir.Path(), false);
    // The only table was for de, which the list lacks, so skipping it leaves none. The load itself
    // still succeeds.
    EXPECT_TRUE(content.tables.empty());
    EXPECT_TRUE(log.Contains("de.json: skipped", LogLevel::Warning));
}

TEST(LocalizationLoader, AFolderWithoutALocaleListIsEmpty)
{
    Folder folder;
    // An empty folder and one that does not exist are both accepted, even with strictness on, so a
    // game without localisation can start.
    EXPECT_TRUE(LocalizationLoader::LoadFolder(folder.dir.Path()).locales.empty());
    EXPECT_TRUE(LocalizationLoader::LoadFolder(folder.dir.Path() / "missing").locales.empty());
}

} // namespace
