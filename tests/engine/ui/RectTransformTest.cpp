#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector2;
using engine::Vector3;
using silk::test::UiFixture;

constexpr float EPS = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
}

class RectTransformTest : public UiFixture
{
protected:
    // A 400 x 300 panel centred on the canvas.
    engine::RectTransform* Panel() { return Element("Panel", nullptr, {400.0f, 300.0f}); }
};

struct PlacementCase
{
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
    // Expected in the panel's space (the panel's rect runs -200..200 x -150..150).
    engine::Rect rect;
    Vector2 localPosition;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectAndThePosition)
{
    const PlacementCase cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -150, 400, 300},
         {0, 0}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {-190, -130, 380, 260},
         {0, 0}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {80, 60},
         {5, -5},
         {0, -60, 80, 60},
         {-195, 145}},
        {"bottom-right corner, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {80, 60},
         {-5, 5},
         {-80, 0, 80, 60},
         {195, -145}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 40},
         {0, 0},
         {-200, -40, 400, 40},
         {0, 150}},
        {"pivot outside the rect",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {2, -1},
         {10, 10},
         {0, 0},
         {-20, 10, 10, 10},
         {0, 0}},
    };
    engine::RectTransform* panel = Panel();
    for (const PlacementCase& c : cases)
    {
        engine::RectTransform* rect = Element(c.name, &panel->GetGameObject(), c.sizeDelta,
                                              c.anchoredPosition, c.anchorMin, c.anchorMax, c.pivot);
        const engine::Rect r = rect->GetRect();
        EXPECT_NEAR(r.x, c.rect.x, EPS) << c.name;
        EXPECT_NEAR(r.y, c.rect.y, EPS) << c.name;
        EXPECT_NEAR(r.width, c.rect.width, EPS) << c.name;
        EXPECT_NEAR(r.height, c.rect.height, EPS) << c.name;
        const Vector3 local = rect->GetTransform().LocalPosition();
        ExpectNear({local.x, local.y}, c.localPosition, c.name);
        ExpectNear(rect->AnchoredPosition(), c.anchoredPosition, c.name);
    }
}

TEST_F(RectTransformTest, OverlayWorldPositionsAreScreenPixels)
{
    engine::RectTransform* corner = Element("Corner", nullptr, {100, 100}, {10, 20}, {0, 0}, {0, 0}, {0, 0});
    Vector3 world = corner->Position();
    EXPECT_NEAR(world.x, 10.0f, EPS);
    EXPECT_NEAR(world.y, 20.0f, EPS);

    // Half the pixels: the canvas keeps its 1920-unit height, so a canvas unit is half a pixel.
    engine::Screen::Of(tw.World()).SetSize(540, 960);
    engine::Canvas::ForceUpdateCanvases(tw.World());
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, EPS);
    ExpectNear(canvas->Size(), {1080.0f, 1920.0f}, "canvas size");
    world = corner->GetTransform().Position();
    EXPECT_NEAR(world.x, 5.0f, EPS);
    EXPECT_NEAR(world.y, 10.0f, EPS);
    const auto corners = corner->WorldCorners();
    ExpectNear({corners[2].x, corners[2].y}, {55.0f, 60.0f}, "top-right corner");
}

TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight)
{
    engine::RectTransform* rect = Element("Rect", nullptr, {100, 60}, {0, 0});
    const auto corners = rect->WorldCorners();
    ExpectNear({corners[0].x, corners[0].y}, Pixel(-50, -30), "bottom-left");
    ExpectNear({corners[1].x, corners[1].y}, Pixel(-50, 30), "top-left");
    ExpectNear({corners[2].x, corners[2].y}, Pixel(50, 30), "top-right");
    ExpectNear({corners[3].x, corners[3].y}, Pixel(50, -30), "bottom-right");

    rect->SetLocalRotationZ(90.0f);
    const auto turned = rect->WorldCorners();
    ExpectNear({turned[0].x, turned[0].y}, Pixel(30, -50), "bottom-left turned");
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentRectChanges)
{
    engine::RectTransform* panel = Panel();
    // Pinned to the panel's top edge, and stretched across it.
    engine::RectTransform* top =
        Element("Top", &panel->GetGameObject(), {50, 20}, {0, -10}, {0.5f, 1}, {0.5f, 1});
    engine::RectTransform* band =
        Element("Band", &panel->GetGameObject(), {0, 20}, {0, 0}, {0, 0.5f}, {1, 0.5f});
    engine::RectTransform* inBand =
        Element("InBand", &band->GetGameObject(), {10, 10}, {0, 0}, {1, 0.5f}, {1, 0.5f});

    panel->SetSizeDelta({600, 500});
    EXPECT_NEAR(top->GetTransform().LocalPosition().y, 240.0f, EPS);
    ExpectNear(top->AnchoredPosition(), {0, -10}, "anchored position kept");
    EXPECT_NEAR(band->Size().x, 600.0f, EPS);
    EXPECT_NEAR(inBand->GetTransform().LocalPosition().x, 300.0f, EPS);
}

TEST_F(RectTransformTest, MovesOfTheTransformBecomeTheAnchoredPosition)
{
    engine::RectTransform* panel = Panel();
    engine::RectTransform* child =
        Element("Child", &panel->GetGameObject(), {50, 50}, {0, 0}, {0, 0}, {0, 0});
    // A tween or game code writes the Transform directly.
    child->GetTransform().SetLocalPosition(Vector3(-150.0f, -100.0f, 3.0f));
    ExpectNear(child->AnchoredPosition(), {50, 50}, "local move");
    child->SetPosition(Vector3(Pixel(0, 0).x, Pixel(0, 0).y, 0.0f));
    ExpectNear(child->AnchoredPosition(), {200, 150}, "world move");
    // And the other way: the Transform follows the placement, keeping z.
    child->SetAnchoredPositionY(0.0f);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, -150.0f, EPS);
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsResizeAgainstTheAnchors)
{
    engine::RectTransform* panel = Panel();
    engine::RectTransform* fill = Element("Fill", &panel->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    fill->SetOffsetMin({10, 20});
    fill->SetOffsetMax({-30, -40});
    const engine::Rect r = fill->GetRect();
    EXPECT_NEAR(r.width, 360.0f, EPS);
    EXPECT_NEAR(r.height, 240.0f, EPS);
    ExpectNear(fill->OffsetMin(), {10, 20}, "offset min");
    ExpectNear(fill->OffsetMax(), {-30, -40}, "offset max");
    const auto corners = fill->WorldCorners();
    ExpectNear({corners[0].x, corners[0].y}, Pixel(-190, -130), "lower-left after offsets");

    engine::RectTransform* item = Element("Item", &panel->GetGameObject(), {10, 10});
    item->SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 15.0f, 50.0f);
    item->SetInsetAndSizeFromParentEdge(engine::RectEdge::Right, 5.0f, 80.0f);
    const auto placed = item->WorldCorners();
    ExpectNear({placed[2].x, placed[2].y}, Pixel(195, 135), "top-right of the inset item");
    EXPECT_NEAR(item->Size().y, 50.0f, EPS);

    item->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 120.0f);
    EXPECT_NEAR(item->Size().x, 120.0f, EPS);
}

TEST_F(RectTransformTest, SetParentKeepsTheWorldPoseOrThePlacement)
{
    engine::RectTransform* left = Element("Left", nullptr, {200, 200}, {-300, 0});
    engine::RectTransform* right = Element("Right", nullptr, {400, 400}, {300, 0});
    engine::RectTransform* item = Element("Item", &left->GetGameObject(), {50, 50}, {20, 30});
    const Vector3 before = item->Position();

    item->SetParent(&right->GetTransform(), true);
    const Vector3 kept = item->Position();
    EXPECT_NEAR(kept.x, before.x, EPS);
    EXPECT_NEAR(kept.y, before.y, EPS);
    ExpectNear(item->AnchoredPosition(), {-580, 30}, "placement read from the kept pose");

    item->SetParent(&left->GetTransform(), false);
    ExpectNear(item->AnchoredPosition(), {-580, 30}, "placement kept");
    EXPECT_NEAR(item->Position().x, Pixel(-880, 0).x, EPS);

    item->SetParent(&right->GetTransform(), false);
    item->GetTransform().SetAsLastSibling();
    EXPECT_EQ(right->GetTransform().GetChild(right->GetTransform().ChildCount() - 1), &item->GetTransform());
}

TEST_F(RectTransformTest, AReparentThroughTheTransformIsPickedUp)
{
    engine::RectTransform* small = Element("Small", nullptr, {100, 100}, {0, 0});
    engine::RectTransform* wide = Element("Wide", nullptr, {600, 100}, {0, 0});
    engine::RectTransform* item =
        Element("Item", &small->GetGameObject(), {10, 10}, {0, 0}, {1, 0.5f}, {1, 0.5f});
    item->GetTransform().SetParent(&wide->GetTransform(), false);
    tw.Frame();
    EXPECT_NEAR(item->GetTransform().LocalPosition().x, 300.0f, EPS);
}

TEST_F(RectTransformTest, CopiesKeepTheirPlacementUnderANewParent)
{
    engine::RectTransform* panel = Panel();
    engine::RectTransform* item = Element("Item", nullptr, {50, 50}, {-10, 10}, {1, 1}, {1, 1}, {1, 1});
    engine::GameObject* copy = tw->Instantiate(item->GetGameObject(), &panel->GetTransform());
    auto* rect = copy->GetComponent<engine::RectTransform>();
    ExpectNear(rect->AnchoredPosition(), {-10, 10}, "copied placement");
    const auto corners = rect->WorldCorners();
    ExpectNear({corners[2].x, corners[2].y}, Pixel(190, 160), "placed in the new parent");
}

struct ScaleCase
{
    engine::CanvasScaleMode mode;
    engine::CanvasMatchMode match;
    float blend;
    int width;
    int height;
    float scale;
};

TEST_F(RectTransformTest, CanvasScaleFollowsTheScreenAgainstTheReference)
{
    const ScaleCase cases[] = {
        {engine::CanvasScaleMode::ScaleWithScreenSize, engine::CanvasMatchMode::MatchWidthOrHeight, 1.0f,
         1080, 1920, 1.0f},
        {engine::CanvasScaleMode::ScaleWithScreenSize, engine::CanvasMatchMode::MatchWidthOrHeight, 1.0f, 768,
         960, 0.5f},
        {engine::CanvasScaleMode::ScaleWithScreenSize, engine::CanvasMatchMode::MatchWidthOrHeight, 0.0f, 768,
         3000, 0.5f},
        // Half-way in log space between 0.5 (width) and 2 (height).
        {engine::CanvasScaleMode::ScaleWithScreenSize, engine::CanvasMatchMode::MatchWidthOrHeight, 0.5f, 768,
         3840, 1.0f},
        {engine::CanvasScaleMode::ScaleWithScreenSize, engine::CanvasMatchMode::Expand, 0.0f, 768, 3840,
         0.5f},
        {engine::CanvasScaleMode::ScaleWithScreenSize, engine::CanvasMatchMode::Shrink, 0.0f, 768, 3840,
         2.0f},
        {engine::CanvasScaleMode::ConstantPixelSize, engine::CanvasMatchMode::MatchWidthOrHeight, 0.0f, 500,
         500, 1.5f},
    };
    for (const ScaleCase& c : cases)
    {
        engine::Screen::Of(tw.World()).SetSize(c.width, c.height);
        canvas->SetScaleMode(c.mode);
        canvas->SetMatchMode(c.match);
        canvas->SetMatchWidthOrHeight(c.blend);
        canvas->SetConstantScaleFactor(1.5f);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, EPS) << c.width << "x" << c.height;
        ExpectNear(canvas->GetRectTransform().Size(), {c.width / c.scale, c.height / c.scale}, "root size");
        const Vector3 centre = canvas->GetTransform().Position();
        ExpectNear({centre.x, centre.y}, {c.width * 0.5f, c.height * 0.5f}, "root centre");
    }
}

TEST_F(RectTransformTest, SortingOrderIsClampedToItsRange)
{
    canvas->SetSortingOrder(40000);
    EXPECT_EQ(canvas->SortingOrder(), engine::Canvas::MAX_SORTING_ORDER);
    canvas->SetSortingOrder(-40000);
    EXPECT_EQ(canvas->SortingOrder(), engine::Canvas::MIN_SORTING_ORDER);
    canvas->SetSortingOrder(1001);
    EXPECT_EQ(canvas->SortingOrder(), 1001);
}

TEST_F(RectTransformTest, ScenesAuthorInterfacesWithFields)
{
    tw.LoadSceneText("Ui", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}], "children": [
            {"name": "Panel", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]}},
                {"type": "CanvasGroup", "fields": {"interactable": false}}], "children": [
                {"name": "Play", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                         "sizeDelta": [200, 80], "anchoredPosition": [10, -10]}},
                    {"type": "Image", "fields": {"sprite": "PlayButton", "color": [1, 0, 0, 1]}},
                    {"type": "Button", "fields": {"transition": 2, "spriteState": {"disabledSprite": "Grey"}}}]}]}]}]})");
    engine::GameObject* play = tw->Find("Play");
    ASSERT_NE(play, nullptr);
    auto* rect = play->GetComponent<engine::RectTransform>();
    const auto corners = rect->WorldCorners();
    ExpectNear({corners[1].x, corners[1].y}, {60.0f, 1860.0f}, "top-left of the authored button");
    auto* image = play->GetComponent<engine::Image>();
    EXPECT_EQ(image->Sprite(), "PlayButton");
    EXPECT_EQ(image->ActiveSprite(), "Grey"); // the group above makes it look disabled
    EXPECT_FALSE(play->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(tw->FindObjectOfType<engine::Canvas>()->SortingOrder(), 5);
}

} // namespace
