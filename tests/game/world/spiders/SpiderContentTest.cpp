// The shipped breeds, groups and price table, and the breeds' levels through the game manager's restore
// and save on the real content.

#include "engine/assets/AssetStore.h"
#include "engine/json/Json.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "game/world/spiders/data/ChildConfig.h"
#include "game/world/spiders/data/GroupData.h"
#include "game/world/spiders/data/SpiderFighterModel.h"
#include "game/world/spiders/data/SpiderWorkerModel.h"
#include "game/world/spiders/prices/SpidersPrices.h"
#include "tests/game/flow/GlobalManagerFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Spiders::Data::GroupData;
using Spiders::Data::SpiderFighterModel;
using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;
using Spiders::Data::SpiderWorkerModel;
using silk::test::StartupFixture;
using silk::test::TestWorld;
using silk::test::TestWorldOptions;

// The order is a contract: the index of a name is the number of its SpiderType, so Child is 0 and
// Knight is 2. The names also serve as asset file names and as parts of localization keys, so
// renaming one here breaks the lookups below.
const char* const KINDS[] = {"Child", "Warrior", "Knight", "Shooter", "Worker", "Warlord", "ScorpionRecruit"};

// The argument may be the beginning of a longer path: "ChildConfigs/Child_" with "Warrior"
// appended by the caller gives Data/Settings/Spiders/ChildConfigs/Child_Warrior.
std::string PathOf(const char* kind)
{
    return std::string("Data/Settings/Spiders/") + kind;
}

// ---- Groups ---------------------------------------------------------------------------------------------

TEST(GroupData, TheFlatListIsEveryGroupsBreedsInGroupOrder)
{
    SpiderModel a, b, c, d;
    std::vector<GroupData> groups(3);
    // The models are listed out of alphabetical order on purpose, since the result has to keep the
    // order within a group. The empty second group adds nothing, and the null in the third is
    // dropped.
    groups[0].SpiderModels = {&b, &a};
    groups[1].SpiderModels = {};
    groups[2].SpiderModels = {&d, nullptr, &c};
    EXPECT_EQ(GroupData::AllModels(groups), (std::vector<SpiderModel*>{&b, &a, &d, &c}));
    EXPECT_TRUE(GroupData::AllModels({}).empty());
}

TEST(GroupData, GroupNamesComeFromTheTable)
{
    // The world supplies the shipped localization table from which the group names are read.
    TestWorld tw(TestWorldOptions{SILK_CONTENT_DIR});
    GroupData group;
    group.GroupName = "Defenders";
    EXPECT_EQ(group.LocalizedGroupName(), "Defenders");
    group.GroupName = "Nobody";
    // A name missing from the table comes back as the key that was looked up, so a gap in the
    // texts is visible on screen instead of blank.
    EXPECT_EQ(group.LocalizedGroupName(), "GroupData_Nobody");
}

// ---- Shipped content ------------------------------------------------------------------------------------

TEST(SpiderContent, EveryKindHasABreedAssetOfTheModelItsStatesRead)
{
    TestWorld tw(TestWorldOptions{SILK_CONTENT_DIR});
    auto& localization = tw->Service<engine::Localization>();
    // This test runs no game boot, so the table is initialized by hand before the first lookup.
    localization.InitializationOperation();
    for (int i = 0; i < 7; ++i)
    {
        auto* model = tw->Assets().Load<SpiderModel>(PathOf(KINDS[i]));
        ASSERT_NE(model, nullptr) << KINDS[i];
        // Ties the asset's own type to its place in KINDS. A breed asset carrying the wrong type
        // fails here even if it loads well.
        EXPECT_EQ(static_cast<int>(model->Type), i) << KINDS[i];
        // Holds for the warriors too: the asset itself starts at -1, and only the game's restore
        // unlocks them.
        EXPECT_EQ(model->Level(), -1) << "locked until restored";
        EXPECT_GT(model->MaxLevel, 0) << KINDS[i];
        EXPECT_GT(model->GetHealth(), 0) << KINDS[i];
        EXPECT_GT(model->Speed, 0.0f) << KINDS[i];
        const bool fights = model->Type != SpiderType::Child;
        // The worker has to pass both this cast and the next one, the other fighters only this
        // one, and the child neither.
        EXPECT_EQ(dynamic_cast<SpiderFighterModel*>(model) != nullptr, fights) << KINDS[i];
        EXPECT_EQ(dynamic_cast<SpiderWorkerModel*>(model) != nullptr, model->Type == SpiderType::Worker);

        std::string text;
        EXPECT_TRUE(localization.TryGetLocalizedString("LocalizationTable", model->Name() + "_" + KINDS[i], text))
            << KINDS[i];
        EXPECT_TRUE(localization.TryGetLocalizedString("LocalizationTable", model->Name() + "_Description", text));
        EXPECT_TRUE(localization.TryGetLocalizedString("LocalizationTable", std::string("SpiderType_") + KINDS[i], text));
    }
    for (const char* kind : {"Warrior", "Knight", "Shooter", "Worker", "Warlord"})
    {
        // PathOf runs on the prefix first and the kind is appended to its result. The type's name
        // must then match the end of the file name exactly.
        auto* config = tw->Assets().Load<Spiders::Data::ChildConfig>(PathOf("ChildConfigs/Child_") + kind);
        ASSERT_NE(config, nullptr) << kind;
        EXPECT_EQ(Spiders::Data::SpiderTypeName(config->Type), kind);
    }
}

TEST(SpiderContent, EveryBreedThatCanBeBoughtHasAMutagenPriceForEachLevelAboveItsStart)
{
    TestWorld tw(TestWorldOptions{SILK_CONTENT_DIR});
    auto* prices = tw->Assets().Load<Spiders::Prices::SpidersPrices>("Data/Settings/SpidersPrices");
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->saveKey, "spiders-prices");
    for (const char* kind : {"Warrior", "Knight", "Shooter", "Worker", "Warlord", "ScorpionRecruit"})
    {
        auto* model = tw->Assets().Load<SpiderModel>(PathOf(kind));
        ASSERT_NE(model, nullptr);
        // Warriors start unlocked; every other breed is bought from locked.
        const int first = model->Type == SpiderType::Warrior ? 0 : -1;
        // Starting at 0 makes the first comparison demand a price above zero. After that each
        // level must cost more than the one before.
        int previous = 0;
        // The level passed to GetPrice is the one being left. With a MaxLevel of 3, a locked breed
        // is asked for -1, 0, 1 and 2, and the warriors for 0, 1 and 2.
        for (int level = first; level < model->MaxLevel; ++level)
        {
            const int price = prices->GetPrice(model->Type, level, Currency::Currency::Mutagen);
            EXPECT_GT(price, previous) << kind << " after level " << level;
            previous = price;
        }
        // At the top level there is nothing left to buy, which the table reports as a price of 0.
        EXPECT_EQ(prices->GetPrice(model->Type, model->MaxLevel, Currency::Currency::Mutagen), 0) << kind;
    }
}

// ---- Restore and save through the game manager ----------------------------------------------------------

class SpiderRestoreTest : public StartupFixture
{
protected:
    // Gives the breed asset that the game manager itself works on, so a test can read what a
    // restore has set, and a level raised through it reaches the next save.
    SpiderModel& Model(const char* kind) { return *tw->Assets().Load<SpiderModel>(PathOf(kind)); }
};

// The parameter is the JSON text of the whole quest object. It is pasted into the save as it
// stands, so it must be valid JSON by itself.
class SpiderRestoreLevelsTest : public SpiderRestoreTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SpiderRestoreLevelsTest, TheSavedLevelsComeBack)
{
    // The entries are uneven on purpose: most lack a count, the child has no entry at all, the
    // recruit's key is shorter than its type name, and the warlord's level lies below the lowest
    // valid one.
    StoreSaves(std::string(R"({"version": "0.1.0", "quest": )") + GetParam() + R"(, "isBossDefeated": true, "spiders": {
        "warrior": {"count": 0, "level": 2}, "knight": {"level": 1}, "shooter": {"level": 0},
        "worker": {"level": -1}, "warlord": {"level": -4}, "recruit": {"level": 3}}})");
    BootToGame();
    EXPECT_EQ(Model("Warrior").Level(), 2);
    // The save holds no level for children, so the 2 can only have come from the warriors.
    EXPECT_EQ(Model("Child").Level(), 2) << "children follow the warriors";
    EXPECT_EQ(Model("Knight").Level(), 1);
    EXPECT_EQ(Model("Shooter").Level(), 0);
    EXPECT_EQ(Model("Worker").Level(), -1);
    EXPECT_EQ(Model("Warlord").Level(), -1) << "below locked reads as locked";
    EXPECT_EQ(Model("ScorpionRecruit").Level(), 3);
}

// One position in the first quest block and one in a later block: the levels must come back the
// same in both.
INSTANTIATE_TEST_SUITE_P(QuestPositions, SpiderRestoreLevelsTest,
                         ::testing::Values(R"({"blockID": 0, "questID": 3})", R"({"blockID": 2, "questID": 1})"));

TEST_F(SpiderRestoreTest, ANewGameHasTheWarriorsUnlockedAndThePriceTableStored)
{
    // No saves are stored before the boot, which makes this a new game.
    BootToGame();
    EXPECT_EQ(Model("Warrior").Level(), 0);
    for (const char* kind : {"Knight", "Shooter", "Worker", "Warlord", "ScorpionRecruit"})
        EXPECT_EQ(Model(kind).Level(), -1) << kind;

    auto* prices = tw->Assets().Load<Spiders::Prices::SpidersPrices>("Data/Settings/SpidersPrices");
    engine::Json stored;
    ASSERT_TRUE(engine::ParseJson(tw->Prefs().GetString("spiders-prices"), stored, nullptr));
    Spiders::Prices::PricesModel storedTable;
    engine::ReadRecord(stored, storedTable);
    // Equals is asked from both sides, so a table that merely contains all the entries of the
    // other, with more besides, does not pass as the same.
    EXPECT_TRUE(storedTable.Equals(&prices->pricesFile));
    EXPECT_TRUE(prices->pricesFile.Equals(&storedTable));
}

TEST_F(SpiderRestoreTest, AChangedStoredPriceTableIsReplacedAtRestore)
{
    // Planted before the boot, because the restore during BootToGame is what replaces it. Type 2
    // is the knight, here without any levels, so had this table been kept, the knight would have
    // no price in it.
    tw->Prefs().SetString("spiders-prices", R"({"SpiderTypes":[{"SpiderType":2,"Levels":[]}]})");
    BootToGame();
    auto* prices = tw->Assets().Load<Spiders::Prices::SpidersPrices>("Data/Settings/SpidersPrices");
    // Compares the text itself: the preferences must hold exactly what the shipped table
    // serializes to, with nothing left of the planted one.
    EXPECT_EQ(tw->Prefs().GetString("spiders-prices"), engine::RecordToJsonText(prices->pricesFile));
    // Level -1 asks for the price of unlocking, the very entry that the planted table lacked.
    EXPECT_EQ(prices->GetPrice(SpiderType::Knight, -1, Currency::Currency::Mutagen),
              prices->pricesFile.GetPrice(SpiderType::Knight, -1, Currency::Currency::Mutagen));
}

TEST_F(SpiderRestoreTest, UpgradedBreedsAreWrittenBackWhenTheGameSaves)
{
    // Only the warriors have an entry. The breeds left out come back locked at -1, which the
    // knight and the shooter below rely on.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 0},
        "spiders": {"warrior": {"level": 0}}})");
    BootToGame();
    // Takes the warriors from 0 to 1 and, on the next line, the knight from -1 to 0. The child
    // model is not raised along with them and keeps the 0 it got at restore.
    Model("Warrior").IncreaseLevel();
    Model("Knight").IncreaseLevel(); // unlocked
    GameManager::Instance()->Save(true);

    engine::Json stored;
    ASSERT_TRUE(engine::ParseJson(StoredSaves(), stored, nullptr));
    EXPECT_EQ(stored["spiders"]["warrior"]["level"], 1) << "the stale child model must not write 0 over it";
    EXPECT_EQ(stored["spiders"]["knight"]["level"], 0);
    // A breed that was neither saved before nor upgraded is still written out, as locked.
    EXPECT_EQ(stored["spiders"]["shooter"]["level"], -1);
}

} // namespace
