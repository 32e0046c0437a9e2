// The tutorial's aids in a small world: one pending end per tutorial camera flight, the hand whose delayed
// hide a show cancels, the arrow's targets and fades, the peasant that comes exactly seven units from the
// first egg place, and the zones' unlock flight that flies only once there is a tutorial.

#include "engine/random/Random.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventsManager.h"
#include "game/nest/eggs/Egg.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "engine/physics/SphereCollider.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "game/nest/eggs/havens/HavenWrapper.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/data/QuestData.h"
#include "game/quests/tutorial/TargetPointer.h"
#include "game/quests/tutorial/Tutorial.h"
#include "game/quests/tutorial/TutorialHand.h"
#include "game/world/units/humans/HumanConfig.h"
#include "tests/game/world/zones/ZonesWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using QuestSystem::QuestType;
using QuestSystem::Tutorial;
using QuestSystem::TutorialHand;
using silk::test::Vector3;

class TutorialTest : public ::testing::Test, public silk::test::ZonesWorld
{
protected:
    TutorialTest()
    {
        // The first two egg places of the nest, each with its egg.
        // Both on their purchasing areas in one group, as the nest's row holds them.
        engine::GameObject* row = tw.Create("EggAreas");
        std::vector<engine::Handle<Nest::Purchaseable::PurchasingArea>> areas;
        for (int k = 0; k < 2; ++k)
        {
            engine::GameObject* areaObject = tw.Create("Area" + std::to_string(k), row);
            engine::GameObject* place = tw.Create("Place" + std::to_string(k), areaObject);
            place->GetTransform().SetPosition(Vector3(-6.0f + 4.0f * k, 0, 7));
            auto* bought = place->AddComponent<Nest::Eggs::Havens::PurchaseableEggsHaven>();
            auto* haven = place->AddComponent<Nest::Eggs::Havens::HavenWrapper>();
            haven->Egg = engine::Handle<Nest::Eggs::Egg>(tw.Create("Egg", place)->AddComponent<Nest::Eggs::Egg>());
            auto* area = areaObject->AddComponent<Nest::Purchaseable::PurchasingArea>();
            area->purchaseableObject = engine::Handle<Nest::Purchaseable::PurchaseableObject>(bought);
            areas.emplace_back(area);
        }
        places = row->AddComponent<Nest::Purchaseable::EggsPurchasingController>();
        places->areas = areas;
        places->Awake();

        rig = tw.Add<engine::CameraRig>("TutorialCamera");
        rig->SetPriority(Tutorial::RESTING_PRIORITY);

        // The arrow: a pointer with a stretched mesh below it.
        pointer = tw.Add<QuestSystem::TargetPointer>("TargetPointer");
        engine::GameObject* arrow = tw.Create("FloorArrow", &pointer->GetGameObject());
        engine::GameObject* mesh = tw.Create("Mesh", arrow);
        mesh->AddComponent<engine::MeshFilter>();
        pointer->floorArrow = engine::Handle<engine::Transform>(&arrow->GetTransform());
        pointer->arrowMesh = engine::Handle<engine::Renderer>(mesh->AddComponent<engine::MeshRenderer>());
        pointer->player = engine::Handle<engine::Transform>(&player->GetTransform());
        pointer->floorArrowMaterial = &arrowMaterial;

        // The hand and the three places it sits on.
        hand = tw.Add<TutorialHand>("TutorialHand");
        hand->eventsManager = &hub;
        engine::GameObject* parent = tw.Create("Parent", &hand->GetGameObject());
        hand->rectParent = engine::Handle<engine::RectTransform>(parent->AddComponent<engine::RectTransform>());
        engine::GameObject* picture = tw.Create("Hand", parent);
        picture->AddComponent<engine::RectTransform>();
        hand->hand = engine::Handle<engine::Image>(picture->AddComponent<engine::Image>());
        picture->GetTransform().SetLocalScale(Vector3(0, 0, 0));
        picture->SetActive(false);
        hand->meatButton = Place("Meat", Vector3(120, 620, 0));
        hand->mutagenButton = Place("Mutagen", Vector3(120, 830, 0));
        hand->chooseSpiderDialog = Place("Warrior", Vector3(600, 900, 0));

        peasant = tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/HC_TutorialPeasant");
        tw.Frames(2);
    }

    engine::Handle<engine::RectTransform> Place(const std::string& name, const Vector3& at)
    {
        engine::GameObject* object = tw.Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        object->GetTransform().SetPosition(at);
        return engine::Handle<engine::RectTransform>(rect);
    }

    /// A tutorial over the small world's parts.
    std::unique_ptr<Tutorial> Make()
    {
        Tutorial::Parts parts;
        parts.targetPointer = engine::Handle<QuestSystem::TargetPointer>(pointer);
        parts.tutorialCamera = engine::Handle<engine::CameraRig>(rig);
        parts.tutorialHand = engine::Handle<TutorialHand>(hand);
        parts.peasantConfig = peasant;
        parts.playerModel = &model;
        return std::make_unique<Tutorial>(tw.World(), parts);
    }

    /// A quest of a kind at a running index.
    std::unique_ptr<QuestSystem::Quest> QuestOf(QuestType type, int globalID)
    {
        auto data = std::make_unique<QuestSystem::Data::QuestData>();
        data->Type = type;
        data->TargetCount = 1;
        data->LevelRequirement = 0;
        auto quest = std::make_unique<QuestSystem::Quest>(*data, QuestSystem::QuestServices{}, globalID);
        assets.push_back(std::move(data));
        return quest;
    }

    engine::Transform& Point(const std::string& name, const Vector3& at)
    {
        engine::GameObject* object = tw.Create(name);
        object->GetTransform().SetPosition(at);
        return object->GetTransform();
    }

    bool Flying() const { return rig->Priority() == Tutorial::FLYING_PRIORITY; }

    EventsManager hub;
    Player::Data::PlayerModel model;
    engine::Material arrowMaterial;
    Nest::Purchaseable::EggsPurchasingController* places = nullptr;
    engine::CameraRig* rig = nullptr;
    QuestSystem::TargetPointer* pointer = nullptr;
    TutorialHand* hand = nullptr;
    Units::HumanConfig* peasant = nullptr;
    std::vector<std::unique_ptr<QuestSystem::Data::QuestData>> assets;
};

TEST_F(TutorialTest, EachAcceptedFlightOwnsTheCamerasOnePendingEnd)
{
    std::unique_ptr<Tutorial> tutorial = Make();
    engine::Transform& hole = Point("Hole", Vector3(8, 0, 0));
    engine::Transform& spider = Point("Spider", Vector3(-6, 0, 7));

    ASSERT_TRUE(tutorial->EnableTutorialCamera(&hole, 4.0f, 60.0f, false));
    EXPECT_TRUE(Flying());
    EXPECT_EQ(rig->Follow(), &hole);
    EXPECT_EQ(rig->LookAt(), &hole);
    EXPECT_FALSE(tutorial->EnableTutorialCamera(&spider, 1.5f, 60.0f, false)) << "a running flight drops it";
    EXPECT_EQ(rig->Follow(), &hole);

    // A flight that ignores the running one replaces its end: the hole's 4 s no longer cut it short.
    tw.AdvanceReal(1.0);
    ASSERT_TRUE(tutorial->EnableTutorialCamera(&spider, 10.0f, 70.0f, true));
    EXPECT_EQ(rig->Follow(), &spider);
    EXPECT_FLOAT_EQ(rig->FieldOfView(), 70.0f);
    tw.AdvanceReal(3.5);
    EXPECT_TRUE(Flying()) << "4.5 s in, past the first flight's end";
    tw.AdvanceReal(6.6);
    EXPECT_FALSE(Flying()) << "the second flight's own end";
    EXPECT_TRUE(tutorial->IsCameraInFly()) << "landing";
    EXPECT_FALSE(tutorial->EnableTutorialCamera(&hole, 1.0f, 60.0f, false)) << "less than 0.5 s after the end";
    tw.AdvanceReal(0.6);
    EXPECT_FALSE(tutorial->IsCameraInFly());

    // A flight with no end of its own cancels the pending end of the one it replaces.
    ASSERT_TRUE(tutorial->EnableTutorialCamera(&hole, 2.0f, 60.0f, false));
    ASSERT_TRUE(tutorial->EnableTutorialCamera(&spider, -1.0f, 60.0f, true));
    tw.AdvanceReal(20.0);
    EXPECT_TRUE(Flying()) << "open-ended";
    EXPECT_EQ(rig->Follow(), &spider);

    // A flight taken during the landing keeps the camera flying after that landing's time.
    tutorial->DisableTutorialCamera();
    EXPECT_FALSE(Flying());
    tw.AdvanceReal(0.2);
    ASSERT_TRUE(tutorial->EnableTutorialCamera(&hole, 5.0f, 60.0f, true));
    tw.AdvanceReal(1.0);
    EXPECT_TRUE(tutorial->IsCameraInFly());
    EXPECT_TRUE(Flying());
    tw.AdvanceReal(4.2);
    EXPECT_FALSE(Flying());

    // The flights run on real time: a paused game still ends them.
    tw.AdvanceReal(1.0);
    tw->GetTime().SetTimeScale(0.0f);
    ASSERT_TRUE(tutorial->EnableTutorialCamera(&hole, 1.0f, 60.0f, false));
    tw.AdvanceReal(1.1);
    EXPECT_FALSE(Flying());
    tw->GetTime().SetTimeScale(1.0f);
}

TEST_F(TutorialTest, TheHandsDelayedHideIsCancelledByAShow)
{
    std::unique_ptr<Tutorial> tutorial = Make();
    engine::Image* picture = hand->hand.Get();
    engine::Transform& handTransform = picture->GetTransform();

    tutorial->ShowHand(QuestType::PlantEgg);
    EXPECT_TRUE(hand->IsVisible);
    EXPECT_TRUE(picture->GetGameObject().ActiveSelf());
    EXPECT_NEAR((hand->Position() - Vector3(600, 900, 0)).Magnitude(), 0.0f, 1e-3f) << "on the spider choice";
    EXPECT_FLOAT_EQ(hand->rectParent->GetTransform().EulerAngles().z, 140.0f);
    EXPECT_EQ(picture->GetRectTransform()->AnchoredPosition(), engine::Vector2(-30, -30));
    tw.AdvanceScaled(0.4);
    EXPECT_NEAR(handTransform.LocalScale().x, 1.0f, 1e-3f);
    tw.AdvanceScaled(0.3);
    EXPECT_LT(picture->GetRectTransform()->AnchoredPosition().y, -30.0f) << "bobbing down";

    // A hide and a show in one frame: the show wins, and the hide never takes effect.
    tutorial->HideHand();
    tutorial->ShowHand(QuestType::UpgradeYourself);
    tw.AdvanceReal(1.0);
    EXPECT_TRUE(hand->IsVisible);
    EXPECT_TRUE(picture->GetGameObject().ActiveSelf());
    EXPECT_NEAR(handTransform.LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR((hand->Position() - Vector3(120, 620, 0)).Magnitude(), 0.0f, 1e-3f) << "on the meat button";

    // A kind with no place leaves the hand where it is.
    tutorial->ShowHand(QuestType::KillHuman);
    EXPECT_NEAR((hand->Position() - Vector3(120, 620, 0)).Magnitude(), 0.0f, 1e-3f);

    // A delayed hide waits its time, then shrinks the hand away.
    hand->HideHand(0.5f);
    tw.AdvanceReal(0.3);
    EXPECT_TRUE(hand->IsVisible);
    tw.AdvanceReal(0.3);
    EXPECT_FALSE(hand->IsVisible);
    tw.AdvanceReal(0.4);
    EXPECT_FALSE(picture->GetGameObject().ActiveSelf());
    EXPECT_NEAR(handTransform.LocalScale().x, 0.0f, 1e-3f);

    // The collection screen's requests through the hub.
    hub.ShowTutorialHand(Vector3(300, 400, 0));
    EXPECT_TRUE(hand->IsVisible);
    EXPECT_NEAR((hand->Position() - Vector3(300, 400, 0)).Magnitude(), 0.0f, 1e-3f);
    hub.HideTutorialHand();
    tw.AdvanceReal(0.5);
    EXPECT_FALSE(hand->IsVisible);
    EXPECT_FALSE(picture->GetGameObject().ActiveSelf());

    // With no current quest, any closed dialog hides the hand.
    tutorial->ShowHand(QuestType::UnlockKnight);
    tutorial->HideHandForChooseWindow(nullptr);
    tw.AdvanceReal(0.5);
    EXPECT_FALSE(hand->IsVisible);
    // With a current quest other than the planting one, a closed dialog leaves it.
    auto quest = QuestOf(QuestType::UnlockKnight, 18);
    tutorial->Update(*quest);
    tutorial->ShowHand(QuestType::UnlockKnight);
    tutorial->HideHandForChooseWindow(nullptr);
    tw.AdvanceReal(0.5);
    EXPECT_TRUE(hand->IsVisible);
}

TEST_F(TutorialTest, TheArrowPointsAtTheQuestsTargetFadesCloseToItAndHidesWhenTheQuestIsDone)
{
    std::unique_ptr<Tutorial> tutorial = Make();
    engine::Transform& firstPlace = places->Place(0)->GetTransform();
    auto plant = QuestOf(QuestType::PlantEgg, Tutorial::PLANT_QUEST);

    player->GetTransform().SetPosition(Vector3(-6, 0, -3));
    tutorial->Update(*plant);
    tw.AdvanceScaled(0.6);
    ASSERT_TRUE(pointer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pointer->IsArrowActive());
    EXPECT_EQ(pointer->Target(), &firstPlace);
    EXPECT_NEAR(pointer->ShownTransparency(), 1.0f, 1e-4f) << "faded in, 10 units away";
    const engine::Transform& arrow = *pointer->floorArrow;
    EXPECT_NEAR(arrow.LocalScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(arrow.LocalScale().z, 10.0f, 1e-4f);
    EXPECT_GT(arrow.Forward().z, -1.01f);
    EXPECT_LT(arrow.Forward().z, -0.99f) << "turned back toward the player";
    EXPECT_NE(pointer->ArrowMaterial(), &arrowMaterial) << "a copy of its own";
    EXPECT_NEAR(pointer->ArrowMaterial()->GetVector("_Tiling").y, 10.0f, 1e-4f);

    struct Case
    {
        float distance;
        float transparency;
    } cases[] = {{1.5f, 0.0f}, {2.0f, 0.0f}, {3.5f, 0.5f}, {5.0f, 1.0f}, {8.0f, 1.0f}};
    for (const Case& c : cases)
    {
        player->GetTransform().SetPosition(Vector3(-6, 0, 7 - c.distance));
        tw.Frames(1);
        EXPECT_NEAR(pointer->ShownTransparency(), c.transparency, 1e-4f) << c.distance << " units away";
        EXPECT_NEAR(pointer->ArrowMaterial()->GetFloat("_Transparency"), c.transparency, 1e-4f);
    }

    // Another quest of the planting kind is not the tutorial's: the arrow keeps what it had.
    auto later = QuestOf(QuestType::PlantEgg, 12);
    tutorial->Update(*later);
    EXPECT_EQ(pointer->Target(), &firstPlace);

    // The nest quest points at the second egg place.
    auto nest = QuestOf(QuestType::BuildNest, 11);
    tutorial->Update(*nest);
    EXPECT_EQ(pointer->Target(), &places->Place(1)->GetTransform());

    // Done: hidden; the next quest's target shows it again.
    nest->SetProgress(1);
    tutorial->Update(*nest);
    EXPECT_FALSE(pointer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pointer->IsArrowActive());
    tutorial->Update(*plant);
    EXPECT_TRUE(pointer->GetGameObject().ActiveSelf());
    EXPECT_EQ(pointer->Target(), &firstPlace);
}

TEST_F(TutorialTest, ThePeasantComesExactlySevenUnitsFromTheFirstEggPlace)
{
    std::unique_ptr<Tutorial> tutorial = Make();
    const Vector3 place = places->Place(0)->GetTransform().Position();
    for (uint64_t seed : {1u, 7u, 42u, 1234u, 99999u})
    {
        engine::Random::SeedShared(seed);
        tutorial->DisableTutorialCamera();
        tw.AdvanceReal(0.6);
        tutorial->SpawnEnemy();
        Units::Human* human = tutorial->Human();
        ASSERT_NE(human, nullptr);
        EXPECT_EQ(tutorial->SpawnedEnemy(), human);
        const Vector3 at = human->GetTransform().Position();
        EXPECT_NEAR(std::hypot(at.x - place.x, at.z - place.z), 7.0f, 1e-4f) << "seed " << seed;
        EXPECT_EQ(pointer->Target(), &human->GetTransform()) << "the arrow points at it";
        EXPECT_EQ(rig->Follow(), &human->GetTransform()) << "and the camera flies to it";
        EXPECT_TRUE(Flying());
    }
    tw.AdvanceReal(3.1);
    EXPECT_FALSE(Flying()) << "for 3 s";
}

TEST_F(TutorialTest, AnOpeningZoneFliesTheTutorialCameraOnlyOnceThereIsATutorial)
{
    Zones::ZonesManager* zones = AddManager();
    AddZone(*zones, Zones::Camps::CampType::Default, true, 0, {});
    Zones::Zone* forest = AddZone(*zones, Zones::Camps::CampType::Woodcutter, false, 3, {});
    Zones::Zone* mines = AddZone(*zones, Zones::Camps::CampType::Mine, false, 5, {});
    engine::Transform& forestView = Point("ForestView", Vector3(0, 0, 80));
    forest->CameraPoint = engine::Handle<engine::Transform>(&forestView);
    mines->CameraPoint = engine::Handle<engine::Transform>(&Point("MinesView", Vector3(80, 0, 0)));
    // The quest line's manager before its load routine: no tutorial yet.
    auto* manager = tw.Add<QuestSystem::QuestManager>("QuestManager");
    QuestAt(2, 0);
    above->level = 2;
    tw.Frames(2);

    above->level = 3;
    tw.AdvanceScaled(5.5);
    EXPECT_TRUE(forest->IsEnabled);
    EXPECT_FALSE(Flying()) << "no tutorial, no flight";
    EXPECT_EQ(manager->Tutorial(), nullptr);
    tw.AdvanceScaled(3.0);
    EXPECT_FALSE(forest->fence->GetGameObject().ActiveSelf()) << "the zone opens all the same";

    std::unique_ptr<Tutorial> tutorial = Make();
    manager->SetTutorial(tutorial.get());
    above->level = 5;
    tw.AdvanceScaled(5.1);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(rig->Follow(), mines->CameraPoint.Get());
    EXPECT_FLOAT_EQ(rig->FieldOfView(), 85.0f);
    tw.AdvanceReal(7.0);
    EXPECT_FALSE(Flying()) << "for 7 s";
    manager->SetTutorial(nullptr);
}

TEST_F(TutorialTest, TheTutorialCampIsShownOnlyAtItsQuestsAndARandomCampOnlyWhenThereIsOne)
{
    Zones::ZonesManager* zones = AddManager();
    AddZone(*zones, Zones::Camps::CampType::Default, true, 0,
            {{Zones::Camps::CampVariant::Small, 3, 60.0f, {{30, 0, 24}, {-30, 0, 26}, {32, 0, -22}}}});
    QuestAt(2, 0);
    tw.Frames(2);
    Tutorial::Parts parts;
    parts.targetPointer = engine::Handle<QuestSystem::TargetPointer>(pointer);
    parts.tutorialCamera = engine::Handle<engine::CameraRig>(rig);
    parts.zonesManager = engine::Handle<Zones::ZonesManager>(zones);
    Tutorial tutorial(tw.World(), parts);

    // Nothing standing: a camera slide has nothing to show.
    tutorial.ShowRandomCamp(static_cast<int32_t>(Zones::Camps::CampVariant::Small));
    EXPECT_FALSE(Flying());

    // The tutorial camp at the camp quest: the camera flies to it for 5 s.
    auto campQuest = QuestOf(QuestType::DestroyCamp, Tutorial::TUTORIAL_CAMP_QUEST);
    tutorial.Update(*campQuest);
    tutorial.TutorialCampSpawn(static_cast<int32_t>(Zones::Camps::CampVariant::Small));
    ASSERT_EQ(zones->CampsCount(), 1);
    Zones::Camps::Camp* camp = zones->GetRandomCamp(Zones::Camps::CampVariant::Small);
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(rig->Follow(), &camp->GetTransform());
    tw.AdvanceReal(4.9);
    EXPECT_TRUE(Flying());
    tw.AdvanceReal(0.7);
    EXPECT_FALSE(Flying());

    // A camp spawned for another quest, or by the zone itself, flies nothing.
    tw.AdvanceReal(0.6);
    auto otherQuest = QuestOf(QuestType::DestroyCamp, 16);
    tutorial.Update(*otherQuest);
    tutorial.TutorialCampSpawn(static_cast<int32_t>(Zones::Camps::CampVariant::Small));
    EXPECT_EQ(zones->CampsCount(), 2);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Zones::Zone::OnSpawn.SubscriberCount(), 0u) << "the tutorial listens only during its own spawn";

    // With a standing camp the slide shows one for 1.5 s.
    tutorial.ShowRandomCamp(static_cast<int32_t>(Zones::Camps::CampVariant::Small));
    EXPECT_TRUE(Flying());
    tw.AdvanceReal(1.6);
    EXPECT_FALSE(Flying());
    // A variant with no block spawns nothing and reports it.
    tw.AdvanceReal(0.6);
    tutorial.TutorialCampSpawn(static_cast<int32_t>(Zones::Camps::CampVariant::Lab));
    EXPECT_EQ(zones->CampsCount(), 2);
    EXPECT_FALSE(Flying());
}

} // namespace
