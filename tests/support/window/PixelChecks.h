#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/window/PixelImage.h"

#include <gtest/gtest.h>

#include <string>

namespace engine
{
class Camera;
class RectTransform;
class World;
} // namespace engine

namespace silk::test
{

/// A box of the screen in engine screen pixels (from the bottom-left corner).
struct ScreenBox
{
    /// Left edge.
    float x = 0;
    /// Bottom edge.
    float y = 0;
    /// Width.
    float width = 0;
    /// Height.
    float height = 0;

    /// The box shrunk by `by` pixels on every side (never below nothing).
    ScreenBox Inset(float by) const;
};

/// A colour as the window writes it (channels rounded to bytes).
engine::Rgba8 ToRgba8(const engine::Color& color);
/// Whether a drawn pixel shows a colour whatever its lighting: the pixel scaled so its brightest channel
/// matches the colour's lies within `tolerance` (0..1) of the colour on every channel. A black pixel looks
/// like black only.
bool LooksLike(engine::Rgba8 pixel, const engine::Color& color, float tolerance = 0.12f);
/// The share of a box's pixels that differ from the background by more than `tolerance` on some channel.
float FractionNotBackground(const engine::PixelImage& image, const ScreenBox& box, engine::Rgba8 background,
                            int tolerance = 10);
/// The share of a box's pixels that look like a colour (see LooksLike).
float FractionLike(const engine::PixelImage& image, const ScreenBox& box, const engine::Color& color,
                   float tolerance = 0.12f);
/// The screen box around an interface element's drawn corners.
ScreenBox BoxOf(const engine::RectTransform& rect);
/// The screen box around a world point seen through a camera, `halfSize` pixels each way.
ScreenBox BoxAround(const engine::Camera& camera, const engine::Vector3& world, float halfSize);

/// Passes when at least `minFraction` of the box is not background.
::testing::AssertionResult DrawnIn(const engine::PixelImage& image, const ScreenBox& box, engine::Rgba8 background,
                                   float minFraction);
/// Passes when at least `minFraction` of the box looks like the colour.
::testing::AssertionResult ColourIn(const engine::PixelImage& image, const ScreenBox& box, const engine::Color& color,
                                    float minFraction);
/// The share of a box's pixels that differ between two pictures of the same size by more than `tolerance`.
float FractionDiffering(const engine::PixelImage& a, const engine::PixelImage& b, const ScreenBox& box,
                        int tolerance = 10);
/// Passes when every graphic of the world's overlay canvases that should show (active, enabled, alpha of at
/// least 0.3, a rectangle of some size on the screen) changed the picture in its rectangle: `withInterface`
/// differs there from `withoutInterface` (the same frame drawn without the interface) in at least half of
/// an image's pixels or 1 % of a text's. `checked` gets how many graphics were looked at.
::testing::AssertionResult VisibleGraphicsDrawn(engine::World& world, const engine::PixelImage& withInterface,
                                                const engine::PixelImage& withoutInterface, int* checked = nullptr);

/// Keeps a picture for a person to look at: writes it as <name>.png into $SILK_SHOT_DIR, or into
/// "test-shots" under the current folder; returns the path written ("" when it could not be).
std::string KeepShot(const engine::PixelImage& image, const std::string& name);

} // namespace silk::test
