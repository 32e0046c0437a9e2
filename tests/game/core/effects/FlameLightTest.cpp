// The flame glow: eased towards a random size picked every tenth of a second, on game time.

#include "game/core/effects/FlameLight.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/random/ScriptedRandomSource.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;
using silk::test::TestWorld;

FlameLight* MakeGlow(TestWorld& tw, const Vector3& scale)
{
    engine::GameObject* glow = tw.Create("Glow");
    glow->GetTransform().SetLocalScale(scale);
    return glow->AddComponent<FlameLight>();
}

TEST(FlameLight, EasesFromItsStartScaleTowardsTheFirstTarget)
{
    TestWorld tw;
    FlameLight* flame = MakeGlow(tw, {2, 4, 1});
    tw.Frame();

    // One frame closes 5/60 of the gap from 1 to 1.1.
    const float expected = 1.0f + 0.1f * (5.0f / 60.0f);
    EXPECT_EQ(flame->startScale, Vector3(2, 4, 1));
    EXPECT_NEAR(flame->currentScale, expected, 1e-6f);
    EXPECT_NEAR(flame->targetScale, FlameLight::START_TARGET, 1e-6f);
    const Vector3 scale = flame->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 2.0f * expected, 1e-5f);
    EXPECT_NEAR(scale.y, 4.0f * expected, 1e-5f);
    EXPECT_NEAR(scale.z, 1.0f * expected, 1e-5f);
}

TEST(FlameLight, PicksANewTargetEveryTenthOfASecondWithinItsRange)
{
    engine::ScriptedRandomSource random;
    random.QueueUnits({0.0, 1.0, 0.25});
    TestWorld tw;
    FlameLight* flame = MakeGlow(tw, Vector3::One);
    flame->SetRandomSource(&random);

    // 0.1 s is six frames of 1/60 s give or take rounding: the pick comes on the sixth or seventh.
    tw.Frames(5);
    EXPECT_NEAR(flame->targetScale, 1.1f, 1e-6f);
    tw.Frames(2);
    EXPECT_NEAR(flame->targetScale, 0.8f, 1e-6f);
    EXPECT_LT(flame->timer, FlameLight::TARGET_TIME);
    tw.Frames(7);
    EXPECT_NEAR(flame->targetScale, 1.2f, 1e-6f);
    tw.Frames(7);
    EXPECT_NEAR(flame->targetScale, 0.9f, 1e-6f);
}

TEST(FlameLight, ALongFrameLandsOnTheTargetAndAPauseHoldsIt)
{
    TestWorld tw;
    FlameLight* flame = MakeGlow(tw, Vector3::One);
    tw.Frame(0.3); // 5 × 0.3 is past 1: the whole gap closes
    EXPECT_NEAR(flame->currentScale, 1.1f, 1e-6f);

    tw->GetTime().SetTimeScale(0.0f);
    const float current = flame->currentScale;
    const float target = flame->targetScale;
    const Vector3 scale = flame->GetTransform().LocalScale();
    tw.Frames(30);
    EXPECT_EQ(flame->currentScale, current);
    EXPECT_EQ(flame->targetScale, target);
    EXPECT_EQ(flame->GetTransform().LocalScale(), scale);
}

TEST(FlameLight, FlickeringLeavesTheGamesSharedDrawsAlone)
{
    TestWorld tw;
    engine::Random::SeedShared(99);
    const float expected = engine::Random::Shared().Value();
    engine::Random::SeedShared(99);
    MakeGlow(tw, Vector3::One);
    tw.Frames(30); // several new targets
    EXPECT_EQ(engine::Random::Shared().Value(), expected);
}

} // namespace
