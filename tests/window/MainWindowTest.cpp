// The game's real content shown in the window: the app's --screenshot run, and the Main scene's ground and
// interface where they should be.

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RunMain.h"
#include "tests/support/TempDir.h"
#include "tests/support/window/WindowTestWorld.h"

#include <gtest/gtest.h>


namespace
{

using silk::test::ColourIn;
using silk::test::DrawnIn;
using silk::test::RunMain;
using silk::test::WindowTestWorld;

TEST(MainWindow, ATimedRunWritesAScreenshotOfTheGameAndQuits)
{
    SILK_NEED_DISPLAY();
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    const auto shotPath = dir / "shot.png";
    const auto dump = dir / "state.json";
    std::string err;
    ASSERT_EQ(RunMain({"--seconds", "6", "--screenshot", shotPath.string(), "--data-dir", (dir / "data").string(),
                       "--dump-state", dump.string()},
                      &err),
              0)
        << err;
    engine::PixelImage shot;
    std::string error;
    ASSERT_TRUE(engine::ReadPng(shotPath, shot, error)) << error;
    silk::test::KeepShot(shot, "main-app-screenshot");
    ASSERT_GT(shot.width, 0);
    EXPECT_GT(shot.height, shot.width) << "the window opens upright, as the game is laid out";
    // Past the loading screen (3 s and a little), the ground fills the lower view.
    const auto background = WindowTestWorld::Background();
    EXPECT_TRUE(DrawnIn(shot, {0, 0, float(shot.width), shot.height * 0.3f}, background, 0.98f));
    // The timed run stepped the game as a headless one does.
    EXPECT_TRUE(std::filesystem::is_regular_file(dump));
}

TEST(MainWindow, ScreenshotsNeedTheWindowAndAPlaceToGo)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::string err;
    EXPECT_EQ(RunMain({"--headless", "--seconds", "1", "--screenshot", (dir / "x.png").string()}, &err), 2);
    EXPECT_NE(err.find("--screenshot needs the window"), std::string::npos) << err;

    SILK_NEED_DISPLAY();
    EXPECT_EQ(RunMain({"--seconds", "0.2", "--screenshot", (dir / "no-folder" / "x.png").string(), "--data-dir",
                       (dir / "data").string()},
                      &err),
              1);
    EXPECT_NE(err.find("x.png"), std::string::npos) << err;
}

// The Main scene booted through the loading scene in a test window.
class MainSceneWindowTest : public ::testing::Test
{
protected:
    MainSceneWindowTest() : tw(silk::test::TestWorldOptions{SILK_CONTENT_DIR}) {}

    void SetUp() override
    {
        SILK_NEED_DISPLAY();
        ASSERT_TRUE(tw.Open()) << tw.Error();
        tw->Scenes().LoadSceneNow(tw->Scenes().BuildList().front());
        for (int i = 0; i < 600 && !tw->Scenes().GetSceneByName("Main"); ++i)
            tw.WindowFrame();
        ASSERT_NE(tw->Scenes().GetSceneByName("Main"), nullptr) << "the game scene never loaded";
        tw.WindowFrames(120);
    }

    WindowTestWorld tw;
};

TEST_F(MainSceneWindowTest, TheGroundFillsTheLowerViewAndTheInterfaceIsDrawnOverIt)
{
    const engine::PixelImage shot = tw.Shot();
    const std::string kept = silk::test::KeepShot(shot, "main-scene");
    SCOPED_TRACE("screenshot: " + kept);
    engine::Camera* camera = engine::Camera::Main(tw.World());
    ASSERT_NE(camera, nullptr);
    engine::GameObject* ground = tw->Find("Ground");
    ASSERT_NE(ground, nullptr);
    auto* renderer = ground->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_TRUE(ColourIn(shot, {0, 0, float(shot.width), shot.height * 0.3f}, renderer->GetSharedMaterial()->MainColor(),
                         0.98f));
    // Whatever the canvases show (the counters and banners as they come) is drawn where its rectangle is.
    EXPECT_TRUE(silk::test::VisibleGraphicsDrawn(tw.World(), shot, tw.ShotWithoutInterface()));
}

TEST_F(MainSceneWindowTest, AnInterfaceTextShownOverTheGroundIsDrawnInItsRectangle)
{
    // The texts over the player are the Main scene's own; the level-up one is shown as the game shows it.
    engine::GameObject* levelUp = tw->Find("LevelUpText");
    if (!levelUp)
    {
        engine::GameObject* canvas = tw->Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::Transform* child = canvas->GetTransform().Find("LevelUpText");
        ASSERT_NE(child, nullptr);
        levelUp = &child->GetGameObject();
    }
    levelUp->SetActive(true);
    tw.WindowFrame();
    const engine::PixelImage shot = tw.Shot();
    silk::test::KeepShot(shot, "main-scene-text");
    auto* rect = levelUp->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const silk::test::ScreenBox box = silk::test::BoxOf(*rect);
    EXPECT_TRUE(ColourIn(shot, box, engine::Color(1.0f, 0.85f, 0.2f, 1.0f), 0.05f));
    int checked = 0;
    EXPECT_TRUE(silk::test::VisibleGraphicsDrawn(tw.World(), shot, tw.ShotWithoutInterface(), &checked));
    EXPECT_GE(checked, 1);
}

} // namespace
