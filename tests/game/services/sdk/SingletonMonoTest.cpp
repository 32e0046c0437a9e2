/*
 * Exercises SingletonMono through a small component of its own: creation on first use, rejection
 * of a second instance, and re-creation after the kept one is destroyed. Destruction takes effect
 * in a frame, so the tests play one before looking at the result.
 */
#include "game/services/sdk/SingletonMono.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

class TemplatePiece : public SingletonMono<TemplatePiece>
{
    SILK_TYPE(TemplatePiece)

    int validAwakes = 0;

protected:
    // Only the instance that is kept gets this call, so the count tells a valid awake (1) from a
    // rejected duplicate (0).
    void AwakeValidly() override { ++validAwakes; }
};

TEST(SingletonMono, MadeOnFirstUseOnAnObjectOfItsName)
{
    silk::test::TestWorld tw;
    engine::LogCapture log;
    EXPECT_FALSE(TemplatePiece::IsInstantiated());
    TemplatePiece* made = TemplatePiece::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "TemplatePiece");
    EXPECT_TRUE(log.Contains("Create singleton object: TemplatePiece"));
    EXPECT_EQ(made->validAwakes, 1);
    EXPECT_EQ(TemplatePiece::Instance(), made);
    EXPECT_TRUE(TemplatePiece::IsInstantiated());
}

TEST(SingletonMono, TheFirstInstanceWinsAndALaterOneDestroysItself)
{
    silk::test::TestWorld tw;
    engine::GameObject* first = tw.World().CreateGameObject("first");
    TemplatePiece* kept = first->AddComponent<TemplatePiece>();
    engine::GameObject* second = tw.World().CreateGameObject("second");
    TemplatePiece* duplicate = second->AddComponent<TemplatePiece>();
    EXPECT_EQ(TemplatePiece::Instance(), kept);
    EXPECT_EQ(kept->validAwakes, 1);
    EXPECT_EQ(duplicate->validAwakes, 0);
    // Taken while the object still exists; after the frame the handle reads null, whereas the raw
    // pointer must not be used any more.
    engine::Handle<engine::GameObject> gone(second);
    tw.Frame();
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_EQ(TemplatePiece::Instance(), kept);
}

TEST(SingletonMono, ADestroyedInstanceReadsAsNoneAndIsMadeAgain)
{
    silk::test::TestWorld tw;
    TemplatePiece* made = TemplatePiece::Instance();
    tw.World().Destroy(&made->GetGameObject());
    tw.Frame();
    EXPECT_FALSE(TemplatePiece::IsInstantiated());
    TemplatePiece* again = TemplatePiece::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->validAwakes, 1);
}

} // namespace
