#pragma once

#include "engine/tween/Tween.h"

namespace engine
{
class Graphic;
class TweenManager;
} // namespace engine

/// Tweens a text's or an image's alpha from where it is to `alpha` over `duration` seconds, keeping its
/// colour; the graphic is the tween's target, so the fade dies with it.
engine::Tweener<float> FadeGraphic(engine::TweenManager& tweens, engine::Graphic& graphic, float alpha,
                                   float duration);
