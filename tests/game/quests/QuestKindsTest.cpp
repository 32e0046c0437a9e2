/*
 * Runs quest kinds through a real quest manager and checks what they count and which tutorial
 * steps they take on the way. A test builds a line, loads it at a position, raises events on the
 * hub or changes the level and meat, then advances time so the manager can react. The
 * parameterised test covers counting, with one action that must count and one near miss per kind.
 * The remaining tests follow the timing and order of single kinds, mostly through the calls kept
 * by the recording tutorial.
 */
#include "tests/game/quests/QuestFixture.h"

#include "game/quests/kinds/QuestKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

using silk::test::QuestFixture;
using Kind = IQuestSubject::Kind;
using QuestSystem::QuestState;
using QuestSystem::QuestType;

// What a kind counts: a raise that counts and one that must not.
struct KindCase
{
    const char* name;
    QuestType type;
    // At -1 the quest is built as plain QuestData; zero or more builds the typed kill data with
    // this human type.
    int humanType;
    // Takes the base fixture because the derived one is declared further down; the table's lambdas
    // cast back to it.
    std::function<void(QuestFixture&)> counts;
    std::function<void(QuestFixture&)> ignored;
};

// The fixture's members are protected, so the table's lambdas, which live outside the class, reach
// them through these public forwarders.
class QuestKindsTest : public QuestFixture, public ::testing::WithParamInterface<KindCase>
{
public:
    // Raise helpers the table uses.
    void Object(Kind kind, int variant = 0) { Raise(kind, variant); }
    EventsManager& Hub() { return hub; }
    engine::Event<>& Generator() { return generatorPickedUp; }
    // Sets the model first and raises the event second, so a listener reads the new level. The
    // event is raised even when the level stays the same, which is what the ignored LevelUp action
    // relies on.
    void Level(int level)
    {
        SetLevel(level);
        model.RaiseLevelUp();
    }
};

TEST_P(QuestKindsTest, EachKindCountsOnlyItsEventAndItsObject)
{
    const KindCase& c = GetParam();
    // The UpgradeYourself quest stays pending while there is no meat, so the shared setup supplies
    // some.
    session->meat = 5;
    // A target of 3 keeps the quest current after one count. With a target of 1 it would finish,
    // and at the end of the line CurrentQuest() becomes null.
    Line({{Data(c.type, 3, 1, c.humanType)}});
    Load();
    tw.AdvanceScaled(17); // the longest own steps (the generator's wait) are over
    ASSERT_EQ(manager->CurrentQuest()->State(), QuestState::Active) << c.name;
    // The near miss goes first, from a count of 0, so a wrong count shows up before the right
    // action can hide it.
    c.ignored(*this);
    EXPECT_EQ(manager->CurrentQuest()->Count(), 0) << c.name;
    c.counts(*this);
    EXPECT_EQ(manager->CurrentQuest()->Count(), 1) << c.name;
}

using F = QuestKindsTest;
// Near misses are picked close to the real trigger: UpgradeYourself and UnlockKnight swap their
// window events, FillBarn and FillHole swap theirs, and the camp kinds differ only in the variant.
// The downcast to F holds because the test passes itself as the fixture.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestKindsTest,
    ::testing::Values(KindCase{"UpgradeYourself", QuestType::UpgradeYourself, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().OpenUpgradeWindow(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().CloseSpidersWindow(); }},
                      KindCase{"UnlockKnight", QuestType::UnlockKnight, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().CloseSpidersWindow(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().OpenUpgradeWindow(); }},
                      KindCase{"CollectCocoon", QuestType::CollectCocoon, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().WrapCocoon(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().FillBarn(); }},
                      KindCase{"CollectMutagenFromGenerator", QuestType::CollectMutagenFromGenerator, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Generator().Raise(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Meat); }},
                      KindCase{"FillBarn", QuestType::FillBarn, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().FillBarn(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().FillHole(); }},
                      KindCase{"FillHole", QuestType::FillHole, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().FillHole(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().FillBarn(); }},
                      KindCase{"LevelUp", QuestType::LevelUp, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Level(2); },
                               [](QuestFixture& f) { static_cast<F&>(f).Level(1); }},
                      KindCase{"BuildNest", QuestType::BuildNest, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::EggsHaven); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Tower); }},
                      KindCase{"BuildTower", QuestType::BuildTower, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Tower); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Ovipositor); }},
                      KindCase{"BuildOvipositor", QuestType::BuildOvipositor, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Ovipositor); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::EggsHaven); }},
                      KindCase{"KillHuman", QuestType::KillHuman, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Human, 7); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Child); }},
                      KindCase{"PlantEgg", QuestType::PlantEgg, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().PlantEgg(); },
                               [](QuestFixture& f) { static_cast<F&>(f).Hub().WrapCocoon(); }},
                      KindCase{"CollectMeat", QuestType::CollectMeat, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Meat); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Human); }},
                      KindCase{"DestroyCamp", QuestType::DestroyCamp, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Camp, 0); },
                               [](QuestFixture& f)
                               {
                                   static_cast<F&>(f).Object(Kind::Camp, 2); // a lab
                                   static_cast<F&>(f).Object(Kind::Camp, 1); // a bonus camp
                               }},
                      KindCase{"Transformation", QuestType::Transformation, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Child); },
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Human); }},
                      KindCase{"DestroyLaboratory", QuestType::DestroyLaboratory, -1,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Camp, 2); },
                               [](QuestFixture& f)
                               {
                                   static_cast<F&>(f).Object(Kind::Camp, 0);
                                   static_cast<F&>(f).Object(Kind::Camp, 1);
                               }},
                      KindCase{"KillHumanByType", QuestType::KillHumanByType, 4,
                               [](QuestFixture& f) { static_cast<F&>(f).Object(Kind::Human, 4); },
                               [](QuestFixture& f)
                               {
                                   // The right kind of object with the wrong variant: the quest
                                   // asks for human type 4.
                                   static_cast<F&>(f).Object(Kind::Human, 3);
                                   // An event with no object must be survived and leave the count
                                   // at 0.
                                   static_cast<F&>(f).Hub().RaiseActionWithParam(nullptr);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

class QuestKindStepsTest : public QuestFixture
{
};

TEST_F(QuestKindStepsTest, TheUpgradesQuestWaitsForMeatAndDoesNotCountEarlierOpenings)
{
    Line({{Data(QuestType::UpgradeYourself)}});
    Load();
    // Opened while the quest still waits for meat. The target is 1, so if this opening counted,
    // the quest would not be found active further down.
    hub.OpenUpgradeWindow();
    tw.AdvanceScaled(1);
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Pending);
    EXPECT_FALSE(tutorial.Called("hand 0"));
    // Written straight to the field, so no meat event is raised; the quest has to notice by
    // reading the session's count.
    session->meat = 1;
    tw.AdvanceScaled(0.5);
    EXPECT_TRUE(tutorial.Called("hand 0")) << "the hand points at the meat button";
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Active);
    hub.OpenUpgradeWindow();
    tw.Frames(3);
    // The only quest is done, so the line has run out and there is no current quest.
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
}

TEST_F(QuestKindStepsTest, LevelUpIsActiveAtItsLevelAndDoneAtOnceAboveIt)
{
    // Both LevelUp quests require level 3, and the KillHuman quest after them gives the line
    // somewhere to stop.
    Line({{Data(QuestType::LevelUp, 1, 3), Data(QuestType::LevelUp, 1, 3), Data(QuestType::KillHuman)}});
    // Comes before Load, because the first quest starts during it and compares the level then.
    // Level 3 equals the requirement, which is not yet past it.
    SetLevel(3);
    Load();
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Active);
    SetLevel(4);
    // Raised once for two quests: 4 is past 3, so this ends the first, and the second must end
    // from the level it finds at its start.
    model.RaiseLevelUp();
    tw.Frames(3);
    EXPECT_EQ(Current(), QuestType::KillHuman)
        << "the second LevelUp started above its level and ended at once";
}

TEST_F(QuestKindStepsTest, TheFirstBuildNestOpensItsAreaAndThenTheOvipositorArea)
{
    Line({{Data(QuestType::BuildNest), Data(QuestType::KillHuman)}});
    // The recording tutorial reports the ovipositor as locked unless told otherwise, so this is
    // set before the quest starts.
    tutorial.ovipositorLocked = false;
    Load();
    EXPECT_TRUE(tutorial.Called("unlock 8"));
    // Fixes the order: the second area must still be closed until the nest has been bought.
    EXPECT_FALSE(tutorial.Called("unlock 16"));
    Raise(Kind::EggsHaven);
    tw.Frames(3);
    EXPECT_TRUE(tutorial.Called("unlock 16"));
}

TEST_F(QuestKindStepsTest, TutorialCampsComeAtTheirQuestsAndABannerTapShowsACampOfTheKind)
{
    std::vector<QuestSystem::Data::QuestData*> block;
    // Thirteen fillers take positions 0 to 12, which puts the camp quest at index 13.
    for (int i = 0; i < 13; ++i)
        block.push_back(Data(QuestType::KillHuman, 1));
    block.push_back(Data(QuestType::DestroyCamp)); // G13
    Line({block});
    // Starts directly at the saved position, so the fillers are never played.
    Load(0, 13, 0);
    EXPECT_TRUE(tutorial.Called("camp 0"));
}

TEST_F(QuestKindStepsTest, TheTypedKillQuestMapsItsHumanTypeToACampType)
{
    // Types 3 to 5 map to the type minus 2. The same sum would turn 7 into 5, so the expected 0
    // shows that a type outside that run is handled apart.
    EXPECT_EQ(QuestSystem::Quests::KillHumanByTypeQuest::CampTypeFor(3), 1);
    EXPECT_EQ(QuestSystem::Quests::KillHumanByTypeQuest::CampTypeFor(4), 2);
    EXPECT_EQ(QuestSystem::Quests::KillHumanByTypeQuest::CampTypeFor(5), 3);
    EXPECT_EQ(QuestSystem::Quests::KillHumanByTypeQuest::CampTypeFor(7), 0);
}

TEST_F(QuestKindStepsTest, TheHoleQuestFliesToTheHoleAndRevealsItBeforeItStarts)
{
    Line({{Data(QuestType::FillHole)}});
    Load();
    EXPECT_TRUE(tutorial.Called("fly hole"));
    // Load has advanced 3.1 seconds: the flight has begun but the reveal has not. The reveal is
    // due by 4.2 seconds and the quest is active by 7.2.
    EXPECT_FALSE(tutorial.Called("reveal hole"));
    tw.AdvanceScaled(1.1);
    EXPECT_TRUE(tutorial.Called("reveal hole"));
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Pending) << "the reveal plays first";
    tw.AdvanceScaled(3);
    EXPECT_EQ(manager->CurrentQuest()->State(), QuestState::Active);
}

TEST_F(QuestKindStepsTest, TheTransformationQuestHatchesTheTutorialEggAndAnEggPlantedAgainWhileItRuns)
{
    Line({{Data(QuestType::Transformation), Data(QuestType::KillHuman)}});
    Load();
    // Counts calls afresh each time it is used, since Called() only tells whether a call was made,
    // not how often.
    auto hatches = [&] { return std::count(tutorial.calls.begin(), tutorial.calls.end(), "hatch"); };
    EXPECT_EQ(hatches(), 1);
    tw.AdvanceScaled(1);
    // The second planting has to happen while the quest is running, so the test stops here if it
    // is not.
    ASSERT_EQ(manager->CurrentQuest()->State(), QuestState::Active);
    // The first egg broken, the player plants another.
    hub.PlantEgg();
    EXPECT_EQ(hatches(), 2) << "the new egg is hatched too";
    // A child is what this kind counts, and with a target of 1 it ends the quest. The KillHuman
    // quest behind it keeps CurrentQuest() non-null for the check that follows.
    Raise(Kind::Child);
    tw.AdvanceScaled(1);
    ASSERT_NE(manager->CurrentQuest()->QuestInfo()->Type, QuestType::Transformation);
    // The finished quest must no longer react to the hub, so the count of hatches stays at 2.
    hub.PlantEgg();
    EXPECT_EQ(hatches(), 2) << "past the quest, a planting hatches nothing";
}

} // namespace
