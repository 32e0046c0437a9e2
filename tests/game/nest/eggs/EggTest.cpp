// Eggs: the army places they hold from planting to their end, their countdown, shake and hatch, the
// humans' damage and fire, the sinking that frees the place, the move onto another place, and what is
// saved of them.

#include "game/nest/eggs/Egg.h"
#include "game/services/ads/NativeAdManger.h"
#include "tests/game/nest/eggs/EggWorld.h"
#include "tests/game/services/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace
{

using Nest::Eggs::Egg;
using Nest::Eggs::Havens::HavenWrapper;
using silk::test::EggWorld;

// The nest is built as a member from the base fixture's world, and the constructor then runs one
// frame over it, so the session, registry and spawner have had a frame before a test plants
// anything.
class EggTest : public silk::test::AdsFixture
{
protected:
    EggTest() { tw.Frame(); }

    // The kind must be set before the egg is laid. `byPlayer` says who books the army places: with
    // true the egg's booking is the only one, with false a booking made earlier is handed back.
    // The frame at the end lets the egg start before the test looks at it.
    Egg* Plant(HavenWrapper* place, Spiders::Data::SpiderModel& kind, bool byPlayer = true)
    {
        place->SetTargetSpider(&kind);
        place->SpawnEgg(byPlayer);
        tw.Frame();
        return place->Egg.Get();
    }

    EggWorld nest{tw};
};

TEST_F(EggTest, AnEggHoldsItsArmyPlacesUntilItIsDestroyedAndItsPlaceIsFreeOnceItHasSunk)
{
    HavenWrapper* place = nest.Place();
    Egg* egg = Plant(place, nest.knight);
    EXPECT_EQ(nest.army.BookedCapacity(), 2) << "a planted egg books the kind's places";
    EXPECT_TRUE(nest.eggs->Contains(egg)) << "the humans can find it";
    int deaths = 0;
    // Counts deaths through the egg's event, so that a blow on a dead egg would show up as a
    // second one.
    egg->OnDeath.Add([&] { ++deaths; });

    // The place gives the egg 60 health, so two blows of 30 bring it to exactly zero, which counts
    // as dead.
    egg->GetDamage(30, false);
    EXPECT_FALSE(egg->IsDead());
    egg->GetDamage(30, false);
    EXPECT_TRUE(egg->IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(nest.army.BookedCapacity(), 0) << "the death hands the places back";
    EXPECT_FALSE(nest.eggs->Contains(egg));
    egg->GetDamage(30, false);
    EXPECT_EQ(deaths, 1) << "a dead egg ignores further blows";
    EXPECT_EQ(nest.army.BookedCapacity(), 0) << "and never hands its places back twice";

    // The army places are free at the moment of death, but the egg's own place only after the
    // sinking, which ends between 5.0 and 5.4 s.
    tw.AdvanceScaled(5.0);
    EXPECT_TRUE(place->IsActive) << "the place stays occupied while the egg sinks";
    EXPECT_EQ(nest.spawner->births.size(), 0u);
    tw.AdvanceScaled(0.4);
    EXPECT_FALSE(place->IsActive);
    EXPECT_FALSE(egg->GetGameObject().ActiveSelf());
}

TEST_F(EggTest, AnEggLaidByTheOvipositorHandsBackTheBookingTheScreenMade)
{
    nest.army.ChangeSlots(nest.knight.RequiredSlots); // the screen books when it queues
    Plant(nest.Place(), nest.knight, false);
    // The screen booked 2 and the knight egg books 2 for itself, so a total of 2 shows that the
    // earlier booking was given back. Without that it would be 4.
    EXPECT_EQ(nest.army.BookedCapacity(), 2);
    Egg* occupied = Plant(nest.Place(), nest.warrior);
    HavenWrapper* again = nest.Place();
    Plant(again, nest.warrior);
    // The total is 2 for the knight and 1 for each of the two warriors. A second egg in the
    // occupied place would raise it from 4 to 5.
    again->SpawnEgg(true);
    EXPECT_EQ(nest.army.BookedCapacity(), 4) << "laying into an occupied place does nothing";
    EXPECT_TRUE(occupied->TargetSpider() == &nest.warrior);
}

TEST_F(EggTest, AnEggCountsDownShakesAndHatchesIntoAChildOfItsKind)
{
    HavenWrapper* place = nest.Place({3, 0, 4});
    Egg* egg = Plant(place, nest.warrior);
    engine::Text* timer = tw.Add<engine::Text>("Timer");
    egg->timerText = engine::Handle<engine::Text>(timer);
    tw.AdvanceScaled(1.5);
    // The warrior takes 5 s, so a little under 3.5 s is left here and the text shows whole
    // seconds.
    EXPECT_EQ(timer->GetText(), "3s");
    EXPECT_FALSE(egg->IsShaking());
    // About 4.1 s have passed in all and under a second is left: the egg shakes but has not
    // hatched yet.
    tw.AdvanceScaled(2.6);
    EXPECT_TRUE(egg->IsShaking()) << "the shake starts at twice the shake's length before the end";
    EXPECT_TRUE(nest.spawner->births.empty());

    tw.AdvanceScaled(2.0);
    ASSERT_EQ(nest.spawner->births.size(), 1u);
    EXPECT_EQ(nest.spawner->births[0].type, Spiders::Data::SpiderType::Warrior);
    EXPECT_EQ(nest.spawner->births[0].position, engine::Vector3(3, 0, 4));
    EXPECT_TRUE(egg->IsDead()) << "a hatched egg is done";
    EXPECT_EQ(timer->GetText(), "");
    // The egg gives back its place on hatching. The fake child books nothing, so the total drops
    // to zero here.
    EXPECT_EQ(nest.army.BookedCapacity(), 0) << "the child books its own places";
    tw.AdvanceScaled(5.5);
    EXPECT_FALSE(place->IsActive);
}

TEST_F(EggTest, AnEggOfTheFirstQuestBlockWaitsForTheTutorialAndAnnouncesItsChild)
{
    // Moves the session into block 0 before the egg is planted; the nest otherwise starts at block
    // 1, where eggs count down normally.
    nest.session->position = {0, 3};
    Egg* egg = Plant(nest.Place(), nest.warrior);
    engine::Component* born = nullptr;
    egg->OnSpiderBorn.Add([&](engine::Component* child) { born = child; });
    // 30 s is six times the warrior's hatching time, and the cooldown must still hold its full
    // value.
    tw.AdvanceScaled(30.0);
    EXPECT_TRUE(egg->IsTutorial());
    EXPECT_FALSE(egg->IsDead()) << "no countdown in the first block";
    EXPECT_EQ(egg->Cooldown(), nest.warrior.HatchingTime);

    // Setting the cooldown to zero hatches even an egg that waits for the tutorial. The 1.6 s
    // after it leave time for the shake and the hatch.
    egg->SetCooldown(0.0f);
    tw.AdvanceScaled(1.6);
    ASSERT_EQ(nest.spawner->births.size(), 1u);
    EXPECT_EQ(born, nest.spawner->births[0].child);
}

TEST_F(EggTest, FireBurnsForThreeSecondsInTicksUnlessTheEggDiesFirst)
{
    Egg* egg = Plant(nest.Place(), nest.knight);
    egg->Burning();
    // Setting fire to a burning egg again must not add ticks, or the health check below would see
    // more than six.
    egg->Burning();
    EXPECT_TRUE(egg->IsBurning());
    tw.AdvanceScaled(3.2);
    // 3 s of fire at one tick every 0.5 s make six ticks, taken from 60 health.
    EXPECT_EQ(egg->HealthHandler()->Health(), 60 - 6 * egg->fireDamage) << "six ticks of a 0.5 s fire";
    EXPECT_FALSE(egg->IsBurning());

    // With 12 health this egg dies before its fire has run out, and its death must end the burning
    // too.
    Egg* weak = Plant(nest.Place({0, 0, 0}, 12), nest.knight);
    weak->Burning();
    tw.AdvanceScaled(3.2);
    EXPECT_TRUE(weak->IsDead());
    EXPECT_FALSE(weak->IsBurning());
    // Two knights booked 4 places; the dead one returned its 2.
    EXPECT_EQ(nest.army.BookedCapacity(), 2) << "only the living egg still holds its places";
}

TEST_F(EggTest, EveryFourthHatchAsksForTheInterstitialAndTheAnswerRestartsTheCount)
{
    NativeAdManger* ads = tw.Add<NativeAdManger>("AdManager");
    Wait(61);
    // Plants a warrior in a new place and drops its cooldown to zero, so one call makes one
    // complete hatch.
    const auto hatch = [&]
    {
        Egg* egg = Plant(nest.Place(), nest.warrior);
        egg->SetCooldown(0.0f);
        tw.AdvanceScaled(1.6);
    };
    for (int k = 0; k < 3; ++k)
        hatch();
    EXPECT_EQ(ads->hatchCount, 3);
    // Three hatches only raise the count; the request goes out with the fourth.
    EXPECT_EQ(host->Count("openAd"), 0);
    hatch();
    EXPECT_EQ(host->Count("openAd"), 1);
    EXPECT_EQ(host->Last("openAd")->args[0].AsText(), Egg::HATCH_INTERSTITIAL);
    EXPECT_EQ(ads->hatchCount, 4) << "the count restarts only when the request is answered";
    // The answer is what resets the count, so hatchCount stays at 4 until it has been handled in
    // the next frame.
    AnswerAd(Egg::HATCH_INTERSTITIAL, 0);
    Frame();
    EXPECT_EQ(ads->hatchCount, 0);
    EXPECT_EQ(nest.spawner->births.size(), 4u);
}

TEST_F(EggTest, AMovedEggKeepsTimeHealthAndFireAndTheOldOneNeverHatches)
{
    Egg* old = Plant(nest.Place(), nest.knight);
    tw.AdvanceScaled(2.0);
    // Leaves the old egg with 60 - 20 = 40 health, about 6 s to go and a fire, so each value the
    // move must carry differs from a fresh egg's.
    old->GetDamage(20, false);
    old->Burning();
    HavenWrapper* haven = nest.Place();
    Egg* moved = haven->Egg.Get();
    // The old egg is disabled first, then the new one is laid with the same kind, and only then
    // takes over the old one's state; laying it afterwards would start it afresh.
    old->Disable();
    haven->SetTargetSpider(&nest.knight);
    haven->SpawnEgg(true);
    moved->Clone(*old);
    EXPECT_NEAR(moved->Cooldown(), old->Cooldown(), 1e-4f);
    EXPECT_EQ(moved->HealthHandler()->Health(), 40);
    EXPECT_TRUE(moved->IsBurning());
    EXPECT_TRUE(old->IsCloned());
    // One knight's places are booked, not two, although two eggs were laid.
    EXPECT_EQ(nest.army.BookedCapacity(), 2) << "the places move with the egg";

    // A zero cooldown makes a normal egg hatch within 1.6 s, so 2 s without a birth shows that the
    // cloned one is out of use.
    old->SetCooldown(0.0f);
    tw.AdvanceScaled(2.0);
    EXPECT_TRUE(nest.spawner->births.empty()) << "the egg that moved away hatches nothing";
}

TEST_F(EggTest, OnlyALivingCountingEggIsSavedAsActiveAndAnUnknownKindLeavesThePlaceEmpty)
{
    HavenWrapper* growing = nest.Place();
    Plant(growing, nest.knight);
    tw.AdvanceScaled(1.0);
    HavenWrapper* destroyed = nest.Place();
    Plant(destroyed, nest.knight)->GetDamage(100, false);

    const auto saved = growing->Save(4);
    EXPECT_TRUE(saved.active);
    EXPECT_EQ(saved.id, 4);
    EXPECT_EQ(saved.type, Spiders::Data::SpiderType::Knight);
    // The knight's 8 s less the 1 s that has passed; the tolerance covers the frame spent while
    // planting.
    EXPECT_NEAR(saved.time, 7.0f, 0.05f);
    const auto dead = destroyed->Save(5);
    EXPECT_FALSE(dead.active) << "a destroyed egg must not come back with full health";
    // A destroyed egg still has time left on its record, so the active flag alone tells whether it
    // is to be restored.
    EXPECT_GT(dead.time, 0.0f);
    EXPECT_FALSE(nest.Place()->Save(6).active) << "an empty place";

    HavenWrapper* restored = nest.Place();
    EXPECT_TRUE(restored->Load(saved));
    EXPECT_TRUE(restored->IsActive);
    EXPECT_NEAR(restored->Egg->Cooldown(), saved.time, 1e-4f);
    EXPECT_EQ(restored->Egg->HealthHandler()->Health(), 60);

    auto unknown = saved;
    // The army's groups hold only the warrior and the knight, so no model can be found for this
    // kind. Load then returns false, logs it and leaves the place free.
    unknown.type = Spiders::Data::SpiderType::Shooter;
    HavenWrapper* empty = nest.Place();
    EXPECT_FALSE(empty->Load(unknown));
    EXPECT_FALSE(empty->IsActive) << "an egg that would hatch nothing is not laid";
    EXPECT_TRUE(tw.Log().Contains("no model"));
}

} // namespace
