/*
 * Checks how a camera maps world points to pixels and back, and how camera rigs take control of
 * the main camera. The projection tests set up a camera and a screen size and compare conversions
 * with hand-worked points, with their inverse and with the matrices. The rig tests change
 * priorities, enabled flags or targets and then run a frame, because the live rig is picked and
 * its pose and field of view are copied to the camera during that frame. Reading the camera before
 * the frame would show the old state.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// Compares axis by axis, so a failure shows which component is off, with the label telling which
// of several calls it came from.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A main camera on a 1000 x 500 screen.
struct CameraWorld
{
    // Owns the objects made below; the camera pointer is valid as long as this world lives.
    TestWorld tw;
    Camera* camera = nullptr;

    CameraWorld()
    {
        // Fixes the aspect at 2, which the pixel values in the tests rely on. The camera keeps its
        // default pose at the origin looking along +z.
        Screen::Of(tw.World()).SetSize(1000, 500);
        GameObject* object = tw.Create("Main Camera");
        // Camera::Main looks for this tag; without it the camera would not count as the main one.
        object->SetTag(Camera::MAIN_TAG);
        camera = object->AddComponent<Camera>();
    }
};

TEST(Screen, DefaultsToAFullPhoneScreenAndNeverHasAnEmptySide)
{
    TestWorld tw;
    Screen& screen = Screen::Of(tw.World());
    // Looking the screen up by world and asking for the current one must reach the same object.
    EXPECT_EQ(&screen, &Screen::Current());
    EXPECT_EQ(screen.Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(screen.Height(), Screen::DEFAULT_HEIGHT);
    EXPECT_EQ(screen.SafeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    // A side of 0 becomes 1, so an aspect computed from the screen cannot divide by zero.
    screen.SetSize(800, 0);
    EXPECT_EQ(screen.Height(), 1);
    screen.SetSize(720, 1280);
    EXPECT_EQ(screen.SafeArea(), Rect(0.0f, 0.0f, 720.0f, 1280.0f)); // follows the size until one is set
    // Once set by hand, the safe area is kept through later size changes until ResetSafeArea makes
    // it follow the screen again.
    screen.SetSafeArea(Rect(0.0f, 60.0f, 720.0f, 1180.0f));
    screen.SetSize(1440, 2560);
    EXPECT_EQ(screen.SafeArea(), Rect(0.0f, 60.0f, 720.0f, 1180.0f));
    screen.ResetSafeArea();
    EXPECT_EQ(screen.SafeArea().width, 1440.0f);
    // A negative density is replaced by the default.
    screen.SetDpi(-3.0f);
    EXPECT_EQ(screen.Dpi(), Screen::DEFAULT_DPI);
}

TEST(CameraProjection, KnownPointsLandWhereThePerspectiveSays)
{
    CameraWorld w;
    Camera& c = *w.camera;
    EXPECT_FLOAT_EQ(c.Aspect(), 2.0f);
    // Straight ahead: the middle of the screen, at its distance.
    ExpectNear(c.WorldToScreenPoint(Vector3(0.0f, 0.0f, 7.0f)), Vector3(500.0f, 250.0f, 7.0f), 1e-3f,
               "ahead");
    // At half the vertical field of view above the axis: the top edge.
    const float up = 10.0f * std::tan(30.0f * Mathf::DEG2RAD);
    ExpectNear(c.WorldToScreenPoint(Vector3(0.0f, up, 10.0f)), Vector3(500.0f, 500.0f, 10.0f), 1e-2f, "top");
    // The aspect of 2 makes the view twice as wide as high, so the left edge lies at 2 * 5.77 =
    // 11.55. Pixel (0, 0) is the bottom left corner.
    ExpectNear(c.WorldToScreenPoint(Vector3(-2.0f * up, -up, 10.0f)), Vector3(0.0f, 0.0f, 10.0f), 1e-2f,
               "bottom left");
    // Behind the camera the depth is negative.
    EXPECT_LT(c.WorldToScreenPoint(Vector3(0.0f, 0.0f, -3.0f)).z, 0.0f);
    // On the camera plane nothing divides by zero.
    const Vector3 plane = c.WorldToScreenPoint(Vector3(1.0f, 0.0f, 0.0f));
    // A point in the camera plane has depth 0, where a plain perspective divide would give
    // infinity or NaN.
    EXPECT_TRUE(std::isfinite(plane.x) && std::isfinite(plane.y));
}

// One camera set-up for the round trip. The viewport is in fractions of the screen, so {0.5, 0,
// 0.5, 1} is the right half.
struct RoundTripCase
{
    const char* name;
    Vector3 position;
    Vector3 euler;
    bool orthographic;
    float fieldOfView;
    Rect viewport;
};

// GoogleTest finds this by argument lookup and prints the case name in failures; without it the
// struct would appear as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class CameraRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(CameraRoundTrip, WorldToScreenToWorldGivesThePointBack)
{
    const RoundTripCase& c = GetParam();
    CameraWorld w;
    Camera& cam = *w.camera;
    cam.GetTransform().SetPosition(c.position);
    cam.GetTransform().SetRotation(Quaternion::Euler(c.euler));
    // The size and the field of view are both set in each case; the orthographic flag decides
    // which one shapes the view.
    cam.SetOrthographic(c.orthographic);
    cam.SetOrthographicSize(8.0f);
    cam.SetFieldOfView(c.fieldOfView);
    cam.SetViewportRect(c.viewport);
    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {3.0f, 1.0f, -4.0f}, {-12.0f, 0.5f, 20.0f}, {5.0f, 9.0f, 5.0f}};
    // Counts the points really tested, so a case whose camera faces away from them fails at the
    // end instead of passing with nothing checked.
    int checked = 0;
    for (const Vector3& world : points)
    {
        // z carries the depth along the view direction, which ScreenToWorldPoint needs to choose
        // one point out of the whole line behind a pixel.
        const Vector3 screen = cam.WorldToScreenPoint(world);
        if (screen.z <= cam.NearClipPlane()) continue; // behind: not a point the screen shows
        ++checked;
        ExpectNear(cam.ScreenToWorldPoint(screen), world, 2e-3f, "screen round trip " + world.ToString());
        ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(world)), world, 2e-3f,
                   "viewport round trip");

        // The picking ray through that pixel passes through the point.
        const Ray ray = cam.ScreenPointToRay(screen);
        const Vector3 toPoint = world - ray.Origin();
        // The part of toPoint that runs along the ray. What remains after subtracting it is the
        // perpendicular distance from the point to the ray. This holds for a direction of unit
        // length.
        const Vector3 along = ray.Direction() * Vector3::Dot(toPoint, ray.Direction());
        EXPECT_LT((toPoint - along).Magnitude(), 2e-3f) << "ray through " << world.ToString();

        // The matrices agree with the conversions.
        const Vector3 clip = (cam.ProjectionMatrix() * cam.WorldToCameraMatrix()).MultiplyPoint(world);
        const Vector3 viewport = cam.WorldToViewportPoint(world);
        // Clip coordinates run from -1 to 1 and viewport coordinates from 0 to 1, so clip 0
        // becomes 0.5, the middle.
        EXPECT_NEAR((clip.x + 1.0f) * 0.5f, viewport.x, 1e-3f);
        EXPECT_NEAR((clip.y + 1.0f) * 0.5f, viewport.y, 1e-3f);
        EXPECT_GT(clip.z, -1.0f); // in front of the near plane
    }
    EXPECT_GE(checked, 2);
}

// The names become part of the test names, so they must be unique and contain no spaces. The
// orthographic case looks straight down from height 20, so depth is 20 minus the height of the
// point: 20, 19, 19.5 and 11 for the four points.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraRoundTrip,
    ::testing::Values(
        RoundTripCase{"LookingDownFromAbove", {0, 30, -20}, {50, 0, 0}, false, 60, {0, 0, 1, 1}},
        RoundTripCase{"TurnedAndRolled", {4, 2, -9}, {10, 35, 5}, false, 30, {0, 0, 1, 1}},
        RoundTripCase{"WideTutorialFlight", {-6, 12, -6}, {45, 45, 0}, false, 85, {0, 0, 1, 1}},
        RoundTripCase{"Orthographic", {0, 20, 0}, {90, 0, 0}, true, 60, {0, 0, 1, 1}},
        RoundTripCase{"HalfScreenViewport", {1, 3, -15}, {5, 0, 0}, false, 60, {0.5f, 0, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraProjection, TheScreenSizeDecidesThePixels)
{
    CameraWorld w;
    const Vector3 ahead(0.0f, 0.0f, 5.0f);
    EXPECT_NEAR(w.camera->WorldToScreenPoint(ahead).x, 500.0f, 1e-3f);
    // The size changes after the camera has already converted a point, so a projection kept from
    // the first call would fail. The new centre is 300 / 2 = 150 and 600 / 2 = 300.
    Screen::Of(w.tw.World()).SetSize(300, 600);
    EXPECT_NEAR(w.camera->WorldToScreenPoint(ahead).x, 150.0f, 1e-3f);
    EXPECT_NEAR(w.camera->WorldToScreenPoint(ahead).y, 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.camera->Aspect(), 0.5f);
}

TEST(CameraProjection, FieldOfViewAndSizesAreClamped)
{
    CameraWorld w;
    Camera& c = *w.camera;
    c.SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(c.FieldOfView(), Camera::MAX_FIELD_OF_VIEW);
    c.SetFieldOfView(-1.0f);
    EXPECT_FLOAT_EQ(c.FieldOfView(), Camera::MIN_FIELD_OF_VIEW);
    // NaN compares false with everything and can slip through a simple clamp. It must not end up
    // as the field of view, which still reads as the minimum.
    c.SetFieldOfView(std::nanf(""));
    EXPECT_FLOAT_EQ(c.FieldOfView(), Camera::MIN_FIELD_OF_VIEW);
    // A view of size 0 would make the projection divide by zero, so the value is not taken over.
    c.SetOrthographicSize(0.0f);
    EXPECT_FLOAT_EQ(c.OrthographicSize(), 5.0f);
    // Width over height would be 0 / 0 here; the aspect reads 1 instead.
    c.SetViewportRect(Rect(0.0f, 0.0f, 0.0f, 0.0f)); // an empty view still gives finite numbers
    EXPECT_FLOAT_EQ(c.Aspect(), 1.0f);
    EXPECT_TRUE(std::isfinite(c.ScreenToWorldPoint(Vector3(10.0f, 10.0f, 5.0f)).x));
}

TEST(CameraMain, IsTheFirstEnabledCameraTaggedMain)
{
    TestWorld tw;
    EXPECT_EQ(Camera::Main(), nullptr);
    // An enabled camera without the tag is not a fallback for the main one.
    auto* ui = tw.Add<Camera>("UICamera");
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject* mainObject = tw.Create("Main Camera");
    mainObject->SetTag(Camera::MAIN_TAG);
    auto* main = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    // The answer follows the enabled flag at once, with no frame in between, so callers should not
    // hold on to an old result.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::Main(tw.World()), main);
    EXPECT_NE(ui, main);
}

// A main camera and rigs named by priority; the live one is chosen at the end of each frame.
struct RigWorld : CameraWorld
{
    // Rigs become enabled in the order of these calls, and that order settles ties in priority.
    // The world owns the returned rig.
    CameraRig* AddRig(const std::string& name, int priority, const Vector3& position, float fov = 60.0f)
    {
        GameObject* object = tw.Create(name);
        object->GetTransform().SetPosition(position);
        auto* rig = object->AddComponent<CameraRig>();
        rig->SetPriority(priority);
        rig->SetFieldOfView(fov);
        return rig;
    }
    CameraSystem& System() { return tw->Service<CameraSystem>(); }
    // Reports the choice of the last frame. After changing a rig, run a frame before calling this.
    std::string Live()
    {
        CameraRig* rig = System().LiveRig();
        return rig ? rig->Name() : "none";
    }
};

// Rigs to create, the names to disable before the first frame, and the name expected to be live,
// with "none" when no rig qualifies.
struct PriorityCase
{
    const char* name;
    std::vector<std::pair<const char*, int>> rigs; // enabled in this order
    std::vector<const char*> disabled;
    const char* live;
};

void PrintTo(const PriorityCase& c, std::ostream* os)
{
    *os << c.name;
}

class RigPriority : public ::testing::TestWithParam<PriorityCase>
{
};

TEST_P(RigPriority, TheLiveRigIsTheHighestEnabledOne)
{
    const PriorityCase& c = GetParam();
    RigWorld w;
    std::vector<CameraRig*> rigs;
    for (const auto& [name, priority] : c.rigs)
        rigs.push_back(w.AddRig(name, priority, Vector3(0.0f, 0.0f, 0.0f)));
    // Done before any frame runs, so these rigs never had a chance to be live.
    for (const char* name : c.disabled)
        w.tw->Find(name)->GetComponent<CameraRig>()->SetEnabled(false);
    w.tw.Frame();
    EXPECT_EQ(w.Live(), c.live);
    // The flag on each rig has to agree with the system: true for the winner, false for the
    // others, and false throughout when the answer is "none".
    for (CameraRig* rig : rigs)
        EXPECT_EQ(rig->IsLive(), rig->Name() == c.live) << rig->Name();
}

// Priority is compared first and order counts just among equals: with Top at 11 and A and B at 10,
// Top wins although it was enabled first. Negative values compare as usual, so -5 beats -6.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigPriority,
    ::testing::Values(
        PriorityCase{"None", {}, {}, "none"}, PriorityCase{"OnlyTheGameRig", {{"Game", 10}}, {}, "Game"},
        PriorityCase{"TutorialFlies", {{"Game", 10}, {"Tutorial", 12}}, {}, "Tutorial"},
        PriorityCase{"TutorialGivesWay", {{"Game", 10}, {"Tutorial", 8}}, {}, "Game"},
        PriorityCase{"TieGoesToTheLastEnabled", {{"A", 10}, {"B", 10}}, {}, "B"},
        PriorityCase{"TieWithAHigherEarlierOne", {{"Top", 11}, {"A", 10}, {"B", 10}}, {}, "Top"},
        PriorityCase{"DisabledRigsDoNotCount", {{"Game", 10}, {"Tutorial", 12}}, {"Tutorial"}, "Game"},
        PriorityCase{"NegativePriorities", {{"Low", -5}, {"Lower", -6}}, {}, "Low"},
        PriorityCase{"AllDisabled", {{"Game", 10}}, {"Game"}, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraRigs, ReEnablingARigMakesItTheNewestAmongEquals)
{
    RigWorld w;
    CameraRig* a = w.AddRig("A", 10, Vector3(0.0f, 0.0f, 0.0f));
    w.AddRig("B", 10, Vector3(0.0f, 0.0f, 0.0f));
    w.tw.Frame();
    EXPECT_EQ(w.Live(), "B");
    // Off and on again with no frame in between still moves the rig behind B in the enabling
    // order, which makes it the newest and the winner of the tie.
    a->SetEnabled(false);
    a->SetEnabled(true);
    w.tw.Frame();
    EXPECT_EQ(w.Live(), "A");
}

TEST(CameraRigs, AChangeOfLiveRigIsACutAndTheCameraTakesThePoseAndFieldOfView)
{
    RigWorld w;
    CameraRig* game = w.AddRig("Game", 10, Vector3(0.0f, 20.0f, -15.0f), 60.0f);
    game->GetTransform().SetRotation(Quaternion::Euler(50.0f, 0.0f, 0.0f));
    // Starts below the priority of Game, so it exists and is enabled but not live.
    CameraRig* tutorial = w.AddRig("Tutorial", 8, Vector3(30.0f, 10.0f, 30.0f), 85.0f);
    std::vector<std::string> changes;
    // Either pointer may be null: the first choice arrives as a change from no rig, written as
    // "none>Game".
    w.System().LiveRigChanged.Add(
        [&](CameraRig* from, CameraRig* to)
        { changes.push_back((from ? from->Name() : "none") + ">" + (to ? to->Name() : "none")); });
    w.tw.Frame();
    const Transform& cam = w.camera->GetTransform();
    ExpectNear(cam.Position(), Vector3(0.0f, 20.0f, -15.0f), 1e-4f, "game pose");
    EXPECT_EQ(cam.Rotation(), game->GetTransform().Rotation());

    tutorial->SetPriority(12); // a flight begins: the very next frame shows the tutorial rig, no blend
    w.tw.Frame();
    ExpectNear(cam.Position(), Vector3(30.0f, 10.0f, 30.0f), 1e-4f, "tutorial pose");
    EXPECT_FLOAT_EQ(w.camera->FieldOfView(), 85.0f);
    tutorial->SetPriority(8); // and gives way
    w.tw.Frame();
    ExpectNear(cam.Position(), Vector3(0.0f, 20.0f, -15.0f), 1e-4f, "back to the game rig");
    EXPECT_FLOAT_EQ(w.camera->FieldOfView(), 60.0f);
    // Further frames without a change of live rig must add neither an event nor a cut.
    w.tw.Frames(3);

    EXPECT_EQ(changes, (std::vector<std::string>{"none>Game", "Game>Tutorial", "Tutorial>Game"}));
    // The first choice counts as a cut too: none to Game, Game to Tutorial, and back.
    EXPECT_EQ(w.System().CutCount(), 3);
}

TEST(CameraRigs, TheLiveRigsFieldOfViewIsTheCamerasEvenWhenPaused)
{
    RigWorld w;
    CameraRig* game = w.AddRig("Game", 10, Vector3(0.0f, 0.0f, 0.0f), 60.0f);
    // At time scale 0 no game time passes, so the copy from rig to camera must not depend on the
    // scaled frame time.
    w.tw->GetTime().SetTimeScale(0.0f);
    game->SetFieldOfView(30.0f); // the level-up zoom runs while the game is paused
    w.tw.Frame();
    EXPECT_FLOAT_EQ(w.camera->FieldOfView(), 30.0f);
}

TEST(CameraRigs, RigsFollowAndLookAtTheirTargets)
{
    RigWorld w;
    GameObject* spider = w.tw.Create("Spider");
    spider->GetTransform().SetPosition(Vector3(5.0f, 0.0f, 5.0f));
    CameraRig* rig = w.AddRig("Game", 10, Vector3(0.0f, 0.0f, 0.0f));
    rig->SetFollow(&spider->GetTransform());
    rig->SetLookAt(&spider->GetTransform());
    rig->SetFollowOffset(Vector3(0.0f, 10.0f, -10.0f));
    w.tw.Frame();
    // The rig sits at target plus offset: (5, 0, 5) + (0, 10, -10) = (5, 10, -5). Looking back at
    // the target then means the opposite of the offset, (0, -10, 10), scaled to unit length.
    ExpectNear(rig->GetTransform().Position(), Vector3(5.0f, 10.0f, -5.0f), 1e-4f, "follows");
    ExpectNear(w.camera->GetTransform().Forward(), Vector3(0.0f, -1.0f, 1.0f).Normalized(), 1e-4f, "looks");
    // The spider sits in the middle of the screen.
    const Vector3 screen = w.camera->WorldToScreenPoint(spider->GetTransform().Position());
    EXPECT_NEAR(screen.x, 500.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 250.0f, 1e-2f);

    spider->GetTransform().SetPosition(Vector3(-5.0f, 0.0f, 0.0f));
    w.tw.Frame();
    ExpectNear(w.camera->GetTransform().Position(), Vector3(-5.0f, 10.0f, -10.0f), 1e-4f, "follows on");

    // The rig was given the address of this transform, so it has to notice the loss and stop using
    // it.
    w.tw->Destroy(spider);
    w.tw.Frames(2); // a gone target leaves the rig where it was
    ExpectNear(rig->GetTransform().Position(), Vector3(-5.0f, 10.0f, -10.0f), 1e-4f, "stays");
}

TEST(CameraRigs, DestroyingTheLiveRigHandsOverToTheNext)
{
    RigWorld w;
    w.AddRig("Game", 10, Vector3(1.0f, 1.0f, 1.0f));
    CameraRig* flight = w.AddRig("Flight", 12, Vector3(2.0f, 2.0f, 2.0f));
    w.tw.Frame();
    EXPECT_EQ(w.Live(), "Flight");
    // The live rig itself goes away, so the system must drop it and choose again among the
    // remaining ones in the next frame.
    w.tw->Destroy(&flight->GetGameObject());
    w.tw.Frame();
    EXPECT_EQ(w.Live(), "Game");
    ExpectNear(w.camera->GetTransform().Position(), Vector3(1.0f, 1.0f, 1.0f), 1e-5f, "game pose");
}

TEST(CameraRigs, ContentAuthorsRigsAndCameras)
{
    TestWorld tw;
    // The rig names its targets by path from the scene root, and these must be resolved to
    // transforms by the time loading returns.
    tw.LoadSceneText("Game", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "nearClipPlane": 0.5}}]},
        {"name": "Player", "position": [3, 0, 4]},
        {"name": "GameRig", "components": [{"type": "CameraRig", "fields": {
            "priority": 10, "follow": "/Player", "lookAt": "/Player", "followOffset": [0, 12, -8],
            "fieldOfView": 60}}]}]})");
    auto* rig = tw->Find("GameRig")->GetComponent<CameraRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->Follow(), &tw->Find("Player")->GetTransform());
    // Read before the first frame, straight from the authored camera fields.
    EXPECT_FLOAT_EQ(Camera::Main()->NearClipPlane(), 0.5f);
    tw.Frame();
    // Player position plus offset: (3, 0, 4) + (0, 12, -8) = (3, 12, -4).
    ExpectNear(Camera::Main()->GetTransform().Position(), Vector3(3.0f, 12.0f, -4.0f), 1e-4f,
               "camera on rig");
    // The camera was authored with 50; the live rig overrides it with its own 60.
    EXPECT_FLOAT_EQ(Camera::Main()->FieldOfView(), 60.0f);
}

} // namespace
