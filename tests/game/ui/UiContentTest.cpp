// The authored interface pieces: the game scene's manager, containers, texts and death curtain, and the
// edge-icon template.

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/effects/DamageText.h"
#include "game/core/pooling/PoolManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/components/DeathCurtain.h"
#include "game/ui/components/IconNotify.h"
#include "tests/game/flow/GlobalManagerFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// Checks authored content rather than hand-built objects. One test boots the real game scene and
// follows the interface manager, the damage number pool and the death curtain through their static
// instances, so the boot must come first. The other copies the edge-icon template from the content
// folder and checks that its references and start state survive the copy.
class UiContentTest : public silk::test::StartupFixture
{
};

TEST_F(UiContentTest, TheGameSceneWiresTheManagerTheCurtainAndTheDamageNumbers)
{
    BootToGame();
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->Canvas(), nullptr);
    EXPECT_EQ(ui->Canvas()->Name(), "Canvas");
    ASSERT_NE(ui->HPContainer(), nullptr);
    ASSERT_NE(ui->CampsRewardsContainer(), nullptr);
    ASSERT_NE(ui->NotifiesContainer(), nullptr);
    // The notifies container has to sit directly under the canvas, not deeper in the hierarchy.
    EXPECT_EQ(ui->NotifiesContainer()->Parent(), &ui->Canvas()->GetTransform());

    // The texts over the player start hidden and come up when asked.
    engine::Transform* fullTransform = nullptr;
    // Looks only at direct children, so moving FullText under another object makes the lookup fail
    // even if the manager still refers to it.
    for (engine::Transform* child : ui->Canvas()->GetTransform().Children())
        if (child->Name() == "FullText") fullTransform = child;
    ASSERT_NE(fullTransform, nullptr);
    engine::GameObject* full = &fullTransform->GetGameObject();
    EXPECT_FALSE(full->ActiveSelf());
    ui->ShowFullText(engine::Vector3(0, 0, 0));
    EXPECT_TRUE(full->ActiveSelf());

    // Damage numbers come from the pool Other.
    auto* pools = PoolingSystem::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    DamageText* number = pools->GetItem<DamageText>(PoolingSystem::PoolType::Other);
    ASSERT_NE(number, nullptr);
    // SetColor returns the number itself, which lets Show be chained. After that the number runs
    // alone and must have gone back to the pool by 3.1 s, with no release call from here.
    number->SetColor(engine::Color(1, 0, 0, 1)).Show(3, engine::Vector3(0, 2, 0));
    Seconds(3.1);
    EXPECT_TRUE(number->IsInPool());

    DeathCurtain* curtain = DeathCurtain::Instance();
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(curtain->Curtain(), nullptr);
    EXPECT_EQ(curtain->Curtain()->Alpha(), 0.0f);
    // An open curtain never takes the player's touches.
    EXPECT_FALSE(curtain->Curtain()->RaycastTarget());
}

TEST(UiContent, TheEdgeIconTemplateTurnsItsArrow)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    engine::GameObject* model = tw->Prefabs().Get("IconNotify");
    ASSERT_NE(model, nullptr);
    engine::GameObject* copy = tw->Instantiate(*model);
    auto* icon = copy->GetComponent<IconNotify>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->Background(), nullptr);
    // The background's parent must be the copy; a reference still pointing into the template would
    // have the template's object as its parent.
    EXPECT_EQ(&icon->Background()->GetTransform().Parent()->GetGameObject(), copy);
    // The template is authored inactive, so a new icon stays unseen until ShowIcon activates it.
    EXPECT_FALSE(copy->ActiveSelf());
    icon->ShowIcon();
    EXPECT_TRUE(copy->ActiveSelf());
}

} // namespace
