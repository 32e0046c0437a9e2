/*
 * Pops a dialog body in and out by tweening its scale, while a coroutine waits fadeDuration and
 * then runs the end action. Both directions first kill the body's running tweens, since neither
 * refuses an overlapping call.
 */
#include "game/ui/transitions/ScaleTransition.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/transitions/TransitionTweens.h"

namespace UI::Transitions
{

ScaleTransition::ScaleTransition(engine::Handle<engine::RectTransform> rect, float duration)
    : dialogRect(rect), fadeDuration(duration)
{
    // Recorded once, because a finished Hide leaves the body at scale 0.
    if (engine::RectTransform* body = dialogRect.Get()) _currentScale = body->LocalScale();
}

engine::Routine ScaleTransition::Show(Action onEnd)
{
    inTransition = true;
    if (engine::RectTransform* body = dialogRect.Get())
    {
        // A hide tween left running would keep shrinking the body and then deactivate it.
        TransitionTweens::Kill(*body);
        body->GetGameObject().SetActive(true);
        body->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        TransitionTweens::Scale(*body, _currentScale, fadeDuration).SetEase(engine::Ease::OutBack);
    }
    co_yield engine::WaitUnscaledSeconds{fadeDuration};
    inTransition = false;
    if (onEnd) onEnd();
}

engine::Routine ScaleTransition::Hide(Action onEnd)
{
    inTransition = true;
    if (engine::RectTransform* body = dialogRect.Get())
    {
        TransitionTweens::Kill(*body);
        // A local copy lets the callback capture the handle itself and not this, so it does not
        // depend on the transition still existing.
        engine::Handle<engine::RectTransform> handle = dialogRect;
        TransitionTweens::Scale(*body, engine::Vector3(0.0f, 0.0f, 0.0f), fadeDuration)
            .SetEase(engine::Ease::InBack)
            .OnComplete(
                [handle]
                {
                    if (engine::RectTransform* live = handle.Get()) live->GetGameObject().SetActive(false);
                });
    }
    co_yield engine::WaitUnscaledSeconds{fadeDuration};
    // The end action runs while the pop-up still counts as running.
    if (onEnd) onEnd();
    // During onEnd, InTransition() therefore still returns true, whereas Show clears the flag
    // first.
    inTransition = false;
}

} // namespace UI::Transitions
