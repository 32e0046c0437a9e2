// Damage numbers: taken from the pool Other as authored in content, tinted and shown, rising and fading on
// game time, and back in the pool once done.

#include "game/core/effects/DamageText.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;
using PoolingSystem::PoolManager;
using PoolingSystem::PoolType;

constexpr float EPS = 1e-3f;

/// Stands in for the global manager's game-loaded flag.
class LoadedForDamage : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(LoadedForDamage)
    bool IsGameLoaded() const override { return true; }
};

// Brings the pool up in the order the tests need: flag source, manager, controllers, then one
// frame. Tests may call Take() as soon as the constructor returns.
struct DamageFixture
{
    DamageFixture()
    {
        tw.Add<LoadedForDamage>("Global");
        manager = tw.Add<PoolManager>("PoolManager");
        // The controllers are set before the first frame, so the pool Other is already known when
        // the manager first runs.
        manager->SetControllers({tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Other")});
        tw.Frame();
    }

    // Returns a number that has not been shown yet; colour, value and position come from SetColor
    // and Show.
    DamageText* Take() { return manager->GetItem<DamageText>(PoolType::Other); }

    // Default member initialisers run before the constructor body, which is why that body can
    // already add components to tw. The manager pointer refers into this world and must not
    // outlive it.
    silk::test::TestWorld tw{{SILK_CONTENT_DIR}};
    PoolManager* manager = nullptr;
};

TEST(DamageText, ANumberRisesFadesAndGoesBackToItsPool)
{
    DamageFixture f;
    ASSERT_TRUE(f.manager->Initialized());
    DamageText* number = f.Take();
    ASSERT_NE(number, nullptr);
    auto* text = number->GetGameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);

    const Vector3 at(4, 2, -3);
    // The amount goes in as a positive 25; Show puts the minus sign in front, giving "-25".
    number->SetColor(engine::Color(1, 0, 0, 1)).Show(25, at);
    EXPECT_EQ(text->GetText(), "-25");
    EXPECT_EQ(text->GetColor(), engine::Color(1, 0, 0, 1));
    // No frame has run since Show, so the rise has not begun and the position can be compared
    // exactly.
    EXPECT_EQ(number->GetTransform().Position(), at);

    // Paused, it stands still.
    f.tw->GetTime().SetTimeScale(0.0f);
    f.tw.Frames(60);
    EXPECT_EQ(number->GetTransform().Position(), at);
    f.tw->GetTime().SetTimeScale(1.0f);

    // One second in, the number has already risen but is still fully opaque: the fade starts later
    // than the rise.
    f.tw.AdvanceScaled(1.0);
    EXPECT_NEAR(text->Alpha(), 1.0f, EPS);
    EXPECT_GT(number->GetTransform().Position().y, at.y);
    // 1.0 + 1.9 makes 2.9 s of game time, just before the end: nearly transparent, about 5 units
    // up and not yet returned.
    f.tw.AdvanceScaled(1.9);
    EXPECT_FALSE(number->IsInPool());
    EXPECT_LT(text->Alpha(), 0.1f);
    EXPECT_NEAR(number->GetTransform().Position().y, at.y + 5.0f, 0.05f);
    // At 3.1 s the number is done. Together with the check at 2.9 s this pins its lifetime to
    // between the two.
    f.tw.AdvanceScaled(0.2);
    EXPECT_TRUE(number->IsInPool());
    EXPECT_FALSE(number->GetGameObject().ActiveSelf());

    // Taken again later it is opaque again.
    std::vector<DamageText*> taken;
    DamageText* again = nullptr;
    // Nothing taken here goes back, so each call yields another item until the first number turns
    // up. The loop therefore does not depend on the order in which the pool hands items out.
    for (int i = 0; i < 25 && again != number; ++i)
        taken.push_back(again = f.Take());
    ASSERT_EQ(again, number);
    // Checked before any SetColor or Show, so the faded alpha must have been reset by the trip
    // through the pool itself.
    EXPECT_NEAR(text->Alpha(), 1.0f, EPS);
}

TEST(DamageText, ManyNumbersAtOnceAllFindTheirWayBack)
{
    DamageFixture f;
    std::vector<DamageText*> numbers;
    for (int i = 0; i < 30; ++i)
    {
        DamageText* number = f.Take();
        ASSERT_NE(number, nullptr);
        number->SetColor(engine::Color(1, 1, 1, 1)).Show(i, Vector3(0, 2, 0));
        numbers.push_back(number);
    }
    // All 30 were shown without a frame in between, so they share one start time and a single
    // advance of 3.1 s ends them all, the one showing 0 included.
    f.tw.AdvanceScaled(3.1);
    for (DamageText* number : numbers)
        EXPECT_TRUE(number->IsInPool());
}

TEST(DamageText, ANumberOutsideAPoolHidesWhenDone)
{
    silk::test::TestWorld tw;
    engine::GameObject* object = tw.Create("Loose");
    object->AddComponent<engine::Text>();
    auto* number = object->AddComponent<DamageText>();
    number->Show(7, Vector3(0, 0, 0));
    tw.AdvanceScaled(3.1);
    // With no pool to return to, the number switches its own object off instead.
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
