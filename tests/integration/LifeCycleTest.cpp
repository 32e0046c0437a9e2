// A whole life of the player's spider in the real game scene: levels won by experience, the branch chosen
// when the root is complete, a death given up and a death revived for a rewarded ad; and a headless run
// whose dump shows the new screens and the spider at rest.

#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "game/nest/NestMediator.h"
#include "game/nest/Toilet.h"
#include "game/player/components/SkinController.h"
#include "game/ui/dialogs/DeathDialog.h"
#include "game/ui/screens/ChooseBranchScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/QuietLog.h"
#include "tests/support/RunMain.h"
#include "tests/support/StateDump.h"
#include "tests/support/TempDir.h"

namespace
{

using silk::test::PlayerFixture;
using P = Player::Data::Upgrades::PlayerUpgrade::Parameter;

class LifeCycle : public PlayerFixture
{
protected:
    UI::Screens::ScreenManager& Screens() { return *Spider()->screenManager; }
    UI::Dialogs::DeathDialog& Dialog() { return *Spider()->dialogsManager->GetDialog<UI::Dialogs::DeathDialog>(); }
    bool DialogOpen() { return Dialog().GetGameObject().ActiveInHierarchy(); }
    bool Idle() { return StateName() == "IdleState"; }
    int AdCalls(const std::string& placement)
    {
        int count = 0;
        for (const engine::HostCallRecord& call : engine::HostService::Of(tw.World()).Calls())
            for (const auto& arg : call.args)
                if (arg.AsText() == placement) ++count;
        return count;
    }
};

TEST_F(LifeCycle, LevelsUpMutatesDiesRespawnsAndIsRevivedForAnAd)
{
    BootToIdle();
    Player::Player& spider = *Spider();
    auto& health = *spider.playerHealth;
    auto& experience = *spider.experience;

    // Two levels: the show runs, the health is rescaled to the new maximum and the skin of level 3 follows.
    const int maxBefore = health.MaxHealth();
    for (int level = 2; level <= 3; ++level)
    {
        experience.Add(experience.MaxLevelExperience() - experience.CurrentExperience());
        ASSERT_TRUE(FramesUntil([this] { return StateName() == "LevelUpState"; }, 10));
        ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 400));
    }
    EXPECT_EQ(health.MaxHealth(), spider.Model()->GetParameterValue(P::Health));
    EXPECT_GT(health.MaxHealth(), maxBefore);
    EXPECT_EQ(health.Health(), health.MaxHealth());
    EXPECT_EQ(spider.skinController->CurrentSkin(), "0/3");

    // On to the end of the root branch: the choice of a child opens, paused.
    for (int guard = 0; guard < 10 && !dynamic_cast<UI::Screens::ChooseBranchScreen*>(Screens().CurrentScreen());
         ++guard)
    {
        experience.Add(experience.MaxLevelExperience() - experience.CurrentExperience());
        Frame(); // the machine takes the request
        ASSERT_TRUE(FramesUntil(
            [this] { return Idle() || dynamic_cast<UI::Screens::ChooseBranchScreen*>(Screens().CurrentScreen()); },
            600));
    }
    auto* choice = dynamic_cast<UI::Screens::ChooseBranchScreen*>(Screens().CurrentScreen());
    ASSERT_NE(choice, nullptr) << "the root's end offers its children";
    EXPECT_TRUE(GameManager::Instance()->GamePaused());
    Seconds(0.5);
    ASSERT_TRUE(choice->buttons[0].button->Click());
    EXPECT_EQ(Mutations().CurrentBranch()->Id, 1);
    EXPECT_EQ(SlotName(), "PoisonAttackState") << "the attack slot follows the branch";
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 400));
    EXPECT_FALSE(GameManager::Instance()->GamePaused());
    EXPECT_EQ(spider.skinController->CurrentSkin().substr(0, 2), "1/");

    // A death given up: back at the door with a quarter of the level's span lost.
    experience.Add((experience.MaxLevelExperience() - experience.MinLevelExperience()) / 2);
    const int span = experience.MaxLevelExperience() - experience.MinLevelExperience();
    const int before = experience.CurrentExperience();
    spider.GetTransform().SetPosition(engine::Vector3(35, 0, 5));
    health.ChangeHealth(-1000000, false);
    ASSERT_TRUE(FramesUntil([this] { return DialogOpen(); }, 600));
    Seconds(2.5);
    ASSERT_TRUE(Dialog().looseButton->Click());
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "ResurrectState"; }, 300));
    EXPECT_EQ(experience.CurrentExperience(), before - span / 4);
    ASSERT_TRUE(FramesUntil([this] { return Idle(); }, 300));
    const engine::Vector3 door = Nest::NestMediator::Of(tw.World())->Toilet->StartPoint()->Position();
    EXPECT_LT((spider.GetTransform().Position() - door).SqrMagnitude(), 1e-6f);

    // A death revived for a rewarded ad: the spider stands up where it fell.
    spider.GetTransform().SetPosition(engine::Vector3(-12, 0, 8));
    const engine::Vector3 fell = spider.GetTransform().Position();
    const int adsBefore = AdCalls(UI::Dialogs::DeathDialog::REVIVE_AD);
    health.ChangeHealth(-1000000, false);
    ASSERT_TRUE(FramesUntil([this] { return DialogOpen(); }, 600));
    Seconds(0.5);
    ASSERT_TRUE(Dialog().saveButton->Click());
    // Back on its feet the spider goes on with what it finds about it (a corpse nearby is wrapped at once).
    ASSERT_TRUE(FramesUntil([this] { return !Spider()->IsDeadOrResurrecting(); }, 600)) << StateName();
    EXPECT_GT(AdCalls(UI::Dialogs::DeathDialog::REVIVE_AD), adsBefore) << "the revive went through the host";
    EXPECT_LT((spider.GetTransform().Position() - fell).SqrMagnitude(), 1e-6f);
    EXPECT_EQ(health.Health(), health.MaxHealth());
    EXPECT_TRUE(health.IsInvincible);
    EXPECT_FALSE(GameManager::Instance()->GamePaused());
}

const engine::Json* ComponentOf(const engine::Json* object, const std::string& type)
{
    return object ? silk::test::Component(*object, type) : nullptr;
}

TEST(LifeCycleRun, AHeadlessRunDumpsTheScreensAndTheSpiderAtRest)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::string err;
    const int code = silk::test::RunMain({"--headless", "--seconds", "12", "--data-dir", (dir / "data").string(),
                                          "--dump-state", (dir / "dump.json").string()},
                                         &err);
    ASSERT_EQ(code, 0) << err;
    engine::Json dump;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(dir / "dump.json", dump, &error)) << error;
    const engine::Json& scenes = dump.contains("scenes") ? dump["scenes"] : dump;
    EXPECT_NE(ComponentOf(silk::test::FindObject(scenes, "EvolutionScreen"), "EvolutionScreen"), nullptr);
    EXPECT_NE(ComponentOf(silk::test::FindObject(scenes, "ChooseBranchScreen"), "ChooseBranchScreen"), nullptr);
    const engine::Json* player = ComponentOf(silk::test::FindObject(scenes, "Player"), "Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ((*player)["fields"]["currentState"], "IdleState");
    const engine::Json* rig = ComponentOf(silk::test::FindObject(scenes, "GameRig"), "CameraRig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ((*rig)["fields"]["fieldOfView"], 60);
}

} // namespace
