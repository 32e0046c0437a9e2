// A new game in the real Main scene, played as a player plays it: the stick walks the spider toward the
// tutorial's floor arrow and a tap picks the spider in the choice the hand points at. Through the first
// block the arrow points at each quest's target (a living human, a corpse, the barn, the first egg place,
// the peasant that comes for the egg) and the hand shows only over the spider choice; the first spider
// hatches and grows into the army.

#include "engine/host/HostService.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/render/CameraRig.h"
#include "engine/render/CameraSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "game/core/IQuestGate.h"
#include "game/nest/NestMediator.h"
#include "game/nest/eggs/Egg.h"
#include "game/player/Player.h"
#include "game/quests/QuestManager.h"
#include "game/quests/tutorial/Tutorial.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/ui/dialogs/choosespider/ChooseSpiderDialog.h"
#include "game/ui/dialogs/choosespider/SpiderSelection.h"
#include "game/world/spiders/Child.h"
#include "game/world/units/humans/Human.h"
#include "tests/support/ContentDir.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{

constexpr double FRAME = 1.0 / 60.0;
// The stick is turned by the camera's 30 degrees before it moves the spider.
constexpr float CAMERA_FIX = 30.0f * 3.14159265f / 180.0f;

using QuestSystem::Tutorial;

class TutorialRunTest : public ::testing::Test
{
protected:
    TutorialRunTest()
    {
        engine::WorldOptions options;
        options.contentDir = silk::test::ContentDir();
        options.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dir / "data");
        world = std::make_unique<engine::World>(std::move(options));
        world->GetInput().SetSource(&input);
        // Seeded, so that the world's humans come the same way each run.
        engine::Random::SeedShared(7);
        // Taps on named interface objects go through the same path as a touch, as in a scripted run.
        world->AddHook(engine::WorldHook::AfterInput,
                       [this]
                       {
                           for (const engine::NamedTap& tap : input.TakeNamedTaps(world->GetTime().UnscaledTime()))
                               EXPECT_TRUE(engine::TapObjectByName(*world, tap.objectName)) << tap.objectName;
                       });
        Oru::InstallDesktopHost(engine::HostService::Of(*world), world->ContentDir() / "host" / "desktop.json");
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        for (int i = 0; i < 60 * 60 && !MainActive(); ++i)
            world->Step(FRAME);
    }

    ~TutorialRunTest() override { world->Quit(); }

    bool MainActive() const
    {
        const engine::Scene* scene = world->Scenes().GetActiveScene();
        return scene && scene->Name() == "Main";
    }

    QuestSystem::QuestManager* Quests() const
    {
        return engine::SingleInstances::Of(*world).Get<QuestSystem::QuestManager>();
    }
    Tutorial* TheTutorial() const
    {
        QuestSystem::QuestManager* quests = Quests();
        return quests ? dynamic_cast<Tutorial*>(quests->Tutorial()) : nullptr;
    }
    int32_t Current() const
    {
        QuestSystem::QuestManager* quests = Quests();
        return quests && quests->IsQuestslineInitalized() ? quests->GlobalIndex() : -1;
    }
    engine::Transform& PlayerRoot() const { return world->FindObjectOfType<Player::Player>()->GetTransform(); }
    engine::Transform* ArrowTarget() const
    {
        const Tutorial* tutorial = TheTutorial();
        const QuestSystem::TargetPointer* pointer = tutorial ? tutorial->Pointer() : nullptr;
        return pointer && pointer->GetGameObject().ActiveInHierarchy() && pointer->IsArrowActive() ? pointer->Target()
                                                                                                       : nullptr;
    }

    /// Pushes the stick toward a world point, or lets it go within `stop` units of it.
    void Steer(const engine::Vector3* point, float stop)
    {
        const double now = world->GetTime().UnscaledTime();
        engine::InputVector2 stick{0.0f, 0.0f};
        if (point)
        {
            const engine::Vector3 from = PlayerRoot().Position();
            const float dx = point->x - from.x;
            const float dz = point->z - from.z;
            const float length = std::hypot(dx, dz);
            if (length > stop)
                stick = {(dx * std::cos(CAMERA_FIX) - dz * std::sin(CAMERA_FIX)) / length,
                         (dx * std::sin(CAMERA_FIX) + dz * std::cos(CAMERA_FIX)) / length};
        }
        input.SetStick(stick, now);
    }

    /// Follows the arrow until the quest `id` is over (the next one current), stopping `stop` units short of
    /// its target; `each` runs every frame. False when it took more than `seconds`.
    bool FollowArrow(int32_t id, float stop, double seconds, const std::function<void()>& each = {})
    {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
        {
            if (Current() != id && Current() >= 0) break;
            engine::Transform* target = ArrowTarget();
            const engine::Vector3 at = target ? target->Position() : engine::Vector3();
            Steer(target ? &at : nullptr, stop);
            if (each) each();
            world->Step(FRAME);
        }
        Steer(nullptr, 0.0f);
        world->Step(FRAME);
        if (Current() == id)
        {
            const engine::Vector3 p = PlayerRoot().Position();
            ADD_FAILURE() << "quest " << id << " still current after " << seconds << " s; the spider at (" << p.x
                          << ", " << p.z << "), the arrow on " << (ArrowTarget() ? ArrowTarget()->GetGameObject().Name() : "nothing")
                          << ", game time " << world->GetTime().FrameTime();
        }
        return Current() != id;
    }

    /// Runs frames until `ready` holds (false after `seconds`).
    bool RunUntil(const std::function<bool()>& ready, double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
        {
            if (ready()) return true;
            world->Step(FRAME);
        }
        return ready();
    }

    bool HandShown() const
    {
        const Tutorial* tutorial = TheTutorial();
        const QuestSystem::TutorialHand* hand = tutorial ? tutorial->Hand() : nullptr;
        return hand && hand->IsVisible && hand->hand->GetGameObject().ActiveSelf();
    }

    template <class T> static T* On(engine::Transform* transform)
    {
        return transform ? transform->GetGameObject().GetComponent<T>() : nullptr;
    }

    silk::test::QuietLog log;
    silk::test::TempDir dir;
    engine::ScriptedInputSource input;
    std::unique_ptr<engine::World> world;
};

TEST_F(TutorialRunTest, ANewPlayerFollowsTheArrowThroughTheFirstBlock)
{
    ASSERT_TRUE(MainActive());
    ASSERT_TRUE(RunUntil([this] { return Current() == 0 && ArrowTarget(); }, 20.0)) << "the first quest points";
    Tutorial* tutorial = TheTutorial();
    ASSERT_NE(tutorial, nullptr) << "the quest line made its tutorial";
    Nest::NestMediator* nest = Nest::NestMediator::Of(*world);
    ASSERT_NE(nest, nullptr);
    engine::Transform& firstPlace = tutorial->Haven()->GetTransform();
    engine::CameraRig* tutorialCamera = nullptr;
    for (engine::CameraRig* each : world->Service<engine::CameraSystem>().Rigs())
        if (each->GetGameObject().Name() == "TutorialCamera") tutorialCamera = each;
    ASSERT_NE(tutorialCamera, nullptr);

    // G0, hunt: the arrow points at the nearest living human.
    {
        // The frame a human dies the arrow still stands on it; the next it points at the next one.
        int onTheDead = 0;
        int longestOnTheDead = 0;
        int checks = 0;
        ASSERT_TRUE(FollowArrow(0, 2.0f, 120.0,
                                [&]
                                {
                                    engine::Transform* target = ArrowTarget();
                                    if (!target) return; // hidden while the quest shows as done
                                    auto* human = On<Units::Human>(target);
                                    EXPECT_NE(human, nullptr) << "the arrow points at a human";
                                    if (!human) return;
                                    ++checks;
                                    onTheDead = human->IsDead() && Current() == 0 ? onTheDead + 1 : 0;
                                    longestOnTheDead = std::max(longestOnTheDead, onTheDead);
                                    EXPECT_FALSE(HandShown());
                                }))
            << "two humans killed";
        EXPECT_GT(checks, 0);
        EXPECT_LE(longestOnTheDead, 1) << "at a living human";
    }

    // G1, wrap: the arrow points at a corpse.
    ASSERT_TRUE(RunUntil([this] { return Current() == 1 && ArrowTarget(); }, 10.0));
    {
        auto* corpse = On<Units::Human>(ArrowTarget());
        ASSERT_NE(corpse, nullptr);
        EXPECT_TRUE(corpse->IsDead());
    }
    ASSERT_TRUE(FollowArrow(1, 1.0f, 120.0, [&] { EXPECT_FALSE(HandShown()); })) << "two corpses wrapped";

    // G2, barn: the arrow points at the barn.
    ASSERT_TRUE(RunUntil([this] { return Current() == 2 && ArrowTarget(); }, 10.0));
    EXPECT_EQ(ArrowTarget(), &nest->Barn->GetTransform());
    ASSERT_TRUE(FollowArrow(2, 0.3f, 60.0)) << "both cocoons in the barn";

    // G3, plant: the arrow points at the first egg place; standing on it opens the choice, the hand sits
    // on the warrior card, and the tap on it plants the egg.
    ASSERT_TRUE(RunUntil([this] { return Current() == 3 && ArrowTarget(); }, 10.0));
    EXPECT_EQ(ArrowTarget(), &firstPlace);
    EXPECT_FALSE(HandShown()) << "no hand before the choice";
    auto* choice = world->FindObjectOfType<UI::Dialogs::ChooseSpider::ChooseSpiderDialog>(true);
    ASSERT_NE(choice, nullptr);
    bool tapped = false;
    bool handOnCard = false;
    ASSERT_TRUE(FollowArrow(3, 0.2f, 60.0,
                            [&]
                            {
                                if (tapped || !choice->IsSpiderChoiceOpen() || !HandShown()) return;
                                const engine::Vector3 card =
                                    choice->warriorSelection->GetTransform().Position();
                                handOnCard = (tutorial->Hand()->Position() - card).Magnitude() < 1e-2f;
                                input.TapObject("Warrior", world->GetTime().UnscaledTime());
                                tapped = true;
                            }))
        << "the egg is planted";
    EXPECT_TRUE(tapped) << "the hand showed over the open choice";
    EXPECT_TRUE(handOnCard) << "on the warrior card";
    ASSERT_TRUE(RunUntil([this] { return !HandShown(); }, 2.0)) << "the closed choice took the hand away";
    Nest::Eggs::Egg* egg = tutorial->Egg();
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(egg->IsTutorial());

    // G4, protect: 3 s in a peasant comes, 7 units from the egg; the arrow and the camera show it.
    ASSERT_TRUE(RunUntil([&] { return Current() == 4 && tutorial->Human(); }, 10.0));
    Units::Human* peasant = tutorial->Human();
    {
        const engine::Vector3 at = peasant->GetTransform().Position();
        const engine::Vector3 place = firstPlace.Position();
        EXPECT_NEAR(std::hypot(at.x - place.x, at.z - place.z), 7.0f, 0.05f);
    }
    EXPECT_EQ(ArrowTarget(), &peasant->GetTransform());
    EXPECT_EQ(tutorialCamera->Priority(), Tutorial::FLYING_PRIORITY);
    EXPECT_EQ(tutorialCamera->Follow(), &peasant->GetTransform());
    ASSERT_TRUE(FollowArrow(4, 2.0f, 90.0, [&] { EXPECT_FALSE(HandShown()); })) << "the peasant killed";
    EXPECT_TRUE(peasant->IsDead());
    EXPECT_FALSE(egg->IsDead() && Current() == 3) << "the egg was kept";

    // G5, hatch: the egg hatches at once, the camera watches it, then the baby; it grows into the army.
    ASSERT_TRUE(RunUntil([this] { return Current() == 5; }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return tutorial->Spider() != nullptr; }, 15.0)) << "the egg hatched";
    EXPECT_FALSE(tutorial->IsSetSpiderSubscribed());
    EXPECT_EQ(tutorialCamera->Follow(), &tutorial->Spider()->GetTransform());
    EXPECT_EQ(tutorialCamera->Priority(), Tutorial::FLYING_PRIORITY);
    ASSERT_TRUE(RunUntil([this] { return Current() != 5; }, 90.0))
        << "the first spider grew up";
    EXPECT_FALSE(HandShown());
    const IQuestGate::IDPairValue at = Quests()->IDPair();
    EXPECT_EQ(at.block, 1);
    EXPECT_EQ(at.quest, 0);
}

} // namespace
