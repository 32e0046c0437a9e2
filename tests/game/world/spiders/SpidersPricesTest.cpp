// The price table: next-level prices, the order-free equality, and the stored copy in the preferences.

#include "game/world/spiders/prices/SpidersPrices.h"
#include "engine/prefs/PrefsStore.h"
#include "game/world/spiders/prices/PricesModel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{

using Currency::Currency;
using Spiders::Data::SpiderType;
using Spiders::Prices::LevelPrice;
using Spiders::Prices::PricesModel;
using Spiders::Prices::SpiderPrice;
using Spiders::Prices::SpidersPrices;
using silk::test::TestWorld;

// Checks a price table of breeds, levels and currencies, from single lookups up to the copy kept
// between runs. The first tests call PricesModel directly, for its lookups and its one-sided
// equality. The fixture tests then drive SpidersPrices, whose Init holds the copy under the save
// key against the shipped table and keeps or overwrites it, which the tests read back through the
// preferences and their save counter. Table() is the shared reference: the equality cases are
// variations on it and SHIPPED_TEXT is its JSON form, so a number changed in one must be changed
// in the others.
constexpr Currency MEAT = Currency::Meat;
constexpr Currency MUTAGEN = Currency::Mutagen;

// The two breeds differ on purpose: the Knight has an entry for level 0 and the Warrior starts at
// level 1, so one table covers both a paid and a free unlock. Level 2 of the Warrior is the one
// entry with two currencies.
PricesModel Table()
{
    return PricesModel({
        SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(2, {{25, MUTAGEN}, {40, MEAT}})}),
        SpiderPrice(SpiderType::Knight, {LevelPrice(0, {{15, MUTAGEN}}), LevelPrice(1, {{20, MUTAGEN}})}),
    });
}

// ---- Next-level prices ----------------------------------------------------------------------------------

struct PriceCase
{
    SpiderType type;
    // The level the breed has now, not the one being bought; -1 stands for a breed still locked.
    int32_t level;
    Currency currency;
    int32_t expected;
    const char* why;
};

// The lookup goes by level + 1. A Warrior at level 1 is priced from the level 2 entry, so MEAT
// gives 40, while at level 0 the level 1 entry lists no MEAT and gives 0. Whatever the table does
// not hold costs 0 rather than raising an error. The INT_MAX row guards that addition, since level
// + 1 would overflow a signed int.
TEST(PricesModel, GetPriceIsTheCostOfTheNextLevel)
{
    const PriceCase cases[] = {
        {SpiderType::Knight, -1, MUTAGEN, 15, "a locked breed pays its unlock (level 0) price"},
        {SpiderType::Knight, 0, MUTAGEN, 20, "an unlocked breed pays for level 1"},
        {SpiderType::Knight, 1, MUTAGEN, 0, "at the top of the table there is nothing more to pay"},
        {SpiderType::Warrior, -1, MUTAGEN, 0, "no unlock entry: free"},
        {SpiderType::Warrior, 1, MEAT, 40, "each currency has its own entry"},
        {SpiderType::Warrior, 0, MEAT, 0, "a level without that currency costs none of it"},
        {SpiderType::Shooter, -1, MUTAGEN, 0, "a breed the table does not list"},
        {SpiderType::Knight, -5, MUTAGEN, 0, "no level -4"},
        {SpiderType::Knight, INT_MAX, MUTAGEN, 0, "no level past the int range"},
    };
    const PricesModel table = Table();
    for (const PriceCase& c : cases)
        EXPECT_EQ(table.GetPrice(c.type, c.level, c.currency), c.expected) << c.why;
}

TEST(PricesModel, GetPriceTakesTheFirstEntryThatPricesTheLevelInThatCurrency)
{
    // Three entries for the same breed, which the model accepts without merging. The first prices
    // level 1 in MEAT alone, so a search that stopped at the first matching breed would return 0
    // for MUTAGEN. It has to go on to the second entry, where 7 comes before 9, and never gets to
    // the 11.
    const PricesModel table({
        SpiderPrice(SpiderType::Worker, {LevelPrice(1, {{5, MEAT}})}),
        SpiderPrice(SpiderType::Worker, {LevelPrice(1, {{7, MUTAGEN}}), LevelPrice(1, {{9, MUTAGEN}})}),
        SpiderPrice(SpiderType::Worker, {LevelPrice(1, {{11, MUTAGEN}})}),
    });
    EXPECT_EQ(table.GetPrice(SpiderType::Worker, 0, MUTAGEN), 7);
    EXPECT_EQ(table.GetPrice(SpiderType::Worker, 0, MEAT), 5);
}

// ---- Equality -------------------------------------------------------------------------------------------

struct EqualsCase
{
    // The argument of Equals; Table() is always the side the method is called on. The sides are
    // not interchangeable, as the last case shows.
    PricesModel other;
    bool expected;
    const char* why;
};

TEST(PricesModel, EqualityIgnoresOrderButNotValues)
{
    // Each failing case alters one thing in Table(): a count, a breed, a level or a currency. The
    // last two cases belong together: MEAT missing from the other side makes the tables differ,
    // but an extra 3 MEAT on the other side goes unnoticed, because the comparison looks up this
    // side's currencies in the other and not the reverse.
    const EqualsCase cases[] = {
        {Table(), true, "the same table"},
        {PricesModel({
             SpiderPrice(SpiderType::Knight, {LevelPrice(1, {{20, MUTAGEN}}), LevelPrice(0, {{15, MUTAGEN}})}),
             SpiderPrice(SpiderType::Warrior,
                         {LevelPrice(2, {{40, MEAT}, {25, MUTAGEN}}), LevelPrice(1, {{10, MUTAGEN}})}),
         }),
         true, "breeds, levels and currencies in another order"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(2, {{25, MUTAGEN}, {41, MEAT}})}),
             SpiderPrice(SpiderType::Knight, {LevelPrice(0, {{15, MUTAGEN}}), LevelPrice(1, {{20, MUTAGEN}})}),
         }),
         false, "one count changed"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(2, {{25, MUTAGEN}, {40, MEAT}})}),
         }),
         false, "a breed fewer"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(2, {{25, MUTAGEN}, {40, MEAT}})}),
             SpiderPrice(SpiderType::Shooter, {LevelPrice(0, {{15, MUTAGEN}}), LevelPrice(1, {{20, MUTAGEN}})}),
         }),
         false, "a breed replaced by another"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(2, {{25, MUTAGEN}, {40, MEAT}})}),
             SpiderPrice(SpiderType::Knight, {LevelPrice(0, {{15, MUTAGEN}})}),
         }),
         false, "a level fewer"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(3, {{25, MUTAGEN}, {40, MEAT}})}),
             SpiderPrice(SpiderType::Knight, {LevelPrice(0, {{15, MUTAGEN}}), LevelPrice(1, {{20, MUTAGEN}})}),
         }),
         false, "a level moved to another number"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior, {LevelPrice(1, {{10, MUTAGEN}}), LevelPrice(2, {{25, MUTAGEN}})}),
             SpiderPrice(SpiderType::Knight, {LevelPrice(0, {{15, MUTAGEN}}), LevelPrice(1, {{20, MUTAGEN}})}),
         }),
         false, "a currency of this table missing on the other side"},
        {PricesModel({
             SpiderPrice(SpiderType::Warrior,
                         {LevelPrice(1, {{10, MUTAGEN}, {3, MEAT}}), LevelPrice(2, {{25, MUTAGEN}, {40, MEAT}})}),
             SpiderPrice(SpiderType::Knight, {LevelPrice(0, {{15, MUTAGEN}}), LevelPrice(1, {{20, MUTAGEN}})}),
         }),
         true, "a currency only the other side lists is not compared"},
    };
    const PricesModel table = Table();
    for (const EqualsCase& c : cases)
        EXPECT_EQ(table.Equals(&c.other), c.expected) << c.why;
    EXPECT_FALSE(table.Equals(nullptr));
    // An empty table has nothing of its own to look up, so a comparison that merely walked its own
    // breeds would call it equal to any table. The last check demands that breeds found on the
    // other side alone count as a difference.
    const PricesModel empty;
    EXPECT_TRUE(empty.Equals(&empty));
    EXPECT_FALSE(empty.Equals(&table));
}

// ---- The stored copy ------------------------------------------------------------------------------------

constexpr const char* KEY = "spiders-prices";

// The world is declared before the prices, so it is built first and destroyed last, and the
// preferences exist for as long as the prices do.
class SpidersPricesTest : public ::testing::Test
{
protected:
    // Sets the key and the shipped table but does not call Init, so each test can first put its
    // own stored copy in place.
    SpidersPricesTest()
    {
        prices.saveKey = KEY;
        prices.pricesFile = Table();
    }
    std::string Stored() { return tw->Prefs().GetString(KEY); }
    // Counts error lines in the fixture's own world; a test that makes another world has to count
    // there itself.
    int Errors()
    {
        int count = 0;
        for (const engine::LogLine& line : tw.Log().Lines())
            count += line.level == engine::LogLevel::Error ? 1 : 0;
        return count;
    }

    TestWorld tw;
    SpidersPrices prices;
};

// Compact, keys in declaration order, enumerations as numbers.
constexpr const char* SHIPPED_TEXT =
    R"({"SpiderTypes":[{"SpiderType":1,"Levels":[{"Level":1,"Price":[{"Count":10,"Currency":1}]},)"
    R"({"Level":2,"Price":[{"Count":25,"Currency":1},{"Count":40,"Currency":0}]}]},)"
    R"({"SpiderType":2,"Levels":[{"Level":0,"Price":[{"Count":15,"Currency":1}]},)"
    R"({"Level":1,"Price":[{"Count":20,"Currency":1}]}]}]})";

TEST_F(SpidersPricesTest, AFirstLoadStoresTheShippedTableAsCompactJson)
{
    // No copy is stored yet, so Init has to write one. The exact text is compared, which pins the
    // key order and the numeric enumerations as well as the values.
    prices.Init();
    EXPECT_EQ(Stored(), SHIPPED_TEXT);
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 1) << "written and flushed once";
    EXPECT_EQ(prices.GetPrice(SpiderType::Knight, -1, MUTAGEN), 15);

    // A second load (the next game scene) finds its own copy and leaves it be.
    prices.Init();
    // The counter still stands at 1, so the second Init found its copy equal and did not write
    // again.
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 1);
}

TEST_F(SpidersPricesTest, AStoredCopyInAnotherOrderIsLeftUntouched)
{
    // Breeds, levels and prices are all turned round, and one price even has its Currency key
    // before its Count. The table means the same, but its text differs from SHIPPED_TEXT, so any
    // rewrite would show.
    const std::string reordered =
        R"({"SpiderTypes":[{"SpiderType":2,"Levels":[{"Level":1,"Price":[{"Count":20,"Currency":1}]},)"
        R"({"Level":0,"Price":[{"Count":15,"Currency":1}]}]},{"SpiderType":1,"Levels":[)"
        R"({"Level":2,"Price":[{"Currency":0,"Count":40},{"Count":25,"Currency":1}]},)"
        R"({"Level":1,"Price":[{"Count":10,"Currency":1}]}]}]})";
    tw->Prefs().SetString(KEY, reordered);
    prices.Init();
    EXPECT_EQ(Stored(), reordered);
    // SetString alone does not raise the save counter, so 0 here means that Init flushed nothing.
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0);
    EXPECT_EQ(prices.GetPrice(SpiderType::Warrior, 1, MEAT), 40);
}

struct StoredCase
{
    const char* stored;
    // Error lines expected in the log: 0 where the text can be read but differs, 1 where it cannot
    // be read as a table.
    int errors;
    const char* why;
};

TEST_F(SpidersPricesTest, AStoredCopyThatDiffersOrCannotBeReadIsReplacedByTheShippedTable)
{
    // The extra 5 MEAT at Warrior level 1 pins which side Init compares from. Called on the
    // shipped table, Equals would overlook a currency that the stored copy alone lists and the old
    // price would stay; called on the stored copy, it finds the MEAT missing and the copy is
    // replaced.
    const StoredCase cases[] = {
        {R"({"SpiderTypes":[{"SpiderType":1,"Levels":[{"Level":1,"Price":[{"Count":99,"Currency":1}]},)"
         R"({"Level":2,"Price":[{"Count":25,"Currency":1},{"Count":40,"Currency":0}]}]},)"
         R"({"SpiderType":2,"Levels":[{"Level":0,"Price":[{"Count":15,"Currency":1}]},)"
         R"({"Level":1,"Price":[{"Count":20,"Currency":1}]}]}]})",
         0, "a changed count"},
        {R"({"SpiderTypes":[{"SpiderType":1,"Levels":[{"Level":1,"Price":[{"Count":10,"Currency":1},)"
         R"({"Count":5,"Currency":0}]},{"Level":2,"Price":[{"Count":25,"Currency":1},{"Count":40,"Currency":0}]}]},)"
         R"({"SpiderType":2,"Levels":[{"Level":0,"Price":[{"Count":15,"Currency":1}]},)"
         R"({"Level":1,"Price":[{"Count":20,"Currency":1}]}]}]})",
         0, "a meat price the shipped table dropped"},
        {R"({"SpiderTypes":[]})", 0, "an empty table"},
        {R"({"SpiderTypes":[{"SpiderType":1,"Levels":[)", 1, "cut-off text"},
        {R"({"SpiderTypes":"many"})", 1, "a table of the wrong shape"},
        {"", 1, "nothing but a key"},
    };
    for (const StoredCase& c : cases)
    {
        // A new world for each case starts the log and the save counter from zero, so the counts
        // below belong to this case alone.
        TestWorld world;
        world->Prefs().SetString(KEY, c.stored);
        // The save key is left at its default here, so these cases pass only while that default
        // equals KEY.
        SpidersPrices loaded;
        loaded.pricesFile = Table();
        loaded.Init();
        EXPECT_EQ(world->Prefs().GetString(KEY), SHIPPED_TEXT) << c.why;
        EXPECT_EQ(world.PrefsBackend().SaveCount(), 1) << c.why;
        int errors = 0;
        for (const engine::LogLine& line : world.Log().Lines())
            errors += line.level == engine::LogLevel::Error ? 1 : 0;
        EXPECT_EQ(errors, c.errors) << c.why;
        EXPECT_EQ(loaded.GetPrice(SpiderType::Warrior, 0, MUTAGEN), 10) << c.why;
        // A Warrior at level 0 pays the level 1 price, which has no MEAT in the shipped table. The
        // case with 5 MEAT would answer 5 if the stored prices had been taken over.
        EXPECT_EQ(loaded.GetPrice(SpiderType::Warrior, 0, MEAT), 0) << "the shipped prices are in force: " << c.why;
    }
}

TEST_F(SpidersPricesTest, BeforeTheFirstLoadTheShippedTableAnswers)
{
    // Without Init the lookup falls to pricesFile. Asking for a price must not create the stored
    // copy or log an error, which the next two checks confirm.
    EXPECT_EQ(prices.GetPrice(SpiderType::Knight, 0, MUTAGEN), 20);
    EXPECT_FALSE(tw->Prefs().HasKey(KEY));
    EXPECT_EQ(Errors(), 0);
}

} // namespace
