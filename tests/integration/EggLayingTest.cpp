// Eggs in the real Main scene: the player plants an egg through the spider choice, the egg counts down
// and hatches; a save and a reload in the middle keep the egg and its remaining time; the bought
// ovipositor lays two queued kinds one after the other into its havens.

#include "engine/host/HostService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/IQuestGate.h"
#include "game/flow/GameManager.h"
#include "game/nest/NestMediator.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "game/nest/ovipositor/Ovipositor.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/player/Player.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/ui/dialogs/choosespider/ChooseSpiderDialog.h"
#include "game/ui/screens/ovipositor/OvipositorScreen.h"
#include "game/world/army/ArmyController.h"
#include "tests/support/ContentDir.h"
#include "tests/support/QuietLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

constexpr double FRAME = 1.0 / 60.0;
constexpr uint64_t SEED = 20261231;

/// The quest line past the first block, so that eggs count down.
class QuestPosition : public engine::Component, public IQuestGate
{
    SILK_TYPE(QuestPosition)
public:
    IDPairValue IDPair() const override { return {1, 0}; }
    int32_t GlobalIndex() const override { return 5; }
    bool IsQuestslineInitalized() const override { return true; }
};

class EggLayingTest : public ::testing::Test
{
protected:
    EggLayingTest()
    {
        // Seeded: the zones' humans come and go the same way on every run (unseeded, one that came within the
        // spider's sight as it stood on the egg place now and then took it out of the planting).
        engine::Random::SeedShared(SEED);
        engine::WorldOptions options;
        options.contentDir = silk::test::ContentDir();
        options.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dir / "data");
        world = std::make_unique<engine::World>(std::move(options));
        Oru::InstallDesktopHost(engine::HostService::Of(*world), world->ContentDir() / "host" / "desktop.json");
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        WaitForMain();
    }

    ~EggLayingTest() override { world->Quit(); }

    void WaitForMain(double settle = 12.0)
    {
        for (int i = 0; i < 60 * 60 && !MainActive(); ++i)
            world->Step(FRAME);
        ASSERT_TRUE(MainActive());
        Run(settle);
    }

    bool MainActive() const
    {
        const engine::Scene* scene = world->Scenes().GetActiveScene();
        return scene && scene->Name() == "Main";
    }

    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
            world->Step(FRAME);
    }

    void PastTheFirstBlock()
    {
        gate = world->CreateGameObject("QuestPosition")->AddComponent<QuestPosition>();
        engine::SingleInstances::Of(*world).Provide<IQuestGate>(*gate);
    }

    template <class T> T* Find()
    {
        T* found = world->FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return found;
    }

    Nest::Eggs::Havens::HavenWrapper* Place(int k)
    {
        auto* places = Find<Nest::Purchaseable::EggsPurchasingController>();
        auto* place = places ? places->Place(k) : nullptr;
        return place ? place->Wrapper() : nullptr;
    }

    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::unique_ptr<engine::World> world;
    QuestPosition* gate = nullptr;
};

TEST_F(EggLayingTest, APlantedEggCountsDownKeepsItsTimeAcrossARestoreAndHatches)
{
    PastTheFirstBlock();
    ArmyController* army = Find<UI::Dialogs::ChooseSpider::ChooseSpiderDialog>()->armyController;
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->AdditionalArmySize(), 1) << "the first egg place is owned from the start";
    Nest::Eggs::Havens::HavenWrapper* place = Place(0);
    ASSERT_NE(place, nullptr);

    // The spider walks onto the first egg place and picks the warrior in the choice that opens.
    Player::Player* player = Find<Player::Player>();
    player->GetTransform().SetPosition(place->GetTransform().Position());
    Run(1.0);
    auto* choice = Find<UI::Dialogs::ChooseSpider::ChooseSpiderDialog>();
    ASSERT_TRUE(choice->IsSpiderChoiceOpen());
    EXPECT_EQ(choice->ScreenPositionTarget(), &place->GetTransform());
    ASSERT_TRUE(choice->warriorSelection->button->Click());
    Run(3.0);
    ASSERT_TRUE(place->IsActive) << "the egg is planted";
    EXPECT_EQ(army->BookedCapacity(), 1);
    const float hatching = place->Egg->TargetSpider()->HatchingTime;
    Run(2.0);
    const float left = place->Egg->Cooldown();
    EXPECT_LT(left, hatching - 1.5f);
    EXPECT_GT(left, 0.0f);

    // Saved past the first block and the scene loaded again: the egg comes back with its time.
    auto* manager = Find<GameManager>();
    manager->Save(true);
    // The quest line writes its own position; the document the reload reads stands past the first block.
    manager->SaveData()->quest.blockID = 1;
    manager->SaveData()->quest.questID = 0;
    player->GetTransform().SetPosition(engine::Vector3(0, 0, -12));
    world->Scenes().LoadSceneNow("Main");
    WaitForMain(1.0);
    place = Place(0);
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->IsActive) << "the egg was restored";
    EXPECT_NEAR(place->Egg->Cooldown(), left - 1.0f, 0.5f) << "with the time it had left, counting on";
    army = Find<UI::Dialogs::ChooseSpider::ChooseSpiderDialog>()->armyController;
    EXPECT_EQ(army->BookedCapacity(), 1) << "its army place booked again";

    Run(place->Egg->Cooldown() + 2.0);
    EXPECT_TRUE(place->Egg->IsDead()) << "hatched";
    EXPECT_EQ(army->BookedCapacity(), 1) << "the egg's place handed on to the baby, which holds the warrior's";
}

TEST_F(EggLayingTest, TheBoughtOvipositorLaysTwoQueuedKindsOneByOne)
{
    PastTheFirstBlock();
    auto* nest = Nest::NestMediator::Of(*world);
    ASSERT_NE(nest, nullptr);
    Nest::Ovipositor::Ovipositor* ovipositor = nest->Ovipositor.Get();
    ASSERT_NE(ovipositor, nullptr);
    ovipositor->Purchase(true);
    Run(5.0);
    EXPECT_FALSE(Place(0)->GetGameObject().ActiveInHierarchy()) << "the havens take over the egg places";
    EXPECT_NE(ovipositor->GetHaven(), nullptr) << "the first egg place became a haven";
    ovipositor->BuyHaven(1, engine::Vector3(0, 0, 0), false);

    auto* screen = Find<UI::Screens::Ovipositor::OvipositorScreen>();
    ASSERT_TRUE(screen->Built());
    ovipositor->OpenOvipositorScreen();
    Run(1.0);
    screen->TapSpider(Spiders::Data::SpiderType::Warrior);
    screen->TapSpider(Spiders::Data::SpiderType::Warrior);
    Nest::Ovipositor::OvipositorModel* model = ovipositor->ovipositorModel;
    EXPECT_EQ(model->BuildQueue.size(), 2u);
    EXPECT_EQ(screen->QueueSlots().size(), 2u);
    screen->Close();
    Run(1.0);

    Run(1.0 + 0.7 + 2.3);
    EXPECT_TRUE(ovipositor->FindHaven(0)->HavenWrapper->IsActive) << "the first kind was laid";
    EXPECT_FALSE(ovipositor->FindHaven(1)->HavenWrapper->IsActive) << "the second waits for the body";
    Run(4.5 + 0.7 + 2.3);
    EXPECT_TRUE(ovipositor->FindHaven(1)->HavenWrapper->IsActive);
    EXPECT_TRUE(model->BuildQueue.empty());
}

TEST_F(EggLayingTest, TheScreenSellsSlotsAndHavensOnlyForTheirPriceAndRefusesAFullQueue)
{
    PastTheFirstBlock();
    Nest::Ovipositor::Ovipositor* ovipositor = Nest::NestMediator::Of(*world)->Ovipositor.Get();
    ovipositor->Purchase(false);
    auto* screen = Find<UI::Screens::Ovipositor::OvipositorScreen>();
    auto* manager = Find<GameManager>();
    Nest::Ovipositor::OvipositorModel* model = ovipositor->ovipositorModel;
    ovipositor->OpenOvipositorScreen();
    Run(1.0);

    manager->ChangeMutagen(-manager->Mutagen());
    screen->BuyNewSlot();
    EXPECT_EQ(model->ActiveSlotsCount, 3) << "too little mutagen buys nothing";
    manager->ChangeMutagen(4);
    screen->BuyNewSlot();
    EXPECT_EQ(model->ActiveSlotsCount, 4);
    EXPECT_EQ(manager->Mutagen(), 1) << "the fourth slot costs the first slot price";
    EXPECT_EQ(screen->ActiveSlots().size(), 4u);

    manager->ChangeMeat(-manager->Meat());
    auto* row = screen->nestUIs[1].Get();
    screen->BuyNest(row);
    EXPECT_TRUE(ovipositor->FindHaven(1)->IsLocked) << "too little meat";
    manager->ChangeMeat(50);
    screen->Close();
    Run(1.0);
    ovipositor->OpenOvipositorScreen();
    Run(1.0);
    row->buyButton->Click();
    EXPECT_FALSE(ovipositor->FindHaven(1)->IsLocked);
    EXPECT_EQ(manager->Meat(), 20) << "charged once, however often the screen opened";

    // A stored slot count may reach past the row: nothing is sold beyond the last slot.
    model->ActiveSlotsCount = static_cast<int>(screen->slots.size());
    manager->ChangeMutagen(20);
    screen->BuyNewSlot();
    EXPECT_EQ(model->ActiveSlotsCount, static_cast<int>(screen->slots.size()));
    EXPECT_EQ(manager->Mutagen(), 21);
    model->ActiveSlotsCount = 4;

    // A kind out of the player's reach shows its lock, and the lock goes when it is within reach again.
    UI::Screens::Ovipositor::SpiderButton* button = screen->ButtonOf(Spiders::Data::SpiderType::Warrior);
    ASSERT_NE(button, nullptr);
    button->Init("bg", "icon", 1, nullptr, 0, true, false, "Level 3");
    EXPECT_TRUE(button->lockPart->ActiveSelf());
    EXPECT_FALSE(button->icon->GetGameObject().ActiveSelf());
    button->Init("bg", "icon", 1, nullptr, 0, true, true, "Level 3");
    EXPECT_FALSE(button->lockPart->ActiveSelf()) << "the look follows every set-up";
    EXPECT_TRUE(button->icon->GetGameObject().ActiveSelf());

    // A full queue refuses the next kind with its text.
    for (int k = 0; k < 4; ++k)
        model->BuildQueue.push_back(Spiders::Data::SpiderType::Warrior);
    screen->TapSpider(Spiders::Data::SpiderType::Warrior);
    EXPECT_TRUE(screen->QueueFullShown());
    EXPECT_EQ(model->BuildQueue.size(), 4u);
    model->BuildQueue.clear();

    // While it hides the screen takes no tap.
    screen->Close();
    EXPECT_FALSE(screen->canvasGroup->Interactable());
    EXPECT_FALSE(screen->canvasGroup->BlocksRaycasts());
}

} // namespace
