// The hit blink: every material of the listed renderers and every listed material flashes to the blink
// colour on a hit and fades back over 0.4 s of game time, on the base colour or, in emission mode, on an
// emission colour that starts black.

#include "engine/render/MaterialStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/humans/HumanSkinController.h"
#include "tests/game/world/HealthTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using engine::Color;
using engine::Material;
using silk::test::HealthTestUnit;
using silk::test::HealthWorld;

using silk::test::ExpectNear;

const Color SKIN{0.2f, 0.4f, 0.6f, 1.0f};
const Color SHELL{0.8f, 0.1f, 0.1f, 1.0f};
const Color FLASH{1.0f, 0.9f, 0.8f, 1.0f};

/// An owner with a two-slot body renderer and a separate listed material.
struct Blinking
{
    explicit Blinking(bool emission)
    {
        unit = world.MakeOwner("Scarab", 100);
        health = unit->HealthHandler();
        engine::MaterialStore& store = world.tw->Service<engine::MaterialStore>();
        Material* skin = store.Create("Lit");
        skin->SetColor(HealthHandler::s_baseColor, SKIN);
        Material* shell = store.Create("Lit");
        shell->SetColor(HealthHandler::s_baseColor, SHELL);
        extra = store.Create("Lit"); // no base colour of its own: it shows the main colour, white
        engine::GameObject* body = world.tw.Create("Body", &unit->GetGameObject());
        renderer = body->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({skin, shell});
        health->blinkMeshes = {engine::Handle<engine::Renderer>(renderer)};
        health->blinkMaterials = {engine::Handle<Material>(extra)};
        health->blinkColor = FLASH;
        health->IsEmissionMode = emission;
        world.tw.Frame();
        bodySkin = renderer->GetMaterial(0);
        bodyShell = renderer->GetMaterial(1);
    }

    int Property() const { return health->IsEmissionMode ? HealthHandler::s_emissionColor : HealthHandler::s_baseColor; }

    HealthWorld world{false};
    HealthTestUnit* unit = nullptr;
    HealthHandler* health = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    Material* extra = nullptr;
    Material* bodySkin = nullptr;
    Material* bodyShell = nullptr;
};

TEST(HealthBlink, RecordsEveryMaterialOfTheRenderersThenTheListedOnes)
{
    Blinking b(false);
    const auto& data = b.health->BlinkMaterialsData();
    ASSERT_EQ(data.size(), 3u);
    // The renderer's own copies blink, so other creatures sharing the material do not.
    EXPECT_EQ(data[0].Material.Get(), b.bodySkin);
    EXPECT_TRUE(b.renderer->OwnsCopy(b.bodySkin));
    EXPECT_EQ(data[1].Material.Get(), b.bodyShell);
    EXPECT_EQ(data[2].Material.Get(), b.extra);
    ExpectNear(data[0].OriginalColor, SKIN);
    ExpectNear(data[1].OriginalColor, SHELL);
    ExpectNear(data[2].OriginalColor, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST(HealthBlink, AHitFlashesToTheBlinkColourAndFadesBackInFourTenths)
{
    Blinking b(false);
    b.health->ChangeHealth(-5, false);
    b.world.tw.Frame();
    // One frame in, the colours stand close to the flash.
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_baseColor), FLASH, 0.08f);
    ExpectNear(b.bodyShell->GetColor(HealthHandler::s_baseColor), FLASH, 0.15f);
    ExpectNear(b.extra->GetColor(HealthHandler::s_baseColor), FLASH, 0.05f);

    // Paused, the flash holds.
    const Color held = b.bodySkin->GetColor(HealthHandler::s_baseColor);
    b.world.tw->GetTime().SetTimeScale(0.0f);
    b.world.tw.Frames(30);
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_baseColor), held);
    b.world.tw->GetTime().SetTimeScale(1.0f);

    b.world.tw.AdvanceScaled(0.2);
    const Color half = b.bodySkin->GetColor(HealthHandler::s_baseColor);
    EXPECT_LT(half.r, FLASH.r);
    EXPECT_GT(half.r, SKIN.r);
    b.world.tw.AdvanceScaled(0.25);
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_baseColor), SKIN);
    ExpectNear(b.bodyShell->GetColor(HealthHandler::s_baseColor), SHELL);
    ExpectNear(b.extra->GetColor(HealthHandler::s_baseColor), Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Healing never blinks.
    b.health->ChangeHealth(2, false);
    b.world.tw.Frame();
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_baseColor), SKIN);
}

TEST(HealthBlink, EmissionModeStartsBlackAndFlashesTheEmission)
{
    Blinking b(true);
    for (const auto& data : b.health->BlinkMaterialsData())
    {
        ExpectNear(data.OriginalColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
        ExpectNear(data.Material->GetColor(HealthHandler::s_emissionColor), Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    b.health->ChangeHealth(-5, false);
    b.world.tw.Frame();
    EXPECT_GT(b.bodySkin->GetColor(HealthHandler::s_emissionColor).r, 0.9f);
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_baseColor), SKIN);
    b.world.tw.AdvanceScaled(0.45);
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_emissionColor), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(HealthBlink, ASecondHitStartsTheBlinkAgainAndACutShortBlinkLeavesTheColoursAsTheyWere)
{
    Blinking b(false);
    b.health->ChangeHealth(-5, false);
    b.world.tw.AdvanceScaled(0.3);
    b.health->ChangeHealth(-5, false);
    b.world.tw.Frame();
    EXPECT_GT(b.bodySkin->GetColor(HealthHandler::s_baseColor).r, 0.9f);
    b.world.tw.AdvanceScaled(0.15);
    EXPECT_GT(b.bodySkin->GetColor(HealthHandler::s_baseColor).r, SKIN.r + 0.05f);

    // What a pool does to a returning owner: every tween on it is killed.
    engine::TweenManager::Of(b.world.tw.World()).KillByTarget(engine::TweenTarget(b.health));
    ExpectNear(b.bodySkin->GetColor(HealthHandler::s_baseColor), SKIN);
    ExpectNear(b.bodyShell->GetColor(HealthHandler::s_baseColor), SHELL);
}

TEST(HealthBlink, BlinkInitRecordsChangedMaterialsAndGoneOnesAreSkipped)
{
    Blinking b(false);
    engine::MaterialStore& store = b.world.tw->Service<engine::MaterialStore>();
    Material* skin = store.Create("Lit");
    skin->SetColor(HealthHandler::s_baseColor, SHELL);
    b.renderer->SetSharedMaterials({skin});
    b.health->blinkMaterials.clear();
    b.health->BlinkInit();
    ASSERT_EQ(b.health->BlinkMaterialsData().size(), 1u);
    Material* copy = b.renderer->GetMaterial(0);
    ExpectNear(b.health->BlinkMaterialsData()[0].OriginalColor, SHELL);

    b.health->ChangeHealth(-5, false);
    b.world.tw.Frame();
    EXPECT_GT(copy->GetColor(HealthHandler::s_baseColor).g, 0.8f);
    // The body goes (its own copies with it) in the middle of a blink.
    b.world.tw->Destroy(&b.renderer->GetGameObject());
    b.world.tw.AdvanceScaled(0.5);
    b.health->ChangeHealth(-5, false);
    b.world.tw.AdvanceScaled(0.5);
    EXPECT_EQ(b.health->Health(), 90);
}

// A reused human is dressed at every spawn and its blink recorded again: the mesh keeps one copy of its
// skin, which the blink tints in place, however many lives it has had.
TEST(HealthBlink, ARedressedHumanKeepsOneCopyOfItsSkinWhichTheBlinkTints)
{
    HealthWorld world{false};
    HealthTestUnit* unit = world.MakeOwner("Peasant", 100);
    HealthHandler* health = unit->HealthHandler();
    engine::MaterialStore& store = world.tw->Service<engine::MaterialStore>();
    Material* civil = store.Create("Lit");
    civil->SetColor(HealthHandler::s_baseColor, SKIN);
    Material* miner = store.Create("Lit");
    miner->SetColor(HealthHandler::s_baseColor, SHELL);
    engine::GameObject* body = world.tw.Create("Body", &unit->GetGameObject());
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->SetSharedMaterial(civil);
    auto* skins = unit->GetGameObject().AddComponent<Units::HumanSkinController>();
    skins->skins.resize(2);
    skins->skins[0].type = Units::HumanType::Civil;
    skins->skins[0].material = civil;
    skins->skins[1].type = Units::HumanType::Miner;
    skins->skins[1].material = miner;
    health->blinkMeshes = {engine::Handle<engine::Renderer>(mesh)};
    health->blinkColor = FLASH;
    world.tw.Frame();

    size_t firstLife = 0;
    for (int life = 0; life < 6; ++life)
    {
        const bool isMiner = life % 2 == 1;
        skins->SetSkin(isMiner ? Units::HumanType::Miner : Units::HumanType::Civil);
        health->BlinkInit();
        if (life == 0) firstLife = store.LiveCount();
        EXPECT_EQ(store.LiveCount(), firstLife) << "life " << life;
        EXPECT_EQ(mesh->CopyCount(), 1) << "life " << life;
        ASSERT_EQ(health->BlinkMaterialsData().size(), 1u);
        Material* worn = mesh->GetSharedMaterial();
        EXPECT_TRUE(mesh->OwnsCopy(worn));
        EXPECT_EQ(worn->Source(), isMiner ? miner : civil) << "life " << life;
        ExpectNear(worn->GetColor(HealthHandler::s_baseColor), isMiner ? SHELL : SKIN);
        if (life == 0)
            worn->SetColor(HealthHandler::s_baseColor, FLASH); // a tint left over from the last life
        EXPECT_EQ(health->BlinkMaterialsData()[0].Material.Get(), worn) << "the blink tints what the mesh shows";
        ExpectNear(health->BlinkMaterialsData()[0].OriginalColor, isMiner ? SHELL : SKIN);
    }
    // The authored skins themselves are never tinted or freed.
    ExpectNear(civil->GetColor(HealthHandler::s_baseColor), SKIN);
    ExpectNear(miner->GetColor(HealthHandler::s_baseColor), SHELL);
}

} // namespace
