// The nest's defences: a web woven on its zone, shaken by every hit, collapsing at the end of the shake
// after the killing one and woven again; its controller's record of the standing webs. A tower shooting
// the nearest human in range, crashing at zero health, repaired to full health; fire on both.
#include "game/nest/FillingZone.h"
#include "game/nest/towers/Tower.h"
#include "game/nest/web/Web.h"
#include "game/nest/web/WebController.h"
#include "game/world/projectiles/PoisonProjectile.h"
#include "game/world/spiders/components/ShooterWrapper.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/game/world/humans/HumanWorld.h"

#include <gtest/gtest.h>

namespace
{

using Nest::Towers::Tower;
using Nest::Towers::TowerSpider;
using Nest::Web::Web;
using Nest::Web::WebController;
using silk::test::HealthTestUnit;

/// A human-side unit standing still at a point, listed with the registry.
HealthTestUnit* StandingHuman(silk::test::HumanWorld& world, const engine::Vector3& at, int health = 100)
{
    // The health handler goes on before the unit, and the unit enters the registry by hand through
    // AddCampStructure. A test can therefore take it out of the targets with RemoveCampStructure
    // while the object itself stays in the scene.
    engine::GameObject* object = world.tw.Create("Human");
    object->GetTransform().SetPosition(at);
    object->AddComponent<HealthHandler>()->SetMaxHealth(health);
    auto* unit = object->AddComponent<HealthTestUnit>();
    world.manager->AddCampStructure(unit);
    return unit;
}

// Builds webs and towers in code inside one HumanWorld. The two Make helpers share a pattern: the
// root is switched off, parts and handles are put in place, and then the root is switched on. The
// tests move time with Frame and AdvanceScaled and look at state between the steps.
class DefencesTest : public ::testing::Test
{
protected:
    DefencesTest() { session = world.tw.Add<silk::test::FakeSession>("Session"); }

    /// A web with its zone and model at a point.
    Web* MakeWeb(const engine::Vector3& at)
    {
        engine::GameObject* root = world.tw.Create("Web");
        root->GetTransform().SetPosition(at);
        // The root stays inactive until the handles below are assigned, so the web first comes
        // alive with its health, body, zone and fire already wired.
        root->SetActive(false);
        auto* health = root->AddComponent<HealthHandler>();
        health->SetMaxHealth(150);
        engine::GameObject* body = world.tw.Create("Body", root);
        auto* zone = world.tw.Create("FillingZone", root)->AddComponent<Nest::FillingZone>();
        engine::GameObject* fire = world.tw.Create("Fire", root);
        fire->SetActive(false);
        auto* web = root->AddComponent<Web>();
        web->healthHandler = engine::Handle<HealthHandler>(health);
        web->body = engine::Handle<engine::Transform>(&body->GetTransform());
        web->fillingZone = engine::Handle<Nest::FillingZone>(zone);
        web->fireParticle = engine::Handle<engine::GameObject>(fire);
        root->SetActive(true);
        return web;
    }

    /// A bought tower at a point, with its spider and shooter.
    Tower* MakeTower(const engine::Vector3& at)
    {
        engine::GameObject* root = world.tw.Create("Tower");
        root->GetTransform().SetPosition(at);
        root->SetActive(false);
        auto* health = root->AddComponent<HealthHandler>();
        health->SetMaxHealth(250);
        engine::GameObject* standing = world.tw.Create("Active", root);
        engine::GameObject* crashed = world.tw.Create("Crashed", root);
        // A new tower shows its standing model only; the crashed one starts hidden and is expected
        // to take its place after a crash.
        crashed->SetActive(false);
        engine::GameObject* top = world.tw.Create("Spider", standing);
        // The spider sits 3 units above the tower's base, which is what gives the facing check in
        // the shooting test its meaning.
        top->GetTransform().SetLocalPosition({0, 3, 0});
        auto* shooter = top->AddComponent<Spiders::Components::ShooterWrapper>();
        auto* spider = top->AddComponent<TowerSpider>();
        spider->wrapper = engine::Handle<Spiders::Components::ShooterWrapper>(shooter);
        auto* tower = root->AddComponent<Tower>();
        tower->healthHandler = engine::Handle<HealthHandler>(health);
        tower->activeState = engine::Handle<engine::Transform>(&standing->GetTransform());
        tower->crashedState = engine::Handle<engine::Transform>(&crashed->GetTransform());
        tower->spider = engine::Handle<TowerSpider>(spider);
        // The shooting test places its humans around this radius: 6 and 10 units away are inside,
        // 25 is outside. Changing the radius means moving them too.
        tower->attackRadius = 12.0f;
        tower->attackDelay = 1.5f;
        tower->attackPower = 12;
        root->SetActive(true);
        // One frame passes between switching the tower on and buying it. The caller gets a tower
        // already purchased, active and listed.
        world.tw.Frame();
        tower->Purchase(nullptr, false);
        return tower;
    }

    // Asks the registry for the nearest target from the structure's own position and compares
    // pointers, so a listed structure is found at distance zero. The argument must also be an
    // engine component, because the result of the cross-cast is used without a null check.
    bool Listed(IHealth* structure)
    {
        return world.manager->GetNearestTarget(dynamic_cast<engine::Component*>(structure)->GetTransform(),
                                               Units::Fraction::Spider, 0.5f, false) == structure;
    }

    silk::test::HumanWorld world;
    silk::test::FakeSession* session = nullptr;
};

TEST_F(DefencesTest, AWebIsWovenShakenToPiecesAndWovenAgainOnItsZone)
{
    Web* web = MakeWeb({30, 0, 0});
    world.tw.Frame();
    Nest::FillingZone* zone = web->fillingZone.Get();
    EXPECT_FALSE(web->body->GetGameObject().ActiveSelf()) << "nothing stands before the weaving";
    // The timer runs for 2.0 s and the test advances 2.1 s, leaving a small margin so that the
    // weaving has finished whatever the frame step.
    zone->StartTimer(2.0f);
    world.tw.AdvanceScaled(2.1);
    EXPECT_TRUE(web->IsActive());
    EXPECT_FALSE(zone->GetGameObject().ActiveSelf()) << "the zone hides under the web";
    EXPECT_TRUE(web->body->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Listed(web)) << "humans see it as a nest structure";

    // Health is followed through three hits: 150 - 100 = 50, then 50 - 60 = -10, which is dead. It
    // isn't clamped at zero, so the third hit would show as -70 if a dead web still took damage.
    web->GetDamage(100, false);
    EXPECT_EQ(web->HealthHandler()->Health(), 50);
    web->GetDamage(60, false);
    EXPECT_TRUE(web->HealthHandler()->IsDead());
    EXPECT_TRUE(web->IsActive()) << "it stands until the shake after the killing hit ends";
    web->GetDamage(60, false);
    EXPECT_EQ(web->HealthHandler()->Health(), -10) << "a dead web takes no more hits";
    // Death and collapse are separate moments: the web was still active right after the killing
    // hit, and only the end of the shake takes it down and gives the zone back with its progress
    // at zero.
    world.tw.AdvanceScaled(0.45);
    EXPECT_FALSE(web->IsActive());
    EXPECT_TRUE(zone->GetGameObject().ActiveSelf()) << "the zone is back";
    EXPECT_EQ(zone->ProgressValue(), 0.0f);
    EXPECT_FALSE(zone->IsFilled());
    EXPECT_FALSE(Listed(web));
    // The body is checked later than the web's own state, 0.85 s after the hits, since it may stay
    // visible for a moment after the web stops being active.
    world.tw.AdvanceScaled(0.4);
    EXPECT_FALSE(web->body->GetGameObject().ActiveSelf());

    // The second weaving uses the same zone and web objects, so this also proves that the collapse
    // left both reusable. Health must be back at 150, not at the -10 it ended on.
    zone->StartTimer(1.0f);
    world.tw.AdvanceScaled(1.1);
    EXPECT_TRUE(web->IsActive()) << "woven again";
    EXPECT_EQ(web->HealthHandler()->Health(), 150);
    EXPECT_TRUE(web->body->GetGameObject().ActiveSelf());
}

TEST_F(DefencesTest, TheWebControllerKeepsTheStandingWebsAndSkipsUnknownOnes)
{
    engine::GameObject* root = world.tw.Create("Webs");
    // The controller is kept inactive until its list is filled, so that it starts with the webs
    // already in place; the ID check below then finds web 2 at index 2.
    root->SetActive(false);
    auto* controller = root->AddComponent<WebController>();
    for (int k = 0; k < 3; ++k)
        controller->webs.emplace_back(MakeWeb({30.0f + 5.0f * k, 0, 0}));
    root->SetActive(true);
    world.tw.Frame();
    EXPECT_EQ(controller->Item(2)->ID, 2);
    // The three entries cover a standing web, a web stored as down and an id with no web behind
    // it. Web 1 has no entry at all and must stay down as well. The unknown id 9 is logged and
    // skipped without disturbing the others.
    controller->Load({{2, true}, {0, false}, {9, true}});
    EXPECT_FALSE(controller->Item(0)->IsActive());
    EXPECT_FALSE(controller->Item(1)->IsActive());
    EXPECT_TRUE(controller->Item(2)->IsActive());
    EXPECT_TRUE(world.tw.Log().Contains("A stored web 9 is not in the nest"));
    const std::vector<Saves::NestData::WebData> saved = controller->CastData();
    // Only the standing web is written, so three webs give one entry. The size is asserted first
    // because the lines below index into the vector.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, 2);
    EXPECT_TRUE(saved[0].active);
}

TEST_F(DefencesTest, ATowerShootsTheNearestHumanInRangeCrashesAndIsRepaired)
{
    Tower* tower = MakeTower({30, 0, 0});
    // The first human created is the farther one, 10 units away against 6, so a tower that simply
    // took the first in the list would fail the target check.
    HealthTestUnit* far = StandingHuman(world, {30, 0, 10});
    HealthTestUnit* near = StandingHuman(world, {36, 0, 0});
    StandingHuman(world, {30, 0, -25}); // out of range
    EXPECT_TRUE(Listed(tower));

    world.tw.AdvanceScaled(0.05);
    EXPECT_EQ(tower->Target(), near) << "the first shot is due at once";
    // The spider is at height 3 and its target at height 0. Pointing straight at it would give a
    // forward of about (0.89, -0.45, 0); the expected (1, 0, 0) shows that it turns about the
    // vertical axis only.
    engine::Vector3 facing = tower->spider->GetTransform().Forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f) << "the spider turned to its target";
    EXPECT_NEAR(facing.y, 0.0f, 1e-3f);
    world.tw.AdvanceScaled(0.3);
    EXPECT_NE(world.tw->FindObjectOfType<Projectiles::PoisonProjectile>(), nullptr) << "shot after the delay";

    // Taking the near human off the registry is enough to make the tower choose again. The wait
    // below equals attackDelay, so the next shot has come due.
    world.manager->RemoveCampStructure(near);
    world.tw.AdvanceScaled(1.5);
    EXPECT_EQ(tower->Target(), far) << "the next shot goes to the nearest one left";

    // The first hit leaves 250 - 200 = 50 and the tower stands; the second brings it to -10 and
    // crashes it.
    tower->GetDamage(200, false);
    EXPECT_TRUE(tower->IsActive);
    tower->GetDamage(60, false);
    EXPECT_FALSE(tower->IsActive) << "crashed at zero health";
    EXPECT_FALSE(tower->IsLocked);
    EXPECT_FALSE(Listed(tower));
    // IsActive and the registry change at once on the crash, while the swap of the two models is
    // only checked after a second has been given to it.
    world.tw.AdvanceScaled(1.0);
    EXPECT_FALSE(tower->activeState->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tower->crashedState->GetGameObject().ActiveSelf());
    EXPECT_EQ(tower->Target(), nullptr);
    // The far human has been the tower's target since the near one left, so its health is refilled
    // before the repaired tower can shoot again.
    far->GetComponent<HealthHandler>()->ResetHealth();

    tower->Enable();
    EXPECT_TRUE(tower->IsActive) << "repaired";
    EXPECT_EQ(tower->HealthHandler()->Health(), 250);
    EXPECT_TRUE(Listed(tower));
    world.tw.AdvanceScaled(1.0);
    EXPECT_TRUE(tower->activeState->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tower->crashedState->GetGameObject().ActiveSelf());
    // The hit equals the full health exactly, 250 - 250 = 0, so this also fixes that zero already
    // counts as a crash.
    tower->GetDamage(250, false);
    EXPECT_FALSE(tower->IsActive) << "a repaired tower can crash again";
}

TEST_F(DefencesTest, FireDealsThreeTicksUnlessTheStructureDiesFirst)
{
    struct Case
    {
        int health;
        int ticks;
    };
    // With 8 damage a tick, 250 health survives the whole fire and loses 3 * 8 = 24. With 10
    // health the first tick leaves 2 and the second -6, so the fire stops after two ticks and 16
    // damage.
    const Case cases[] = {{250, 3}, {10, 2}};
    for (const Case& c : cases)
    {
        Tower* tower = MakeTower({30, 0, 0});
        tower->HealthHandler()->SetMaxHealth(c.health);
        // MakeTower has already set the tower up with 250 health, so the current value must be
        // reset after the maximum is changed.
        tower->HealthHandler()->ResetHealth();
        tower->fireInterval = 1.0f;
        tower->fireDamage = 8;
        tower->Burning();
        // The second call comes while the tower already burns. It must neither add a second fire
        // nor lengthen the first, or the damage would go past three ticks.
        tower->Burning();
        EXPECT_TRUE(tower->IsBurning());
        world.tw.AdvanceScaled(5.0);
        EXPECT_FALSE(tower->IsBurning());
        EXPECT_EQ(c.health - tower->HealthHandler()->Health(), 8 * c.ticks) << c.health;
    }
    Web* web = MakeWeb({30, 0, 0});
    world.tw.Frame();
    // The web is put up directly, without the zone's timer, as only the fire matters here.
    web->Enable();
    web->Burning();
    EXPECT_TRUE(web->FireParticle()->ActiveSelf());
    world.tw.AdvanceScaled(3.5);
    // The web keeps its own fire settings, unlike the towers above: three ticks of 6 take 18 and
    // leave 132.
    EXPECT_EQ(web->HealthHandler()->Health(), 150 - 3 * 6);
    EXPECT_FALSE(web->FireParticle()->ActiveSelf());
}

} // namespace
