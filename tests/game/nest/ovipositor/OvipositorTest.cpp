// The egg-laying queue and the ovipositor: queue slots and their prices, the laying loop that plants the
// queued kinds one by one, the body's planting time, the havens that take over the egg places, and what a
// save and restore keep.

#include "game/core/EventsManager.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "tests/game/nest/purchaseable/PurchaseWorld.h"
#include "game/nest/eggs/havens/OvipositorHaven.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/ovipositor/BuildQueue.h"
#include "game/nest/ovipositor/Ovipositor.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/nest/ovipositor/components/OvipositorAnimator.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "tests/game/nest/eggs/EggWorld.h"

#include <gtest/gtest.h>

namespace
{

using Nest::Eggs::Havens::HavenWrapper;
using Nest::Eggs::Havens::OvipositorHaven;
using Nest::Eggs::Havens::PurchaseableEggsHaven;
using Nest::Ovipositor::BuildQueue;
using Nest::Ovipositor::Ovipositor;
using Nest::Ovipositor::OvipositorModel;
using Nest::Ovipositor::Components::OvipositorAnimator;
using Spiders::Data::SpiderType;

TEST(OvipositorModelTest, SlotsBeyondTheStartCostTheirPriceAndThenNothing)
{
    OvipositorModel model;
    model.slotPrices = {3, 5};
    model.Init(false);
    // The price is looked up at the count minus the start count. Init leaves the count at 3 here,
    // so counts 3 and 4 read entries 0 and 1 (3 and 5), while counts 5 and 6 lie past the list and
    // cost 0.
    const int expected[] = {3, 5, 0, 0};
    for (int price : expected)
    {
        EXPECT_EQ(model.GetNextSlotPrice(), price) << model.ActiveSlotsCount;
        ++model.ActiveSlotsCount;
    }
    // Writing the field directly goes round the lower limit in SetActiveSlotsCount, so the price
    // lookup has to cope with a negative index by itself.
    model.ActiveSlotsCount = -50;
    EXPECT_EQ(model.GetNextSlotPrice(), 3) << "a count below the start reads the first price";
    // The setter raises a low count to the start slots but sets no upper limit, as the next value
    // shows.
    model.SetActiveSlotsCount(-4);
    EXPECT_EQ(model.ActiveSlotsCount, 3) << "a stored count below the start slots";
    model.SetActiveSlotsCount(1000);
    EXPECT_EQ(model.ActiveSlotsCount, 1000) << "a larger count is kept; the screen shows what it has slots for";
}

TEST(OvipositorModelTest, TheQueueTakesNoMoreThanItsSlotsAndNothingWhileItsHeadMoves)
{
    OvipositorModel model;
    model.Init(true);
    std::vector<SpiderType> added;
    // The listener counts accepted kinds: four are offered to three slots, so the refused fourth
    // must not raise the event either.
    model.OnAddToBuildQueue.Add([&](SpiderType type) { added.push_back(type); });
    for (SpiderType type : {SpiderType::Warrior, SpiderType::Knight, SpiderType::Warrior, SpiderType::Knight})
        model.AddToBuildQueue(type);
    EXPECT_EQ(added.size(), 3u);
    EXPECT_FALSE(model.CouldAddToBuildQueue());
    // The test plays the laying loop by hand. Taking the head out frees a slot, MoveBuildQueue
    // closes the queue while the rest moves up, and StartLayingEgg opens it again.
    model.BuildQueue.pop_front();
    model.MoveBuildQueue();
    EXPECT_FALSE(model.CouldAddToBuildQueue()) << "a free slot, but the head is moving";
    model.StartLayingEgg(0, SpiderType::Warrior);
    EXPECT_TRUE(model.CouldAddToBuildQueue());
    // Two kinds are still queued here, three taken minus the one popped, so this shows that a
    // second Init empties the queue.
    model.Init(false);
    EXPECT_TRUE(model.BuildQueue.empty());
}

/// An area that records what a restore pays on it.
class FakeArea : public engine::Component, public Nest::Purchaseable::IPurchasingArea
{
    SILK_TYPE(FakeArea)
public:
    int32_t meat = 140;
    int32_t mutagen = 4;
    int32_t MeatRemainder() const override { return meat; }
    int32_t MutagenRemainder() const override { return mutagen; }
    bool WithMutagen() const override { return true; }
    bool IsPurchased() const override { return meat <= 0 && mutagen <= 0; }
    // Payments are not capped at the price, unlike on a real area, so a restore that pays too much
    // shows up as a negative remainder.
    void PayMeat(int32_t amount) override { meat -= amount; }
    void PayMutagen(int32_t amount) override { mutagen -= amount; }
    engine::Vector3 PayPosition() const override { return {}; }
    void Purchase(bool) override {}
    void SetAreaActive(bool) override {}
};

TEST(OvipositorPaymentTest, OnlyAPartlyPaidRecordPaysOnRestore)
{
    silk::test::TestWorld tw;
    const struct
    {
        int32_t remained;
        int32_t meatLeft;
        int32_t mutagenLeft;
    } cases[] = {
        {140, 140, 4}, // nothing was paid: the mutagen price stays too
        {200, 140, 4}, // a remainder above the price paid nothing either
        {90, 90, 0},   // partly paid: the stored meat, and the mutagen counts as paid
        {0, 0, 0},     // fully paid
        {-7, 0, 0},    // a damaged remainder reads as nothing left
    };
    for (const auto& c : cases)
    {
        FakeArea* area = tw.Add<FakeArea>("Area");
        // The payment is the price minus the stored remainder. For 90 it is 140 - 90 = 50 meat
        // plus all 4 mutagen. For -7 the remainder must first be raised to 0, or the payment would
        // be 147 and leave -7.
        Ovipositor::RestorePayment(*area, c.remained);
        EXPECT_EQ(area->meat, c.meatLeft) << c.remained;
        EXPECT_EQ(area->mutagen, c.mutagenLeft) << c.remained;
    }
}

/// An ovipositor with four havens over a row of four egg places.
struct OvipositorNest
{
    // Builds the whole nest in dependency order: the ovipositor with its animator and queue, then
    // the egg places and havens in pairs, then the links between them. The model and the army are
    // shared by raw pointer, so a test can read the results from them directly.
    OvipositorNest()
    {
        model.StartSlotsCount = 3;
        model.slotPrices = {3, 5, 8};
        engine::GameObject* root = tw.Create("Ovipositor");
        // The root stays inactive while its components are added and wired, and is switched on
        // once the havens and the egg row exist.
        root->SetActive(false);
        animator = root->AddComponent<OvipositorAnimator>();
        // One second per bend keeps the timings below easy to add up; PlantingDuration becomes 3 *
        // 1 + 0.3 = 3.3 seconds.
        animator->tiltDuration = 1.0f;
        animator->body = engine::Handle<engine::Transform>(&tw.Create("Body", root)->GetTransform());
        ovipositor = root->AddComponent<Ovipositor>();
        ovipositor->ovipositorModel = &model;
        ovipositor->armyController = &nest.army;
        ovipositor->animator = engine::Handle<OvipositorAnimator>(animator);
        queue = root->AddComponent<BuildQueue>();
        queue->model = &model;
        queue->armyController = &nest.army;
        queue->ovipositor = engine::Handle<Ovipositor>(ovipositor);

        engine::GameObject* row = tw.Create("EggPlaces");
        row->SetActive(false);
        places = row->AddComponent<Nest::Purchaseable::EggsPurchasingController>();
        // Each pass makes an egg place and a haven with the same index. That index pairs them:
        // buying the ovipositor moves the egg of place k to haven k, and leaves haven k locked if
        // place k was never bought.
        for (int k = 0; k < 4; ++k)
        {
            HavenWrapper* wrapper = nest.Place({static_cast<float>(k), 0, 7});
            auto* place = wrapper->GetGameObject().AddComponent<PurchaseableEggsHaven>();
            place->armyController = &nest.army;
            engine::GameObject* group = tw.Create("Group", row);
            // Meat prices run 0, 30, 60, 90 with no mutagen and no level lock; place 0 alone is a
            // start area.
            places->areas.emplace_back(silk::test::SellOn(tw, *group, *place, {30 * k, 0, 0, k == 0}, &nest.player));
            placeWrappers.push_back(wrapper);

            HavenWrapper* havenWrapper = nest.Place({static_cast<float>(k), 0, 11});
            auto* haven = havenWrapper->GetGameObject().AddComponent<OvipositorHaven>();
            haven->HavenWrapper = engine::Handle<HavenWrapper>(havenWrapper);
            ovipositor->OvipositorHavens.emplace_back(haven);
        }
        ovipositor->eggsController = engine::Handle<Nest::Purchaseable::EggsPurchasingController>(places);
        row->SetActive(true);
        root->SetActive(true);
        tw.Frame();
    }

    OvipositorHaven* Haven(int k) { return ovipositor->OvipositorHavens[static_cast<size_t>(k)].Get(); }

    // Declared before nest, which is constructed from it; members are initialised in declaration
    // order.
    silk::test::TestWorld tw;
    silk::test::EggWorld nest{tw};
    OvipositorModel model;
    OvipositorAnimator* animator = nullptr;
    Ovipositor* ovipositor = nullptr;
    BuildQueue* queue = nullptr;
    Nest::Purchaseable::EggsPurchasingController* places = nullptr;
    std::vector<HavenWrapper*> placeWrappers;
};

// The nest is a plain struct mixed into the fixture, so that the restore tests can also build a
// second, independent nest as a local variable.
class OvipositorTest : public ::testing::Test, public OvipositorNest
{
};

TEST_F(OvipositorTest, APlantingTakesThreeBendsAndAPause)
{
    // A default animator bends for 2 seconds, which gives 3 * 2 + 0.3; the nest's one-second bend
    // gives 3.3.
    EXPECT_NEAR(OvipositorAnimator().PlantingDuration(), 6.3f, 1e-5f);
    EXPECT_NEAR(animator->PlantingDuration(), 3.3f, 1e-5f);
    int laid = 0;
    animator->PlantingAnimation(2.0f, 11.0f, [&] { ++laid; });
    EXPECT_TRUE(animator->IsInPlanting());
    // The checks fall at 0.95, 1.05, 3.15 and 3.35 seconds, just before and just after the end of
    // the first bend (1.0) and of the whole planting (3.3).
    tw.AdvanceScaled(0.95);
    EXPECT_EQ(laid, 0);
    tw.AdvanceScaled(0.1);
    EXPECT_EQ(laid, 1) << "the egg is laid at the end of the bend";
    tw.AdvanceScaled(2.1);
    EXPECT_TRUE(animator->IsInPlanting());
    tw.AdvanceScaled(0.2);
    EXPECT_FALSE(animator->IsInPlanting()) << "stood up again";
}

TEST_F(OvipositorTest, BuyingMovesTheLivingEggsOntoTheHavensAndLeavesTheSinkingOnes)
{
    places->BuyStartAreas();
    places->Area(1)->Purchase(false);
    places->Area(2)->Purchase(false);
    // The start place and the two bought ones add one army place each.
    EXPECT_EQ(nest.army.AdditionalArmySize(), 3);
    placeWrappers[0]->SetTargetSpider(&nest.knight);
    placeWrappers[0]->SpawnEgg(true);
    placeWrappers[1]->SetTargetSpider(&nest.warrior);
    placeWrappers[1]->SpawnEgg(true);
    tw.AdvanceScaled(2.0);
    // The knight books 2 and the warrior 1. Killing the warrior's egg takes the booking from 3 to
    // 2 before the ovipositor is bought, so the purchase meets one living egg and one dead one.
    placeWrappers[1]->Egg->GetDamage(100, false);
    EXPECT_EQ(nest.army.BookedCapacity(), 2);

    ovipositor->Purchase(false);
    EXPECT_EQ(nest.army.BookedCapacity(), 2) << "the dead egg's places were handed back once only";
    EXPECT_EQ(nest.army.AdditionalArmySize(), 3 + 2) << "the havens take over the places' army places";
    HavenWrapper* first = Haven(0)->HavenWrapper.Get();
    EXPECT_TRUE(first->IsActive);
    // The moved egg keeps the 2 seconds it has already grown instead of starting again.
    EXPECT_NEAR(first->Egg->Cooldown(), nest.knight.HatchingTime - 2.0f, 0.05f);
    EXPECT_FALSE(Haven(1)->HavenWrapper->IsActive) << "nothing living to move";
    EXPECT_FALSE(Haven(1)->IsLocked);
    EXPECT_TRUE(Haven(3)->IsLocked) << "the place was never bought";
    EXPECT_FALSE(Haven(3)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(places->GetGameObject().ActiveSelf());

    // The knight's egg has about 6 seconds left, so 6.5 is enough for it to hatch. A second birth
    // would mean that its old place still held a live copy.
    tw.AdvanceScaled(6.5);
    EXPECT_EQ(nest.spawner->births.size(), 1u) << "the moved egg hatches, the old one does not";
    EXPECT_EQ(ovipositor->GetHaven(), Haven(1)) << "the haven left empty takes the next egg";
}

TEST_F(OvipositorTest, QueuedKindsAreLaidOneByOneIntoTheFreeHavens)
{
    ovipositor->Purchase(false);
    ovipositor->BuyHaven(0, {}, false);
    ovipositor->BuyHaven(1, {}, false);
    ovipositor->BuyHaven(1, {}, false);
    // The ovipositor itself adds 2 army places, and havens 0 and 1 add one each.
    EXPECT_EQ(nest.army.AdditionalArmySize(), 2 + 2) << "a haven bought twice gives its place once";
    std::vector<std::pair<int, int>> growing;
    model.OnStartGrowingEgg.Add([&](int id, int seconds, HealthHandler*) { growing.emplace_back(id, seconds); });

    // The queue expects its kinds to be booked already, so the test books 1 + 2 = 3 slots in place
    // of the screen. Laying must not book them again.
    nest.army.ChangeSlots(nest.warrior.RequiredSlots + nest.knight.RequiredSlots); // booked by the screen
    model.AddToBuildQueue(SpiderType::Warrior);
    model.AddToBuildQueue(SpiderType::Knight);
    // At 1.75 seconds the warrior has left the queue and is being planted, but its egg is not laid
    // yet. The next second covers the end of the one-second bend and brings the growing event.
    tw.AdvanceScaled(1.0 + 0.7 + 0.05);
    EXPECT_TRUE(model.BuildQueue.size() == 1u);
    EXPECT_NEAR(model.PlantingProgress, 1.0f, 0.05f);
    EXPECT_EQ(model.CurrentPlantingNestID, 0);
    tw.AdvanceScaled(1.0);
    ASSERT_EQ(growing.size(), 1u);
    // The event carries the haven's id and the hatching time in seconds: 5 for the warrior, and 8
    // for the knight below.
    EXPECT_EQ(growing[0], std::make_pair(0, 5));
    EXPECT_TRUE(Haven(0)->HavenWrapper->IsActive);
    EXPECT_EQ(nest.army.BookedCapacity(), 3) << "each laid egg keeps exactly the screen's booking";

    // The first egg came one second into a 3.3 second planting, so 2.4 covers the 2.3 seconds left
    // of it. The rest lets the head move and the next bend finish.
    tw.AdvanceScaled(2.4 + 0.7 + 1.2);
    ASSERT_EQ(growing.size(), 2u);
    EXPECT_EQ(growing[1], std::make_pair(1, 8));
    EXPECT_EQ(model.CurrentPlantingSpider, SpiderType::Knight);
    EXPECT_TRUE(model.BuildQueue.empty());
    EXPECT_EQ(nest.army.BookedCapacity(), 3);
}

TEST_F(OvipositorTest, ARestoreOfTheBoughtOvipositorKeepsItsHavensEggsAndSlots)
{
    ovipositor->Purchase(false);
    ovipositor->BuyHaven(0, {}, false);
    // Haven 1 is skipped on purpose, so that a record's position in the save differs from its
    // haven id: the second record belongs to haven 2.
    ovipositor->BuyHaven(2, {}, false);
    Haven(2)->HavenWrapper->SetTargetSpider(&nest.knight);
    Haven(2)->HavenWrapper->SpawnEgg(true);
    model.ActiveSlotsCount = 5;
    tw.AdvanceScaled(3.0);
    Saves::NestData saved;
    ovipositor->Save(saved);
    EXPECT_FALSE(saved.ovipositor.isLocked);
    EXPECT_EQ(saved.ovipositor.slots, 5);
    ASSERT_EQ(saved.eggs.size(), 2u);
    EXPECT_FALSE(saved.eggs[0].active);
    EXPECT_TRUE(saved.eggs[1].active);
    // Havens have ids 0 to 3, so this unlocked record with an egg matches none. The load must log
    // it and carry on without adding an army place.
    saved.eggs.push_back({9, 0, false, true, 3.0f, SpiderType::Warrior});

    OvipositorNest restored;
    restored.ovipositor->Load(saved);
    EXPECT_TRUE(restored.model.IsOvipositorActive);
    EXPECT_EQ(restored.model.ActiveSlotsCount, 5);
    EXPECT_EQ(restored.nest.army.AdditionalArmySize(), 2 + 2) << "the start place, taken over by haven 0, the ovipositor and haven 2";
    EXPECT_FALSE(restored.Haven(0)->HavenWrapper->IsActive);
    EXPECT_TRUE(restored.Haven(2)->HavenWrapper->IsActive);
    // The knight's 8 seconds less the 3 that passed before the save.
    EXPECT_NEAR(restored.Haven(2)->HavenWrapper->Egg->Cooldown(), 5.0f, 0.05f);
    EXPECT_TRUE(restored.Haven(1)->IsLocked);
    EXPECT_TRUE(restored.tw.Log().Contains("not among the havens"));
}

TEST_F(OvipositorTest, ARestoreBeforeTheOvipositorKeepsTheEggPlacesAndTheirEggs)
{
    places->BuyStartAreas();
    placeWrappers[0]->SetTargetSpider(&nest.warrior);
    placeWrappers[0]->SpawnEgg(true);
    tw.AdvanceScaled(1.0);
    Saves::NestData saved;
    ovipositor->Save(saved);
    EXPECT_TRUE(saved.ovipositor.isLocked);
    // While the ovipositor is locked, the save holds the egg places instead of the havens. The
    // three unpaid places are left out, which leaves the start place.
    ASSERT_EQ(saved.eggs.size(), 1u);

    OvipositorNest restored;
    restored.ovipositor->Load(saved);
    EXPECT_EQ(restored.nest.army.AdditionalArmySize(), 1);
    EXPECT_FALSE(restored.places->Item(0)->IsLocked);
    EXPECT_TRUE(restored.placeWrappers[0]->IsActive);
    // The new nest has its own army with nothing booked, so the restored egg has to book the
    // warrior's slot itself.
    EXPECT_EQ(restored.nest.army.BookedCapacity(), 1);
    // 5 seconds of hatching less the 1 that passed before the save.
    EXPECT_NEAR(restored.placeWrappers[0]->Egg->Cooldown(), 4.0f, 0.05f);
}

} // namespace
