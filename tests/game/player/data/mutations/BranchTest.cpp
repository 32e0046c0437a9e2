/*
 * Checks a single mutation branch on its own: threshold and icon lookups, its counters, its place
 * in the list of saved records and its localised texts. It also checks how many spikes a
 * SpikesMutation shoots at the level of the branch it contains. Lookups are given the level as an
 * argument or read it from the branch's own field, so the tests set that field first. The record
 * tests pass lists in and examine the list returned, because the branch itself stores no records.
 */
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/SpikesMutation.h"
#include "tests/support/TestWorld.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using Player::Data::Mutations::Branch;
using Player::Data::Mutations::SpikesMutation;
using Parameter = Player::Data::Upgrades::PlayerUpgrade::Parameter;
using Record = Saves::PlayerData::MutationBranch;

// The middle level has an empty icon on purpose: the lookup has to return that empty text as it
// is, not the icon of a neighbouring level.
Branch ThreeLevels()
{
    Branch b;
    b.Id = 4;
    b.PlayerLevels = {{"a", 100}, {"", 250}, {"c", 600}};
    return b;
}

TEST(MutationBranchTest, LevelThresholdsAndIconsStayInsideTheLevels)
{
    struct Case
    {
        int32_t level;
        int32_t experience;
        const char* icon;
    };
    // Levels outside the three entries are held to the nearest one: anything below 0 reads entry 0
    // (100, "a"), anything above 2 reads entry 2 (600, "c"). The int limits show that no
    // arithmetic on the level overflows on the way.
    const Case cases[] = {{INT32_MIN, 100, "a"}, {-1, 100, "a"}, {0, 100, "a"},        {1, 250, ""},
                          {2, 600, "c"},         {3, 600, "c"},  {INT32_MAX, 600, "c"}};
    Branch b = ThreeLevels();
    for (const Case& c : cases)
    {
        b.Level = c.level;
        EXPECT_EQ(b.GetLevelExperience(c.level), c.experience) << c.level;
        EXPECT_EQ(b.MaxLevelExperience(), c.experience) << c.level;
        EXPECT_EQ(b.GetSpiderIcon(), c.icon) << c.level;
    }

    // With no entries there is nothing to hold the level to, so the lookups give 0 and an empty
    // icon instead of indexing an empty list.
    Branch empty;
    empty.Level = 2;
    EXPECT_EQ(empty.GetLevelExperience(0), 0);
    EXPECT_EQ(empty.MaxLevelExperience(), 0);
    EXPECT_EQ(empty.GetSpiderIcon(), "");
}

TEST(MutationBranchTest, ModifiersChildrenAndCountersFollowTheirRules)
{
    Branch b;
    b.ChildrenIds = {3, 5};
    // Damage is listed twice. The first entry decides, so the answer is 4, not 9 and not the sum
    // 13; a parameter without an entry gives 0.
    b.ParameterModifiers = {{Parameter::Damage, 4}, {Parameter::Health, 20}, {Parameter::Damage, 9}};
    EXPECT_EQ(b.GetModifier(Parameter::Damage), 4);
    EXPECT_EQ(b.GetModifier(Parameter::Health), 20);
    EXPECT_EQ(b.GetModifier(Parameter::Speed), 0);
    EXPECT_TRUE(b.ContainChild(5));
    EXPECT_FALSE(b.ContainChild(4));

    b.SetData(2, 300);
    b.LevelUp();
    b.AddExperience(50);
    EXPECT_EQ(b.Level, 3);
    EXPECT_EQ(b.Experience, 350);
    // UpdateExperience replaces the value where AddExperience adds to it: 300 + 50 gave 350, and
    // now 10 stands alone.
    b.UpdateExperience(10);
    EXPECT_EQ(b.Experience, 10);

    // Counters hold at the int limits instead of wrapping round to a negative level or experience.
    b.SetData(INT32_MAX, INT32_MAX - 5);
    b.LevelUp();
    b.AddExperience(100);
    EXPECT_EQ(b.Level, INT32_MAX);
    EXPECT_EQ(b.Experience, INT32_MAX);
    // One above the lower limit, so that adding -10 would pass it; the result has to stop at
    // INT32_MIN.
    b.UpdateExperience(INT32_MIN + 1);
    b.AddExperience(-10);
    EXPECT_EQ(b.Experience, INT32_MIN);
}

TEST(MutationBranchTest, UpdateBranchInSavesReplacesTheFirstRecordOfItsIdOrAppends)
{
    Branch b = ThreeLevels();
    b.SetData(2, 500);

    // A record reads as id, level, experience. Id 4 occurs twice, and only the first of the two,
    // at index 1, may take the branch's 2 and 500.
    const std::vector<Record> withDuplicates{{0, 5, 1000}, {4, 0, 1}, {4, 1, 2}};
    const std::vector<Record> replaced = b.UpdateBranchInSaves(withDuplicates);
    ASSERT_EQ(replaced.size(), 3u);
    EXPECT_EQ(replaced[0].id, 0);
    EXPECT_EQ(replaced[0].level, 5);
    EXPECT_EQ(replaced[1].level, 2);
    EXPECT_EQ(replaced[1].experience, 500);
    EXPECT_EQ(replaced[2].level, 1);
    EXPECT_EQ(replaced[2].experience, 2);

    const std::vector<Record> appended = b.UpdateBranchInSaves({{0, 5, 1000}});
    ASSERT_EQ(appended.size(), 2u);
    EXPECT_EQ(appended[1].id, 4);
    EXPECT_EQ(appended[1].level, 2);
    EXPECT_EQ(appended[1].experience, 500);

    // An empty list takes the append path and ends up with just this branch's record.
    ASSERT_EQ(b.UpdateBranchInSaves({}).size(), 1u);

    // The search also stops at the first record of the id, hence level 0 and not the 1 of the
    // duplicate. It reads the untouched input list, not the replaced one.
    const auto found = b.FindBranch(withDuplicates);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->level, 0);
    EXPECT_FALSE(b.FindBranch({{0, 5, 1000}}).has_value());
}

TEST(MutationBranchTest, LocalisedTextsReadTheBranchEntriesOfTheTable)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    Branch b;
    b.Id = 2;
    EXPECT_EQ(b.LocalizationKey("BranchName"), "Mutation_2_BranchName");
    EXPECT_EQ(b.LocalizedBranchName(), "Spikes");
    EXPECT_EQ(b.LocalizedBranchName2(), "Thorned");
    EXPECT_EQ(b.LocalizedBranchDescription(), "It shoots a ring of spikes at everything around it.");

    // A branch without entries shows its key, as every missing entry does.
    b.Id = 42;
    EXPECT_EQ(b.LocalizedBranchName(), "Mutation_42_BranchName");
}

TEST(MutationBranchTest, SpikesGrowWithTheBranchLevelUpToTheCap)
{
    struct Case
    {
        int32_t level;
        int32_t count;
    };
    // The count is 8 plus 2 for each level, with the level held between 0 and the cap of 3: level
    // 2 gives 8 + 4 = 12, and level 4 still gives 8 + 6 = 14.
    const Case cases[] = {{INT32_MIN, 8}, {-1, 8}, {0, 8},  {1, 10},
                          {2, 12},        {3, 14}, {4, 14}, {INT32_MAX, 14}};
    SpikesMutation spikes;
    for (const Case& c : cases)
    {
        spikes.Branch.Level = c.level;
        EXPECT_EQ(spikes.SpikesCount(), c.count) << c.level;
    }

    // A cap below 0 grows nothing; an authored count past the int range holds at its limit.
    spikes.maxSpikesLevel = -2;
    spikes.Branch.Level = 3;
    EXPECT_EQ(spikes.SpikesCount(), 8);
    spikes.maxSpikesLevel = 3;
    // Three levels would add 6 to a base only 1 below the limit, so a plain int sum would
    // overflow.
    spikes.baseSpikesCount = INT32_MAX - 1;
    EXPECT_EQ(spikes.SpikesCount(), INT32_MAX);
}

} // namespace
