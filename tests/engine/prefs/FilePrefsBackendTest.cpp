/*
 * Exercises saving and loading preferences through real files in a temporary folder, both directly
 * on the backend and through a store built on it. Backends and stores are created afresh for most
 * checks, so the values compared come from disk and not from an earlier object's memory. A typical
 * test saves one or two maps to set up the main file and its backup, then damages a file or makes
 * one save step fail, and compares values, raw bytes and log counts. The clock is fixed, which
 * makes the dated names of moved or kept files predictable. The last test is about the environment
 * variables that choose the default folder.
 */
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"

#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::FilePrefsBackend;
using engine::LogLevel;
using engine::PrefsMap;
using engine::PrefsOrigin;
using engine::PrefsStore;
using engine::PrefsValue;
using SaveStep = engine::FilePrefsBackend::SaveStep;

namespace
{

// A file that cannot be opened gives an empty string, the same as an empty file, so tests that
// care about absence ask fs::exists instead.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Bypasses the backend to plant damaged or foreign content. The stream closes on return, so a load
// that follows sees all the bytes.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// Equal as stored: floats compare bit for bit so -0, subnormals and rounding all count.
bool SameMap(const PrefsMap& a, const PrefsMap& b)
{
    // With equal sizes and unique keys, finding every key of a in b also proves that b has no
    // extra ones, so one pass is enough.
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a)
    {
        auto other = b.find(key);
        // Comparing the variant index keeps int 2 apart from float 2.0f, and it guarantees that
        // std::get<float> below cannot throw.
        if (other == b.end() || other->second.index() != value.index()) return false;
        if (const float* f = std::get_if<float>(&value))
        {
            float g = std::get<float>(other->second);
            if (std::memcmp(f, &g, sizeof g) != 0) return false;
        }
        else if (value != other->second)
        {
            return false;
        }
    }
    return true;
}

// Handed to the backend as its clock. The text 20240305T070809 in the expected file names is this
// moment in UTC, so the two must change together.
std::chrono::system_clock::time_point FixedTime()
{
    // 2024-03-05 07:08:09 UTC.
    return std::chrono::system_clock::time_point(std::chrono::seconds(1709622489));
}

// GoogleTest builds a new fixture for each test, so folder and log start fresh. The log also
// collects lines from the setup saves, which matters wherever a test expects an exact count.
class FilePrefsTest : public ::testing::Test
{
protected:
    // Each call makes a separate object on the same folder, so a failure step set on one backend
    // is not set on the next one a test asks for.
    std::unique_ptr<FilePrefsBackend> Backend() const
    {
        auto backend = std::make_unique<FilePrefsBackend>(dir.Path());
        backend->SetClock(FixedTime);
        return backend;
    }
    std::unique_ptr<PrefsStore> Open() const { return std::make_unique<PrefsStore>(Backend()); }
    fs::path Main() const { return dir / "prefs.json"; }
    fs::path Bak() const { return dir / "prefs.json.bak"; }
    fs::path Tmp() const { return dir / "prefs.json.tmp"; }
    // The suffix stands for the number added when the plain name is taken: Aside("-1") ends in
    // 070809-1.
    fs::path Aside(const std::string& suffix = "") const
    {
        return dir / ("prefs.json.unreadable-20240305T070809" + suffix);
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // test is marked failed but its body runs on.
    void SaveMap(const PrefsMap& values) const { ASSERT_TRUE(Backend()->Save(values)); }

    silk::test::TempDir dir;
    silk::test::QuietLog log;
};

// What a fresh store sees after a session, depending on what was flushed and how the session ended.
struct SessionCase
{
    const char* name;
    // Runs on an already opened store that holds volume 0.5 and level 3.
    std::function<void(PrefsStore&)> session;
    bool orderlyQuit; // the quit path flushes; a kill just drops the store
    PrefsMap expected;
};

class PrefsSessionTest : public FilePrefsTest, public ::testing::WithParamInterface<SessionCase>
{
};

// The inner scope destroys the store before a fresh one opens, so destruction alone must not save
// anything. A killed session therefore reads back exactly what its last Flush wrote.
TEST_P(PrefsSessionTest, FreshStoreReadsWhatWasFlushed)
{
    SaveMap({{"volume", 0.5f}, {"level", 3}});
    {
        auto store = Open();
        GetParam().session(*store);
        if (GetParam().orderlyQuit)
        {
            ASSERT_TRUE(store->Flush());
        }
    }
    auto fresh = Open();
    EXPECT_TRUE(SameMap(fresh->Values(), GetParam().expected));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The name in each row becomes part of the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PrefsSessionTest,
    ::testing::Values(
        SessionCase{"KilledWithoutFlushLosesTheWrite",
                    [](PrefsStore& s) { s.SetInt("level", 4); },
                    false,
                    {{"volume", 0.5f}, {"level", 3}}},
        SessionCase{"KilledAfterFlushKeepsTheWrite",
                    [](PrefsStore& s)
                    {
                        s.SetInt("level", 4);
                        s.Flush();
                    },
                    false,
                    {{"volume", 0.5f}, {"level", 4}}},
        SessionCase{"OrderlyQuitKeepsUnflushedWrites",
                    [](PrefsStore& s) { s.SetString("name", "Orb"); },
                    true,
                    {{"volume", 0.5f}, {"level", 3}, {"name", std::string("Orb")}}},
        SessionCase{"KilledKeepsOnlyTheFlushedPart",
                    [](PrefsStore& s)
                    {
                        s.SetInt("level", 4);
                        s.Flush();
                        // These two changes follow the flush and exist only in memory, so the
                        // fresh store still finds level 4 and volume 0.5.
                        s.SetInt("level", 5);
                        s.DeleteKey("volume");
                    },
                    false,
                    {{"volume", 0.5f}, {"level", 4}}},
        SessionCase{
            "OrderlyDeleteKeyRemovesIt", [](PrefsStore& s) { s.DeleteKey("volume"); }, true, {{"level", 3}}},
        SessionCase{"KilledDeleteAllRemovesNothing",
                    [](PrefsStore& s) { s.DeleteAll(); },
                    false,
                    {{"volume", 0.5f}, {"level", 3}}},
        SessionCase{"OrderlyDeleteAllEmptiesTheStore", [](PrefsStore& s) { s.DeleteAll(); }, true, {}}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

TEST_F(FilePrefsTest, TypesAndTextSurviveTheFile)
{
    // The values sit where a text format tends to lose something: int and wholeFloat are both 2
    // but must keep their types, 1e-40f is below the smallest normal float, and the nul is
    // appended as its own string because a plain literal would end there.
    const PrefsMap values{
        {"int", 2},
        {"intMin", INT32_MIN},
        {"intMax", INT32_MAX},
        {"wholeFloat", 2.0f},
        {"tenth", 0.1f},
        {"negativeZero", -0.0f},
        {"subnormal", 1e-40f},
        {"largest", FLT_MAX},
        {"big", 1e20f},
        {"empty", std::string()},
        {"unicode", std::string("Spinne \xC3\xBC \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x95\xB7")},
        {"control", std::string("tab\there\nquote\" back\\ bell\x07 nul") + std::string(1, '\0') + "end"},
        {"\xC3\xA9t\xC3\xA9 key", std::string("v")},
    };
    SaveMap(values);
    PrefsStore store(Backend());
    EXPECT_TRUE(SameMap(store.Values(), values));
    EXPECT_EQ(store.LoadedFrom(), PrefsOrigin::Main);

    // The file stays plain: integers as integers, floats always with a point or exponent.
    const std::string text = ReadBytes(Main());
    // Parsing with a separate JSON library shows that the text is standard JSON, which a round
    // trip through the backend's own reader would not prove.
    nlohmann::json parsed = nlohmann::json::parse(text);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_TRUE(parsed["int"].is_number_integer());
    EXPECT_TRUE(parsed["wholeFloat"].is_number_float());
    EXPECT_NE(text.find("\"wholeFloat\": 2.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"tenth\": 0.1"), std::string::npos) << text;
    // The comma rules out 2.0. It is there because other keys follow this one in the file.
    EXPECT_NE(text.find("\"int\": 2,"), std::string::npos) << text;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// JSON has no notation for infinity or NaN. Such a value costs only its own key and one warning:
// the save still succeeds, and the finite value beside it is stored.
TEST_F(FilePrefsTest, FloatsThatJsonCannotHoldAreLeftOutWithAWarning)
{
    EXPECT_TRUE(Backend()->Save({{"inf", INFINITY}, {"nan", NAN}, {"ok", 1.0f}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(SameMap(Backend()->Load().values, {{"ok", 1.0f}}));
}

// Neither a nor b exists at first, so the save has to create both levels. The second save turns
// the first file into the backup, byte for byte, which is why it can be compared with ToText.
TEST_F(FilePrefsTest, SaveCreatesTheFolderAndKeepsThePreviousCopy)
{
    FilePrefsBackend nested(dir / "a" / "b");
    ASSERT_TRUE(nested.Save({{"first", 1}}));
    ASSERT_TRUE(nested.Save({{"second", 2}}));
    EXPECT_TRUE(SameMap(nested.Load().values, {{"second", 2}}));
    EXPECT_EQ(ReadBytes(nested.BackupPath()), FilePrefsBackend::ToText({{"first", 1}}));
    EXPECT_FALSE(fs::exists(nested.TempPath()));
}

// Before the last save the backup holds old = 1 and the main file is cut short. Had the save moved
// that broken file over the backup, the only readable copy would be gone, so Save must judge the
// main file before keeping it.
TEST_F(FilePrefsTest, SaveOverABrokenFileKeepsTheGoodBackup)
{
    SaveMap({{"old", 1}});
    SaveMap({{"new", 2}});
    const std::string goodBackup = ReadBytes(Bak());
    WriteBytes(Main(), "{\"new\": 2, trunc");
    SaveMap({{"newer", 3}});
    EXPECT_EQ(ReadBytes(Bak()), goodBackup);
    EXPECT_TRUE(SameMap(Backend()->Load().values, {{"newer", 3}}));
}

TEST_F(FilePrefsTest, LeftoverTempFileIsIgnoredAndReplaced)
{
    SaveMap({{"a", 1}});
    // The 99 would show up in GetInt if the loader ever took values from the temp file.
    WriteBytes(Tmp(), "{\"a\": 99, garbage from a save cut short");
    PrefsStore store(Backend());
    EXPECT_EQ(store.GetInt("a"), 1);
    store.SetInt("a", 2);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(Tmp()));
    EXPECT_EQ(Open()->GetInt("a"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Runs the same check once for each save step, passed in as the parameter.
class InterruptedSaveTest : public FilePrefsTest, public ::testing::WithParamInterface<SaveStep>
{
};

TEST_P(InterruptedSaveTest, FailedStepLeavesACompleteFileBehind)
{
    SaveMap({{"a", 1}});
    // Two saves give main (a = 2) and backup (a = 1) different contents, so the checks below can
    // tell which of them a failed step touched.
    SaveMap({{"a", 2}});
    const std::string before = ReadBytes(Main());
    const std::string backupBefore = ReadBytes(Bak());

    auto backend = Backend();
    backend->FailAtStepForTesting(GetParam());
    EXPECT_FALSE(backend->Save({{"a", 3}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("prefs.json", LogLevel::Error));
    // A failed save also cleans up its temp file, whichever step it stopped at.
    EXPECT_FALSE(fs::exists(Tmp()));

    const std::string after = ReadBytes(Main());
    if (GetParam() == SaveStep::SyncFolder)
    {
        // Both renames went through; only the durability promise is missing.
        EXPECT_EQ(after, FilePrefsBackend::ToText({{"a", 3}}));
        EXPECT_EQ(ReadBytes(Bak()), before);
    }
    else
    {
        EXPECT_EQ(after, before);
        EXPECT_TRUE(SameMap(Backend()->Load().values, {{"a", 2}}));
        // When Replace fails, the backup step has already run and may have changed the backup, so
        // it is compared only for the earlier steps, where it must still hold a = 1.
        if (GetParam() != SaveStep::Replace)
        {
            EXPECT_EQ(ReadBytes(Bak()), backupBefore);
        }
    }
}

// The table is indexed by the enumerator's number, so its order must follow SaveStep, and a step
// added to the suite below needs its name here.
std::string StepName(const ::testing::TestParamInfo<SaveStep>& info)
{
    static const char* const NAMES[] = {"CreateFolder", "WriteTemp", "SyncTemp",
                                        "KeepBackup",   "Replace",   "SyncFolder"};
    return NAMES[static_cast<int>(info.param)];
}

// KeepUnreadValues has a test of its own further down, with a file holding values that the loader
// skips.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedSaveTest,
                         ::testing::Values(SaveStep::CreateFolder, SaveStep::WriteTemp, SaveStep::SyncTemp,
                                           SaveStep::KeepBackup, SaveStep::Replace, SaveStep::SyncFolder),
                         StepName);

TEST_F(FilePrefsTest, StoreStaysDirtyWhenTheFileCannotBeWritten)
{
    SaveMap({{"a", 1}});
    auto owned = Backend();
    // Taken before the move: ownership passes to the store but the object stays where it is, so
    // the pointer can still switch failures on and off while the store lives.
    FilePrefsBackend* backend = owned.get();
    PrefsStore store(std::move(owned));
    store.SetInt("a", 2);
    backend->FailAtStepForTesting(SaveStep::Replace);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    // Nothing is set again before the next Flush. It writes a = 2 only because the failed one left
    // the store dirty.
    backend->FailAtStepForTesting(std::nullopt);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Open()->GetInt("a"), 2);
}

// Without write permission on the folder no entry can be created or renamed in it, while files
// already there stay readable. Root is not bound by this, so the test is skipped for it.
TEST_F(FilePrefsTest, ReadOnlyFolderFailsTheSaveAndKeepsTheOldFile)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    SaveMap({{"a", 1}});
    const std::string before = ReadBytes(Main());
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const bool saved = Backend()->Save({{"a", 2}});
    // Permission comes back before the checks, so the folder's contents can be deleted again
    // whatever the outcome; the result waits in saved.
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(saved);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadBytes(Main()), before);
}

// Files that must be moved aside rather than read.
struct UnreadableCase
{
    const char* name;
    // A std::string and not a char pointer, since content may include nul bytes and then needs an
    // explicit length.
    std::string bytes;
};

class UnreadableFileTest : public FilePrefsTest, public ::testing::WithParamInterface<UnreadableCase>
{
};

// Loading moves the bad file and does not copy it: its bytes turn up unchanged under the dated
// name, the main name is free afterwards, and the values come from the backup, so a is 1 and not
// 2.
TEST_P(UnreadableFileTest, IsSetAsideAndTheBackupIsUsed)
{
    SaveMap({{"a", 1}});
    SaveMap({{"a", 2}}); // the backup now holds a = 1
    WriteBytes(Main(), GetParam().bytes);

    auto load = Backend()->Load();
    EXPECT_EQ(load.origin, PrefsOrigin::Backup);
    EXPECT_TRUE(SameMap(load.values, {{"a", 1}}));
    EXPECT_EQ(load.setAside, Aside());
    EXPECT_EQ(ReadBytes(Aside()), GetParam().bytes);
    EXPECT_FALSE(fs::exists(Main()));

    // ASSERT stops the test here if the count is wrong, as Lines()[0] below needs an entry. One
    // line has to tell the whole story: the file, its new name and the backup used.
    ASSERT_EQ(log.Lines().size(), 1u);
    const engine::LogLine& line = log.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(Main().string()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("prefs.json.unreadable-20240305T070809"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("prefs.json.bak"), std::string::npos) << line.text;
}

// Array and String are valid JSON but not objects, and TrailingGarbage starts with a complete
// object, so neither being parseable nor a good beginning is enough. An empty file counts as
// unreadable too, not as an empty set of preferences.
INSTANTIATE_TEST_SUITE_P(BadFiles, UnreadableFileTest,
                         ::testing::Values(UnreadableCase{"Truncated", "{\"a\": 2, \"b\""},
                                           UnreadableCase{"Empty", ""}, UnreadableCase{"Array", "[1, 2]"},
                                           UnreadableCase{"String", "\"a\""},
                                           UnreadableCase{"TrailingGarbage", "{\"a\": 2} {"},
                                           UnreadableCase{"BadUtf8", "{\"a\": \"\xFF\xFE\"}"},
                                           UnreadableCase{"Binary", std::string("\0\x01\x02\x03", 4)}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info)
                         { return std::string(info.param.name); });

// With no backup to turn to, the bad file is still kept under the dated name, and the single error
// line says that the store starts empty.
TEST_F(FilePrefsTest, UnreadableFileWithoutBackupStartsEmpty)
{
    WriteBytes(Main(), "not json");
    PrefsStore store(Backend());
    EXPECT_TRUE(store.Values().empty());
    EXPECT_EQ(store.LoadedFrom(), PrefsOrigin::Empty);
    EXPECT_EQ(ReadBytes(Aside()), "not json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("starting with empty preferences", LogLevel::Error));
}

// The fixed clock gives all three files the same timestamp. The plain name and -1 are taken, so
// the third file must go to -2 with the others untouched.
TEST_F(FilePrefsTest, SetAsideNeverOverwritesEarlierOnes)
{
    WriteBytes(Aside(), "first");
    WriteBytes(Aside("-1"), "second");
    WriteBytes(Main(), "third {");
    auto load = Backend()->Load();
    EXPECT_EQ(load.setAside, Aside("-2"));
    EXPECT_EQ(ReadBytes(Aside()), "first");
    EXPECT_EQ(ReadBytes(Aside("-1")), "second");
    EXPECT_EQ(ReadBytes(Aside("-2")), "third {");
}

TEST_F(FilePrefsTest, MissingMainFallsBackToTheBackup)
{
    // A save that stopped between its two renames leaves just the backup.
    SaveMap({{"a", 1}});
    fs::rename(Main(), Bak());
    auto load = Backend()->Load();
    EXPECT_EQ(load.origin, PrefsOrigin::Backup);
    EXPECT_TRUE(SameMap(load.values, {{"a", 1}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Falling back to the backup with no main file is worth a warning, not an error, because no
    // unreadable file was found.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    log.Clear();
    // With both files gone this is the same as a first start, which must not log anything at all.
    fs::remove(Bak());
    load = Backend()->Load();
    EXPECT_EQ(load.origin, PrefsOrigin::Empty);
    EXPECT_TRUE(load.values.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// A bad value costs its own key and nothing else. 4294967296 and -2147483649 do not fit 32 bits,
// and 1e39 is above FLT_MAX, about 3.4e38. The last entry of dup counts: it is false, so the
// earlier 1 is not used either. 1e3 has no point but still reads as a float.
TEST_F(FilePrefsTest, UnsupportedValuesAreSkippedOneKeyAtATime)
{
    WriteBytes(Main(), R"({
        "keep": 1, "text": "s", "real": 1.5, "exponent": 1e3,
        "flag": true, "nothing": null, "list": [1, 2], "nested": {"x": 1},
        "huge": 4294967296, "tiny": -2147483649, "longer": 123456789012345678901234567890,
        "tooBigForFloat": 1e39,
        "dup": 1, "dup": false
    })");
    auto load = Backend()->Load();
    EXPECT_EQ(load.origin, PrefsOrigin::Main);
    EXPECT_TRUE(SameMap(load.values,
                        {{"keep", 1}, {"text", std::string("s")}, {"real", 1.5f}, {"exponent", 1000.0f}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 10); // nine keys, and the notice that a save keeps the file first
    EXPECT_TRUE(log.Contains("prefs.json.kept-", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'flag'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'nested'", LogLevel::Warning));
    // Only the top-level key is reported, not what lies inside it.
    EXPECT_FALSE(log.Contains("'x'"));
    EXPECT_TRUE(fs::exists(Main()));
}

// Opening a FIFO for reading waits until someone opens it for writing, so the loader has to look
// at the file type before it opens anything.
TEST_F(FilePrefsTest, AFifoNamedLikeTheFileIsSetAsideWithoutWaitingForAWriter)
{
    SaveMap({{"a", 1}});
    SaveMap({{"a", 2}});
    // mkfifo fails if the name exists, so the regular file goes first. The backup with a = 1
    // remains.
    fs::remove(Main());
    ASSERT_EQ(::mkfifo(Main().c_str(), 0644), 0);
    // Opening the FIFO to read would block this test for ever.
    auto load = Backend()->Load();
    EXPECT_EQ(load.origin, PrefsOrigin::Backup);
    EXPECT_TRUE(SameMap(load.values, {{"a", 1}}));
    EXPECT_EQ(load.setAside, Aside());
    EXPECT_TRUE(fs::is_fifo(Aside()));
    EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Error));
    // The FIFO was renamed away, so the main name is free and saving works as usual.
    EXPECT_TRUE(Backend()->Save({{"a", 3}}));
    EXPECT_EQ(Open()->GetInt("a"), 3);
}

// Values a preference cannot hold (the save document written as an object, a number beyond 32 bits) are
// skipped on load; they must still be somewhere after the saves that no longer carry them.
TEST_F(FilePrefsTest, ValuesTheLoaderCannotReadAreKeptBeforeTheFirstSaveDropsThem)
{
    // The object and the number beyond 32 bits are skipped on load; only a is read.
    const std::string original = R"({"PrefsSaves": {"quest": {"blockID": 4}}, "big": 99999999999, "a": 1})";
    WriteBytes(Main(), original);
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("PrefsSaves"));
        EXPECT_FALSE(fs::exists(dir / "prefs.json.kept-20240305T070809")) << "loading alone changes no file";
        // Reuses the key of the skipped object, so the coming save would replace the original
        // value for good if no copy were kept.
        store->SetString("PrefsSaves", "{}");
        ASSERT_TRUE(store->Flush());
        // After one save the original could still survive as the backup. The second save pushes it
        // out of there, leaving the kept copy as its only place.
        store->SetInt("a", 2);
        ASSERT_TRUE(store->Flush());
    }
    // Both copies now hold only the new values; the original is kept whole, once.
    EXPECT_EQ(ReadBytes(dir / "prefs.json.kept-20240305T070809"), original);
    EXPECT_EQ(ReadBytes(Main()).find("blockID"), std::string::npos);
    EXPECT_EQ(ReadBytes(Bak()).find("blockID"), std::string::npos);
    int kept = 0;
    // Counts by prefix, so a second copy under a numbered name would be noticed as well.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind("prefs.json.kept-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp.kept"));
}

// Keeping the unread values comes before everything else: if that fails, the whole save is
// refused, the main file stays byte for byte the same and the store keeps its change. Once the
// failure is lifted, the next Flush makes the kept copy and saves.
TEST_F(FilePrefsTest, ASaveThatCannotKeepTheUnreadValuesWritesNothing)
{
    const std::string original = R"({"PrefsSaves": [1, 2], "a": 1})";
    WriteBytes(Main(), original);
    auto owned = Backend();
    FilePrefsBackend* backend = owned.get();
    PrefsStore store(std::move(owned));
    backend->FailAtStepForTesting(SaveStep::KeepUnreadValues);
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadBytes(Main()), original);
    EXPECT_TRUE(log.Contains("could not read", LogLevel::Error));
    backend->FailAtStepForTesting(std::nullopt);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadBytes(dir / "prefs.json.kept-20240305T070809"), original);
}

// Each row sets (or clears) the two variables and names the folder expected.
struct FolderCase
{
    // A null pointer means the variable is unset, which is a different case from an empty string.
    // The same holds for home.
    const char* dataHome;
    const char* home;
    const char* expected;
};

// The variables belong to the whole process, so the old values are saved first and put back at the
// end for the tests that run later.
TEST(DefaultPrefsFolder, FollowsTheDataHomeRules)
{
    // Copies the text, because the pointer from getenv may become invalid once setenv changes the
    // variable. The optional keeps unset apart from empty.
    auto saved = [](const char* name) -> std::optional<std::string>
    {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto oldDataHome = saved("XDG_DATA_HOME");
    const auto oldHome = saved("HOME");
    // setenv must not be given a null value, so null takes the unsetenv branch. The final 1 makes
    // setenv overwrite an existing value.
    auto set = [](const char* name, const char* value)
    {
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };

    // An absolute XDG_DATA_HOME wins. Unset, empty or relative, it gives way to .local/share under
    // HOME, and if HOME is unset or empty too, a folder under the current directory is used.
    const FolderCase cases[] = {
        {"/data", "/home/p", "/data/silkhold"},
        {nullptr, "/home/p", "/home/p/.local/share/silkhold"},
        {"", "/home/p", "/home/p/.local/share/silkhold"},
        {"relative", "/home/p", "/home/p/.local/share/silkhold"},
        {nullptr, nullptr, "./silkhold-data"},
        {nullptr, "", "./silkhold-data"},
    };
    for (const FolderCase& c : cases)
    {
        set("XDG_DATA_HOME", c.dataHome);
        set("HOME", c.home);
        EXPECT_EQ(engine::DefaultPrefsFolder(), fs::path(c.expected))
            << (c.dataHome ? c.dataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
    set("XDG_DATA_HOME", oldDataHome ? oldDataHome->c_str() : nullptr);
    set("HOME", oldHome ? oldHome->c_str() : nullptr);
}

} // namespace
