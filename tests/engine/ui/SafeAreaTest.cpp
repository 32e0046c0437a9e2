/*
 * Checks how the anchors of a stretched panel move to keep it inside the screen's safe area. The
 * tests build panels on the 1080 x 1920 canvas of UiFixture, give an area to the screen or
 * straight to Apply, and read the anchors or world corners back. Areas are x, y, width and height
 * in pixels from the bottom left, while anchors are fractions of the screen.
 */
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::Rect;
using engine::Vector2;
using silk::test::UiFixture;

constexpr float EPS = 1e-5f;

struct SafeAreaCase
{
    const char* name;
    // When false, area is not read and the screen's safe area is reset instead.
    bool custom;
    Rect area;
    bool applied;
    Vector2 anchorMin;
    Vector2 anchorMax;
};

class SafeAreaTest : public UiFixture
{
};

TEST_F(SafeAreaTest, PanelsFitTheSafeAreaOnlyWhenItStartsAbove40Pixels)
{
    // The far anchor is origin plus size over the screen: (54 + 972) / 1080 = 0.95 across and (96
    // + 1728) / 1920 = 0.95 up.
    const SafeAreaCase cases[] = {
        {"no safe area set: the full screen", false, {}, false, {0, 0}, {1, 1}},
        {"bottom inset of 40 is ignored", true, {0, 40, 1080, 1800}, false, {0, 0}, {1, 1}},
        {"bottom inset of 41 is applied",
         true,
         {0, 41, 1080, 1800},
         true,
         {0, 41.0f / 1920},
         {1, 1841.0f / 1920}},
        {"side insets come along", true, {54, 96, 972, 1728}, true, {0.05f, 0.05f}, {0.95f, 0.95f}},
    };
    for (const SafeAreaCase& c : cases)
    {
        engine::Screen& screen = engine::Screen::Of(tw.World());
        if (c.custom)
            screen.SetSafeArea(c.area);
        else
            screen.ResetSafeArea();
        engine::RectTransform* panel = Element("Panel", nullptr, {0, 0}, {0, 0}, {0, 0}, {1, 1});
        EXPECT_EQ(engine::SafeArea::ApplyIfNeeded(*panel, screen), c.applied) << c.name;
        EXPECT_NEAR(panel->AnchorMin().x, c.anchorMin.x, EPS) << c.name;
        EXPECT_NEAR(panel->AnchorMin().y, c.anchorMin.y, EPS) << c.name;
        EXPECT_NEAR(panel->AnchorMax().x, c.anchorMax.x, EPS) << c.name;
        EXPECT_NEAR(panel->AnchorMax().y, c.anchorMax.y, EPS) << c.name;
        // A new panel for each case keeps the anchors set by one from reaching the next.
        tw->Destroy(&panel->GetGameObject());
        tw.Frame();
    }
}

TEST_F(SafeAreaTest, AFittedPanelCoversTheSafePixels)
{
    engine::Screen::Of(tw.World()).SetSafeArea({0, 100, 1080, 1700});
    engine::RectTransform* panel = Element("Panel", nullptr, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // Hangs from the panel's top edge, 100 high, because its anchors and pivot are both at the
    // top.
    engine::RectTransform* header =
        Element("Header", &panel->GetGameObject(), {0, 100}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    ASSERT_TRUE(engine::SafeArea::ApplyIfNeeded(*panel, engine::Screen::Of(tw.World())));
    const auto corners = panel->WorldCorners();
    EXPECT_NEAR(corners[0].y, 100.0f, 1e-3f);
    EXPECT_NEAR(corners[1].y, 1800.0f, 1e-3f);
    // Children pinned to the top follow the panel down below the notch.
    EXPECT_NEAR(header->WorldCorners()[1].y, 1800.0f, 1e-3f);
}

TEST_F(SafeAreaTest, AScreenWithoutSizeLeavesTheAnchors)
{
    engine::RectTransform* panel = Element("Panel", nullptr, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // Dividing by a zero screen size would give no usable fraction, so the stretched anchors must
    // stay.
    engine::SafeArea::Apply(*panel, {0, 50, 100, 100}, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, 1.0f);
}

} // namespace
