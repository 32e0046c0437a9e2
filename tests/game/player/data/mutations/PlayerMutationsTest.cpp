/*
 * Exercises the tree of mutation branches together with the save writer it stores through. The
 * fixture builds a root with two children, links tree and writer to each other and loads a
 * document, so a branch change can be followed from the live branch to the cached records, the
 * stored text and the change event. Live branch values and saved records are separate state, and
 * many tests let them differ to show which of the two a method reads. Init has to choose a branch
 * before levels, changes or switches mean anything. The last test runs similar checks on the
 * shipped content instead of the built tree.
 */
#include "game/player/data/mutations/PlayerMutations.h"
#include "engine/assets/AssetStore.h"
#include "engine/fields/RecordCodec.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/ApplicationSettings.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/player/data/mutations/SpikesMutation.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Player::Data::Mutations::Branch;
using Player::Data::Mutations::BranchData;
using Player::Data::Mutations::PlayerMutations;
using Player::Data::Mutations::SpikesMutation;
using Saves::SaveDataObjectPrefs;
using Record = Saves::PlayerData::MutationBranch;
using silk::test::TestWorld;

// A root of five level entries (player levels 1 to 4) with two children; the spikes child is a
// SpikesMutation.
class PlayerMutationsTest : public ::testing::Test
{
protected:
    // The order matters: the settings with the version are in the store before the writer loads,
    // the branches exist before the tree lists them, and tree and writer point at each other
    // before Load gives the tests a cached document to work on.
    PlayerMutationsTest()
    {
        auto settings = std::make_unique<ApplicationSettings>();
        settings->version = "1.0.1";
        tw->Assets().Add(ApplicationSettings::RESOURCE_PATH, std::move(settings));

        // Each level entry is an icon and the experience at which that level ends. An empty icon
        // marks a level that the evolution data leaves out.
        root = AddBranch<BranchData>("Root", 0, -1, {1, 2},
                                     {{"r1", 100}, {"", 200}, {"", 400}, {"r3", 700}, {"", 1000}});
        poison =
            AddBranch<BranchData>("Poison", 1, 0, {}, {{"p0", 1500}, {"", 2100}, {"p2", 2800}, {"", 3600}});
        spikes = AddBranch<SpikesMutation>("Spikes", 2, 0, {}, {{"s0", 1400}, {"", 1800}, {"", 2300}});

        auto mutations = std::make_unique<PlayerMutations>();
        // The root comes first because Init falls back to the first branch of this list.
        mutations->branches = {root, poison, spikes};
        tree = static_cast<PlayerMutations*>(
            tw->Assets().Add("Data/Settings/PlayerMutations", std::move(mutations)));
        auto prefs = std::make_unique<SaveDataObjectPrefs>();
        prefs->playerMutations = tree;
        writer = static_cast<SaveDataObjectPrefs*>(
            tw->Assets().Add("Data/Settings/SaveDataObjectPrefs", std::move(prefs)));
        // The tree reaches the save document through this link, while the writer reaches the tree
        // through playerMutations; both directions are needed.
        tree->savesDataScriptableObject = writer;
        writer->Load();

        // Each change is noted as the new branch's id and the flag given to ChangeBranch, so tests
        // can check both how often the event fires and what it carries.
        tree->OnChangeBranch.Add([this](int32_t id, bool text) { changes.emplace_back(id, text); });
    }

    // Fills in the branch before handing the asset to the store, and returns it as its concrete
    // type so that the spikes child can be used as a SpikesMutation. The pointers kept by the
    // fixture are plain ones into the store, so they are good only as long as tw lives.
    template <class T>
    T* AddBranch(const std::string& name, int32_t id, int32_t parent, std::vector<int32_t> children,
                 std::vector<Branch::LevelData> levels)
    {
        auto data = std::make_unique<T>();
        data->Branch.Id = id;
        data->Branch.ParentId = parent;
        data->Branch.ChildrenIds = std::move(children);
        data->Branch.PlayerLevels = std::move(levels);
        data->Branch.Icon = "icon-" + name;
        return static_cast<T*>(tw->Assets().Add("Data/Settings/Mutations/" + name, std::move(data)));
    }

    // Refers into the writer's cached document, so changing it changes what the tree reads next,
    // without touching the stored text.
    Saves::PlayerData& Player() { return writer->CachedSaves()->player; }
    std::string Stored() { return tw->Prefs().GetString(SaveDataObjectPrefs::PREFS_KEY); }

    // The root at its last level with experience past its last threshold, then the mutation into poison.
    void MutateIntoPoison()
    {
        // 1050 lies 50 past the root's last threshold of 1000. The surplus makes it visible which
        // record keeps the full experience and which is held to the threshold.
        tree->Init(0, 4, 1050);
        tree->ChangeBranch(1, true);
    }

    TestWorld tw;
    BranchData* root = nullptr;
    BranchData* poison = nullptr;
    SpikesMutation* spikes = nullptr;
    PlayerMutations* tree = nullptr;
    SaveDataObjectPrefs* writer = nullptr;
    std::vector<std::pair<int32_t, bool>> changes;
};

void ExpectRecord(const Saves::PlayerData& player, size_t index, int32_t id, int32_t level,
                  int32_t experience)
{
    // A fatal assertion leaves only this helper, which is enough to prevent reading past the end
    // of the records; the calling test carries on.
    ASSERT_LT(index, player.mutationBranches.size());
    EXPECT_EQ(player.mutationBranches[index].id, id) << index;
    EXPECT_EQ(player.mutationBranches[index].level, level) << index;
    EXPECT_EQ(player.mutationBranches[index].experience, experience) << index;
}

TEST_F(PlayerMutationsTest, TheLevelCountsEveryAncestorsLevels)
{
    struct Case
    {
        int32_t id;
        int32_t branchLevel;
        int32_t playerLevel;
    };
    // An ancestor counts with all its level entries, the current branch with its own level. Poison
    // at level 3 gives the root's 5 entries + 3 = 8, while the root alone at level 4 gives just 4.
    const Case cases[] = {{0, 1, 1}, {0, 4, 4}, {1, 0, 5}, {1, 3, 8}, {2, 2, 7}};
    for (const Case& c : cases)
    {
        tree->Init(c.id, c.branchLevel, 0);
        EXPECT_EQ(tree->Level(), c.playerLevel) << c.id << " " << c.branchLevel;
    }

    // Without a current branch the player still counts as level 1.
    tree->SetCurrentBranch(nullptr);
    EXPECT_EQ(tree->Level(), 1);

    // A parent the tree does not hold ends the walk; parents that loop end it too.
    poison->Branch.ParentId = 9;
    tree->Init(1, 2, 0);
    EXPECT_EQ(tree->Level(), 2);
    // Poison and spikes now name each other as parent. The exact sum is left open; what counts is
    // that the call returns, and that it has counted something beyond poison's own level 2.
    poison->Branch.ParentId = 2;
    spikes->Branch.ParentId = 1;
    EXPECT_GT(tree->Level(), 2);
}

TEST_F(PlayerMutationsTest, InitFallsBackToTheFirstBranchAtLevelOne)
{
    tree->Init(1, 2, 1800);
    ASSERT_EQ(tree->CurrentBranch(), &poison->Branch);
    EXPECT_EQ(poison->Branch.Level, 2);
    EXPECT_EQ(poison->Branch.Experience, 1800);
    EXPECT_EQ(tree->GetCurrentBranchData(), poison);

    // Id 7 is not in the tree, so the level 3 and experience 900 passed with it are dropped as
    // well: they belong to no known branch, and the root starts over at 1 and 0.
    tree->Init(7, 3, 900);
    ASSERT_EQ(tree->CurrentBranch(), &root->Branch);
    EXPECT_EQ(root->Branch.Level, 1);
    EXPECT_EQ(root->Branch.Experience, 0);

    tree->AddExperience(40);
    tree->LevelUp();
    EXPECT_EQ(root->Branch.Experience, 40);
    EXPECT_EQ(root->Branch.Level, 2);

    // A tree without branches has nothing to fall back to. Its queries give neutral answers, and
    // the two calls at the end have to return without touching a current branch.
    PlayerMutations empty;
    empty.Init(0, 1, 0);
    EXPECT_EQ(empty.CurrentBranch(), nullptr);
    EXPECT_EQ(empty.GetCurrentBranchData(), nullptr);
    EXPECT_EQ(empty.Level(), 1);
    EXPECT_EQ(empty.MinLevelExperience(), 0);
    empty.AddExperience(5);
    empty.LevelUp();
}

TEST_F(PlayerMutationsTest, ALevelStartsAtThePreviousThreshold)
{
    struct Case
    {
        int32_t id;
        int32_t level;
        std::vector<Record> saved;
        int32_t minimum;
    };
    // Level n starts at the threshold of entry n - 1: the root at level 3 reads entry 2, which is
    // 400. A child at level 0 has no earlier entry of its own, so it reads its parent's thresholds
    // at the level in the parent's record.
    const Case cases[] = {
        {0, 1, {}, 100}, // the root's level 0 only marks where level 1 starts
        {0, 0, {}, 100},
        {0, 3, {}, 400},
        {1, 2, {}, 2100},
        {1, 0, {{0, 4, 1000}}, 1000},  // a child starts where its parent ended
        {1, 0, {{0, 2, 300}}, 400},    // ... at the parent's saved level
        {1, 0, {{2, 0, 1000}}, 100},   // no parent record: the parent's level 0
        {1, 0, {{0, 99, 1000}}, 1000}, // a saved level past the parent's levels reads its last
    };
    for (const Case& c : cases)
    {
        // The parent's level comes from the saved records, so these are replaced for every case;
        // the parent's live level plays no part in the expected values.
        Player().mutationBranches = c.saved;
        tree->Init(c.id, c.level, 0);
        EXPECT_EQ(tree->MinLevelExperience(), c.minimum) << c.id << " " << c.level;
    }
}

TEST_F(PlayerMutationsTest, AMutationSavesTheParentTheChosenChildAndItsSibling)
{
    // Taken after the fixture's own load, so that only flushes caused by the mutation would show.
    const int flushes = tw.PrefsBackend().SaveCount();
    MutateIntoPoison();

    EXPECT_EQ(tree->CurrentBranch(), &poison->Branch);
    EXPECT_EQ(poison->Branch.Level, 0);
    // The chosen child carries on with the full 1050, while parent and sibling are both set to the
    // parent's last threshold, 1000. A later switch to the sibling therefore starts it at the
    // beginning of its first level.
    EXPECT_EQ(poison->Branch.Experience, 1050);
    // The root's 5 entries plus poison's level 0, one more than the player's level 4 before the
    // mutation.
    EXPECT_EQ(tree->Level(), 5);
    EXPECT_EQ(root->Branch.Level, 4);
    EXPECT_EQ(root->Branch.Experience, 1000);
    EXPECT_EQ(spikes->Branch.Level, 0);
    EXPECT_EQ(spikes->Branch.Experience, 1000);

    EXPECT_EQ(Player().currentBranchId, 1);
    ASSERT_EQ(Player().mutationBranches.size(), 3u);
    // The root's record is already in the list and is updated in place at index 0. The sibling is
    // appended next and the chosen child last, so the ids read 0, 2, 1; later tests rely on these
    // positions.
    ExpectRecord(Player(), 0, 0, 4, 1000);
    ExpectRecord(Player(), 1, 2, 0, 1000);
    ExpectRecord(Player(), 2, 1, 0, 1050);

    // Stored at once, without a flush.
    EXPECT_EQ(Stored(), writer->SavesString());
    EXPECT_EQ(Stored(), engine::RecordToJsonText(*writer->CachedSaves()));
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), flushes);

    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(1, true));
}

TEST_F(PlayerMutationsTest, TheSiblingIsOfferedForASwitchWithItsProgress)
{
    // Mutating first creates the sibling's record, without which no switch is offered.
    MutateIntoPoison();
    PlayerMutations::SwitchCandidate candidate = tree->GetAvailableBranchForSwitch();
    EXPECT_EQ(candidate.id, 2);
    EXPECT_EQ(candidate.level, 0);
    EXPECT_FLOAT_EQ(candidate.progress, 0.0f);

    // Spikes at level 0 runs from the parent's end, 1000, to its own first threshold, 1400. At
    // 1300 that is 300 / 400 = 0.75. The changed value is the live one; the record still says
    // 1000.
    spikes->Branch.Experience = 1300;
    EXPECT_FLOAT_EQ(tree->GetAvailableBranchForSwitch().progress, 0.75f);

    // A level whose end is not above its start (thresholds authored equal or out of order) has no inside
    // to be partway through: no progress, and no division by zero.
    for (int end : {1000, 900, 0})
    {
        SCOPED_TRACE(end);
        spikes->Branch.PlayerLevels[0].Experience = end;
        candidate = tree->GetAvailableBranchForSwitch();
        EXPECT_EQ(candidate.id, 2);
        EXPECT_EQ(candidate.progress, 0.0f);
    }

    // Nothing at the root, nor for a sibling without a record.
    tree->Init(0, 2, 150);
    EXPECT_EQ(tree->GetAvailableBranchForSwitch().id, -1);
    // Only the parent and poison have records here. Spikes is still a sibling in the tree, but
    // without a record the candidate is empty: id and level -1, progress 0.
    Player().mutationBranches = {{0, 4, 1000}, {1, 0, 1050}};
    tree->Init(1, 0, 1050);
    candidate = tree->GetAvailableBranchForSwitch();
    EXPECT_EQ(candidate.id, -1);
    EXPECT_EQ(candidate.level, -1);
    EXPECT_EQ(candidate.progress, 0.0f);
}

TEST_F(PlayerMutationsTest, ASwitchSavesTheBranchLeftAndRestoresTheSiblingFromItsRecord)
{
    MutateIntoPoison();
    // Values that differ from poison's record of 0 and 1050, so the later check can only pass if
    // the switch saves the live ones.
    poison->Branch.SetData(3, 3000);
    // The sibling's live values may have drifted; the switch takes the saved ones.
    spikes->Branch.SetData(2, 2000);
    // Drops the event of the mutation, leaving only what the switch raises.
    changes.clear();

    tree->ChangeBranch(2, false);

    EXPECT_EQ(tree->CurrentBranch(), &spikes->Branch);
    EXPECT_EQ(spikes->Branch.Level, 0);
    EXPECT_EQ(spikes->Branch.Experience, 1000);
    // Poison's record keeps its index 2, since a record that exists is replaced where it stands.
    ExpectRecord(Player(), 2, 1, 3, 3000);
    // The document still names the previous branch until the game's next save writes the live one.
    EXPECT_EQ(Player().currentBranchId, 1);
    EXPECT_EQ(Stored(), writer->SavesString());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(2, false));
    EXPECT_EQ(tree->GetCurrentBranchData(), spikes);
    EXPECT_EQ(static_cast<SpikesMutation*>(tree->GetCurrentBranchData())->SpikesCount(), 8);

    // And back: poison comes back at its saved level 3.
    tree->ChangeBranch(1, false);
    // These values come from the record written when poison was left, so a switch there and back
    // loses no progress.
    EXPECT_EQ(poison->Branch.Level, 3);
    EXPECT_EQ(poison->Branch.Experience, 3000);
    // Leaving spikes in turn wrote its live values, which the first switch had already set back to
    // level 0 and 1000.
    ExpectRecord(Player(), 1, 2, 0, 1000);
}

TEST_F(PlayerMutationsTest, AChangeToAnUnknownIdDoesNothing)
{
    MutateIntoPoison();
    changes.clear();
    // Copies, not references: they have to keep the state from before the call for the comparison
    // to mean anything.
    const std::string before = Stored();
    const std::vector<Record> records = Player().mutationBranches;

    // The id is looked up before anything is saved or announced. Otherwise the call could store
    // the current branch or raise an event for a change that does not take place.
    tree->ChangeBranch(7, true);

    EXPECT_EQ(tree->CurrentBranch(), &poison->Branch);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Player().mutationBranches.size(), records.size());
}

TEST_F(PlayerMutationsTest, WithoutADocumentTheBranchStillChangesAndTheFaultIsReported)
{
    // This tree shares the fixture's branches but has no writer, so it can reach no document.
    // ChangeBranch still moves to poison and logs an error, and the calls that depend on records
    // return empty results.
    PlayerMutations lonely;
    lonely.branches = {root, poison, spikes};
    lonely.Init(0, 4, 1050);
    lonely.ChangeBranch(1, true);
    EXPECT_EQ(lonely.CurrentBranch(), &poison->Branch);
    EXPECT_TRUE(tw.Log().Contains("[PlayerMutations] No cached save document", engine::LogLevel::Error));
    EXPECT_EQ(lonely.GetAvailableBranchForSwitch().id, -1);
    EXPECT_TRUE(lonely.GetAllSavedBranchesData().empty());
}

TEST_F(PlayerMutationsTest, TheEvolutionScreenDataFollowsTheRecords)
{
    MutateIntoPoison();
    // Poison's record still says level 0, so the live level and the saved one can be told apart
    // below.
    poison->Branch.Level = 2;
    Player().mutationBranches.push_back({9, 3, 0}); // a branch the tree does not hold is left out

    const auto contexts = tree->GetAllSavedBranchesData();
    // The contexts keep the order of the records (0, 2, 1), not the order of the tree's branches.
    ASSERT_EQ(contexts.size(), 3u);
    EXPECT_EQ(contexts[0].Id, 0);
    EXPECT_EQ(contexts[0].CurrentLevel, 4);
    // Only levels with an icon are listed, each with its original index: of the root's five
    // entries those are 0 and 3.
    ASSERT_EQ(contexts[0].LevelContexts.size(), 2u);
    EXPECT_EQ(contexts[0].LevelContexts[0].Icon, "r1");
    EXPECT_EQ(contexts[0].LevelContexts[0].LevelNumber, 0);
    EXPECT_EQ(contexts[0].LevelContexts[1].Icon, "r3");
    EXPECT_EQ(contexts[0].LevelContexts[1].LevelNumber, 3);
    EXPECT_EQ(contexts[1].Id, 2);
    EXPECT_EQ(contexts[1].CurrentLevel, 0);
    EXPECT_EQ(contexts[2].Id, 1);
    EXPECT_EQ(contexts[2].CurrentLevel, 2); // the live level of the current branch, not the saved 0
    ASSERT_EQ(contexts[2].LevelContexts.size(), 2u);
    EXPECT_EQ(contexts[2].LevelContexts[1].LevelNumber, 2);

    const PlayerMutations::BranchDefaultData known = tree->GetBranchDefaultData(2);
    // The name comes from the second name entry. The expected text is the key itself, which is
    // what a missing entry shows.
    EXPECT_EQ(known.name, "Mutation_2_BranchName2");
    EXPECT_EQ(known.icon, "icon-Spikes");
    // An unknown id gives empty data, not the fallback branch that Init would choose.
    const PlayerMutations::BranchDefaultData unknown = tree->GetBranchDefaultData(5);
    EXPECT_TRUE(unknown.name.empty());
    EXPECT_TRUE(unknown.icon.empty());
}

TEST_F(PlayerMutationsTest, TheSavedBranchComesBackThroughTheStoredDocument)
{
    MutateIntoPoison();
    // 1050 + 400 = 1450, and level 0 becomes 1. So far only the live branch has changed, not its
    // record.
    tree->AddExperience(400);
    tree->LevelUp();
    // What the game's save writes for the player's branch.
    Player().currentBranchId = tree->CurrentBranch()->Id;
    Player().mutationBranches = tree->CurrentBranch()->UpdateBranchInSaves(Player().mutationBranches);
    writer->Save(true);

    // A second writer with its own cache, so the values checked below have come through the stored
    // text and not from the first writer's memory.
    SaveDataObjectPrefs reader;
    reader.playerMutations = tree;
    reader.Load();
    const Saves::PlayerData& saved = reader.CachedSaves()->player;
    EXPECT_EQ(saved.currentBranchId, 1);
    ExpectRecord(saved, 2, 1, 1, 1450);

    // Wipes the live values, so that the final checks can only pass on what the document restores.
    root->Branch.SetData(1, 0);
    poison->Branch.SetData(0, 0);
    const auto record = poison->Branch.FindBranch(saved.mutationBranches);
    ASSERT_TRUE(record.has_value());
    tree->Init(saved.currentBranchId, record->level, record->experience);
    // The root's 5 entries plus poison's restored level 1. The root's own level, reset to 1 just
    // above, does not matter, as an ancestor counts with its entries.
    EXPECT_EQ(tree->Level(), 6);
    EXPECT_EQ(tree->CurrentBranch()->Experience, 1450);
}

TEST_F(PlayerMutationsTest, TheMigrationOfAnOldDocumentReadsThisTree)
{
    // A copy of the current document under an older version than the 1.0.1 in the settings. It is
    // written to the prefs as text, so that Load meets it the way it would meet a player's earlier
    // save.
    Saves::SaveData old = *writer->CachedSaves();
    old.version = "1.0";
    // One record for each outcome: a branch with children, a leaf past its level's threshold, a
    // leaf exactly at it, and an id the tree does not hold.
    old.player.mutationBranches = {{0, 4, 5000}, {1, 1, 2500}, {2, 2, 2300}, {7, 0, 99999}};
    tw->Prefs().SetString(SaveDataObjectPrefs::PREFS_KEY, engine::RecordToJsonText(old));

    writer->Load();
    const Saves::PlayerData& repaired = Player();
    ExpectRecord(repaired, 0, 0, 4, 5000);  // a branch with children is left alone
    ExpectRecord(repaired, 1, 1, 1, 1890);  // 2500 past the threshold 2100: 0.9 x 2100
    ExpectRecord(repaired, 2, 2, 2, 2300);  // at the threshold: unchanged
    ExpectRecord(repaired, 3, 7, 0, 99999); // not in the tree

    EXPECT_TRUE(tree->HasBranch(2));
    EXPECT_FALSE(tree->HasBranch(7));
    EXPECT_TRUE(tree->HasChildBranches(0));
    EXPECT_FALSE(tree->HasChildBranches(1));
    // An unknown id has no children, so it gives the same answer as a leaf; HasBranch is what
    // tells the two apart.
    EXPECT_FALSE(tree->HasChildBranches(7));
    // The level is held to the branch's entries, so -3 reads the first and 10 the last. An unknown
    // id has no entries at all and gives 0.
    EXPECT_EQ(tree->GetLevelExperience(1, -3), 1500);
    EXPECT_EQ(tree->GetLevelExperience(1, 10), 3600);
    EXPECT_EQ(tree->GetLevelExperience(7, 0), 0);
}

// The shipped tree: the writer migrates with it, and it is a sound tree for a first hour of play.
TEST(PlayerMutationsContentTest, TheShippedTreeIsSoundAndTheWriterUsesIt)
{
    TestWorld tw({SILK_CONTENT_DIR});
    auto* writer = tw->Assets().Load<SaveDataObjectPrefs>("Data/Settings/SaveDataObjectPrefs");
    ASSERT_NE(writer, nullptr);
    auto* tree = dynamic_cast<PlayerMutations*>(writer->playerMutations);
    ASSERT_NE(tree, nullptr);
    // Loading the tree by its path has to give the very object the writer refers to. With two
    // instances, the writer would migrate with one tree while play changed the other.
    EXPECT_EQ(tw->Assets().Load<PlayerMutations>("Data/Settings/PlayerMutations"), tree);
    EXPECT_EQ(tree->Writer(), writer);

    // The text lookups below need the tables, so localisation is initialised before the loop.
    tw->Service<engine::Localization>().InitializationOperation();
    for (int32_t id : {0, 1, 2})
    {
        const Branch* branch = tree->GetBranch(id);
        ASSERT_NE(branch, nullptr) << id;
        ASSERT_FALSE(branch->PlayerLevels.empty()) << id;
        // Thresholds have to rise strictly, because two equal ones would make a level of zero
        // length that has no progress to show.
        for (size_t i = 1; i < branch->PlayerLevels.size(); ++i)
            EXPECT_LT(branch->PlayerLevels[i - 1].Experience, branch->PlayerLevels[i].Experience) << id;
        // A parent id of -1 marks the root. Any other branch has to be linked in both directions:
        // it names the parent, and the parent lists it as a child.
        if (branch->ParentId != -1)
        {
            const Branch* parent = tree->GetBranch(branch->ParentId);
            ASSERT_NE(parent, nullptr) << id;
            EXPECT_TRUE(parent->ContainChild(id));
            // A child's level 0 starts at a threshold of the parent, so the child's first
            // threshold has to lie above the parent's last for that level to have any length.
            EXPECT_LT(parent->PlayerLevels.back().Experience, branch->PlayerLevels.front().Experience) << id;
        }
        std::string text;
        for (const char* field : {"BranchName", "BranchName2", "Description"})
            EXPECT_TRUE(tw->Service<engine::Localization>().TryGetLocalizedString(
                Branch::LOCALIZATION_TABLE_NAME, branch->LocalizationKey(field), text))
                << branch->LocalizationKey(field);
    }
    EXPECT_EQ(tree->GetBranch(0)->ParentId, -1);
    EXPECT_EQ(tree->GetBranch(0)->ChildrenIds.size(), 2u);
    auto* spikes = dynamic_cast<SpikesMutation*>(tw->Assets().Load("Data/Settings/Mutations/Branch_2"));
    ASSERT_NE(spikes, nullptr);

    // A new game: the default document's branch record, on the root at level 1.
    writer->Load();
    // The reference is taken after Load, since Load may replace the cached document.
    const Saves::PlayerData& player = writer->CachedSaves()->player;
    tree->Init(player.currentBranchId, player.mutationBranches[0].level,
               player.mutationBranches[0].experience);
    EXPECT_EQ(tree->Level(), 1);
    // At level 1 the start is the threshold of the root's entry 0, so this also requires the
    // shipped root to begin at 0 experience.
    EXPECT_EQ(tree->MinLevelExperience(), 0);
    EXPECT_GT(tree->CurrentBranch()->MaxLevelExperience(), 0);
}

} // namespace
