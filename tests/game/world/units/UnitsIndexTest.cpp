// The units registry's index: the nearest search answers exactly as a scan of the list in registration
// order (reach widened by the body, ties to the earliest), on random worlds full of ties.

#include "engine/random/Random.h"
#include "game/world/units/UnitsIndex.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using silk::test::TestWorld;

// Checks the index behind the nearest-unit search against simpler references. Hand-made cases fix
// the rules on reach, ties, excluded types, odd positions and destroyed objects. Random worlds
// then compare GetNearest with GetNearestLinear, and random registrations compare the index's list
// with a plain vector. Registration order runs through all of it, since it decides ties: a unit
// that is removed and added again goes to the back.
class IndexUnit : public engine::Component, public IHealth
{
    SILK_TYPE(IndexUnit)
public:
    // Added to the search radius for this unit, so a large body is reached from further away.
    float modifier = 0.0f;
    ::HealthHandler* HealthHandler() const override { return nullptr; }
    float DamageRadiusModifier() const override { return modifier; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
};

class OtherUnit final : public IndexUnit
{
    SILK_TYPE(OtherUnit)
};

class UnitsIndexTest : public ::testing::Test
{
protected:
    // Position and modifier are set before Add, so the index never sees the unit at a passing
    // default place.
    template <class T = IndexUnit> T* Unit(engine::Vector3 at, float modifier = 0.0f)
    {
        T* unit = tw.Add<T>("Unit");
        unit->GetTransform().SetPosition(at);
        unit->modifier = modifier;
        index.Add(unit);
        return unit;
    }

    TestWorld tw;
    Units::UnitsIndex index{2.0f};
};

TEST_F(UnitsIndexTest, ReachIsWidenedByTheBodyAndTiesGoToTheFirstRegistered)
{
    IndexUnit* far = Unit({6.1f, 0, 0}, 1.0f);
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 5.0f, true), nullptr) << "6.1 is beyond 5 + 1";
    IndexUnit* inside = Unit({0, 0, 5.5f}, 1.0f);
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 5.0f, true), inside) << "5.5 <= 5 + 1";
    // Without the radius both units compete and the nearer wins: 5.5 against 6.1.
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 5.0f, false), inside) << "without the radius the whole list counts";

    // Both stand exactly 3 from the origin, so nothing but their place in the list can decide
    // between them.
    IndexUnit* first = Unit({-3, 0, 0});
    IndexUnit* second = Unit({3, 0, 0});
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 10.0f, true), first);
    index.Remove(first);
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 10.0f, true), second);
    index.Add(first);
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 10.0f, true), second) << "re-registered last, it loses the tie";
    (void)far;
}

TEST_F(UnitsIndexTest, ExcludedTypesIncludeSubclassesAndHeightCounts)
{
    OtherUnit* other = Unit<OtherUnit>({1, 0, 0});
    IndexUnit* plain = Unit({2, 0, 0});
    const Units::UnitTypeTest excluded[] = {&Units::IsA<OtherUnit>};
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 10.0f, true, excluded), plain);
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 10.0f, true), other);
    // Raised by 5, the unit is about 5.1 away (the root of 1 + 25) and loses to the plain one at
    // 2. Measured on the ground alone it would still be at 1 and win.
    other->GetTransform().SetPosition({1, 5, 0});
    // The unit moved after it was registered, so the index is told to drop what it worked out from
    // the old positions.
    index.Invalidate();
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 10.0f, true), plain) << "distances are 3D";
}

TEST_F(UnitsIndexTest, PositionsThatAreNotNumbersOrFarAwayNeverBreakTheSearch)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Registered first on purpose: a distance that is not a number compares false with everything,
    // so this unit must not become the best candidate and block those after it.
    Unit({nan, 0, 0});
    IndexUnit* far = Unit({5.0e7f, 0, 0});
    IndexUnit* near = Unit({1, 0, 0});
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 3.0f, true), near);
    // The radius of 0 is ignored because the flag is false. The far unit is 1.0e7 from this origin
    // and the near one about 6.0e7.
    EXPECT_EQ(index.GetNearest({6.0e7f, 0, 0}, 0.0f, false), far);
    // No distance is less than or equal to a radius that is not a number, so nothing is in reach.
    EXPECT_EQ(index.GetNearest({0, 0, 0}, nan, true), nullptr);
    EXPECT_EQ(index.GetNearest({nan, 0, 0}, 3.0f, false), index.GetNearestLinear({nan, 0, 0}, 3.0f, false));
}

TEST_F(UnitsIndexTest, AUnitWhoseObjectIsGoneLeavesTheList)
{
    IndexUnit* doomed = Unit({1, 0, 0});
    IndexUnit* kept = Unit({2, 0, 0});
    tw->Destroy(&doomed->GetGameObject());
    tw.Frame();
    // The search comes before the count, as it is the search that drops units whose objects are
    // gone.
    EXPECT_EQ(index.GetNearest({0, 0, 0}, 5.0f, true), kept);
    EXPECT_EQ(index.Count(), 1);
}

TEST_F(UnitsIndexTest, RandomWorldsWithTiesMatchTheScanInOrder)
{
    // A fixed seed repeats the same worlds on each run, so the world and query numbers in a
    // failure message can be traced again.
    engine::Random random(7);
    for (int world = 0; world < 30; ++world)
    {
        index.Clear();
        // Some worlds are spread so thinly that the grid takes larger cells, some so crowded that it takes
        // smaller ones (their positions fall on the smaller cells' borders).
        const float scale = world % 3 == 2 ? 4000.0f : (world % 6 == 1 ? 0.125f : 1.0f);
        const int count = random.Range(1, 120);
        for (int i = 0; i < count; ++i)
        {
            // Whole-number positions on a small board make equal distances common; a few bodies widen reach.
            const engine::Vector3 at(scale * static_cast<float>(random.Range(-12, 13)),
                                     static_cast<float>(random.Range(0, 2)),
                                     scale * static_cast<float>(random.Range(-12, 13)));
            Unit(at, random.Range(0, 4) == 0 ? static_cast<float>(random.Range(0, 3)) : 0.0f);
        }
        for (int query = 0; query < 60; ++query)
        {
            // Origins reach past the board of units on each side, so searches also start from
            // outside the occupied area.
            const engine::Vector3 origin(scale * static_cast<float>(random.Range(-15, 16)), 0.0f,
                                         scale * static_cast<float>(random.Range(-15, 16)));
            const float radius = scale * static_cast<float>(random.Range(0, 12));
            const bool withRadius = random.Range(0, 3) != 0;
            // Compares the units themselves and not their distances, so a tie settled in the wrong
            // order fails too.
            EXPECT_EQ(index.GetNearest(origin, radius, withRadius), index.GetNearestLinear(origin, radius, withRadius))
                << "world " << world << " query " << query;
        }
        // Clear empties the list but leaves the objects in the world, so they are destroyed here
        // before the next round adds its own.
        for (IHealth* unit : index.Units())
            tw->Destroy(&dynamic_cast<engine::Component*>(unit)->GetGameObject());
        tw.Frame();
    }
}

// The registration list under random adds, removes and objects destroyed: the same list, in the same order,
// with the same answers as a plain list that is searched from the front.
TEST_F(UnitsIndexTest, RegistrationKeepsOrderAndAnswersAsAPlainListUnderRandomChanges)
{
    engine::Random random(11);
    std::vector<IndexUnit*> pool;
    for (int i = 0; i < 16; ++i)
        pool.push_back(Unit({static_cast<float>(i), 0, 0}));
    // Unit registers what it makes, so the index is emptied to start level with the empty
    // reference list.
    index.Clear();
    std::vector<IHealth*> reference;
    auto find = [&](const IHealth* unit) { return std::find(reference.begin(), reference.end(), unit); };
    for (int step = 0; step < 600; ++step)
    {
        IndexUnit* unit = pool[random.Index(pool.size())];
        switch (random.Range(0, 2))
        {
        case 0:
        {
            // Adding a unit already listed must return false and leave it where it is; moving it
            // to the back would change who wins a tie.
            const bool fresh = find(unit) == reference.end();
            if (fresh) reference.push_back(unit);
            EXPECT_EQ(index.Add(unit), fresh) << "step " << step;
            break;
        }
        case 1:
        {
            auto at = find(unit);
            const bool there = at != reference.end();
            if (there) reference.erase(at);
            EXPECT_EQ(index.Remove(unit), there) << "step " << step;
            break;
        }
        default:
            EXPECT_EQ(index.Contains(unit), find(unit) != reference.end()) << "step " << step;
            break;
        }
        // Stops at the first difference, because one wrong entry would make the following steps
        // fail as well.
        ASSERT_EQ(index.Units(), reference) << "step " << step;
    }
    EXPECT_FALSE(index.Add(nullptr));
    EXPECT_FALSE(index.Contains(nullptr));

    // A destroyed unit leaves at the next search; the rest keep their order and can still be removed.
    ASSERT_GE(reference.size(), 3u);
    // The second of at least three units, so the gap opens inside the list and the units behind it
    // have to move up.
    auto* doomed = dynamic_cast<IndexUnit*>(reference[1]);
    tw->Destroy(&doomed->GetGameObject());
    tw.Frame();
    index.GetNearest({0, 0, 0}, 1.0f, true);
    reference.erase(reference.begin() + 1);
    EXPECT_EQ(index.Units(), reference);
    EXPECT_FALSE(index.Contains(doomed));
    // The last unit moved up one place when the destroyed one left, so removing it fails if the
    // index still goes by its old position.
    IHealth* last = reference.back();
    EXPECT_TRUE(index.Remove(last));
    reference.pop_back();
    EXPECT_EQ(index.Units(), reference);
}

} // namespace
