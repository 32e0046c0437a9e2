/*
 * Checks conversions between screen pixels, canvas points, world points and a rect's local space,
 * with and without a camera. Most tests send a point one way and back and compare it with the
 * start, and add a known point such as a pivot or centre, since two errors that cancel out would
 * pass a round trip. A null camera selects the path for canvases drawn straight onto the screen.
 * Conversions that can fail return false, which the tests provoke with a zero scale and a rect
 * behind the camera.
 */
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;
using silk::test::UiFixture;

// Allowed error in pixels or canvas units, to absorb float rounding over a round trip.
constexpr float EPS = 1e-2f;

class ConversionTest : public UiFixture
{
protected:
    // The camera looks along positive z from z = -10, so points on the z = 0 plane lie 10 units
    // ahead of it.
    engine::Camera* MakeCamera()
    {
        engine::Camera* camera = tw.Add<engine::Camera>("Main Camera");
        camera->GetTransform().SetPosition(Vector3(0, 0, -10));
        return camera;
    }
};

TEST_F(ConversionTest, ScreenToRectLocalAndBackWithoutACamera)
{
    engine::RectTransform* rect = Element("Turned", nullptr, {200, 100}, {120, -80});
    rect->SetLocalRotationZ(30.0f);
    rect->SetLocalScale({2, 0.5f, 1});
    // Most of these lie outside the rect: the conversion works on the rect's whole plane and does
    // not require a hit.
    const Vector2 points[] = {Pixel(120, -80), Pixel(0, 0), Pixel(300, 100), {1.0f, 1919.0f}};
    for (const Vector2& screen : points)
    {
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, local));
        const Vector3 world = rect->TransformPoint(Vector3(local.x, local.y, 0));
        const Vector2 back = RectTransformUtility::WorldToScreenPoint(nullptr, world);
        EXPECT_NEAR(back.x, screen.x, EPS);
        EXPECT_NEAR(back.y, screen.y, EPS);
    }
    Vector2 pivot;
    // The anchored position places the pivot, so the pixel at (120, -80) must become local (0, 0)
    // whatever the turn and scale.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, Pixel(120, -80), nullptr, pivot));
    EXPECT_NEAR(pivot.x, 0.0f, EPS);
    EXPECT_NEAR(pivot.y, 0.0f, EPS);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, Pixel(120, -80), nullptr));
    // Scaled to 400 by 50, the rect reaches about 202 pixels from its centre at most; this point
    // is about 428 away.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, Pixel(-300, 0), nullptr));

    // A rect scaled to nothing has no local space.
    rect->SetLocalScale({0, 0, 0});
    Vector2 untouched(7, 7);
    // A zero scale cannot be inverted, so the call fails and must leave the output as it was.
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, Pixel(0, 0), nullptr, untouched));
    EXPECT_EQ(untouched, Vector2(7, 7));
}

TEST_F(ConversionTest, CanvasPointsAndScreenPixelsRoundTrip)
{
    engine::Screen::Of(tw.World()).SetSize(540, 960);
    // No frame runs in this test, so the canvas has to take in the new screen size by an explicit
    // update.
    engine::Canvas::ForceUpdateCanvases(tw.World());
    const Vector2 screenSize(540, 960);
    const Vector2 canvasPoints[] = {{0, 0}, {-540, -960}, {270, 480}, {100, -300}};
    for (const Vector2& c : canvasPoints)
    {
        const Vector2 screen = RectTransformUtility::CanvasPointToScreenPoint(canvas->Size(), screenSize, c);
        Vector2 back;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->GetRectTransform(),
                                                                             screen, nullptr, back));
        EXPECT_NEAR(back.x, c.x, EPS);
        EXPECT_NEAR(back.y, c.y, EPS);
    }
    // A canvas without width gives x = 0 instead of dividing by zero. Height still converts: y = 0
    // is the middle, 960 / 2 = 480.
    EXPECT_EQ(RectTransformUtility::CanvasPointToScreenPoint({0, 100}, screenSize, {5, 0}), Vector2(0, 480));
}

TEST_F(ConversionTest, WorldPointsInFrontOfAndBehindTheCamera)
{
    engine::Camera* camera = MakeCamera();
    const Vector3 ahead = camera->WorldToScreenPoint(Vector3(0, 0, 0));
    EXPECT_NEAR(ahead.x, 540.0f, EPS);
    EXPECT_NEAR(ahead.y, 960.0f, EPS);
    EXPECT_NEAR(ahead.z, 10.0f, EPS);
    // A point behind the camera has a negative z, 10 units back here, which is how a caller can
    // tell it from one in view.
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0, 0, -20)).z, 0.0f);

    // Canvas to world at a distance, and back to the same pixel.
    const Vector2 canvasPoints[] = {{0, 0}, {270, 480}, {-500, 100}};
    for (const Vector2& c : canvasPoints)
    {
        const Vector3 world = RectTransformUtility::CanvasPointToWorldPoint(*camera, *canvas, c, 25.0f);
        // The distance is measured along the viewing direction, not along the slanted ray, so
        // off-centre points also lie at depth 25.
        EXPECT_NEAR(Vector3::Dot(world - camera->GetTransform().Position(), Vector3::Forward), 25.0f, EPS);
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, world);
        // Canvas points start at the centre and pixels at the corner, at the same scale: (270,
        // 480) lands on pixel (810, 1440).
        EXPECT_NEAR(screen.x, 540.0f + c.x, EPS);
        EXPECT_NEAR(screen.y, 960.0f + c.y, EPS);
    }
}

TEST_F(ConversionTest, ScreenPointsMeetAWorldRectOnlyInFrontOfTheCamera)
{
    engine::Camera* camera = MakeCamera();
    engine::GameObject* board = tw.Create("Board");
    auto* rect = board->AddComponent<engine::RectTransform>();
    // This rect stands in the world without a canvas, so its size is 4 by 4 world units and its
    // corner lies at (2, 2, 0).
    rect->SetSizeDelta({4, 4});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {540, 960}, camera, local));
    EXPECT_NEAR(local.x, 0.0f, EPS);
    EXPECT_NEAR(local.y, 0.0f, EPS);
    const Vector2 corner = RectTransformUtility::WorldToScreenPoint(camera, Vector3(2, 2, 0));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, corner, camera, local));
    EXPECT_NEAR(local.x, 2.0f, 1e-3f);
    EXPECT_NEAR(local.y, 2.0f, 1e-3f);

    // The camera is at z = -10, so the plane at z = -30 could be met only by following the ray
    // backwards.
    board->GetTransform().SetPosition(Vector3(0, 0, -30)); // behind the camera
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {540, 960}, camera, local));
}

TEST_F(ConversionTest, BoundsOfOneRectInAnothersSpace)
{
    engine::RectTransform* panel = Element("Panel", nullptr, {400, 400}, {100, 0});
    panel->SetLocalScale({2, 2, 1});
    engine::RectTransform* item = Element("Item", &panel->GetGameObject(), {50, 20}, {10, 10});
    const engine::Bounds inPanel = RectTransformUtility::RectBoundsInSpaceOf(*item, panel->GetTransform());
    // In the panel's own space its scale plays no part: the left edge is 10 - 50 / 2 = -15 and the
    // top is 10 + 20 / 2 = 20.
    EXPECT_NEAR(inPanel.Min().x, -15.0f, EPS);
    EXPECT_NEAR(inPanel.Max().y, 20.0f, EPS);
    const engine::Bounds inCanvas = RectTransformUtility::RectBoundsInSpaceOf(*item, canvas->GetTransform());
    // On the canvas the panel's offset and scale count: the left edge is 100 - 30 = 70 and the
    // width 50 * 2 = 100.
    EXPECT_NEAR(inCanvas.Min().x, 100.0f + 2 * -15.0f, EPS);
    EXPECT_NEAR(inCanvas.Size().x, 100.0f, EPS);
}

} // namespace
