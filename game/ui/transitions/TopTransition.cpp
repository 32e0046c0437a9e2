/*
 * Moves and scales a dialog in and out around a resting pose that the constructor records before
 * hiding it. Show builds one timed sequence and Hide a single move tween, and both then wait on
 * real time for the duration instead of for the tweens themselves. The handles are looked up at
 * each use, so with the dialog gone the wait and onEnd still happen.
 */
#include "game/ui/transitions/TopTransition.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/transitions/TransitionTweens.h"

namespace UI::Transitions
{

TopTransition::TopTransition(engine::Handle<engine::RectTransform> dialog,
                             engine::Handle<engine::RectTransform> full, engine::Handle<engine::Image> blink,
                             const engine::Color& color, float seconds)
    : dialogRect(dialog), blinkImage(blink), blinkColor(color), duration(seconds)
{
    // Without a full rectangle the half height stays 0 and the drop starts at y = 0.
    if (const engine::RectTransform* rect = full.Get()) _halfHeight = rect->Size().y * 0.5f;
    if (engine::RectTransform* rect = dialogRect.Get())
    {
        _startPosition = rect->AnchoredPosition();
        _startScale = rect->LocalScale();
        rect->GetGameObject().SetActive(false);
    }
}

engine::Routine TopTransition::Show(Action onEnd)
{
    inTransition = true;
    if (engine::RectTransform* rect = dialogRect.Get())
    {
        const float d = duration;
        rect->GetGameObject().SetActive(true);
        // A full rectangle 1080 high has a half height of 540, so the drop starts at y = -360.
        rect->SetAnchoredPosition(engine::Vector2(_startPosition.x, -2.0f / 3.0f * _halfHeight));
        rect->SetLocalScale(_startScale * 2.0f);

        engine::TweenManager& tweens = TransitionTweens::Of(*rect);
        showSequence = tweens.CreateSequence();
        showSequence.SetUnscaled(true);
        showSequence.Append(
            TransitionTweens::Scale(*rect, _startScale * 1.2f, d).SetEase(engine::Ease::OutBack));
        if (engine::Image* image = blinkImage.Get())
        {
            showSequence.Insert(d / 3.0f, TransitionTweens::ColorTo(*image, blinkColor, BLINK_IN));
            // With d = 0.6 the blink lights up from 0.2 s, starts to fade at 0.35 s and has
            // reached opaque black at 0.65 s.
            showSequence.Insert(
                d / 3.0f + BLINK_HOLD,
                TransitionTweens::ColorTo(*image, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), d / 2.0f));
        }
        showSequence.AppendInterval(d / 2.0f);
        showSequence.Append(
            TransitionTweens::AnchorMove(*rect, _startPosition, d).SetEase(engine::Ease::Linear));
        // Placed at a fixed time, so it does not depend on what was appended before: with d = 0.6
        // it runs from 1.05 s to 1.65 s.
        showSequence.Insert(1.5f * d + BLINK_HOLD,
                            TransitionTweens::Scale(*rect, _startScale, d).SetEase(engine::Ease::Linear));
    }
    co_yield engine::WaitUnscaledSeconds{duration};
    inTransition = false;
    if (onEnd) onEnd();
}

engine::Routine TopTransition::Hide(Action onEnd)
{
    inTransition = true;
    if (engine::RectTransform* rect = dialogRect.Get())
    {
        TransitionTweens::AnchorMove(*rect, engine::Vector2(_startPosition.x, rect->Size().y * 0.5f),
                                     duration)
            .SetEase(engine::Ease::InBack, HIDE_OVERSHOOT);
    }
    co_yield engine::WaitUnscaledSeconds{duration};
    // Looked up again because the dialog may have been destroyed during the wait.
    if (engine::RectTransform* rect = dialogRect.Get()) rect->GetGameObject().SetActive(false);
    // Cleared before onEnd, so the callback already sees InTransition as false.
    inTransition = false;
    if (onEnd) onEnd();
}

} // namespace UI::Transitions
