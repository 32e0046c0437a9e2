#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Graphic;
class RectTransform;
class TweenManager;
} // namespace engine

namespace UI::Transitions
{

/// The tweens the transitions build from: each runs on real time and has the animated element as its target,
/// so killing an element's tweens (or destroying it) ends them.
class TransitionTweens
{
public:
    /// The tweens of the element's world.
    static engine::TweenManager& Of(const engine::RectTransform& rect);
    /// The anchored position to `end` over `duration` seconds.
    static engine::Tweener<engine::Vector2> AnchorMove(engine::RectTransform& rect,
                                                       const engine::Vector2& end, float duration);
    /// The local scale to `end` on every axis over `duration` seconds.
    static engine::Tweener<engine::Vector3> Scale(engine::RectTransform& rect, const engine::Vector3& end,
                                                  float duration);
    /// A graphic's colour to `end` over `duration` seconds.
    static engine::Tweener<engine::Color> ColorTo(engine::Graphic& graphic, const engine::Color& end,
                                                  float duration);
    /// A flash of a graphic: to `flash` in 0.05 s, held 0.06 s, back to `rest` in 0.5 s.
    static engine::Sequence Flash(engine::Graphic& graphic, const engine::Color& flash,
                                  const engine::Color& rest);
    /// Kills the element's running tweens (position, scale and rotation ones alike) without completing them.
    static void Kill(engine::RectTransform& rect);
};

} // namespace UI::Transitions
