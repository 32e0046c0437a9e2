// A carrier's stack: it fills from the bottom, refuses a cocoon when full, hands back nothing when empty,
// and unloads into the barn one cocoon every three frames for as long as the barn has places.

#include "game/world/units/Stack.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "game/world/units/IBarn.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using silk::test::TestWorld;

/// A barn of a few free places that records what lands and when.
class BarnStandIn final : public engine::Component, public Units::IBarn
{
    SILK_TYPE(BarnStandIn)
public:
    int freePlaces = 0;
    std::vector<engine::GameObject*> received;
    std::vector<int64_t> frames;
    // Full at zero or below, because JumpToBarn takes a place without checking that one is left.
    bool IsFull() const override { return freePlaces <= 0; }
    // Each landing uses up a place, so a barn given 2 places reports full right after its second
    // cocoon. The world's frame count is noted so that a test can subtract two landings and get
    // the gap in frames.
    void JumpToBarn(engine::GameObject& cocoon) override
    {
        --freePlaces;
        received.push_back(&cocoon);
        frames.push_back(GetWorld().GetTime().FrameCount());
    }
};

class StackTest : public ::testing::Test
{
protected:
    StackTest()
    {
        barn = tw.Add<BarnStandIn>("Barn");
        engine::SingleInstances::Of(tw.World()).Provide<Units::IBarn>(*barn);
        engine::GameObject* carrier = tw.Create("Worker");
        for (int i = 0; i < 5; ++i)
            models.push_back(tw.Create("Cocoon" + std::to_string(i), carrier));
        // The models are handed over right after the component is added, with no frame in between,
        // so the stack runs its first frame with all five in its list and the barn already
        // registered.
        stack = carrier->AddComponent<Stack>();
        for (engine::GameObject* model : models)
            stack->_cocoons.push_back(engine::Handle<engine::GameObject>(model));
        tw.Frame();
    }

    // Drops the result of Add, so a test that depends on the fill has to check the count or IsFull
    // itself.
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            stack->Add(stack->GetTransform());
    }

    TestWorld tw;
    BarnStandIn* barn = nullptr;
    std::vector<engine::GameObject*> models;
    Stack* stack = nullptr;
};

TEST_F(StackTest, FillsFromTheBottomAndRefusesWhenFull)
{
    EXPECT_EQ(stack->Capacity(), 5) << "a worker's stack opens every model";
    EXPECT_EQ(stack->UnloadOneCocoon(), nullptr) << "nothing to take from an empty stack";
    Fill(5);
    EXPECT_TRUE(stack->IsFull());
    EXPECT_FALSE(stack->Add(stack->GetTransform()));
    EXPECT_TRUE(tw.Log().Contains("is full"));
    EXPECT_EQ(stack->CocoonsCount(), 5);
    // Fill(5) opened models 0 to 4 in order, so the first one taken off is index 4 and model 3 has
    // to stay visible.
    EXPECT_EQ(stack->UnloadOneCocoon(), models[4]) << "the top cocoon comes off first";
    EXPECT_FALSE(models[4]->ActiveSelf());
    EXPECT_TRUE(models[3]->ActiveSelf());
}

TEST_F(StackTest, UnloadsWhatTheBarnHasRoomForThreeFramesApart)
{
    Fill(5);
    barn->freePlaces = 2;
    stack->UnloadToBarn();
    // The repeated call must not start a second routine beside the first. Two running at once
    // would break the three-frame gap checked below.
    stack->UnloadToBarn();
    EXPECT_TRUE(stack->IsInUnloading());
    tw.Frames(20);
    ASSERT_EQ(barn->received.size(), 2u) << "one routine, and only as many as there are places";
    EXPECT_EQ(barn->received[0], models[4]);
    EXPECT_EQ(barn->received[1], models[3]);
    EXPECT_EQ(barn->frames[1] - barn->frames[0], 3);
    EXPECT_EQ(stack->CocoonsCount(), 3);
    EXPECT_FALSE(stack->IsInUnloading()) << "a full barn ends the unloading";

    // The 3 cocoons left over go in now, which with the 2 already delivered makes 5 received.
    barn->freePlaces = 10;
    stack->UnloadToBarn();
    tw.Frames(20);
    EXPECT_EQ(stack->CocoonsCount(), 0) << "it can start again later";
    EXPECT_EQ(barn->received.size(), 5u);
    EXPECT_FALSE(stack->IsInUnloading());
}

TEST_F(StackTest, WithoutABarnNothingIsUnloaded)
{
    // The fixture's own stack has already run a frame with a barn registered, so a second carrier
    // is built after the barn is withdrawn. It gets one model, which gives it room for the one
    // cocoon added below.
    engine::SingleInstances::Of(tw.World()).Clear<Units::IBarn>();
    engine::GameObject* carrier = tw.Create("Raider");
    auto* other = carrier->AddComponent<Stack>();
    other->_cocoons.push_back(engine::Handle<engine::GameObject>(tw.Create("Cocoon", carrier)));
    tw.Frame();
    other->Add(other->GetTransform());
    other->UnloadToBarn();
    tw.Frames(5);
    EXPECT_EQ(other->CocoonsCount(), 1);
    EXPECT_FALSE(other->IsInUnloading());
}

} // namespace
