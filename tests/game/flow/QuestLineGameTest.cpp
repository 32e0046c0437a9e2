// The quest line in the real game scene: the first quest and its banner on a new game, its completion by
// the kill raisers' event, the gates of the HUD counters, and what a save keeps of the line and the player.

#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "game/core/IQuestSubject.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/ui/dialogs/QuestDialog.h"
#include "tests/game/flow/GlobalManagerFixture.h"

#include <gtest/gtest.h>

namespace
{

using QuestSystem::QuestManager;
using QuestSystem::QuestState;
using silk::test::StartupFixture;
using UI::Counters::CounterType;

/// A killed human as the kill raisers hand it to the hub.
class KilledHuman : public engine::Object, public IQuestSubject
{
public:
    Kind QuestSubjectKind() const override { return Kind::Human; }
};

// Gives the tests short access to the quest line, its banner, the HUD counters and the stored
// document. Most helpers dereference what they find, so they may be called only once the game
// scene is up.
class QuestLineGameTest : public StartupFixture
{
protected:
    QuestManager& Quests() { return *QuestManager::Instance(); }
    UI::Dialogs::QuestDialog& Banner()
    {
        return *GameManager::Instance()->dialogsManager->GetDialog<UI::Dialogs::QuestDialog>();
    }
    // The position as (block, quest), so that one comparison covers both numbers and a failure
    // prints them together.
    std::pair<int, int> At() { return {Quests().IDPair().block, Quests().IDPair().quest}; }
    // Parses the prefs as they are at the moment of the call, so a change in the game shows here
    // only after a save.
    engine::Json Stored()
    {
        engine::Json stored;
        EXPECT_TRUE(engine::ParseJson(StoredSaves(), stored, nullptr));
        return stored;
    }
    bool Shown(CounterType type)
    {
        return (*GameManager::Instance()->counters)[type]->GetGameObject().ActiveSelf();
    }
};

TEST_F(QuestLineGameTest, ANewGameShowsTheFirstQuestAndTwoKillsMoveTheLineOn)
{
    BootToGame();
    // The restore ends before the first quest has come up, so the line and its banner get time to
    // appear.
    Seconds(3.5);
    ASSERT_EQ(At(), std::make_pair(0, 0));
    ASSERT_EQ(Quests().CurrentQuest()->State(), QuestState::Active);
    EXPECT_TRUE(Banner().GetGameObject().ActiveSelf());
    EXPECT_EQ(Banner().mainText->GetText(), "Hunt humans");
    EXPECT_EQ(Banner().StepsText(), "0/2");

    // Two subjects for two separate kills: the first moves the banner from 0/2 to 1/2, the second
    // finishes the quest.
    KilledHuman first, second;
    GameManager::Instance()->eventsManager->RaiseActionWithParam(&first);
    Seconds(0.5);
    EXPECT_EQ(Banner().StepsText(), "1/2");
    GameManager::Instance()->eventsManager->RaiseActionWithParam(&second);
    Seconds(2);
    EXPECT_EQ(At(), std::make_pair(0, 1));
    // The position is checked first and the banner a second later, to give its text time to change
    // over.
    Seconds(1);
    EXPECT_EQ(Banner().mainText->GetText(), "Wrap the bodies in cocoons");
    // One wrapped cocoon gives the second quest a progress of 1, so the save below has more than a
    // zero to keep.
    GameManager::Instance()->eventsManager->WrapCocoon();

    GameManager::Instance()->Save(true);
    const engine::Json stored = Stored();
    EXPECT_EQ(stored["quest"]["blockID"], 0);
    EXPECT_EQ(stored["quest"]["questID"], 1);
    EXPECT_EQ(stored["quest"]["progress"], 1);
}

TEST_F(QuestLineGameTest, APauseBeforeTheQuestLineHasTakenUpItsPositionWritesNothing)
{
    // A position well past the start, so that a save of an unread line would differ from the
    // stored text.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 1, "progress": 3}})");
    Boot();
    // Waits for Initialized and not for the whole restore: in this short span the game manager is
    // up while the quest line has not yet taken its position.
    ASSERT_TRUE(
        FramesUntil([] { return GameManager::Instance() && GameManager::Instance()->Initialized(); }));
    ASSERT_FALSE(Quests().IsQuestslineInitalized());
    const std::string before = StoredSaves();
    // The pause is what would trigger a save; play is resumed so that the following frames can
    // bring the line up.
    tw->SetPaused(true);
    tw->SetPaused(false);
    EXPECT_EQ(StoredSaves(), before) << "the line would write a position it has not read yet";
    ASSERT_TRUE(FramesUntil([&] { return Quests().IsQuestslineInitalized(); }, 5));
    tw->SetPaused(true);
    // By now the line holds the stored position, so a pause must leave quest 1 with progress 3 in
    // the document.
    EXPECT_EQ(Stored()["quest"]["questID"], 1);
    EXPECT_EQ(Stored()["quest"]["progress"], 3);
}

TEST_F(QuestLineGameTest, InsideTheFirstBlockARestoreStartsOverAtTheFirstQuest)
{
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 0, "questID": 1, "progress": 1}})");
    BootToGame();
    Seconds(3.5);
    // Quest 1 with progress 1 was stored, yet the line stands at quest 0 with a count of 0.
    EXPECT_EQ(At(), std::make_pair(0, 0));
    EXPECT_EQ(Quests().CurrentQuest()->Count(), 0);
}

TEST_F(QuestLineGameTest, PastTheFirstBlockARestoreResumesAtItsQuestWithItsProgress)
{
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 1, "questID": 3, "progress": 5},
        "currency": {"meat": 40}})");
    BootToGame();
    Seconds(1);
    EXPECT_EQ(At(), std::make_pair(1, 3));
    EXPECT_EQ(Quests().CurrentQuest()->Count(), 5);
    // The 5 comes from the save, while the 20 is the quest's target in the game content, so this
    // text has to follow a change there.
    EXPECT_EQ(Banner().StepsText(), "5/20");
    // Saving straight after the restore must write the resumed 5 back and not a count begun again
    // at 0.
    GameManager::Instance()->Save(true);
    EXPECT_EQ(Stored()["quest"]["progress"], 5);
}

// The counters shown at a restored position, and the counts they show.
struct CounterCase
{
    // The quest position written into the save before the boot.
    int block, quest;
    // Whether each counter's object must be active once the restore is done.
    bool army, meat, mutagen;
};

class QuestLineCounterTest : public QuestLineGameTest, public ::testing::WithParamInterface<CounterCase>
{
};

TEST_P(QuestLineCounterTest, TheRestoreShowsEachCounterPastItsQuest)
{
    const CounterCase& c = GetParam();
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": )" + std::to_string(c.block) +
               R"(, "questID": )" + std::to_string(c.quest) +
               R"(}, "currency": {"meat": 1500, "mutagen": 30}})");
    BootToGame();
    EXPECT_EQ(Shown(CounterType::ArmySize), c.army);
    EXPECT_EQ(Shown(CounterType::Meat), c.meat);
    EXPECT_EQ(Shown(CounterType::Mutagen), c.mutagen);
    Seconds(0.5);
    // The text is compared only where the counter shows. The expected value goes through the
    // game's own conversion, so the test does not fix the format for 1500.
    if (c.meat)
    {
        EXPECT_EQ((*GameManager::Instance()->counters)[CounterType::Meat]->Shown(),
                  UIManager::ConvertFloat(1500));
    }
    // Mutagen changes even in the cases where its counter is hidden; the text must follow all the
    // same, so that it is right when the counter appears.
    GameManager::Instance()->ChangeMutagen(12);
    Seconds(0.5);
    EXPECT_EQ((*GameManager::Instance()->counters)[CounterType::Mutagen]->Shown(),
              std::to_string(GameManager::Instance()->Mutagen()))
        << "every change reaches its counter";
}

// The cases stand on both sides of each gate: the army counter comes between 0/2 and 0/3, meat
// between 1/1 and 1/2, mutagen between 3/0 and 3/1, and earlier counters stay on at later
// positions. 0/2 and 0/3 differ only in the stored quest, so the gates go by the stored position
// even in the block that starts over.
INSTANTIATE_TEST_SUITE_P(
    Positions, QuestLineCounterTest,
    ::testing::Values(CounterCase{0, 2, false, false, false}, CounterCase{0, 3, true, false, false},
                      CounterCase{1, 1, true, false, false}, CounterCase{1, 2, true, true, false},
                      CounterCase{3, 0, true, true, false}, CounterCase{3, 1, true, true, true}));

TEST_F(QuestLineGameTest, PastTheFirstBlockASaveKeepsTheBoughtUpgradesAndTheBranchProgress)
{
    // Block 1, because a restore inside block 0 starts over at the first quest.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 1, "questID": 0}})");
    BootToGame();
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.PlayerModel()->playerUpgrades->UpgradeLevelUp(
        Player::Data::Upgrades::PlayerUpgrade::Parameter::Damage));
    Player::Data::Mutations::Branch* branch = game.PlayerModel()->Mutations->CurrentBranch();
    ASSERT_NE(branch, nullptr);
    branch->AddExperience(70);
    // Read back after the experience was added, so the save is compared with what the branch
    // really holds, even if the 70 points raised its level.
    const int level = branch->Level;
    const int experience = branch->Experience;
    game.Save(true);

    const engine::Json stored = Stored();
    bool damage = false;
    // The entry is found by its type, where 1 is Damage, so the order of the list does not matter;
    // with no such entry the flag stays false.
    for (const engine::Json& u : stored["player"]["parameterUpgrades"])
        if (u["parameterType"] == 1) damage = u["parameterLevel"] == 1;
    EXPECT_TRUE(damage) << stored["player"].dump();
    bool progress = false;
    // Only the branch whose id equals the saved current one is compared. If none matches, the
    // check below fails and prints the player's part of the document.
    for (const engine::Json& b : stored["player"]["mutationBranches"])
        if (b["id"] == stored["player"]["currentBranchId"])
            progress = b["level"] == level && b["experience"] == experience;
    EXPECT_TRUE(progress) << stored["player"].dump();
}

TEST_F(QuestLineGameTest, ARestoreGivesBackTheSavedUpgradesAndBranchProgress)
{
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 1, "questID": 0},
        "player": {"currentBranchId": 0, "mutationBranches": [{"id": 0, "level": 2, "experience": 170}],
                   "parameterUpgrades": [{"parameterType": 1, "parameterLevel": 1}]}})");
    BootToGame();
    GameManager& game = *GameManager::Instance();
    EXPECT_EQ(game.PlayerModel()
                  ->playerUpgrades->Find(Player::Data::Upgrades::PlayerUpgrade::Parameter::Damage)
                  ->UpgradeLevel,
              1);
    // Level 2 and experience 170 were stored for branch 0, and the player's model must report
    // both.
    EXPECT_EQ(game.PlayerModel()->Mutations->CurrentBranch()->Experience, 170);
    EXPECT_EQ(game.PlayerModel()->Level(), 2);
}

} // namespace
