/*
 * Checks screenshots by counting pixels: a box of the screen is sampled pixel by pixel, and the
 * share that passes a test decides the result. Boxes come from the caller, from an interface
 * rectangle's corners or from a world point projected through a camera, all measured from the
 * bottom-left corner. DrawnIn and ColourIn turn one share into a gtest result whose failure text
 * names the box and its middle pixel. VisibleGraphicsDrawn instead gathers the graphics under each
 * canvas and compares two pictures of the frame, with and without the interface, inside each
 * graphic's rectangle.
 */
#include "tests/support/window/PixelChecks.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace silk::test
{

namespace
{

// The share of a box's pixels (clipped to the picture) at whose screen point `test(x, y)` holds.
template <class F> float FractionWhere(const engine::PixelImage& image, const ScreenBox& box, F&& test)
{
    // Rounding outwards takes in pixels the box only partly covers: x 10.2 with width 3.5 gives x0
    // = 10 and x1 = 14, so columns 10 to 13. The clamps keep the loops inside the picture.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(box.x + box.width)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(box.y + box.height)));
    int total = 0;
    int hits = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            ++total;
            // The half pixel samples each pixel at its centre, away from the border with its
            // neighbour.
            if (test(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) ++hits;
        }
    // A box wholly outside the picture counts no pixels and gives 0 instead of dividing by zero.
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
}

std::string Describe(const ScreenBox& box)
{
    std::ostringstream out;
    out << "box (" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
    return out.str();
}

std::string Describe(engine::Rgba8 p)
{
    std::ostringstream out;
    // The casts print numbers; a byte-sized channel would be streamed as a character.
    out << "rgb(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
    return out.str();
}

bool BoxOnScreen(const engine::PixelImage& image, const ScreenBox& box)
{
    // Overlap is enough: a box at x -5 with width 10 passes the horizontal test, while one at x
    // -10 ends exactly at the edge and does not.
    return box.width >= 2 && box.height >= 2 && box.x + box.width > 0 && box.y + box.height > 0 &&
           box.x < image.width && box.y < image.height;
}

void WalkGraphics(engine::GameObject& object, const engine::Canvas& root, std::vector<engine::Graphic*>& out)
{
    // Returning here drops the whole subtree, not just this object.
    if (!object.ActiveInHierarchy()) return;
    // A disabled canvas hides everything below it. A nested canvas that is a sort root also ends
    // the walk, so its graphics are not gathered under this root; the root itself is exempt from
    // that second test only.
    if (const auto* canvas = object.GetComponent<engine::Canvas>())
        if (!canvas->IsActiveAndEnabled() || (canvas != &root && canvas->IsSortRoot())) return;
    if (auto* image = object.GetComponent<engine::Image>(); image && image->IsActiveAndEnabled()) out.push_back(image);
    if (auto* text = object.GetComponent<engine::Text>(); text && text->IsActiveAndEnabled() && !text->GetText().empty())
        out.push_back(text);
    engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        WalkGraphics(t.GetChild(i)->GetGameObject(), root, out);
}

} // namespace

ScreenBox ScreenBox::Inset(float by) const
{
    // Only the size stops at zero; the corner still moves by the full amount. A box 4 wide inset
    // by 3 starts 3 further right with width 0.
    const float w = std::max(0.0f, width - 2 * by);
    const float h = std::max(0.0f, height - 2 * by);
    return {x + by, y + by, w, h};
}

engine::Rgba8 ToRgba8(const engine::Color& color)
{
    // Clamping comes before the cast so that channels outside 0..1 cannot wrap round in a byte. A
    // channel of 0.5 becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool LooksLike(engine::Rgba8 pixel, const engine::Color& color, float tolerance)
{
    const float p[3] = {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
    const float c[3] = {color.r, color.g, color.b};
    const float pMax = std::max({p[0], p[1], p[2]});
    const float cMax = std::max({c[0], c[1], c[2]});
    // A nearly black colour has no brightness to scale to, so the pixel must itself be dark.
    if (cMax < 1e-3f) return pMax <= tolerance;
    // This also keeps the division by pMax below away from zero.
    if (pMax < 1e-3f) return false;
    // For colour (1, 0.5, 0), a dim pixel (102, 51, 0) is (0.4, 0.2, 0) and scales up to (1, 0.5,
    // 0), a match. A grey (102, 102, 102) scales to (1, 1, 1) and misses green by 0.5. Alpha is
    // not compared.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(p[i] / pMax * cMax - c[i]) > tolerance) return false;
    return true;
}

float FractionNotBackground(const engine::PixelImage& image, const ScreenBox& box, engine::Rgba8 background,
                            int tolerance)
{
    return FractionWhere(image, box,
                         [&](float x, float y) { return !image.AtScreen(x, y).Near(background, tolerance); });
}

float FractionLike(const engine::PixelImage& image, const ScreenBox& box, const engine::Color& color,
                   float tolerance)
{
    return FractionWhere(image, box, [&](float x, float y) { return LooksLike(image.AtScreen(x, y), color, tolerance); });
}

ScreenBox BoxOf(const engine::RectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    // Taking extremes over the corners gives an upright box even for a turned rectangle. The
    // corners are used as screen pixels without conversion.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const auto& c : corners)
    {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

ScreenBox BoxAround(const engine::Camera& camera, const engine::Vector3& world, float halfSize)
{
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    // The half size is in pixels, so the box does not shrink with distance: 3 gives a box 6 by 6.
    return {p.x - halfSize, p.y - halfSize, 2 * halfSize, 2 * halfSize};
}

::testing::AssertionResult DrawnIn(const engine::PixelImage& image, const ScreenBox& box, engine::Rgba8 background,
                                   float minFraction)
{
    const float fraction = FractionNotBackground(image, box, background);
    if (fraction >= minFraction) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(box) << ": only " << fraction * 100
                                         << "% of it is not the background " << Describe(background) << " (wanted "
                                         << minFraction * 100 << "%); its middle is "
                                         << Describe(image.AtScreen(box.x + box.width / 2, box.y + box.height / 2));
}

::testing::AssertionResult ColourIn(const engine::PixelImage& image, const ScreenBox& box, const engine::Color& color,
                                    float minFraction)
{
    const float fraction = FractionLike(image, box, color);
    if (fraction >= minFraction) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(box) << ": only " << fraction * 100 << "% of it looks like "
                                         << Describe(ToRgba8(color)) << " (wanted " << minFraction * 100
                                         << "%); its middle is "
                                         << Describe(image.AtScreen(box.x + box.width / 2, box.y + box.height / 2));
}

float FractionDiffering(const engine::PixelImage& a, const engine::PixelImage& b, const ScreenBox& box,
                        int tolerance)
{
    // Pictures of unlike size count as wholly different. Past this line, clipping the box to one
    // picture fits both.
    if (a.width != b.width || a.height != b.height) return 1.0f;
    return FractionWhere(a, box, [&](float x, float y) { return !a.AtScreen(x, y).Near(b.AtScreen(x, y), tolerance); });
}

::testing::AssertionResult VisibleGraphicsDrawn(engine::World& world, const engine::PixelImage& withInterface,
                                                const engine::PixelImage& withoutInterface, int* checked)
{
    const engine::PixelImage& image = withInterface;
    int count = 0;
    std::vector<engine::Graphic*> graphics;
    if (engine::CanvasSystem* system = engine::CanvasSystem::Find(world))
        for (engine::Canvas* canvas : system->CanvasesTopFirst())
            WalkGraphics(canvas->GetGameObject(), *canvas, graphics);
    std::ostringstream failures;
    for (engine::Graphic* graphic : graphics)
    {
        const engine::RectTransform* rect = graphic->GetRectTransform();
        // Skipped graphics are neither judged nor counted.
        if (!rect || graphic->EffectiveColor().a < 0.3f) continue;
        const ScreenBox box = BoxOf(*rect);
        if (!BoxOnScreen(image, box)) continue;
        ++count;
        // Texts cover only part of their rectangle.
        const bool isText = dynamic_cast<engine::Text*>(graphic) != nullptr;
        // In a rectangle of 100 by 20 pixels, an image must change 1000 of the 2000 and a text
        // only 20.
        const float wanted = isText ? 0.01f : 0.5f;
        const float fraction = FractionDiffering(withInterface, withoutInterface, box);
        if (fraction < wanted)
            failures << "\n  '" << graphic->Name() << "' (" << graphic->TypeName() << ") in " << Describe(box)
                     << ": " << fraction * 100 << "% of it changed, wanted " << wanted * 100 << "%";
    }
    if (checked) *checked = count;
    // Failures are gathered first so that one run names them all. With no graphics to judge this
    // still succeeds, which the caller can tell from the count.
    if (failures.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "graphics not drawn where their rectangles are:" << failures.str();
}

std::string KeepShot(const engine::PixelImage& image, const std::string& name)
{
    std::filesystem::path folder = "test-shots";
    if (const char* env = std::getenv("SILK_SHOT_DIR"); env && *env) folder = env;
    std::error_code ignored;
    // An error here is passed over because the write below then fails and returns the empty
    // string.
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / (name + ".png");
    std::string error;
    if (!engine::WritePng(image, path, error)) return "";
    return std::filesystem::absolute(path, ignored).string();
}

} // namespace silk::test
