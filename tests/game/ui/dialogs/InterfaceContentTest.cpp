// The shipped interface content: the registries' assets with their references, and the game scene's canvas
// with the containers the screens and dialogs go into.

#include "engine/assets/AssetStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventsManager.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// Pointers are compared, not contents: the registry has to refer to the very objects the asset
// store gives out for these paths, or events raised on one hub would not reach listeners on
// another.
TEST(InterfaceContent, TheDialogRegistryReachesTheSharedHubAndScreenRegistry)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    auto* dialogs = tw->Assets().Load<UI::Dialogs::DialogsManager>("Data/Settings/DialogsManager");
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(dialogs->eventsManager, tw->Assets().Load<EventsManager>("Data/Settings/EventsManager"));
    EXPECT_EQ(dialogs->screenManager,
              tw->Assets().Load<UI::Screens::ScreenManager>("Data/Settings/ScreenManager"));
    // Without this the comparison above would also hold if both sides were null.
    EXPECT_NE(dialogs->screenManager, nullptr);
}

TEST(InterfaceContent, TheGameSceneHasACanvas1920UnitsHighWithScreenAndDialogContainers)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    // Set before the scene is loaded, so the canvas is laid out for this size. Matching on height
    // gives a scale of 2340 / 1920 = 1.21875 and a width of about 886 units.
    engine::Screen::Of(tw.World()).SetSize(1080, 2340);
    tw->Scenes().LoadSceneNow("Main");
    engine::GameObject* root = tw->Find("Canvas");
    ASSERT_NE(root, nullptr);
    engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsRootCanvas());
    EXPECT_FLOAT_EQ(canvas->Size().y, 1920.0f) << "matched on height";
    for (const char* container : {"Screens", "Dialogs"})
    {
        SCOPED_TRACE(container);
        engine::Transform* child = root->GetTransform().Find(container);
        ASSERT_NE(child, nullptr);
        auto* rect = child->GetGameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Each container has to fill the canvas in both directions, whatever width the screen's
        // shape gives.
        EXPECT_FLOAT_EQ(rect->Size().y, 1920.0f);
        EXPECT_FLOAT_EQ(rect->Size().x, canvas->Size().x);
    }
}

} // namespace
