/*
 * Checks how the saved game is read from preferences, repaired, migrated, replaced and cleared.
 * Tests put JSON text under the prefs key, call Load and look at the cached document the writer
 * builds. Load fills gaps with defaults, corrects single fields, and uses the mutation tree and
 * the application version to lower experience in older documents. Text it cannot read is kept
 * under another key while the game starts from defaults. Writing to preferences and flushing them
 * to the backend are separate steps, so the tests count flushes on their own.
 */
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "engine/assets/AssetStore.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/ApplicationSettings.h"
#include "game/core/saves/IMutationTree.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Saves::SaveDataObjectPrefs;
using silk::test::TestWorld;

// A small mutation tree: a root with two children, one of which (2) has a child of its own.
class TestTree : public Saves::IMutationTree
{
public:
    // The level is the index into thresholds, so the first entry belongs to level 0.
    struct Branch
    {
        std::vector<int32_t> children;
        std::vector<int32_t> thresholds;
    };
    // Branches 1 and 3 have no children, which makes them the ones the migration may change; 0 and
    // 2 have children.
    std::map<int32_t, Branch> branches{
        {0, {{1, 2}, {100, 400, 1000}}},
        {1, {{}, {1000, 1555, 2000}}},
        {2, {{3}, {1000, 1800}}},
        {3, {{}, {2500, 3000}}},
    };

    bool HasBranch(int32_t id) const override { return branches.count(id) > 0; }
    // The migration reads no current branch.
    int32_t Level() const override { return 1; }
    int32_t CurrentExperience() const override { return 0; }
    int32_t MinLevelExperience() const override { return 0; }
    int32_t MaxLevelExperience() const override { return 0; }
    // Nor anything the evolution screen shows.
    int32_t CurrentBranchId() const override { return -1; }
    int32_t CurrentBranchLevel() const override { return 0; }
    std::string CurrentBranchName() const override { return {}; }
    std::string CurrentBranchDescription() const override { return {}; }
    BranchDefaultData GetBranchDefaultData(int32_t) const override { return {}; }
    std::vector<Saves::MutationContext> GetAllSavedBranchesData() const override { return {}; }
    SwitchCandidate GetAvailableBranchForSwitch() const override { return {}; }
    void ChangeBranch(int32_t, bool) override {}
    // An unknown id gives false just as a childless branch does, so HasBranch is needed to tell
    // the two apart.
    bool HasChildBranches(int32_t id) const override
    {
        auto it = branches.find(id);
        return it != branches.end() && !it->second.children.empty();
    }
    // Levels outside the list use its nearest end: level 9 on branch 3 becomes index 1 and gives
    // 3000. An empty list must return before the clamp, because last would be -1 and std::clamp
    // needs its lower bound not to exceed the upper.
    int32_t GetLevelExperience(int32_t id, int32_t level) const override
    {
        auto it = branches.find(id);
        if (it == branches.end() || it->second.thresholds.empty()) return 0;
        const auto& t = it->second.thresholds;
        const int32_t last = static_cast<int32_t>(t.size()) - 1;
        return t[static_cast<size_t>(std::clamp(level, 0, last))];
    }
};

// The tree is declared before the writer that points to it, so it is destroyed after it.
class SaveDataObjectPrefsTest : public ::testing::Test
{
protected:
    SaveDataObjectPrefsTest()
    {
        auto settings = std::make_unique<ApplicationSettings>();
        settings->version = "1.0.1";
        // Taken before the move below hands the settings to the asset store. Tests use this
        // pointer to change the version the writer compares against.
        appSettings = settings.get();
        tw->Assets().Add(ApplicationSettings::RESOURCE_PATH, std::move(settings));
        writer.playerMutations = &tree;
    }

    // Writes to preferences directly, past the writer, so the text is exactly what the next Load
    // finds.
    void Store(const std::string& text) { tw->Prefs().SetString(SaveDataObjectPrefs::PREFS_KEY, text); }
    std::string Stored() { return tw->Prefs().GetString(SaveDataObjectPrefs::PREFS_KEY); }
    // Needs an earlier Load, because CachedSaves is null until there is a document.
    const Saves::SaveData& Cached() { return *writer.CachedSaves(); }

    TestWorld tw;
    ApplicationSettings* appSettings = nullptr;
    TestTree tree;
    SaveDataObjectPrefs writer;
};

// With no stored text, Load builds the default document and writes it to preferences without a
// flush. The install date is the test world's clock.
TEST_F(SaveDataObjectPrefsTest, AFirstStartStoresTheDefaultDocumentWithoutFlushingIt)
{
    const int flushes = tw.PrefsBackend().SaveCount();
    writer.Load();
    ASSERT_TRUE(tw->Prefs().HasKey(SaveDataObjectPrefs::PREFS_KEY));
    EXPECT_EQ(Stored(), writer.SavesString());
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes);
    EXPECT_EQ(Cached().time.installDate, "01/01/2026 12:00:00");
    EXPECT_EQ(Cached().spiders.knight.level, -1);
    EXPECT_EQ(Cached().nest.ovipositor.slots, 3);
}

// A stored text and the few fields that a repair could change in it.
struct RepairCase
{
    const char* name;
    const char* text;
    int slots;
    int recruitLevel;
    int knightLevel;
    int heal;
    const char* installDate;
};

class SaveDataObjectPrefsRepairTest : public SaveDataObjectPrefsTest,
                                      public ::testing::WithParamInterface<RepairCase>
{
};

TEST_P(SaveDataObjectPrefsRepairTest, RepairsTheStoredDocumentOnLoad)
{
    const RepairCase& c = GetParam();
    Store(c.text);
    writer.Load();
    EXPECT_EQ(Cached().nest.ovipositor.slots, c.slots);
    EXPECT_EQ(Cached().spiders.recruit.level, c.recruitLevel);
    EXPECT_EQ(Cached().spiders.knight.level, c.knightLevel);
    EXPECT_EQ(Cached().potions.heal, c.heal);
    EXPECT_EQ(Cached().time.installDate, c.installDate);
    // The repairs live in the cache alone after this load: the stored text stays as it was, byte
    // for byte, until something saves.
    EXPECT_EQ(Stored(), c.text) << "loading at start-up stores nothing";
}

// Slots below 3 are raised to 3, so 0 and 2 both give 3 while 4 stays. A recruit at level 3 falls
// back to -1 while the boss is undefeated and keeps 3 afterwards. An empty install date is filled
// from the clock.
INSTANTIATE_TEST_SUITE_P(
    Documents, SaveDataObjectPrefsRepairTest,
    ::testing::Values(
        RepairCase{"Slots0", R"({"nest": {"ovipositor": {"slots": 0}}})", 3, -1, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"Slots2", R"({"nest": {"ovipositor": {"slots": 2}}})", 3, -1, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"Slots4", R"({"nest": {"ovipositor": {"slots": 4}}})", 4, -1, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"RecruitLockedWhileTheBossLives",
                   R"({"isBossDefeated": false, "spiders": {"recruit": {"level": 3}}})", 3, -1, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"RecruitKeptOnceTheBossIsBeaten",
                   R"({"isBossDefeated": true, "spiders": {"recruit": {"level": 3}}})", 3, 3, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"MissingPotionsReadAsNone", R"({"currency": {"meat": 5}})", 3, -1, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"PotionsKept", R"({"potions": {"heal": 6}})", 3, -1, -1, 6, "01/01/2026 12:00:00"},
        RepairCase{"EmptyInstallDateIsNow", R"({"time": {"installDate": "", "offline": "x"}})", 3, -1, -1, 0,
                   "01/01/2026 12:00:00"},
        RepairCase{"InstallDateKept", R"({"time": {"installDate": "05/06/2024 07:08:09"}})", 3, -1, -1, 0,
                   "05/06/2024 07:08:09"},
        RepairCase{"MissingKindStaysLocked", R"({"spiders": {"warrior": {"count": 2, "level": 1}}})", 3, -1,
                   -1, 0, "01/01/2026 12:00:00"},
        RepairCase{"UnknownKeysIgnored", R"({"futureRecord": {"a": 1}, "potions": {"heal": 2, "mana": 5}})",
                   3, -1, -1, 2, "01/01/2026 12:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Defaults apply field by field. The player record is present with its branch id alone, so that id
// is kept while the branch list and the upgrades come from a new player.
TEST_F(SaveDataObjectPrefsTest, AMissingRecordReadsAsTheNewPlayersRecord)
{
    Store(R"({"version": "1.0.1", "player": {"currentBranchId": 2}})");
    writer.Load();
    EXPECT_EQ(Cached().player.currentBranchId, 2);
    ASSERT_EQ(Cached().player.mutationBranches.size(), 1u);
    EXPECT_EQ(Cached().player.mutationBranches[0].level, 1);
    EXPECT_EQ(Cached().player.parameterUpgrades.size(), 8u);
    EXPECT_EQ(Cached().spiders.warrior.level, 0);
    EXPECT_TRUE(Cached().nest.ovipositor.isLocked);
}

// A null is treated like a missing value and does not make the document unreadable. The neighbours
// of each null must keep their stored values, such as meat 120 beside a null mutagen.
TEST_F(SaveDataObjectPrefsTest, ANullRecordOrFieldReadsAsItsDefaultAndTheRestIsRestored)
{
    const std::string text = R"({"version": null, "potions": null, "zones": null,
        "quest": {"blockID": 3, "questID": null, "progress": 4},
        "currency": {"meat": 120, "mutagen": null},
        "player": {"currentBranchId": 1, "mutationBranches": [{"id": 1, "level": 3, "experience": null}],
                   "parameterUpgrades": null},
        "spiders": {"warrior": {"count": 5, "level": null}}, "nest": null})";
    Store(text);
    writer.Load();
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), 0) << "nothing is set aside";
    EXPECT_FALSE(tw->Prefs().HasKey(SaveDataObjectPrefs::CORRUPT_PREFS_KEY));
    EXPECT_EQ(Stored(), text) << "loading at start-up stores nothing";

    // An empty version counts as older than 1.0.1. The migration still changes nothing here, since
    // the branch's experience reads as 0.
    EXPECT_EQ(Cached().version, "");
    EXPECT_EQ(Cached().potions.heal, 0);
    EXPECT_TRUE(Cached().zones.empty());
    EXPECT_EQ(Cached().quest.blockID, 3);
    EXPECT_EQ(Cached().quest.questID, 0);
    EXPECT_EQ(Cached().quest.progress, 4);
    EXPECT_EQ(Cached().currency.meat, 120);
    EXPECT_EQ(Cached().currency.mutagen, 0);
    EXPECT_EQ(Cached().player.currentBranchId, 1);
    ASSERT_EQ(Cached().player.mutationBranches.size(), 1u);
    EXPECT_EQ(Cached().player.mutationBranches[0].level, 3);
    EXPECT_EQ(Cached().player.mutationBranches[0].experience, 0);
    EXPECT_EQ(Cached().player.parameterUpgrades.size(), 8u);
    EXPECT_EQ(Cached().spiders.warrior.count, 5);
    // Compared with a newly built SpiderType, so the expectation follows the type's default if
    // that changes.
    EXPECT_EQ(Cached().spiders.warrior.level, Saves::SpiderData::SpiderType{}.level);
    EXPECT_EQ(Cached().nest.ovipositor.slots, 3);
    EXPECT_TRUE(Cached().nest.ovipositor.isLocked);
}

struct VersionCase
{
    const char* a;
    const char* b;
    int expected;
};

class CompareVersionsTest : public ::testing::TestWithParam<VersionCase>
{
};

// Each pair is also compared the other way round and must give the opposite sign, so the table
// lists one direction.
TEST_P(CompareVersionsTest, ComparesPartByPartAsWholeNumbers)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(SaveDataObjectPrefs::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(SaveDataObjectPrefs::CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
}

// Missing parts count as 0, so "1.2" equals "1.2.0", and parts compare as numbers, so "1.10" is
// above "1.9". A part that is no number or too large also counts as 0: "1.x.5" reads as 1.0.5 and
// beats 1.0.4. A negative part is read as such, which puts "1.-1" below "1.0".
INSTANTIATE_TEST_SUITE_P(Versions, CompareVersionsTest,
                         ::testing::Values(VersionCase{"1.2", "1.2.0", 0}, VersionCase{"", "0", 0},
                                           VersionCase{"", "0.0.0", 0}, VersionCase{"1.10", "1.9", 1},
                                           VersionCase{"1.0", "1.0.1", -1}, VersionCase{"1.1", "1.0.9", 1},
                                           VersionCase{"2", "10", -1}, VersionCase{"1.a", "1.0", 0},
                                           VersionCase{"1.x.5", "1.0.4", 1}, VersionCase{"1..2", "1.0.2", 0},
                                           VersionCase{"1.99999999999", "1.0", 0},
                                           VersionCase{"1.-1", "1.0", -1}, VersionCase{"3.0.1", "3.0.1", 0}));

// One branch in a stored document, with the two versions that decide whether it is migrated.
struct MigrationCase
{
    const char* name;
    const char* documentVersion;
    const char* appVersion;
    int branchId;
    int level;
    int experience;
    int expected;
};

class SaveDataObjectPrefsMigrationTest : public SaveDataObjectPrefsTest,
                                         public ::testing::WithParamInterface<MigrationCase>
{
};

TEST_P(SaveDataObjectPrefsMigrationTest, BringsOldLastBranchExperienceBelowItsThreshold)
{
    const MigrationCase& c = GetParam();
    // Must be set before Load, which compares it with the document's version.
    appSettings->version = c.appVersion;
    Store(std::string(R"({"version": ")") + c.documentVersion +
          R"(", "player": {"mutationBranches": [{"id": )" + std::to_string(c.branchId) + R"(, "level": )" +
          std::to_string(c.level) + R"(, "experience": )" + std::to_string(c.experience) + "}]}}");
    writer.Load();
    ASSERT_EQ(Cached().player.mutationBranches.size(), 1u);
    EXPECT_EQ(Cached().player.mutationBranches[0].experience, c.expected);
}

// An older document has a childless branch lowered to nine tenths of its level's threshold when
// its experience is above it. Branch 1 at level 0 has the threshold 1000, so 1500 becomes 900; at
// level 1 it is 1555, and 1399.5 is cut to 1399. Being exactly at the threshold, 1555, changes
// nothing. Branch 7 is not in the tree and is left alone.
INSTANTIATE_TEST_SUITE_P(
    Branches, SaveDataObjectPrefsMigrationTest,
    ::testing::Values(MigrationCase{"OlderDocumentRepaired", "1.0", "1.0.1", 1, 0, 1500, 900},
                      MigrationCase{"SameVersionUntouched", "1.0.1", "1.0.1", 1, 0, 1500, 1500},
                      MigrationCase{"NewerDocumentUntouched", "1.1", "1.0.9", 1, 0, 1500, 1500},
                      MigrationCase{"BranchWithChildrenUntouched", "1.0", "1.0.1", 2, 0, 1500, 1500},
                      MigrationCase{"RootUntouched", "1.0", "1.0.1", 0, 2, 5000, 5000},
                      MigrationCase{"AtThresholdUntouched", "1.0", "1.0.1", 1, 1, 1555, 1555},
                      MigrationCase{"BelowThresholdUntouched", "1.0", "1.0.1", 1, 2, 1999, 1999},
                      MigrationCase{"LevelClampedToTheLast", "1.0", "1.0.1", 3, 9, 4000, 2700},
                      MigrationCase{"TruncatedTowardZero", "", "1.0.1", 1, 1, 1600, 1399},
                      MigrationCase{"UnknownBranchUntouched", "1.0", "1.0.1", 7, 0, 99999, 99999}),
    [](const auto& info) { return std::string(info.param.name); });

// The root comes first and is passed over, which must not end the walk. Branch 1 at level 2 has
// the threshold 2000, so 2111 becomes 1800; branch 3 at level 0 has 2500, so 2600 becomes 2250.
TEST_F(SaveDataObjectPrefsTest, TheMigrationVisitsEveryBranchInOrder)
{
    appSettings->version = "2.0";
    Store(R"({"version": "1.9", "player": {"mutationBranches": [
        {"id": 0, "level": 2, "experience": 1000}, {"id": 1, "level": 2, "experience": 2111},
        {"id": 3, "level": 0, "experience": 2600}]}})");
    writer.Load();
    const auto& branches = Cached().player.mutationBranches;
    ASSERT_EQ(branches.size(), 3u);
    EXPECT_EQ(branches[0].experience, 1000);
    EXPECT_EQ(branches[1].experience, 1800);
    EXPECT_EQ(branches[2].experience, 2250);
}

// The same branch values become 900 when a tree is set. Without one there are no thresholds to
// compare with, so Load has to skip the step and not use the null pointer.
TEST_F(SaveDataObjectPrefsTest, WithoutATreeTheMigrationChangesNothing)
{
    writer.playerMutations = nullptr;
    Store(
        R"({"version": "1.0", "player": {"mutationBranches": [{"id": 1, "level": 0, "experience": 1500}]}})");
    writer.Load();
    EXPECT_EQ(Cached().player.mutationBranches[0].experience, 1500);
}

// A damaged stored document must never cost the player their progress, and a later damaged one must not
// cost them the earlier: each is kept under a key of its own.
TEST_F(SaveDataObjectPrefsTest, EveryUnreadableStoredDocumentIsSetAsideAndTheGameStartsNew)
{
    // Nesting this deep crashed the game on every start while the text stayed in place.
    const std::string deep =
        "{\"quest\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"x\": 1}";
    // Five ways to be unreadable: text cut off, an array or a string where an object belongs, a
    // field of the wrong type, and extreme nesting.
    const std::vector<std::string> texts{"{\"quest\": {\"blockID\": 3,", "[1, 2]", "\"text\"",
                                         R"({"quest": {"blockID": "three"}})", deep};
    // Built from the test clock, which does not move during the loop. Every copy therefore wants
    // the same key, and this is what forces the numbered endings.
    const std::string base = "PrefsSaves-corrupt-20260101T120000";
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const std::string& text = texts[i];
        SCOPED_TRACE(text.substr(0, 40));
        tw.Log().Clear();
        Store(text);
        writer.Load();
        // The first copy gets the plain key, the second ends in "-2", the third in "-3".
        const std::string key = i == 0 ? base : base + "-" + std::to_string(i + 1);
        EXPECT_EQ(tw->Prefs().GetString(key), text);
        // Looks at what reached the backend, not at preferences in memory. The copy must be
        // flushed at once, because the original text is replaced in the same Load.
        const auto& saved = tw.PrefsBackend().Saved();
        auto kept = saved.find(key);
        ASSERT_NE(kept, saved.end()) << "the copy is flushed at once";
        EXPECT_EQ(std::get<std::string>(kept->second), text);
        EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(tw.Log().Contains(key, engine::LogLevel::Error));
        EXPECT_EQ(Cached().quest.blockID, 0);
        EXPECT_EQ(Cached().time.installDate, "01/01/2026 12:00:00");
        EXPECT_EQ(Stored(), writer.SavesString()) << "the new game's document is stored as on a first start";
        // Reads all earlier copies again after each new one, so a reused key would show up on the
        // step that caused it.
        for (size_t j = 0; j < i; ++j)
            EXPECT_EQ(tw->Prefs().GetString(j == 0 ? base : base + "-" + std::to_string(j + 1)), texts[j])
                << "an earlier document was overwritten";
    }
}

TEST_F(SaveDataObjectPrefsTest, ACloudDocumentBecomesTheCacheAndIsStoredWithoutFlush)
{
    writer.Load();
    const int flushes = tw.PrefsBackend().SaveCount();
    // The same repairs apply as at start-up, so 1 slot becomes 3. Unlike a start-up load of
    // readable text, this one also writes the repaired document to preferences.
    ASSERT_TRUE(writer.Load(
        R"({"version": "1.0.1", "currency": {"meat": 77}, "nest": {"ovipositor": {"slots": 1}}})", true));
    EXPECT_EQ(Cached().currency.meat, 77);
    EXPECT_EQ(Cached().nest.ovipositor.slots, 3);
    EXPECT_EQ(Stored(), writer.SavesString());
    EXPECT_NE(Stored().find("\"meat\":77"), std::string::npos);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes);
}

TEST_F(SaveDataObjectPrefsTest, AnUnreadableCloudDocumentChangesNothing)
{
    Store(R"({"version": "1.0.1", "currency": {"meat": 12}})");
    writer.Load();
    // Keeps the cached object itself, so the later comparison shows that the cache was not
    // swapped, even for an equal document.
    const std::shared_ptr<Saves::SaveData> before = writer.CachedSaves();
    const std::string stored = Stored();
    // A single bad field is enough to refuse the whole document: 1.5 does not fit the whole-number
    // meat, and nothing of that text is taken over.
    for (const char* text : {"not json at all", "[]", "42", "", R"({"currency": {"meat": 1.5}})"})
    {
        SCOPED_TRACE(text);
        tw.Log().Clear();
        EXPECT_FALSE(writer.Load(text, true));
        EXPECT_EQ(writer.CachedSaves(), before);
        EXPECT_EQ(Cached().currency.meat, 12);
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(SaveDataObjectPrefsTest, SaveFlushesOnlyWhenForced)
{
    writer.Load();
    // A copy is changed, not the cached document, so that Save has a different object to put in
    // its place.
    auto document = std::make_shared<Saves::SaveData>(*writer.CachedSaves());
    document->currency.mutagen = 5;
    const int flushes = tw.PrefsBackend().SaveCount();
    writer.Save(document, false);
    // Save keeps the very pointer it was given, so the caller and the writer share the document
    // afterwards.
    EXPECT_EQ(writer.CachedSaves(), document);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes);
    EXPECT_NE(Stored().find("\"mutagen\":5"), std::string::npos);
    // This form takes no document and writes the cached one; forcing it adds exactly one flush.
    writer.Save(true);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes + 1);
}

// With nothing stored, Clear must not create a document or a cache. With one stored, it replaces
// both the cache and the stored text with defaults, so the key remains.
TEST_F(SaveDataObjectPrefsTest, ClearStartsAgainFromDefaultsOnlyWhenADocumentIsStored)
{
    writer.Clear();
    EXPECT_FALSE(tw->Prefs().HasKey(SaveDataObjectPrefs::PREFS_KEY));
    EXPECT_EQ(writer.CachedSaves(), nullptr);

    Store(R"({"currency": {"meat": 3}})");
    writer.Load();
    EXPECT_EQ(Cached().currency.meat, 3);
    writer.Clear();
    EXPECT_EQ(Cached().currency.meat, 0);
    EXPECT_EQ(Stored(), writer.SavesString());
}

} // namespace
