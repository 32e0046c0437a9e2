// The spider at work on the real nest: standing on an egg place's purchasing area it pays the price piece
// by piece until the place is bought; standing in a crashed tower it repairs it.
#include "engine/scene/SingleInstances.h"
#include "game/core/EventsManager.h"
#include "game/core/IQuestSubject.h"
#include "game/flow/GameManager.h"
#include "game/nest/NestMediator.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/purchaseable/INestStructures.h"
#include "game/nest/towers/Tower.h"
#include "game/quests/ITutorial.h"
#include "game/quests/QuestManager.h"
#include "game/world/army/ArmyController.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class NestWork : public silk::test::PlayerFixture
{
protected:
    GameManager& Game() { return *GameManager::Instance(); }
    Nest::NestMediator& Nest() { return *Nest::NestMediator::Of(tw.World()); }
    // The velocity is cleared together with the move; otherwise speed left from before could carry
    // the spider off the spot where it has to stay.
    void StandAt(const engine::Vector3& at)
    {
        Spider()->GetTransform().SetPosition(at);
        Body().SetVelocity(engine::Vector3(0, 0, 0));
    }
};

TEST_F(NestWork, TheSpiderPaysAnEggPlaceOnItsAreaUntilItIsBought)
{
    BootToIdle();
    auto* structures = engine::SingleInstances::Of(tw.World()).Get<Nest::Purchaseable::INestStructures>();
    ASSERT_NE(structures, nullptr);
    EXPECT_FALSE(structures->IsEggPlaceLocked(0)) << "the first place is owned from the start";
    EXPECT_TRUE(structures->IsEggPlaceLocked(1));
    EXPECT_NE(structures->OvipositorArea(), nullptr);
    // The unlocking puts the places up for sale; only then is the area active, and the three
    // frames give the scene time to follow.
    structures->TutorialUnlockEggPlaces();
    Frames(3);

    Nest::Purchaseable::PurchasingArea* area = Nest().EggsController->Area(1);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->GetGameObject().ActiveInHierarchy());
    int armyRaised = 0;
    // The handler adds up the sizes and not the calls, so one event for two units would fail the
    // check just as two events would.
    engine::ScopedConnection raised = Game().armyController->OnArmySizeIncrease.Add(
        [&](const engine::Vector3&, int count, bool, bool) { armyRaised += count; });
    // What the build quests hear: the bought place, as an egg place.
    std::vector<IQuestSubject::Kind> heard;
    ASSERT_NE(Game().Events(), nullptr);
    engine::ScopedConnection bought = Game().Events()->OnActionWithParam.Add(
        [&](engine::Object* object)
        {
            // The event carries objects of different kinds, so those that are no quest subject are
            // passed over.
            if (const auto* subject = dynamic_cast<const IQuestSubject*>(object))
                heard.push_back(subject->QuestSubjectKind());
        });
    // ChangeMeat takes a difference, so this brings the purse to exactly 45 whatever the game
    // started with. The later check for 15 therefore means that 30 were paid.
    Game().ChangeMeat(45 - Game().Meat());
    StandAt(area->GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "PurchasingState"; }, 120));
    EXPECT_TRUE(Spider()->IsOnPurchasingArea);
    // The price goes over piece by piece, so up to 600 frames, ten seconds, are allowed.
    ASSERT_TRUE(FramesUntil([&] { return !structures->IsEggPlaceLocked(1); }, 600));
    EXPECT_EQ(Game().Meat(), 15) << "the price, and not a piece more";
    EXPECT_EQ(area->MeatRemainder(), 0);
    EXPECT_EQ(armyRaised, 1) << "the bought place's army place flies in";
    EXPECT_EQ(heard, std::vector<IQuestSubject::Kind>{IQuestSubject::Kind::EggsHaven}) << "the build quests hear it";
    // A nest quest that starts now finds its place bought and completes at once.
    QuestSystem::QuestManager* quests = engine::SingleInstances::Of(tw.World()).Get<QuestSystem::QuestManager>();
    QuestSystem::ITutorial* tutorial = quests ? quests->Tutorial() : nullptr;
    ASSERT_NE(tutorial, nullptr);
    // The purchase happened before this question, so the answer must come from the state of the
    // nest and not from an event the quest would have to hear.
    EXPECT_TRUE(tutorial->CheckBuildingStatus(QuestSystem::QuestType::BuildNest));
    EXPECT_FALSE(tutorial->CheckBuildingStatus(QuestSystem::QuestType::BuildTower)) << "no tower is bought";
    EXPECT_FALSE(tutorial->CheckBuildingStatus(QuestSystem::QuestType::BuildOvipositor));
    // With nothing left to pay the spider must leave the purchasing state although it still stands
    // on the area.
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "IdleState"; }, 120));
}

TEST_F(NestWork, TheSpiderRepairsACrashedTowerByStandingInIt)
{
    BootToIdle();
    Nest::Purchaseable::TowersPurchasingControllers* towers = Nest().TowersController.Get();
    ASSERT_NE(towers, nullptr);
    // The group is switched on and given two frames before its area is used, so that its objects
    // are running when the purchase places the tower.
    towers->Group(0)->SetActive(true);
    Frames(2);
    // The area is bought directly, without the spider or any meat, because only the repair is
    // under test.
    towers->Area(0)->Purchase(false);
    auto* tower = dynamic_cast<Nest::Towers::Tower*>(towers->Item(0));
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->IsActive);
    ASSERT_NE(tower->HealthHandler(), nullptr);
    EXPECT_EQ(tower->HealthHandler()->Health(), tower->HealthHandler()->MaxHealth())
        << "it stands at full health";
    // Damage equal to the full health brings the tower exactly to zero. It becomes inactive but
    // its object stays in the world, which is what lets the spider stand in it.
    tower->GetDamage(tower->HealthHandler()->MaxHealth(), false);
    EXPECT_TRUE(tower->HealthHandler()->IsDead());
    EXPECT_FALSE(tower->IsActive) << "crashed";

    StandAt(tower->GetTransform().Position());
    ASSERT_TRUE(FramesUntil([&] { return StateName() == "LongActionState"; }, 120));
    ASSERT_TRUE(
        FramesUntil([&] { return tower->IsActive; }, static_cast<int>((tower->RepairTime + 1.0f) * 60)));
    EXPECT_EQ(tower->HealthHandler()->Health(), tower->HealthHandler()->MaxHealth());
}

} // namespace
