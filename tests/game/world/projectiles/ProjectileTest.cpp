// Projectiles on their arc: a spit lands one unit beyond its aim and leaves a blot that fades; on the way
// it hits and poisons what can be poisoned and flies through the spider side; spikes hit and finish.

#include "engine/assets/AssetStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/projectiles/Blot.h"
#include "game/world/projectiles/PoisonProjectile.h"
#include "game/world/projectiles/SpikeProjectile.h"
#include "game/world/units/IPoisonable.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>

namespace
{

using engine::Vector3;
using Projectiles::Blot;
using Projectiles::PoisonProjectile;
using Projectiles::SpikeProjectile;

// Reports the game as loaded from the first frame on, so code that asks IGameLoadedSource does not
// wait for a boot that these tests never run.
class ShotLoaded final : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(ShotLoaded)
public:
    bool IsGameLoaded() const override { return true; }
};

/// A poisonable unit (a human as far as a spit goes) that counts its poisonings.
class PoisonableUnit final : public silk::test::HealthTestUnit, public IPoisonable
{
    SILK_TYPE(PoisonableUnit)
public:
    // A count and not a flag, so that a spit poisoning the same unit twice in one flight would
    // show up as 2.
    int poisonings = 0;
    bool IsPoisoned() const override { return poisonings > 0; }
    void Poisoning() override { ++poisonings; }
    void StopPoisoning() override {}
};

// A world with just a loaded source and one pool controller read from the content directory. Each
// test builds its own, so no blot or used projectile carries over into the next test's counts.
struct ShotWorld
{
    // The order matters: the loaded source is registered before the pool manager is added, and the
    // controllers are set before the first frame runs, so both are in place when the two frames
    // let the components start.
    ShotWorld()
    {
        auto* loaded = tw.Add<ShotLoaded>("Global");
        engine::SingleInstances::Of(tw.World()).Provide<PoolingSystem::IGameLoadedSource>(*loaded);
        pools = tw.Add<PoolingSystem::PoolManager>("PoolManager");
        pools->SetControllers({tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Other")});
        tw.Frames(2);
    }

    // Builds a target that stays where it is put: the body is kinematic, so neither gravity nor a
    // hit moves it. T is added last, when the collider and the health handler are already on the
    // object for it to find.
    template <class T> T* Unit(const char* name, const Vector3& at, int health = 50)
    {
        engine::GameObject* object = tw.Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
        object->AddComponent<HealthHandler>()->SetMaxHealth(health);
        return object->AddComponent<T>();
    }

    std::vector<Blot*> ActiveBlots() { return tw->FindObjectsOfType<Blot>(); }

    silk::test::TestWorld tw{{SILK_CONTENT_DIR}};
    // Borrowed from tw, which owns the component, so it is valid only as long as this ShotWorld
    // lives.
    PoolingSystem::PoolManager* pools = nullptr;
};

TEST(Projectile, TheArcRisesAndEndsOneUnitBeyondTheAim)
{
    ShotWorld w;
    auto* spit = w.pools->GetItem<PoisonProjectile>(PoolingSystem::PoolType::Other);
    ASSERT_NE(spit, nullptr);
    // The aim comes first, then the start, then the damage. The way from 0 to 4 runs along x, so
    // one unit beyond the aim is x = 5, and the raised start does not lift the end point off the
    // ground.
    spit->Launch(Vector3(4, 0, 0), Vector3(0, 0, 0), 5);
    EXPECT_NEAR(spit->GetTransform().Position().y, 0.5f, 1e-4f) << "launched half a unit up";
    EXPECT_TRUE(spit->TargetPoint() == Vector3(5, 0, 0));
    // A straight line from height 0.5 down to 0 would pass at 0.25 here, so being above 0.5 proves
    // a real arc.
    EXPECT_GT(spit->Evaluate(0.5f).y, 0.5f) << "the arc rises over the line";
    EXPECT_TRUE(spit->Evaluate(1.0f) == Vector3(5, 0, 0));
    EXPECT_TRUE(spit->Evaluate(3.0f) == Vector3(5, 0, 0)) << "past the end it stands at the end";

    w.tw.AdvanceScaled(0.2);
    EXPECT_TRUE(spit->IsInPool()) << "a flight of 0.1 s, then back to the pool";
    std::vector<Blot*> blots = w.ActiveBlots();
    ASSERT_EQ(blots.size(), 1u);
    const Vector3 at = blots[0]->GetTransform().Position();
    // The blot may lie a little off the landing point, hence the wide tolerance in x. Its height
    // is held tightly at 0.01, just above the ground.
    EXPECT_NEAR(at.x, 5.0f, 0.35f);
    EXPECT_NEAR(at.y, 0.01f, 1e-4f);
}

TEST(Projectile, ALaunchOntoItsOwnPointEndsThere)
{
    ShotWorld w;
    auto* spit = w.pools->GetItem<PoisonProjectile>(PoolingSystem::PoolType::Other);
    // Aim and start coincide, so there is no direction in which to add the extra unit. The end has
    // to stay at (2, 0, 2) and not become an invalid point from normalising a zero vector.
    spit->Launch(Vector3(2, 0, 2), Vector3(2, 0, 2), 5);
    EXPECT_TRUE(spit->TargetPoint() == Vector3(2, 0, 2));
    w.tw.AdvanceScaled(0.2);
    EXPECT_TRUE(spit->IsInPool());
}

TEST(Projectile, ASpitPoisonsWhatItHitsAndFliesThroughTheSpiderSide)
{
    ShotWorld w;
    // The spider stands at x = 2, before the human at x = 4. If it stopped the spit, the human
    // would keep its 50 health and the checks below would fail.
    auto* spider = w.Unit<silk::test::HealthTestUnit>("Spider", Vector3(2, 1.5f, 0));
    auto* human = w.Unit<PoisonableUnit>("Human", Vector3(4, 0.8f, 0));
    w.tw.Frame();
    auto* spit = w.pools->GetItem<PoisonProjectile>(PoolingSystem::PoolType::Other);
    spit->Launch(Vector3(4, 0, 0), Vector3(0, 0, 0), 7);
    w.tw.AdvanceScaled(0.3);
    EXPECT_EQ(spider->HealthHandler()->Health(), 50) << "the spider side is flown through";
    // 50 health less the 7 damage given to Launch.
    EXPECT_EQ(human->HealthHandler()->Health(), 43);
    EXPECT_EQ(human->poisonings, 1);
    EXPECT_TRUE(spit->IsInPool());
    EXPECT_EQ(w.ActiveBlots().size(), 1u);
}

TEST(Projectile, ADeadBodyIsFlownThrough)
{
    ShotWorld w;
    auto* corpse = w.Unit<PoisonableUnit>("Corpse", Vector3(4, 0.8f, 0));
    w.tw.Frame();
    // 100 off a health of 50 kills it before the launch, so the spit meets a unit that is
    // poisonable but already dead.
    corpse->HealthHandler()->ChangeHealth(-100, false);
    auto* spit = w.pools->GetItem<PoisonProjectile>(PoolingSystem::PoolType::Other);
    spit->Launch(Vector3(4, 0, 0), Vector3(0, 0, 0), 7);
    w.tw.AdvanceScaled(0.3);
    EXPECT_EQ(corpse->poisonings, 0);
}

TEST(Projectile, SpikesHitShowTheirEffectAndGoBackLater)
{
    ShotWorld w;
    auto* human = w.Unit<PoisonableUnit>("Human", Vector3(4, 0.8f, 0));
    w.tw.Frame();
    auto* spike = w.pools->GetItem<SpikeProjectile>(PoolingSystem::PoolType::Other);
    ASSERT_NE(spike, nullptr);
    spike->Launch(Vector3(4, 0, 0), Vector3(0, 0, 0), 9);
    w.tw.AdvanceScaled(0.3);
    // 50 less 9. The same value is expected again after the effect, which shows that a spike still
    // lying at its target does not strike a second time.
    EXPECT_EQ(human->HealthHandler()->Health(), 41);
    EXPECT_EQ(human->poisonings, 0) << "spikes do not poison";
    EXPECT_FALSE(spike->IsMove());
    EXPECT_FALSE(spike->IsInPool()) << "the hit effect shows for half a second";
    ASSERT_NE(spike->particle.Get(), nullptr);
    EXPECT_TRUE(spike->particle.Get()->ActiveSelf());
    // The hit fell somewhere within the first 0.3 s, so at 0.8 s the half second of the effect is
    // over in any case.
    w.tw.AdvanceScaled(0.5);
    EXPECT_TRUE(spike->IsInPool());
    EXPECT_EQ(human->HealthHandler()->Health(), 41) << "one hit per flight";
}

TEST(Blot, FadesAfterFiveSecondsAndGoesBack)
{
    ShotWorld w;
    auto* blot = w.pools->GetItem<Blot>(PoolingSystem::PoolType::Other);
    ASSERT_NE(blot, nullptr);
    blot->Show(Vector3(3, 0.01f, 3));
    // A blot starts at zero size and grows: 0.4 s later it must have reached full scale.
    EXPECT_TRUE(blot->GetTransform().LocalScale() == Vector3(0, 0, 0));
    w.tw.AdvanceScaled(0.4);
    EXPECT_TRUE(blot->GetTransform().LocalScale() == Vector3(1, 1, 1));
    ASSERT_NE(blot->BlotMaterial(), nullptr);
    // The opaque value is read from the material and not assumed to be 1, so the later checks hold
    // for whatever alpha the blot's material has.
    const float alpha = blot->BlotMaterial()->MainColor().a;
    // The steps add up to 4.9 s, then 5.3 s, then 6.3 s after Show: just before the fade, in the
    // middle of it, and after its end.
    w.tw.AdvanceScaled(4.5);
    EXPECT_NEAR(blot->BlotMaterial()->MainColor().a, alpha, 1e-4f) << "no fading for five seconds";
    w.tw.AdvanceScaled(0.4);
    EXPECT_LT(blot->BlotMaterial()->MainColor().a, alpha - 0.2f);
    EXPECT_FALSE(blot->IsInPool());
    w.tw.AdvanceScaled(1.0);
    EXPECT_TRUE(blot->IsInPool());

    auto* again = w.pools->GetItem<Blot>(PoolingSystem::PoolType::Other);
    // The pool may hand out the blot that has just faded, so Show itself has to undo the alpha
    // which the fade left behind.
    again->Show(Vector3(0, 0.01f, 0));
    EXPECT_NEAR(again->BlotMaterial()->MainColor().a, alpha, 1e-4f) << "a reused blot starts opaque again";
}

// The blot's picture is drawn from its sprites: every one of them shows, and never one past the last (which
// once read beyond the list).
TEST(Blot, ShowsOnlyItsOwnSprites)
{
    ShotWorld w;
    auto* blot = w.pools->GetItem<Blot>(PoolingSystem::PoolType::Other);
    ASSERT_NE(blot, nullptr);
    ASSERT_NE(blot->BlotMaterial(), nullptr);
    // Two made-up names replace the blot's own list, so the exact set of possible results is
    // known.
    blot->sprites = {"blot_a", "blot_b"};
    std::set<std::string> shown;
    // If both sprites are equally likely, the chance that 200 draws miss one of them is 2 *
    // 0.5^200, so a failure here means a wrong pick and not bad luck.
    for (int i = 0; i < 200; ++i)
    {
        blot->Show(Vector3(0, 0.01f, 0));
        shown.insert(blot->BlotMaterial()->MainTexture());
    }
    // Comparing whole sets checks both sides at once: a sprite that never shows and a name from
    // outside the list both fail.
    EXPECT_EQ(shown, (std::set<std::string>{"blot_a", "blot_b"}));
}

} // namespace
