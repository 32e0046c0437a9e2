/*
 * Checks the store's own rules against an in-memory backend: how typed reads treat a value of
 * another type, which calls make the store dirty, and when Flush reaches the backend. A small
 * helper builds the store and keeps a direct pointer to its backend, through which the tests make
 * saves fail and inspect what was saved. The last test runs a store with no backend at all.
 */
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/MemoryPrefsBackend.h"

#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::LogLevel;
using engine::MemoryPrefsBackend;
using engine::PrefsMap;
using engine::PrefsStore;

namespace
{

// Ownership of the backend goes to the store, so the raw pointer, taken before the move, is valid
// only as long as the store lives.
struct MemoryStore
{
    explicit MemoryStore(PrefsMap preset = {})
    {
        auto owned = std::make_unique<MemoryPrefsBackend>(std::move(preset));
        backend = owned.get();
        store = std::make_unique<PrefsStore>(std::move(owned));
    }
    MemoryPrefsBackend* backend = nullptr;
    std::unique_ptr<PrefsStore> store;
};

} // namespace

TEST(PrefsStore, ReadsWithTheTypeRulesOfTheGame)
{
    MemoryStore m({{"int", 7}, {"float", 2.5f}, {"text", std::string("hello")}, {"negative", -3}});
    const PrefsStore& s = *m.store;

    // A whole number reads as a float; nothing else crosses types.
    EXPECT_EQ(s.GetInt("int"), 7);
    EXPECT_EQ(s.GetFloat("int"), 7.0f);
    EXPECT_EQ(s.GetString("int", "d"), "d");
    // The stored -3 is converted, so the default of 9 must not appear.
    EXPECT_EQ(s.GetFloat("negative", 9.0f), -3.0f);

    // A float is not cut down to an int: 2.5 gives the default 11, not 2.
    EXPECT_EQ(s.GetInt("float", 11), 11);
    EXPECT_EQ(s.GetFloat("float"), 2.5f);
    EXPECT_EQ(s.GetString("float", "d"), "d");

    EXPECT_EQ(s.GetInt("text", 11), 11);
    EXPECT_EQ(s.GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("text"), "hello");

    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetFloat("missing"), 0.0f);
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetInt("missing", -4), -4);
    EXPECT_TRUE(s.HasKey("text"));
    EXPECT_FALSE(s.HasKey("missing"));
}

// A key holds one value of one type. After each set, a read as the former type falls back to its
// default. An int would still read as a float, so the last step checks the string read.
TEST(PrefsStore, SettingAnotherTypeReplacesTheValue)
{
    MemoryStore m({{"k", 3}});
    m.store->SetFloat("k", 0.25f);
    EXPECT_EQ(m.store->GetInt("k", -1), -1);
    EXPECT_EQ(m.store->GetFloat("k"), 0.25f);
    m.store->SetString("k", "x");
    EXPECT_EQ(m.store->GetFloat("k", -1.0f), -1.0f);
    m.store->SetInt("k", 5);
    EXPECT_EQ(m.store->GetString("k", "none"), "none");
    EXPECT_EQ(m.store->GetInt("k"), 5);
}

TEST(PrefsStore, FlushWritesOnlyWhenSomethingChanged)
{
    MemoryStore m({{"a", 1}, {"f", 0.0f}});
    PrefsStore& s = *m.store;

    EXPECT_FALSE(s.IsDirty());
    // Flushing a clean store succeeds without calling the backend, hence no attempt is counted.
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(m.backend->SaveAttempts(), 0);

    // Writing what is already there, or deleting what is not, changes nothing.
    s.SetInt("a", 1);
    s.DeleteKey("nothing");
    EXPECT_FALSE(s.IsDirty());

    // -0 is a different float from 0 as far as the file is concerned.
    s.SetFloat("f", -0.0f);
    EXPECT_TRUE(s.IsDirty());
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(m.backend->SaveCount(), 1);
    // signbit is needed because -0.0f == 0.0f is true and would hide a lost sign.
    EXPECT_TRUE(std::signbit(std::get<float>(m.backend->Saved().at("f"))));

    s.SetInt("a", 2);
    EXPECT_EQ(m.backend->Saved().at("a"), engine::PrefsValue(1)) << "writes must wait for Flush";
    EXPECT_TRUE(s.Flush());
    // The second Flush finds nothing to do, so the count goes from 1 to 2 and not to 3.
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(m.backend->SaveCount(), 2);
    EXPECT_EQ(m.backend->Saved().at("a"), engine::PrefsValue(2));

    // NaN never equals itself with ==, yet storing the same NaN again is no change.
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(s.Flush());
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(s.IsDirty());

    s.DeleteAll();
    EXPECT_TRUE(s.IsDirty());
    EXPECT_TRUE(s.Flush());
    EXPECT_TRUE(m.backend->Saved().empty());
    // The store is already empty, so deleting everything again is no change.
    s.DeleteAll();
    EXPECT_FALSE(s.IsDirty());
}

TEST(PrefsStore, FailedFlushKeepsTheChangesDirtyUntilASaveWorks)
{
    silk::test::QuietLog log;
    MemoryStore m;
    m.store->SetString("name", "Weaver");
    m.backend->SetFailSaves(true);

    EXPECT_FALSE(m.store->Flush());
    EXPECT_TRUE(m.store->IsDirty());
    EXPECT_EQ(m.backend->SaveCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    m.backend->SetFailSaves(false);
    EXPECT_TRUE(m.store->Flush());
    EXPECT_FALSE(m.store->IsDirty());
    // Attempts include the failed save, while SaveCount counts just the one that worked.
    EXPECT_EQ(m.backend->SaveAttempts(), 2);
    EXPECT_EQ(m.backend->SaveCount(), 1);
    EXPECT_EQ(std::get<std::string>(m.backend->Saved().at("name")), "Weaver");
}

// A null backend is reported once, on construction. Reads and writes then work, but Flush has
// nowhere to save, so it returns false and the changes stay dirty.
TEST(PrefsStore, WithoutABackendItStillWorksInMemory)
{
    silk::test::QuietLog log;
    PrefsStore s(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    s.SetInt("a", 1);
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(s.IsDirty());
}
