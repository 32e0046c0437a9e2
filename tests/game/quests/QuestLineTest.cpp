#include "tests/game/quests/QuestFixture.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/IQuestGate.h"
#include "game/core/saves/SaveData.h"

#include <gtest/gtest.h>

namespace
{

using silk::test::QuestFixture;
using silk::test::Subject;
using Kind = IQuestSubject::Kind;
using QuestSystem::QuestState;
using QuestSystem::QuestType;

class QuestLineTest : public QuestFixture
{
};

TEST_F(QuestLineTest, ANewGameStartsAtTheFirstQuestAfterThreeSecondsAndRevealsNothing)
{
    // Two blocks, so the pair (2, 2) read before loading means (blocks, blocks) and is not a real
    // position.
    Line({{Data(QuestType::KillHuman, 2), Data(QuestType::CollectCocoon)}, {Data(QuestType::FillBarn)}});
    manager = tw.Add<QuestSystem::QuestManager>("QuestManager");
    manager->eventsManager = &hub;
    manager->playerModel = &model;
    manager->questList = &list;
    manager->SetTutorial(&tutorial);
    // The unbuilt line reads the same pair as a finished one; IsQuestslineInitalized tells the two
    // apart.
    EXPECT_EQ(At(), std::make_pair(2, 2)) << "nothing is queued before the line is built";
    EXPECT_FALSE(manager->IsQuestslineInitalized());
    manager->StartRoutine(manager->Load(0, 0, 0));
    tw.Frames(2);
    EXPECT_TRUE(manager->IsQuestslineInitalized());
    EXPECT_EQ(At(), std::make_pair(0, 0));
    // Raised while the quest is still pending. With a target of 2, a wrongly counted kill would
    // show as 1 in the count check after the start.
    Raise(Kind::Human);
    tw.AdvanceScaled(2.8);
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Pending) << "the first quest waits 3 seconds";
    // 2.8 + 0.3 = 3.1 seconds, just past the wait; the extra frame lets the start take effect.
    tw.AdvanceScaled(0.3);
    tw.Frame();
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Active);
    EXPECT_EQ(manager->CurrentQuest()->Count(), 0) << "nothing counted before the start";
    // The absence of a reveal proves something only after enough time has passed for a delayed one
    // to happen.
    tw.AdvanceScaled(3);
    EXPECT_FALSE(tutorial.Called("buy ovipositor"));
    EXPECT_FALSE(tutorial.Called("unlock 16"));
}

TEST_F(QuestLineTest, CountingCompletesAndStartsTheNextQuestAcrossBlocks)
{
    Line({{Data(QuestType::KillHuman, 2)}, {Data(QuestType::CollectCocoon), Data(QuestType::FillBarn)}});
    std::vector<std::pair<int, int>> started;
    Load();
    // Subscribed after the load, so the first quest's start is not in the record. The connection
    // is declared after the vector its callback writes to, and is therefore released before it.
    engine::ScopedConnection c = manager->OnQuestStarted.Add(
        [&](int b, int q) {
            started.push_back({b, q});
        });
    tw.Frame();
    Raise(Kind::Human);
    Raise(Kind::Camp); // another class never counts
    EXPECT_EQ(manager->CurrentQuest()->Count(), 1);
    Raise(Kind::Human);
    tw.Frames(2);
    EXPECT_EQ(At(), std::make_pair(1, 0));
    // One quest lies in block 0, so position (1, 0) has running index 1.
    EXPECT_EQ(manager->GlobalIndex(), 1);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{1, 0}}));
    hub.WrapCocoon();
    tw.Frames(2);
    hub.WrapCocoon(); // the next quest is pending, so this raise is its, not a second count
    EXPECT_EQ(At(), std::make_pair(1, 1));
    tw.Frames(2);
    hub.FillBarn();
    tw.Frames(3);
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_EQ(At(), std::make_pair(2, 2)) << "after the last quest the gate reads (blocks, blocks)";
    // Past the end the running index equals the number of quests in the line, 1 + 2 = 3.
    EXPECT_EQ(manager->GlobalIndex(), 3);
    Saves::QuestData saved;
    manager->Save(saved);
    EXPECT_EQ(saved.blockID, 2);
    EXPECT_EQ(saved.questID, 2);
    EXPECT_EQ(saved.progress, 0);
}

TEST_F(QuestLineTest, EventsWhileTheRequirementIsUnmetAreNotCounted)
{
    // The arguments after the type are the target count, 2, and the required level, 3.
    Line({{Data(QuestType::KillHuman, 2, 3)}});
    Load();
    Raise(Kind::Human);
    EXPECT_EQ(manager->CurrentQuest()->Count(), 0);
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Pending);
    SetLevel(3);
    tw.Frames(2);
    // The kill made below level 3 is not credited later: two raises in total, but a count of 1.
    Raise(Kind::Human);
    EXPECT_EQ(manager->CurrentQuest()->Count(), 1);
}

TEST_F(QuestLineTest, ARestoreResumesAtItsQuestWithItsProgressAndSavesIt)
{
    Line({{Data(QuestType::KillHuman), Data(QuestType::CollectCocoon)}, {Data(QuestType::KillHuman, 5)}});
    // Restores 3 of 5. One more kill makes 4, still short of the target, so the save sees the
    // quest in progress and not its successor.
    Load(1, 0, 3);
    EXPECT_EQ(At(), std::make_pair(1, 0));
    EXPECT_EQ(manager->CurrentQuest()->Count(), 3);
    Raise(Kind::Human);
    Saves::QuestData saved;
    manager->Save(saved);
    EXPECT_EQ(saved.blockID, 1);
    EXPECT_EQ(saved.questID, 0);
    EXPECT_EQ(saved.progress, 4);
}

TEST_F(QuestLineTest, ARestoredProgressAtTheTargetCompletesOnceTheRequirementIsMet)
{
    Line({{Data(QuestType::KillHuman, 2, 2), Data(QuestType::CollectCocoon)}});
    Load(0, 0, 0);
    // Progress reaches the target of 2 while level 2 is still required, so completion has to wait
    // for the level and needs no further event.
    manager->CurrentQuest()->SetProgress(2);
    tw.Frames(3);
    EXPECT_EQ(At(), std::make_pair(0, 0)) << "the requirement holds it";
    SetLevel(2);
    tw.Frames(3);
    EXPECT_EQ(At(), std::make_pair(0, 1));
}

TEST_F(QuestLineTest, AQuestIndexBeyondItsBlockFinishesTheBlockAndAPositionBeyondTheLineFinishesIt)
{
    Line({{Data(QuestType::KillHuman)}, {Data(QuestType::CollectCocoon)}});
    // Block 0 has a single quest, so index 5 is past its end; the position moves on to (1, 0)
    // instead of being clamped to (0, 0).
    Load(0, 5, 0);
    EXPECT_EQ(At(), std::make_pair(1, 0));
    tw->Destroy(&manager->GetGameObject());
    tw.Frame();
    Load(4, 0, 0);
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_EQ(At(), std::make_pair(2, 2));
}

TEST_F(QuestLineTest, ALineWithoutBlocksReadsTheFirstPositionAndIndexZero)
{
    Line({});
    Load();
    // With zero blocks the end pair (blocks, blocks) is itself (0, 0), so the null current quest
    // is what shows that there is nothing to do.
    EXPECT_EQ(At(), std::make_pair(0, 0));
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_EQ(manager->GlobalIndex(), 0);
}

// ---- The queue ahead and the stack behind -----------------------------------------------------------------

TEST_F(QuestLineTest, TheListQueuesWhatIsAheadAndReplaysWhatIsBehindLastFirstAcrossBlocks)
{
    Line({{Data(QuestType::KillHuman), Data(QuestType::CollectCocoon)},
          {Data(QuestType::FillBarn), Data(QuestType::FillHole)},
          {Data(QuestType::PlantEgg)}});
    // Five quests in all: three from (1, 0) onward go into the queue, and the two of block 0 lie
    // behind it for replay.
    list.Init(1, 0, QuestSystem::QuestServices{});
    EXPECT_EQ(list.Count(), 3) << "the quests from the position on are queued in line order";
    QuestSystem::Quest* barn = list.GetNextQuest();
    ASSERT_NE(barn, nullptr);
    EXPECT_EQ(barn->Type(), QuestType::FillBarn);

    // Failing leaves the quest at the head of the queue. The next GetNextQuest call sees the
    // failed head and hands out the quest behind it instead.
    barn->Fail();
    QuestSystem::Quest* replay = list.GetNextQuest();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->Type(), QuestType::CollectCocoon) << "the last quest behind, from the block before";
    EXPECT_EQ(barn->State(), QuestState::Pending) << "the failed head is reset for its own replay";
    list.CompleteQuest(replay);
    EXPECT_EQ(list.Count(), 3) << "a replayed quest does not take the head's place in the queue";
    // The same object comes back, so pointers to a quest stay comparable across a replay.
    EXPECT_EQ(list.GetNextQuest(), barn);

    // Finishing the head shortens the queue to 2 and puts this quest behind, on top of
    // CollectCocoon, which is why it is the next replay.
    list.CompleteQuest(barn);
    EXPECT_EQ(list.Count(), 2);
    QuestSystem::Quest* hole = list.GetNextQuest();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->Type(), QuestType::FillHole);
    hole->Fail();
    list.CompleteQuest(hole);
    EXPECT_EQ(list.Count(), 2) << "a failed quest finishes nothing";
    EXPECT_EQ(list.GetNextQuest(), barn) << "the quest finished last is replayed first";

    // Init on a used list starts it over. Blocks are numbered 0 to 2, so 3 is the first position
    // past the line.
    list.Init(3, 0, QuestSystem::QuestServices{});
    EXPECT_EQ(list.Count(), 0) << "a position past the line queues nothing";
    EXPECT_EQ(list.GetNextQuest(), nullptr);
    list.Reset();
}

// ---- The gate of the game's own line ----------------------------------------------------------------------

struct GateCase
{
    // The position to load and the running index expected there, which is the number of quests
    // before it: with six quests in block 0, (1, 0) is 6 and (1, 4) is 10.
    int block, quest, globalIndex;
};

class QuestGateTest : public QuestFixture, public ::testing::WithParamInterface<GateCase>
{
};

// The positions the rest of the game reads: the first block's end, the hole ad, the egg place, the camp
// game, the generator, the mutagen army place, the laboratories and the ovipositor.
TEST_P(QuestGateTest, TheGameLineServesItsPositionAndRunningIndexAtTheBoundariesTheGameReads)
{
    const GateCase c = GetParam();
    silk::test::TestWorld content(silk::test::TestWorldOptions{SILK_CONTENT_DIR});
    const QuestSystem::Data::QuestList* game =
        content->Assets().Load<QuestSystem::Data::QuestList>("Data/Settings/QuestList");
    ASSERT_NE(game, nullptr);
    list.blocks = game->blocks;
    Load(c.block, c.quest, 0, 0.1);
    // Looked up through the interface, the way other game code reaches the position, and not
    // through the manager pointer.
    const IQuestGate* gate = engine::SingleInstances::Of(tw.World()).Get<IQuestGate>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->IDPair().block, c.block);
    EXPECT_EQ(gate->IDPair().quest, c.quest);
    EXPECT_EQ(gate->GlobalIndex(), c.globalIndex);
    // The line's assets live in the content world: the manager lets its quests go first.
    tw->Destroy(&manager->GetGameObject());
    tw.Frame();
    // The fixture's list outlives the local content world, so it must let go of the blocks before
    // that world is destroyed.
    list.blocks.clear();
}

// The indices fix the block lengths: 13 at (2, 0) after 6 at (1, 0) means block 1 holds seven
// quests. Adding or removing a quest shifts the index of those after it, and these rows with them.
INSTANTIATE_TEST_SUITE_P(Boundaries, QuestGateTest,
                         ::testing::Values(GateCase{0, 5, 5}, GateCase{1, 0, 6}, GateCase{1, 4, 10},
                                           GateCase{1, 5, 11}, GateCase{2, 0, 13}, GateCase{3, 0, 17},
                                           GateCase{3, 1, 18}, GateCase{3, 2, 19}, GateCase{4, 2, 24},
                                           GateCase{7, 0, 36}, GateCase{7, 4, 40}));

// ---- Failure and replay ---------------------------------------------------------------------------------

TEST_F(QuestLineTest, AFailedQuestReplaysThePreviousOneThenItselfFromZero)
{
    Line({{Data(QuestType::CollectCocoon, 2)}, {Data(QuestType::ProtectEgg), Data(QuestType::KillHuman)}});
    Load(1, 0, 0);
    ASSERT_EQ(Current(), QuestType::ProtectEgg);
    // Past the three-second wait, so the quest has started and asked for its enemy before the egg
    // dies.
    tw.AdvanceScaled(3.2);
    ASSERT_TRUE(tutorial.Called("spawn"));
    tutorial.eggDeath.Raise();
    tw.Frames(3);
    EXPECT_EQ(Current(), QuestType::CollectCocoon) << "the previous quest, from the block before";
    EXPECT_EQ(At(), std::make_pair(0, 0));
    EXPECT_EQ(manager->CurrentQuest()->Count(), 0);
    tw.Frames(2);
    // Two wraps meet the replayed quest's target of 2, which brings the failed quest back, pending
    // and with a count of zero.
    hub.WrapCocoon();
    hub.WrapCocoon();
    tw.Frames(3);
    EXPECT_EQ(Current(), QuestType::ProtectEgg);
    EXPECT_EQ(At(), std::make_pair(1, 0));
    EXPECT_EQ(manager->CurrentQuest()->Count(), 0);
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Pending);
}

TEST_F(QuestLineTest, AFailureDuringTheWaitBeforeTheQuestIsShownStillReplays)
{
    Line({{Data(QuestType::CollectCocoon), Data(QuestType::ProtectEgg)}});
    Load(0, 1, 0, 0.5);
    ASSERT_EQ(Current(), QuestType::ProtectEgg);
    tutorial.eggDeath.Raise(); // before the peasant comes and the banner shows
    // Long enough for a start that was still due to run and hide the failure, if it could.
    tw.AdvanceScaled(3);
    EXPECT_EQ(Current(), QuestType::CollectCocoon) << "the failure is not overwritten by the start";
}

TEST_F(QuestLineTest, TheFirstQuestOfTheLineIsRetriedAtOnceWhenItFails)
{
    // Nothing lies behind the first quest, so its failure has no earlier quest to replay and it
    // restarts itself.
    Line({{Data(QuestType::ProtectEgg), Data(QuestType::KillHuman)}});
    Load(0, 0, 0);
    tw.AdvanceScaled(3.2);
    tutorial.eggDeath.Raise();
    tw.Frames(3);
    EXPECT_EQ(Current(), QuestType::ProtectEgg);
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Pending);
    // Both subjects are of the same kind, so a difference in counting can come only from which one
    // is the spawned peasant.
    Subject other(Kind::Human);
    Subject peasant(Kind::Human);
    tutorial.spawned = &peasant;
    tw.AdvanceScaled(3.2);
    hub.RaiseActionWithParam(&other);
    EXPECT_EQ(manager->CurrentQuest()->Count(), 0) << "another human does not count";
    hub.RaiseActionWithParam(&peasant);
    tw.Frames(3);
    EXPECT_EQ(Current(), QuestType::KillHuman);
}

// ---- A quest done at its start -------------------------------------------------------------------------

TEST_F(QuestLineTest, AStructureAlreadyBoughtCompletesAtItsStartAndTheNextQuestStartsOnce)
{
    Line({{Data(QuestType::KillHuman), Data(QuestType::BuildTower), Data(QuestType::CollectCocoon, 2)}});
    // Set before the load, so the tower quest is already fulfilled when its turn comes.
    tutorial.built = true;
    Load(0, 0, 0);
    std::vector<std::pair<int, int>> started;
    engine::ScopedConnection c = manager->OnQuestStarted.Add(
        [&](int b, int q) {
            started.push_back({b, q});
        });
    Raise(Kind::Human);
    tw.Frames(3);
    // One kill moves the line two places: KillHuman completes, BuildTower completes as it starts,
    // and CollectCocoon becomes current.
    EXPECT_EQ(At(), std::make_pair(0, 2));
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 2}})) << "one start notice, the inner one";
    tw.Frames(2);
    hub.WrapCocoon();
    // A double subscription would count this single wrap twice and reach the target of 2 at once.
    EXPECT_EQ(manager->CurrentQuest()->Count(), 1) << "the next quest is subscribed once";
    hub.WrapCocoon();
    tw.Frames(3);
    EXPECT_EQ(manager->CurrentQuest(), nullptr) << "its routine was registered, and its completion advanced";
}

// ---- The ovipositor by the saved position --------------------------------------------------------------

struct RevealCase
{
    int block;
    int quest;
    // A label and not the recorded call: "buy" expects "buy ovipositor", "area" expects "unlock
    // 16", and "none" expects neither.
    const char* call;
};

class QuestRevealTest : public QuestFixture, public ::testing::WithParamInterface<RevealCase>
{
};

TEST_P(QuestRevealTest, TheLockedOvipositorIsRevealedByTheSavedPosition)
{
    std::vector<std::vector<QuestSystem::Data::QuestData*>> blocks;
    // Six blocks of seven quests are just enough to make the largest block, 5, and the largest
    // quest index, 6, real positions.
    for (int b = 0; b < 6; ++b)
    {
        blocks.emplace_back();
        for (int q = 0; q < 7; ++q)
            blocks.back().push_back(Data(QuestType::KillHuman, 5));
    }
    Line(blocks);
    const RevealCase& c = GetParam();
    Load(c.block, c.quest, 0);
    tw.AdvanceScaled(2.2);
    const bool bought = tutorial.Called("buy ovipositor");
    const bool area = tutorial.Called("unlock 16");
    EXPECT_EQ(bought, std::string(c.call) == "buy");
    EXPECT_EQ(area, std::string(c.call) == "area");
}

// The rows sit on both sides of each change: nothing up to (1, 5), the area from (1, 6) to (4, 2),
// buying from (4, 3). Row (3, 0) shows that the block outranks the quest index, since 0 is below 6
// yet the area is revealed.
INSTANTIATE_TEST_SUITE_P(Positions, QuestRevealTest,
                         ::testing::Values(RevealCase{0, 3, "none"}, RevealCase{1, 5, "none"},
                                           RevealCase{1, 6, "area"}, RevealCase{3, 0, "area"},
                                           RevealCase{4, 2, "area"}, RevealCase{4, 3, "buy"},
                                           RevealCase{5, 0, "buy"}));

TEST_F(QuestLineTest, ABoughtOvipositorIsNotRevealedAgain)
{
    Line({{Data(QuestType::KillHuman)},
          {Data(QuestType::KillHuman)},
          {Data(QuestType::KillHuman)},
          {Data(QuestType::KillHuman)},
          {Data(QuestType::KillHuman), Data(QuestType::KillHuman)}});
    // Position (4, 1) lies in the range where a locked ovipositor has its area revealed, so this
    // flag alone accounts for the silence.
    tutorial.ovipositorLocked = false;
    Load(4, 1, 0);
    tw.AdvanceScaled(2.2);
    EXPECT_FALSE(tutorial.Called("buy ovipositor"));
    EXPECT_FALSE(tutorial.Called("unlock 16"));
}

} // namespace
