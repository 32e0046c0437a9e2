// The health bar: named after its owner and moved under the interface's health-bar container when the
// owner starts, following the owner's projected position in the chosen step (jumping or easing), shown only
// while hurt and alive, and gone with its owner. Without a game manager it stays where it was authored.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/world/units/HealthHandler.h"
#include "tests/game/flow/GlobalManagerFixture.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using engine::Vector2;
using engine::Vector3;
using silk::test::HealthTestUnit;
using silk::test::HealthWorld;

using silk::test::ExpectNear;

// These tests build a world with one owner carrying a HealthHandler and a bar, advance frames by
// hand, and compare the bar's parent, position and visibility with values worked out from the
// owner. BarWorld does the shared setup but runs no frame, so a test can still choose the update
// mode, smoothing or visibility before the handler starts. Once started, the bar hangs under the
// interface's container and no longer under its owner, so hiding and destroying it with the owner
// is the handler's work and not the hierarchy's. The last test repeats the main path in the booted
// game scene with the real prefab.
constexpr float EPS = 1e-3f;

/// Moves its object by a step in every per-frame update.
class Walker : public engine::Component
{
    // Gives the component the type identity that AddComponent<Walker>() in the mode test works
    // with.
    SILK_TYPE(Walker)

public:
    Vector3 step{0.5f, 0.0f, 0.0f};
    void Update() override { GetTransform().SetPosition(GetTransform().Position() + step); }
};

struct BarWorld
{
    // Only creates the objects. The first Frame() in a test starts the handler, so fields set
    // before it are in place at start.
    BarWorld()
    {
        ui = UIManager::Instance();
        unit = world.MakeOwner("Beetle", 40, Vector3(2.0f, 1.0f, 5.0f));
        health = unit->HealthHandler();
        barRect = health->bar.Get();
    }

    // Read through the handler's handle at each call, so it needs a living handler. After the
    // owner is destroyed a test must use a handle of its own.
    engine::RectTransform* Bar() { return health->bar.Get(); }
    engine::GameObject& SliderObject() { return health->HealthSlider()->GetGameObject(); }
    // Computed from the owner's position at the moment of the call, so it changes as soon as the
    // owner is moved, before any frame. It goes through ui and unit and must not be called once
    // either is destroyed.
    Vector2 Target() { return ui->WorldToCanvasPosition(unit->GetTransform().Position()) + health->followOffset; }

    // Declared first so that it is built before the constructor body uses it. The raw pointers
    // below point at objects that live in this world and do not own them.
    HealthWorld world{true};
    UIManager* ui = nullptr;
    HealthTestUnit* unit = nullptr;
    HealthHandler* health = nullptr;
    engine::RectTransform* barRect = nullptr;
};

TEST(HealthBar, StartingMovesTheBarUnderTheContainerNamedAfterItsOwner)
{
    BarWorld w;
    ASSERT_NE(w.ui, nullptr);
    ASSERT_EQ(GameManager::Instance()->uiManager.Get(), w.ui);
    // An odd scale set beforehand makes the later check for 1 meaningful: it passes only if the
    // start resets the scale.
    w.Bar()->GetTransform().SetLocalScale(Vector3(3.0f, 3.0f, 3.0f));
    w.world.tw.Frame();

    engine::Transform& bar = w.Bar()->GetTransform();
    EXPECT_EQ(bar.Parent(), w.ui->HPContainer());
    EXPECT_EQ(bar.GetGameObject().Name(), "HealthBar Beetle");
    EXPECT_EQ(bar.LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(bar.LocalRotation(), engine::Quaternion::Identity);
    // The test names no follow target itself; the handler ends up following its own owner.
    EXPECT_EQ(w.health->FollowTarget(), &w.unit->GetTransform());
    ExpectNear(w.Bar()->AnchoredPosition(), w.Target());
    ASSERT_NE(w.health->HealthSlider(), nullptr);
    // The slider works in whole health points from 0 to the owner's maximum, here the 40 given to
    // MakeOwner.
    EXPECT_TRUE(w.health->HealthSlider()->WholeNumbers());
    EXPECT_FLOAT_EQ(w.health->HealthSlider()->MaxValue(), 40.0f);
    EXPECT_FLOAT_EQ(w.health->HealthSlider()->MinValue(), 0.0f);
    EXPECT_NE(w.health->HealthBarFiller(), nullptr);
}

struct ModeCase
{
    const char* name;
    HealthHandler::UpdateMode mode;
};

class HealthBarModeTest : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(HealthBarModeTest, FollowsTheOwnerInItsStep)
{
    const ModeCase& c = GetParam();
    BarWorld w;
    w.health->updateMode = c.mode;
    // This frame starts the handler while the owner stands still, so the next one shows only the
    // effect of a single walker step.
    w.world.tw.Frame();
    // A walker made after the handler moves the owner in its own update, after the handler's.
    auto* walker = w.unit->GetGameObject().AddComponent<Walker>();
    w.world.tw.Frame();

    switch (c.mode)
    {
    case HealthHandler::UpdateMode::EveryFrame:
    {
        // The bar moved before the walker did: one step behind.
        const Vector3 now = w.unit->GetTransform().Position();
        // Taking one step off the current position gives where the owner stood when the bar read
        // it.
        const Vector2 before = w.ui->WorldToCanvasPosition(now - walker->step) + w.health->followOffset;
        ExpectNear(w.Bar()->AnchoredPosition(), before);
        break;
    }
    // This step runs after all updates, the walker's included, so the bar already matches the
    // owner's new position.
    case HealthHandler::UpdateMode::AfterFrame:
        ExpectNear(w.Bar()->AnchoredPosition(), w.Target());
        break;
    case HealthHandler::UpdateMode::PhysicsStep:
    {
        // A short frame holds no physics step, so the bar stays; the next step catches up.
        const Vector2 held = w.Bar()->AnchoredPosition();
        w.world.tw.Frame(0.001);
        ExpectNear(w.Bar()->AnchoredPosition(), held);
        // With the walker off, the owner stays where the physics step reads it. Otherwise a later
        // update could move it on and Target() would no longer match.
        walker->SetEnabled(false);
        w.world.tw.FixedSteps(1);
        ExpectNear(w.Bar()->AnchoredPosition(), w.Target());
        break;
    }
    }
}

// The lambda turns each name into the test's suffix, as in FollowsTheOwnerInItsStep/EveryFrame, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, HealthBarModeTest,
                         ::testing::Values(ModeCase{"EveryFrame", HealthHandler::UpdateMode::EveryFrame},
                                           ModeCase{"AfterFrame", HealthHandler::UpdateMode::AfterFrame},
                                           ModeCase{"PhysicsStep", HealthHandler::UpdateMode::PhysicsStep}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HealthBar, SmoothMovementClosesFiveTimesTheFrameTimeOfTheWay)
{
    BarWorld w;
    w.health->smoothMovement = true;
    w.world.tw.Frame();
    const Vector2 start = w.Bar()->AnchoredPosition();
    w.unit->GetTransform().SetPosition(Vector3(-3.0f, 2.0f, 5.0f));
    // Fixed here because the owner does not move again until both eased frames are done.
    const Vector2 goal = w.Target();

    // The share of the way covered is 5 * 0.1 = 0.5, so the bar lands halfway between start and
    // goal.
    w.world.tw.Frame(0.1); // t = 0.5
    ExpectNear(w.Bar()->AnchoredPosition(), Vector2::Lerp(start, goal, 0.5f));
    // 5 * 0.3 = 1.5 is cut to 1; without the clamp the bar would shoot past the goal.
    w.world.tw.Frame(0.3); // t clamps to 1
    ExpectNear(w.Bar()->AnchoredPosition(), goal);

    // Paused, the eased bar stands still.
    w.unit->GetTransform().SetPosition(Vector3(4.0f, 0.0f, 5.0f));
    // Read after the owner moved but before a frame ran, so this is still the old goal and any
    // movement would show.
    const Vector2 held = w.Bar()->AnchoredPosition();
    w.world.tw->GetTime().SetTimeScale(0.0f);
    w.world.tw.Frames(10);
    ExpectNear(w.Bar()->AnchoredPosition(), held);
}

struct VisibilityCase
{
    const char* name;
    // Matters only at full health: a dead owner's bar stays hidden even when this is true.
    bool visibleWhenFull;
    int delta;
    bool shown;
};

class HealthBarVisibilityTest : public ::testing::TestWithParam<VisibilityCase>
{
};

TEST_P(HealthBarVisibilityTest, ShowsWhileHurtAndAlive)
{
    const VisibilityCase& c = GetParam();
    BarWorld w;
    w.health->visibleWhenFull = c.visibleWhenFull;
    w.world.tw.Frame();
    w.health->ChangeHealth(c.delta, false);
    // Visibility is checked after a frame has followed the change.
    w.world.tw.Frame();
    EXPECT_EQ(w.SliderObject().ActiveSelf(), c.shown);

    // Disabled, the handler hides its bar whatever the health.
    w.health->SetEnabled(false);
    // No frame runs after the disabling, so the hiding has to happen within SetEnabled itself.
    EXPECT_FALSE(w.SliderObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthBarVisibilityTest,
                         ::testing::Values(VisibilityCase{"FullHidden", false, 0, false},
                                           VisibilityCase{"FullShownWhenAsked", true, 0, true},
                                           VisibilityCase{"Hurt", false, -10, true},
                                           VisibilityCase{"HurtAndAsked", true, -10, true},
                                           VisibilityCase{"Dead", true, -40, false},
                                           VisibilityCase{"Overkilled", false, -400, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HealthBar, APooledOwnerHidesItsBarAndShowsItAgainWhenBack)
{
    BarWorld w;
    w.world.tw.Frame();
    w.health->ChangeHealth(-5, false);
    w.world.tw.Frame();
    ASSERT_TRUE(w.SliderObject().ActiveSelf());
    // The bar is no longer a child of the owner, and ActiveSelf reads the object's own flag, so
    // this passes only if the handler switches the bar off.
    w.unit->GetGameObject().SetActive(false);
    EXPECT_FALSE(w.SliderObject().ActiveSelf());
    w.unit->GetGameObject().SetActive(true);
    w.world.tw.Frame();
    EXPECT_TRUE(w.SliderObject().ActiveSelf());
}

TEST(HealthBar, TheBarGoesWithItsOwner)
{
    BarWorld w;
    w.world.tw.Frame();
    // The handler dies with the owner, so w.Bar() cannot be used afterwards; this separate handle
    // tells whether the bar still exists.
    engine::Handle<engine::RectTransform> bar(w.Bar());
    w.world.tw->Destroy(&w.unit->GetGameObject());
    w.world.tw.Frame();
    EXPECT_FALSE(bar);
    EXPECT_TRUE(w.ui->HPContainer()->Children().empty());
}

TEST(HealthBar, AGoneInterfaceOrFollowTargetLeavesTheBarAlone)
{
    BarWorld w;
    w.world.tw.Frame();
    // Target() needs the interface that is about to go, so the last position is kept for the
    // comparison.
    const Vector2 held = w.Bar()->AnchoredPosition();
    w.world.tw->Destroy(&w.ui->GetGameObject());
    w.world.tw.Frame();
    w.unit->GetTransform().SetPosition(Vector3(-6.0f, 0.0f, 5.0f));
    w.health->ChangeHealth(-3, false);
    w.world.tw.Frames(3);
    ExpectNear(w.Bar()->AnchoredPosition(), held);
    // Health goes on without the interface: 40 - 3 = 37.
    EXPECT_EQ(w.health->Health(), 37);
}

TEST(HealthBar, WithoutAGameManagerTheBarStaysUnderItsOwnerAndHealthStillWorks)
{
    HealthWorld world(false);
    HealthTestUnit* unit = world.MakeOwner("Moth", 10, Vector3(1.0f, 2.0f, 3.0f));
    HealthHandler* health = unit->HealthHandler();
    engine::RectTransform* bar = health->bar.Get();
    // A position unrelated to the owner's makes any attempt to follow it visible.
    bar->SetAnchoredPosition(Vector2(7.0f, 8.0f));
    world.tw.Frames(3);
    EXPECT_EQ(bar->GetTransform().Parent(), &unit->GetTransform());
    EXPECT_EQ(bar->GetGameObject().Name(), "HealthBar Moth");
    ExpectNear(bar->AnchoredPosition(), Vector2(7.0f, 8.0f));
    unit->GetDamage(4, false);
    world.tw.Frame();
    EXPECT_EQ(health->Health(), 6);
    EXPECT_TRUE(health->HealthSlider()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(health->HealthSlider()->Value(), 6.0f);
}

// ---- The game's own scene ---------------------------------------------------------------------------

class HealthBarInGameTest : public silk::test::StartupFixture
{
};

TEST_F(HealthBarInGameTest, AnOwnerInTheGameSceneGetsItsBarUnderTheHealthBarContainer)
{
    Boot();
    ASSERT_TRUE(FramesUntil([] { return GameManager::Instance() != nullptr && UIManager::Instance() != nullptr; }));
    // Gives the freshly found managers one more frame before the container is read.
    Frame();
    UIManager* ui = UIManager::Instance();
    engine::Transform* container = ui->HPContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetGameObject().Name(), "HPBars");

    engine::GameObject* owner = tw.Create("Ant");
    owner->GetTransform().SetPosition(Vector3(1.0f, 0.0f, 2.0f));
    engine::GameObject* barObject = tw->Instantiate(*tw->Prefabs().Get("HealthBar"), &owner->GetTransform());
    auto* health = owner->AddComponent<HealthHandler>();
    // The handle and the maximum are set before the next frame starts the handler, which then
    // finds its bar ready.
    health->bar = engine::Handle<engine::RectTransform>(barObject->GetComponent<engine::RectTransform>());
    health->SetMaxHealth(30);
    auto* unit = owner->AddComponent<HealthTestUnit>();
    Frame();

    EXPECT_EQ(barObject->GetTransform().Parent(), container);
    ExpectNear(health->bar->AnchoredPosition(),
               ui->WorldToCanvasPosition(owner->GetTransform().Position()) + health->followOffset);
    EXPECT_FALSE(health->HealthSlider()->GetGameObject().ActiveSelf());
    unit->GetDamage(20, true);
    Frame();
    EXPECT_TRUE(health->HealthSlider()->GetGameObject().ActiveSelf());
    // 30 - 20 leaves 10, exactly a third of the maximum, which still counts as low.
    EXPECT_NEAR(health->HealthSlider()->NormalizedValue(), 10.0f / 30.0f, EPS);
    EXPECT_EQ(health->HealthBarFiller()->GetColor(), HealthHandler::LOW_COLOR);
    // 10 - 20 falls below zero. The death is reported within the call, before another frame, and
    // carries the player flag.
    unit->GetDamage(20, true);
    ASSERT_EQ(unit->deaths.size(), 1u);
    EXPECT_TRUE(unit->deaths[0]);
}

} // namespace
