/*
 * Runs the nest inside the booted game: door, barn, hole, generator, heal zone, pickups and the
 * cocoons carried between them. A test boots a new game, or stores a save and boots from it, then
 * moves the spider with Place and waits for results with FramesUntil. Results are read from the
 * live objects and, once the world is paused, from the stored save. Accessors such as Nest and
 * Barn look their object up on every call, so after a reload they give the new one.
 */
#include "engine/assets/AssetStore.h"
#include "engine/json/Json.h"
#include "engine/physics/Collider.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/core/saves/SaveDates.h"
#include "game/nest/Barn.h"
#include "game/nest/HealZone.h"
#include "game/nest/MutagenGenerator.h"
#include "game/nest/NestMediator.h"
#include "game/nest/Toilet.h"
#include "game/nest/cocoons/StackCocoon.h"
#include "game/nest/hole/Hole.h"
#include "game/world/pickups/Mutagen.h"
#include "game/world/pickups/Provider.h"
#include "game/world/pickups/Skull.h"
#include "game/world/units/ExperienceController.h"
#include "game/world/units/humans/Human.h"
#include "game/world/units/humans/HumanConfig.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/HeldSpawners.h"

#include <gtest/gtest.h>

#include <string>

namespace silk::test
{

namespace
{

/// A game past the hole's reveal (1, 1) and the generator's gate (3, 0), with three cocoons in the barn and
/// the generator's countdown saved as run out an hour ago.
std::string RestoredNest(int cocoons, float generator, const std::string& offline)
{
    // The raw strings open a JSON string before offline and close it after, so the caller passes
    // the bare date text. std::to_string writes 100 as 100.000000, which is still a valid JSON
    // number.
    return R"({"version": "0.1.0", "quest": {"blockID": 3, "questID": 1, "progress": 0},
        "currency": {"meat": 10, "mutagen": 2}, "time": {"offline": ")" +
           offline + R"(", "generator": )" + std::to_string(generator) + R"(},
        "nest": {"cocoonsCount": )" +
           std::to_string(cocoons) + "}}";
}

} // namespace

class NestScene : public PlayerFixture
{
protected:
    Nest::NestMediator& Nest() { return *Nest::NestMediator::Of(tw.World()); }
    Nest::Barn& Barn() { return *Nest().Barn.Get(); }
    engine::GameObject& HoleDisplay()
    {
        // The display is two levels above the hole component, so its active flag covers everything
        // below it, the hole included.
        return Nest().Hole->GetTransform().Parent()->Parent()->GetGameObject();
    }
    GameManager& Game() { return *GameManager::Instance(); }
    /// Puts the spider at a point on the ground.
    void Place(const engine::Vector3& at)
    {
        // Transform and physics body get the same position, so they agree when the frame runs and
        // the triggers around the new place are noticed.
        Spider()->GetTransform().SetPosition(at);
        Body().MovePosition(at);
        Frame();
    }
    engine::Json Stored()
    {
        engine::Json stored;
        // Reads the save last written, so the caller has to cause one first, which these tests do
        // by pausing the world. A parse failure is reported but does not stop the test.
        EXPECT_TRUE(engine::ParseJson(StoredSaves(), stored, nullptr));
        return stored;
    }
    void RestoreWith(const std::string& document)
    {
        // The save has to be in place before the boot that restores from it.
        StoreSaves(document);
        BootToIdle();
    }
    /// A peasant set down beside the spider, as a spawner sets one down; it comes to fight.
    Units::Human* PeasantBesideTheSpider()
    {
        auto* config = tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/HC_Peasant");
        // Gives null when the config does not load or no human is handed out; callers assert on
        // that before using it.
        Units::Human* human = config ? Units().GetHuman(*config) : nullptr;
        if (!human) return nullptr;
        human->SetConfig(*config, false);
        human->SetStartPoint(Spider()->GetTransform().Position() + engine::Vector3(2.5f, 0, 0));
        return human;
    }
    /// The spider kills the human with its own attacks, the human's skulls are thrown out, and the spider
    /// wraps the corpse onto its stack.
    void KillAndWrap(Units::Human& human)
    {
        // Noted first so that the last check is relative and cocoons already on the back do no
        // harm. A failed ASSERT returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        const int carried = Spider()->stack->CocoonsCount();
        auto* skulls =
            human.GetGameObject().GetComponentInChildren<PickupObjects::Providers::SkullProvider>();
        ASSERT_NE(skulls, nullptr) << "a human carries its experience provider";
        ASSERT_GT(human.ExperienceReward, 0);
        ASSERT_TRUE(FramesUntil([&] { return human.IsDead(); }, 60 * 30)) << "the spider's bites kill it";
        // Checked as soon as the death is seen, before the provider has thrown the skulls and its
        // queue is back at zero.
        EXPECT_EQ(skulls->ItemsToAdd(), human.ExperienceReward) << "its death queues the experience";
        ASSERT_TRUE(FramesUntil([&] { return skulls->ItemsToAdd() == 0; }, 60)) << "thrown out as skulls";
        EXPECT_FALSE(tw->FindObjectsOfType<PickupObjects::Skull>().empty());
        // Back in the pool the human can be handed out again, so it should not be used through
        // this reference afterwards.
        ASSERT_TRUE(FramesUntil([&] { return human.IsInPool(); }, 60 * 20)) << "wrapped and taken";
        ASSERT_EQ(Spider()->stack->CocoonsCount(), carried + 1);
    }
};

TEST_F(NestScene, ANewGameHasTheNestWithTheHoleHiddenAndTheDoorThatLetsTheSpiderOut)
{
    int opened = 0;
    bool openWhenOut = false;
    // Connected before the boot, because the door opens during it. It is declared after the locals
    // it captures, so the connection ends before they do.
    engine::ScopedConnection door = Nest::Toilet::OnDoorOpened.Add(
        [&]
        {
            ++opened;
            // Read inside the event: by the end of the boot the door is shut again and the open
            // state could no longer be seen.
            openWhenOut = Nest().Toilet->IsOpen();
        });
    BootToIdle();
    EXPECT_FALSE(Nest().IsHoleVisible());
    EXPECT_FALSE(HoleDisplay().ActiveSelf()) << "the hole waits for its quest";
    EXPECT_EQ(Barn().AvailableCount(), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(openWhenOut);
    // The spider has walked out: the door swings shut behind it.
    EXPECT_FALSE(Nest().Toilet->IsOpen());
    Frames(30);
    EXPECT_LT(engine::Quaternion::Angle(Nest().Toilet->door->LocalRotation(),
                                        engine::Quaternion::Euler(-90, 0, 0)),
              0.5f);
}

TEST_F(NestScene, TheBarnAndTheHoleComeBackFromTheSaveAndTheBarnIsSavedAgain)
{
    RestoreWith(RestoredNest(3, 30.0f, Saves::SaveDates::Format(tw.Dates().UtcNow())));
    EXPECT_TRUE(Nest().IsHoleVisible()) << "past (1, 1) the hole shows at once";
    EXPECT_TRUE(HoleDisplay().ActiveSelf());
    EXPECT_EQ(Barn().AvailableCount(), 3);
    ASSERT_NE(Barn().GetCocoon(), nullptr) << "a child claims one";
    // Pausing causes the save. One of the three cocoons was claimed above, so 3 - 1 = 2 are
    // written.
    tw->SetPaused(true);
    EXPECT_EQ(Stored()["nest"]["cocoonsCount"], 2) << "a claimed cocoon is not saved";
}

TEST_F(NestScene, AGeneratorThatRanOutWhileClosedDropsItsMutagenWhichRestartsItWhenCollected)
{
    const engine::DateTime hourAgo = tw.Dates().UtcNow() - engine::TimeSpan::FromSeconds(3600);
    // An hour away against 100 s left puts the countdown at zero on load, so the drop follows.
    RestoreWith(RestoredNest(0, 100.0f, Saves::SaveDates::Format(hourAgo)));
    Nest::MutagenGenerator* generator = Game().mutagenGenerator.Get();
    ASSERT_NE(generator, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return generator->IsMutagenWaiting(); }, 400))
        << "dropped 2 s after the start";
    int collected = 0;
    engine::ScopedConnection own = Nest::MutagenGenerator::OnPickedUp.Add([&] { ++collected; });
    tw.AdvanceScaled(3.0);
    EXPECT_TRUE(generator->IsMutagenWaiting()) << "the piece waits out of the spider's reach";
    // Compared exactly below: the countdown stands still while the piece lies there, so even one
    // frame's step would show.
    const float waiting = generator->Time();
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(generator->Time(), waiting) << "no count while its piece waits";

    const int32_t before = Game().Mutagen();
    Place(generator->dropPoint->Position());
    ASSERT_TRUE(FramesUntil([&] { return !generator->IsMutagenWaiting(); }, 300));
    EXPECT_EQ(Game().Mutagen(), before + 1);
    EXPECT_EQ(collected, 1);
    EXPECT_NEAR(generator->Time(), generator->cooldown, 0.1f);
}

TEST_F(NestScene, TheHealZoneHealsWhileTheSpiderStaysAndOneRoutineRunsForTwoEnters)
{
    BootToIdle();
    HealthHandler& health = *Spider()->playerHealth.Get();
    // Taken well away first, so the zone cannot heal between the damage and the reading of hurt.
    Place(engine::Vector3(20, 0, 20));
    health.ChangeHealth(-50, false);
    const int hurt = health.Health();
    auto* zone = tw->FindObjectOfType<Nest::HealZone>();
    Place(zone->GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return zone->IsHealing(); }, 10));
    engine::Collider* collider = Spider()->GetGameObject().GetComponent<engine::Collider>();
    // Delivers a second enter while the spider is already inside. Over 1.05 s the gain has to
    // reach one healStrength and stay under two, with room for two gains of health.Heal() on top.
    zone->OnTriggerEnter(*collider);
    tw.AdvanceScaled(1.05);
    EXPECT_GE(health.Health(), hurt + zone->healStrength);
    EXPECT_LT(health.Health(), hurt + 2 * zone->healStrength + health.Heal() * 2)
        << "a second enter starts no second heal";
    Place(engine::Vector3(20, 0, 20));
    EXPECT_FALSE(zone->IsHealing());
    const int left = health.Health();
    tw.AdvanceScaled(1.05);
    // Some gain is allowed here, as health may rise by other means; it just has to stay below one
    // heal of the zone.
    EXPECT_LT(health.Health(), left + zone->healStrength) << "outside the zone it does not heal";
}

TEST_F(NestScene, ProviderMeatFliesToTheSpiderAndCountsAndASkullWaitsForATouch)
{
    BootToIdle();
    const engine::Vector3 at = Spider()->GetTransform().Position();
    auto* meat = tw.Add<PickupObjects::Providers::MeatProvider>("TestMeat");
    meat->GetTransform().SetPosition(at + engine::Vector3(1, 0, 0));
    const int32_t before = Game().Meat();
    meat->AddItem(3);
    ASSERT_TRUE(FramesUntil([&] { return Game().Meat() == before + 3; }, 600))
        << "three pieces reach the spider";

    auto* skulls = tw.Add<PickupObjects::Providers::SkullProvider>("TestSkulls");
    // Far enough off that the spider does not touch the skull by chance.
    skulls->GetTransform().SetPosition(at + engine::Vector3(30, 0, 0));
    ExperienceController* experience = Spider()->GetGameObject().GetComponent<ExperienceController>();
    ASSERT_NE(experience, nullptr);
    const int xp = experience->Experience();
    skulls->AddItem(1);
    // The first second lets the skull come to rest; across the next its position must not change
    // at all.
    tw.AdvanceScaled(1.0);
    auto* skull = tw->FindObjectOfType<PickupObjects::Skull>();
    ASSERT_NE(skull, nullptr);
    const engine::Vector3 lying = skull->GetTransform().Position();
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(skull->GetTransform().Position(), lying) << "a skull never flies to the spider";
    EXPECT_EQ(experience->Experience(), xp);
    Place(lying);
    ASSERT_TRUE(FramesUntil([&] { return experience->Experience() == xp + 1; }, 120)) << "touched, it counts";
}

TEST_F(NestScene, ACocoonThrownIntoTheRevealedHoleBecomesMeatThatReachesTheSpider)
{
    RestoreWith(RestoredNest(0, 100.0f, Saves::SaveDates::Format(tw.Dates().UtcNow())));
    Nest::Hole::Hole& hole = *Nest().Hole.Get();
    // The spider waits at the hole because the meat counts when it reaches the spider, not when
    // the cocoon lands.
    Place(hole.GetTransform().Position());
    // Placed under the spider's body but not entered in its stack, so the jump and the payout are
    // tried without any unloading.
    engine::GameObject* model = tw.Create("TestCocoon", &Spider()->body->GetGameObject());
    auto* cocoon = model->AddComponent<Nest::Cocoons::StackCocoon>();
    Frame();
    const int32_t before = Game().Meat();
    model->SetActive(true);
    cocoon->JumpToHole();
    ASSERT_TRUE(FramesUntil([&] { return Game().Meat() == before + hole.MeatPerCocoon(); }, 900))
        << "the hole's meat flies to the spider standing by";
    tw->SetPaused(true);
    EXPECT_EQ(Stored()["currency"]["meat"], before + hole.MeatPerCocoon());
}

// The whole road of a human: killed by the spider, wrapped into a cocoon that jumps onto its back, carried
// into the barn, and a second one thrown into the hole, whose meat flies to the spider; the barn and the
// meat come back after the game restarts from its save.
TEST_F(NestScene, AKilledHumanIsWrappedCarriedStoredInTheBarnOrTurnedIntoMeatAndSurvivesARestart)
{
    RestoreWith(RestoredNest(0, 100.0f, Saves::SaveDates::Format(tw.Dates().UtcNow())));
    // Keeps other humans from joining the two fights that this test sets up.
    silk::test::HoldTheWorldsSpawners(tw.World());
    ::Player::Components::PlayerStack& stack = *Spider()->stack.Get();
    ASSERT_GE(stack.Capacity(), 1);
    engine::GameObject& model = *stack._cocoons[0].Get();
    ASSERT_NE(model.GetComponent<Nest::Cocoons::StackCocoon>(), nullptr) << "the back's cocoons can jump";
    // Noted while the model rests in its slot, so that the end of the jump can be compared with it
    // later.
    const engine::Vector3 slot = model.GetTransform().LocalPosition();

    Units::Human* first = PeasantBesideTheSpider();
    ASSERT_NE(first, nullptr);
    ASSERT_NO_FATAL_FAILURE(KillAndWrap(*first));
    EXPECT_TRUE(model.ActiveSelf()) << "the cocoon rides on the spider's back";
    Frames(30);
    EXPECT_EQ(model.GetTransform().Parent(), Spider()->body.Get());
    EXPECT_NEAR((model.GetTransform().LocalPosition() - slot).Magnitude(), 0.0f, 1e-3f)
        << "it jumped from the corpse into its slot";

    Place(Barn().GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return Barn().AvailableCount() == 1; }, 120)) << "the barn stores it";
    EXPECT_EQ(stack.CocoonsCount(), 0);
    EXPECT_FALSE(model.ActiveSelf()) << "landed, it left the back";
    tw->SetPaused(true);
    EXPECT_EQ(Stored()["nest"]["cocoonsCount"], 1);
    tw->SetPaused(false);

    // Away from the barn, or the second cocoon would be stored there instead of reaching the hole.
    Place(engine::Vector3(4, 0, 6));
    Units::Human* second = PeasantBesideTheSpider();
    ASSERT_NE(second, nullptr);
    ASSERT_NO_FATAL_FAILURE(KillAndWrap(*second));
    const int32_t paid = Nest().Hole->MeatPerCocoon();
    ASSERT_EQ(paid, 5) << "a cocoon is worth five meat while no ad bonus runs";
    const int32_t meat = Game().Meat();
    Place(Nest().Hole->GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return Game().Meat() == meat + paid; }, 900))
        << "the hole's meat flies to the spider standing by";
    EXPECT_EQ(stack.CocoonsCount(), 0);
    EXPECT_EQ(Barn().AvailableCount(), 1) << "the hole takes nothing from the barn";
    tw->SetPaused(true);
    EXPECT_EQ(Stored()["currency"]["meat"], meat + paid);
    EXPECT_EQ(Stored()["nest"]["cocoonsCount"], 1);
    tw->SetPaused(false);

    GlobalManager::Instance()->Reload();
    ASSERT_TRUE(FramesUntil(
        [this]
        {
            // During the restart the manager and the spider may not exist yet, so each null check
            // has to stand before the use that depends on it.
            return GameManager::Instance() && GameManager::Instance()->RestoreCompleted() && Spider() &&
                   StateName() == "IdleState";
        },
        60 * 20))
        << "the game restarts";
    // The barn and the meat have to match what was stored at the last pause: one cocoon, and the
    // earlier meat plus 5.
    EXPECT_EQ(Barn().AvailableCount(), 1);
    EXPECT_EQ(Game().Meat(), meat + paid);
    EXPECT_EQ(Spider()->stack->CocoonsCount(), 0);
}

} // namespace silk::test
