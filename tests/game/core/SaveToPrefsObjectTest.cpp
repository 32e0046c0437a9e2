/*
 * Checks a typed value kept under one prefs key: the constructor loads the stored text, or stores
 * and flushes the default when the key is missing or its text can't be read. Later writes go
 * through Set and Save, which flush at once. The tests read the prefs text to see what was stored,
 * and the backend's save count to see how often it was flushed.
 */
#include "game/core/saves/SaveToPrefsObject.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Saves::SaveToPrefsObject;
using silk::test::TestWorld;

// The member defaults differ from the defaults handed to the stores below, so a test can tell
// which of the two a value came from.
struct Prices
{
    std::vector<int> meat{10, 20};
    std::string label = "base";

    // The order of these calls is the key order expected in the stored text: meat first, then
    // label.
    template <class V> void Fields(V& v)
    {
        v("meat", meat);
        v("label", label);
    }
};

TEST(SaveToPrefsObject, AMissingKeyStoresTheDefaultAndFlushesIt)
{
    TestWorld tw;
    Prices defaults;
    defaults.meat = {1, 2, 3};
    SaveToPrefsObject<Prices> store("spiders-prices", defaults);
    EXPECT_EQ(store.Get().meat, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tw->Prefs().GetString("spiders-prices"), R"({"meat":[1,2,3],"label":"base"})");
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 1);
}

TEST(SaveToPrefsObject, AStoredRecordIsReadInsteadOfTheDefault)
{
    TestWorld tw;
    tw->Prefs().SetString("holeAdData-saves", R"({"label": "saved", "unknown": 1})");
    // Neither {7} nor "default" may show up: a readable text sets the passed default aside as a
    // whole, even for the keys it lacks.
    SaveToPrefsObject<Prices> store("holeAdData-saves", Prices{{7}, "default"});
    EXPECT_EQ(store.Get().label, "saved");
    EXPECT_EQ(store.Get().meat, (std::vector<int>{10, 20}))
        << "a missing key reads as the record's own default";
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "reading stores nothing";
}

TEST(SaveToPrefsObject, SetAndSaveStoreAndFlushEveryTime)
{
    TestWorld tw;
    SaveToPrefsObject<int> count("meatPerCocoon-save", 5);
    EXPECT_EQ(tw->Prefs().GetString("meatPerCocoon-save"), "5");
    count.Set(8);
    EXPECT_EQ(count.Get(), 8);
    EXPECT_EQ(tw->Prefs().GetString("meatPerCocoon-save"), "8");
    // One flush from the constructor storing 5 and one from Set(8).
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 2);
    // With the key gone, the 8 that reappears must have been written from the value the store
    // holds.
    tw->Prefs().DeleteKey("meatPerCocoon-save");
    count.Save();
    EXPECT_EQ(tw->Prefs().GetString("meatPerCocoon-save"), "8");
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 3);

    SaveToPrefsObject<int> again("meatPerCocoon-save", 5);
    EXPECT_EQ(again.Get(), 8);
}

TEST(SaveToPrefsObject, PlainValuesUseTheirCultureFreeText)
{
    TestWorld tw;
    SaveToPrefsObject<float> speed("speed", 0.25f);
    EXPECT_EQ(tw->Prefs().GetString("speed"), "0.25");
    SaveToPrefsObject<bool> flag("flag", true);
    EXPECT_EQ(tw->Prefs().GetString("flag"), "True");
    SaveToPrefsObject<std::string> name("name", "web");
    EXPECT_EQ(tw->Prefs().GetString("name"), "web");

    // The defaults passed here differ from the first ones, so the old values must come from the
    // stored text.
    EXPECT_FLOAT_EQ(SaveToPrefsObject<float>("speed", 9.0f).Get(), 0.25f);
    EXPECT_TRUE(SaveToPrefsObject<bool>("flag", false).Get());
    EXPECT_EQ(SaveToPrefsObject<std::string>("name", "").Get(), "web");
}

struct BadText
{
    const char* key;
    const char* text;
};

TEST(SaveToPrefsObject, AnUnreadableStoredTextGivesTheDefaultStoredAgain)
{
    TestWorld tw;
    tw->Prefs().SetString("record", "{broken");
    // Well-formed JSON, but with a string where meat needs a list of ints.
    tw->Prefs().SetString("wrong", R"({"meat": "many"})");
    tw->Prefs().SetString("int", "12abc");
    // Digits throughout, yet beyond 2147483647, the largest 32-bit int.
    tw->Prefs().SetString("big", "99999999999");
    // A reader that stopped at the comma would give 1 instead of the default 2.5.
    tw->Prefs().SetString("float", "1,5");

    SaveToPrefsObject<Prices> record("record", Prices{{4}, "fallback"});
    EXPECT_EQ(record.Get().label, "fallback");
    EXPECT_EQ(tw->Prefs().GetString("record"), R"({"meat":[4],"label":"fallback"})");
    SaveToPrefsObject<Prices> wrong("wrong", Prices{{4}, "fallback"});
    EXPECT_EQ(wrong.Get().label, "fallback");
    SaveToPrefsObject<int> whole("int", 3);
    EXPECT_EQ(whole.Get(), 3);
    EXPECT_EQ(tw->Prefs().GetString("int"), "3");
    SaveToPrefsObject<int> big("big", 4);
    EXPECT_EQ(big.Get(), 4);
    SaveToPrefsObject<float> fraction("float", 2.5f);
    EXPECT_FLOAT_EQ(fraction.Get(), 2.5f);
    // Five unreadable texts give one error and one flushed default each.
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), 5);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 5);
}

} // namespace
