/*
 * Checks the shipped quest line and the shipped mutation tree, loaded from the content directory,
 * and then how a malformed quest list is refused. The first two tests read the real assets: block
 * sizes, fixed positions, titles, and whether level quests can be finished on every leaf branch.
 * The parameterised test builds small JSON assets in memory instead and expects a ContentError
 * whose text holds the path of the offending field. Each test makes its own world.
 */
#include "engine/assets/AssetStore.h"
#include "engine/fields/ContentError.h"
#include "engine/l10n/Localization.h"
#include "game/player/data/mutations/BranchData.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/quests/data/QuestList.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using QuestSystem::QuestType;
using QuestSystem::Data::QuestList;
using silk::test::TestWorld;
using silk::test::TestWorldOptions;

// Both lookups use at(), so a position missing from the content throws and fails the test instead
// of reading out of bounds.
QuestType TypeAt(const QuestList& list, int block, int quest)
{
    return list.blocks.at(block).data.at(quest)->Type;
}

TEST(QuestContent, TheLineHasItsBlocksAndTheKindsTheGameExpectsWhereItExpectsThem)
{
    TestWorld tw(TestWorldOptions{SILK_CONTENT_DIR});
    const QuestList* list = tw->Assets().Load<QuestList>("Data/Settings/QuestList");
    ASSERT_NE(list, nullptr);
    // Fatal on a mismatch, because the checks below index blocks 0 to 2 without a bounds check.
    ASSERT_EQ(list->BlocksCount(), 8);
    EXPECT_EQ(list->GetQuestsCount(), 41);
    EXPECT_EQ(list->blocks[0].Count(), 6);
    EXPECT_EQ(list->blocks[1].Count(), 7);
    EXPECT_EQ(list->blocks[2].Count(), 4);

    // Positions other parts of the game read.
    const struct
    {
        int block, quest;
        QuestType type;
    } fixed[] = {{0, 0, QuestType::KillHuman},
                 {0, 1, QuestType::CollectCocoon},
                 {0, 2, QuestType::FillBarn},
                 {0, 3, QuestType::PlantEgg},
                 {0, 4, QuestType::ProtectEgg},
                 {0, 5, QuestType::Transformation},
                 {1, 1, QuestType::FillHole},
                 {1, 2, QuestType::UpgradeYourself},
                 {1, 5, QuestType::BuildNest},
                 {2, 0, QuestType::DestroyCamp},
                 {3, 0, QuestType::CollectMutagenFromGenerator},
                 {3, 1, QuestType::UnlockKnight},
                 {3, 2, QuestType::DestroyLaboratory},
                 {4, 2, QuestType::BuildOvipositor}};
    for (const auto& f : fixed)
        EXPECT_EQ(TypeAt(*list, f.block, f.quest), f.type) << "(" << f.block << ", " << f.quest << ")";

    // Every build kind once, every title localised.
    std::multiset<QuestType> kinds;
    engine::Localization& l10n = tw->Service<engine::Localization>();
    for (const auto& block : list->blocks)
        for (const auto* quest : block.data)
        {
            kinds.insert(quest->Type);
            const std::string key = "Quest_" + quest->Name();
            // A lookup that gives back the key itself is taken as a missing title.
            EXPECT_NE(l10n.GetLocalizedString("LocalizationTable", key), key);
        }
    // A count of exactly one fails both for a kind that was dropped (0) and for one that was
    // placed twice (2).
    for (QuestType once : {QuestType::BuildNest, QuestType::BuildTower, QuestType::BuildOvipositor,
                           QuestType::FillHole, QuestType::ProtectEgg, QuestType::Transformation})
        EXPECT_EQ(kinds.count(once), 1u) << static_cast<int>(once);
}

// A level quest asks for a level past its requirement: whichever leaf of the mutation tree the player
// grows into, its last level must be past every level quest's requirement, or the line stops there.
TEST(QuestContent, EveryLevelQuestAsksForALevelEachBranchOfTheTreeReaches)
{
    TestWorld tw(TestWorldOptions{SILK_CONTENT_DIR});
    const QuestList* list = tw->Assets().Load<QuestList>("Data/Settings/QuestList");
    auto* tree = tw->Assets().Load<Player::Data::Mutations::PlayerMutations>("Data/Settings/PlayerMutations");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(tree, nullptr);
    int leaves = 0;
    for (Player::Data::Mutations::BranchData* data : tree->branches)
    {
        ASSERT_NE(data, nullptr);
        Player::Data::Mutations::Branch& leaf = data->Branch;
        // A branch with children can still be grown out of, so its last level is not where the
        // player ends up.
        if (!leaf.ChildrenIds.empty()) continue;
        ++leaves;
        // On an empty list the index below would be -1 and back() would be undefined.
        ASSERT_FALSE(leaf.PlayerLevels.empty()) << leaf.Id;
        const int32_t last = static_cast<int32_t>(leaf.PlayerLevels.size()) - 1;
        // Puts the shared tree asset on this leaf at its last level, a zero-based index: twelve
        // levels give 11. Each leaf sets the tree again before its level is read.
        tree->Init(leaf.Id, last, leaf.PlayerLevels.back().Experience);
        const int32_t top = tree->Level();
        for (const auto& block : list->blocks)
            for (const auto* quest : block.data)
            {
                if (quest->Type != QuestType::LevelUp) continue;
                // Strictly greater: with a top level of 11, a requirement of 10 passes and one of
                // 11 fails.
                EXPECT_GT(top, quest->LevelRequirement)
                    << quest->UniqueID << " on the branch " << leaf.Id << ", whose last level is " << top;
            }
    }
    // Without a single leaf the loop would check nothing and still pass.
    EXPECT_GT(leaves, 0);
}

struct BrokenCase
{
    // Becomes the test's name suffix, so it must be unique and a valid identifier part.
    const char* name;
    // A JSON array pasted as it stands into the list's "blocks" field.
    const char* blocks;
    const char* field;
};

class QuestContentBrokenTest : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(QuestContentBrokenTest, ABrokenLineIsAContentErrorNamingItsField)
{
    TestWorld tw;
    // The quests are added outside the try, so each must be accepted on its own; the error has to
    // come from the list that uses it.
    tw->Assets().AddFromText(
        "Data/Quests/A",
        R"({"type": "QuestData", "fields": {"UniqueID": "A", "Type": 10, "TargetCount": 2}})");
    // A different asset path with the UniqueID of the quest above, which separates a duplicated id
    // from the same asset listed twice.
    tw->Assets().AddFromText(
        "Data/Quests/B",
        R"({"type": "QuestData", "fields": {"UniqueID": "A", "Type": 2, "TargetCount": 1}})");
    tw->Assets().AddFromText(
        "Data/Quests/Zero",
        R"({"type": "QuestData", "fields": {"UniqueID": "Z", "Type": 2, "TargetCount": 0}})");
    tw->Assets().AddFromText(
        "Data/Quests/Odd",
        R"({"type": "QuestData", "fields": {"UniqueID": "O", "Type": 42, "TargetCount": 1}})");
    tw->Assets().AddFromText(
        "Data/Quests/Untyped",
        R"({"type": "QuestData", "fields": {"UniqueID": "U", "Type": 17, "TargetCount": 1}})");
    const BrokenCase& c = GetParam();
    try
    {
        tw->Assets().AddFromText("Data/Settings/QuestList",
                                 std::string(R"({"type": "QuestList", "fields": {"blocks": )") + c.blocks +
                                     "}}");
        // Reached only if the list was accepted; any exception other than ContentError leaves the
        // test and fails it as well.
        FAIL() << "accepted " << c.name;
    }
    catch (const engine::ContentError& e)
    {
        EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
}

// Paths count from zero, and a repeat is reported at its later place: the same quest in two blocks
// is named at blocks[1].data[0].
INSTANTIATE_TEST_SUITE_P(
    Lines, QuestContentBrokenTest,
    ::testing::Values(
        BrokenCase{"EmptyBlock", R"([{"data": ["Data/Quests/A"]}, {"data": []}])", "blocks[1].data"},
        BrokenCase{"ZeroTarget", R"([{"data": ["Data/Quests/Zero"]}])", "blocks[0].data[0].TargetCount"},
        BrokenCase{"UnknownKind", R"([{"data": ["Data/Quests/Odd"]}])", "blocks[0].data[0].Type"},
        BrokenCase{"SameQuestTwice", R"([{"data": ["Data/Quests/A"]}, {"data": ["Data/Quests/A"]}])",
                   "blocks[1].data[0]"},
        BrokenCase{"DuplicatedId", R"([{"data": ["Data/Quests/A", "Data/Quests/B"]}])",
                   "blocks[0].data[1].UniqueID"},
        BrokenCase{"UntypedKill", R"([{"data": ["Data/Quests/Untyped"]}])", "blocks[0].data[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
