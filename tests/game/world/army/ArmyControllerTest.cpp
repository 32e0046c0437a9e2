// The army's capacity book: booked and added slots against the player's army size, its three events,
// the breed list and the questions the interface asks of it; and the balance settings by resource path.

#include "game/world/army/ArmyController.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"
#include "game/player/data/PlayerModel.h"
#include "game/world/army/BalanceSettings.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Player::Data::PlayerModel;
using Spiders::Data::GroupData;
using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;
using Parameter = Player::Data::Upgrades::PlayerUpgrade::Parameter;

// A small army on a player with 4 places. The warrior sits in both groups on purpose, so tests can
// tell lists that keep duplicates from those that drop them.
class ArmyControllerTest : public ::testing::Test
{
protected:
    ArmyControllerTest()
    {
        player.starterParameters = {{Parameter::ArmySize, 4}};
        // The army works on the fixture's own player and breeds through pointers, so these members
        // are declared before it and outlive it.
        army.playerModel = &player;
        warrior.Type = SpiderType::Warrior;
        warrior.RequiredSlots = 1;
        knight.Type = SpiderType::Knight;
        knight.RequiredSlots = 2;
        shooter.Type = SpiderType::Shooter;
        shooter.RequiredSlots = 3;
        GroupData fighters;
        fighters.Type = GroupData::GroupType::Warriors;
        fighters.IconCircleBackground = "ui/fighters";
        // The knight comes first, which fixes the order of the available breeds and the result of
        // the lookup for Child.
        fighters.SpiderModels = {&knight, &warrior};
        GroupData defenders;
        defenders.Type = GroupData::GroupType::Defenders;
        defenders.IconCircleBackground = "ui/defenders";
        defenders.SpiderModels = {&shooter, &warrior};
        army.GroupsData = {fighters, defenders};
        army.OnArmySizeChange.Add([this](std::string value) { counters.push_back(value); });
    }

    PlayerModel player;
    SpiderModel warrior, knight, shooter;
    ArmyController army;
    std::vector<std::string> counters;
};

// The first two calls leave 5 booked and 7 added slots behind, so Load has something to clear:
// afterwards nothing is booked and the maximum is back to the player's 4.
TEST_F(ArmyControllerTest, BookedAndAddedSlotsMakeTheCounter)
{
    army.ChangeSlots(5);
    army.IncreaseAdditionalArmySize(7);
    army.Load();
    EXPECT_EQ(army.BookedCapacity(), 0) << "every restore books afresh";
    EXPECT_EQ(army.MaxArmySize(), 4);

    army.IncreaseAdditionalArmySize(2);
    army.ChangeSlots(3);
    // 3 booked against 4 from the player plus 2 added, which leaves 3.
    EXPECT_EQ(army.CounterValue(), "3/6");
    EXPECT_EQ(army.RemainedCapacity(), 3);
    EXPECT_EQ(counters.back(), "3/6") << "each change announces the counter";
    // Five announcements: two before Load, one from Load itself and two after it.
    EXPECT_EQ(counters.size(), 5u);

    // A negative change gives slots back.
    army.ChangeSlots(-1);
    EXPECT_EQ(counters.back(), "2/6");
}

TEST_F(ArmyControllerTest, OverbookingLeavesNoBreedAvailable)
{
    army.Load();
    // Raising a breed from its starting level is what unlocks it; the shooter is left alone and so
    // stays out of the list.
    warrior.IncreaseLevel();
    knight.IncreaseLevel();
    // Leaves 2 of 4 places, just enough for the knight's 2 and the warrior's 1.
    army.ChangeSlots(2);
    std::vector<SpiderModel*> available = army.GetAvailableSpiders();
    ASSERT_EQ(available.size(), 2u) << "the shooter is locked; the warrior is listed once";
    EXPECT_EQ(available[0], &knight);
    EXPECT_EQ(available[1], &warrior);

    army.ChangeSlots(3);
    // 5 booked against 4: the remainder is allowed to go below zero and is not held at 0.
    EXPECT_EQ(army.RemainedCapacity(), -1);
    EXPECT_TRUE(army.GetAvailableSpiders().empty());
}

// Both calls only notify listeners. An increase of 2 leaves the maximum at 4 until
// IncreaseAdditionalArmySize is called.
TEST_F(ArmyControllerTest, LimitAndIncreaseOnlyRaiseTheirEvents)
{
    army.Load();
    int limits = 0;
    int increasedBy = 0;
    army.OnArmyLimitAchieved.Add([&] { ++limits; });
    army.OnArmySizeIncrease.Add([&](engine::Vector3, int count, bool, bool) { increasedBy += count; });
    army.ArmyLimitAchieved();
    army.ArmySizeIncrease(engine::Vector3(1, 0, 2), 2, true, true);
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(increasedBy, 2);
    EXPECT_EQ(army.MaxArmySize(), 4) << "the places count only when the interface adds them";
}

TEST_F(ArmyControllerTest, BreedsAreFoundByKindAndGroup)
{
    army.Load();
    // Two groups of two, so the warrior counts twice here, unlike in GetAvailableSpiders.
    ASSERT_EQ(army.SpidersModels().size(), 4u);
    EXPECT_EQ(army.GetModelByType(SpiderType::Child), &knight) << "the first breed, whatever its kind";
    EXPECT_EQ(army.GetModelByType(SpiderType::Shooter), &shooter);
    // A kind that no group holds gives null, and a group that does not exist gives an empty path,
    // so callers have to expect both.
    EXPECT_EQ(army.GetModelByType(SpiderType::Worker), nullptr);
    EXPECT_EQ(army.GetIconCircleBackground(GroupData::GroupType::Defenders), "ui/defenders");
    EXPECT_EQ(army.GetIconCircleBackground(GroupData::GroupType::Workers), "");
    EXPECT_EQ(army.GetIconCircleBackground(&warrior), "ui/fighters") << "the first group holding it";
    EXPECT_EQ(army.GetIconCircleBackground(&shooter), "ui/defenders");
}

// The warrior and knight are already unlocked at level 1, so the shooter alone decides the answer:
// it needs level 2 at first and then level 1, which is reached.
TEST_F(ArmyControllerTest, UnlockIsOfferedFromTheBreedsLevel)
{
    army.Load();
    shooter.UnlockLevel = 2;
    warrior.IncreaseLevel();
    knight.IncreaseLevel();
    EXPECT_FALSE(army.IsAnySpidersForUnlock()) << "level 1 has not reached the shooter";
    shooter.UnlockLevel = 1;
    EXPECT_TRUE(army.IsAnySpidersForUnlock());
}

TEST(BalanceSettings, LoadsByResourcePathAndGuardsTheIteration)
{
    silk::test::TestWorld tw;
    // The asset has to be registered under the resource path before Instance first asks for it.
    // Its interval of 0 is deliberately unusable.
    tw->Assets().AddFromText(BalanceSettings::RESOURCE_PATH, R"({"type": "BalanceSettings", "fields":
        {"iterationInterval": 0, "maxUnitsCount": 30, "humanWeights": [1, 2, 3], "_colonyPower": 5}})");
    BalanceSettings* balance = BalanceSettings::Instance(tw.World());
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance, BalanceSettings::Instance(tw.World())) << "one shared asset";
    EXPECT_GT(balance->IterationInterval(), 0.0f) << "the wave spawner divides by it";
    // The replaced interval is also reported in the log, under the field's name.
    EXPECT_TRUE(tw.Log().Contains("iterationInterval"));
    EXPECT_EQ(balance->MaxUnitsCount(), 30);

    // Changes add to the authored power: 5 plus 7 is 12.
    balance->ChangeColonyPower(7);
    EXPECT_EQ(balance->ColonyPower(), 12);
    balance->ResetColonyPower();
    EXPECT_EQ(balance->ColonyPower(), 5) << "a new game starts from the authored power";

    // The argument is how many weights to add from the front: 2 gives 1 + 2 = 3, and 9 stops at
    // the end of the list with 1 + 2 + 3 = 6.
    EXPECT_EQ(balance->GetWeightSum(2), 3);
    EXPECT_EQ(balance->GetWeightSum(0), 0);
    EXPECT_EQ(balance->GetWeightSum(9), 6) << "no weight past the list";
    EXPECT_EQ(BalanceSettings::AvailableHumanLevel(2), 3);
    EXPECT_EQ(BalanceSettings::AvailableHumanLevel(3), 4);
    EXPECT_EQ(BalanceSettings::AvailableHumanLevel(4), 5);
}

} // namespace
