// Human poison: ticks of ordinary (never the player's) damage every interval of game time until 3 s have
// passed or the human is dead, a cyan number over each tick from the pool Other, and a tint that comes
// and goes in 0.3 s. One poisoning at a time.

#include "game/world/units/HumanPoison.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/MaterialStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/effects/DamageNumbers.h"
#include "game/core/effects/DamageText.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/IPoisonable.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using engine::Color;
using engine::Vector3;

using silk::test::ExpectNear;

constexpr float EPS = 1e-3f;
constexpr double FRAME = silk::test::TestWorld::FRAME;
const Color SKIN{0.7f, 0.5f, 0.4f, 1.0f};
const Color GREEN_TINT{0.3f, 0.9f, 0.2f, 1.0f};

/// Stands in for the global manager's game-loaded flag.
class LoadedForPoison : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(LoadedForPoison)
    bool IsGameLoaded() const override { return true; }
};

/// A human as far as poison goes: a unit whose poison is bound to its material when it starts.
class PoisonTestHuman : public silk::test::HealthTestUnit, public IPoisonable
{
    // The poison is a plain member and not a component, so this class passes the IPoisonable calls
    // on to it and binds it from OnStart.
    SILK_TYPE(PoisonTestHuman)

public:
    Units::HumanPoison poison;
    engine::Handle<engine::Material> material;

    bool IsPoisoned() const override { return poison.IsPoisoned(); }
    void Poisoning() override { poison.Poisoning(); }
    void StopPoisoning() override { poison.StopPoisoning(); }

protected:
    // Runs in the unit's first frame and reads material there, so the material has to be assigned
    // before that frame.
    void OnStart() override { poison.Bind(*this, material.Get()); }
};

struct PoisonWorld
{
    // Everything the poison reads at its start is set before the single frame at the end, and the
    // listener is added after that frame, so tickTimes holds only later changes.
    explicit PoisonWorld(int maxHealth, float interval = 1.0f, int damage = 5)
    {
        tw.Add<LoadedForPoison>("Global");
        pools = tw.Add<PoolingSystem::PoolManager>("PoolManager");
        // The pool comes from the game's content, which is why the world is created with the
        // content directory.
        pools->SetControllers({tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Other")});

        engine::GameObject* object = tw.Create("Peasant");
        object->GetTransform().SetPosition(Vector3(3.0f, 0.0f, 4.0f));
        // The handler goes on before the human, whose Awake looks it up and connects no death if
        // it finds none.
        health = object->AddComponent<HealthHandler>();
        health->SetMaxHealth(maxHealth);
        human = object->AddComponent<PoisonTestHuman>();
        skin = tw->Service<engine::MaterialStore>().Create("Lit");
        skin->SetColor(HealthHandler::s_baseColor, SKIN);
        human->material = engine::Handle<engine::Material>(skin);
        human->poison.poisonInterval = interval;
        human->poison.poisonDamage = damage;
        human->poison.poisonedColor = GREEN_TINT;
        tw.Frame();
        ticks = health->OnHealthChanged.Add([this] { tickTimes.push_back(tw->GetTime().FrameTime()); });
    }

    double Now() { return tw->GetTime().FrameTime(); }
    // Reads the same material the human was given, so it shows what the poison wrote to it.
    Color Tint() const { return skin->GetColor(HealthHandler::s_baseColor); }
    std::vector<DamageText*> Numbers() { return tw->FindObjectsOfType<DamageText>(); }

    silk::test::TestWorld tw{{SILK_CONTENT_DIR}};
    PoolingSystem::PoolManager* pools = nullptr;
    HealthHandler* health = nullptr;
    PoisonTestHuman* human = nullptr;
    engine::Material* skin = nullptr;
    std::vector<double> tickTimes;
    // Declared last, so it disconnects before tickTimes and the world go away.
    engine::ScopedConnection ticks;
};

// The steps add up to fixed moments: 0.35 s is just past the 0.3 s fade-in, 1.0 s is the first
// tick, and 3.2 s lies after the third tick but inside the fade-out.
TEST(HumanPoison, ThreeTicksAtOneTwoAndThreeSecondsWithCyanNumbersAndATint)
{
    PoisonWorld w(100);
    ASSERT_TRUE(w.pools->Initialized());
    const double start = w.Now();
    w.human->Poisoning();
    EXPECT_TRUE(w.human->IsPoisoned());

    w.tw.AdvanceScaled(0.35);
    ExpectNear(w.Tint(), GREEN_TINT);

    w.tw.AdvanceScaled(0.65);
    ASSERT_EQ(w.tickTimes.size(), 1u);
    std::vector<DamageText*> numbers = w.Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    auto* text = numbers[0]->GetGameObject().GetComponentInChildren<engine::Text>();
    EXPECT_EQ(text->GetText(), "-5");
    ExpectNear(text->GetColor(), Units::DamageNumbers::POISON_COLOR);
    const Vector3 at = numbers[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, EPS);
    EXPECT_NEAR(at.z, 4.0f, EPS);
    // The human stands at height 0, so the number belongs 2 units above it; the 0.2 of slack
    // allows for movement since it appeared.
    EXPECT_GE(at.y, 2.0f - EPS);
    EXPECT_LT(at.y, 2.2f);

    w.tw.AdvanceScaled(2.2);
    // An ASSERT, because the loop below indexes three entries.
    ASSERT_EQ(w.tickTimes.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(w.tickTimes[i] - start, 1.0 + static_cast<double>(i), 2 * FRAME) << i;
    // Three ticks of 5 from 100.
    EXPECT_EQ(w.health->Health(), 85);
    EXPECT_FALSE(w.human->IsPoisoned());
    EXPECT_TRUE(w.human->deaths.empty());
    // The tint goes back over 0.3 s from the last tick.
    EXPECT_GT(w.Tint().g, SKIN.g + 0.01f);
    // Only 0.2 s of the 0.3 s fade have passed, so the green channel must lie strictly between the
    // tint's 0.9 and the skin's 0.5.
    EXPECT_LT(w.Tint().g, GREEN_TINT.g - 0.01f);
    w.tw.AdvanceScaled(0.2);
    ExpectNear(w.Tint(), SKIN);
}

TEST(HumanPoison, PoisonedTwiceInARowRunsOnePoisoningAndAnEndedOneCanStartAgain)
{
    PoisonWorld w(100);
    w.human->Poisoning();
    w.tw.AdvanceScaled(0.5);
    // Were this a second poisoning beside the first, it would add ticks at about 1.5, 2.5 and 3.5
    // s, making six by the time of the check at 3.7 s.
    w.human->Poisoning();
    w.tw.AdvanceScaled(3.2);
    EXPECT_EQ(w.tickTimes.size(), 3u);
    EXPECT_EQ(w.health->Health(), 85);

    // The first poisoning has ended by itself, so this one has to run in full: another 15 damage,
    // from 85 to 70.
    w.human->Poisoning();
    EXPECT_TRUE(w.human->IsPoisoned());
    w.tw.AdvanceScaled(3.2);
    EXPECT_EQ(w.health->Health(), 70);
}

// The stop and the new start fall in the same frame. An old run left alive would tick at 1, 2 and
// 3 s beside the new one's 1.5, 2.5 and 3.5 s, giving six ticks and a health of 70.
TEST(HumanPoison, StoppedFromOutsideTheOldPoisoningNeverTicksBesideTheNewOne)
{
    PoisonWorld w(100);
    w.human->Poisoning();
    w.tw.AdvanceScaled(0.5);
    w.human->StopPoisoning();
    EXPECT_FALSE(w.human->IsPoisoned());
    w.human->Poisoning();
    w.tw.AdvanceScaled(3.2);
    EXPECT_EQ(w.tickTimes.size(), 3u);
    EXPECT_EQ(w.health->Health(), 85);
}

TEST(HumanPoison, ADeadHumanIsNotPoisoned)
{
    PoisonWorld w(10);
    w.human->GetDamage(10, true);
    // The killing hit is a health change too and would otherwise count as a tick.
    w.tickTimes.clear();
    w.human->Poisoning();
    EXPECT_FALSE(w.human->IsPoisoned());
    // Long enough for a first tick at 1 s to have shown itself, had the poisoning been accepted.
    w.tw.AdvanceScaled(1.5);
    EXPECT_TRUE(w.tickTimes.empty());
    ExpectNear(w.Tint(), SKIN);
    EXPECT_TRUE(w.Numbers().empty());
}

// With 10 health and 5 damage a tick, the second tick at 2 s kills. The death must carry a false
// player flag.
TEST(HumanPoison, APoisonKillIsNotThePlayersAndEndsThePoisoning)
{
    PoisonWorld w(10);
    w.human->Poisoning();
    w.tw.AdvanceScaled(2.1);
    ASSERT_EQ(w.human->deaths.size(), 1u);
    EXPECT_FALSE(w.human->deaths[0]);
    EXPECT_EQ(w.health->Health(), 0);
    // The end is checked a little after the killing tick and not in its very frame.
    w.tw.AdvanceScaled(0.1);
    EXPECT_FALSE(w.human->IsPoisoned());
    // Runs to 3.7 s, past the third tick that would have been due at 3 s and past the fade back to
    // the skin colour.
    w.tw.AdvanceScaled(1.5);
    EXPECT_EQ(w.tickTimes.size(), 2u);
    ExpectNear(w.Tint(), SKIN);
}

// The full three ticks after the pause show that the 5 real seconds used up none of the
// poisoning's 3 s.
TEST(HumanPoison, PausedThePoisonStandsStill)
{
    PoisonWorld w(100);
    w.human->Poisoning();
    w.tw->GetTime().SetTimeScale(0.0f);
    w.tw.AdvanceReal(5.0);
    EXPECT_TRUE(w.tickTimes.empty());
    EXPECT_TRUE(w.human->IsPoisoned());
    w.tw->GetTime().SetTimeScale(1.0f);
    w.tw.AdvanceScaled(3.2);
    EXPECT_EQ(w.tickTimes.size(), 3u);
}

TEST(HumanPoison, AHumanPutAwayMidPoisoningCanBePoisonedWhenBack)
{
    PoisonWorld w(100);
    w.human->Poisoning();
    w.tw.AdvanceScaled(1.5);
    // Deactivating the object ends the poisoning at once, after the one tick at 1 s; the next 2 s
    // must add none.
    w.human->GetGameObject().SetActive(false);
    EXPECT_FALSE(w.human->IsPoisoned());
    w.tw.AdvanceScaled(2.0);
    EXPECT_EQ(w.tickTimes.size(), 1u);

    w.human->GetGameObject().SetActive(true);
    w.human->Poisoning();
    EXPECT_TRUE(w.human->IsPoisoned());
    w.tw.AdvanceScaled(3.2);
    // One tick from before plus three from the new poisoning; a first run that resumed on
    // activation would push the count higher.
    EXPECT_EQ(w.tickTimes.size(), 4u);
}

struct IntervalCase
{
    const char* name;
    float interval;
    int minTicks;
    int maxTicks;
};

class HumanPoisonIntervalTest : public ::testing::TestWithParam<IntervalCase>
{
};

// The poisoning ends with the first tick at which 3 s or more have passed, so the count is 3
// divided by the interval, rounded up: 0.75 gives 4, 1.5 gives 2, and 4 gives a single tick at 4
// s. The 4.6 s of waiting cover that longest case.
TEST_P(HumanPoisonIntervalTest, EndsOnceThreeSecondsOfTicksHavePassed)
{
    const IntervalCase& c = GetParam();
    // With 1 damage a tick and 100000 health, even a tick every frame cannot kill the human and
    // cut the run short.
    PoisonWorld w(100000, c.interval, 1);
    w.human->Poisoning();
    w.tw.AdvanceScaled(4.6);
    EXPECT_FALSE(w.human->IsPoisoned());
    EXPECT_GE(static_cast<int>(w.tickTimes.size()), c.minTicks);
    EXPECT_LE(static_cast<int>(w.tickTimes.size()), c.maxTicks);
    // Ties the two records together: each change seen took exactly 1 health.
    EXPECT_EQ(w.health->Health(), 100000 - static_cast<int>(w.tickTimes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, HumanPoisonIntervalTest,
    ::testing::Values(IntervalCase{"One", 1.0f, 3, 3}, IntervalCase{"Half", 0.5f, 6, 6},
                      IntervalCase{"ThreeQuarters", 0.75f, 4, 4}, IntervalCase{"OneAndAHalf", 1.5f, 2, 2},
                      IntervalCase{"Four", 4.0f, 1, 1},
                      // No usable interval: a tick a frame, still over after 3 s.
                      IntervalCase{"Zero", 0.0f, 170, 185}, IntervalCase{"Negative", -1.0f, 170, 185},
                      IntervalCase{"NotANumber", std::nanf(""), 170, 185}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
