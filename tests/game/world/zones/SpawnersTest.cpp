// The spawners' numbers by level and their guards, the civilians that keep the map populated, and the
// defenders a camp brings.

#include "game/world/army/BalanceSettings.h"
#include "game/world/spawners/HumanSpawner.h"
#include "game/world/units/humans/HumanConfig.h"
#include "tests/game/world/zones/ZonesWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;
using Spawners::Humans::DefenderSpawner;
using Spawners::Humans::WaveHumanSpawner;

// The level is used directly as the index, with no shift by one, and is clamped to the array. With
// four entries, level 6 becomes index 3 and reads 4, while level -3 becomes index 0 and reads 1.
TEST(DefenderStrength, IsTheEntryAtThePlayersLevelHeldToTheArray)
{
    // Twelve entries, so level 11 is the last valid index and reads 12 without clamping. Level 40
    // is held to that same index.
    const std::vector<int> content{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<int> four{1, 2, 3, 4};
    struct Case
    {
        const std::vector<int>* strength;
        int level;
        int expected;
    } cases[] = {
        {&four, 6, 4},     // past the end: the last entry
        {&four, 0, 1},     // level 0 reads the first
        {&four, -3, 1},    // a level below 0 never reads before the array
        {&content, 1, 2},  // the content's camps at level 1
        {&content, 11, 12},
        {&content, 40, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefenderSpawner::StrengthAt(*c.strength, c.level), c.expected) << "level " << c.level;
    // An empty array has no last index to clamp to, so it has to be answered before any clamping.
    EXPECT_EQ(DefenderSpawner::StrengthAt({}, 5), 0) << "no entries: no defenders";
}

TEST(WavePower, FollowsTheMultiplierTheArmyAndThePace)
{
    // Both powers are cut down to whole numbers, not rounded. The iteration is multiplier x
    // strength, doubled above 10 spiders: 1.5 x 10 x 2 = 30. The step is the iteration's share for
    // one time step: 30 x 3 / 30 = 3, and 14 x 8 / 40 = 2.8 gives 2. The last row goes far beyond
    // an int, so the iteration must be capped before it is converted, and the step is then a fifth
    // of the cap, as 8 / 40 is.
    struct Case
    {
        float multiplier;
        int strength;
        int spiders;
        float interval;
        float timeStep;
        int iterationPower;
        int stepPower;
    } cases[] = {
        {1.5f, 10, 12, 30.0f, 3.0f, 30, 3},  // more than 10 adult spiders double the multiplier
        {1.5f, 10, 10, 30.0f, 3.0f, 15, 1},  // exactly 10 do not
        {1.0f, 5, 0, 40.0f, 8.0f, 5, 1},     // the content's weakest bonus camp still sends someone
        {1.0f, 14, 0, 40.0f, 8.0f, 14, 2},
        {1.0f, 4, 0, 40.0f, 8.0f, 4, 0},     // a step of 0 strength
        {1.0f, 10, 0, 0.0f, 8.0f, 10, 0},    // no interval: steps carry nothing instead of infinity
        {1.0f, 10, 0, -5.0f, 8.0f, 10, 0},
        {1e30f, 1000, 0, 40.0f, 8.0f, std::numeric_limits<int>::max(), std::numeric_limits<int>::max() / 5},
    };
    for (const Case& c : cases)
    {
        const WaveHumanSpawner::WavePower power =
            WaveHumanSpawner::Power(c.multiplier, c.strength, c.spiders, c.interval, c.timeStep);
        EXPECT_EQ(power.iterationPower, c.iterationPower) << c.multiplier << " x " << c.strength;
        EXPECT_EQ(power.stepPower, c.stepPower) << c.multiplier << " x " << c.strength << " / " << c.interval;
    }
}

class SpawnersWorld : public ::testing::Test, public silk::test::ZonesWorld
{
protected:
    // The object is switched off while the component and its configurations are added, so the
    // spawner first becomes active with its list filled. Fields set on the returned pointer arrive
    // after that activation, which is why the defender and wave tests call Enable() themselves
    // once their strength is set.
    template <class T> T* AddSpawner(const std::vector<std::string>& configs, const Vector3& at = {})
    {
        engine::GameObject* object = tw.Create("Spawner");
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        T* spawner = object->AddComponent<T>();
        for (const std::string& name : configs)
            spawner->configs.push_back(tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/" + name));
        object->SetActive(true);
        return spawner;
    }
};

TEST_F(SpawnersWorld, CiviliansComeEveryTimeStepUntilTheLimitAndWalk)
{
    auto* civil = AddSpawner<Spawners::Humans::CivilSpawner>({"HC_Civil"}, {10, 0, 10});
    // Set before the first frame runs, so the spawner's pace is 8 s from the start, and 8.1 s
    // below is just over one step.
    civil->timeStep = 8;
    tw.Frames(2);
    EXPECT_EQ(units->HumansCount(), 1) << "one at once";
    tw.AdvanceScaled(8.1);
    EXPECT_EQ(units->HumansCount(), 2) << "one more a time step later";
    for (IHealth* unit : units->humansController->Units())
    {
        // Height is dropped before measuring, so the distance is taken along the ground and a
        // unit's vertical offset can't push it over the bound.
        const Vector3 at = Units::UnitsIndex::PositionOf(*unit);
        const float fromSpawner = (Vector3(at.x, 0, at.z) - Vector3(10, 0, 10)).Magnitude();
        EXPECT_LE(fromSpawner, 5.5f) << "on the ring";
    }
    // The limit is read from the balance settings, so the test follows changes to the content.
    // Running limit + 3 further steps offers more civilians than there is room for, which shows
    // that the count stops at the limit and isn't just on its way there.
    const int limit = BalanceSettings::Instance(tw.World())->MaxUnitsCount();
    tw.AdvanceScaled(8.0 * (limit + 3));
    EXPECT_EQ(units->HumansCount(), limit) << "the human side's limit holds";
}

TEST_F(SpawnersWorld, ACivilSpawnerWithoutConfigurationReportsAndSpawnsNothing)
{
    AddSpawner<Spawners::Humans::CivilSpawner>({});
    // Far longer than it takes a configured spawner to send its first civilian, so a count of 0
    // isn't a matter of waiting.
    tw.AdvanceScaled(20);
    EXPECT_EQ(units->HumansCount(), 0);
    EXPECT_TRUE(tw.Log().Contains("has no civilian configuration"));
}

TEST_F(SpawnersWorld, DefendersAddUpToTheStrengthWithUnlockedKindsOnly)
{
    // Level 1 selects the middle entry of {0, 4, 6}, so the camp asks for a strength of 4.
    above->level = 1;
    auto* defenders = AddSpawner<DefenderSpawner>({"HC_Peasant", "HC_Musketeer"});
    defenders->strength = {0, 4, 6};
    defenders->Enable();
    const int weight =
        tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/HC_Peasant")->BalanceSettings.strength;
    // The weight divides in the next check, so 0 must stop the test here. The expected count is
    // rounded up: with a weight of 3, (4 + 2) / 3 = 2 peasants, whose total of 6 passes the wanted
    // 4.
    ASSERT_GE(weight, 1);
    EXPECT_EQ(units->HumansCount(), (4 + weight - 1) / weight) << "peasants until their strength reaches 4";
    for (IHealth* unit : units->humansController->Units())
    {
        auto* human = dynamic_cast<Units::Human*>(unit);
        ASSERT_NE(human, nullptr);
        EXPECT_TRUE(human->IsPreset()) << "defenders guard their camp";
        EXPECT_EQ(human->Type, Units::HumanType::Peasant) << "the musketeer is locked at level 1";
    }

    // Nothing unlocked: nothing at all, and no endless drawing.
    above->level = 0;
    // At level 0 the single entry still asks for a strength of 5, so there is demand but no kind
    // that may meet it. A draw repeated until the strength is reached would never end here.
    auto* locked = AddSpawner<DefenderSpawner>({"HC_Musketeer"});
    locked->strength = {5};
    // The peasants of the first spawner are still registered, so the check compares with this
    // count and not with 0.
    const int before = units->HumansCount();
    locked->Enable();
    EXPECT_EQ(units->HumansCount(), before);
}

TEST_F(SpawnersWorld, WavesWaitForTheQuestLineThenSendTheirSteps)
{
    above->level = 3;
    auto* waves = AddSpawner<WaveHumanSpawner>({"HC_Peasant"});
    // Only index 3 carries strength, matching the level set above, so the wave has 10 to spend.
    waves->strength = {0, 0, 0, 10};
    waves->withDefence = false;
    waves->delay = 5;
    waves->timeStep = 8;
    waves->Enable();
    // 30 s is well past the 5 s delay, so the empty field is due to the closed quest gate and not
    // to the wait.
    tw.AdvanceScaled(30);
    EXPECT_EQ(units->HumansCount(), 0) << "no quest line yet: no wave marches on a new player";
    // The delay is shown to run after the gate opens: 5.5 s covers it, yet is shorter than the 8 s
    // to a second step.
    QuestAt(1, 0);
    tw.AdvanceScaled(5.5);
    EXPECT_GE(units->HumansCount(), 1) << "the first step after the delay";
    for (IHealth* unit : units->humansController->Units())
    {
        if (auto* human = dynamic_cast<Units::Human*>(unit))
        {
            EXPECT_FALSE(human->IsPreset()) << "waves are free";
        }
    }
}

TEST_F(SpawnersWorld, AStepOfNothingSpawnsNothingAndNeverHangs)
{
    above->level = 3;
    // The quest line is opened before the spawner exists, so a closed gate can't be the reason for
    // the zero count below.
    QuestAt(1, 0);
    auto* waves = AddSpawner<WaveHumanSpawner>({"HC_Peasant"});
    waves->strength = {1};  // 1 x 8 / 40 = 0 a step
    waves->withDefence = false;
    waves->delay = 0;
    // With no delay and no time between steps, each wait is empty. A loop that didn't give control
    // back between steps would keep AdvanceScaled from returning, and IsSpawning() at the end
    // shows that the wave is still running, not given up.
    waves->timeStep = 0;
    waves->Enable();
    tw.AdvanceScaled(10);
    EXPECT_EQ(units->HumansCount(), 0);
    EXPECT_TRUE(waves->IsSpawning());
}

} // namespace
