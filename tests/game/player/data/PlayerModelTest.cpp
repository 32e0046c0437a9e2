// The player model: parameter values from the starter list, the current branch's gain per level and the
// bought upgrades; the body shape at a restore and at level-ups; the restore of the current branch.

#include "game/player/data/PlayerModel.h"

#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace
{

using Player::Data::PlayerModel;
using Player::Data::Mutations::BranchData;
using Player::Data::Mutations::PlayerMutations;
using Player::Data::Mutations::PlayerParameter;
using Player::Data::Upgrades::PlayerUpgrade;
using Player::Data::Upgrades::PlayerUpgrades;
using P = PlayerUpgrade::Parameter;
using SavedBranch = Saves::PlayerData::MutationBranch;

/// A tree of a root (id 0, five levels) and two children (ids 1 and 2, four levels each), the upgrades and
/// a model wired to both, with the default tuning.
class PlayerModelTest : public ::testing::Test
{
protected:
    PlayerModelTest()
    {
        // The damage modifier appears twice on the root, 5 then 99, so any lookup that takes the
        // later entry or adds the two shows up as a wrong value. The parent id -1 matches no
        // branch of the tree, which leaves this one as the root.
        AddBranch(0, -1, {1, 2}, 5, {{P::Damage, 5}, {P::Health, 10}, {P::Damage, 99}});
        AddBranch(1, 0, {}, 4, {{P::Damage, 7}});
        AddBranch(2, 0, {}, 4, {});
        PlayerUpgrade damage;
        damage.Type = P::Damage;
        damage.MaxLevel = 10;
        damage.IncreaseValue = 3;
        upgrades.upgrades = {damage};
        // Init runs once the list is filled and gets no saved records, so a test that buys nothing
        // sees the damage upgrade at level 0, adding 3 × 0.
        upgrades.Init({});
        model.Mutations = &mutations;
        model.playerUpgrades = &upgrades;
        // Damage again has a second entry, 1000, that must be ignored: a fresh model answers 10.
        model.starterParameters = {{P::Damage, 10}, {P::Health, 100}, {P::Damage, 1000}};
    }

    // Branches enter the tree in the order of the calls, and the first one added is the fallback
    // for a saved id that the tree lacks. Therefore the root has to be added first.
    void AddBranch(int id, int parent, std::vector<int32_t> children, int levels,
                   std::vector<PlayerParameter> modifiers)
    {
        auto data = std::make_unique<BranchData>();
        data->Branch.Id = id;
        data->Branch.ParentId = parent;
        data->Branch.ChildrenIds = std::move(children);
        // Thresholds rise by 100 within a branch and by 500 per id: the root gets 100 to 500,
        // child 1 gets 600 to 900 and child 2 gets 1100 to 1400.
        for (int i = 0; i < levels; ++i)
            data->Branch.PlayerLevels.push_back({"", 100 * (i + 1) + 500 * id});
        data->Branch.ParameterModifiers = std::move(modifiers);
        // The pointer is taken before the move below, which leaves data null. Moving a unique_ptr
        // does not relocate its object, so the pointer stays good while branchAssets owns the
        // branch.
        mutations.branches.push_back(data.get());
        branchAssets.push_back(std::move(data));
    }

    /// Restores the model on a record of one branch.
    void Restore(int branchId, int level, int experience = 0)
    {
        Saves::PlayerData data;
        data.currentBranchId = branchId;
        data.mutationBranches = {SavedBranch{branchId, level, experience}};
        model.InitModel(data);
    }

    silk::test::TestWorld tw;
    // Declared ahead of the tree, the upgrades and the model, so it is destroyed after them and
    // the branches outlive the tree that points at them.
    std::vector<std::unique_ptr<BranchData>> branchAssets;
    PlayerMutations mutations;
    PlayerUpgrades upgrades;
    PlayerModel model;
};

// ---- Parameter values ----------------------------------------------------------------------------------

struct ValueCase
{
    const char* name;
    int branch;
    // The level within the branch, not the player level: level 1 on a child is player level 6,
    // because the root's five levels come first.
    int branchLevel;
    // Applied to the damage upgrade whichever parameter the case reads. The health case sets 4
    // here and still expects 100 + 10 × 2 = 120.
    int damageUpgradeLevel;
    P parameter;
    int expected;
};

class PlayerModelValueTest : public PlayerModelTest, public ::testing::WithParamInterface<ValueCase>
{
};

TEST_P(PlayerModelValueTest, AValueIsStarterPlusTheBranchGainPerLevelAboveOnePlusTheUpgrade)
{
    const ValueCase& c = GetParam();
    Restore(c.branch, c.branchLevel);
    // The record's type 1 selects the damage upgrade. This second Init replaces the level 0 set by
    // the constructor.
    upgrades.Init({Saves::PlayerData::ParameterUpgrade{1, c.damageUpgradeLevel}});
    EXPECT_EQ(model.GetParameterValue(c.parameter), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlayerModelValueTest,
    ::testing::Values(
        // 10 + 5 × 3 + 3 × 2; the first entries of a type count.
        ValueCase{"RootLevelFour", 0, 4, 2, P::Damage, 31}, ValueCase{"RootLevelOne", 0, 1, 0, P::Damage, 10},
        ValueCase{"HealthWithoutUpgrade", 0, 3, 4, P::Health, 120},
        // Player level 6 on child 1: its gain counts for the root's levels too, 10 + 7 × 5 + 3.
        ValueCase{"ChildBranchGainForEveryStep", 1, 1, 1, P::Damage, 48},
        // A branch without modifiers only keeps the starter value and the upgrade.
        ValueCase{"ChildWithoutModifiers", 2, 3, 1, P::Damage, 13},
        ValueCase{"NothingForIt", 0, 4, 2, P::Capacity, 0}, ValueCase{"None", 0, 4, 2, P::None, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerModelTest, ABranchChangeChangesTheValuesAtOnce)
{
    Restore(0, 4);
    EXPECT_EQ(model.GetParameterValue(P::Damage), 25);
    mutations.SetCurrentBranch(mutations.GetBranch(2));
    // At level 0 the child adds nothing to the root's five levels, so the player level is 5. Child
    // 2 has no modifiers, so the root's gain of 5 per level vanishes and damage falls from 25 to
    // the starter 10.
    mutations.CurrentBranch()->SetData(0, 0);
    EXPECT_EQ(model.Level(), 5);
    EXPECT_EQ(model.GetParameterValue(P::Damage), 10);
}

TEST_F(PlayerModelTest, WithoutATreeOrUpgradesTheLevelIsOneAndOnlyStartersCount)
{
    model.Mutations = nullptr;
    model.playerUpgrades = nullptr;
    EXPECT_EQ(model.Level(), 1);
    EXPECT_EQ(model.GetParameterValue(P::Damage), 10);
    EXPECT_EQ(model.GetStarterParameter(P::Health), 100);
    EXPECT_EQ(model.GetStarterParameter(P::Speed), 0);
    // A restore without a tree must not touch the null pointers and still has to leave the level 1
    // reach of 8.
    model.InitModel(Saves::PlayerData{});
    EXPECT_FLOAT_EQ(model.DetectionRadius(), 8.0f);
}

TEST_F(PlayerModelTest, AValueHoldsAtTheIntLimits)
{
    Restore(0, 4);
    // At level 4 damage would be INT_MAX - 5 + 5 × 3, ten past the limit, so the sum has to be
    // held rather than wrap. Below, health loses 3000 from INT_MIN + 5 and stops at the lower
    // limit.
    model.starterParameters = {{P::Damage, INT_MAX - 5}, {P::Health, INT_MIN + 5}};
    EXPECT_EQ(model.GetParameterValue(P::Damage), INT_MAX);
    mutations.GetBranch(0)->ParameterModifiers = {{P::Health, -1000}};
    EXPECT_EQ(model.GetParameterValue(P::Health), INT_MIN);
    // Both the number of steps and the gain are now near INT_MAX, so the product alone exceeds an
    // int, even with a starter value of 0.
    mutations.CurrentBranch()->SetData(INT_MAX, 0);
    mutations.GetBranch(0)->ParameterModifiers = {{P::Damage, INT_MAX}};
    model.starterParameters = {{P::Damage, 0}};
    EXPECT_EQ(model.GetParameterValue(P::Damage), INT_MAX);
}

// ---- Restore -------------------------------------------------------------------------------------------

TEST_F(PlayerModelTest, TheRestoreSetsTheSavedCurrentBranchWithItsLevelAndExperience)
{
    Saves::PlayerData data;
    data.currentBranchId = 1;
    data.mutationBranches = {SavedBranch{0, 4, 500}, SavedBranch{1, 2, 720}, SavedBranch{1, 3, 9}};
    model.InitModel(data);
    ASSERT_NE(mutations.CurrentBranch(), nullptr);
    EXPECT_EQ(mutations.CurrentBranch()->Id, 1);
    EXPECT_EQ(mutations.CurrentBranch()->Level, 2) << "the first record of the branch";
    EXPECT_EQ(mutations.CurrentBranch()->Experience, 720);
    // The root counts with all five of its levels, not the 4 in its own record: 5 + 2 = 7.
    EXPECT_EQ(model.Level(), 7);
}

TEST_F(PlayerModelTest, ASaveWithoutARecordOfItsBranchStartsItAtLevelOne)
{
    // Leftover progress from before the restore, which has to be replaced by level 1 and
    // experience 0 rather than kept.
    mutations.GetBranch(2)->SetData(3, 999);
    Saves::PlayerData data;
    data.currentBranchId = 2;
    data.mutationBranches = {SavedBranch{0, 4, 500}};
    model.InitModel(data);
    EXPECT_EQ(mutations.CurrentBranch()->Id, 2);
    EXPECT_EQ(mutations.CurrentBranch()->Level, 1);
    EXPECT_EQ(mutations.CurrentBranch()->Experience, 0);

    data.mutationBranches.clear();
    data.currentBranchId = 7; // not in the tree: the first branch
    // The same model is restored again, so the shape must be set afresh from the level and not
    // added to what the first restore left.
    model.InitModel(data);
    EXPECT_EQ(mutations.CurrentBranch()->Id, 0);
    EXPECT_EQ(model.Level(), 1);
    EXPECT_FLOAT_EQ(model.DetectionRadius(), 8.0f);
}

// ---- Shape ---------------------------------------------------------------------------------------------

struct ShapeCase
{
    int level;
    float radiusModifier;
    float scale;
};

class PlayerModelShapeTest : public PlayerModelTest, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(PlayerModelShapeTest, ARestoreGivesTheShapeOfItsLevelUpToLevelFour)
{
    const ShapeCase& c = GetParam();
    Restore(0, c.level);
    // Each level above one adds 0.12 to both the radius modifier and the scale, up to three steps:
    // level 4 gives 1 + 0.36 and 0.8 + 0.36, and level 6 gives the same.
    EXPECT_NEAR(model.RadiusModifier(), c.radiusModifier, 1e-5f);
    EXPECT_NEAR(model.DetectionRadius(), 8.0f * c.radiusModifier, 1e-4f);
    EXPECT_NEAR(model.GrowScale.x, c.scale, 1e-5f);
    EXPECT_NEAR(model.GrowScale.y, c.scale, 1e-5f);
    EXPECT_NEAR(model.GrowScale.z, c.scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerModelShapeTest,
                         ::testing::Values(ShapeCase{1, 1.0f, 0.8f}, ShapeCase{2, 1.12f, 0.92f},
                                           ShapeCase{3, 1.24f, 1.04f}, ShapeCase{4, 1.36f, 1.16f},
                                           ShapeCase{6, 1.36f, 1.16f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(PlayerModelTest, LevelUpsGrowTheBodyUpToLevelThreeOnly)
{
    // In play the body grows with the steps to 2 and 3; the step from 3 to 4 and later ones change nothing,
    // so play stays one step smaller than a restore at level 4 or more.
    Restore(0, 1);
    // A reference model that never grows step by step: its shape is set directly for the capped
    // level, to compare with the one grown by level-ups.
    PlayerModel restored;
    restored.Mutations = &mutations;
    for (int level = 2; level <= 6; ++level)
    {
        SCOPED_TRACE(level);
        mutations.LevelUp();
        // UpgradeShapesValue is passed no level, so the tree is levelled up before the call.
        model.UpgradeShapesValue();
        restored.SetShapesValue(std::min(level, PlayerModel::MAX_GROWTH_LEVEL));
        EXPECT_NEAR(model.RadiusModifier(), restored.RadiusModifier(), 1e-5f);
        EXPECT_NEAR(model.GrowScale.x, restored.GrowScale.x, 1e-5f);
    }
    EXPECT_NEAR(model.RadiusModifier(), 1.24f, 1e-5f);
    EXPECT_NEAR(model.DetectionRadius(), 9.92f, 1e-4f);
    EXPECT_NEAR(model.GrowScale.y, 1.04f, 1e-5f);
}

TEST_F(PlayerModelTest, ALevelUpAfterARestoreAtSixKeepsTheReach)
{
    Restore(0, 6);
    EXPECT_NEAR(model.DetectionRadius(), 10.88f, 1e-4f);
    // The body is already at the restore's largest shape, 8 × 1.36 = 10.88. The level-up must
    // neither grow it further nor pull it back to the in-play limit of 9.92.
    mutations.LevelUp();
    model.UpgradeShapesValue();
    EXPECT_NEAR(model.DetectionRadius(), 10.88f, 1e-4f);
    EXPECT_NEAR(model.GrowScale.z, 1.16f, 1e-5f);
}

// ---- Level-up event ------------------------------------------------------------------------------------

TEST_F(PlayerModelTest, RaisingTheLevelUpCallsEveryListenerOnce)
{
    model.RaiseLevelUp(); // nobody listens: nothing happens
    int first = 0;
    int second = 0;
    engine::Connection a = model.OnLevelUp.Add([&] { ++first; });
    engine::Connection b = model.OnLevelUp.Add([&] { ++second; });
    model.RaiseLevelUp();
    // Both counters stand at 1 here. Removing one listener must leave the other connected, so the
    // next raise moves only second, to 2.
    a.Disconnect();
    model.RaiseLevelUp();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

} // namespace
