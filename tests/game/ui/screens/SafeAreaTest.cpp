// Panels fit into the device's safe area at creation, unless its bottom edge is within 40 pixels of the
// screen's bottom.

#include "game/ui/SafeArea.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

struct SafeAreaCase
{
    const char* name;
    engine::Rect safeArea;
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
};

// Neither corner lies at 0 or 1, so an untouched panel can be told from one fitted to the full
// screen.
const engine::Vector2 AUTHORED_MIN{0.1f, 0.2f};
const engine::Vector2 AUTHORED_MAX{0.9f, 0.8f};

const SafeAreaCase CASES[] = {
    {"the full screen", engine::Rect(0, 0, 1080, 1920), AUTHORED_MIN, AUTHORED_MAX},
    {"a bottom inset of exactly 40 pixels", engine::Rect(0, 40, 1080, 1800), AUTHORED_MIN, AUTHORED_MAX},
    {"a bottom inset of 48 pixels", engine::Rect(0, 48, 1080, 1776), {0.0f, 0.025f}, {1.0f, 0.95f}},
    {"side and bottom insets", engine::Rect(54, 96, 972, 1728), {0.05f, 0.05f}, {0.95f, 0.95f}},
};

class SafeAreas : public silk::test::UiFixture
{
};

TEST_F(SafeAreas, APanelTakesTheSafeAreaOnlyWhenItsBottomIsMoreThan40PixelsUp)
{
    for (const SafeAreaCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        engine::Screen::Of(tw.World()).SetSafeArea(c.safeArea);
        engine::GameObject* object = tw.Create("Panel", Root());
        // Kept inactive until the anchors are authored, because the panel fits itself when it
        // first becomes active.
        object->SetActive(false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchors(AUTHORED_MIN, AUTHORED_MAX);
        auto* panel = object->AddComponent<UI::SafeArea>();
        object->SetActive(true);
        EXPECT_EQ(panel->Panel(), rect);
        EXPECT_NEAR(rect->AnchorMin().x, c.anchorMin.x, 1e-6);
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-6);
        EXPECT_NEAR(rect->AnchorMax().x, c.anchorMax.x, 1e-6);
        EXPECT_NEAR(rect->AnchorMax().y, c.anchorMax.y, 1e-6);

        // It fits once: a later change of the safe area is not applied again by SetActive.
        engine::Screen::Of(tw.World()).SetSafeArea(engine::Rect(0, 500, 1080, 1000));
        // A second fit would put the lower anchor at 500 / 1920, about 0.26, which none of the
        // cases expects.
        panel->SetActive(false);
        EXPECT_FALSE(panel->Active());
        panel->SetActive(true);
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-6);
        // The frame lets the destruction finish before the next case creates its own panel.
        tw->Destroy(object);
        tw.Frame();
    }
}

} // namespace
