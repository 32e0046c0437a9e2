/*
 * Checks that a date survives being kept in preferences as text. ConvertDateToBinary fills the
 * store's cache, Save writes that cache under the key, and a second store reads it back. The
 * remaining tests cover saving or reading with nothing there, and deleting.
 */
#include "game/core/saves/SaveDataDateTime.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Saves::SaveDataDateTime;
using silk::test::TestWorld;

TEST(SaveDataDateTime, StoresTheBinaryFormAsDecimalTextAndReadsItBack)
{
    TestWorld tw;
    const engine::DateTime date(2025, 7, 14, 9, 30, 15, engine::DateTimeKind::Utc);
    SaveDataDateTime store("reward-time");
    EXPECT_FALSE(store.HasSavedDate());
    EXPECT_FALSE(store.HasCachedData());
    store.ConvertDateToBinary(date);
    EXPECT_TRUE(store.HasCachedData());
    store.Save();
    ASSERT_TRUE(store.HasSavedDate());
    EXPECT_EQ(tw->Prefs().GetString("reward-time"), std::to_string(date.ToBinary()));
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "no flush";
    // The UTC kind adds 4611686018427387904 (bit 62) to 638880822150000000 ticks, so the text
    // keeps the kind along with the moment.
    EXPECT_EQ(std::to_string(date.ToBinary()), "5250566840577387904");

    // A new object has an empty cache, so its value must come from the stored text.
    SaveDataDateTime later("reward-time");
    const engine::DateTime read = later.GetCachedDateOrRetrieveFromBinary();
    EXPECT_EQ(read, date);
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Utc);
    EXPECT_TRUE(later.HasCachedData());
}

TEST(SaveDataDateTime, MissingDataIsReportedAndReadsAsTheZeroDate)
{
    TestWorld tw;
    SaveDataDateTime store("nothing");
    store.Save();
    EXPECT_TRUE(
        tw.Log().Contains("Expected ConvertDateToBinary to be called before save", engine::LogLevel::Error));
    EXPECT_FALSE(store.HasSavedDate());
    EXPECT_EQ(store.GetCachedDateOrRetrieveFromBinary().Ticks(), 0);
    EXPECT_TRUE(
        tw.Log().Contains("SaveDataDateTime: Expected saved value for key nothing", engine::LogLevel::Error));
}

TEST(SaveDataDateTime, DeletingRemovesTheKeyOnlyWhenItExists)
{
    TestWorld tw;
    SaveDataDateTime store("stamp");
    // Nothing is stored yet, and this early delete must not disturb the save that follows.
    store.DeleteSavedDate();
    store.ConvertDateToBinary(engine::DateTime(2026, 1, 1));
    store.Save();
    EXPECT_TRUE(store.HasSavedDate());
    store.DeleteSavedDate();
    EXPECT_FALSE(store.HasSavedDate());
    EXPECT_FALSE(tw->Prefs().HasKey("stamp"));
}

} // namespace
