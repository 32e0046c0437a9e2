/*
 * Walks cocoon places through booking, storing, claiming and freeing, and checks how a barn
 * counts, saves and reloads them. GetPoint books a place, AddCocoon on the place stores a cocoon
 * and lists it with the barn, and GetCocoon claims it by taking it off that list; RemoveCocoon or
 * RemoveWithoutAnimation then frees the place. The place's two flags and the barn's list must
 * agree at every step. Saving keeps just a number, so loading fills that many places afresh.
 */
#include "game/nest/Barn.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/cocoons/BarnCocoon.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using Nest::Barn;
using Nest::BarnPoint;

/// A barn of a few places, each with its cocoon model.
class BarnTest : public ::testing::Test
{
protected:
    silk::test::TestWorld tw;
    Barn* barn = nullptr;

    Barn* MakeBarn(int places)
    {
        Barn* made = tw.Add<Barn>("Barn");
        for (int i = 0; i < places; ++i)
        {
            auto* cocoon =
                tw.Add<Nest::Cocoons::BarnCocoon>("Cocoon" + std::to_string(i), &made->GetGameObject());
            made->cocoons.emplace_back(cocoon);
        }
        // The frame comes after the cocoons are attached, so the barn starts with as many places
        // as it was given models.
        tw.Frame();
        return made;
    }
    void SetUp() override { barn = MakeBarn(3); }

    enum class Condition
    {
        Free,
        Booked,
        Stored,
        Claimed,
    };
    // Two flags and the list give eight combinations, of which four are valid. The listed argument
    // is the caller's claim, not read from the barn, so the list itself has to be checked through
    // AvailableCount or GetCocoonWithoutBooking.
    Condition Of(const BarnPoint& point, bool listed) const
    {
        if (point.IsFreeForBooking && !point.WithCocoon && !listed) return Condition::Free;
        if (!point.IsFreeForBooking && !point.WithCocoon && !listed) return Condition::Booked;
        if (!point.IsFreeForBooking && point.WithCocoon && listed) return Condition::Stored;
        if (!point.IsFreeForBooking && point.WithCocoon && !listed) return Condition::Claimed;
        ADD_FAILURE() << "a place in no condition";
        return Condition::Free;
    }
};

TEST_F(BarnTest, APlaceGoesFromFreeThroughBookedStoredAndClaimedBackToFree)
{
    BarnPoint* point = barn->GetPoint();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(Of(*point, false), Condition::Booked);
    EXPECT_EQ(barn->AvailableCount(), 0);

    point->AddCocoon(engine::Vector3(180, 40, 0));
    EXPECT_EQ(Of(*point, true), Condition::Stored);
    EXPECT_TRUE(point->Cocoon()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(point->Cocoon()->IsTrembling());
    EXPECT_EQ(barn->GetCocoonWithoutBooking(), point) << "a raider's pick leaves it listed";
    EXPECT_EQ(barn->AvailableCount(), 1);

    EXPECT_EQ(barn->GetCocoon(), point);
    EXPECT_EQ(Of(*point, false), Condition::Claimed);
    EXPECT_EQ(barn->GetCocoon(), nullptr) << "a claimed cocoon is not handed out twice";

    point->RemoveCocoon();
    EXPECT_EQ(Of(*point, false), Condition::Free) << "the end of a feeding frees the place at once";
    EXPECT_FALSE(point->Cocoon()->IsTrembling());
}

TEST_F(BarnTest, ATheftFreesAStoredPlaceAndUnlistsIt)
{
    BarnPoint* point = barn->GetPoint();
    point->AddCocoon(engine::Vector3(180, 0, 0));
    ASSERT_EQ(barn->GetCocoonWithoutBooking(), point);
    // A theft skips the claim, so this one call has to free the place, hide the model and take the
    // place off the list.
    point->RemoveWithoutAnimation();
    EXPECT_EQ(Of(*point, false), Condition::Free);
    EXPECT_FALSE(point->Cocoon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(barn->GetCocoonWithoutBooking(), nullptr);
}

TEST_F(BarnTest, EveryPlaceBookedOrHeldMakesItFullAndAClaimDoesNotFreeOne)
{
    std::set<BarnPoint*> booked;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(barn->IsFull());
        BarnPoint* point = barn->GetPoint();
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(booked.insert(point).second) << "a booked place is not booked again";
    }
    EXPECT_TRUE(barn->IsFull());
    EXPECT_EQ(barn->GetPoint(), nullptr);
    (*booked.begin())->AddCocoon(engine::Vector3(180, 0, 0));
    ASSERT_NE(barn->GetCocoon(), nullptr);
    EXPECT_TRUE(barn->IsFull()) << "a child feeding does not make room";
}

TEST_F(BarnTest, ListingIsIdempotent)
{
    BarnPoint* point = barn->GetPoint();
    point->AddCocoon(engine::Vector3(180, 0, 0));
    // Storing has already listed the place, so this is a second listing and the count must stay at
    // one.
    barn->AddCocoon(*point);
    EXPECT_EQ(barn->AvailableCount(), 1);
    barn->RemoveCocoon(*point);
    barn->RemoveCocoon(*point);
    EXPECT_EQ(barn->AvailableCount(), 0);
}

TEST_F(BarnTest, OnlyStoredUnclaimedCocoonsAreSavedAndComeBack)
{
    for (int i = 0; i < 3; ++i)
        barn->GetPoint()->AddCocoon(engine::Vector3(180, 0, 0));
    ASSERT_NE(barn->GetCocoon(), nullptr);
    Saves::NestData data;
    barn->Save(data);
    EXPECT_EQ(data.cocoonsCount, 2) << "the claimed one is not saved";

    Barn* restored = MakeBarn(3);
    restored->Load(data);
    EXPECT_EQ(restored->AvailableCount(), 2);
    int stored = 0;
    // The flags are counted apart from AvailableCount, so a place that is listed but holds no
    // cocoon would show up.
    for (const auto& point : restored->Points())
        if (point->WithCocoon) ++stored;
    EXPECT_EQ(stored, 2);
}

struct LoadCase
{
    int saved;
    int expected;
    bool warns;
};

class BarnLoadTest : public BarnTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(BarnLoadTest, ASavedCountIsHeldToThePlaces)
{
    Saves::NestData data;
    data.cocoonsCount = GetParam().saved;
    // Counts from here, so warnings logged while the barn was set up do not matter.
    const int before = tw.Log().Count(engine::LogLevel::Warning);
    barn->Load(data);
    EXPECT_EQ(barn->AvailableCount(), GetParam().expected);
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Warning) - before, GetParam().warns ? 1 : 0);
}

// The fixture's barn has three places. A saved 7 is cut to 3 with one warning, an exact 3 fits
// without one, and a saved -2 becomes 0 silently.
INSTANTIATE_TEST_SUITE_P(Counts, BarnLoadTest,
                         ::testing::Values(LoadCase{-2, 0, false}, LoadCase{0, 0, false},
                                           LoadCase{2, 2, false}, LoadCase{3, 3, false},
                                           LoadCase{7, 3, true}));

} // namespace
