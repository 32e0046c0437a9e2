#pragma once

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace UI::Components
{

/// A radial progress ring: a filled image over a back image, with an optional frame. Work in progress shows
/// its share done here; the ring fades in and out with its filler's colour.
class RadialSlider : public engine::Component
{
    SILK_TYPE(RadialSlider)

    /// Seconds a fade in or out takes.
    static constexpr float FADE_DURATION = 0.3f;

    /// Sets the share shown, 0..1; a value that is not a number (a share of a zero maximum) shows 0.
    void SetValue(float value);
    /// Shows value / maximum, 0 when the maximum is 0.
    void SetProgress(float value, float maximum);
    /// The filler, the back and the frame (when there is one) all take the filler's colour with this alpha.
    void SetAlpha(float alpha);
    /// Fades the filler and the back in from the filler's colour at alpha 0 to `alpha`.
    void Show(float alpha);
    /// Fades the filler and the back out from the filler's alpha to 0.
    void Hide();

    /// The filled image.
    engine::Image* Filler() const { return filler.Get(); }
    /// The image behind the filler.
    engine::Image* Back() const { return back.Get(); }
    /// The frame, or null.
    engine::Image* Frame() const { return frame.Get(); }
    /// Sets the images (the frame may be null).
    void SetImages(engine::Image* fillerImage, engine::Image* backImage, engine::Image* frameImage);

    /// Ends a running fade.
    void OnDestroy() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("filler", filler);
        v("back", back);
        v("frame", frame);
    }

private:
    // Fades the filler and the back from one alpha of the filler's colour to another.
    void Fade(float from, float to);

    engine::Handle<engine::Image> filler;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> frame;
    engine::Tweener<engine::Color> fade;
};

} // namespace UI::Components
