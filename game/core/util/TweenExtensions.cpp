/*
 * Builds alpha tweens for graphics and canvas groups from one pair of templates. Both TweenAlpha
 * overloads go through Fade, which switches the object on, sets the starting alpha and adds ease,
 * clock and the optional switch-off to the tween from AlphaTween. AlphaTo uses AlphaTween alone,
 * so it leaves the object's active state as it is.
 */
#include "game/core/util/TweenExtensions.h"

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Extensions
{

namespace
{

// T is a component with Alpha() and SetAlpha(float). The tween reads and writes through a handle, so a faded
// element that goes away mid-fade is simply left alone (its destroy also ends the tween).
template <class T> engine::Tweener<float> AlphaTween(T& target, float to, float duration)
{
    engine::Handle<T> handle(&target);
    return engine::TweenManager::Of(target.GetWorld())
        .template To<float>(
            [handle]
            {
                T* live = handle.Get();
                // The 0 only fills in for a target that is gone; the setter below then writes
                // nothing.
                return live ? live->Alpha() : 0.0f;
            },
            [handle](const float& alpha)
            {
                if (T* live = handle.Get()) live->SetAlpha(alpha);
            },
            to, duration)
        .SetTarget(&target);
}

template <class T>
engine::Tweener<float> Fade(T& target, float from, float to, float duration, engine::Ease ease,
                            bool turnOffInEnd, bool unscaled)
{
    engine::GameObject& object = target.GetGameObject();
    if (!object.ActiveSelf()) object.SetActive(true);
    // AlphaTween is given only the end value and reads the current alpha through its getter, so
    // `from` has to be on the target first. Fading 0 to 1 on an element left at alpha 1 would
    // otherwise show no change.
    target.SetAlpha(from);

    engine::Tweener<float> tween = AlphaTween(target, to, duration);
    tween.SetEase(ease).SetUnscaled(unscaled);
    if (turnOffInEnd)
    {
        // The callback runs after this call has returned, when the target may be gone, so it holds
        // a handle and not the reference.
        engine::Handle<T> handle(&target);
        tween.OnComplete(
            [handle]
            {
                if (T* live = handle.Get()) live->GetGameObject().SetActive(false);
            });
    }
    return tween;
}

} // namespace

engine::Tweener<float> TweenExtensions::TweenAlpha(engine::Graphic& image, float from, float to,
                                                   float duration, engine::Ease ease, bool turnOffInEnd,
                                                   bool unscaled)
{
    return Fade(image, from, to, duration, ease, turnOffInEnd, unscaled);
}

engine::Tweener<float> TweenExtensions::TweenAlpha(engine::CanvasGroup& group, float from, float to,
                                                   float duration, engine::Ease ease, bool turnOffInEnd,
                                                   bool unscaled)
{
    return Fade(group, from, to, duration, ease, turnOffInEnd, unscaled);
}

void TweenExtensions::SetAlpha(engine::Graphic& image, float alpha)
{
    image.SetAlpha(alpha);
}

engine::Tweener<float> TweenExtensions::AlphaTo(engine::Graphic& image, float to, float duration)
{
    return AlphaTween(image, to, duration);
}

} // namespace Extensions
