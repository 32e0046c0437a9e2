#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine
{

/// How an image fills its rectangle.
enum class ImageType : int
{
    /// The sprite stretched over the rectangle.
    Simple = 0,
    /// Nine-sliced: corners kept, edges and middle stretched.
    Sliced = 1,
    /// The sprite repeated.
    Tiled = 2,
    /// Only a part shown, as the fill amount and method say.
    Filled = 3,
};

/// How a filled image grows from 0 to 1.
enum class FillMethod : int
{
    /// Left to right (or the other way for origin 1).
    Horizontal = 0,
    /// Bottom to top (or the other way for origin 1).
    Vertical = 1,
    /// A quarter circle about a corner.
    Radial90 = 2,
    /// A half circle about an edge's middle.
    Radial180 = 3,
    /// A full circle about the centre.
    Radial360 = 4,
};

/// A sprite drawn in the element's rectangle. Headless there are no textures: the sprite is a name the
/// front-end resolves.
class Image final : public Graphic
{
    SILK_TYPE(Image)

    /// The sprite's name (empty: a plain rectangle in the colour).
    const std::string& Sprite() const { return sprite; }
    /// Sets the sprite.
    void SetSprite(std::string value);
    /// A sprite shown instead of Sprite() while set (selectables' sprite swap uses it).
    const std::string& OverrideSprite() const { return overrideSprite; }
    /// Sets the override sprite (empty to show Sprite() again).
    void SetOverrideSprite(std::string value) { overrideSprite = std::move(value); }
    /// The sprite shown now: the override when set, else the sprite.
    const std::string& ActiveSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }

    /// How the image fills its rectangle.
    ImageType Type() const { return type; }
    /// Sets how the image fills its rectangle.
    void SetType(ImageType value) { type = value; }
    /// How a filled image grows.
    FillMethod GetFillMethod() const { return fillMethod; }
    /// Sets how a filled image grows.
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    /// Where the fill starts (the method's corner, edge or side, 0..3).
    int FillOrigin() const { return fillOrigin; }
    /// Sets where the fill starts.
    void SetFillOrigin(int value) { fillOrigin = value; }
    /// How much of a filled image shows, 0..1.
    float FillAmount() const { return fillAmount; }
    /// Sets how much shows, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float value);
    /// Whether radial fills run clockwise.
    bool FillClockwise() const { return fillClockwise; }
    /// Sets the radial direction.
    void SetFillClockwise(bool value) { fillClockwise = value; }
    /// Whether the sprite keeps its proportions inside the rectangle.
    bool PreserveAspect() const { return preserveAspect; }
    /// Sets whether the sprite keeps its proportions.
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("sprite", sprite);
        GraphicFields(v);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("preserveAspect", preserveAspect);
    }

private:
    std::string sprite;
    std::string overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

} // namespace engine
