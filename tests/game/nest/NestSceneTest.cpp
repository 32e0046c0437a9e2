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
#include "tests/game/player/PlayerFixture.h"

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
        return Nest().Hole->GetTransform().Parent()->Parent()->GetGameObject();
    }
    GameManager& Game() { return *GameManager::Instance(); }
    /// Puts the spider at a point on the ground.
    void Place(const engine::Vector3& at)
    {
        Spider()->GetTransform().SetPosition(at);
        Body().MovePosition(at);
        Frame();
    }
    engine::Json Stored()
    {
        engine::Json stored;
        EXPECT_TRUE(engine::ParseJson(StoredSaves(), stored, nullptr));
        return stored;
    }
    void RestoreWith(const std::string& document)
    {
        StoreSaves(document);
        BootToIdle();
    }
};

TEST_F(NestScene, ANewGameHasTheNestWithTheHoleHiddenAndTheDoorThatLetsTheSpiderOut)
{
    int opened = 0;
    bool openWhenOut = false;
    engine::ScopedConnection door = Nest::Toilet::OnDoorOpened.Add(
        [&]
        {
            ++opened;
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
    tw->SetPaused(true);
    EXPECT_EQ(Stored()["nest"]["cocoonsCount"], 2) << "a claimed cocoon is not saved";
}

TEST_F(NestScene, AGeneratorThatRanOutWhileClosedDropsItsMutagenWhichRestartsItWhenCollected)
{
    const engine::DateTime hourAgo = tw.Dates().UtcNow() - engine::TimeSpan::FromSeconds(3600);
    RestoreWith(RestoredNest(0, 100.0f, Saves::SaveDates::Format(hourAgo)));
    Nest::MutagenGenerator* generator = Game().mutagenGenerator.Get();
    ASSERT_NE(generator, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return generator->IsMutagenWaiting(); }, 400))
        << "dropped 2 s after the start";
    int collected = 0;
    engine::ScopedConnection own = Nest::MutagenGenerator::OnPickedUp.Add([&] { ++collected; });
    tw.AdvanceScaled(3.0);
    EXPECT_TRUE(generator->IsMutagenWaiting()) << "the piece waits out of the spider's reach";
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
    Place(engine::Vector3(20, 0, 20));
    health.ChangeHealth(-50, false);
    const int hurt = health.Health();
    auto* zone = tw->FindObjectOfType<Nest::HealZone>();
    Place(zone->GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return zone->IsHealing(); }, 10));
    engine::Collider* collider = Spider()->GetGameObject().GetComponent<engine::Collider>();
    zone->OnTriggerEnter(*collider);
    tw.AdvanceScaled(1.05);
    EXPECT_GE(health.Health(), hurt + zone->healStrength);
    EXPECT_LT(health.Health(), hurt + 2 * zone->healStrength + health.Heal() * 2)
        << "a second enter starts no second heal";
    Place(engine::Vector3(20, 0, 20));
    EXPECT_FALSE(zone->IsHealing());
    const int left = health.Health();
    tw.AdvanceScaled(1.05);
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
    skulls->GetTransform().SetPosition(at + engine::Vector3(30, 0, 0));
    ExperienceController* experience = Spider()->GetGameObject().GetComponent<ExperienceController>();
    ASSERT_NE(experience, nullptr);
    const int xp = experience->Experience();
    skulls->AddItem(1);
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
    Place(hole.GetTransform().Position());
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

} // namespace silk::test
