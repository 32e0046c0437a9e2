/*
 * Builds real-time tweens on the tween manager of the animated element's world and returns them,
 * so that a caller can add easing or put them in a sequence. Position and colour tweens go through
 * getter and setter lambdas that hold a handle, while scale uses the manager's own scale tween.
 * Targets are set to match what Kill looks for, so a new kind of tween needs a target that Kill
 * covers.
 */
#include "game/ui/transitions/TransitionTweens.h"

#include "engine/object/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UI::Transitions
{

engine::TweenManager& TransitionTweens::Of(const engine::RectTransform& rect)
{
    return engine::TweenManager::Of(rect.GetWorld());
}

engine::Tweener<engine::Vector2> TransitionTweens::AnchorMove(engine::RectTransform& rect,
                                                              const engine::Vector2& end, float duration)
{
    // The lambdas outlive this call, so they capture a handle and not the reference, which would
    // dangle once the rectangle is destroyed.
    engine::Handle<engine::RectTransform> handle(&rect);
    engine::Tweener<engine::Vector2> tween = Of(rect).To<engine::Vector2>(
        [handle]
        {
            engine::RectTransform* live = handle.Get();
            // A destroyed rectangle reads as a default vector, and the setter below then writes
            // nothing.
            return live ? live->AnchoredPosition() : engine::Vector2();
        },
        [handle](const engine::Vector2& position)
        {
            if (engine::RectTransform* live = handle.Get()) live->SetAnchoredPosition(position);
        },
        end, duration);
    // Kill finds position tweens through this target; without it they would keep writing after a
    // Kill.
    tween.SetTarget(&rect).SetUnscaled(true);
    return tween;
}

engine::Tweener<engine::Vector3> TransitionTweens::Scale(engine::RectTransform& rect,
                                                         const engine::Vector3& end, float duration)
{
    // This tween works on the rectangle's transform, which is why Kill has to clear a second
    // target.
    engine::Tweener<engine::Vector3> tween = Of(rect).Scale(rect.GetTransform(), end, duration);
    tween.SetUnscaled(true);
    return tween;
}

engine::Tweener<engine::Color> TransitionTweens::ColorTo(engine::Graphic& graphic, const engine::Color& end,
                                                         float duration)
{
    // Held by handle for the same reason as in AnchorMove: the graphic may go before the tween
    // ends.
    engine::Handle<engine::Graphic> handle(&graphic);
    engine::Tweener<engine::Color> tween = engine::TweenManager::Of(graphic.GetWorld())
                                               .To<engine::Color>(
                                                   [handle]
                                                   {
                                                       engine::Graphic* live = handle.Get();
                                                       return live ? live->GetColor() : engine::Color();
                                                   },
                                                   [handle](const engine::Color& color)
                                                   {
                                                       if (engine::Graphic* live = handle.Get())
                                                           live->SetColor(color);
                                                   },
                                                   end, duration);
    tween.SetTarget(&graphic).SetUnscaled(true);
    return tween;
}

engine::Sequence TransitionTweens::Flash(engine::Graphic& graphic, const engine::Color& flash,
                                         const engine::Color& rest)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(graphic.GetWorld());
    engine::Sequence sequence = tweens.CreateSequence();
    // The three steps follow one another, 0.05 + 0.06 + 0.5, so a flash lasts 0.61 s in all.
    sequence.Append(ColorTo(graphic, flash, 0.05f))
        .AppendInterval(0.06f)
        .Append(ColorTo(graphic, rest, 0.5f));
    // The sequence gets the target and the real-time setting itself, in addition to those ColorTo
    // gives its tweens.
    sequence.SetTarget(&graphic).SetUnscaled(true);
    return sequence;
}

void TransitionTweens::Kill(engine::RectTransform& rect)
{
    // Scale and rotation tweens target the transform, position tweens the rectangle.
    engine::TweenManager& tweens = Of(rect);
    tweens.KillByTarget(engine::TweenTarget(&rect));
    tweens.KillByTarget(engine::TweenTarget(&rect.GetTransform()));
}

} // namespace UI::Transitions
