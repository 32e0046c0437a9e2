/*
 * Draws small scenes in a real window and checks the pixels that come out, from world meshes, rigs
 * and particles to canvas images, text and masks. A test builds its objects through the fixture's
 * helpers, runs a window frame so that they are drawn, takes a shot and asks what share of a box
 * has a given colour or differs from the background. Boxes are in pixels with y counted up from
 * the bottom of the window, so world points and canvas rectangles can be compared with the shot
 * directly. Where pixels cannot tell, the front end's statistics give the numbers of instances,
 * draw calls and graphics.
 */
#include "engine/anim/Rig.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/MaterialStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/window/WindowTestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

namespace
{

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using silk::test::ColourIn;
using silk::test::DrawnIn;
using silk::test::ScreenBox;
using silk::test::WindowTestWorld;

constexpr Color RED{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Color GREEN{0.2f, 0.8f, 0.2f, 1.0f};
constexpr Color BLUE{0.15f, 0.25f, 0.9f, 1.0f};
// Has little blue, which lets the emission check below see blue rise.
constexpr Color YELLOW{1.0f, 0.9f, 0.1f, 1.0f};

// Scenes built in code, drawn in a 360 x 640 window.
class WindowDrawTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running without a window. The frame at the end
    // gives each test a world that has already run once, which the screen size test relies on
    // because it runs none itself.
    void SetUp() override
    {
        SILK_NEED_DISPLAY();
        ASSERT_TRUE(tw.Open()) << tw.Error();
        tw.WindowFrame();
    }

    // Each call makes a new material. Objects that are meant to share one must be given the same
    // pointer.
    engine::Material* MaterialOf(const Color& color)
    {
        engine::Material* material = tw->Service<engine::MaterialStore>().Create("Standard");
        material->SetMainColor(color);
        return material;
    }
    // The mesh is chosen by name. Scale multiplies the primitive's own size: a Plane is 10 units
    // wide, so a scale of 20 makes it 200.
    engine::MeshRenderer* Mesh(const std::string& name, const std::string& mesh, const Vector3& position,
                               const Vector3& scale, engine::Material* material)
    {
        engine::GameObject* object = tw.Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
        object->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // The tag marks the camera as the main one, which lets a test fetch it later through
    // Camera::Main. Angles are in degrees, and a positive x tilts the view down: 90 looks straight
    // at the ground.
    engine::Camera* MainCamera(const Vector3& position, const Vector3& eulerAngles)
    {
        engine::GameObject* object = tw.Create("Main Camera");
        object->SetTag(engine::Camera::MAIN_TAG);
        object->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Euler(eulerAngles));
        return object->AddComponent<engine::Camera>();
    }
    // The position is that of the image's centre, measured from the centre of its parent.
    engine::Image* ImageElement(const std::string& name, engine::GameObject& parent, Vector2 size, Vector2 at,
                                const Color& color)
    {
        auto* image = tw.Element(name, parent, size, at)->GetGameObject().AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }
    // A screen box from the window's centre, in pixels.
    static ScreenBox FromCentre(float x, float y, float width, float height)
    {
        // Turns a centre into the lower left corner: a 12 x 12 box at (0, 0) starts at (180 - 6,
        // 320 - 6) = (174, 314).
        return {WindowTestWorld::WIDTH / 2.0f + x - width / 2,
                WindowTestWorld::HEIGHT / 2.0f + y - height / 2, width, height};
    }
    // Also hands the picture to KeepShot under the given name. Tests that just need the pixels
    // call tw.Shot() instead.
    engine::PixelImage Shot(const std::string& name)
    {
        engine::PixelImage shot = tw.Shot();
        silk::test::KeepShot(shot, "window-" + name);
        return shot;
    }

    WindowTestWorld tw;
};

TEST_F(WindowDrawTest, TheScreenIsTheWindowsDrawableSize)
{
    int width = 0;
    int height = 0;
    // Asks for the drawable size because on a high-density display it can be larger than the
    // window size SDL was given.
    tw.FrontEnd().Window().DrawableSize(width, height);
    EXPECT_EQ(engine::Screen::Of(tw.World()).Width(), width);
    EXPECT_EQ(engine::Screen::Of(tw.World()).Height(), height);
    const engine::PixelImage shot = tw.Shot();
    EXPECT_EQ(shot.width, width);
    EXPECT_EQ(shot.height, height);
    // With no camera only the background is drawn.
    EXPECT_EQ(silk::test::FractionNotBackground(shot, {0, 0, float(width), float(height)}, tw.Background()),
              0.0f);
}

TEST_F(WindowDrawTest, ABoxAtTheFollowRigsTargetIsInTheMiddleOfTheView)
{
    engine::GameObject* target = tw.Create("Target");
    target->GetTransform().SetPosition({3.0f, 0.5f, 4.0f});
    Mesh("Box", "Cube", {3.0f, 0.5f, 4.0f}, {1, 1, 1}, MaterialOf(RED));
    // The camera starts at the origin looking straight ahead. The box can be in the middle only if
    // the rig moves and turns the camera.
    engine::Camera* camera = MainCamera({0, 0, 0}, {0, 0, 0});
    auto* rig = tw.Add<engine::CameraRig>("Rig");
    rig->SetFollow(&target->GetTransform());
    rig->SetLookAt(&target->GetTransform());
    // Puts the camera above and behind the target, at (3, 8.5, -2).
    rig->SetFollowOffset({0.0f, 8.0f, -6.0f});
    tw.WindowFrames(2);

    const engine::PixelImage shot = Shot("box-at-target");
    EXPECT_TRUE(ColourIn(shot, FromCentre(0, 0, 12, 12), RED, 0.95f));
    // The same spot found by projecting the target, so the camera's projection must agree with
    // what was drawn.
    EXPECT_TRUE(
        ColourIn(shot, silk::test::BoxAround(*camera, target->GetTransform().Position(), 6), RED, 0.95f));
    // Away from the box: the sky.
    EXPECT_FALSE(DrawnIn(shot, {0, 560, 60, 80}, tw.Background(), 0.01f));
    // The box is the one mesh in the scene; the target has no renderer.
    EXPECT_EQ(tw.FrontEnd().WorldStats().instances, 1);
}

TEST_F(WindowDrawTest, AGroundPlaneFillsTheLowerViewAndTheSkyStaysAboveTheHorizon)
{
    Mesh("Ground", "Plane", {0, 0, 0}, {20, 1, 20}, MaterialOf(GREEN));
    MainCamera({0.0f, 3.0f, -10.0f}, {15.0f, 0.0f, 0.0f});
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("ground-plane");
    // The lowest 160 rows must be ground, and the top 80 rows of the 640 must still be sky.
    EXPECT_TRUE(ColourIn(shot, {0, 0, 360, 160}, GREEN, 0.98f));
    EXPECT_FALSE(DrawnIn(shot, {0, 560, 360, 80}, tw.Background(), 0.01f));
}

TEST_F(WindowDrawTest, NavigationGroundIsDrawnUnderAMeshAtTheSameHeight)
{
    auto* surface = tw.Add<engine::NavMeshSurface>("NavGround");
    engine::NavMeshShape ground;
    ground.type = engine::NavMeshShapeType::Plane;
    // The surface and the rug both lie at y = 0, so depth alone cannot decide which is seen. The
    // rug has to win wherever it lies.
    ground.size = {200.0f, 1.0f, 200.0f};
    surface->AddShape(ground);
    Mesh("Rug", "Plane", {0.0f, 0.0f, 0.0f}, {0.4f, 1.0f, 0.4f}, MaterialOf(RED));
    MainCamera({0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("navigation-ground");
    EXPECT_TRUE(ColourIn(shot, FromCentre(0, 0, 20, 20), RED, 0.95f));
    // The bottom rows are beyond the edge of the 4 x 4 rug. The surface has no material here, so
    // it shows the drawer's own ground colour.
    EXPECT_TRUE(ColourIn(shot, {0, 0, 360, 100}, engine::WorldDrawer::GROUND, 0.95f));
}

TEST_F(WindowDrawTest, ClosedMeshesHalfInTheGroundShowTheirUpperHalfMirroredOrNot)
{
    // Only the near side of a closed mesh is drawn: drawn the wrong way out, the far side would show,
    // and under the ground.
    Mesh("Ground", "Plane", {0, 0, 0}, {20, 1, 20}, MaterialOf(GREEN));
    // Placed at y = 0, so the lower half of each is under the ground plane.
    const std::pair<const char*, Vector3> shapes[] = {
        {"Sphere", {-2.0f, 0, 0}}, {"Capsule", {0.0f, 0, 0}}, {"Cube", {2.0f, 0, 0}}};
    for (const auto& [mesh, at] : shapes)
        Mesh(mesh, mesh, at, {1.2f, 1.2f, 1.2f}, MaterialOf(RED));
    // A negative scale on one axis reverses the winding of the triangles, so the drawer must also
    // swap which side it treats as the front. Without that the far side would be drawn.
    Mesh("Mirrored", "Cylinder", {0.0f, 0, 2.5f}, {-1.2f, 1.2f, 1.2f}, MaterialOf(RED));
    engine::Camera* camera = MainCamera({0.0f, 6.0f, -6.0f}, {40.0f, 0.0f, 0.0f});
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("closed-meshes");
    // Points just under the top of each shape. The sphere and the cube reach 0.5 x 1.2 = 0.6, the
    // capsule and the cylinder 1.0 x 1.2 = 1.2.
    for (const Vector3& top :
         {Vector3(-2.0f, 0.45f, 0), Vector3(0, 1.0f, 0), Vector3(2.0f, 0.45f, 0), Vector3(0, 0.9f, 2.5f)})
        EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, top, 3), RED, 0.9f)) << top.ToString();
}

TEST_F(WindowDrawTest, ACopiedMaterialTintsOnlyItsOwnRenderer)
{
    engine::Material* shared = MaterialOf(RED);
    // Both spheres start with the same material. GetMaterial below gives the left one a copy of
    // its own, so a change to it must not reach the right one.
    engine::MeshRenderer* left = Mesh("Left", "Sphere", {-1.5f, 0, 0}, {2, 2, 2}, shared);
    Mesh("Right", "Sphere", {1.5f, 0, 0}, {2, 2, 2}, shared);
    MainCamera({0.0f, 0.0f, -8.0f}, {0, 0, 0});
    left->GetMaterial()->SetColor("_BaseColor", YELLOW); // how the hit blink paints one creature
    tw.WindowFrame();
    engine::Camera* camera = engine::Camera::Main(tw.World());
    engine::PixelImage shot = Shot("material-copy");
    EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, {-1.5f, 0, 0}, 5), YELLOW, 0.9f));
    EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, {1.5f, 0, 0}, 5), RED, 0.9f));

    left->GetMaterial()->SetColor("_EmissionColor", Color(1, 1, 1, 1));
    shot = tw.Shot();
    // A single pixel at the centre of the left sphere.
    const engine::Rgba8 lit = shot.AtScreen(camera->WorldToScreenPoint({-1.5f, 0, 0}).x,
                                            camera->WorldToScreenPoint({-1.5f, 0, 0}).y);
    // The base colour has just 0.1 of blue, so a value this high can come only from the white
    // emission.
    EXPECT_GT(lit.b, 240) << "emission adds to the surface colour";
}

TEST_F(WindowDrawTest, ARigsLimbsReachFromTheBodyToItsTargetsAsItsWeightAllows)
{
    // A round body seen from above, with limbs to two feet on the ground and a third target that goes away.
    engine::GameObject* body = tw.Create("Body");
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh("Creature");
    skin->SetSharedMaterial(MaterialOf(RED));
    // The body is 2 units wide, so it covers up to 1 unit from its centre when seen from above.
    // The limb checks below sample farther out than that.
    skin->SetLocalBounds(engine::Bounds({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f}));
    auto* rig = body->AddComponent<engine::Rig>();
    const Vector3 feet[] = {{4.0f, 0.0f, 0.0f}, {-2.5f, 0.0f, 2.5f}, {0.0f, 0.0f, -4.0f}};
    engine::GameObject* lost = nullptr;
    for (const Vector3& at : feet)
    {
        engine::GameObject* foot = tw.Create("Foot", body);
        foot->GetTransform().SetPosition(at);
        rig->AddTarget(&foot->GetTransform());
        // Ends up as the last foot, the one at (0, 0, -4).
        lost = foot;
    }
    // A target beyond the limb's reach (4 rims of 0.8 from the hip): the limb points at it, straight.
    engine::GameObject* far = tw.Create("FarFoot", body);
    far->GetTransform().SetPosition({0.0f, 0.0f, 9.0f});
    rig->AddTarget(&far->GetTransform());
    engine::Camera* camera = MainCamera({0.0f, 20.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    // Destroyed after the rig was given it as a target, so the rig has to notice that it is gone
    // when the limbs are drawn.
    tw->Destroy(lost);
    tw.WindowFrame();

    engine::PixelImage shot = Shot("rig-limbs");
    EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, {0.0f, 0.5f, 0.0f}, 6), RED, 0.95f))
        << "the body";
    // The feet that are left. Limbs are thin, so the boxes are small and half of their pixels is
    // enough.
    for (const Vector3& foot : {feet[0], feet[1]})
    {
        SCOPED_TRACE("foot at " + foot.ToString());
        EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, foot, 1.5f), RED, 0.5f))
            << "the limb ends on it";
        // 0.6 of the way out is (2.4, 0, 0) for the first foot, clear of the body, so the red
        // there is the limb.
        EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, foot * 0.6f, 1.5f), RED, 0.5f))
            << "on its way";
    }
    EXPECT_FALSE(ColourIn(shot, silk::test::BoxAround(*camera, feet[2] * 0.6f, 4), RED, 0.01f))
        << "a target that is gone has no limb";
    // The diagonal between the first foot and the destroyed one, where no limb passes.
    EXPECT_FALSE(ColourIn(shot, silk::test::BoxAround(*camera, {2.8f, 0.0f, -2.8f}, 4), RED, 0.01f))
        << "between the limbs";
    // The limb is 3.2 long and its hip is off the body's centre, so it must end between this point
    // and the one at 4.6, well short of the target at 9.
    EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, {0.0f, 0.0f, 3.6f}, 1.5f), RED, 0.5f))
        << "reaching for the far target";
    EXPECT_FALSE(ColourIn(shot, silk::test::BoxAround(*camera, {0.0f, 0.0f, 4.6f}, 3), RED, 0.01f))
        << "no farther than its reach";

    // With no weight the feet are drawn in under the body.
    rig->SetWeight(0.0f);
    tw.WindowFrame();
    shot = Shot("rig-limbs-resting");
    EXPECT_FALSE(ColourIn(shot, silk::test::BoxAround(*camera, feet[0], 3), RED, 0.01f));
    // The resting foot shows just outside the body's edge at 1, which proves that the limb was
    // drawn in and not left out.
    EXPECT_TRUE(ColourIn(shot, silk::test::BoxAround(*camera, {1.3f, 0.0f, 0.0f}, 1.5f), RED, 0.5f));
}

TEST_F(WindowDrawTest, ManyObjectsOfOneMeshTakeOneDrawCallAndThoseOutOfViewNone)
{
    engine::Material* material = MaterialOf(GREEN);
    // Ten columns 0.4 apart and five rows 2 apart. The integer division i / 10 picks the row.
    for (int i = 0; i < 50; ++i)
        Mesh("Unit", "Capsule", {float(i % 10) * 0.4f - 2.0f, 0.0f, float(i / 10) * 2.0f}, {0.3f, 0.3f, 0.3f},
             material);
    // An inactive object counts neither as an instance nor as culled, which is why 2 are expected
    // below and not 3.
    Mesh("Hidden", "Capsule", {0, 0, 0}, {1, 1, 1}, material)->GetGameObject().SetActive(false);
    // The camera is at z = -8 and looks towards positive z, so this one is behind it.
    Mesh("Behind", "Capsule", {0.0f, 6.0f, -20.0f}, {1, 1, 1}, material);
    Mesh("FarLeft", "Capsule", {-80.0f, 0.0f, 5.0f}, {1, 1, 1}, material);
    MainCamera({0.0f, 6.0f, -8.0f}, {30.0f, 0.0f, 0.0f});
    tw.WindowFrame();
    EXPECT_EQ(tw.FrontEnd().WorldStats().instances, 50);
    EXPECT_EQ(tw.FrontEnd().WorldStats().culled, 2) << "out of view";
    // The 50 capsules share one mesh and one material, so they can go out together.
    EXPECT_EQ(tw.FrontEnd().WorldStats().drawCalls, 1);
}

TEST_F(WindowDrawTest, ParticlesOutAreDrawnAboutTheirEffectUntilCleared)
{
    engine::GameObject* effect = tw.Create("Sparks");
    effect->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->SetLooping(false);
    // With no emission over time, the particles are exactly the 40 emitted by hand. Their lifetime
    // of 10 seconds far outlasts the frame drawn here.
    particles->SetEmissionRate(0.0f);
    particles->SetStartLifetime(10.0f);
    particles->Emit(40);
    auto* tint = effect->AddComponent<engine::SpriteRenderer>();
    tint->SetSharedMaterial(MaterialOf(YELLOW));
    tint->SetEnabled(false); // only its colour: the sparks themselves are the particles
    engine::Camera* camera = MainCamera({0.0f, 1.0f, -4.0f}, {0, 0, 0});
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("particles");
    const ScreenBox around = silk::test::BoxAround(*camera, {0.0f, 1.0f, 0.0f}, 80);
    // A low share is enough, because the sparks are small and scattered over a large box.
    EXPECT_TRUE(ColourIn(shot, around, YELLOW, 0.03f));
    EXPECT_EQ(tw.FrontEnd().WorldStats().instances, 40);

    particles->Clear();
    tw.WindowFrame();
    // The effect and its tint are still there, so what has gone is the particles alone.
    EXPECT_FALSE(DrawnIn(tw.Shot(), around, tw.Background(), 0.001f));
}

TEST_F(WindowDrawTest, CanvasImagesAndTextsAreDrawnWhereTheirRectanglesAre)
{
    // One canvas unit is one pixel here, so sizes and positions can be compared with the shot
    // without scaling.
    engine::Canvas* canvas = tw.PixelCanvas();
    engine::Image* image = ImageElement("Panel", canvas->GetGameObject(), {120, 60}, {-80, 200}, BLUE);
    auto* label = tw.Element("Label", canvas->GetGameObject(), {220, 70}, {40, -150})
                      ->GetGameObject()
                      .AddComponent<engine::Text>();
    label->SetText("Silk 42");
    label->SetFontSize(40);
    label->SetColor(YELLOW);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("canvas-image-and-text");

    const ScreenBox imageBox = silk::test::BoxOf(*image->GetRectTransform());
    // Window centre plus offset minus half the size: the left edge is at 40 and the bottom edge at
    // 490.
    EXPECT_NEAR(imageBox.x, 180.0f - 80.0f - 60.0f, 0.5f);
    EXPECT_NEAR(imageBox.y, 320.0f + 200.0f - 30.0f, 0.5f);
    // The inset leaves out the border pixels, which may be blended with the background.
    EXPECT_TRUE(ColourIn(shot, imageBox.Inset(1), BLUE, 0.99f));
    // A strip beside the image must still be background, so the image is no wider than its
    // rectangle.
    EXPECT_FALSE(DrawnIn(shot, {imageBox.x - 12, imageBox.y, 10, imageBox.height}, tw.Background(), 0.01f));

    const ScreenBox textBox = silk::test::BoxOf(*label->GetRectTransform());
    EXPECT_TRUE(DrawnIn(shot, textBox, tw.Background(), 0.05f));
    // Glyphs cover a small part of their rectangle, so a few percent of the text colour is enough.
    EXPECT_TRUE(ColourIn(shot, textBox, YELLOW, 0.03f));
    // The glyphs stay inside the rectangle: nothing above or below it.
    EXPECT_FALSE(DrawnIn(shot, {textBox.x, textBox.y + textBox.height + 2, textBox.width, 30},
                         tw.Background(), 0.001f));
    EXPECT_FALSE(DrawnIn(shot, {textBox.x, textBox.y - 32, textBox.width, 30}, tw.Background(), 0.001f));

    int checked = 0;
    // Compares the shot with one taken without the interface. The count guards against passing
    // because no graphic was looked at.
    EXPECT_TRUE(silk::test::VisibleGraphicsDrawn(tw.World(), shot, tw.ShotWithoutInterface(), &checked));
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(tw.FrontEnd().CanvasStats().images, 1);
    EXPECT_EQ(tw.FrontEnd().CanvasStats().texts, 1);
}

TEST_F(WindowDrawTest, TextsFollowTheCanvasScaler)
{
    // The default scaler: a 640-pixel-high window shows a canvas 1920 units high, a third of a pixel a unit.
    auto* canvas = tw.Add<engine::Canvas>("Canvas");
    // 900 x 300 units come out as 300 x 100 pixels, and the font size of 240 as 80 pixels.
    auto* big = tw.Element("Big", canvas->GetGameObject(), {900, 300}, {0, 300})
                    ->GetGameObject()
                    .AddComponent<engine::Text>();
    big->SetText("WWW");
    big->SetFontSize(240);
    big->SetColor(Color(1, 1, 1, 1));
    big->SetAlignment(engine::TextAnchor::MiddleCenter);
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("canvas-scaler-text");
    const ScreenBox box = silk::test::BoxOf(*big->GetRectTransform());
    EXPECT_NEAR(box.height, 100.0f, 0.5f);
    // Three capital Ws at 80 pixels fill much of a 300-pixel-wide box on one line; at 240 pixels they would
    // spill out of it.
    EXPECT_TRUE(DrawnIn(shot, box, tw.Background(), 0.15f));
    // The box starts 30 pixels from the left side of the window. Text drawn without scaling would
    // run into this strip.
    EXPECT_FALSE(DrawnIn(shot, {0, box.y, box.x - 2, box.height}, tw.Background(), 0.001f));
}

TEST_F(WindowDrawTest, GroupsMasksFillsAndSortingOrderShapeWhatIsDrawn)
{
    engine::Canvas* canvas = tw.PixelCanvas();
    // A panel in a group faded out.
    engine::RectTransform* faded = tw.Element("Faded", canvas->GetGameObject(), {80, 80}, {-100, 220});
    // The alpha is set on the parent, while the red image is its child, so the fade has to be
    // passed down.
    faded->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    ImageElement("FadedImage", faded->GetGameObject(), {80, 80}, {0, 0}, RED);
    // A mask 100 wide over a child image 300 wide.
    engine::RectTransform* mask = tw.Element("Mask", canvas->GetGameObject(), {100, 60}, {-100, 60});
    // The yellow image gives the mask its shape but must not be seen itself.
    mask->GetGameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    mask->GetGameObject().AddComponent<engine::Image>()->SetColor(YELLOW);
    // Its centre is 100 to the right of the mask's, so it spans x from -150 to 150 from the
    // window's centre, while the mask lets through -150 to -50.
    ImageElement("Masked", mask->GetGameObject(), {300, 40}, {100, 0}, GREEN);
    // Half a horizontal fill.
    engine::Image* fill = ImageElement("Fill", canvas->GetGameObject(), {200, 40}, {0, -100}, BLUE);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    // The image spans x from -100 to 100, so the half from -100 to 0 is blue and the rest stays
    // empty.
    fill->SetFillAmount(0.5f);
    // Two canvases over one spot: the higher sorting order is on top, whatever the enable order.
    engine::Canvas* top = tw.PixelCanvas("Top", 5);
    ImageElement("OnTop", top->GetGameObject(), {60, 60}, {100, -220}, RED);
    engine::Canvas* under = tw.PixelCanvas("Under", 1);
    ImageElement("Under", under->GetGameObject(), {60, 60}, {100, -220}, GREEN);
    tw.WindowFrame();
    const engine::PixelImage shot = Shot("groups-masks-fills");

    EXPECT_FALSE(DrawnIn(shot, FromCentre(-100, 220, 70, 70), tw.Background(), 0.001f)) << "faded group";
    EXPECT_TRUE(ColourIn(shot, FromCentre(-100, 60, 96, 36), GREEN, 0.99f)) << "inside the mask";
    // Covers x from -30 to 70, where the child would show if it were not clipped.
    EXPECT_FALSE(DrawnIn(shot, FromCentre(20, 60, 100, 36), tw.Background(), 0.001f))
        << "clipped by the mask";
    // The boxes of both halves stop 2 pixels short of the middle, so the edge of the fill does not
    // count.
    EXPECT_TRUE(ColourIn(shot, FromCentre(-50, -100, 96, 36), BLUE, 0.99f)) << "filled half";
    EXPECT_FALSE(DrawnIn(shot, FromCentre(50, -100, 96, 36), tw.Background(), 0.001f)) << "empty half";
    EXPECT_TRUE(ColourIn(shot, FromCentre(100, -220, 56, 56), RED, 0.99f)) << "sorting order";
}

TEST_F(WindowDrawTest, TheScreenAndTheCanvasFollowAResizedWindow)
{
    engine::Canvas* canvas = tw.Add<engine::Canvas>("Canvas");
    SDL_SetWindowSize(tw.FrontEnd().Window().Handle(), 300, 500);
    // The system may apply the new size later than the call, so frames are run until the screen
    // reports it. The limit of 100 rounds makes a resize that never arrives fail the checks below
    // and not hang.
    for (int i = 0; i < 100 && engine::Screen::Of(tw.World()).Height() != 500; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        tw.WindowFrame();
    }
    EXPECT_EQ(engine::Screen::Of(tw.World()).Width(), 300);
    EXPECT_EQ(engine::Screen::Of(tw.World()).Height(), 500);
    // The default scaler keeps the canvas 1920 units high, so the width follows the window's
    // shape: 1920 x 300 / 500 = 1152.
    EXPECT_NEAR(canvas->Size().y, 1920.0f, 0.01f);
    EXPECT_NEAR(canvas->Size().x, 1920.0f * 300.0f / 500.0f, 0.5f);
    // The shot must have the new size as well, not just the screen.
    EXPECT_EQ(tw.Shot().height, 500);
}

} // namespace
