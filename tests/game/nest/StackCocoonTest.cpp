/*
 * Follows a stack cocoon's model through its jumps to the carrier's slot, the barn and the hole.
 * Successive cocoons share one model, so adding a new one while the model still flies must first
 * finish the old landing, exactly once, and then start the new jump. Most tests drive the jumps
 * directly on a cocoon; the last goes through a Stack holding two models. Time is advanced to a
 * point inside a flight or past its end, and then storage, pay, parent and visibility are checked.
 */
#include "game/nest/cocoons/StackCocoon.h"
#include "game/nest/Barn.h"
#include "game/nest/NestMediator.h"
#include "game/nest/cocoons/BarnCocoon.h"
#include "game/nest/hole/Hole.h"
#include "game/world/pickups/Provider.h"
#include "game/world/units/Stack.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Nest::Cocoons::StackCocoon;

/// A carrier's slot, a barn of two places and a revealed hole with its meat provider.
class StackCocoonTest : public ::testing::Test
{
protected:
    silk::test::TestWorld tw;
    engine::GameObject* carrier = tw.Create("Carrier");
    StackCocoon* cocoon = nullptr;
    Nest::Barn* barn = nullptr;
    Nest::Hole::Hole* hole = nullptr;
    PickupObjects::Providers::MeatProvider* meat = nullptr;
    const engine::Vector3 slot{0, 1, 0};

    void SetUp() override
    {
        engine::GameObject* slotObject = tw.Create("Slot", carrier);
        slotObject->GetTransform().SetLocalPosition(slot);
        cocoon = slotObject->AddComponent<StackCocoon>();

        barn = tw.Add<Nest::Barn>("Barn");
        barn->GetTransform().SetPosition(engine::Vector3(-8, 0, 0));
        // Two places, so the barn is full after the second landing.
        for (int i = 0; i < 2; ++i)
            barn->cocoons.emplace_back(tw.Add<Nest::Cocoons::BarnCocoon>("Place", &barn->GetGameObject()));

        // The hole sits two levels below the display, the same nesting by which the nest scene's
        // tests find the display.
        engine::GameObject* display = tw.Create("HoleDisplay");
        display->GetTransform().SetPosition(engine::Vector3(8, 0, 0));
        engine::GameObject* pit = tw.Create("HolePit", display);
        hole = tw.Add<Nest::Hole::Hole>("Hole", pit);
        meat = tw.Add<PickupObjects::Providers::MeatProvider>("MeatProvider", &hole->GetGameObject());
        hole->meatProvider = meat;

        engine::GameObject* nestObject = tw.Create("Nest");
        // Kept inactive until barn and hole are assigned, so the mediator first becomes active
        // with both.
        nestObject->SetActive(false);
        auto* nest = nestObject->AddComponent<Nest::NestMediator>();
        nest->Barn = barn;
        nest->Hole = hole;
        nestObject->SetActive(true);
        nest->ShowHole(false);
        tw.Frame();
    }

    /// What a stack's add does: the model appears at the origin and jumps onto its slot.
    void AddToStack(const engine::Vector3& origin)
    {
        cocoon->JumpToStack(origin, engine::Quaternion::Identity);
    }
};

TEST_F(StackCocoonTest, ABarnJumpStoresTheCocoonAndFreesTheSlot)
{
    Nest::BarnPoint* point = barn->GetPoint();
    cocoon->GetGameObject().SetActive(true);
    cocoon->JumpToBarn(*point);
    EXPECT_FALSE(point->WithCocoon) << "booked while it flies";
    tw.AdvanceScaled(0.6);
    EXPECT_TRUE(point->WithCocoon);
    EXPECT_EQ(barn->AvailableCount(), 1);
    EXPECT_FALSE(cocoon->GetGameObject().ActiveSelf());
    EXPECT_EQ(cocoon->GetTransform().Parent(), &carrier->GetTransform()) << "back under its carrier";
}

TEST_F(StackCocoonTest, ACocoonAddedWhileItsModelFliesToTheBarnLandsThereFirst)
{
    Nest::BarnPoint* point = barn->GetPoint();
    cocoon->GetGameObject().SetActive(true);
    cocoon->JumpToBarn(*point);
    tw.AdvanceScaled(0.2);
    AddToStack(engine::Vector3(3, 0, 3));
    // No frame has run since the add, so the old landing was completed inside JumpToStack itself.
    EXPECT_TRUE(point->WithCocoon) << "the place stores what was flying to it";
    EXPECT_FALSE(point->IsFreeForBooking);
    EXPECT_EQ(cocoon->GetTransform().Parent(), &carrier->GetTransform());
    EXPECT_TRUE(cocoon->GetGameObject().ActiveSelf()) << "the new cocoon rides in the slot";
    // 0.2 + 0.6 s goes past the old flight's end; a leftover landing would run again here or pull
    // the model from its slot.
    tw.AdvanceScaled(0.6);
    EXPECT_NEAR((cocoon->GetTransform().LocalPosition() - slot).Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(point->WithCocoon) << "the old jump's landing does not run a second time";
    EXPECT_EQ(barn->AvailableCount(), 1);
}

TEST_F(StackCocoonTest, ACocoonAddedWhileItsModelFallsIntoTheHoleIsPaidFirst)
{
    cocoon->GetGameObject().SetActive(true);
    cocoon->JumpToHole();
    // The fall takes about 0.8 s, so at 0.3 s nothing has been paid and the add has to force the
    // payout.
    tw.AdvanceScaled(0.3);
    EXPECT_EQ(meat->ItemsToAdd(), 0) << "nothing paid in flight";
    AddToStack(engine::Vector3(3, 0, 3));
    EXPECT_EQ(meat->ItemsToAdd(), hole->MeatPerCocoon()) << "the hole converts it";
    EXPECT_EQ(cocoon->GetTransform().Parent(), &carrier->GetTransform());
    tw.AdvanceScaled(1.0);
    EXPECT_NEAR((cocoon->GetTransform().LocalPosition() - slot).Magnitude(), 0.0f, 1e-3f);
    // The model shrinks as it falls. Its scale has to be restored and the old shrink stopped, or
    // the next cocoon would ride undersized.
    EXPECT_NEAR(cocoon->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "the hole's shrink does not reach it";
}

TEST_F(StackCocoonTest, AHoleJumpPaysTheMeatPerCocoonOnLanding)
{
    cocoon->GetGameObject().SetActive(true);
    cocoon->JumpToHole();
    int frames = 0;
    // The count goes up once per frame run while the landing is pending, so frames times FRAME is
    // the flight time. The limit of 200 ends the loop if the cocoon does not land.
    while (cocoon->IsLandingPending() && ++frames < 200)
        tw.Frame();
    EXPECT_NEAR(frames * silk::test::TestWorld::FRAME, 0.8, 0.05);
    EXPECT_EQ(meat->ItemsToAdd(), 5) << "the default meat per cocoon";
    EXPECT_FALSE(cocoon->GetGameObject().ActiveSelf());
}

/// A carrier's stack of two slots whose models are stack cocoons, unloading into the two-place barn.
TEST_F(StackCocoonTest, TheStacksAddTakesTheCocoonUpFromWhereItWasMadeAndLeavesTheOthersFlying)
{
    engine::GameObject* worker = tw.Create("Worker");
    worker->GetTransform().SetPosition(engine::Vector3(-2, 0, 0));
    StackCocoon* models[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        engine::GameObject* model = tw.Create("Model" + std::to_string(i), worker);
        model->GetTransform().SetLocalPosition(engine::Vector3(0, 1.0f + static_cast<float>(i), 0));
        models[i] = model->AddComponent<StackCocoon>();
    }
    auto* stack = worker->AddComponent<Stack>();
    // The order here is the slot order: models[0] at height 1 is filled first, models[1] at height
    // 2 second.
    for (StackCocoon* model : models)
        stack->_cocoons.emplace_back(&model->GetGameObject());
    tw.Frame();

    engine::GameObject* corpse = tw.Create("Corpse");
    corpse->GetTransform().SetPosition(engine::Vector3(1, 0, 4));
    ASSERT_TRUE(stack->Add(corpse->GetTransform()));
    EXPECT_TRUE(models[0]->GetGameObject().ActiveSelf()) << "the slot's model shows";
    EXPECT_FALSE(models[1]->GetGameObject().ActiveSelf()) << "the next slot stays empty";
    // No frame has run since the add, so the model is still at the start of its jump.
    EXPECT_NEAR((models[0]->GetTransform().Position() - engine::Vector3(1, 0, 4)).Magnitude(), 0.0f, 1e-4f)
        << "it appears at the corpse";
    tw.AdvanceScaled(0.3);
    EXPECT_NEAR((models[0]->GetTransform().LocalPosition() - engine::Vector3(0, 1, 0)).Magnitude(), 0.0f,
                1e-3f)
        << "and lands in its slot";

    ASSERT_TRUE(stack->Add(corpse->GetTransform()));
    tw.AdvanceScaled(0.3);
    stack->UnloadToBarn();
    // Eight frames are enough for both models to leave the stack and too few for either to land.
    tw.Frames(8);
    ASSERT_EQ(stack->CocoonsCount(), 0);
    ASSERT_TRUE(models[0]->IsLandingPending() && models[1]->IsLandingPending()) << "both fly to the barn";
    EXPECT_TRUE(models[1]->GetGameObject().ActiveSelf()) << "a model taken off stays shown in flight";

    // The count is 0, so this add takes the first slot again while its model is in the air. That
    // forces one early landing: the barn holds 1 now, and 2 once the other flight ends.
    ASSERT_TRUE(stack->Add(corpse->GetTransform()));
    EXPECT_FALSE(models[0]->IsLandingPending()) << "the re-used slot's model lands in the barn first";
    EXPECT_EQ(barn->AvailableCount(), 1);
    EXPECT_TRUE(models[1]->IsLandingPending()) << "the add leaves the other flight alone";
    EXPECT_TRUE(models[1]->GetGameObject().ActiveSelf());
    tw.AdvanceScaled(0.6);
    EXPECT_EQ(barn->AvailableCount(), 2);
    EXPECT_TRUE(barn->IsFull());
    // Three cocoons were added and two are stored, so one is still carried: models[0] shows it,
    // and models[1] is hidden after its landing.
    EXPECT_EQ(stack->CocoonsCount(), 1);
    EXPECT_EQ(models[0]->GetTransform().Parent(), &worker->GetTransform());
    EXPECT_TRUE(models[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(models[1]->GetGameObject().ActiveSelf());
}

} // namespace
