// The interface manager: number texts, world and canvas conversions (points behind the camera included)
// and the texts shown over the player.

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/ScreenTools.h"
#include "tests/game/ui/UiTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using engine::Vector2;
using engine::Vector3;

constexpr float EPS = 1e-2f;

class UIManagerTest : public silk::test::UiTestFixture
{
protected:
    // The canvas position the camera gives a world point, worked out from its own projection.
    Vector2 ExpectedCanvas(const Vector3& world)
    {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x - 540.0f, screen.y - 960.0f};
    }
};

struct NumberCase
{
    float value;
    const char* text;
};

TEST(UIManagerNumbers, CountsReadInShortFormsWithADot)
{
    const NumberCase cases[] = {
        {12.0f, "12"},     {999.999f, "1000"}, {1000.0f, "1K"},      {1234.0f, "1.2K"},
        {1250.0f, "1.2K"}, {1350.0f, "1.4K"},  {999999.0f, "1000K"}, {2500000.0f, "2.5M"},
        {0.125f, "0.12"},  {0.0f, "0"},        {1000000.0f, "1M"},   {12.5f, "12.5"},
    };
    for (const NumberCase& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UIManager::ConvertFloat(c.value), c.text);
    }
    EXPECT_EQ(UIManager::Format("1,5K"), "1.5K");
    EXPECT_EQ(UIManager::Format("1,2,3"), "1.2.3");
}

TEST_F(UIManagerTest, WorldPointsInFrontOfTheCameraLandWhereTheCameraSeesThem)
{
    tw.Frame();
    EXPECT_NEAR(ui->WorldToCanvasPosition(Vector3(0, 0, 0)).x, 0.0f, EPS);
    EXPECT_NEAR(ui->WorldToCanvasPosition(Vector3(0, 0, 0)).y, 0.0f, EPS);
    for (const Vector3& world : {Vector3(2, 1, 0), Vector3(-3, -4, 15), Vector3(0.5f, 2, -9)})
    {
        const Vector2 canvasPoint = ui->WorldToCanvasPosition(world);
        const Vector2 expected = ExpectedCanvas(world);
        EXPECT_NEAR(canvasPoint.x, expected.x, EPS);
        EXPECT_NEAR(canvasPoint.y, expected.y, EPS);
    }
    // Right of and above the camera's axis is right and up on the canvas.
    const Vector2 upRight = ui->WorldToCanvasPosition(Vector3(2, 1, 0));
    EXPECT_GT(upRight.x, 0.0f);
    EXPECT_GT(upRight.y, 0.0f);
}

TEST_F(UIManagerTest, WorldPointsBehindTheCameraAreNotMirrored)
{
    tw.Frame();
    struct BehindCase
    {
        const char* name;
        Vector3 world;
        Vector3 pushed; // just in front of the camera plane
    };
    const BehindCase cases[] = {
        {"right and behind", Vector3(3, 0, -20), Vector3(3, 0, -9.9f)},
        {"left, low and behind", Vector3(-2, -1, -12), Vector3(-2, -1, -9.98f)},
    };
    for (const BehindCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Vector2 canvasPoint = ui->WorldToCanvasPosition(c.world);
        const Vector2 expected = ExpectedCanvas(c.pushed);
        EXPECT_NEAR(canvasPoint.x / expected.x, 1.0f, 1e-3f);
        EXPECT_NEAR(canvasPoint.y, expected.y, std::fabs(expected.y) * 1e-3f + EPS);
        // It stays on the side it lies towards, where the plain projection would flip it over.
        EXPECT_EQ(canvasPoint.x > 0.0f, c.world.x > 0.0f);
        EXPECT_NE(ExpectedCanvas(c.world).x > 0.0f, c.world.x > 0.0f);
        EXPECT_TRUE(ui->IsPointOffScreen(canvasPoint));
    }
    // A point on the camera plane, the camera's own position included, still gives a finite position.
    for (const Vector3& world : {Vector3(3, 0, -10), Vector3(0, 0, -10)})
    {
        const Vector2 canvasPoint = ui->WorldToCanvasPosition(world);
        EXPECT_TRUE(std::isfinite(canvasPoint.x) && std::isfinite(canvasPoint.y));
    }
    // The projected screen point follows the same rule.
    const Vector3 projected = ScreenTools::WorldToScreenPointProjected(*camera, Vector3(3, 0, -20));
    EXPECT_NEAR(projected.x / camera->WorldToScreenPoint(Vector3(3, 0, -9.9f)).x, 1.0f, 1e-3f);
}

TEST_F(UIManagerTest, AWorldPointTurnedCameraAndTheWorldsMainCameraAgree)
{
    camera->GetTransform().SetPosition(Vector3(0, 12, -10));
    camera->GetTransform().SetEulerAngles(Vector3(50, 0, 0));
    tw.Frame();
    const Vector3 world(1, 0, 2);
    const Vector2 authored = ui->WorldToCanvasPosition(world);
    EXPECT_NEAR(authored.x, ExpectedCanvas(world).x, EPS);
    EXPECT_NEAR(authored.y, ExpectedCanvas(world).y, EPS);
    // Without an authored camera the world's main camera is used.
    ui->SetMainCamera(nullptr);
    EXPECT_EQ(ui->MainCamera(), camera);
    EXPECT_NEAR(ui->WorldToCanvasPosition(world).x, authored.x, EPS);
}

TEST_F(UIManagerTest, CanvasPositionsMapToTheWorldAndBack)
{
    tw.Frame();
    for (const Vector2& canvasPoint : {Vector2(0, 0), Vector2(100, -200), Vector2(-530, 950)})
    {
        const Vector3 world = ui->CanvasToWorldPosition(canvasPoint, 25.0f);
        EXPECT_NEAR(world.z, 15.0f, EPS);
        const Vector2 back = ui->WorldToCanvasPosition(world);
        EXPECT_NEAR(back.x, canvasPoint.x, 0.05f);
        EXPECT_NEAR(back.y, canvasPoint.y, 0.05f);
    }
    // An element's world position (pixels on the overlay canvas) to the camera's local space, 40 units out.
    engine::RectTransform* icon = Element("ExperienceIcon", nullptr, {50, 50}, {100, -200});
    const Vector3 iconPixel = icon->Position();
    const Vector3 local = ui->GetInverseCanvasToWorld(Vector2(iconPixel.x, iconPixel.y));
    EXPECT_NEAR(local.z, 40.0f, EPS);
    const Vector3 world = camera->GetTransform().TransformPoint(local);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, iconPixel.x, 0.05f);
    EXPECT_NEAR(screen.y, iconPixel.y, 0.05f);
}

TEST_F(UIManagerTest, PointsOffScreenLieOutsideHalfTheCanvasOnEitherAxis)
{
    tw.Frame();
    struct OffCase
    {
        Vector2 point;
        bool off;
    };
    const OffCase cases[] = {
        {{0, 0}, false},     {{540, 960}, false},  {{-540, -960}, false},
        {{540.5f, 0}, true}, {{0, -960.5f}, true}, {{-2000, 3000}, true},
    };
    for (const OffCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(ui->IsPointOffScreen(c.point), c.off);
    }
}

TEST_F(UIManagerTest, TheFullTextShowsOnceUntilHidden)
{
    engine::Text* full = TextElement("FullText");
    engine::Text* levelUp = TextElement("LevelUpText");
    ui->SetTexts(full, levelUp);
    tw.Frame();
    engine::RectTransform* rect = full->GetRectTransform();

    // Hiding what is not shown does nothing.
    ui->HideFullText();
    tw.AdvanceScaled(1.2);
    EXPECT_FALSE(full->GetGameObject().ActiveSelf());

    ui->ShowFullText(Vector3(0, 0, 0));
    EXPECT_TRUE(ui->FullTextIsActive());
    EXPECT_TRUE(full->GetGameObject().ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition().y, 120.0f, EPS);
    EXPECT_EQ(full->Alpha(), 0.0f);
    EXPECT_EQ(rect->LocalScale(), Vector3(0, 0, 0));
    // A second show while it shows does nothing: it stays where the first put it.
    ui->ShowFullText(Vector3(2, 1, 0));
    EXPECT_NEAR(rect->AnchoredPosition().x, 0.0f, EPS);
    tw.AdvanceScaled(0.5);
    EXPECT_NEAR(full->Alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(rect->LocalScale().z, 0.0f);

    // The hide waits 0.8 s, fades for 0.2 s and then deactivates the text.
    ui->HideFullText();
    EXPECT_FALSE(ui->FullTextIsActive());
    tw.AdvanceScaled(0.75);
    EXPECT_NEAR(full->Alpha(), 1.0f, 1e-4f);
    tw.AdvanceScaled(0.3);
    EXPECT_FALSE(full->GetGameObject().ActiveSelf());
    EXPECT_NEAR(full->Alpha(), 0.0f, 1e-4f);
}

TEST_F(UIManagerTest, AFullTextShownAgainDuringItsHideStaysShown)
{
    engine::Text* full = TextElement("FullText");
    ui->SetTexts(full, nullptr);
    tw.Frame();
    ui->ShowFullText(Vector3(0, 0, 0));
    tw.AdvanceScaled(0.5);
    ui->HideFullText();
    tw.AdvanceScaled(0.4);
    ui->ShowFullText(Vector3(0, 0, 0));
    tw.AdvanceScaled(1.5);
    // The earlier hide no longer takes the text away while it is marked as showing.
    EXPECT_TRUE(ui->FullTextIsActive());
    EXPECT_TRUE(full->GetGameObject().ActiveSelf());
    EXPECT_NEAR(full->Alpha(), 1.0f, 1e-4f);
}

TEST_F(UIManagerTest, TheLevelUpTextRisesFadesAndGoes)
{
    engine::Text* levelUp = TextElement("LevelUpText");
    ui->SetTexts(nullptr, levelUp);
    tw.Frame();
    engine::RectTransform* rect = levelUp->GetRectTransform();
    ui->ShowLevelUpText(Vector3(0, 0, 0));
    EXPECT_TRUE(levelUp->GetGameObject().ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition().y, 250.0f, EPS);

    // The game is paused: the text stands still.
    tw->GetTime().SetTimeScale(0.0f);
    tw.Frames(30);
    EXPECT_EQ(levelUp->Alpha(), 0.0f);
    tw->GetTime().SetTimeScale(1.0f);

    tw.AdvanceScaled(0.79);
    EXPECT_NEAR(levelUp->Alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 250.0f, EPS);
    tw.AdvanceScaled(0.55);
    EXPECT_FALSE(levelUp->GetGameObject().ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition().y, 550.0f, EPS);
    EXPECT_NEAR(levelUp->Alpha(), 0.0f, 1e-4f);
}

TEST_F(UIManagerTest, TheFirstManagerWins)
{
    tw.Frame();
    EXPECT_EQ(UIManager::Instance(), ui);
    auto* second = tw.Create("SecondUI")->AddComponent<UIManager>();
    EXPECT_TRUE(second->IsDestroyRequested());
    tw.Frame();
    EXPECT_EQ(UIManager::Instance(), ui);
    tw->Destroy(&ui->GetGameObject());
    tw.Frame();
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

} // namespace
