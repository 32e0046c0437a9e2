// The player's model and upgrades restored from the stored save document by the game manager, on the
// game's own content, and the upgrades cleared at every game scene.

#include "engine/assets/AssetStore.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "tests/game/flow/GlobalManagerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Currency::Currency;
using CurrencyPrice = ::Currency::CurrencyPrice;
using Player::Data::PlayerModel;
using Player::Data::Upgrades::PlayerUpgrade;
using Player::Data::Upgrades::PlayerUpgrades;
using P = PlayerUpgrade::Parameter;

class PlayerRestoreTest : public silk::test::StartupFixture
{
protected:
    PlayerModel& Model() { return *GameManager::Instance()->PlayerModel(); }
    PlayerUpgrades& Upgrades() { return *tw->Assets().Load<PlayerUpgrades>("Data/Settings/PlayerUpgrades"); }
    std::vector<int> Levels()
    {
        std::vector<int> levels;
        for (const PlayerUpgrade& upgrade : Upgrades().upgrades)
            levels.push_back(upgrade.UpgradeLevel);
        return levels;
    }

    /// A stored game past the first block, at level 4 of the root branch, with four upgrades bought.
    static constexpr const char* LEVEL_FOUR_SAVE = R"({"version": "0.1.0",
        "quest": {"blockID": 2, "questID": 1, "progress": 0},
        "player": {"currentBranchId": 0,
                   "mutationBranches": [{"id": 0, "level": 4, "experience": 500}],
                   "parameterUpgrades": [{"parameterType": 0, "parameterLevel": 2},
                                         {"parameterType": 1, "parameterLevel": 3},
                                         {"parameterType": 2, "parameterLevel": 1},
                                         {"parameterType": 5, "parameterLevel": 4}]}})";
};

TEST_F(PlayerRestoreTest, TheGameContentWiresTheModelToTheTreeAndTheUpgrades)
{
    BootToGame();
    ASSERT_NE(GameManager::Instance()->PlayerModel(), nullptr);
    EXPECT_EQ(Model().playerUpgrades, &Upgrades());
    ASSERT_NE(Model().Mutations, nullptr);
    EXPECT_EQ(Upgrades().upgrades.size(), 8u);
    for (int type = 0; type < 8; ++type)
        EXPECT_NE(Upgrades().Find(static_cast<P>(type)), nullptr) << "no upgrade of parameter " << type;

    // A new game: level 1, the starter values, nothing bought, every upgrade at its base price.
    EXPECT_EQ(Model().Level(), 1);
    EXPECT_FLOAT_EQ(Model().DetectionRadius(), Model().DetectingRadius);
    for (const PlayerUpgrade& upgrade : Upgrades().upgrades)
    {
        EXPECT_TRUE(upgrade.Initialized);
        EXPECT_EQ(upgrade.UpgradeLevel, 0);
        for (const PlayerUpgrade::Price& band : upgrade.UpgradePrice)
            EXPECT_EQ(band.Value, band.basePrice);
        EXPECT_EQ(Model().GetParameterValue(upgrade.Type), Model().GetStarterParameter(upgrade.Type));
    }
}

TEST_F(PlayerRestoreTest, TheStoredBranchAndUpgradesComeBackWithTheirParameterValues)
{
    StoreSaves(LEVEL_FOUR_SAVE);
    BootToGame();
    EXPECT_EQ(Model().Level(), 4);
    EXPECT_NEAR(Model().DetectionRadius(), Model().DetectingRadius * 1.36f, 1e-4f);

    // Those four are restored, the other four start at level 0 with their base prices.
    EXPECT_EQ(Levels(), (std::vector<int>{2, 3, 1, 0, 0, 4, 0, 0}));
    for (P untouched : {P::Capacity, P::Regeneration, P::Cocooning_time, P::Weaving_time})
        for (const PlayerUpgrade::Price& band : Upgrades().Find(untouched)->UpgradePrice)
            EXPECT_EQ(band.Value, band.basePrice);

    // The values the states read: starter + the root's gain × 3 + the upgrades.
    const auto value = [&](P p)
    {
        const int gain = Model().Mutations->CurrentBranch()->GetModifier(p);
        return Model().GetStarterParameter(p) + gain * 3 +
               Upgrades().Find(p)->IncreaseValue * Upgrades().Find(p)->UpgradeLevel;
    };
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(Model().GetParameterValue(static_cast<P>(type)), value(static_cast<P>(type))) << type;
    EXPECT_GT(Model().GetParameterValue(P::Health), Model().GetStarterParameter(P::Health));

    // Health was bought twice: its meat band (25, × 1.25 + 5) charges 50 for the third level.
    EXPECT_EQ(Upgrades().GetUpgrade(P::Health)->Prices, (std::vector<CurrencyPrice>{{50, Currency::Meat}}));
    EXPECT_EQ(GameManager::Instance()->SaveData()->player.parameterUpgrades.size(), 4u)
        << "a stored list is kept as it is";
}

TEST_F(PlayerRestoreTest, LevelsBoughtInAnEarlierGameSceneAreClearedBeforeTheRestore)
{
    StoreSaves(LEVEL_FOUR_SAVE);
    BootToGame();
    // Bought but never saved: the stored document still has no capacity record.
    ASSERT_TRUE(Upgrades().UpgradeLevelUp(P::Capacity));
    ASSERT_TRUE(Upgrades().UpgradeLevelUp(P::Health));
    EXPECT_EQ(Levels(), (std::vector<int>{3, 3, 1, 1, 0, 4, 0, 0}));

    GlobalManager::Instance()->Reload();
    ASSERT_TRUE(
        FramesUntil([] { return GameManager::Instance() && !GameManager::Instance()->Initialized(); }));
    ASSERT_TRUE(FramesUntil([&] { return GameManager::Instance()->Initialized(); }));
    EXPECT_EQ(Levels(), (std::vector<int>{2, 3, 1, 0, 0, 4, 0, 0}));
    EXPECT_EQ(Upgrades().Find(P::Capacity)->UpgradePrice[0].Value,
              Upgrades().Find(P::Capacity)->UpgradePrice[0].basePrice);
}

TEST_F(PlayerRestoreTest, UntilTheRestoreRunsNoEarlierLevelShows)
{
    StoreSaves(LEVEL_FOUR_SAVE);
    BootToGame();
    engine::Handle<engine::GameObject> oldPools(tw->Find("PoolManager"));
    GlobalManager::Instance()->Reload();
    // Hold the new game scene's restore back by switching its pools off as soon as they exist.
    engine::GameObject* pools = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return !oldPools.Get() && (pools = tw->Find("PoolManager")) != nullptr; }));
    pools->SetActive(false);
    ASSERT_TRUE(
        FramesUntil([] { return GlobalManager::Instance() && GlobalManager::Instance()->IsGameLoaded(); }));
    for (int i = 0; i < 30; ++i)
        Frame();
    ASSERT_FALSE(GameManager::Instance()->Initialized());
    EXPECT_EQ(Levels(), (std::vector<int>(8, 0)));
    for (const PlayerUpgrade& upgrade : Upgrades().upgrades)
        EXPECT_FALSE(upgrade.Initialized);

    pools->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return GameManager::Instance()->Initialized(); }));
    EXPECT_EQ(Levels(), (std::vector<int>{2, 3, 1, 0, 0, 4, 0, 0}));
}

} // namespace
