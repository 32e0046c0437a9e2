/*
 * Checks how a record moves between the preference store and memory, and how the system that owns
 * the loaded data comes to exist. Each test builds its own TestWorld. The record tests put raw
 * text under the key "FriendsData", or read it back, and compare it with the field after Load or
 * Save. The system tests reach the same record through SaveLoadSystem and Pem, with stored text as
 * well as without.
 */
#include "game/services/sdk/SaveLoadSystem.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Scene.h"
#include "game/services/sdk/FriendsData.h"
#include "game/services/sdk/Pem.h"
#include "game/services/sdk/StoredValue.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using silk::test::TestWorld;

TEST(FriendsData, LoadTakesTheStoredTextOrTheDefaults)
{
    struct Case
    {
        const char* stored; // nullptr: no key
        const char* expected;
        bool warned;
    };
    // Missing or empty text gives the defaults silently, and an object with an absent or unknown
    // key is accepted silently. Unparsable text, an array or a number where text belongs gives the
    // defaults plus a warning.
    const Case cases[] = {
        {nullptr, "", false},
        {"", "", false},
        {R"({"friendsData":"ann,bo"})", "ann,bo", false},
        {R"({"other":1})", "", false},
        {R"({"friendsData":"x","later":true})", "x", false},
        {"not json", "", true},
        {R"({"friendsData":5})", "", true},
        {"[1,2]", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        TestWorld tw;
        if (c.stored) tw->Prefs().SetString("FriendsData", c.stored);
        Oru::FriendsData data(tw->Prefs());
        // Load has to overwrite this in the default cases too, otherwise "left over" would show up
        // where "" is expected.
        data.friendsData = "left over";
        data.Load();
        EXPECT_EQ(data.friendsData, c.expected);
        EXPECT_EQ(tw.Log().Count(engine::LogLevel::Warning) > 0, c.warned);
        if (c.stored)
        {
            EXPECT_EQ(tw->Prefs().GetString("FriendsData"), c.stored) << "loading never rewrites";
        }
    }
}

TEST(FriendsData, SaveWritesTheRecordUnderItsTypeNameAndFlushes)
{
    TestWorld tw;
    Oru::FriendsData data(tw->Prefs());
    EXPECT_EQ(data.DataKey(), "FriendsData");
    data.friendsData = "ann \"the\" spider";
    const int saves = tw.PrefsBackend().SaveCount();
    data.Save();
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), saves + 1);
    EXPECT_EQ(tw->Prefs().GetString("FriendsData"), R"({"friendsData":"ann \"the\" spider"})");

    Oru::FriendsData again(tw->Prefs());
    again.Load();
    EXPECT_EQ(again.friendsData, data.friendsData);

    // Once the backend refuses writes, the failure shows up as an error line in the log.
    tw.PrefsBackend().SetFailSaves(true);
    data.friendsData = "changed";
    data.Save();
    EXPECT_TRUE(tw.Log().Contains("Could not write FriendsData", engine::LogLevel::Error));
}

TEST(FriendsData, AStoredValueSavesItsRecordOnlyWhenItChanges)
{
    TestWorld tw;
    Oru::FriendsData data(tw->Prefs());
    Oru::StoredValue<int> value(&data);
    const int saves = tw.PrefsBackend().SaveCount();
    // A fresh StoredValue<int> holds 0, so this equals the current value and must not write; the 4
    // below differs and writes once.
    value.SetValue(0);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), saves);
    value.SetValue(4);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), saves + 1);
    EXPECT_TRUE(tw->Prefs().HasKey("FriendsData"));
}

TEST(SaveLoadSystem, TheFirstInstanceLoadsTheDocumentAndIsKeptAcrossScenes)
{
    TestWorld tw;
    tw->Prefs().SetString("FriendsData", R"({"friendsData":"ann"})");
    Oru::SaveLoadSystem* system = tw.Add<Oru::SaveLoadSystem>("SaveLoadSystem");
    ASSERT_NE(system->Data(), nullptr);
    EXPECT_EQ(system->Data()->friendsData.friendsData, "ann");
    EXPECT_TRUE(system->GetGameObject().GetScene()->IsKeptScene());
    EXPECT_EQ(Oru::Pem::Data(), system->Data());

    // The duplicate asks for its own destruction while being added and does not load, hence the
    // null data; the frame afterwards lets that request take effect.
    Oru::SaveLoadSystem* second = tw.Add<Oru::SaveLoadSystem>("Second");
    EXPECT_TRUE(second->IsDestroyRequested());
    EXPECT_EQ(second->Data(), nullptr);
    tw.Frame();
    EXPECT_EQ(Oru::SaveLoadSystem::Instance(), system);
}

TEST(SaveLoadSystem, PemMakesTheSystemWhenThereIsNone)
{
    TestWorld tw;
    EXPECT_FALSE(Oru::SaveLoadSystem::IsInstantiated());
    Oru::SaveLoadData* data = Oru::Pem::Data();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(Oru::SaveLoadSystem::IsInstantiated());
    EXPECT_EQ(data->friendsData.friendsData, "");
    EXPECT_TRUE(tw.Log().Contains("Create singleton object: SaveLoadSystem"));
}

} // namespace
