#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine
{
class CanvasGroup;
class Graphic;
} // namespace engine

namespace Extensions
{

/// Fades of images and canvas groups as the interface uses them: the faded object is switched on first so
/// the fade can be seen, and a fade-out can switch it off again once it is invisible.
class TweenExtensions
{
public:
    /// Switches the image's object on when it is off, sets the alpha to `from` at once and fades it to `to`
    /// over `duration` seconds with `ease` (on real time with `unscaled`); with `turnOffInEnd` the object is
    /// switched off when the fade completes. The image is the tween's target.
    static engine::Tweener<float> TweenAlpha(engine::Graphic& image, float from, float to, float duration,
                                             engine::Ease ease, bool turnOffInEnd, bool unscaled);
    /// The same for a canvas group's alpha.
    static engine::Tweener<float> TweenAlpha(engine::CanvasGroup& group, float from, float to, float duration,
                                             engine::Ease ease, bool turnOffInEnd, bool unscaled);
    /// Sets the image colour's alpha, keeping its red, green and blue.
    static void SetAlpha(engine::Graphic& image, float alpha);
    /// Tweens an image's or a text's alpha from where it is to `to` over `duration` seconds, colour kept; the
    /// graphic is the tween's target, so the fade dies with it.
    static engine::Tweener<float> AlphaTo(engine::Graphic& image, float to, float duration);
};

} // namespace Extensions
