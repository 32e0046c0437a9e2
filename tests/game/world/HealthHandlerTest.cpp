// Health: hits and heals through the one change operation, death once per life, revival only by a reset,
// the bar's value and filler colour, the maximum's changes, and the edge values a long game reaches.

#include "game/world/units/HealthHandler.h"
#include "engine/event/Connection.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace
{

using silk::test::HealthTestUnit;
using silk::test::HealthWorld;

// These tests drive a HealthHandler through ChangeHealth, GetDamage, ResetHealth and the maximum's
// setters, then read its health, slider, filler colour and reported deaths. Most use Owner, which
// starts one unit with a bar and records every change event. Changes take effect within the call,
// so most checks need no frame after the first. The order inside a change matters throughout: the
// new value is stored, change handlers run, a death is reported, and only then does the slider
// show the result.
constexpr engine::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

/// One owner with a bar, started, and no interface manager.
struct Owner
{
    // Listens before the first frame, so an event raised by the start would be counted as well;
    // the expected counts in the table rely on there being none.
    explicit Owner(int maxHealth)
    {
        unit = world.MakeOwner("Owner", maxHealth);
        health = unit->HealthHandler();
        changed = health->OnHealthChanged.Add(
            [this]
            {
                ++changes;
                seen.push_back(health->Health());
            });
        world.tw.Frame();
    }

    HealthWorld world{false};
    HealthTestUnit* unit = nullptr;
    HealthHandler* health = nullptr;
    int changes = 0;
    // Holds health as read during the event, before it is cut to the maximum, so an entry can
    // exceed the final health.
    std::vector<int> seen;
    // Declared last so that it disconnects first, while the counters and the world holding the
    // event still exist.
    engine::ScopedConnection changed;
};

// ---- Changes --------------------------------------------------------------------------------------------

struct ChangeCase
{
    const char* name;
    int maxHealth;
    std::vector<int> deltas;
    // May be negative: a hit is not stopped at zero, only the slider is.
    int health;
    int deaths;
    // Counts events, not differences in health. A heal at full health raises one, while a change
    // after death raises none.
    int changes;
    float sliderValue;
};

class HealthChangeTest : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(HealthChangeTest, EndsAtTheExpectedHealthAndDeathCount)
{
    const ChangeCase& c = GetParam();
    Owner o(c.maxHealth);
    // No frame runs between the changes or before the checks, so the slider has to be updated by
    // the change itself.
    for (int delta : c.deltas)
        o.health->ChangeHealth(delta, false);
    EXPECT_EQ(o.health->Health(), c.health);
    EXPECT_EQ(static_cast<int>(o.unit->deaths.size()), c.deaths);
    EXPECT_EQ(o.changes, c.changes);
    EXPECT_EQ(o.health->IsDead(), c.health <= 0);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->Value(), c.sliderValue);
}

// In HealStopsAtTheMaximum, 30 - 10 = 20 and 20 + 100 = 120 is cut to 30, with two events.
// HugeHealHoldsAtTheLimit adds INT_MAX to INT_MAX - 1, which does not fit in an int and must hold
// at the limit instead of wrapping to a negative, dead value. HugeHitIsExact gives 10 + INT_MIN,
// which does fit, so nothing is cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthChangeTest,
    ::testing::Values(ChangeCase{"HealOnFull", 30, {5}, 30, 0, 1, 30.0f},
                      ChangeCase{"HitLeavesItAlive", 30, {-10}, 20, 0, 1, 20.0f},
                      ChangeCase{"HealStopsAtTheMaximum", 30, {-10, 100}, 30, 0, 2, 30.0f},
                      ChangeCase{"ExactlyZeroIsDeath", 10, {-10}, 0, 1, 1, 0.0f},
                      ChangeCase{"OverkillStandsBelowZero", 10, {-30}, -20, 1, 1, 0.0f},
                      ChangeCase{"NothingMovesAfterDeath", 10, {-30, -5, 50, 1}, -20, 1, 1, 0.0f},
                      ChangeCase{"HugeHealHoldsAtTheLimit", INT_MAX, {-1, INT_MAX}, INT_MAX, 0, 2,
                                 static_cast<float>(INT_MAX)},
                      ChangeCase{"HugeHitIsExact", 10, {INT_MIN}, INT_MIN + 10, 1, 1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HealthHandler, APlayerBlowIsPassedToTheDeathAndOnlyTheFirstKillingChangeCounts)
{
    Owner o(10);
    o.unit->GetDamage(30, true);
    // The first blow left 10 - 30 = -20. This one and the next change must neither lower that nor
    // report another death.
    o.unit->GetDamage(30, true);
    o.health->ChangeHealth(-1, false);
    ASSERT_EQ(o.unit->deaths.size(), 1u);
    EXPECT_TRUE(o.unit->deaths[0]);
    EXPECT_EQ(o.health->Health(), -20);
}

TEST(HealthHandler, HandlersSeeTheUnclampedValueAndDeathComesBeforeTheBarShowsIt)
{
    Owner o(30);
    o.health->ChangeHealth(25, false);
    ASSERT_EQ(o.seen.size(), 1u);
    // 30 + 25 = 55 is what the handler sees; the cut to 30 comes after the event.
    EXPECT_EQ(o.seen[0], 55);
    EXPECT_EQ(o.health->Health(), 30);

    // Starts outside the slider's range, so a death handler that never ran cannot pass for a real
    // reading.
    float sliderAtDeath = -1.0f;
    engine::ScopedConnection death(o.health->OnDeath.Add([&](bool) { sliderAtDeath = o.health->HealthSlider()->Value(); }));
    o.health->ChangeHealth(-40, false);
    // Health is already 30 - 40 = -10 here, but the slider still shows the 30 from before the hit.
    EXPECT_FLOAT_EQ(sliderAtDeath, 30.0f);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->Value(), 0.0f);
}

TEST(HealthHandler, AHitFromInsideAChangeHandlerStillDiesOnce)
{
    Owner o(10);
    // Thorns: whenever health changes while alive, a further hit lands within the same change.
    engine::ScopedConnection thorns(o.health->OnHealthChanged.Add(
        [&]
        {
            // The check for living health ends the recursion. From 10 the outer hit gives 7, and
            // the nested ones give 2 and then -3, where it stops. As the outer calls unwind they
            // find the owner dead and must not report it again.
            if (o.health->Health() > 0) o.health->ChangeHealth(-5, false);
        }));
    o.health->ChangeHealth(-3, true);
    EXPECT_EQ(o.unit->deaths.size(), 1u);
    EXPECT_LE(o.health->Health(), 0);
}

TEST(HealthHandler, OnlyAResetRevivesAndTheNextLifeDiesAgain)
{
    Owner o(20);
    o.health->ChangeHealth(-25, false);
    // A heal larger than the deficit of -5 still does nothing, because death blocks every change
    // until the reset.
    o.health->ChangeHealth(100, false);
    EXPECT_TRUE(o.health->IsDead());

    o.health->ResetHealth();
    EXPECT_FALSE(o.health->IsDead());
    EXPECT_EQ(o.health->Health(), 20);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->Value(), 20.0f);
    o.health->ChangeHealth(-20, true);
    ASSERT_EQ(o.unit->deaths.size(), 2u);
    // The two flags differ, so each death carries the flag of its own killing blow and nothing
    // stays over from the first life.
    EXPECT_FALSE(o.unit->deaths[0]);
    EXPECT_TRUE(o.unit->deaths[1]);
}

TEST(HealthHandler, AResetLeavesTheFillerColourAsItWas)
{
    Owner o(10);
    // Leaves 2 of 10, under a third, which paints the filler red. The reset refills the bar
    // without repainting it.
    o.health->ChangeHealth(-8, false);
    ASSERT_EQ(o.health->HealthBarFiller()->GetColor(), RED);
    o.health->ResetHealth();
    EXPECT_EQ(o.health->HealthBarFiller()->GetColor(), RED);
}

// ---- Filler colour --------------------------------------------------------------------------------------

struct ColourCase
{
    int maxHealth;
    int health;
    engine::Color colour;
};

class HealthColourTest : public ::testing::TestWithParam<ColourCase>
{
};

TEST_P(HealthColourTest, GreenAboveAThirdOfTheMaximumElseRed)
{
    const ColourCase& c = GetParam();
    Owner o(c.maxHealth);
    // Turns the wanted health into a change from full, for example 4 - 10 = -6.
    o.health->ChangeHealth(c.health - c.maxHealth, false);
    ASSERT_EQ(o.health->Health(), c.health);
    EXPECT_EQ(o.health->HealthBarFiller()->GetColor(), c.colour);
}

// The pairs sit on both sides of the limit. 1 of 3 is exactly a third and stays red, 1 of 2 is
// above it and is green, and 34 and 33 of 100 lie either side of 33.3.
INSTANTIATE_TEST_SUITE_P(Cases, HealthColourTest,
                         ::testing::Values(ColourCase{10, 4, GREEN}, ColourCase{10, 3, RED}, ColourCase{2, 1, GREEN},
                                           ColourCase{3, 1, RED}, ColourCase{100, 34, GREEN},
                                           ColourCase{100, 33, RED}));

// ---- Maximum --------------------------------------------------------------------------------------------

TEST(HealthHandler, ANewMaximumFollowedByAFullHealLandsAtTheNewMaximum)
{
    Owner o(30);
    o.health->SetMaxHealth(50);
    EXPECT_EQ(o.health->Health(), 30);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->MaxValue(), 50.0f);
    // 30 + 50 = 80 is cut to 50, so healing by the new maximum fills the owner from any living
    // health.
    o.health->ChangeHealth(50, false);
    EXPECT_EQ(o.health->Health(), 50);
    EXPECT_TRUE(o.health->IsFull());
}

TEST(HealthHandler, IncreasingTheMaximumMovesTheBarButNotTheHealth)
{
    Owner o(30);
    o.health->IncreaseMaxHealth(20);
    EXPECT_EQ(o.health->MaxHealth(), 50);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->MaxValue(), 50.0f);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->Value(), 30.0f);
    EXPECT_EQ(o.health->Health(), 30);
    EXPECT_FALSE(o.health->IsFull());

    // The maximum falls to 50 - 30 = 20 while health stays at 30. The slider is cut to its new
    // maximum, and health above the maximum counts as full.
    o.health->IncreaseMaxHealth(-30);
    EXPECT_EQ(o.health->MaxHealth(), 20);
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->Value(), 20.0f);
    EXPECT_EQ(o.health->Health(), 30);
    EXPECT_TRUE(o.health->IsFull());

    // 20 + INT_MAX does not fit in an int, so the maximum has to stop at the limit.
    o.health->IncreaseMaxHealth(INT_MAX);
    EXPECT_EQ(o.health->MaxHealth(), INT_MAX);
}

TEST(HealthHandler, AMaximumOfZeroStartsDeadWithAnEmptyBar)
{
    Owner o(0);
    EXPECT_TRUE(o.health->IsDead());
    EXPECT_FLOAT_EQ(o.health->HealthSlider()->NormalizedValue(), 0.0f);
    engine::RectTransform* fill = o.health->HealthSlider()->FillRect();
    ASSERT_NE(fill, nullptr);
    // With a maximum of 0 the slider's range is empty, and a plain 0 / 0 would put NaN into the
    // layout.
    EXPECT_TRUE(std::isfinite(fill->AnchorMax().x));
    o.health->ChangeHealth(10, false);
    EXPECT_EQ(o.health->Health(), 0);
    // An owner that starts dead has no life to lose, so no death is reported.
    EXPECT_TRUE(o.unit->deaths.empty());
}

TEST(HealthHandler, LoweringTheMaximumToZeroStillEndsTheLifeWithItsDeath)
{
    for (int maximum : {0, -5})
    {
        Owner o(30);
        o.health->SetMaxHealth(maximum);
        // The hit alone would leave 29, but the cut to the maximum brings health to 0 or -5. That
        // must count as a death although the hit was not fatal by itself.
        o.health->ChangeHealth(-1, false);
        EXPECT_EQ(o.health->Health(), maximum) << maximum;
        EXPECT_EQ(o.unit->deaths.size(), 1u) << maximum;
        if (maximum == 0)
        {
            EXPECT_FLOAT_EQ(o.health->HealthSlider()->NormalizedValue(), 0.0f);
        }
        o.health->ChangeHealth(-1, false);
        EXPECT_EQ(o.unit->deaths.size(), 1u) << maximum;
    }
}

TEST(HealthHandler, WithoutABarHealthWorksAgainstTheMaximum)
{
    silk::test::TestWorld tw;
    engine::GameObject* owner = tw.Create("Bare");
    auto* health = owner->AddComponent<HealthHandler>();
    health->SetMaxHealth(10);
    auto* unit = owner->AddComponent<HealthTestUnit>();
    tw.Frame();
    EXPECT_EQ(health->HealthSlider(), nullptr);
    health->ChangeHealth(5, false);
    // 10 + 5 is cut by the handler's own maximum, as there is no slider to limit it.
    EXPECT_EQ(health->Health(), 10);
    EXPECT_TRUE(health->IsFull());
    unit->GetDamage(12, false);
    EXPECT_EQ(health->Health(), -2);
    EXPECT_EQ(unit->deaths.size(), 1u);
    // Runs the per-frame work on a dead owner with no bar to move or show.
    tw.Frames(3);
}

// ---- Heal effect ----------------------------------------------------------------------------------------

TEST(HealthHandler, TheHealEffectTogglesAndShowsOnceForTwoSecondsOfGameTime)
{
    Owner o(10);
    engine::GameObject* fx = o.world.tw.Create("HealFX", &o.unit->GetGameObject());
    fx->SetActive(false);
    o.health->healFX = engine::Handle<engine::GameObject>(fx);

    o.health->ToggleHealFX(true);
    EXPECT_TRUE(fx->ActiveSelf());
    o.health->ToggleHealFX(false);
    EXPECT_FALSE(fx->ActiveSelf());

    o.health->ShowFXOneTime();
    EXPECT_TRUE(fx->ActiveSelf());
    o.world.tw->GetTime().SetTimeScale(0.0f);
    // The two seconds are game time, so frames at a time scale of zero use up none of them.
    o.world.tw.Frames(300);
    EXPECT_TRUE(fx->ActiveSelf());
    o.world.tw->GetTime().SetTimeScale(1.0f);
    o.world.tw.AdvanceScaled(1.9);
    EXPECT_TRUE(fx->ActiveSelf());
    // 1.9 + 0.2 = 2.1 seconds of game time, just past the limit; the check before it stands just
    // short of it.
    o.world.tw.AdvanceScaled(0.2);
    EXPECT_FALSE(fx->ActiveSelf());
}

} // namespace
