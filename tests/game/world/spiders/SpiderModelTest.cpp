// A breed's power, level and save record, and the save rule for the list of breeds.

#include "engine/assets/AssetStore.h"
#include "engine/l10n/Localization.h"
#include "game/core/saves/SaveData.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;
using silk::test::TestWorld;

// Checks a breed's arithmetic, level steps and save record on SpiderModel objects filled in by
// hand. A record enters a model through InitModel, IncreaseLevel moves the level, and Save or
// SaveModels writes it back into a SpiderData. Only the test of names builds a TestWorld, because
// it needs the localization service and an asset path. The rows of the power table are run through
// both attack and health, which must follow the same formula.
struct PowerCase
{
    int32_t base;
    float increaser;
    int32_t level;
    int32_t expected;
};

TEST(SpiderModel, PowerIsBasePlusIncreaserPerLevelCutTowardsZero)
{
    // The last rows leave the int range: INT_MAX + 1000 × 2 must stop at INT_MAX, and infinity
    // ends there too. Not-a-number gives 0, and the base of 5 is lost with it. A plain cast of
    // such floats to int is undefined in C++, so the model has to treat them before converting.
    const PowerCase cases[] = {
        {10, 2.5f, 2, 15},   // the tuning example
        {3, 0.4f, 2, 3},     // 3.8 is cut, not rounded
        {10, 2.5f, 0, 10},   // level 0 is the base
        {10, 2.5f, 1, 12},   // 12.5 cut
        {10, 2.5f, -1, 7},   // a locked breed: 7.5 cut
        {-3, 0.4f, 2, -2},   // -2.2 cut towards zero, not floored
        {0, 0.7f, 10, 7},    // single precision: 0.7f × 10 is exactly 7 there
        {INT_MAX, 1000.0f, 2, INT_MAX},
        {INT_MIN, -1000.0f, 2, INT_MIN},
        {0, std::numeric_limits<float>::infinity(), 1, INT_MAX},
        {5, std::numeric_limits<float>::quiet_NaN(), 1, 0},
    };
    for (const PowerCase& c : cases)
    {
        SpiderModel model;
        model.baseAttack = c.base;
        model.attackIncreaser = c.increaser;
        model.baseHealth = c.base;
        model.healthIncreaser = c.increaser;
        Saves::SpiderData data;
        // Type keeps its default here, and a default model reads the warrior record, so the level
        // goes there.
        data.warrior.level = c.level;
        model.InitModel(data);
        EXPECT_EQ(model.GetAttack(), c.expected) << c.base << " + " << c.increaser << " x " << c.level;
        EXPECT_EQ(model.GetHealth(), c.expected) << c.base << " + " << c.increaser << " x " << c.level;
    }
}

TEST(SpiderModel, IncreaseLevelUnlocksThenUpgradesUntilTheTopLevel)
{
    SpiderModel model;
    // With a top level of 2 a locked breed takes three raises: -1 to 0 unlocks it, then 0 to 1 and
    // 1 to 2 upgrade it.
    model.MaxLevel = 2;
    int raised = 0;
    engine::Connection connection = model.OnLevelUp.Add([&] { ++raised; });
    ASSERT_EQ(model.Level(), -1) << "a breed is locked until the document says otherwise";
    const int32_t expected[] = {0, 1, 2};
    for (int32_t level : expected)
    {
        // Asked before each raise, so it must be false at -1, 0 and 1 and turn true only at 2.
        EXPECT_FALSE(model.IsMaxLevel());
        model.IncreaseLevel();
        EXPECT_EQ(model.Level(), level);
    }
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(model.IsMaxLevel());

    // A raise at the top must change nothing and raise no event, so the count stays at 3.
    model.IncreaseLevel();
    EXPECT_EQ(model.Level(), 2) << "there is no level above the top one to buy";
    EXPECT_EQ(raised, 3);
}

TEST(SpiderModel, EachKindReadsAndWritesItsOwnRecordAndChildrenShareTheWarriors)
{
    struct RecordCase
    {
        SpiderType type;
        // A pointer to a member lets one loop body read and write whichever record the row names.
        Saves::SpiderData::SpiderType Saves::SpiderData::*record;
    };
    // Child and the unknown number 42 both land on the warrior record.
    const RecordCase cases[] = {
        {SpiderType::Child, &Saves::SpiderData::warrior},
        {SpiderType::Warrior, &Saves::SpiderData::warrior},
        {SpiderType::Knight, &Saves::SpiderData::knight},
        {SpiderType::Shooter, &Saves::SpiderData::shooter},
        {SpiderType::Worker, &Saves::SpiderData::worker},
        {SpiderType::Warlord, &Saves::SpiderData::warlord},
        {SpiderType::ScorpionRecruit, &Saves::SpiderData::recruit},
        {static_cast<SpiderType>(42), &Saves::SpiderData::warrior},
    };
    for (const RecordCase& c : cases)
    {
        SpiderModel model;
        model.Type = c.type;
        // Above the highest saved level, 6, so the raise below is never refused; the recruit goes
        // from 6 to 7.
        model.MaxLevel = 9;
        Saves::SpiderData data;
        // Each record holds a different level, so a mixed-up record shows: a knight that read the
        // worker's would report 4 instead of 2.
        data.warrior.level = 1;
        data.knight.level = 2;
        data.shooter.level = 3;
        data.worker.level = 4;
        data.warlord.level = 5;
        data.recruit.level = 6;
        const int32_t saved = (data.*c.record).level;
        model.InitModel(data);
        EXPECT_EQ(model.Level(), saved) << static_cast<int>(c.type);

        model.IncreaseLevel();
        // Save writes into a copy, which leaves data as the reference for the untouched count.
        Saves::SpiderData written = data;
        model.Save(written);
        EXPECT_EQ((written.*c.record).level, saved + 1) << static_cast<int>(c.type);
        EXPECT_EQ((written.*c.record).count, (data.*c.record).count) << "only the level is the breed's";
    }
}

TEST(SpiderModel, ASavedLevelBelowLockedReadsAsLocked)
{
    SpiderModel model;
    model.Type = SpiderType::Knight;
    Saves::SpiderData data;
    // The load must lift -7 to -1. Kept as it is, the breed would need seven raises to reach 0
    // instead of one.
    data.knight.level = -7;
    model.InitModel(data);
    EXPECT_EQ(model.Level(), -1);
    model.IncreaseLevel();
    EXPECT_EQ(model.Level(), 0) << "one unlock opens the breed";
}

TEST(SpiderModel, AStaleChildModelNeverOverwritesTheWarriorsLevel)
{
    SpiderModel warrior;
    warrior.Type = SpiderType::Warrior;
    warrior.MaxLevel = 3;
    SpiderModel child;
    child.Type = SpiderType::Child;
    child.MaxLevel = 3;
    SpiderModel knight;
    knight.Type = SpiderType::Knight;

    Saves::SpiderData data; // warriors at 0, the rest locked
    // The null entry checks that InitModels skips empty slots in the list.
    std::vector<SpiderModel*> models{&child, &warrior, nullptr, &knight};
    SpiderModel::InitModels(models, data);
    EXPECT_EQ(child.Level(), 0);
    EXPECT_EQ(warrior.Level(), 0);
    EXPECT_EQ(knight.Level(), -1);

    warrior.IncreaseLevel();
    warrior.IncreaseLevel();
    // Child and warrior share one record. The child still holds the loaded 0 while the warrior has
    // reached 2, so with plain list order the second list would end with 0 in the record. Both
    // orders must keep 2.
    for (auto order : {std::vector<SpiderModel*>{&child, &warrior, &knight},
                       std::vector<SpiderModel*>{&warrior, &knight, &child}})
    {
        Saves::SpiderData out;
        SpiderModel::SaveModels(order, out);
        EXPECT_EQ(out.warrior.level, 2) << "the upgraded warriors' level is what the document keeps";
        EXPECT_EQ(out.knight.level, -1);
    }

    // Without a warrior model the child model is the record's only writer.
    child.IncreaseLevel();
    // The child went from 0 to 1, and with no warrior in the list that 1 must reach the record
    // rather than be dropped.
    Saves::SpiderData out;
    std::vector<SpiderModel*> childOnly{&child};
    SpiderModel::SaveModels(childOnly, out);
    EXPECT_EQ(out.warrior.level, 1);
}

TEST(SpiderModel, NamesAndDescriptionsComeFromTheTableByAssetNameAndKind)
{
    TestWorld tw;
    engine::LocalizationContent content;
    content.locales = {{"en", "English"}};
    content.startupLocale = "en";
    engine::StringTable en(SpiderModel::LOCALIZATION_TABLE_NAME, "en");
    en.Set("Brute_Warlord", "Brute");
    en.Set("Brute_Description", "Crushes camps.");
    content.tables = {en};
    tw->Service<engine::Localization>().Initialize(content);

    // The last part of the path, Brute, becomes the first half of each key. Type 5 is Warlord, so
    // the name is looked up as Brute_Warlord, while the description key has no kind in it.
    auto* model = static_cast<SpiderModel*>(tw->Assets().AddFromText(
        "Data/Settings/Spiders/Brute", R"({"type": "SpiderModel", "fields": {"Type": 5}})"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->LocalizedName(), "Brute");
    EXPECT_EQ(model->LocalizedDescription(), "Crushes camps.");
    // The key is built from the current Type at each call, so a change after loading takes effect
    // at once.
    model->Type = SpiderType::Knight;
    EXPECT_EQ(model->LocalizedName(), "Brute_Knight") << "a missing entry shows its key";
}

// A value with no enumerator, such as -3, must still give readable text, since the name also
// labels traces of failed tests.
TEST(SpiderModel, KindNamesSpellTheEnumeratorsAndUnknownNumbersAsNumbers)
{
    const std::pair<SpiderType, const char*> cases[] = {
        {SpiderType::Child, "Child"},     {SpiderType::Warrior, "Warrior"}, {SpiderType::Knight, "Knight"},
        {SpiderType::Shooter, "Shooter"}, {SpiderType::Worker, "Worker"},   {SpiderType::Warlord, "Warlord"},
        {SpiderType::ScorpionRecruit, "ScorpionRecruit"}, {static_cast<SpiderType>(-3), "-3"},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(Spiders::Data::SpiderTypeName(type), name);
}

} // namespace
