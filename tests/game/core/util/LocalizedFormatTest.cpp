// Localised entries used as format patterns: a pattern that does not fit its arguments shows its own text
// and is reported once per entry, however often it is drawn.

#include "game/core/util/LocalizedFormat.h"
#include "engine/l10n/Localization.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using silk::test::TestWorld;

// Feeds good and broken format patterns through the formatter and checks both the text shown and
// the warnings logged. Patterns come either from a localisation table installed in the test world
// or straight from the caller. A failure is remembered per table and key within one world, so
// repeated draws add no further warnings.
constexpr const char* TABLE = "LocalizationTable";

// Builds one English table in which two patterns fit a single argument and two do not.
engine::LocalizationContent Content()
{
    engine::LocalizationContent content;
    content.locales = {{"en", "English"}};
    content.startupLocale = "en";
    engine::StringTable en(TABLE, "en");
    en.Set("UnlockLevel", "Unlocks at level {0}");
    en.Set("AdInTimerMessage", "Ad in {0:00} s");
    en.Set("Player_Level", "Level {0");     // unclosed placeholder
    en.Set("LockLevel", "Needs level {1}"); // one argument more than the code gives
    content.tables = {en};
    return content;
}

// The key is matched with its quotation marks, so a longer key that contains it is not counted.
// The table name is not looked at.
int WarningsAbout(TestWorld& tw, const std::string& key)
{
    int count = 0;
    for (const engine::LogLine& line : tw.Log().Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find("\"" + key + "\"") != std::string::npos)
            ++count;
    return count;
}

struct EntryCase
{
    const char* key;
    const char* expected;
    bool reported;
};

TEST(LocalizedFormat, EntriesThatCannotBeAppliedShowTheirTextAndAreReportedOnce)
{
    const EntryCase cases[] = {
        {"UnlockLevel", "Unlocks at level 7", false},
        {"AdInTimerMessage", "Ad in 07 s", false},
        {"Player_Level", "Level {0", true},
        {"LockLevel", "Needs level {1}", true},
    };
    TestWorld tw;
    tw->Service<engine::Localization>().Initialize(Content());
    auto& format = Utils::LocalizedFormat::Of(tw.World());
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Three draws of the same entry stand for three frames: the text must be the same each
        // time, while the warning count stays at one.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(format.GetLocalizedString(TABLE, c.key, 7), c.expected);
        EXPECT_EQ(WarningsAbout(tw, c.key), c.reported ? 1 : 0);
    }
}

TEST(LocalizedFormat, TextLookedUpOnceIsFormattedEachFrame)
{
    TestWorld tw;
    auto& format = Utils::LocalizedFormat::Of(tw.World());
    // Apply is handed the pattern itself, so this world needs no localisation content. The table
    // and key only name the entry in a report.
    EXPECT_EQ(format.Apply(TABLE, "AdInTimerMessage", "Ad in {0:00} s", 5), "Ad in 05 s");
    EXPECT_EQ(format.Apply(TABLE, "Plain", "No placeholders"), "No placeholders");
    // The same key was formatted without trouble for 5 above. It fails here because the
    // hexadecimal form does not fit the fractional 2.5, so the argument matters as well as the
    // pattern.
    for (int remaining = 3; remaining > 0; --remaining)
        EXPECT_EQ(format.Apply(TABLE, "AdInTimerMessage", "Ad in {0:X} s", 2.5), "Ad in {0:X} s");
    EXPECT_EQ(WarningsAbout(tw, "AdInTimerMessage"), 1);
    // The same key in another table is another entry.
    EXPECT_EQ(format.Apply("OtherTable", "AdInTimerMessage", "{", 1), "{");
    // The count goes by key alone, so it adds one warning from each of the two tables.
    EXPECT_EQ(WarningsAbout(tw, "AdInTimerMessage"), 2);
}

TEST(LocalizedFormat, AMissingEntryShowsItsKey)
{
    TestWorld tw;
    tw->Service<engine::Localization>().Initialize(Content());
    EXPECT_EQ(Utils::LocalizedFormat::Of(tw.World()).GetLocalizedString(TABLE, "NoSuchEntry", 3),
              "NoSuchEntry");
}

TEST(LocalizedFormat, EachWorldReportsAfresh)
{
    for (int run = 0; run < 2; ++run)
    {
        TestWorld tw;
        tw->Service<engine::Localization>().Initialize(Content());
        Utils::LocalizedFormat::Of(tw.World()).GetLocalizedString(TABLE, "LockLevel", 1);
        // If the reported entries were remembered across worlds, the second run would log nothing
        // and count 0.
        EXPECT_EQ(WarningsAbout(tw, "LockLevel"), 1) << "run " << run;
    }
}

} // namespace
