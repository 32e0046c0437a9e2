// The game's real content shown in the window: the app's --screenshot run, and the Main scene's ground and
// interface where they should be.

#include "engine/anim/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerStates.h"
#include "tests/support/RunMain.h"
#include "tests/support/TempDir.h"
#include "tests/support/window/WindowTestWorld.h"

#include <gtest/gtest.h>


#include <cmath>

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
    ASSERT_EQ(RunMain({"--seconds", "6", "--screenshot", shotPath.string(), "--data-dir",
                       (dir / "data").string(), "--dump-state", dump.string()},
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
    EXPECT_EQ(RunMain({"--seconds", "0.2", "--screenshot", (dir / "no-folder" / "x.png").string(),
                       "--data-dir", (dir / "data").string()},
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

    // An object of the interface canvas by its path under the canvas.
    engine::GameObject* InCanvas(const std::string& path)
    {
        engine::GameObject* canvas = tw->Find("Canvas");
        engine::Transform* found = canvas ? canvas->GetTransform().Find(path) : nullptr;
        return found ? &found->GetGameObject() : nullptr;
    }
    // A text of the canvas at that path is drawn in its rectangle, in its own colour, over something else.
    void ExpectLegible(const char* path, const engine::PixelImage& shot, const engine::PixelImage& under)
    {
        SCOPED_TRACE(path);
        engine::GameObject* object = InCanvas(path);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy());
        auto* text = object->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->GetText().empty());
        const silk::test::ScreenBox box = silk::test::BoxOf(*object->GetComponent<engine::RectTransform>());
        ASSERT_GT(box.width, 4.0f);
        // Drawn there, in its own colour, and over something else (a text the colour of what lies under it
        // cannot be read).
        EXPECT_GE(silk::test::FractionDiffering(shot, under, box), 0.01f);
        const float inColour = silk::test::FractionLike(shot, box, text->EffectiveColor(), 0.08f);
        EXPECT_GE(inColour, 0.01f);
        EXPECT_LE(inColour, 0.8f);
    }
    // The player's spider and its drawn body.
    engine::Transform* PlayerTransform()
    {
        engine::GameObject* player = tw->Find("Player");
        return player ? &player->GetTransform() : nullptr;
    }
    engine::SkinnedMeshRenderer* Body()
    {
        engine::Transform* player = PlayerTransform();
        engine::Transform* body = player ? player->Find("Body") : nullptr;
        return body ? body->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }
    // Where a screen pixel's ray meets the level ground at height y.
    static engine::Vector3 OnGround(const engine::Camera& camera, float x, float y, float height)
    {
        const engine::Ray ray = camera.ScreenPointToRay({x, y, 0.0f});
        const float along =
            std::fabs(ray.Direction().y) > 1e-5f ? (height - ray.Origin().y) / ray.Direction().y : 0.0f;
        return ray.GetPoint(along);
    }

    WindowTestWorld tw;
};

// The interface texts of the game screen that show while the spider plays, by path under the canvas (a new
// game's counters stay hidden until the quest line reaches them; the quest banner has a test of its own).
constexpr const char* GAME_SCREEN_TEXTS[] = {
    "GameScreen/ExperienceBar/Level",
    "GameScreen/ExperienceBar/Counter",
};

TEST_F(MainSceneWindowTest, TheCameraLooksAtThePlayersSpiderOverTheGround)
{
    // The spider comes into the game growing out of its respawn door; look once it has grown and walked out.
    ASSERT_NE(PlayerTransform(), nullptr);
    for (int i = 0; i < 600 && PlayerTransform()->LossyScale().x < 0.79f; ++i)
        tw.WindowFrame();
    tw.WindowFrames(90);
    const engine::PixelImage shot = tw.Shot();
    SCOPED_TRACE("screenshot: " + silk::test::KeepShot(shot, "main-scene-player"));
    engine::Camera* camera = engine::Camera::Main(tw.World());
    ASSERT_NE(camera, nullptr);
    auto* rig = tw->FindObjectOfType<engine::CameraRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->LookAt(), PlayerTransform()) << "the game's rig follows the spider";
    engine::SkinnedMeshRenderer* body = Body();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetSharedMaterial(), nullptr);
    const engine::Color colour = body->GetSharedMaterial()->MainColor();

    // The rig's target is the middle of the view, and the spider's body is drawn there.
    const engine::Vector3 target = camera->WorldToScreenPoint(rig->LookAt()->Position());
    EXPECT_NEAR(target.x, shot.width / 2.0f, shot.width * 0.05f);
    EXPECT_NEAR(target.y, shot.height / 2.0f, shot.height * 0.1f);
    EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, rig->LookAt()->Position(), 3), colour, 0.9f));
    // Its legs reach out to the feet the rig places.
    auto* legs = body->GetGameObject().GetComponent<engine::Rig>();
    ASSERT_NE(legs, nullptr);
    ASSERT_FALSE(legs->Targets().empty());
    // The box about each foot is as large as the spider is (at level 1 it is smaller than later).
    const float size = PlayerTransform()->LossyScale().x;
    for (const auto& foot : legs->Targets())
    {
        ASSERT_TRUE(foot);
        EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, foot->Position(), size), colour, 0.3f))
            << foot->GetGameObject().Name();
    }
    // The rest of the lower view is ground.
    auto* ground = tw->Find("Ground")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ColourIn(tw.ShotWithoutInterface(), {0, 0, float(shot.width), shot.height * 0.4f},
                         ground->GetSharedMaterial()->MainColor(), 0.98f));
}

TEST_F(MainSceneWindowTest, TheGameScreensTextsAreDrawnLegiblyInTheirRectangles)
{
    const engine::PixelImage shot = tw.Shot();
    const engine::PixelImage under = tw.ShotWithoutInterface();
    SCOPED_TRACE("screenshot: " + silk::test::KeepShot(shot, "main-scene-texts"));
    for (const char* path : GAME_SCREEN_TEXTS)
        ExpectLegible(path, shot, under);
}

// A new game's first quest comes up on the banner a few seconds in; its title and step counter are drawn there.
TEST_F(MainSceneWindowTest, TheQuestBannerIsDrawnLegiblyInItsRectangles)
{
    engine::GameObject* title = InCanvas("Dialogs/QuestDialog/Body/Title");
    ASSERT_NE(title, nullptr);
    for (int i = 0; i < 60 * 10 && !title->ActiveInHierarchy(); ++i)
        tw.WindowFrame();
    tw.WindowFrames(90); // the banner's show has run
    const engine::PixelImage shot = tw.Shot();
    const engine::PixelImage under = tw.ShotWithoutInterface();
    SCOPED_TRACE("screenshot: " + silk::test::KeepShot(shot, "main-scene-quest-banner"));
    for (const char* path : {"Dialogs/QuestDialog/Body/Title", "Dialogs/QuestDialog/Body/ProgressFrame/Steps"})
        ExpectLegible(path, shot, under);
}

TEST_F(MainSceneWindowTest, ADragOnTheLowerHalfMovesThePlayerTheWayOfTheDrag)
{
    engine::Camera* camera = engine::Camera::Main(tw.World());
    ASSERT_NE(camera, nullptr);
    engine::Transform* player = PlayerTransform();
    ASSERT_NE(player, nullptr);
    // The spider comes up out of its respawn before it walks.
    auto* spider = player->GetGameObject().GetComponent<::Player::Player>();
    ASSERT_NE(spider, nullptr);
    for (int i = 0;
         i < 600 && !dynamic_cast<::Player::StateMachine::States::IdleState*>(spider->CurrentState()); ++i)
        tw.WindowFrame();
    ASSERT_NE(dynamic_cast<::Player::StateMachine::States::IdleState*>(spider->CurrentState()), nullptr)
        << "the spider never got up";
    struct Drag
    {
        const char* name;
        int dx, dy; // window pixels, rows down
    };
    constexpr Drag DRAGS[] = {{"right", 60, 0}, {"up the screen", 0, -60}, {"down and to the left", -45, 45}};
    // Window rows count from the top: row 450 of 640 is in the lower half, clear of the buttons.
    constexpr int PRESS_X = WindowTestWorld::WIDTH / 2;
    constexpr int PRESS_Y = 450;
    for (const Drag& drag : DRAGS)
    {
        SCOPED_TRACE(drag.name);
        const engine::Vector3 start = player->Position();
        // The way the drag points on the ground, as the player sees it.
        const float screenX = PRESS_X;
        const float screenY = WindowTestWorld::HEIGHT - PRESS_Y;
        engine::Vector3 wanted = OnGround(*camera, screenX + drag.dx, screenY - drag.dy, start.y) -
                                 OnGround(*camera, screenX, screenY, start.y);
        wanted.y = 0.0f;
        ASSERT_TRUE(tw.PushMouse(SDL_MOUSEMOTION, PRESS_X, PRESS_Y)) << tw.Error();
        ASSERT_TRUE(tw.PushMouse(SDL_MOUSEBUTTONDOWN, PRESS_X, PRESS_Y)) << tw.Error();
        tw.WindowFrame();
        for (int step = 1; step <= 3; ++step)
        {
            ASSERT_TRUE(
                tw.PushMouse(SDL_MOUSEMOTION, PRESS_X + drag.dx * step / 3, PRESS_Y + drag.dy * step / 3));
            tw.WindowFrame();
        }
        tw.WindowFrames(45);
        // The floating stick shows under the finger where the drag began.
        const silk::test::ScreenBox stick{screenX - 8.0f, screenY - 8.0f, 16.0f, 16.0f};
        EXPECT_GE(silk::test::FractionDiffering(tw.Shot(), tw.ShotWithoutInterface(), stick), 0.9f);
        ASSERT_TRUE(tw.PushMouse(SDL_MOUSEBUTTONUP, PRESS_X + drag.dx, PRESS_Y + drag.dy)) << tw.Error();
        tw.WindowFrames(30);

        engine::Vector3 moved = player->Position() - start;
        moved.y = 0.0f;
        EXPECT_GT(moved.Magnitude(), 1.0f) << "the spider walked";
        EXPECT_GT(engine::Vector3::Dot(moved.Normalized(), wanted.Normalized()),
                  std::cos(25.0f * 3.14159265f / 180.0f))
            << "moved " << moved.ToString() << ", the drag points " << wanted.Normalized().ToString();
        // Released, the spider stops.
        const engine::Vector3 stopped = player->Position();
        tw.WindowFrames(10);
        EXPECT_LT((player->Position() - stopped).Magnitude(), 0.05f);
    }
}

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
    EXPECT_TRUE(ColourIn(shot, {0, 0, float(shot.width), shot.height * 0.3f},
                         renderer->GetSharedMaterial()->MainColor(), 0.98f));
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

// The settings dialog opened from the game screen's button: its header, switch labels and language drawn
// legibly, the switches in their "on" colour.
TEST_F(MainSceneWindowTest, TheSettingsDialogOpensFromItsButtonAndIsDrawnLegibly)
{
    engine::GameObject* button = InCanvas("GameScreen/SettingsButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    tw.WindowFrames(60); // the pop-up's show has run
    const engine::PixelImage shot = tw.Shot();
    const engine::PixelImage under = tw.ShotWithoutInterface();
    SCOPED_TRACE("screenshot: " + silk::test::KeepShot(shot, "main-scene-settings"));
    for (const char* path : {"Dialogs/SettingsDialog/Body/Header", "Dialogs/SettingsDialog/Body/Sound/Title",
                             "Dialogs/SettingsDialog/Body/Vibration/Title", "Dialogs/SettingsDialog/Body/Language/Title",
                             "Dialogs/SettingsDialog/Body/Language/Name"})
        ExpectLegible(path, shot, under);
    for (const char* path : {"Dialogs/SettingsDialog/Body/Sound/Toggle", "Dialogs/SettingsDialog/Body/Vibration/Toggle"})
    {
        engine::GameObject* toggle = InCanvas(path);
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(ColourIn(shot, silk::test::BoxOf(*toggle->GetComponent<engine::RectTransform>()),
                             toggle->GetComponent<engine::Image>()->EffectiveColor(), 0.3f))
            << path;
    }
}

} // namespace
